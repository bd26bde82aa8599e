// The buffer commands through the window's own controls: row buttons, Edit menu, keys, drags
// and drops, the printer icon.
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include "BufferWindowFixture.h"

namespace cliptest {
namespace {

using Act = std::function<void(clip::MainWindow&)>;

// Returns an action that looks its button up only when it is run. The tables below can therefore
// be built at program start, before any window exists.
Act clickOn(const char* label, int row) {
    return [label, row](clip::MainWindow& w) {
        QTest::mouseClick(support::control<platform::LabelButton>(w, label, row), Qt::LeftButton);
    };
}
// Triggers the menu item's action directly, without opening the menu, so the keyboard focus stays
// where the test put it.
Act trigger(const char* menuItem) {
    return [menuItem](clip::MainWindow& w) { support::control<QAction>(w, menuItem)->trigger(); };
}
Act printerClick() {
    return [](clip::MainWindow& w) {
        QTest::mouseClick(support::control<platform::LabelButton>(w, "Image1"), Qt::LeftButton);
    };
}
// A right press is how a drag out of a box begins. It goes to the viewport, because that is the
// widget of a scroll area that receives the mouse events.
Act rightPressOn(int row) {
    return [row](clip::MainWindow& w) {
        QTest::mousePress(support::control<clip::BufferBox>(w, "t", row)->viewport(),
                          Qt::RightButton, {}, QPoint(20, 10));
    };
}
// Sends the key to whatever widget holds the focus when the action runs, so the test must have
// focused one first.
Act deleteKey() {
    return [](clip::MainWindow& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Delete); };
}

// One command that must be turned down: the state before it, the command itself, and the message
// it should leave.
struct Refusal {
    const char* name;
    // The row values of Focus double as row numbers, so a case with a selection must focus a row
    // and not the scroll bar.
    Focus focus;
    bool selection;  // a part of the focused box is selected
    QString clipboard;
    // Makes writes to the fake clipboard fail, to show that a cut deletes nothing until its text
    // has been stored.
    bool clipboardRefuses;
    Act act;
    QString message;  // empty: no message at all
};

// These strings must stand above the tables that use them: objects in one source file are
// initialised in the order of their definition, and the table rows copy them.
const QString kClip = QStringLiteral("clip before");
const QString kNotActive = QStringLiteral("Not the active buffer!");
const QString kNoSelection = QStringLiteral("No text selected.");
// Copying and deleting with no selection have different messages, and printing has a third,
// without the full stop.
const QString kNoDelete = QStringLiteral("No text to delete.");
const QString kNoPaste = QStringLiteral("Nothing to paste!");

// A row button is checked against the focused row before its selection, while a menu command has
// no row to check. With the focus on the scroll bar, CopyRowOnScrollBar therefore reports the
// inactive buffer and MenuCopyOnScrollBar the missing selection.
const Refusal kRefusals[] = {
    // Row buttons check the row; two boxes with the same text are still two rows.
    {"CopyOtherRowSameText", Focus::Row0, true, kClip, false, clickOn("cop", 1), kNotActive},
    {"CutOtherRow", Focus::Row0, true, kClip, false, clickOn("cut", 2), kNotActive},
    {"PasteOtherRow", Focus::Row0, true, kClip, false, clickOn("paste", 1), kNotActive},
    {"DeleteOtherRow", Focus::Row1, true, kClip, false, clickOn("del", 0), kNotActive},
    {"SaveOtherRow", Focus::Row1, true, kClip, false, clickOn("Label1", 0), kNotActive},
    {"DragFromOtherRow", Focus::Row0, true, kClip, false, rightPressOn(1), kNotActive},
    {"CopyRowOnScrollBar", Focus::ScrollBar, false, kClip, false, clickOn("cop", 0), kNotActive},
    {"PasteRowOnScrollBar", Focus::ScrollBar, false, kClip, false, clickOn("paste", 2), kNotActive},
    {"SaveOnScrollBar", Focus::ScrollBar, false, kClip, false, clickOn("Label1", 2), kNotActive},
    // The Edit menu works on whatever holds the focus.
    {"MenuCopyOnScrollBar", Focus::ScrollBar, false, kClip, false, trigger("menucopy"),
     kNoSelection},
    {"MenuCutOnScrollBar", Focus::ScrollBar, false, kClip, false, trigger("menucut"), kNoSelection},
    {"MenuDeleteOnScrollBar", Focus::ScrollBar, false, kClip, false, trigger("menudelete"),
     kNoDelete},
    {"MenuPasteOnScrollBar", Focus::ScrollBar, false, kClip, false, trigger("menupaste"), ""},
    {"MenuSelectAllOnScrollBar", Focus::ScrollBar, false, kClip, false, trigger("menuall"), ""},
    {"OpenOnScrollBar", Focus::ScrollBar, false, kClip, false, trigger("menuopen"), ""},
    // Nothing selected.
    {"CopyNoSelection", Focus::Row0, false, kClip, false, clickOn("cop", 0), kNoSelection},
    {"CutNoSelection", Focus::Row2, false, kClip, false, clickOn("cut", 2), kNoSelection},
    {"DeleteNoSelection", Focus::Row0, false, kClip, false, clickOn("del", 0), kNoDelete},
    {"DeleteKeyNoSelection", Focus::Row1, false, kClip, false, deleteKey(), kNoDelete},
    {"SaveNoSelection", Focus::Row0, false, kClip, false, clickOn("Label1", 0), kNoSelection},
    {"DragNoSelection", Focus::Row0, false, kClip, false, rightPressOn(0), kNoSelection},
    {"PrintNoSelection", Focus::Row0, false, kClip, false, printerClick(), "No text selected"},
    {"PrintOnScrollBar", Focus::ScrollBar, false, kClip, false, printerClick(), "No text selected"},
    // An empty clipboard is refused before anything else.
    {"PasteEmptyClipboard", Focus::Row0, true, "", false, clickOn("paste", 0), kNoPaste},
    {"MenuPasteEmptyOnScrollBar", Focus::ScrollBar, false, "", false, trigger("menupaste"),
     kNoPaste},
    // A clipboard that refuses the text ends the command silently; a cut keeps its text.
    {"CopyClipboardRefuses", Focus::Row0, true, kClip, true, clickOn("cop", 0), ""},
    {"CutClipboardRefuses", Focus::Row0, true, kClip, true, trigger("menucut"), ""},
};

// GoogleTest finds this overload by argument type and prints the case's name in a failure, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

// WindowFixture supplies the window and its fakes; WithParamInterface adds GetParam, so the
// fixture itself stays free of parameters.
class RefusalTest : public WindowFixture, public testing::WithParamInterface<Refusal> {};

// Sets up the state, runs one command and compares everything it could have touched: the boxes,
// the clipboard, the printer, the dialogs and the files in the home directory.
TEST_P(RefusalTest, ShowsItsMessageAndChangesNothing) {
    const Refusal& r = GetParam();
    setBuffers({"same text", "same text", "other text"});
    fakes.clipboard.copyFromOutside(r.clipboard);
    fakes.clipboard.failWrites = r.clipboardRefuses;
    focus(r.focus);
    if (r.selection) {
        // Selects four characters from the start, which is "same" in rows 0 and 1.
        select(int(r.focus), 0, 4);
    }
    // Taken after the focus and selection are set, so that a message or beep caused by the setup
    // is not charged to the command.
    const QStringList texts = boxTexts();
    const QString lineBefore = message();
    const int beeps = fakes.beeper.beeps;

    r.act(*window);

    // A silent case must leave the old message standing and make no sound. A refusal with a
    // message beeps exactly once.
    if (r.message.isEmpty()) {
        EXPECT_EQ(message(), lineBefore);
        EXPECT_EQ(fakes.beeper.beeps, beeps);
    } else {
        EXPECT_EQ(message(), r.message);
        EXPECT_EQ(fakes.beeper.beeps, beeps + 1);
    }
    EXPECT_EQ(boxTexts(), texts);
    EXPECT_EQ(fakes.clipboard.peek(), r.clipboard);
    EXPECT_TRUE(fakes.printer.printed.isEmpty());
    EXPECT_TRUE(fakes.dialogs.questions.isEmpty());
    EXPECT_TRUE(fakes.picker.requests.isEmpty());
    // Saved buffers are files named pastoro. and a number, so a single match means that a refused
    // Save still wrote something.
    EXPECT_TRUE(
        QDir(home.path()).entryList({"pastoro.*"}, QDir::Files | QDir::CaseSensitive).isEmpty());
}

// The case name becomes part of the test name, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buffers, RefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// One command that succeeds, with the state it should leave in row 0 and on the clipboard.
struct Edit {
    const char* name;
    Act act;
    QString box;        // row 0's text afterwards
    QString clipboard;  // afterwards
    // A cut or delete leaves the caret at 6, where the selection began. A paste of the five
    // letters of "there" ends at 6 + 5 = 11.
    int caret;          // row 0's cursor position afterwards
};

// Row 0 holds "hello world" with "world" selected; the clipboard holds "there".
const Edit kEdits[] = {
    {"CopyRow", clickOn("cop", 0), "hello world", "world", 11},
    {"CutRow", clickOn("cut", 0), "hello ", "world", 6},
    {"DeleteRow", clickOn("del", 0), "hello ", "there", 6},
    {"PasteRow", clickOn("paste", 0), "hello there", "there", 11},
    {"MenuCopy", trigger("menucopy"), "hello world", "world", 11},
    {"MenuCut", trigger("menucut"), "hello ", "world", 6},
    {"MenuDelete", trigger("menudelete"), "hello ", "there", 6},
    {"DeleteKey", deleteKey(), "hello ", "there", 6},
    {"MenuPaste", trigger("menupaste"), "hello there", "there", 11},
};

void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.name;
}

class EditTest : public WindowFixture, public testing::WithParamInterface<Edit> {};

// Runs each edit by row button, menu or key from the same starting state, so the different ways to
// one command must give the same result.
TEST_P(EditTest, WorksOnTheFocusedSelection) {
    const Edit& e = GetParam();
    setBuffers({"hello world", "row one", "row two"});
    fakes.clipboard.copyFromOutside("there");
    focus(Focus::Row0);
    // Arguments are row, start and length: five characters from position 6 are "world".
    select(0, 6, 5);
    const QString lineBefore = message();

    e.act(*window);

    EXPECT_EQ(t(0)->toPlainText(), e.box);
    EXPECT_EQ(fakes.clipboard.peek(), e.clipboard);
    EXPECT_EQ(t(0)->textCursor().position(), e.caret);
    // Success is silent: the message line stays as it was.
    EXPECT_EQ(message(), lineBefore);
    EXPECT_EQ((QStringList{t(1)->toPlainText(), t(2)->toPlainText()}),
              (QStringList{"row one", "row two"}));
    // The edit reaches the buffer at the next refresh.
    window->ShowBuffers(0);
    // The box and the stored buffer are separate copies. ShowBuffers takes the edited text into
    // the history before it shows the rows again.
    EXPECT_EQ(window->history().text(0), e.box);
}

INSTANTIATE_TEST_SUITE_P(Buffers, EditTest, testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

using CommandTest = WindowFixture;

// Qt marks line breaks inside a cursor's selected text with U+2029, so a copy that passed that
// text on unchanged would put the wrong separator on the clipboard.
TEST_F(CommandTest, CopiesLinesWithLineFeeds) {
    setBuffers({"one\ntwo\nthree", "", ""});
    focus(Focus::Row0);
    action("menuall")->trigger();
    click(button("cop", 0));
    EXPECT_EQ(fakes.clipboard.peek(), "one\ntwo\nthree");
}

TEST_F(CommandTest, ACommandThatWorksClearsAnOldMessageAndTheLengthFollowsTheBox) {
    setBuffers({"hello", "row one", "row two"});
    // The first four bytes are one character in UTF-8 but two units in a QString, which makes the
    // length below tell the two ways of counting apart.
    fakes.clipboard.copyFromOutside(QString::fromUtf8("\xF0\x9F\x98\x80 two\nlines"));
    focus(Focus::Row1);
    click(button("cop", 0));
    // A refused copy comes first, so that there is an old message for the paste to clear.
    ASSERT_EQ(message(), kNotActive);

    focus(Focus::Row0);
    // A length of zero selects nothing and only sets the caret, here at the end of "hello", so the
    // paste appends.
    select(0, 5, 0);
    click(button("paste", 0));
    EXPECT_TRUE(message().trimmed().isEmpty());
    // 5 characters of "hello" and 11 pasted ones, the line feed included, give 16. Counting
    // QString units would give 17.
    EXPECT_EQ(info(0)->text(), QStringLiteral(" 16 Chars."));
    QTest::keyClicks(t(0), "!");
    EXPECT_EQ(info(0)->text(), QStringLiteral(" 17 Chars."));
    EXPECT_EQ(info(1)->text(), QStringLiteral(" 7 Chars."));
}

TEST_F(CommandTest, SelectAllLabelFocusesItsRow) {
    setBuffers({"zero", "the whole text", "two"});
    focus(Focus::Row0);
    click(button("s", 1));
    EXPECT_EQ(window->focusWidget(), t(1));
    EXPECT_EQ(selected(1), "the whole text");
    // The selection made by this label is meant to last; a running timer 3 would take it away
    // again, as it does after a click on the buffer number.
    EXPECT_FALSE(timer(3)->isActive());
}

// The click focuses the row, selects its whole text and starts timer 3. When that timer fires it
// drops the selection, puts the caret at 0 and stops itself.
TEST_F(CommandTest, BufferNumberSelectsAllForAMomentThenLeavesTheCaretAtTheStart) {
    setBuffers({"zero", "one line\nand another", "two"});
    focus(Focus::Row0);
    // A selection in another row beforehand shows that the click moves both the focus and its bar
    // away from row 0.
    select(0, 1, 2);
    click(button("c", 1));

    EXPECT_EQ(window->focusWidget(), t(1));
    EXPECT_EQ(selected(1), "one line\nand another");
    EXPECT_TRUE(control<QFrame>("Shape1", 1)->isVisible());
    EXPECT_FALSE(control<QFrame>("Shape1", 0)->isVisible());
    EXPECT_TRUE(timer(3)->isActive());
    EXPECT_EQ(timer(3)->interval(), 500);

    tick(3);
    EXPECT_FALSE(t(1)->textCursor().hasSelection());
    EXPECT_EQ(t(1)->textCursor().position(), 0);
    EXPECT_FALSE(timer(3)->isActive());
    EXPECT_EQ(t(1)->toPlainText(), "one line\nand another");
}

// The bar beside a row shows only while that row's box has the focus, so with the focus on the
// scroll bar no row may show one.
TEST_F(CommandTest, ClickFocusesABoxAndTheFocusBarFollows) {
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row0);
    QTest::mouseClick(t(2)->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(window->focusWidget(), t(2));
    EXPECT_TRUE(control<QFrame>("Shape1", 2)->isVisible());
    EXPECT_FALSE(control<QFrame>("Shape1", 0)->isVisible());
    focus(Focus::ScrollBar);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(control<QFrame>("Shape1", k)->isVisible()) << k;
    }
}

// Drops: what a box or the printer icon does with each kind of carrier.
struct Drop {
    const char* name;
    // The carrier holds the dragged text and where it came from. A source row equal to the target
    // row is what gets a drop refused.
    app::DragCarrier carrier;
    int target;  // a row, or -1 for the printer icon
    QStringList boxes;
    // Empty means that the message line keeps its old text.
    QString message;
};

// Dropped text goes to the end of the box, and a drag between rows copies: "ze" from row 0 makes
// "twoze" in row 2 while row 0 still reads "zero".
const Drop kDrops[] = {
    {"RowOntoItself",
     app::DragCarrier::fromBufferRow(0, "ze"),
     0,
     {"zero", "one", "two"},
     "Not to same buffer!"},
    {"RowOntoAnother", app::DragCarrier::fromBufferRow(0, "ze"), 2, {"zero", "one", "twoze"}, ""},
    {"CalculatorOntoRow0", app::DragCarrier::fromCalculator("42"), 0, {"zero42", "one", "two"}, ""},
    {"CalculatorOntoRow1", app::DragCarrier::fromCalculator("42"), 1, {"zero", "one42", "two"}, ""},
    {"CalculatorOntoRow2",
     app::DragCarrier::fromCalculator("4\n2"),
     2,
     {"zero", "one", "two4\n2"},
     ""},
    {"OutsideText", {app::DragCarrier::Source::Outside, -1, " x"}, 1, {"zero", "one x", "two"}, ""},
    {"RowOntoPrinter", app::DragCarrier::fromBufferRow(1, "on"), -1, {"zero", "one", "two"}, ""},
    {"CalculatorOntoPrinter",
     app::DragCarrier::fromCalculator("42"),
     -1,
     {"zero", "one", "two"},
     ""},
};

void PrintTo(const Drop& d, std::ostream* os) {
    *os << d.name;
}

class DropTest : public WindowFixture, public testing::WithParamInterface<Drop> {};

// Row 1 has the focus throughout, yet rows 0 and 2 accept their drops. Unlike the row buttons, a
// drop does not need its target to be the active buffer.
TEST_P(DropTest, AppendsOrPrints) {
    const Drop& d = GetParam();
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row1);
    const QString lineBefore = message();

    drop(d.target < 0 ? static_cast<QWidget*>(Image1()) : t(d.target)->viewport(), d.carrier);

    EXPECT_EQ(boxTexts(), d.boxes);
    EXPECT_EQ(message(), d.message.isEmpty() ? lineBefore : d.message);
    // The printer icon prints the carrier's text and a box prints nothing, so both directions are
    // checked at once.
    EXPECT_EQ(fakes.printer.printed, d.target < 0 ? QStringList{d.carrier.text} : QStringList{});
    window->ShowBuffers(0);
    for (int n = 0; n < 3; ++n) {
        // After the refresh the history must match the boxes, which shows that dropped text counts
        // as an edit and is stored.
        EXPECT_EQ(window->history().text(n), d.boxes[n]);
    }
}

INSTANTIATE_TEST_SUITE_P(Buffers, DropTest, testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandTest, RightPressDragsTheSelectionOfTheFocusedBox) {
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row0);
    select(0, 0, 2);
    const QString lineBefore = message();
    rightPress(0);
    EXPECT_EQ(message(), lineBefore);
    // The dragged text is also placed in the field Text1, and the press must not move the focus
    // out of the row.
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "ze");
    EXPECT_EQ(window->focusWidget(), t(0));

    // A calculator value dropped afterwards on the row the drag came from is appended.
    drop(t(0)->viewport(), app::DragCarrier::fromCalculator("7"));
    // The earlier drag left row 0 as its source, but this carrier comes from the calculator, so
    // the refusal for the same buffer must not apply.
    EXPECT_EQ(t(0)->toPlainText(), "zero7");
}

// With no print queue the drop ends in a message, and the text that was to be printed is not added
// to a box instead.
TEST_F(CommandTest, DropOnAPrinterThatFailsReportsAndChangesNothing) {
    setBuffers({"zero", "one", "two"});
    fakes.printer.outcome = platform::PrintOutcome::NoQueue;
    drop(Image1(), app::DragCarrier::fromCalculator("42"));
    // Runs the events still queued by the drop before the message is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(message(), "No printer is set up.");
    EXPECT_EQ(boxTexts(), (QStringList{"zero", "one", "two"}));
}

TEST_F(CommandTest, PrinterIconPrintsTheSelectionOfTheBoxLastFocused) {
    setBuffers({"zero", "first\nsecond line", "two"});
    focus(Focus::Row1);
    action("menuall")->trigger();
    click(Image1());
    EXPECT_EQ(fakes.printer.printed, QStringList{"first\nsecond line"});
    // Clicking the icon must not take the focus, since the focused box is what tells it which
    // selection to print.
    EXPECT_EQ(window->focusWidget(), t(1));
}

// A box shows only part of a text longer than kShowLimit. Storing an edited part would cut off the
// rest of the buffer, so cut, delete, paste and drop are all refused.
TEST_F(CommandTest, HugeBufferShownInPartRefusesChanges) {
    const QString huge(clip::BufferBox::kShowLimit + 10, QLatin1Char('x'));
    setBuffers({huge, "one", "two"});
    fakes.clipboard.copyFromOutside("pasted");
    focus(Focus::Row0);
    select(0, 0, 3);
    for (QAction* action : {action("menucut"), action("menudelete"), action("menupaste")}) {
        action->trigger();
        EXPECT_EQ(message(), "Too large to change here.");
    }
    drop(t(0)->viewport(), app::DragCarrier::fromCalculator("7"));
    EXPECT_EQ(message(), "Too large to change here.");
    // The refused cut must not have copied its selection either.
    EXPECT_EQ(fakes.clipboard.peek(), "pasted");
    window->ShowBuffers(0);
    // The refresh must not store the shown part over the full text.
    EXPECT_EQ(window->history().text(0), huge);
}

TEST_F(CommandTest, AllOfAPartRowCopiesTheWholeBufferAndAPieceOnlyThePiece) {
    // One line longer than kLineLimit is enough for the row to be shown in part, whatever the
    // total length.
    const QString huge =
        QString(clip::BufferBox::kLineLimit + 10, QLatin1Char('x')) + QStringLiteral("\nend");
    setBuffers({huge, "one", "two"});
    focus(Focus::Row0);
    action("menuall")->trigger();
    action("menucopy")->trigger();
    // Select all stands for the whole buffer, so the copy includes text that the box does not
    // show. The three characters selected next are copied just as they are.
    EXPECT_EQ(fakes.clipboard.peek(), huge);
    select(0, 0, 3);
    action("menucopy")->trigger();
    EXPECT_EQ(fakes.clipboard.peek(), "xxx");
}

// Reading a Qt text document back as plain text turns U+00A0 into a space and U+2028 into a line
// feed. Only the edited row may be stored from its box; storing the untouched ones would alter
// them.
TEST_F(CommandTest, AnEditKeepsTheOtherShownBuffersExact) {
    const QString special = QString::fromUtf8("no\u00a0break\u2028line\ttab\nnext");
    setBuffers({"zero", special, special});
    drop(t(0)->viewport(), app::DragCarrier::fromCalculator("7"));
    window->ShowBuffers(0);
    EXPECT_EQ(window->history().text(0), "zero7");
    EXPECT_EQ(window->history().text(1), special);
    EXPECT_EQ(window->history().text(2), special);
}

// The menu bar holds the keyboard focus while its menu is open by keyboard; the command still
// works on the box that had it.
TEST_F(CommandTest, EditMenuByKeyboardWorksOnTheBoxThatHadTheFocus) {
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row1);
    select(1, 0, 2);
    // Alt+E opens the Edit menu as a popup, and D then picks Delete. With "on" selected in "one",
    // the box is left with "e".
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_D);
    EXPECT_EQ(boxTexts(), (QStringList{"zero", "e", "two"}));
    EXPECT_EQ(window->focusWidget(), t(1));
}

// While a menu opened from the keyboard is up, and after Escape, the box keeps its focus bar
// and its selection shows.
TEST_F(CommandTest, AKeyboardMenuLeavesTheFocusBarAndSelectionShown) {
    setBuffers({"zero", "one", "two"});
    focus(Focus::Row1);
    select(1, 0, 2);
    // Read while the box has the focus, as the colour to compare with. A different highlight later
    // would mean that the selection had faded when the menu took the keyboard.
    const QColor highlight = t(1)->palette().color(QPalette::Highlight);
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(control<QFrame>("Shape1", 1)->isVisible());
    EXPECT_EQ(t(1)->palette().color(QPalette::Highlight), highlight);
    QTest::keyClick(menu, Qt::Key_Escape);
    // One Escape may leave a popup open, so a second is sent only if there still is one.
    if (QWidget* still = QApplication::activePopupWidget()) {
        QTest::keyClick(still, Qt::Key_Escape);
    }
    // With its popups closed the menu bar itself can keep the keyboard, so it gets an Escape of
    // its own before the focus is checked.
    QTest::keyClick(static_cast<QWidget*>(window->menuBar()), Qt::Key_Escape);
    EXPECT_TRUE(control<QFrame>("Shape1", 1)->isVisible());
    EXPECT_EQ(t(1)->palette().color(QPalette::Highlight), highlight);
    EXPECT_EQ(window->focusWidget(), t(1));
    EXPECT_TRUE(t(1)->textCursor().hasSelection());
}

}  // namespace
}  // namespace cliptest
