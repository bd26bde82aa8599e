/*
 * Drives a real calculator window with simulated clicks, key strokes and drops, then checks the
 * widgets and what the fake clipboard, dialogs, printer, beeper and window order recorded. The
 * fixture opens a new window before a test body runs, and the tests find its controls by object
 * name, mostly through a helper that turns key captions into those names. Right-button drags are
 * recorded rather than run, and drops are replayed as hand-made events carrying the data the
 * window prepared. The window has to be exposed and active first, because typed keys go to the
 * application's focus widget.
 */
#include <gmock/gmock.h>

#include <QAccessible>
#include <QDrag>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/Accessories.h"
#include "app/DragCarrier.h"
#include "calc/Calculator.h"
#include "platform/QtPlatform.h"
#include "support/Accessible.h"
#include "support/AccessibleEvents.h"
#include "support/Controls.h"
#include "support/FakeAccessories.h"
#include "support/FakePlatform.h"
#include "support/ItemTexts.h"
#include "support/QtPrint.h"
#include "support/TempDir.h"

// Readable failure output for Qt texts.
QT_BEGIN_NAMESPACE
QT_END_NAMESPACE

namespace {

using calc::Calculator;
using support::itemTexts;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Records drags instead of running them, so a right press can be checked without a drag loop.
class RecordingCalculator final : public Calculator {
public:
    using Calculator::Calculator;
    // Texts of the started drags, oldest first. A drag with no text still adds an empty entry, so
    // the list also counts the drags.
    QStringList dragged;

protected:
    // The text is copied out during the call, so nothing here refers to the drag object
    // afterwards.
    void runDrag(QDrag& drag) override { dragged.push_back(drag.mimeData()->text()); }
};

// Turns the caption on a key into the object name of its button. Captions missing from the table
// get "number" in front, so "7" becomes "number7". The "&" of an access key is part of the
// caption: it is "&Copy" that gives "cop".
QString keyObject(const QString& caption) {
    static const QHash<QString, QString> names = {
        {".", "Decimal"},    {"/", "Operator0"},  {"+", "Operator1"},  {"X", "Operator2"},
        {"-", "Operator3"},  {"=", "Operator4"},  {"C", "Cancel"},     {"CE", "CancelEntry"},
        {"sq", "Command10"}, {"sqr", "Command7"}, {"abs", "Command8"}, {"int", "Command9"},
        {"&Copy", "cop"},    {"&Paste", "past"}};
    return names.value(caption, QStringLiteral("number") + caption);
}

// Row of the first selected line, or -1 when none is selected. It reads the selection and not the
// current row, because clearSelection() leaves the current row in place.
int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

class CalculatorTest : public testing::Test {
protected:
    // A fatal failure inside open() ends just that helper, but GoogleTest then skips the test
    // body, so no test runs on a window that did not come up.
    void SetUp() override { open(fakes.platform); }
    // The window may already have deleted itself on closing. The guarded pointer is then null and
    // the delete does nothing.
    void TearDown() override { delete window.data(); }

    // Replaces the window from SetUp() when a test needs another platform. The old window goes
    // first, so the two do not compete for activation and focus.
    void open(platform::Platform& platform) {
        delete window.data();
        window = new RecordingCalculator(platform, accessories);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the focus tests would
        // have nothing to look at.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template <typename T = QWidget>
    T* child(const QString& name) const {
        // Dereferences the window, so it must not be called once the window has closed and deleted
        // itself.
        return support::control<T>(*window, name);
    }
    // Sends a press and a release to the middle of the button, so the click takes the mouse path
    // with its effects on focus, which calling the button's click() would bypass.
    void click(const QString& name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    /// Clicks the keys with these captions, separated by blanks.
    void keys(const QString& captions) {
        // Skipping empty parts matters: a doubled blank would give an empty caption, which
        // keyObject() would turn into "number". As an example, "5 X -" clicks number5, Operator2
        // and Operator3.
        for (const QString& caption : captions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            click(keyObject(caption));
        }
    }
    /// Types a key into whatever has the keyboard focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The focus is looked up again for each key because the key before may have moved it. With
        // no focus widget the key goes to the window itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window.data(), key, modifiers);
    }
    /// From now on, the names of the keys that run go to `pressed`.
    void recordPresses() {
        // Covers the buttons that exist at the time of the call. Calling it twice on one window
        // would record a press twice. The window is the context object, so the connections end
        // with it.
        for (QPushButton* key : window->findChildren<QPushButton*>()) {
            QObject::connect(key, &QPushButton::clicked, window,
                             [this, key] { pressed.push_back(key->objectName()); });
        }
    }
    // Null both when nothing has the focus and when the focus is on something other than a push
    // button.
    QPushButton* focusedKey() const {
        return qobject_cast<QPushButton*>(QApplication::focusWidget());
    }
    // The text exactly as shown. The tests rely on its form: "5." is a number being keyed, while "
    // 25" with a leading blank and no point is a function's result.
    QString readout() const { return child<QLabel>("Readout")->text(); }
    QListWidget* list1() const { return child<QListWidget>("List1"); }
    QListWidget* tape() const { return child<QListWidget>("List2"); }
    /// Drops what a drag carries on a control, as the drag would; whether it was taken.
    static bool dropOn(QWidget* target, const QMimeData* mime) {
        // The drop is sent even if the enter event was refused, so callers can also check that a
        // refused drop leaves the target unchanged. The result is true only when both events were
        // accepted.
        const QPoint at(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::RightButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, mime, Qt::RightButton, {});
        QApplication::sendEvent(target, &dropped);
        return enter.isAccepted() && dropped.isAccepted();
    }
    bool dropOnReadout(const QMimeData* mime) const {
        return dropOn(child<QLabel>("Readout"), mime);
    }
    // A list widget takes its mouse and drag events on the viewport, so the drop has to be sent
    // there and not to the list itself.
    bool dropOnList(const QMimeData* mime) const { return dropOn(list1()->viewport(), mime); }
    /// Drags the display onto the value list.
    void keepDisplay() {
        // The caller owns the data from prepareDrag(). A failed assertion below leaves this helper
        // but not the test that called it.
        std::unique_ptr<QMimeData> mime(window->prepareDrag(Calculator::FromDisplay));
        ASSERT_TRUE(dropOnList(mime.get()));
    }

    fake::FakePlatform fakes;
    fake::Accessories accessories;
    // A guarded pointer, because the window deletes itself on close and a plain pointer would then
    // dangle.
    QPointer<RecordingCalculator> window;
    // Object names of the pressed keys in order. They pile up until a test clears them, so clear
    // before a new expectation.
    QStringList pressed;
};

TEST_F(CalculatorTest, OpensCentredNotOnTopWithTheTapeHidden) {
    EXPECT_EQ(window->objectName(), "Calculator");
    EXPECT_EQ(window->windowTitle(), "Pastoro 2.10 Drag n drop Calculator");
    EXPECT_EQ(readout(), "0.");
    EXPECT_FALSE(child("List2")->isVisible());
    EXPECT_FALSE(child("Command2")->isVisible());
    EXPECT_FALSE(child("Command3")->isVisible());
    EXPECT_TRUE(list1()->isVisible());
    // The default of true makes the check fail if the window never set its order, so it has to
    // have asked for "not on top" explicitly.
    EXPECT_EQ(fakes.windowOrder.band.value(window.data(), true), false);
    EXPECT_FALSE(window->isTracing());

    const QRect frame = window->frameGeometry();
    // Two pixels of slack cover the rounding when odd sizes are halved.
    EXPECT_NEAR(frame.center().x(), fakes.screen.pixels.width() / 2, 2);
    EXPECT_NEAR(frame.center().y(), fakes.screen.pixels.height() / 2, 2);
    EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull());
    EXPECT_FALSE(child<QLabel>("Picture1")->pixmap().isNull());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(CalculatorTest, HasEveryControlWithItsCaption) {
    const struct {
        const char* name;
        const char* caption;
    } controls[] = {{"number0", "0"},       {"number5", "5"},      {"number9", "9"},
                    {"Decimal", "."},       {"Cancel", "C"},       {"CancelEntry", "CE"},
                    {"Operator0", "/"},     {"Operator1", "+"},    {"Operator2", "X"},
                    {"Operator3", "-"},     {"Operator4", "="},    {"past", "&Paste"},
                    {"cop", "&Copy"},       {"byby", "&Exit"},     {"Command5", "&Delete"},
                    {"Command1", "&Trace"}, {"Command2", "&Note"}, {"Command3", "&Save"},
                    {"Command10", "sq"},    {"Command7", "sqr"},   {"Command8", "abs"},
                    {"Command9", "int"}};
    for (const auto& c : controls) {
        EXPECT_EQ(child<QPushButton>(c.name)->text(), c.caption) << c.name;
    }
    EXPECT_EQ(child<QGroupBox>("Frame1")->title(), "Math");
    EXPECT_EQ(child<QPushButton>("Command9")->parentWidget(), child("Frame1"));
    const QPalette display = child("Readout")->palette();
    EXPECT_EQ(display.color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(display.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(list1()->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(child<QMenu>("menuopt")->title(), "&Options");
    EXPECT_EQ(child<QAction>("menustay")->text(), "&Stay on top");
    EXPECT_TRUE(child<QAction>("menustay")->isCheckable());
    EXPECT_EQ(child<QAction>("menuindex")->text(), "&Help");
}

TEST_F(CalculatorTest, ControlsCarryTheirSpokenNamesAndFonts) {
    const struct {
        const char* name;
        const char* spoken;
    } spoken[] = {
        {"Decimal", "Decimal point"}, {"Cancel", "Clear all"}, {"CancelEntry", "Clear entry"},
        {"Operator0", "Divide"},      {"Operator4", "Equals"}, {"Command7", "Square root"},
        {"Command9", "Whole part"},   {"List1", "Value list"}, {"List2", "Tape"},
        {"client", "Calculator"}};  // holds the focus at open
    for (const auto& s : spoken) {
        EXPECT_EQ(child(s.name)->accessibleName(), s.spoken) << s.name;
    }
    // At the design size: "X" and "/" in the window's font, the other keys larger.
    const struct {
        const char* name;
        double points;
    } fonts[] = {{"number7", 13.5}, {"Operator1", 13.5}, {"Operator2", 9.75},
                 {"Cancel", 12},    {"Readout", 12},     {"Command1", 8.25}};
    for (const auto& f : fonts) {
        // Compares fractional point sizes; the integer pointSize() could not tell 8.25 from 8.
        EXPECT_DOUBLE_EQ(child(f.name)->font().pointSizeF(), f.points) << f.name;
        EXPECT_TRUE(child(f.name)->font().bold()) << f.name;
    }
}

// The display's name is the number shown, so a screen reader hears each new one.
TEST_F(CalculatorTest, TheDisplaySaysTheNumberShown) {
    QAccessibleInterface* display = support::accessible(child("Readout"));
    EXPECT_EQ(display->text(QAccessible::Description), "Display");
    EXPECT_EQ(display->text(QAccessible::Name), "0.");
    keys("1 2");
    EXPECT_EQ(readout(), "12.");
    EXPECT_EQ(display->text(QAccessible::Name), "12.");
    // The drag carrier is never shown and never heard.
    QAccessibleInterface* controls = display->parent();
    ASSERT_NE(controls, nullptr);
    // Compares the objects behind the accessible children, so the label would be found even if it
    // had no name.
    for (int i = 0; i < controls->childCount(); ++i) {
        EXPECT_NE(controls->child(i)->object(), child("Label1"));
    }
}

// A screen reader is told each new number shown, by the keys and by typing alike.
TEST_F(CalculatorTest, ScreenReadersAreToldEachNewDisplay) {
    // A key that leaves the display as it is adds nothing to the heard list: "7 + 5 =" has four
    // keys but three entries, because "+" keeps "7." on show.
    const struct {
        const char* keys;
        QStringList heard;
    } cases[] = {
        {"7 + 5 =", {"7.", "5.", "12"}},
        {"9 sqr", {"9.", " 3"}},
        {"1 . 5 X 2 =", {"1.", "1.5", "2.", "3"}},
        {"4 CE", {"4.", "0."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Cleared before the recorder exists, so the change back to "0." is not counted among the
        // events of the case.
        keys("C");
        support::AccessibleEvents events;
        keys(c.keys);
        EXPECT_EQ(events.names(QAccessible::NameChanged, child("Readout")), c.heard);
    }
    keys("C");
    support::AccessibleEvents events;
    // The same path by keyboard: "*" stands for the "X" key and Return for "=", so 8 times 3 gives
    // "24", and the operator again adds no entry.
    type(Qt::Key_8);
    type(Qt::Key_Asterisk);
    type(Qt::Key_3);
    type(Qt::Key_Return);
    EXPECT_EQ(events.names(QAccessible::NameChanged, child("Readout")),
              QStringList({"8.", "3.", "24"}));
}

TEST_F(CalculatorTest, KeysReachTheEngineAndTheTapeShowsItsLastLine) {
    click("Command1");
    // A minus right after an operator is the sign of the next number, so this computes 5 times -3.
    // It writes seven tape lines, which puts the selection on row 6.
    keys("5 X - 3 =");
    EXPECT_EQ(readout(), "-15");
    EXPECT_THAT(itemTexts(tape()), ElementsAre("5.", "X", "-", "-", "-3.", "=", "-15"));
    EXPECT_EQ(selectedRow(tape()), 6);

    keys("C");
    EXPECT_EQ(readout(), "0.");
    // Skips the seven lines of the first calculation. Clearing adds two more, so the last line is
    // row 8.
    EXPECT_EQ(itemTexts(tape()).mid(7), QStringList({"Clear all", "0."}));
    EXPECT_EQ(selectedRow(tape()), 8);

    keys("7 . 5 sq");
    EXPECT_EQ(readout(), " 56.25");
    // CE comes first because the result " 56.25" is still shown, and the 9 has to start a new
    // number.
    keys("CE 9 sqr");
    EXPECT_EQ(readout(), " 3");
    EXPECT_EQ(fakes.beeper.beeps, 0);
    keys("7");  // no point to place the digit before
    EXPECT_EQ(fakes.beeper.beeps, 1);
    EXPECT_EQ(readout(), " 3");
}

TEST_F(CalculatorTest, TypedKeysRunTheKeysTheMouseWouldPress) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* caption;
    } typing[] = {{Qt::Key_Period, {}, "."},
                  {Qt::Key_Period, Qt::KeypadModifier, "."},
                  {Qt::Key_Plus, {}, "+"},
                  {Qt::Key_Plus, Qt::KeypadModifier, "+"},
                  {Qt::Key_Minus, {}, "-"},
                  {Qt::Key_Minus, Qt::KeypadModifier, "-"},
                  {Qt::Key_Asterisk, {}, "X"},
                  {Qt::Key_Asterisk, Qt::KeypadModifier, "X"},
                  {Qt::Key_Slash, {}, "/"},
                  {Qt::Key_Slash, Qt::KeypadModifier, "/"},
                  {Qt::Key_Equal, {}, "="},
                  {Qt::Key_Return, {}, "="},
                  {Qt::Key_Enter, Qt::KeypadModifier, "="},
                  {Qt::Key_Escape, {}, "C"},
                  {Qt::Key_Delete, {}, "CE"},
                  {Qt::Key_C, Qt::ControlModifier, "&Copy"},
                  {Qt::Key_V, Qt::ControlModifier, "&Paste"},
                  {Qt::Key_C, Qt::AltModifier, "&Copy"},  // the captions' access keys
                  {Qt::Key_P, Qt::AltModifier, "&Paste"}};
    // A value list with the focus would take typed digits for a search of its lines.
    keys("5");
    // Puts a line in the value list, so that list has something its own keyboard search could
    // match when it gets the focus.
    keepDisplay();
    list1()->setFocus();
    // Connected after the setup, so the "5" keyed above is not among the recorded presses.
    recordPresses();
    const auto typeAndExpect = [this](Qt::Key key, Qt::KeyboardModifiers modifiers,
                                      const QString& caption) {
        pressed.clear();
        type(key, modifiers);
        // Returns as soon as a press is recorded and gives up after a second. A plain check right
        // after type() would miss access keys, whose click comes later.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !pressed.isEmpty(); }, 1000));  // access keys animate
        EXPECT_THAT(pressed, ElementsAre(keyObject(caption)))
            << QKeySequence(key | modifiers).toString().toStdString();
    };
    for (int digit = 0; digit <= 9; ++digit) {
        for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
            // The Qt codes of the digit keys are consecutive, so Key_0 plus 7 is Key_7. Both the
            // main row and the keypad are tried.
            typeAndExpect(Qt::Key(Qt::Key_0 + digit), modifiers, QString::number(digit));
        }
    }
    for (const auto& t : typing) {
        typeAndExpect(t.key, t.modifiers, QString::fromLatin1(t.caption));
    }

    // Escape and Delete in the table cleared the engine, and the pastes after them change just the
    // display, so "12" starts a new number and 12 times 3 gives 36.
    QTest::keyClicks(QApplication::focusWidget(), "12*3=");
    EXPECT_EQ(readout(), "36");
}

TEST_F(CalculatorTest, ReturnAndSpacePressTheFocusedKeyAndReturnIsEqualsElsewhere) {
    recordPresses();
    EXPECT_EQ(focusedKey(), nullptr);  // at open no key has the focus
    type(Qt::Key_Return);
    EXPECT_THAT(pressed, ElementsAre("Operator4"));

    // Tab moves the focus onto some key. The test asks which one instead of naming it, so it does
    // not depend on the tab order.
    type(Qt::Key_Tab);
    QPushButton* key = focusedKey();
    ASSERT_NE(key, nullptr);
    pressed.clear();
    // With a key in focus, Return means that key and not "=". Space, which Qt buttons handle
    // themselves, must agree with it.
    type(Qt::Key_Return);
    type(Qt::Key_Enter, Qt::KeypadModifier);
    type(Qt::Key_Space);
    EXPECT_THAT(pressed, ElementsAre(key->objectName(), key->objectName(), key->objectName()));
    EXPECT_EQ(focusedKey(), key);

    // Typing or clicking a key takes the focus off the keys, so Return is "=" again.
    pressed.clear();
    type(Qt::Key_Plus);
    type(Qt::Key_Return);
    EXPECT_THAT(pressed, ElementsAre("Operator1", "Operator4"));
    EXPECT_EQ(focusedKey(), nullptr);

    type(Qt::Key_Tab);
    ASSERT_NE(focusedKey(), nullptr);
    pressed.clear();
    // The same rule for the mouse: clicking 7 takes the focus off the tabbed key, so the Return
    // that follows reaches "=".
    keys("7");
    type(Qt::Key_Return);
    EXPECT_THAT(pressed, ElementsAre("number7", "Operator4"));
    EXPECT_EQ(focusedKey(), nullptr);
}

TEST_F(CalculatorTest, DivisionByZeroShowsItsMessage) {
    // The failed division puts the first operand back on the display, so "8." is shown and not the
    // divisor.
    keys("8 / 0 =");
    EXPECT_EQ(readout(), "8.");
    ASSERT_EQ(fakes.dialogs.messages.size(), 1);
    EXPECT_EQ(fakes.dialogs.messages[0].title, "Pastoro 2.10");
    EXPECT_EQ(fakes.dialogs.messages[0].text, "Can't divide by zero");
    EXPECT_EQ(fakes.dialogs.messages[0].icon, platform::Dialogs::Icon::Exclamation);
}

TEST_F(CalculatorTest, TraceShowsAndEmptiesTheTape) {
    const auto& screen = fakes.screen;
    click("Command1");
    EXPECT_TRUE(window->isTracing());
    EXPECT_TRUE(tape()->isVisible());
    EXPECT_TRUE(child("Command2")->isVisible());
    EXPECT_TRUE(child("Command3")->isVisible());
    // The value list is shorter while the tape is shown and gets its full height back when tracing
    // ends.
    EXPECT_EQ(list1()->height(), screen.toPixels(810));
    keys("5 +");
    EXPECT_EQ(tape()->count(), 2);

    click("Command1");
    EXPECT_FALSE(tape()->isVisible());
    EXPECT_FALSE(child("Command2")->isVisible());
    EXPECT_FALSE(child("Command3")->isVisible());
    EXPECT_EQ(list1()->height(), screen.toPixels(2000));
    EXPECT_EQ(tape()->count(), 2);  // hidden with its lines
    keys("3 =");
    EXPECT_EQ(tape()->count(), 2);  // nothing recorded while off

    // The old lines go when tracing is switched on again, not when it is switched off.
    click("Command1");
    EXPECT_TRUE(tape()->isVisible());
    EXPECT_EQ(tape()->count(), 0);
}

TEST_F(CalculatorTest, NoteAppendsTheAnswerAndCancelAppendsAnEmptyLine) {
    click("Command1");
    keys("5 +");
    // One answer for two questions: the second click finds the queue empty, which counts as Cancel
    // and adds an empty line.
    fakes.dialogs.answers.enqueue("rent");
    click("Command2");
    click("Command2");  // cancelled: empty answer
    EXPECT_THAT(itemTexts(tape()), ElementsAre("5.", "+", "rent", ""));
    // Row 1 is the "+", the last line that came from a key. The notes follow on rows 2 and 3.
    EXPECT_EQ(selectedRow(tape()), 1);  // a note does not move the selection
    ASSERT_EQ(fakes.dialogs.questions.size(), 2);
    EXPECT_EQ(fakes.dialogs.questions[0].prompt, "Enter Note: ");
    EXPECT_EQ(fakes.dialogs.questions[0].title, "Pastoro 2.10");
    EXPECT_EQ(fakes.dialogs.questions[0].defaultAnswer, "");
}

TEST_F(CalculatorTest, SaveAsksNothingForAnEmptyTapeAndSavesNothingForBlanks) {
    click("Command1");
    click("Command3");
    EXPECT_THAT(fakes.dialogs.questions, IsEmpty());

    keys("5 +");
    for (const char* answer : {"   ", ""}) {  // blanks, Cancel
        fakes.dialogs.answers.enqueue(answer);
        click("Command3");
    }
    // Both answers were preceded by a question, so the empty print list is due to the answers and
    // not to a save that was skipped.
    EXPECT_EQ(fakes.dialogs.questions.size(), 2);
    EXPECT_THAT(fakes.printer.lineJobs, IsEmpty());
}

TEST_F(CalculatorTest, SaveByDefaultPrintsTheTapeAndFailsSilently) {
    click("Command1");
    keys("5 + 3 =");
    fakes.printer.outcome = platform::PrintOutcome::NoAnswer;
    fakes.dialogs.answers.enqueue("LPT1");
    click("Command3");
    ASSERT_EQ(fakes.dialogs.questions.size(), 1);
    EXPECT_EQ(fakes.dialogs.questions[0].prompt, "Enter path name or default to printer: ");
    EXPECT_EQ(fakes.dialogs.questions[0].title, "");
    EXPECT_EQ(fakes.dialogs.questions[0].defaultAnswer, "LPT1");
    ASSERT_EQ(fakes.printer.lineJobs.size(), 1);
    EXPECT_EQ(fakes.printer.lineJobs[0].device, "LPT1");
    EXPECT_THAT(fakes.printer.lineJobs[0].lines, ElementsAre("5.", "+", "3.", "=", "8"));
    // Lets queued events run first, so a message shown with a delay would be caught too.
    QCoreApplication::processEvents();
    EXPECT_THAT(fakes.dialogs.messages, IsEmpty());
    EXPECT_EQ(selectedRow(tape()), 4);
}

TEST_F(CalculatorTest, SaveWritesATapeOfThreeLinesToAFileInOrder) {
    // The real line writer on a file path; everything else stays fake.
    platform::QtPrinter printer{QString()};
    platform::Platform withFiles{fakes.dialogs, fakes.clipboard,   fakes.beeper,  fakes.clock,
                                 fakes.process, fakes.windowOrder, fakes.screen,  printer,
                                 fakes.picker,  fakes.paster,      fakes.shortcut};
    open(withFiles);
    fake::TempDir dir;
    // The old text is longer than the new tape, so a writer that did not truncate the file would
    // leave its tail behind and fail the comparison.
    dir.write("tape.txt", "old content that is longer than the tape\r\n");
    click("Command1");
    // Notes give exact control over the lines. The empty one must come out as an empty line, seen
    // as two line ends in a row.
    for (const char* note : {"first", "", "third line"}) {
        fakes.dialogs.answers.enqueue(note);
        click("Command2");
    }
    fakes.dialogs.answers.enqueue(dir.file("tape.txt"));
    click("Command3");
    EXPECT_EQ(dir.read("tape.txt"), QByteArray("first\r\n\r\nthird line\r\n"));

    // A path that cannot be opened is ignored without a message.
    fakes.dialogs.answers.enqueue(dir.file("no/such/dir/tape.txt"));
    click("Command3");
    EXPECT_THAT(fakes.dialogs.messages, IsEmpty());
}

TEST_F(CalculatorTest, DeleteRemovesTheSelectedValueAndSelectsTheFirst) {
    click("Command5");  // empty list: nothing happens
    EXPECT_EQ(list1()->count(), 0);

    // The leading C starts a new number each time; without it the second value would be keyed on
    // to the first as "12.".
    for (const char* value : {"C 1", "C 2", "C 3"}) {
        keys(value);
        keepDisplay();
    }
    list1()->clearSelection();
    click("Command5");  // nothing selected: nothing removed, the first line selected
    EXPECT_THAT(itemTexts(list1()), ElementsAre("1.", "2.", "3."));
    EXPECT_EQ(selectedRow(list1()), 0);

    // Removes the middle value "2.". The selection then goes to the first row, not to the
    // neighbour that moved up.
    list1()->setCurrentRow(1);
    click("Command5");
    EXPECT_THAT(itemTexts(list1()), ElementsAre("1.", "3."));
    EXPECT_EQ(selectedRow(list1()), 0);
}

TEST_F(CalculatorTest, DisplayDraggedToTheListKeepsItsLeadingBlank) {
    keys("5 sq");
    // Preparing the drag also sets the drag origin and copies the text to the carrier label, so
    // both can be checked before anything is dropped.
    std::unique_ptr<QMimeData> mime(window->prepareDrag(Calculator::FromDisplay));
    EXPECT_EQ(window->dragOrigin(), Calculator::FromDisplay);
    EXPECT_EQ(child<QLabel>("Label1")->text(), " 25");
    EXPECT_FALSE(dropOnReadout(mime.get()));  // onto the display itself
    EXPECT_EQ(readout(), " 25");
    EXPECT_TRUE(dropOnList(mime.get()));
    EXPECT_THAT(itemTexts(list1()), ElementsAre(" 25"));
    EXPECT_EQ(selectedRow(list1()), 0);

    // What the main window's boxes and printer icon read: the calculator's carrier.
    const std::optional<app::DragCarrier> carrier = app::DragCarrier::fromMime(mime.get());
    ASSERT_TRUE(carrier.has_value());
    EXPECT_EQ(carrier->source, app::DragCarrier::Source::Calculator);
    EXPECT_EQ(carrier->text, " 25");
}

TEST_F(CalculatorTest, ListEntryDraggedToTheDisplayIsTheNextOperand) {
    keys("5 sq");
    keepDisplay();
    // Leaves 5 waiting for its second operand. The list keeps its selected " 25" through the C,
    // and that is what the drag from the list picks up.
    keys("C 5 +");
    std::unique_ptr<QMimeData> mime(window->prepareDrag(Calculator::FromList));
    EXPECT_EQ(mime->text(), " 25");
    EXPECT_FALSE(dropOnList(mime.get()));  // onto the list itself
    EXPECT_EQ(list1()->count(), 1);
    EXPECT_TRUE(dropOnReadout(mime.get()));
    EXPECT_EQ(readout(), " 25");
    // The dropped value counts as a keyed number, so this is 5 plus 25. A pasted number would not
    // be used.
    keys("=");
    EXPECT_EQ(readout(), "30");

    // With no selected line the drag carries empty text.
    list1()->clearSelection();
    std::unique_ptr<QMimeData> empty(window->prepareDrag(Calculator::FromList));
    EXPECT_EQ(app::DragCarrier::fromMime(empty.get())->text, "");
}

TEST_F(CalculatorTest, DropsFromElsewhereAreRefused) {
    keys("4");
    keepDisplay();
    // Not dropped itself. It sets the drag origin to the list, from which the display does take
    // drops, so the refusals below must come from the carrier's content.
    std::unique_ptr<QMimeData> fromList(window->prepareDrag(Calculator::FromList));
    // The last drag started at the list, but these carriers are not the calculator's.
    std::unique_ptr<QMimeData> buffer(app::DragCarrier::fromBufferRow(0, "12").toMime());
    auto outside = std::make_unique<QMimeData>();
    outside->setText("12");
    EXPECT_FALSE(dropOnReadout(buffer.get()));
    EXPECT_FALSE(dropOnReadout(outside.get()));
    EXPECT_EQ(readout(), "4.");
}

TEST_F(CalculatorTest, RightPressStartsADrag) {
    keys("9");
    keepDisplay();
    keys("C 7");
    QTest::mousePress(child("Readout"), Qt::LeftButton);
    EXPECT_THAT(window->dragged, IsEmpty());
    QTest::mousePress(child("Readout"), Qt::RightButton);
    EXPECT_THAT(window->dragged, ElementsAre("7."));

    list1()->clearSelection();
    const QRect firstLine = list1()->visualItemRect(list1()->item(0));
    // visualItemRect() gives viewport coordinates, so the press goes to the viewport. It lands on
    // the first line, yet the drag text is empty because the text comes from the selection and not
    // from the line under the mouse.
    QTest::mousePress(list1()->viewport(), Qt::RightButton, {}, firstLine.center());
    EXPECT_THAT(window->dragged, ElementsAre("7.", ""));
    EXPECT_EQ(selectedRow(list1()), -1);  // the press does not select
    EXPECT_EQ(window->dragOrigin(), Calculator::FromList);
}

TEST_F(CalculatorTest, CopyAndPasteGoThroughTheClipboard) {
    fakes.clipboard.copyFromOutside("");
    click("past");
    EXPECT_EQ(readout(), "");
    const quint64 changes = fakes.clipboard.changeCount();
    click("cop");  // empty display: the clipboard stays as it was
    EXPECT_EQ(fakes.clipboard.changeCount(), changes);

    fakes.clipboard.copyFromOutside("12");
    click("past");
    EXPECT_EQ(readout(), "12");
    // The "+" finds no first operand, since the pasted 12 is not one. The 3 becomes the sole
    // operand and "=" has nothing to compute, so "3." stays.
    keys("+ 3 =");  // a pasted number is no operand
    EXPECT_EQ(readout(), "3.");
    keys("sq");
    click("cop");
    EXPECT_EQ(fakes.clipboard.peek(), " 9");

    // A huge paste is shown cut; the display keeps all of it.
    const QString big(5000, QLatin1Char('7'));
    fakes.clipboard.copyFromOutside(big);
    click("past");
    // The label shows 1001 characters of the 5000 pasted, while the copy below still returns the
    // full text.
    EXPECT_EQ(readout().size(), 1001);
    click("cop");
    EXPECT_EQ(fakes.clipboard.peek(), big);
}

TEST_F(CalculatorTest, MenuStaysOnTopAndOpensHelpOverTheCalculator) {
    const QRect before = window->geometry();
    QAction* stay = child<QAction>("menustay");
    stay->trigger();
    EXPECT_TRUE(stay->isChecked());
    EXPECT_TRUE(fakes.windowOrder.isTopmost(window));
    stay->trigger();
    EXPECT_FALSE(fakes.windowOrder.isTopmost(window));
    // Switching twice must leave size and position alone, which would not be certain if the window
    // were created anew for the change.
    EXPECT_EQ(window->geometry(), before);

    child<QAction>("menuindex")->trigger();
    EXPECT_THAT(accessories.helpParents, ElementsAre(window.data()));
}

TEST_F(CalculatorTest, ControlsScaleWithTheWindow) {
    const QRect display = child("Readout")->geometry();
    const double designPoints = list1()->font().pointSizeF();
    const QWidget* client = window->centralWidget();
    const QSize designClient = client->size();
    // Adds one client size to the window, so the client area doubles while the menu bar keeps its
    // height. Doubling the window itself would scale the client by a little more than two.
    window->resize(window->width() + designClient.width(),
                   window->height() + designClient.height());
    QCoreApplication::processEvents();
    EXPECT_NEAR(child("Readout")->width(), 2 * display.width(), 2);
    EXPECT_NEAR(child("Readout")->y(), 2 * display.y(), 2);

    // The value list changes height with the tape and keeps its scaled font.
    const double listPoints = list1()->font().pointSizeF();
    EXPECT_DOUBLE_EQ(listPoints, 2 * designPoints);
    // Tracing on and off again sets the list height twice. The height must come out at the doubled
    // scale and the font must stay exactly as it was.
    click("Command1");
    click("Command1");
    EXPECT_EQ(list1()->font().pointSizeF(), listPoints);
    EXPECT_NEAR(list1()->height(), 2 * fakes.screen.toPixels(2000), 2);
}

TEST_F(CalculatorTest, ExitClosesAndDiscardsTheWindow) {
    click("byby");
    // Closing deletes the window through a deferred delete, which needs this explicit call because
    // the test does not return to an event loop. The guarded pointer turning null shows that the
    // window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
