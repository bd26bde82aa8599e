#include "platform/portal/PortalGlobalShortcut.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "platform/PopupKey.h"
#include "platform/portal/PortalRequest.h"

namespace {

/// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(PortalShortcut)

namespace platform::portal {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kShortcutId = QStringLiteral("popup");
const QString kDescription = QStringLiteral("Open the pop-up history");
constexpr int kAskMs = 5000;

/// A handle that comes as a string or as an object path, as portals differ.
QString handleOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.toString();
}

}  // namespace

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus) : bus_(std::move(bus)) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    bus_.connect(QString::fromLatin1(kService), QString::fromLatin1(kObject), kInterface,
                 QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
}

PortalGlobalShortcut::~PortalGlobalShortcut() {
    closeSession();
}

void PortalGlobalShortcut::setKey(const QKeySequence& key) {
    key_ = key;
    ++generation_;
    closeSession();
    if (key_.isEmpty() || !bus_.isConnected()) {
        return;
    }
    if (offer_ == Offer::Unknown) {
        askOffer();
    } else if (offer_ == Offer::Offered) {
        openSession();
    }
}

void PortalGlobalShortcut::askOffer() {
    offer_ = Offer::Asking;
    QDBusMessage get = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), QString::fromLatin1(kObject),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({kInterface, QStringLiteral("version")});
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get, kAskMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* answered) {
                answered->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *answered;
                const bool offered = !reply.isError() && reply.value().variant().toUInt() >= 1;
                offer_ = offered ? Offer::Offered : Offer::Absent;
                if (offered && !key_.isEmpty()) {
                    openSession();
                }
            });
}

void PortalGlobalShortcut::openSession() {
    const quint64 generation = generation_;
    const QVariantMap options{
        {QStringLiteral("session_handle_token"), QStringLiteral("pastoro_%1").arg(generation)}};
    PortalRequest::call(
        bus_, kInterface, QStringLiteral("CreateSession"), {}, options, this,
        [this, generation](const std::optional<QVariantMap>& results) {
            if (!results) {
                return;
            }
            // A handle that is no object path is cleared: no session then.
            session_ =
                QDBusObjectPath(handleOf(results->value(QStringLiteral("session_handle")))).path();
            if (session_.isEmpty()) {
                return;
            }
            if (generation != generation_) {
                closeSession();  // a newer key opens its own
                return;
            }
            bind();
        });
}

void PortalGlobalShortcut::bind() {
    QVariantMap properties{{QStringLiteral("description"), kDescription}};
    if (const QString trigger = portalTriggerOf(key_); !trigger.isEmpty()) {
        properties.insert(QStringLiteral("preferred_trigger"), trigger);
    }
    const QList<PortalShortcut> shortcuts{{kShortcutId, properties}};
    PortalRequest::call(
        bus_, kInterface, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString()},
        // Refused or unanswered: the key does nothing, as without a portal.
        {}, this, [](const std::optional<QVariantMap>&) {});
}

void PortalGlobalShortcut::closeSession() {
    if (session_.isEmpty()) {
        return;
    }
    const QDBusMessage close = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), session_, QStringLiteral("org.freedesktop.portal.Session"),
        QStringLiteral("Close"));
    bus_.asyncCall(close, kAskMs);
    session_.clear();
}

void PortalGlobalShortcut::onActivated(const QDBusMessage& signal) {
    // (session_handle o, shortcut_id s, timestamp t, options a{sv})
    const QVariantList arguments = signal.arguments();
    if (arguments.size() < 2) {
        return;
    }
    const QString session = handleOf(arguments[0]);
    if (!session_.isEmpty() && session == session_ && arguments[1].toString() == kShortcutId) {
        emit activated();
    }
}

}  // namespace platform::portal
