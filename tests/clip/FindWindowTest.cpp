/*
 * Runs Find and Find next through the main window with real key events, while a fake dialog
 * supplies the typed text. A search ends some time after its key press, so the tests wait until it
 * no longer runs before they look at the result. That result shows in several places at once: the
 * view's start, the focused box, its selection, the status text and the message line. The history
 * filled at the start has matches in buffers 2, 7 and 16 to walk through.
 */
#include <gmock/gmock.h>
#include <QScrollBar>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "clip/BufferBox.h"
#include "clip/Texts.h"
#include "platform/FitLabel.h"

namespace {

using fake::MainWindowFixture;

class FindWindowTest : public testing::Test, protected MainWindowFixture {
protected:
    void SetUp() override {
        // The window must be active before the tests send keys and ask for the focused box.
        ASSERT_TRUE(start());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto& history = window->history();
        history.setBuffer(0, QStringLiteral("nothing here"));
        history.setBuffer(2, QStringLiteral("first Needle"));
        history.setBuffer(7, QStringLiteral("one\r\ntwo NEEDLE three\nneedle four"));
        history.setBuffer(16, QStringLiteral("needle near the end"));
        // The texts went straight into the history, so the boxes have to be told to show them.
        window->ShowBuffers(0);
    }

    /// Runs Find (a prompt answered with text) or Find next, and waits for its result.
    void find(const QString& text = QString()) {
        // An empty text stands for Find next. That works without a prompt just when an earlier
        // Find has left a text, so a test without one has to queue an answer itself.
        if (text.isEmpty()) {
            QTest::keyClick(window.get(), Qt::Key_F3);
        } else {
            // The answer has to be queued before the key press, because the prompt takes it while
            // the key is handled.
            fakes.dialogs.answers.enqueue(text);
            QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        }
        // The wait keeps the event loop running, so that the window can receive the result, and
        // gives up after ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!window->findRunning(), 10000);
    }

    QString selectedIn(int row) const { return t(row)->textCursor().selectedText(); }
    QString status() const { return where()->text(); }
};

TEST_F(FindWindowTest, FindThenFindNextWalksTheMatchesAndWrapsOnce) {
    find(QStringLiteral("needle"));
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 2"));
    EXPECT_EQ(window->viewStart(), 2);
    EXPECT_EQ(VScroll1()->value(), 2);
    EXPECT_EQ(window->focusWidget(), t(0));
    EXPECT_EQ(selectedIn(0), QStringLiteral("Needle"));

    find();  // CR LF before the match: the selection still covers the match
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 7"));
    EXPECT_EQ(window->shownBuffer(0), 7);
    EXPECT_EQ(selectedIn(0), QStringLiteral("NEEDLE"));

    find();  // the same buffer's next match comes before the next buffer's
    EXPECT_EQ(window->shownBuffer(0), 7);
    EXPECT_EQ(selectedIn(0), QStringLiteral("needle"));
    // In the box "one" and its break take 4 places, "two NEEDLE three" 16 and its break 1, which
    // makes 21. In the stored text the same word is at 22.
    EXPECT_EQ(t(0)->textCursor().selectionStart(), 21);  // the second line, CR LF as one

    find();  // buffer 16 cannot be in the top box: the view ends at 17
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 16"));
    // Three boxes from 15 show 15, 16 and 17, so the match is in the middle one.
    EXPECT_EQ(window->viewStart(), 15);
    EXPECT_EQ(window->focusWidget(), t(1));
    EXPECT_EQ(selectedIn(1), QStringLiteral("needle"));

    find();  // wraps
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 2"));
    // One question in all: the Find next presses reused the text of the first prompt.
    EXPECT_EQ(fakes.dialogs.questions.size(), 1);
    EXPECT_TRUE(er()->text().trimmed().isEmpty());
}

TEST_F(FindWindowTest, PromptOffersTheLastTextAndNoMatchBeeps) {
    find(QStringLiteral("needle"));
    // Beeps are counted from here, so that those made earlier do not matter.
    const int beeps = fakes.beeper.beeps;
    find(QStringLiteral("absent"));
    ASSERT_EQ(fakes.dialogs.questions.size(), 2);
    EXPECT_EQ(fakes.dialogs.questions[1].defaultAnswer, QStringLiteral("needle"));
    EXPECT_EQ(er()->text(), clip::kNotFoundText);
    EXPECT_EQ(fakes.beeper.beeps, beeps + 1);
    EXPECT_EQ(status(), QString());  // the earlier match's place is not left beside it

    // Cancel searches nothing and leaves the last text.
    const QString before = status();
    // A null answer is the prompt being cancelled. No wait follows, because no search may have
    // started at all.
    fakes.dialogs.answers.enqueue(QString());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_FALSE(window->findRunning());
    EXPECT_EQ(status(), before);
}

TEST_F(FindWindowTest, FindNextWithoutATextAsksForOne) {
    // The helper is not used here: with a text it would press Ctrl+F, and without one it would
    // queue no answer.
    fakes.dialogs.answers.enqueue(QStringLiteral("near"));
    QTest::keyClick(window.get(), Qt::Key_F3);
    QTRY_VERIFY_WITH_TIMEOUT(!window->findRunning(), 10000);
    EXPECT_EQ(fakes.dialogs.questions.size(), 1);
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 16"));
}

TEST_F(FindWindowTest, AnEditWaitingInABoxIsSearched) {
    // The text is typed into the box alone. The search reads the history, so Find has to store
    // waiting edits first, which the last check confirms.
    t(1)->setPlainText(QStringLiteral("typed word"));
    find(QStringLiteral("typed"));
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 1"));
    EXPECT_EQ(window->history().text(1), QStringLiteral("typed word"));
}

TEST_F(FindWindowTest, HugeBufferSelectsInItsShownPartAndTellsOfAMatchBeyond) {
    const qsizetype limit = clip::BufferBox::kShowLimit;
    // The six characters of "start " and the filling push "hidden" to offset limit + 6, past what
    // the box shows, while "start" stays inside it.
    window->history().setBuffer(
        5, QStringLiteral("start ") + QString(limit, QLatin1Char('z')) + QStringLiteral("hidden"));
    find(QStringLiteral("START"));
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 5"));
    EXPECT_FALSE(t(0)->showsWholeText());
    EXPECT_EQ(selectedIn(0), QStringLiteral("start"));
    EXPECT_TRUE(er()->text().trimmed().isEmpty());

    // The match is real, so the buffer is shown and focused, but there is nothing in the box to
    // select. The message tells the user why.
    find(QStringLiteral("hidden"));
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 5"));
    EXPECT_EQ(window->focusWidget(), t(0));
    EXPECT_EQ(selectedIn(0), QString());
    EXPECT_EQ(er()->text(), clip::kFoundPastShownText);
}

TEST_F(FindWindowTest, ACaptureDuringTheSearchIsSeenByIt) {
    fakes.dialogs.answers.enqueue(QStringLiteral("fresh"));
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    // The capture comes after the key press and before the wait. No buffer held "fresh" when Find
    // was called, so the match in buffer 0 shows that the search took in the changed history.
    window->history().CaptureClip(QByteArrayLiteral("fresh clip"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(!window->findRunning(), 10000);
    EXPECT_EQ(status(), QStringLiteral("Found in buffer 0"));
}

}  // namespace
