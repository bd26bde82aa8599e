// The pop-up's key through the desktop portal, against the fake portal of the end-to-end tests
// on a private bus: the key goes as the preferred trigger, Activated opens the pop-up, a new key
// takes a new session, none closes it; a session opened for an earlier key or given up on is
// closed; a portal still starting is asked again; one missing or never answering does nothing.
#include <gmock/gmock.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <memory>

#include "platform/portal/PortalGlobalShortcut.h"
#include "support/EventLoop.h"

namespace {

using platform::portal::PortalGlobalShortcut;
using platform::portal::PortalWaits;
using namespace std::chrono_literals;

QKeySequence keys(const char* text) {
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

/// A bus of its own (dbus-daemon) and, unless told otherwise, the fake portal on it.
class PortalShortcutTest : public testing::Test {
protected:
    void SetUp() override {
        support::ensureCoreApplication();
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
        if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead(5000)) {
            GTEST_SKIP() << "no dbus-daemon";
        }
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, QStringLiteral("portal-test")));
        ASSERT_TRUE(bus_->isConnected());
    }
    void TearDown() override {
        shortcut_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-test"));
        for (QProcess* process : {&portal_, &daemon_}) {
            process->kill();
            process->waitForFinished();
        }
    }
    void startPortal(QStringList options = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        portal_.setProcessEnvironment(environment);
        // Debian's python3-dbus and python3-gi are the system Python's.
        portal_.start(
            QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(PASTORO_SOURCE_DIR "/tests/e2e/fake-portal.py")} + options);
        ASSERT_TRUE(portal_.waitForReadyRead(10000)) << portal_.readAllStandardError().data();
        ASSERT_EQ(portal_.readLine().trimmed(), "ready");
    }
    PortalGlobalShortcut& shortcut(PortalWaits waits = {}) {
        if (!shortcut_) {
            shortcut_ = std::make_unique<PortalGlobalShortcut>(*bus_, waits);
        }
        return *shortcut_;
    }
    /// Asks the fake portal through its test interface.
    QVariant ask(const char* method, const QVariantList& arguments = {}) const {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("io.github.pastoro.FakePortal"), QString::fromLatin1(method));
        call.setArguments(arguments);
        const QDBusMessage reply = bus_->call(call, QDBus::Block, 5000);
        return reply.arguments().value(0);
    }
    bool bound(const char* trigger) const {
        return support::runUntil([&] { return ask("Bound").toString() == trigger; });
    }
    bool sessions(uint count) const {
        return support::runUntil([&] { return ask("Sessions").toUInt() == count; });
    }

    QProcess daemon_, portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
    std::unique_ptr<PortalGlobalShortcut> shortcut_;
};

TEST_F(PortalShortcutTest, TheKeyIsBoundAndActivatedOpensThePopupTillANewKeyOrNone) {
    startPortal();
    QSignalSpy activated(&shortcut(), &PortalGlobalShortcut::activated);
    shortcut().setKey(keys("Ctrl+Alt+V"));
    ASSERT_TRUE(bound("CTRL+ALT+v"));
    ask("Activate", {QStringLiteral("popup")});
    EXPECT_TRUE(support::runUntil([&] { return activated.count() == 1; }));

    shortcut().setKey(keys("Ctrl+Alt+K"));
    ASSERT_TRUE(bound("CTRL+ALT+k"));
    EXPECT_EQ(ask("Sessions").toUInt(), 1U);  // the first one closed
    ask("Activate", {QStringLiteral("popup")});
    EXPECT_TRUE(support::runUntil([&] { return activated.count() == 2; }));

    shortcut().setKey(QKeySequence());
    EXPECT_TRUE(support::runUntil([&] { return ask("Sessions").toUInt() == 0; }));
    EXPECT_EQ(activated.count(), 2);
}

TEST_F(PortalShortcutTest, KeysChangedBeforeThePortalAnswersLeaveOneSessionForTheLast) {
    startPortal();
    for (const char* key : {"Ctrl+Alt+J", "Ctrl+Alt+K", "Ctrl+Alt+L"}) {
        shortcut().setKey(keys(key));
    }
    ASSERT_TRUE(bound("CTRL+ALT+l"));
    EXPECT_TRUE(support::runUntil([&] { return ask("Sessions").toUInt() == 1; }));
}

TEST_F(PortalShortcutTest, ASessionOpenedLateForAnEarlierKeyIsClosedAndTheNewOneKept) {
    startPortal({QStringLiteral("--late-first"), QStringLiteral("500")});
    QSignalSpy activated(&shortcut(), &PortalGlobalShortcut::activated);
    shortcut().setKey(keys("Ctrl+Alt+J"));
    ASSERT_TRUE(sessions(1));  // made, its answer held back
    shortcut().setKey(keys("Ctrl+Alt+K"));
    ASSERT_TRUE(bound("CTRL+ALT+k"));
    ASSERT_TRUE(sessions(2));
    EXPECT_TRUE(sessions(1));  // the late one closed
    ask("Activate", {QStringLiteral("popup")});
    EXPECT_TRUE(support::runUntil([&] { return activated.count() == 1; }));
}

TEST_F(PortalShortcutTest, ASessionGrantedAfterTheWaitIsClosed) {
    startPortal({QStringLiteral("--late-first"), QStringLiteral("600")});
    shortcut(PortalWaits{.request = 200ms}).setKey(keys("Ctrl+Alt+V"));
    ASSERT_TRUE(sessions(1));
    EXPECT_TRUE(sessions(0));
}

/// Get of the portal's version fails once: a portal still starting (no reply) is asked again
/// a while later, one without the interface is not.
TEST_F(PortalShortcutTest, APortalThatDidNotAnswerInTimeIsAskedAgain) {
    startPortal();
    struct Case {
        const char* error;
        bool bound;
    };
    const Case cases[] = {
        {"org.freedesktop.DBus.Error.NoReply", true},
        {"org.freedesktop.DBus.Error.Timeout", true},
        {"org.freedesktop.DBus.Error.UnknownInterface", false},
        {"org.freedesktop.DBus.Error.UnknownProperty", false},
    };
    for (const Case& c : cases) {
        shortcut_.reset();
        ASSERT_TRUE(sessions(0));
        ask("FailGet", {QString::fromLatin1(c.error), 1U});
        shortcut(PortalWaits{.askAgain = 100ms}).setKey(keys("Ctrl+Alt+V"));
        if (c.bound) {
            EXPECT_TRUE(bound("CTRL+ALT+v")) << c.error;
        } else {
            support::runUntil([] { return false; }, 500);
            EXPECT_EQ(ask("Sessions").toUInt(), 0U) << c.error;
        }
    }
    // Asked again at the next key too, long before the wait is over.
    shortcut_.reset();
    ask("FailGet", {QStringLiteral("org.freedesktop.DBus.Error.NoReply"), 1U});
    shortcut().setKey(keys("Ctrl+Alt+J"));
    support::runUntil([] { return false; }, 300);
    shortcut().setKey(keys("Ctrl+Alt+K"));
    EXPECT_TRUE(bound("CTRL+ALT+k"));
}

TEST_F(PortalShortcutTest, NoPortalOrOneThatNeverAnswersIsNoHarm) {
    shortcut().setKey(keys("Ctrl+Alt+V"));  // nobody owns the portal's name
    support::runUntil([] { return false; }, 300);
    startPortal({QStringLiteral("--mute")});
    shortcut_.reset();
    QSignalSpy activated(&shortcut(), &PortalGlobalShortcut::activated);
    shortcut().setKey(keys("Ctrl+Alt+J"));
    ASSERT_TRUE(sessions(1));  // asked for, never granted
    // Answering again, the portal binds the next key, which opens the pop-up.
    ask("Answer");
    shortcut().setKey(keys("Ctrl+Alt+K"));
    EXPECT_TRUE(bound("CTRL+ALT+k"));
    ask("Activate", {QStringLiteral("popup")});
    EXPECT_TRUE(support::runUntil([&] { return activated.count() == 1; }));
    shortcut_.reset();  // gone with a call unanswered
    support::runUntil([] { return false; }, 100);
}

}  // namespace
