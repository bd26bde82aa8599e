/*
 * Drives the tray through a real main window, while the fixture fakes the clipboard and the
 * process exit. A test first prepares clipboard or settings, then calls start(), then triggers
 * menu actions or icon clicks and reads the history, title, tool tip and window state. The menu is
 * refilled before each look at it, so the helpers see the current history and any edit still
 * waiting in a box.
 */
#include <gmock/gmock.h>
#include <QDir>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "clip/Texts.h"
#include "clip/TrayIcon.h"

namespace {

using fake::MainWindowFixture;

class TrayWindowTest : public testing::Test, protected MainWindowFixture {
protected:
    // A separator has no text, so it appears as an empty string in the list.
    QStringList menuTexts() const {
        window->tray().fillMenu();
        QStringList texts;
        for (QAction* action : window->tray().menu()->actions()) {
            texts << action->text();
        }
        return texts;
    }
    // The name must belong to an action in the freshly filled menu: findChild returns null
    // otherwise, and callers trigger the result at once.
    QAction* menuAction(const char* name) const {
        window->tray().fillMenu();
        return window->tray().menu()->findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_F(TrayWindowTest, MenuListsRecentClipsAndPutsOneBackOnTheClipboard) {
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    copyWhileMinimised(QStringLiteral("first\nsecond line"));
    copyWhileMinimised(QStringLiteral("newest"));
    EXPECT_EQ(menuTexts(),
              (QStringList{QStringLiteral("&Search..."), QStringLiteral("&0 newest"),
                           QStringLiteral("&1 first"), QStringLiteral("&2 start"), QString(),
                           QStringLiteral("Show &Pastoro"), QStringLiteral("E&xit")}));
    EXPECT_EQ(window->tray().toolTip(),
              QStringLiteral("Pastoro: 3 clips\n") + QDir::cleanPath(state.programDir));

    // Brought back while minimised, it moves to buffer 0: no duplicate, no new clip.
    const QString title = window->windowTitle();
    menuAction("traybuffer1")->trigger();
    // Gives the poll a chance to mistake the text just put back for a new copy.
    tick(1);
    EXPECT_EQ(fakes.clipboard.text(), QStringLiteral("first\nsecond line"));
    EXPECT_EQ(window->history().text(0), QStringLiteral("first\nsecond line"));
    EXPECT_EQ(window->history().text(1), QStringLiteral("newest"));
    EXPECT_EQ(window->history().text(2), QStringLiteral("start"));
    // Three clips went in, so a filled buffer 3 would mean the clip was copied to the front
    // instead of moved.
    EXPECT_EQ(window->history().text(3), QString());
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_TRUE(window->tray().toolTip().startsWith(QStringLiteral("Pastoro: 3 clips\n")));

    menuAction("trayshow")->trigger();
    EXPECT_FALSE(window->isMinimized());
    menuAction("trayexit")->trigger();
    // The exit code lands in the fake, so the test program itself goes on running.
    EXPECT_THAT(fakes.process.endedWith, testing::ElementsAre(0));
}

TEST_F(TrayWindowTest, AnEditWaitingInABoxIsWhatEveryReaderSees) {
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    window->showNormal();
    t(0)->setPlainText(QStringLiteral("start EDITED"));
    // Entry 0 is the search command, so buffer 0 is found at index 1.
    EXPECT_EQ(menuTexts().at(1), QStringLiteral("&0 start EDITED"));
    EXPECT_EQ(window->historyWithEdits().text(0), QStringLiteral("start EDITED"));
}

TEST_F(TrayWindowTest, LeftClickMinimisesTheActiveWindowAndBringsUpAnyOther) {
    ASSERT_TRUE(start());
    window->activateWindow();
    // The window system activates windows asynchronously, and what the click does depends on the
    // result, so the test waits and stops here on failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->tray().onIconActivated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(window->isMinimized());
    window->tray().onIconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window->isMinimized());
    window->tray().onIconActivated(QSystemTrayIcon::Context);  // the menu's, not the window's
    EXPECT_FALSE(window->isMinimized());

    // Covered by another program's window: brought up, not minimised out of sight.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->tray().onIconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

TEST_F(TrayWindowTest, ShowInTrayStartsCheckedUnlessStoredOff) {
    struct Case {
        // Stored settings by number; an empty map stands for a first start with nothing stored.
        std::map<int, QByteArray> elements;
        bool checked;
    };
    for (const Case& c : {Case{{}, true}, Case{{{21, "1"}}, true}, Case{{{21, "0"}}, false}}) {
        // Drops what the previous case stored, or the empty case would not be empty.
        state = app::SharedState{};
        writeSettings(c.elements);
        ASSERT_TRUE(start());
        EXPECT_EQ(action("menutray")->isChecked(), c.checked);
        EXPECT_EQ(window->tray().isShown(), c.checked);
        EXPECT_FALSE(action("menusel")->isChecked());
        // Ends this window before the next round replaces the state it was started with.
        window.reset();
    }
}

TEST_F(TrayWindowTest, WithoutATrayTheOptionSaysSoOnce) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        GTEST_SKIP() << "this desktop has a tray";
    }
    ASSERT_TRUE(start());
    EXPECT_EQ(where()->text(), clip::kNoTrayText);
    EXPECT_EQ(action("menutray")->statusTip(), clip::kNoTrayText);
    where()->setText(QString());
    // The label was emptied before this, so any text found in it after off and on would be a
    // second notice.
    action("menutray")->trigger();  // off
    action("menutray")->trigger();  // on again: said already
    EXPECT_EQ(where()->text(), QString());
    // The choice is stored as on even though no tray is there to show the icon.
    EXPECT_EQ(state.settings[21], "1");
}

}  // namespace
