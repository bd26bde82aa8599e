/*
 * Runs one portal call from sending to its outcome and deletes itself afterwards. call()
 * subscribes to the Response signal, sends the message and starts the timer; then the Response, an
 * error reply or the timeout, whichever is first, runs done_. path_ is set while the request
 * listens and empty once it has ended, and waited_ says that done_ has had its turn, so that a
 * later grant goes to late_.
 */
#include "platform/portal/PortalRequest.h"

#include <QDBusError>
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

// As a child of context the request goes with it, and neither handler runs after that.
PortalRequest::PortalRequest(const QDBusConnection& bus, QObject* context, Done done, Late late,
                             std::chrono::milliseconds wait)
    : QObject(context), bus_(bus), done_(std::move(done)), late_(std::move(late)) {
    wait_.setSingleShot(true);
    wait_.setInterval(wait);
    connect(&wait_, &QTimer::timeout, this, &PortalRequest::waitedInVain);
}

void PortalRequest::call(const QDBusConnection& bus, const QString& interface,
                         const QString& method, QVariantList arguments, QVariantMap options,
                         QObject* context, Done done, Late late, std::chrono::milliseconds wait) {
    auto* request = new PortalRequest(bus, context, std::move(done), std::move(late), wait);
    // A random token gives each request its own path. Id128 writes the UUID without braces or
    // hyphens, which an object path does not allow.
    const QString token =
        QStringLiteral("pastoro_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    options.insert(QStringLiteral("handle_token"), token);
    // Must come before the call is sent, or a quick Response would find nobody listening.
    request->listen(requestPath(bus, token));
    QDBusMessage message = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kObject), interface, method);
    // Portal methods take the options as their last argument.
    arguments.append(options);
    message.setArguments(arguments);
    // A child of the request, so an answer cannot reach the handler below once the request is
    // gone.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, int(wait.count())), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request,
            [request](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *answered;
                if (reply.isError()) {
                    // Unanswered, the call may still be carried out: the wait and a late
                    // Response decide.
                    if (reply.error().type() != QDBusError::NoReply) {
                        request->answer(std::nullopt);
                    }
                } else if (reply.value().path() != request->path_) {
                    request->listen(reply.value().path());  // a portal older than tokens
                }
            });
    // Counts from the call, not from its reply, so one wait covers both the reply and the user's
    // decision.
    request->wait_.start();
}

void PortalRequest::listen(const QString& path) {
    // Drops the predicted path first, so that only the path the portal named can answer.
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
    answer(response == 0 ? std::optional<QVariantMap>(results) : std::nullopt);
}

void PortalRequest::answer(const std::optional<QVariantMap>& results) {
    // An error reply and a Response may both arrive, and the object lives on until the event loop
    // deletes it; the first one counts.
    if (path_.isEmpty()) {
        return;  // ended
    }
    end();
    // Last: a handler may delete the context, and this request with it.
    if (!waited_) {
        // Set before the handler runs, because the object may be gone when it returns.
        waited_ = true;
        done_(results);
    } else if (results && late_) {
        late_(*results);
    }
}

void PortalRequest::waitedInVain() {
    // With a late handler the request keeps listening, now without a time limit. With a wait of 60
    // seconds and a grant after 70, done_ gets nothing at 60 and late_ gets the results at 70.
    if (!late_) {
        end();
    }
    waited_ = true;
    // Last here as well, since the handler may delete the context.
    done_(std::nullopt);
}

void PortalRequest::end() {
    wait_.stop();
    // Needs path_ to name the subscription, so it comes before the clearing that marks the request
    // as ended.
    bus_.disconnect(QString::fromLatin1(kService), path_, QString::fromLatin1(kRequestInterface),
                    QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    path_.clear();
    deleteLater();
}

}  // namespace platform::portal
