/*
 * Drives a real main window on the fake platform and checks what its controls show, what lands in
 * the settings file and what the fakes recorded. A test first arranges the clipboard, screen,
 * process or settings file, since start() builds and loads the window from whatever is there at
 * that moment. It then finds controls by their design names and triggers actions, sends events or
 * runs a timer's tick. The fakes, the shared state and the folder belong to the fixture and
 * outlive a window, so a second start() within one test sees what the first one left behind.
 */
#include <gmock/gmock.h>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QtTest/QTest>

#include "MainWindowFixture.h"
#include "app/StartUp.h"
#include "app/Texts.h"
#include "clip/BufferBox.h"
#include "clip/Icons.h"
#include "clip/Texts.h"
#include "platform/FitLabel.h"
#include "platform/LabelButton.h"

namespace {

using fake::MainWindowFixture;

// The fixture is a base class, so test bodies use its members without a prefix. GoogleTest makes a
// new object for each test, which gives each one its own fakes, state and folder.
class MainWindowTest : public testing::Test, protected MainWindowFixture {};

TEST_F(MainWindowTest, SecondCopyIsRefusedBeforeAnyWindowShows) {
    fakes.process.otherCopy = true;
    EXPECT_FALSE(start());
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].text,
              QStringLiteral("You may only run one copy of Pastoro 2.10"));
    // start() returns before showing anything when load() refuses, but the window object stays, so
    // it can still be asked.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(home.exists(QStringLiteral("Pastoro.fil")));
}

TEST_F(MainWindowTest, SecondCopyBringsUpTheFirstAndWaitsForOkOnlyWhereSomeoneCanAnswer) {
    struct Case {
        bool firstShown;
        bool fromTerminal;
        bool box;
    };
    // The box is left out in just one of the four combinations: the first copy could show itself
    // and the start did not come from a terminal. In the other three a message is expected.
    for (const Case c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true},
                         Case{false, true, true}}) {
        fakes.process.otherCopy = true;
        fakes.process.otherCopyShows = c.firstShown;
        fakes.process.fromTerminal = c.fromTerminal;
        // The fakes live through all turns of the loop, so their counts start again here;
        // otherwise the second turn would see two requests.
        fakes.process.showRequests = 0;
        fakes.dialogs.messages.clear();
        EXPECT_FALSE(start());
        EXPECT_EQ(fakes.process.showRequests, 1);
        EXPECT_EQ(fakes.dialogs.messages.size(), c.box ? 1 : 0)
            << c.firstShown << " " << c.fromTerminal;
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(MainWindowTest, StartWithTheDesktopWritesAndRemovesTheAutostartEntry) {
    const fake::TempDir config;
    // The variable holds for the whole process, not just this test, which is why it is unset at
    // the end.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString entry = QStringLiteral("autostart/io.github.pastoro.Pastoro.desktop");
    // The blank in the folder's name is deliberate: the entry below must carry the path in quotes
    // to keep it one argument.
    state.givenHome = QStringLiteral("/home/a b/Pastoro");
    ASSERT_TRUE(start());
    QAction* autostart = action("menuauto");
    EXPECT_FALSE(autostart->isChecked());
    autostart->trigger();
    EXPECT_TRUE(autostart->isChecked());
    EXPECT_THAT(config.read(entry).toStdString(),
                testing::HasSubstr(" --home \"/home/a b/Pastoro\" --minimized\n"));
    EXPECT_EQ(state.settings[app::kStartWithDesktopOption.element], "1");

    // The entry's presence is the check on the next start; unchecking removes it.
    ASSERT_TRUE(start());
    autostart = action("menuauto");
    EXPECT_TRUE(autostart->isChecked());
    autostart->trigger();
    EXPECT_FALSE(config.exists(entry));
    EXPECT_EQ(state.settings[app::kStartWithDesktopOption.element], "0");

    // A folder that cannot be made: a message, and the check stays off.
    ASSERT_TRUE(QDir(config.path()).rmdir(QStringLiteral("autostart")));
    config.write(QStringLiteral("autostart"), "a file");
    autostart->trigger();
    EXPECT_FALSE(autostart->isChecked());
    // The count covers the whole test, so the earlier toggles raised no message either.
    EXPECT_EQ(fakes.dialogs.messages.size(), 1);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(MainWindowTest, AnAutostartedCopyStartsMinimised) {
    state.startMinimized = true;
    ASSERT_TRUE(start());
    EXPECT_TRUE(window->isMinimized());
}

// load() refuses here as it does for a second copy, but only after handing the setup program to
// the process fake, which records the start with its full path and no arguments.
TEST_F(MainWindowTest, WaitingSetupProgramIsStartedAndTheProgramEnds) {
    home.write(QStringLiteral("setup.exe"), "#!/bin/sh\n");
    EXPECT_FALSE(start());
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].text,
              QStringLiteral("The setup program must be executed first, and you may not setup "
                             "into the same directory!"));
    ASSERT_EQ(fakes.process.started.size(), 1);
    EXPECT_EQ(fakes.process.started[0].program, home.file(QStringLiteral("setup.exe")));
    EXPECT_TRUE(fakes.process.started[0].arguments.isEmpty());
}

TEST_F(MainWindowTest, UnusableFolderStartsWithDefaultsAndSaysSoOnce) {
    state.programDir = QStringLiteral("/nonexistent/pastoro");
    // Built by hand because start() would set programDir back to the temporary folder.
    window = std::make_unique<clip::MainWindow>(fakes.platform, state, accessories);
    ASSERT_TRUE(window->load());
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].text,
              app::settingsNotSavedText(QStringLiteral("folder missing")));
    window->close();
    // Still one message: closing the window with the folder missing does not repeat it.
    EXPECT_EQ(fakes.dialogs.messages.size(), 1);
}

TEST(BufferBoxLimits, CountCharactersAndNeverSplitAPair) {
    using clip::BufferBox;
    // One character in four UTF-8 bytes and two UTF-16 units, so a count of bytes, units or
    // characters each gives a different answer. shownLength() takes and returns bytes but applies
    // its limits to characters.
    const QByteArray emoji("\xF0\x9F\x98\x80");
    const QByteArray line = emoji.repeated(BufferBox::kLineLimit);
    EXPECT_EQ(BufferBox::shownLength(line), line.size());
    EXPECT_EQ(BufferBox::shownLength(line + emoji), line.size());
    EXPECT_EQ(BufferBox::shownLength(QByteArray(BufferBox::kLineLimit + 5, 'x')),
              BufferBox::kLineLimit);
    // Each repeat is two characters, the emoji and the line end, so kShowLimit / 2 of them use up
    // the limit for the whole text. The lines are far too short for the line limit to play a part,
    // and one more emoji is left out whole.
    const QByteArray lines = (emoji + '\n').repeated(BufferBox::kShowLimit / 2);
    EXPECT_EQ(BufferBox::shownLength(lines), lines.size());
    EXPECT_EQ(BufferBox::shownLength(lines + emoji), lines.size());
}

TEST_F(MainWindowTest, RowsCountCharactersNotUnits) {
    // The text is three characters but four UTF-16 units. The literal is split before the "b"
    // because a hex escape takes in every hex digit that follows, and "b" is one.
    fakes.clipboard.copyFromOutside(
        QString::fromUtf8("a\xF0\x9F\x98\x80"
                          "b"));
    ASSERT_TRUE(start());
    EXPECT_EQ(info(0)->text(), QStringLiteral(" 3 Chars."));
}

TEST_F(MainWindowTest, TheLengthLabelShowsTheWholeCountAtEveryResolution) {
    for (const double dpi : {96.0, 144.0, 192.0}) {
        fakes.screen.dpi = dpi;
        ASSERT_TRUE(start());
        window->history().setBuffer(0, QStringLiteral("abc"));
        window->ShowBuffers(0);
        EXPECT_EQ(info(0)->toolTip(), QStringLiteral("3 characters"));
        platform::FitLabel* label = info(0);
        // Lengths far beyond the "abc" in the buffer are put straight into the label, up to 2 to
        // the power of 40, or 1,099,511,627,776. The width is measured with fittedFont(), the font
        // the label has fitted to its text, not with font().
        for (const qint64 n : {qint64(209'715'200), qint64(999'999'999), qint64(1) << 40}) {
            label->setText(clip::ClipHistory::lengthText(n));
            EXPECT_LE(QFontMetrics(label->fittedFont()).horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << dpi << " " << n;
        }
        // Without this the next start() would build its window while the old one still exists,
        // since the assignment frees the old one only after the new one is made.
        window.reset();
    }
}

TEST_F(MainWindowTest, EveryMessageFitsTheMessageLineAtTheDefaultSize) {
    fakes.screen.dpi = 96.0;
    ASSERT_TRUE(start());
    QStringList texts = clip::messageLineTexts();
    // kWrittenToText is only the start of a message, so a file name is added to measure it at full
    // length.
    texts << clip::kWrittenToText + QStringLiteral("pastoro.17");
    const QFontMetrics metrics(er()->font());
    for (const QString& text : texts) {
        EXPECT_LE(metrics.horizontalAdvance(text), er()->contentsRect().width())
            << text.toStdString();
    }
}

TEST_F(MainWindowTest, OpensTitledAt70PercentWithStartTextInBufferZero) {
    fakes.clipboard.copyFromOutside(QStringLiteral("hello"));
    ASSERT_TRUE(start());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pastoro 2.10"));
    // 1120 by 840 is 70 percent of 1600 by 1200.
    EXPECT_EQ(window->width(), 1120);
    EXPECT_EQ(window->height(), 840);
    EXPECT_EQ(t(0)->toPlainText(), QStringLiteral("hello"));
    EXPECT_EQ(info(0)->text(), QStringLiteral(" 5 Chars."));
    EXPECT_EQ(info(1)->text(), QStringLiteral(" 0 Chars."));
    EXPECT_EQ(button("c", 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(timer(1)->interval(), 1000);
    EXPECT_FALSE(timer(2)->isActive());
    EXPECT_EQ(button("cop", 1)->accessibleName(), QStringLiteral("Copy, buffer 1"));
}

// The raw bytes of four settings elements, followed by the check each one should give.
struct OptionCase {
    QByteArray ring, annotate, stay, minimise;
    bool ringOn, annotateOn, stayOn, minimiseOn;
};

TEST_F(MainWindowTest, OptionsStartCheckedOnlyForExactlyOne) {
    // Anything but the single byte "1" counts as off: "1 " with its trailing blank, "x", "0" and
    // an empty element all leave the option unchecked.
    const OptionCase cases[] = {
        {"1", "0", "1", "", true, false, true, false},
        {"0", "", "x", "0", false, false, false, false},
        {"1 ", "1", "", "1", false, true, false, true},
    };
    for (const OptionCase& c : cases) {
        writeSettings({{16, c.ring}, {17, c.annotate}, {18, c.stay}, {19, c.minimise}});
        ASSERT_TRUE(start());
        EXPECT_EQ(action("menuring")->isChecked(), c.ringOn);
        EXPECT_EQ(action("menuann")->isChecked(), c.annotateOn);
        EXPECT_EQ(action("menustay")->isChecked(), c.stayOn);
        EXPECT_EQ(action("menumin")->isChecked(), c.minimiseOn);
        EXPECT_EQ(window->isMinimized(), c.minimiseOn);
        EXPECT_EQ(fakes.windowOrder.isTopmost(window.get()), c.stayOn);
        // Puts the elements back to their defaults, so the next turn's checks come from the file
        // it writes and not from this window's settings.
        state = app::SharedState{};
    }
}

TEST_F(MainWindowTest, OptionTogglesWriteTheirElementsAndExitSavesThem) {
    ASSERT_TRUE(start());
    action("menustay")->trigger();
    EXPECT_TRUE(fakes.windowOrder.isTopmost(window.get()));
    action("menustay")->trigger();
    EXPECT_FALSE(fakes.windowOrder.isTopmost(window.get()));
    EXPECT_EQ(state.settings[18], "0");

    action("menuring")->trigger();
    action("menumin")->trigger();
    action("menuann")->trigger();
    // The second trigger takes the option back off, so its element must read "0" rather than stay
    // empty.
    action("menuann")->trigger();
    EXPECT_EQ(state.settings[16], "1");
    EXPECT_EQ(state.settings[17], "0");
    EXPECT_EQ(state.settings[19], "1");  // untouched by the annotation toggles

    action("menuexit")->trigger();
    EXPECT_THAT(fakes.process.endedWith, testing::ElementsAre(0));
    // The file opens with ".main", so element n stands on line n + 1: element 16, the bell, is
    // lines[17]. Splitting at the line feed leaves the carriage return on each line.
    const QList<QByteArray> lines = home.read(QStringLiteral("Pastoro.fil")).split('\n');
    ASSERT_EQ(lines.size(), 33);  // 32 lines and the empty rest after the last line end
    EXPECT_EQ(lines[0], ".main\r");
    EXPECT_EQ(lines[17], "1\r");
    EXPECT_EQ(lines[18], "0\r");
    EXPECT_EQ(lines[19], "0\r");
    EXPECT_EQ(lines[20], "1\r");
}

// Opening the help takes the window out of the topmost band while the option stays checked.
// Resizing puts it back, and so does minimising and restoring, which the second half goes through.
TEST_F(MainWindowTest, HelpIndexLeavesTheTopBandUntilTheNextRefresh) {
    writeSettings({{18, "1"}});
    ASSERT_TRUE(start());
    ASSERT_TRUE(fakes.windowOrder.isTopmost(window.get()));
    action("menuindex")->trigger();
    EXPECT_FALSE(fakes.windowOrder.isTopmost(window.get()));
    EXPECT_EQ(accessories.helpParents.size(), 1);
    EXPECT_TRUE(action("menustay")->isChecked());
    window->resize(window->width() + 10, window->height());
    EXPECT_TRUE(fakes.windowOrder.isTopmost(window.get()));

    action("menuindex")->trigger();
    window->showMinimized();
    window->showNormal();
    EXPECT_TRUE(fakes.windowOrder.isTopmost(window.get()));
}

TEST_F(MainWindowTest, AccessoryMenusOpenTheirWindows) {
    ASSERT_TRUE(start());
    action("menucald")->trigger();
    action("menucalc")->trigger();
    EXPECT_EQ(accessories.calendar, 1);
    EXPECT_EQ(accessories.calculator, 1);
}

TEST_F(MainWindowTest, StatusLineNamesTheControlUnderTheMouse) {
    ASSERT_TRUE(start());
    VScroll1()->setValue(4);  // row 1 then shows buffer 5
    struct Case {
        QWidget* control;
        QString status;
    };
    // The order of the rows matters, as each hover starts from the text the one before left. "del"
    // and "Label2" must leave Image1's text standing, while info(0), where() and er() come after a
    // control that set a text, so that their clearing can be seen. With the scroll bar at 4, row k
    // shows buffer 4 + k. A box is hovered through its viewport, the widget that receives a scroll
    // area's mouse events.
    const Case cases[] = {
        {button("c", 1), QStringLiteral("Focus to Buffer 5")},
        {button("cop", 1), QStringLiteral("Copy from Buffer 5")},
        {button("cut", 1), QStringLiteral("Cut from Buffer 5")},
        {button("paste", 1), QStringLiteral("Paste to  Buffer 5")},
        {button("s", 1), QStringLiteral("Select all in Buffer 5")},
        {button("Label1", 1), QStringLiteral("Save Buffer 5")},
        {t(2)->viewport(), QStringLiteral("Buffer 6")},
        {Image1(), QStringLiteral("Drag and drop to LPT")},
        {button("del", 0), QStringLiteral("Drag and drop to LPT")},  // unchanged
        {control<QLabel>("Label2", 0), QStringLiteral("Drag and drop to LPT")},
        {info(0), QString()},
        {button("c", 0), QStringLiteral("Focus to Buffer 4")},
        {where(), QString()},
        {button("s", 2), QStringLiteral("Select all in Buffer 6")},
        {er(), QString()},
    };
    for (const Case& c : cases) {
        fake::hover(c.control);
        EXPECT_EQ(where()->text(), c.status) << c.control->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, MessageLineBeepsAndClearsAfterItsTimer) {
    ASSERT_TRUE(start());
    // Compared as a difference, so beeps made during the start do not count.
    const int beeps = fakes.beeper.beeps;
    window->ShowMessage(QStringLiteral("written to pastoro.00"));
    EXPECT_EQ(fakes.beeper.beeps, beeps + 1);
    EXPECT_EQ(er()->text(), QStringLiteral("written to pastoro.00"));
    EXPECT_TRUE(timer(4)->isActive());
    EXPECT_EQ(timer(4)->interval(), 5000);

    fake::hover(er());  // clears the status line, not the message
    EXPECT_EQ(er()->text(), QStringLiteral("written to pastoro.00"));

    // Runs the timeout at once instead of waiting five seconds; the timer must also stop itself,
    // or it would fire again.
    tick(4);
    EXPECT_EQ(er()->text(), QString());
    EXPECT_FALSE(timer(4)->isActive());
}

TEST_F(MainWindowTest, LabelButtonsNeverTakeTheFocusAndTabOrderIsBoxesThenScrollBar) {
    ASSERT_TRUE(start());
    for (auto* label : {button("c", 0), button("cop", 1), button("del", 2), Image1()}) {
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    }
    QList<QWidget*> tabStops;
    QWidget* w = t(0);
    // The focus chain is a ring, so the walk ends when it is back at the first box. It also holds
    // widgets that Tab passes over, hence the test for the focus policy and for visibility.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window.get())) {
            tabStops << w;
        }
        w = w->nextInFocusChain();
    } while (w != t(0));
    EXPECT_THAT(tabStops, testing::ElementsAre(t(0), t(1), t(2), VScroll1()));
}

TEST_F(MainWindowTest, KeysAndClicksMoveTheFocusAndOnlyTheFocusedBoxShowsItsSelection) {
    ASSERT_TRUE(start());
    // Only an active window has a focus widget, so the key clicks below would have no target
    // without this wait.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (int n = 0; n < 3; ++n) {
        window->history().setBuffer(n, QStringLiteral("text %1").arg(n));
    }
    window->ShowBuffers(0);
    t(0)->setFocus(Qt::TabFocusReason);
    const QString before = t(0)->text();

    // Tab goes through the boxes to the scroll bar and types nothing; Shift+Tab goes back.
    const QList<QWidget*> order{t(1), t(2), VScroll1()};
    for (QWidget* next : order) {
        // The key goes to whichever widget has the focus now, so each press starts where the last
        // one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), t(2));
    EXPECT_EQ(t(0)->text(), before);

    // A click on a box's scroll bar focuses that box and moves the focus bar there.
    QTest::mouseClick(t(1)->verticalScrollBar(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), t(1));
    EXPECT_TRUE(control<QFrame>("Shape1", 1)->isVisibleTo(window.get()));
    EXPECT_FALSE(control<QFrame>("Shape1", 2)->isVisibleTo(window.get()));

    // Another window in front: the bar and the selection stay.
    t(1)->selectAll();
    // The colour the row's box uses for a selection while it is not active. A selection is hidden
    // by making this equal to the background colour, so comparing the two tells whether it shows.
    const auto highlight = [&](int row) {
        return t(row)->palette().color(QPalette::Inactive, QPalette::Highlight);
    };
    // Only the event is sent: the box is told that another window came to the front, while Qt's
    // own focus widget does not change.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t(1), &away);
    EXPECT_TRUE(control<QFrame>("Shape1", 1)->isVisibleTo(window.get()));
    EXPECT_NE(highlight(1), t(1)->palette().color(QPalette::Inactive, QPalette::Base));

    // Another box takes the focus: the first keeps its selection but no longer shows it.
    t(2)->selectAll();
    t(2)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(t(1)->textCursor().hasSelection());
    EXPECT_EQ(highlight(1), t(1)->palette().color(QPalette::Inactive, QPalette::Base));
    EXPECT_FALSE(control<QFrame>("Shape1", 1)->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, ALeftPressInsideTheSelectionStartsANewOneInsteadOfADrag) {
    fakes.clipboard.copyFromOutside(QStringLiteral("some selected words"));
    ASSERT_TRUE(start());
    clip::BufferBox* box = t(0);
    box->setFocus();
    box->selectAll();
    // The cursor's rectangle at the document's start marks the left edge of the first line; 20
    // pixels to its right lies within the selected words.
    const QPoint inside = box->cursorRect(QTextCursor(box->document())).center() + QPoint(20, 0);
    // Already at the press: a box that kept the selection would drag it on the next move.
    QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_FALSE(box->textCursor().hasSelection());
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
    // The unchanged text shows that no part of it was dragged elsewhere.
    EXPECT_EQ(box->text(), QStringLiteral("some selected words"));
}

TEST_F(MainWindowTest, MenusCarryTheirCaptionsAndDelShortcut) {
    ASSERT_TRUE(start());
    QStringList captions;
    // Gathers each menu's title followed by its items. A separator has an empty text, which is the
    // "" between "Select all" and "Find...".
    for (QAction* menu : window->menuBar()->actions()) {
        captions << menu->text();
        for (QAction* item : menu->menu()->actions()) {
            captions << item->text();
        }
    }
    EXPECT_EQ(captions, (QStringList{"&File",
                                     "O&pen",
                                     "&Save buffer",
                                     "P&rint buffer",
                                     "&Exit",
                                     "&Edit",
                                     "&Cut",
                                     "C&opy",
                                     "&Paste",
                                     "&Delete",
                                     "&Select all",
                                     "",
                                     "&Find...",
                                     "Find &next",
                                     "&Options",
                                     "&Ring bell on new clip",
                                     "&annotate Date and Time",
                                     "M&inimize on startup",
                                     "&Keep history",
                                     "Sh&ow in tray",
                                     "Capture &selection",
                                     "&Paste after choosing",
                                     "Start &with the desktop",
                                     "Pop-&up key...",
                                     "Calen&dar",
                                     "&Calculator",
                                     "S&tay on top",
                                     "&Help",
                                     "&Index"}));
    // Within a menu no two items share an access key: Alt+O, T must reach Stay on top.
    for (QAction* menu : window->menuBar()->actions()) {
        // A new set for each menu, since the same key may serve in two menus. Letters are compared
        // in lower case because access keys ignore case; a separator has no ampersand and is
        // passed over.
        QSet<QChar> keys;
        for (QAction* item : menu->menu()->actions()) {
            const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
            if (amp >= 0) {
                EXPECT_FALSE(keys.contains(item->text()[amp + 1].toLower()))
                    << item->text().toStdString();
                keys.insert(item->text()[amp + 1].toLower());
            }
        }
    }
    EXPECT_EQ(action("menudelete")->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(action("menufind")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(action("menufindnext")->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(action("menusave")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(action("menuprint")->shortcut(), QKeySequence(QKeySequence::Print));
}

TEST_F(MainWindowTest, EveryControlLiesInsideTheWindowAtEveryResolutionAndSize) {
    for (const double dpi : {96.0, 144.0, 192.0}) {
        fakes.screen.dpi = dpi;
        ASSERT_TRUE(start());
        auto* form = window->findChild<QWidget*>(QStringLiteral("form"));
        ASSERT_NE(form, nullptr);
        // The list is built once, before the first resize, so its first entry is the size the
        // window opened at.
        for (const QSize size : {window->size(), QSize(420, 330), QSize(1900, 1000)}) {
            window->resize(size);
            QCoreApplication::processEvents();
            // Direct children only: geometry() is relative to the parent, so a deeper widget's
            // rectangle could not be compared with the form's.
            for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisibleTo(window.get())) {
                    EXPECT_TRUE(form->rect().contains(child->geometry()))
                        << dpi << " " << child->objectName().toStdString() << " at " << size.width()
                        << "x" << size.height();
                }
            }
            // A row's "Buf:" ends before the frame of the number beside it.
            auto* label = window->findChild<QLabel*>(QStringLiteral("Label20"));
            auto* number = window->findChild<QLabel*>(QStringLiteral("c0"));
            ASSERT_TRUE(label != nullptr && number != nullptr);
            EXPECT_LT(label->geometry().right(), number->geometry().left())
                << dpi << " at " << size.width();
        }
        window.reset();
    }
}

TEST_F(MainWindowTest, ControlsKeepTheirProportionsWhenResized) {
    ASSERT_TRUE(start());
    // Gives the lower right corner as a share of the form's current size, which makes values from
    // two window sizes comparable.
    auto ratio = [this](QWidget* w) {
        const QWidget* form = window->centralWidget();
        return QPointF(double(w->geometry().right()) / form->width(),
                       double(w->geometry().bottom()) / form->height());
    };
    const QPointF before = ratio(info(2));
    window->resize(700, 500);
    const QPointF after = ratio(info(2));
    EXPECT_NEAR(before.x(), after.x(), 0.01);
    EXPECT_NEAR(before.y(), after.y(), 0.01);
    // (6900 + 1395) / 8730 is about 0.950 of the form's width. Qt's right() is one pixel short of
    // left plus width, about 0.0014 at 700 pixels, well within the tolerance.
    EXPECT_NEAR(after.x(), (6900 + 1395) / 8730.0, 0.01);
}

}  // namespace
