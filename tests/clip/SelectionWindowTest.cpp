#include <gmock/gmock.h>
#include <QtTest/QTest>

#include "MainWindowFixture.h"

namespace {

using fake::MainWindowFixture;

class SelectionWindowTest : public testing::Test, protected MainWindowFixture {
protected:
    /// Starts with the selection as a source; Capture selection checked or not.
    void startWithSelection(bool captureSelection) {
        writeSettings({{22, captureSelection ? "1" : "0"}});
        fakes.clipboard.copyFromOutside(QStringLiteral("on the clipboard"));
        ASSERT_TRUE(start());
        window->setSelectionSource(&primary, [this] { return held; });
        window->showMinimized();
    }
    /// Lets the selection settle and the poll tick see it.
    void settle() {
        QTest::qWait(600);
        tick(1);
    }

    fake::Clipboard primary;
    bool held = false;
};

TEST_F(SelectionWindowTest, ASettledSelectionIsCapturedOnceAndNotAgainFromTheClipboard) {
    startWithSelection(true);
    EXPECT_TRUE(primary.started);
    primary.copyFromOutside(QStringLiteral("selected"));
    tick(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));  // not settled yet
    settle();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(window->history().text(0), QStringLiteral("selected"));
    EXPECT_EQ(window->history().text(1), QStringLiteral("on the clipboard"));

    // The old clipboard text is no new clip; the same text copied to the clipboard is none either.
    tick(1);
    fakes.clipboard.copyFromOutside(QStringLiteral("selected"));
    settle();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
}

TEST_F(SelectionWindowTest, NotWhileAButtonIsHeldNorASecretNorWithTheOptionOff) {
    startWithSelection(true);
    held = true;
    primary.copyFromOutside(QStringLiteral("dragging"));
    settle();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));
    held = false;
    settle();
    EXPECT_EQ(window->history().text(0), QStringLiteral("dragging"));

    primary.copyFromOutside(QStringLiteral("password"), true);
    settle();
    EXPECT_EQ(window->history().text(0), QStringLiteral("dragging"));
}

TEST_F(SelectionWindowTest, WithTheOptionOffTheSelectionIsNotEvenRead) {
    startWithSelection(false);
    EXPECT_FALSE(primary.started);
    primary.copyFromOutside(QStringLiteral("selected"));
    settle();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));
}

}  // namespace
