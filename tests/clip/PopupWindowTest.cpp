// The pop-up history on the fake platform: its keys, its filter, where it opens, and what
// choosing a buffer does to the history, the clipboard and the program that had the focus.
#include <gmock/gmock.h>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "clip/PopupSearch.h"
#include "clip/PopupWindow.h"
#include "clip/TrayIcon.h"
#include "support/EventLoop.h"

namespace {

using fake::MainWindowFixture;
using Key = platform::Paster::Key;

class PopupWindowTest : public testing::Test, protected MainWindowFixture {
protected:
    /// Buffers 0 to 4 hold "clip 4" to "clip 0", each with a second line; the window is
    /// minimised, the count at 4.
    void startWithClips(std::map<int, QByteArray> settings = {}) {
        settings[16] = "1";  // the bell rings for each new clip
        writeSettings(settings);
        fakes.clipboard.copyFromOutside(QStringLiteral("clip 0\nsecond 0"));
        ASSERT_TRUE(start());
        for (int i = 1; i <= 4; ++i) {
            copyWhileMinimised(QStringLiteral("clip %1\nsecond %1").arg(i));
        }
        ASSERT_EQ(window->history().clipCount(), 4);
        beepsBefore = fakes.beeper.beeps;
        titleBefore = window->windowTitle();
    }
    clip::PopupWindow& popup() const { return window->popup(); }
    QLineEdit* filter() const { return support::control<QLineEdit>(popup(), "popupfilter"); }
    QString preview() const {
        return support::control<QPlainTextEdit>(popup(), "popuppreview")->toPlainText();
    }
    void key(Qt::Key k) const { QTest::keyClick(filter(), k); }
    void type(const char* text) const {
        QTest::keyClicks(filter(), QString::fromLatin1(text));
        QTRY_VERIFY_WITH_TIMEOUT(!popup().searching(), 10000);
    }
    /// No new clip: the count, the title and the bell stay as they were.
    void expectNoNewClip() const {
        EXPECT_EQ(window->history().clipCount(), 4);
        EXPECT_EQ(window->windowTitle(), titleBefore);
        EXPECT_EQ(fakes.beeper.beeps, beepsBefore);
    }

    int beepsBefore = 0;
    QString titleBefore;
};

TEST_F(PopupWindowTest, KeysMoveAndReturnBringsTheBufferBackAndPastesIt) {
    startWithClips();
    window->showPopup();
    ASSERT_TRUE(popup().isVisible());
    EXPECT_EQ(fakes.paster.remembered, 1);
    EXPECT_THAT(popup().listedBuffers(), testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(popup().selectedBuffer(), 0);
    EXPECT_EQ(preview(), QStringLiteral("clip 4\nsecond 4"));
    struct Move {
        Qt::Key key;
        int selected;
    };
    for (const Move& m : {Move{Qt::Key_Down, 1}, Move{Qt::Key_Down, 2}, Move{Qt::Key_End, 4},
                          Move{Qt::Key_Up, 3}, Move{Qt::Key_Home, 0}, Move{Qt::Key_PageDown, 4},
                          Move{Qt::Key_PageUp, 0}, Move{Qt::Key_Down, 1}, Move{Qt::Key_Down, 2}}) {
        key(m.key);
        EXPECT_EQ(popup().selectedBuffer(), m.selected) << m.key;
    }
    EXPECT_EQ(preview(), QStringLiteral("clip 2\nsecond 2"));

    key(Qt::Key_Return);
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 2\nsecond 2"));
    EXPECT_EQ(window->history().text(1), QStringLiteral("clip 4\nsecond 4"));
    EXPECT_EQ(window->history().text(2), QStringLiteral("clip 3\nsecond 3"));
    EXPECT_EQ(window->history().text(3), QStringLiteral("clip 1\nsecond 1"));
    EXPECT_EQ(fakes.clipboard.text(), QStringLiteral("clip 2\nsecond 2"));
    EXPECT_THAT(fakes.paster.pasted, testing::ElementsAre(Key::CtrlV));
    EXPECT_TRUE(window->isMinimized());
    // The clipboard read back holds buffer 0: no new clip at the next polls either.
    tick(1);
    tick(1);
    expectNoNewClip();
    EXPECT_EQ(window->history().text(5), QString());
}

TEST_F(PopupWindowTest, TypingFiltersOverWholeBuffersAndDigitsThenAreText) {
    startWithClips();
    window->showPopup();
    type("SECOND 3");
    EXPECT_THAT(popup().listedBuffers(), testing::ElementsAre(1));
    EXPECT_EQ(preview(), QStringLiteral("clip 3\nsecond 3"));
    key(Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(!popup().searching(), 10000);
    EXPECT_THAT(popup().listedBuffers(), testing::ElementsAre(0, 1, 2, 3, 4));
    type("walrus");
    EXPECT_THAT(popup().listedBuffers(), testing::IsEmpty());
    EXPECT_EQ(preview(), QString());
    key(Qt::Key_Return);  // nothing to choose
    EXPECT_TRUE(popup().isVisible());
    filter()->clear();
    type("cl");
    type("ip 0");
    EXPECT_THAT(popup().listedBuffers(), testing::ElementsAre(4));
    key(Qt::Key_Enter);
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 0\nsecond 0"));
    expectNoNewClip();
}

TEST_F(PopupWindowTest, ReturnTypedBeforeTheSearchEndsChoosesWhatItFinds) {
    startWithClips();
    window->showPopup();
    // No event is handled between the keys: the search for "clip 1" is still out at Return.
    QTest::keyClicks(filter(), QStringLiteral("clip 1"));
    key(Qt::Key_Return);
    ASSERT_TRUE(popup().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!popup().isVisible(), 10000);
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 1\nsecond 1"));
    expectNoNewClip();
}

TEST(PopupSearch, OnlyTheNewestFiltersRowsArrive) {
    clip::ClipHistory history;
    history.setBuffer(0, QStringLiteral("alpha"));
    history.setBuffer(1, QStringLiteral("alps"));
    history.setBuffer(2, QString(3 << 20, QLatin1Char('a')));  // a search takes a while
    QObject receiver;
    std::vector<std::vector<int>> arrived;
    clip::PopupSearch search(
        &receiver, [&] { return clip::PopupSnapshot::of(history); },
        [&](const clip::PopupSnapshot&, const std::vector<clip::PopupRow>& rows) {
            std::vector<int> buffers;
            for (const clip::PopupRow& row : rows) {
                buffers.push_back(row.buffer);
            }
            arrived.push_back(buffers);
        });
    for (const char* typed : {"a", "al", "alp", "alph"}) {
        search.search(QString::fromLatin1(typed));
    }
    ASSERT_TRUE(support::runUntil([&] { return !search.running(); }, 10000));
    EXPECT_THAT(arrived, testing::ElementsAre(std::vector<int>{0}));
    // A capture while it searches: the rows are those of the history as it is now.
    search.search(QStringLiteral("alp"));
    history.setBuffer(3, QStringLiteral("ALPINE"));
    ASSERT_TRUE(support::runUntil([&] { return !search.running(); }, 10000));
    EXPECT_THAT(arrived.back(), testing::ElementsAre(0, 1, 3));
    // Typed on after a change: the earlier rows do not narrow the search of other texts.
    history.setBuffer(4, QStringLiteral("an alpine lake"));
    search.search(QStringLiteral("alpi"));
    ASSERT_TRUE(support::runUntil([&] { return !search.running(); }, 10000));
    EXPECT_THAT(arrived.back(), testing::ElementsAre(3, 4));
    search.search(QStringLiteral("alpin"));
    ASSERT_TRUE(support::runUntil([&] { return !search.running(); }, 10000));
    EXPECT_THAT(arrived.back(), testing::ElementsAre(3, 4));
}

TEST_F(PopupWindowTest, ADigitChoosesAtOnceWhileTheFilterIsEmpty) {
    startWithClips();
    window->showPopup();
    QTest::keyClick(filter(), Qt::Key_7, Qt::NoModifier);  // buffer 7 is empty: nothing
    EXPECT_TRUE(popup().isVisible());
    EXPECT_EQ(filter()->text(), QString());
    QTest::keyClick(filter(), Qt::Key_3, Qt::KeypadModifier);
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 1\nsecond 1"));
    EXPECT_THAT(fakes.paster.pasted, testing::ElementsAre(Key::CtrlV));
    expectNoNewClip();
}

TEST_F(PopupWindowTest, EscapeOrAClickElsewhereClosesWithoutChoosing) {
    startWithClips();
    const QString clipboard = fakes.clipboard.text();
    window->showPopup();
    key(Qt::Key_Escape);
    EXPECT_FALSE(popup().isVisible());
    window->showPopup();
    ASSERT_TRUE(popup().isVisible());
    QTest::mouseClick(&popup(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(fakes.clipboard.text(), clipboard);
    EXPECT_TRUE(fakes.paster.pasted.isEmpty());
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 4\nsecond 4"));
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(PopupWindowTest, ADoubleClickChoosesAndPasteAfterChoosingOffSendsNoKey) {
    startWithClips({{23, "0"}});
    window->showPopup();
    auto* view = support::control<QAbstractItemView>(popup(), "popuplist");
    const QRect row = view->visualRect(view->model()->index(1, 1));
    // A double click is a click, then the second press that makes it double.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(popup().isVisible());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_FALSE(popup().isVisible());
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 3\nsecond 3"));
    EXPECT_EQ(fakes.clipboard.text(), QStringLiteral("clip 3\nsecond 3"));
    EXPECT_TRUE(fakes.paster.pasted.isEmpty());
}

TEST_F(PopupWindowTest, PasteAfterChoosingStartsCheckedAndIsKeptInElement23) {
    startWithClips();
    ASSERT_TRUE(action("menupasting")->isChecked());
    action("menupasting")->trigger();
    EXPECT_EQ(state.settings[23], "0");
    window->showPopup();
    key(Qt::Key_Return);
    EXPECT_EQ(fakes.clipboard.text(), QStringLiteral("clip 4\nsecond 4"));
    EXPECT_TRUE(fakes.paster.pasted.isEmpty());
    action("menupasting")->trigger();
    EXPECT_EQ(state.settings[23], "1");
}

TEST_F(PopupWindowTest, OpensAtThePointerInsideTheUsableAreaOfItsScreen) {
    startWithClips();
    const QRect usable(0, 24, 800, 576);  // a panel along the top
    fakes.screen.areaOf[&popup()] = usable;
    for (const QPoint pointer :
         {QPoint(100, 100), QPoint(799, 599), QPoint(790, 30), QPoint(5, 590), QPoint(400, 0)}) {
        popup().openAt(pointer);
        const QRect placed = popup().frameGeometry();
        EXPECT_TRUE(usable.contains(placed)) << pointer.x() << "," << pointer.y();
        if (usable.contains(QRect(pointer, placed.size()))) {
            EXPECT_EQ(placed.topLeft(), pointer);
        }
        key(Qt::Key_Escape);
    }
}

TEST_F(PopupWindowTest, TheTrayOpensItAndTheMainWindowStaysAsItIs) {
    startWithClips();
    window->tray().fillMenu();
    auto* search = window->tray().menu()->findChild<QAction*>(QStringLiteral("traysearch"));
    ASSERT_NE(search, nullptr);
    search->trigger();
    EXPECT_TRUE(popup().isVisible());
    EXPECT_TRUE(window->isMinimized());
    // A clip captured while it is open shows up in its rows.
    fakes.clipboard.copyFromOutside(QStringLiteral("newest"));
    tick(1);
    EXPECT_EQ(popup().listedBuffers().size(), 6u);
    EXPECT_EQ(preview(), QStringLiteral("newest"));
    key(Qt::Key_Escape);

    // Open and active, it stays open and in its place, and nothing is pasted into it.
    window->showNormal();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QRect place = window->geometry();
    window->showPopup();
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(window->history().text(0), QStringLiteral("clip 4\nsecond 4"));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(window->geometry(), place);
    EXPECT_TRUE(fakes.paster.pasted.isEmpty());
}

}  // namespace
