// The pop-up's key through the desktop portal, against the fake portal of the end-to-end tests
// on a private bus: the key goes as the preferred trigger, Activated opens the pop-up, a new key
// takes a new session, none closes it; a portal that is missing or never answers does nothing.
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
    PortalGlobalShortcut& shortcut() {
        if (!shortcut_) {
            shortcut_ = std::make_unique<PortalGlobalShortcut>(*bus_);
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

TEST_F(PortalShortcutTest, NoPortalOrOneThatNeverAnswersIsNoHarm) {
    QSignalSpy activated(&shortcut(), &PortalGlobalShortcut::activated);
    shortcut().setKey(keys("Ctrl+Alt+V"));  // nobody owns the portal's name
    support::runUntil([] { return false; }, 300);
    startPortal({QStringLiteral("--mute")});
    shortcut_.reset();
    shortcut().setKey(keys("Ctrl+Alt+V"));
    support::runUntil([] { return false; }, 300);
    shortcut_.reset();  // gone with its calls unanswered
    support::runUntil([] { return false; }, 100);
    EXPECT_EQ(activated.count(), 0);
}

}  // namespace
