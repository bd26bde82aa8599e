#include "platform/portal/PortalRequest.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>

namespace platform::portal {

namespace {

constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

/// The path the portal gives the request of token: it is known before the call, so a Response
/// sent at once is not missed.
QString requestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);  // ":1.42" becomes "1_42"
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

}  // namespace

PortalRequest::PortalRequest(const QDBusConnection& bus, QObject* context, Done done)
    : QObject(context), bus_(bus), done_(std::move(done)) {
    wait_.setSingleShot(true);
    wait_.setInterval(kWait);
    connect(&wait_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
}

void PortalRequest::call(const QDBusConnection& bus, const QString& interface,
                         const QString& method, QVariantList arguments, QVariantMap options,
                         QObject* context, Done done) {
    auto* request = new PortalRequest(bus, context, std::move(done));
    const QString token =
        QStringLiteral("pastoro_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    options.insert(QStringLiteral("handle_token"), token);
    request->listen(requestPath(bus, token));
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kObject), interface, method);
    arguments.append(options);
    message.setArguments(arguments);
    const auto waitMs = int(std::chrono::milliseconds(kWait).count());
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, waitMs), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request,
            [request](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *answered;
                if (reply.isError()) {
                    request->finish(std::nullopt);
                } else if (reply.value().path() != request->path_) {
                    request->listen(reply.value().path());  // a portal older than tokens
                }
            });
    request->wait_.start();
}

void PortalRequest::listen(const QString& path) {
    if (!path_.isEmpty()) {
        bus_.disconnect(QString::fromLatin1(kService), path_,
                        QString::fromLatin1(kRequestInterface), QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
    }
    path_ = path;
    bus_.connect(QString::fromLatin1(kService), path_, QString::fromLatin1(kRequestInterface),
                 QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::onResponse(uint response, const QVariantMap& results) {
    // 0: granted; 1: the user cancelled; 2: refused otherwise.
    finish(response == 0 ? std::optional<QVariantMap>(results) : std::nullopt);
}

void PortalRequest::finish(const std::optional<QVariantMap>& results) {
    if (finished_) {
        return;
    }
    finished_ = true;
    wait_.stop();
    bus_.disconnect(QString::fromLatin1(kService), path_, QString::fromLatin1(kRequestInterface),
                    QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    deleteLater();
    done_(results);
}

}  // namespace platform::portal
