/*
 * Registers one shortcut with the desktop portal in asynchronous steps: ask for the interface's
 * version, create a session, bind the key in it, then turn matching Activated signals into
 * activated(). setKey starts the chain, or leaves it to the answer of a version query already
 * under way. offer_ remembers what the portal said, session_ the session in use, and generation_
 * tells a late answer whether its key is still the current one. A failure at any step is silent
 * and leaves the key without effect.
 */
#include "platform/portal/PortalGlobalShortcut.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "platform/PopupKey.h"

namespace {

/// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Writes the fields in the order of the D-Bus signature; the reading operator below must keep the
// same order.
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

// Has to stand at global scope, and before the first QVariant that holds the type.
Q_DECLARE_METATYPE(PortalShortcut)

namespace platform::portal {

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kShortcutId = QStringLiteral("popup");
/// What the desktop shows beside the key in its confirmation and shortcut settings.
constexpr const char* kDescription =
    QT_TRANSLATE_NOOP("PortalGlobalShortcut", "Open the pop-up history");
// Limits the version query and the Close call; requests that may wait for the user have their own,
// longer limit in waits_.
constexpr int kAskMs = 5000;

/// A handle that comes as a string or as an object path, as portals differ.
QString handleOf(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.toString();
}

/// The session CreateSession made; a handle that is no object path is cleared: no session
/// then.
QString sessionOf(const QVariantMap& results) {
    // Results without the key end here as an empty string too, so callers need only one check.
    return QDBusObjectPath(handleOf(results.value(QStringLiteral("session_handle")))).path();
}

}  // namespace

PortalGlobalShortcut::PortalGlobalShortcut(QDBusConnection bus, PortalWaits waits)
    : bus_(std::move(bus)), waits_(waits) {
    // Both types must be known to QtDBus before bind() sends them: the list is the argument, the
    // single shortcut its element.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // Connected once for the object's life and for whatever session; onActivated sorts out the
    // signals that are not for the current one.
    bus_.connect(QString::fromLatin1(kService), QString::fromLatin1(kObject), kInterface,
                 QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
}

PortalGlobalShortcut::~PortalGlobalShortcut() {
    // The session lives in the portal and the bus connection may outlive this object, so it is
    // closed explicitly.
    closeSession();
}

void PortalGlobalShortcut::setKey(const QKeySequence& key) {
    key_ = key;
    // Raised for an empty key as well, so a session still being created when the key is taken away
    // is closed on arrival.
    ++generation_;
    closeSession();
    if (key_.isEmpty() || !bus_.isConnected()) {
        return;
    }
    // While Asking nothing is started here, as onOfferAnswered opens a session for whatever key_
    // holds by then. Absent is final: no later key asks again.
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
                // Deleted from the event loop, since this runs inside the watcher's own signal.
                answered->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *answered;
                onOfferAnswered(reply.error(),
                                reply.isError() ? 0U : reply.value().variant().toUInt());
            });
}

void PortalGlobalShortcut::onOfferAnswered(const QDBusError& error, uint version) {
    // These say there is no portal, or one without the interface; any other error (no answer
    // in time, most often, from a portal still starting with the desktop) says nothing yet.
    constexpr QDBusError::ErrorType kNoPortal[] = {
        QDBusError::ServiceUnknown,  QDBusError::UnknownObject, QDBusError::UnknownInterface,
        QDBusError::UnknownProperty, QDBusError::UnknownMethod, QDBusError::InvalidArgs};
    if (!error.isValid()) {
        offer_ = version >= 1 ? Offer::Offered : Offer::Absent;
    } else if (std::find(std::begin(kNoPortal), std::end(kNoPortal), error.type()) !=
               std::end(kNoPortal)) {
        offer_ = Offer::Absent;
    } else {
        offer_ = Offer::Unknown;
        // Only one repeat is timed; after that a portal that stays silent is asked again only by
        // setKey.
        if (!askedAgain_) {
            askedAgain_ = true;
            QTimer::singleShot(waits_.askAgain, this, [this] {
                // During the wait setKey may have asked already or taken the key away; either
                // makes this repeat needless.
                if (offer_ == Offer::Unknown && !key_.isEmpty()) {
                    askOffer();
                }
            });
        }
    }
    // Reads key_ now, not as it was when the question went out: two keys set meanwhile lead to one
    // session, for the second.
    if (offer_ == Offer::Offered && !key_.isEmpty()) {
        openSession();
    }
}

void PortalGlobalShortcut::openSession() {
    // Copied for the handlers, since generation_ may have moved on when the answer comes.
    const quint64 generation = generation_;
    const QVariantMap options{
        {QStringLiteral("session_handle_token"), QStringLiteral("pastoro_%1").arg(generation)}};
    PortalRequest::call(
        bus_, kInterface, QStringLiteral("CreateSession"), {}, options, this,
        [this, generation](const std::optional<QVariantMap>& results) {
            if (!results) {
                return;
            }
            const QString session = sessionOf(*results);
            if (session.isEmpty()) {
                return;
            }
            // With a key set twice in quick succession, the answer for generation 1 arrives while
            // generation_ is 2. Its session was never stored in session_, so it must be closed by
            // its handle.
            if (generation != generation_) {
                closeSession(session);  // a newer key opens its own
                return;
            }
            // Stored before bind(), which names the session in its call.
            session_ = session;
            bind();
        },
        // Given up on: the key it was for does nothing, the session is closed.
        [this](const QVariantMap& results) { closeSession(sessionOf(results)); }, waits_.request);
}

void PortalGlobalShortcut::bind() {
    QVariantMap properties{{QStringLiteral("description"),
                            QCoreApplication::translate("PortalGlobalShortcut", kDescription)}};
    // A key that has no portal form is still bound, without a preference, so that the desktop can
    // assign one.
    if (const QString trigger = portalTriggerOf(key_); !trigger.isEmpty()) {
        properties.insert(QStringLiteral("preferred_trigger"), trigger);
    }
    const QList<PortalShortcut> shortcuts{{kShortcutId, properties}};
    // Nothing is undone on failure or after a late grant: the shortcut belongs to session_, which
    // stays open until the next key or the destructor closes it.
    PortalRequest::call(
        bus_, kInterface, QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString()},
        // Refused or unanswered: the key does nothing, as without a portal.
        {}, this, [](const std::optional<QVariantMap>&) {}, {}, waits_.request);
}

void PortalGlobalShortcut::closeSession() {
    closeSession(session_);
    session_.clear();
}

void PortalGlobalShortcut::closeSession(const QString& handle) {
    if (handle.isEmpty()) {
        return;
    }
    const QDBusMessage close = QDBusMessage::createMethodCall(
        QString::fromLatin1(kService), handle, QStringLiteral("org.freedesktop.portal.Session"),
        QStringLiteral("Close"));
    // The reply is not awaited; the caller forgets the handle at once, whatever the portal
    // answers.
    bus_.asyncCall(close, kAskMs);
}

void PortalGlobalShortcut::onActivated(const QDBusMessage& signal) {
    // (session_handle o, shortcut_id s, timestamp t, options a{sv})
    const QVariantList arguments = signal.arguments();
    if (arguments.size() < 2) {
        return;
    }
    const QString session = handleOf(arguments[0]);
    // An Activated still under way when its session was closed finds session_ empty or changed and
    // is dropped.
    if (!session_.isEmpty() && session == session_ && arguments[1].toString() == kShortcutId) {
        emit activated();
    }
}

}  // namespace platform::portal
