/*
 * Checks how the window turns clipboard changes into history entries, and how its three rows of
 * boxes stay in step with that history. Copies come from a fake clipboard that can announce a
 * change, stay silent or lose its owner, and the tests fire the timers by hand with tick(). Timer
 * 1 polls the clipboard and timer 2 blinks the icon. Most results are read from the title, which
 * shows the number of captures, and from the history, where buffer 0 is the newest. Text to be
 * found at startup must be on the clipboard before start().
 */
#include <gmock/gmock.h>
#include <QLabel>
#include <QScrollBar>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "clip/BufferBox.h"
#include "clip/Icons.h"
#include "platform/LabelButton.h"

namespace {

using fake::MainWindowFixture;

class WatcherWindowTest : public testing::Test, protected MainWindowFixture {
protected:
    // QIcon has no equality operator, so both icons are rendered at the same size and their pixels
    // compared.
    bool showsIcon(const QIcon& icon) const {
        return window->windowIcon().pixmap(32).toImage() == icon.pixmap(32).toImage();
    }
};

TEST_F(WatcherWindowTest, CaptureWhileMinimisedCountsInTitleStampsAndBlinks) {
    // Written before start(), which reads them. With neither set, a clip pushed down the history
    // keeps its plain text, as the silent change test expects.
    writeSettings({{16, "1"}, {17, "1"}});
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    // Beeps up to here belong to the startup; only the difference counts.
    const int beeps = fakes.beeper.beeps;

    copyWhileMinimised(QStringLiteral("abc"));
    // The text found at startup fills a buffer but is not counted, so the first copy makes 1, not
    // 2.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(fakes.beeper.beeps, beeps + 1);
    EXPECT_EQ(window->history().text(0), QStringLiteral("abc"));
    // The stamp goes in front of the clip pushed down to buffer 1, on a line of its own; the
    // newest clip stays exactly as copied.
    EXPECT_EQ(window->history().text(1), QStringLiteral("12-21-1994 14:05:09\nstart"));
    EXPECT_EQ(timer(1)->interval(), 300);

    ASSERT_TRUE(timer(2)->isActive());
    EXPECT_EQ(timer(2)->interval(), 600);
    // One blink is two ticks: the first shows the closed folder, the second brings back the open
    // one and stops the timer.
    tick(2);
    EXPECT_TRUE(showsIcon(clip::closedFolderIcon()));
    tick(2);
    EXPECT_TRUE(showsIcon(clip::openFolderIcon()));
    EXPECT_FALSE(timer(2)->isActive());

    fakes.clipboard.copyFromOutside(QStringLiteral("abc"));  // the same text again
    tick(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
}

TEST_F(WatcherWindowTest, NothingIsCapturedWhileOpenUntilMinimised) {
    ASSERT_TRUE(start());
    fakes.clipboard.copyFromOutside(QStringLiteral("while open"));
    tick(1);
    // Polls are slow while the window is open, 5000 ms against 300 ms when minimised.
    EXPECT_EQ(timer(1)->interval(), 5000);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));

    // The text copied earlier is still on the clipboard, so it is taken once the window is
    // minimised, without a new copy.
    window->showMinimized();
    tick(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(window->history().text(0), QStringLiteral("while open"));
}

TEST_F(WatcherWindowTest, QuickSeriesIsCapturedWholeInOrder) {
    ASSERT_TRUE(start());
    window->showMinimized();
    for (int i = 1; i <= 15; ++i) {
        // No tick between the copies: each must be taken on its announcement, since a poll would
        // see just the last one.
        fakes.clipboard.copyFromOutside(QStringLiteral("copy %1").arg(i));
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  15"));
    for (int n = 0; n < 15; ++n) {
        // Newest first: buffer 0 holds copy 15 and buffer 14 holds copy 1.
        EXPECT_EQ(window->history().text(n), QStringLiteral("copy %1").arg(15 - n));
    }
}

TEST_F(WatcherWindowTest, SilentChangeIsCaughtByTheTimerAndEmptyClipboardCounts) {
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    window->showMinimized();
    fakes.clipboard.changeSilently(QStringLiteral("unannounced"));
    tick(1);
    // Without an announcement the text is not read again: nothing new is seen.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));

    // An announced empty clipboard is a clip like any other: it takes buffer 0 and pushes the
    // start text to buffer 1.
    fakes.clipboard.copyFromOutside(QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(window->history().text(0), QString());
    EXPECT_EQ(window->history().text(1), QStringLiteral("start"));
}

TEST_F(WatcherWindowTest, AnOwnerThatQuitsIsNoNewClipAndItsTextStaysOnTheClipboard) {
    ASSERT_TRUE(start());
    copyWhileMinimised(QStringLiteral("owned"));
    ASSERT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    const int beeps = fakes.beeper.beeps;

    fakes.clipboard.ownerQuits();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(window->history().text(0), QStringLiteral("owned"));
    // The text outlives its owner because it is put back on the clipboard, and that must not count
    // as a capture or beep.
    EXPECT_EQ(fakes.clipboard.peek(), QStringLiteral("owned"));
    EXPECT_EQ(fakes.beeper.beeps, beeps);

    // A password manager's secret, then it quits: the clip before it is not put back.
    fakes.clipboard.copyFromOutside(QStringLiteral("hunter2"), true);
    fakes.clipboard.ownerQuits();
    EXPECT_EQ(fakes.clipboard.peek(), QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));

    // An owner that never answers tells nothing either; the next copy is taken as usual.
    fakes.clipboard.ownerNeverAnswers();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    fakes.clipboard.copyFromOutside(QStringLiteral("next"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  2"));
    // With "next" in buffer 0, finding "owned" right behind it shows that neither the secret nor
    // the silent owner left an entry.
    EXPECT_EQ(window->history().text(1), QStringLiteral("owned"));
}

TEST_F(WatcherWindowTest, OnWaylandAnInactiveWindowCapturesAndItsRowsFollow) {
    state.captureWhileInactive = true;
    fakes.clipboard.copyFromOutside(QStringLiteral("start"));
    ASSERT_TRUE(start());
    // The capture below depends on this: as the end of the test shows, an active window takes no
    // copies even with the flag set.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    fakes.clipboard.copyFromOutside(QStringLiteral("while inactive"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(timer(1)->interval(), 300);
    // The window is open, not minimised, so its boxes must be refreshed with each capture instead
    // of on the next restore.
    EXPECT_EQ(t(0)->text(), QStringLiteral("while inactive"));
    EXPECT_EQ(t(1)->text(), QStringLiteral("start"));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    fakes.clipboard.copyFromOutside(QStringLiteral("while active"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
}

TEST_F(WatcherWindowTest, SeventeenthCaptureRestoresTheWindowAndRestartsTheCount) {
    ASSERT_TRUE(start());
    for (int i = 1; i <= 17; ++i) {
        copyWhileMinimised(QStringLiteral("c%1").arg(i));
    }
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  17"));
    EXPECT_FALSE(window->isMinimized());
    // Shown, but the keyboard stays with the program the user is typing in.
    EXPECT_EQ(fakes.windowOrder.restoredWithoutFocus, QList<QWidget*>{window.get()});
    EXPECT_EQ(t(0)->toPlainText(), QStringLiteral("c17"));

    // The count starts over with this copy, giving 1 instead of 18.
    copyWhileMinimised(QStringLiteral("c18"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Clips:  1"));
    EXPECT_EQ(window->history().text(1), QStringLiteral("c17"));
    EXPECT_EQ(window->history().text(2), QStringLiteral("c15"));
}

TEST_F(WatcherWindowTest, EditedBoxGoesBackToTheNumberShownBesideIt) {
    ASSERT_TRUE(start());
    for (int i = 1; i <= 6; ++i) {
        copyWhileMinimised(QStringLiteral("c%1").arg(i));
    }
    window->showNormal();
    // Rows now show buffers 3, 4 and 5. Six captures left c6 in buffer 0 and c1 in buffer 5, so
    // row 1 holds buffer 4, which is c2.
    VScroll1()->setValue(3);
    t(1)->setPlainText(QStringLiteral("edited four"));
    EXPECT_TRUE(window->bufferChanged());

    copyWhileMinimised(QStringLiteral("c7"));  // shifts the history while the edit waits
    window->showNormal();
    EXPECT_FALSE(window->bufferChanged());
    // The edit went to buffer 4, the number shown beside it, before the capture shifted the
    // history on by one; no clip is lost or doubled.
    const QStringList expected{"c7", "c6", "c5", "c4", "c3", "edited four", "c1", ""};
    for (int n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(window->history().text(n), expected[n]) << n;
    }
    // The rows start at buffer 0 again although the scroll bar still says 3, so the two values
    // must not be taken for one.
    EXPECT_EQ(window->viewStart(), 0);
    EXPECT_EQ(VScroll1()->value(), 3);  // the refresh does not move the scroll bar
}

TEST_F(WatcherWindowTest, BoxesTheUserDidNotEditKeepTheirBuffersExactly) {
    // A box shows CR LF and lone CR as plain line breaks: writing an unedited box back would
    // change its buffer, and the next poll would take the unchanged clipboard as a new clip.
    fakes.clipboard.copyFromOutside(QStringLiteral("one\r\ntwo\rthree"));
    ASSERT_TRUE(start());
    // A real edit in another row makes sure there is something to write back when the view
    // scrolls.
    t(2)->setPlainText(QStringLiteral("typed"));
    VScroll1()->setValue(1);
    VScroll1()->setValue(0);
    EXPECT_EQ(window->history().text(0), QStringLiteral("one\r\ntwo\rthree"));
    EXPECT_EQ(window->history().text(2), QStringLiteral("typed"));

    window->showMinimized();
    tick(1);
    // The unchanged title shows that the poll found the clipboard equal to buffer 0.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));
}

TEST_F(WatcherWindowTest, ScrollingToTheEndShowsTheLastThreeBuffersWithLengths) {
    ASSERT_TRUE(start());
    for (int i = 1; i <= 16; ++i) {
        // Copy i is i characters long, so a length tells which copy a buffer holds: after 16
        // copies buffer 0 has 16 characters and buffer 15 has 1.
        copyWhileMinimised(QString(i, QLatin1Char('x')));
    }
    window->showNormal();
    VScroll1()->setValue(15);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(button("c", k)->text(), QString::number(15 + k));
        EXPECT_EQ(info(k)->text(),
                  QStringLiteral(" %1 Chars.").arg(window->history().text(15 + k).size()));
    }
    // A fixed value beside the loop, which only compares the rows with the history itself.
    EXPECT_EQ(info(0)->text(), QStringLiteral(" 1 Chars."));
    EXPECT_EQ(VScroll1()->pageStep(), 3);
    EXPECT_EQ(VScroll1()->singleStep(), 1);
}

TEST_F(WatcherWindowTest, HugeBufferShowsItsBeginningReadOnlyAndIsNeverTruncated) {
    const QString huge(clip::BufferBox::kShowLimit + 1000, QLatin1Char('h'));
    fakes.clipboard.copyFromOutside(huge);
    ASSERT_TRUE(start());
    EXPECT_FALSE(t(0)->showsWholeText());
    EXPECT_TRUE(t(0)->isReadOnly());
    // The length is that of the whole buffer, not of the part shown.
    EXPECT_EQ(info(0)->text(), QStringLiteral(" %1 Chars.").arg(huge.size()));
    EXPECT_EQ(control<QLabel>("Label2", 0)->text(), QStringLiteral("Part:"));  // the row says so
    EXPECT_EQ(control<QLabel>("Label2", 1)->text(), QStringLiteral("Buf:"));

    t(1)->setPlainText(QStringLiteral("edit"));
    // Scrolling writes edited boxes back. Row 0 holds only the beginning of its text, so writing
    // that row too would cut the buffer.
    VScroll1()->setValue(1);
    EXPECT_EQ(window->history().text(0), huge);
    EXPECT_EQ(window->history().text(1), QStringLiteral("edit"));
    // Row 0 now shows buffer 1.
    EXPECT_EQ(control<QLabel>("Label2", 0)->text(), QStringLiteral("Buf:"));
}

}  // namespace
