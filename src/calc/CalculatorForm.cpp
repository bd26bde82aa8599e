/*
 * Builds the calculator's window from two tables, one row per control or menu entry, and leaves
 * the pointers to what it made in the form object for the calculator to connect. The client area
 * and its scaler come before the controls, which are placed through that scaler, and the settings
 * that need finished controls come last. Rows are looked up by name and, for a control array, by
 * position among the rows of that name, so both the names and the row order matter to the code.
 */
#include "calc/CalculatorForm.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "app/SharedValues.h"
#include "platform/AccessibleControls.h"
#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/ReSize.h"

namespace calc {

namespace {

using platform::ColourSpec;
using platform::FontSpec;
using platform::FormRow;
using platform::kBlack;
using platform::kLightGrey;
using platform::kWhite;

// Design size of the client area, in twips.
constexpr int kClientWidth = 5655;
// A twip is 1/1440 inch, so at 96 pixels per inch 15 twips make a pixel and the client area is 377
// by 224 pixels.
constexpr int kClientHeight = 3360;

constexpr FontSpec kKeyFont = FontSpec::sans(13.5, true);
// Also the display's font, so a change here alters Readout as well as C and CE.
constexpr FontSpec kSmallKeyFont = FontSpec::sans(12, true);
// Used for the Delete, Trace, Note and Save keys; the tape itself has an empty font entry in its
// row.
constexpr FontSpec kTapeFont = FontSpec::serif(8.25, true);

// The elements of a control array stand in index order under the array's name.
// clang-format off
constexpr FormRow kControls[] = {
    {"Readout", "", {300, 120, 2655, 375}, kSmallKeyFont,
     ColourSpec::of(kWhite, kBlack), nullptr, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Display")},
    // Digit keys: 7 8 9 / 4 5 6 / 1 2 3 in three columns, 0 below.
    {"number", "0", {240, 2280, 855, 375}, kKeyFont},
    {"number", "1", {240, 1680, 495, 495}, kKeyFont},
    {"number", "2", {720, 1680, 495, 495}, kKeyFont},
    {"number", "3", {1200, 1680, 495, 495}, kKeyFont},
    {"number", "4", {240, 1200, 495, 495}, kKeyFont},
    {"number", "5", {720, 1200, 495, 495}, kKeyFont},
    {"number", "6", {1200, 1200, 495, 495}, kKeyFont},
    {"number", "7", {240, 720, 495, 495}, kKeyFont},
    {"number", "8", {720, 720, 495, 495}, kKeyFont},
    {"number", "9", {1200, 720, 495, 495}, kKeyFont},
    {"Decimal", ".", {1320, 2280, 375, 360}, kKeyFont, {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Decimal point")},
    {"Cancel", "C", {2040, 720, 495, 495}, kSmallKeyFont, {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Clear all")},
    {"CancelEntry", "CE", {2520, 720, 495, 495}, kSmallKeyFont, {}, nullptr,
     QT_TRANSLATE_NOOP("CalculatorForm", "Clear entry")},
    // "X" and "/" keep the window's font, the others are larger.
    {"Operator", "/", {2520, 1200, 495, 495}, FontSpec::system(), {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Divide")},
    {"Operator", "+", {2040, 1680, 495, 495}, kKeyFont, {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Plus")},
    {"Operator", "X", {2040, 1200, 495, 495}, FontSpec::system(), {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Multiply")},
    {"Operator", "-", {2520, 1680, 495, 495}, kKeyFont, {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Minus")},
    {"Operator", "=", {1920, 2280, 615, 375}, kKeyFont, {}, nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Equals")},
    {"past", QT_TRANSLATE_NOOP("CalculatorForm", "&Paste"), {120, 2820, 795, 375}},
    {"cop", QT_TRANSLATE_NOOP("CalculatorForm", "&Copy"), {900, 2820, 795, 375}},
    {"byby", QT_TRANSLATE_NOOP("CalculatorForm", "&Exit"), {2280, 2820, 735, 375}},
    {"Command5", QT_TRANSLATE_NOOP("CalculatorForm", "&Delete"), {3660, 0, 675, 315}, kTapeFont},
    {"Command1", QT_TRANSLATE_NOOP("CalculatorForm", "&Trace"), {4860, 0, 555, 315}, kTapeFont},
    {"List1", "", kValueListAtOpen, {}, ColourSpec::of(platform::kPaleGrey, kBlack),
     nullptr, QT_TRANSLATE_NOOP("CalculatorForm", "Value list")},
    {"List2", "", {3600, 1200, 1935, 1005}, {}, ColourSpec::box(), nullptr,
     QT_TRANSLATE_NOOP("CalculatorForm", "Tape")},
    {"Command2", QT_TRANSLATE_NOOP("CalculatorForm", "&Note"), {3660, 2280, 495, 315}, kTapeFont},
    {"Command3", QT_TRANSLATE_NOOP("CalculatorForm", "&Save"), {4920, 2280, 615, 315}, kTapeFont},
    {"Frame1", QT_TRANSLATE_NOOP("CalculatorForm", "Math"), {3600, 2640, 1935, 615}, {},
     ColourSpec::of(kLightGrey, kBlack)},
    // Inside the frame: places relative to it, scaled with the window.
    {"Command10", "sq", {0, 360, 495, 255}, {}, {}, "Frame1", QT_TRANSLATE_NOOP("CalculatorForm", "Square")},
    {"Command7", "sqr", {480, 360, 495, 255}, {}, {}, "Frame1", QT_TRANSLATE_NOOP("CalculatorForm", "Square root")},
    {"Command8", "abs", {960, 360, 495, 255}, {}, {}, "Frame1", QT_TRANSLATE_NOOP("CalculatorForm", "Absolute value")},
    {"Command9", "int", {1440, 360, 495, 255}, {}, {}, "Frame1", QT_TRANSLATE_NOOP("CalculatorForm", "Whole part")},
    // Outside the visible client area.
    {"Picture1", "", {6840, 180, 555, 555}},
    {"Label1", "Label1", {1080, 4920, 1515, 315}},
};
// clang-format on

using Menu = platform::MenuKind;
// Each row's member pointer says which field of the form stands for the entry. The Check entry is
// the one Calculator watches for changes of its state, so it must stay checkable.
constexpr platform::MenuRow<CalculatorForm> kMenus[] = {
    {Menu::Menu, "menuopt", QT_TRANSLATE_NOOP("CalculatorForm", "&Options"),
     &CalculatorForm::menuopt},
    {Menu::Item, "menuindex", QT_TRANSLATE_NOOP("CalculatorForm", "&Help"),
     &CalculatorForm::menuindex},
    {Menu::Check, "menustay", QT_TRANSLATE_NOOP("CalculatorForm", "&Stay on top"),
     &CalculatorForm::menustay},
};

/// The table's row of a control, or of element `element` of a control array.
const FormRow& row(std::string_view name, int element = 0) {
    // The element counts among the rows with the same name: row("Operator", 2) is the third
    // Operator row, captioned X. Moving a row inside its array therefore changes which key an
    // index means.
    return platform::formRow(kControls, name, element);
}

}  // namespace

void CalculatorForm::setupUi(QMainWindow* window, const platform::ScreenMetrics& screen) {
    window->setObjectName(QStringLiteral("Calculator"));
    window->setWindowTitle(
        app::titleText + QCoreApplication::translate("CalculatorForm", " Drag n drop Calculator"));
    window->setWindowIcon(QIcon(QStringLiteral(":/calc/calculator.xpm")));
    window->setFont(platform::systemFont(9.75));
    platform::setColors(window, platform::fromBgr(platform::kPaleGrey), platform::fromBgr(kBlack));

    // Comes before makeClient, which adds the menu bar's height to the window's: measured before
    // its menu is in, the bar could give a smaller height.
    platform::addMenus(window->menuBar(), kMenus, *this, "CalculatorForm");

    makeClient(window, screen);
    makeControls();
    setLook();
}

void CalculatorForm::makeClient(QMainWindow* window, const platform::ScreenMetrics& screen) {
    client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    // Holds the focus while no key has it, and takes it back from a clicked key; named, as a
    // screen reader says it when the calculator opens.
    client->setFocusPolicy(Qt::ClickFocus);
    client->setAccessibleName(QCoreApplication::translate("CalculatorForm", "Calculator"));
    window->setCentralWidget(client);
    // Made before any control because makeControls places through it; Calculator also calls it
    // later to move the value list when tracing starts or ends.
    ReSize1 = new platform::ReSize(client, {kClientWidth, kClientHeight}, screen);
    ReSize1->setObjectName(QStringLiteral("ReSize1"));
    const QSize design = ReSize1->designPixels();
    client->resize(design);
    // The window's size counts the menu bar, so its height is added to leave the client its whole
    // design height: 224 pixels of client and a bar of 22 make 246.
    window->resize(design.width(), design.height() + window->menuBar()->sizeHint().height());
}

// A control left out here would stay null, and setLook and the calculator use the pointers without
// testing them.
void CalculatorForm::makeControls() {
    // Made in the design's order, which is also the keys' Tab order.
    platform::FormBuilder builder(client, platform::scaledPlacement(*ReSize1), "CalculatorForm");
    builder.make(Readout, row("Readout"));
    for (int k = 0; k < int(number.size()); ++k) {
        builder.make(number[k], row("number", k), k);
    }
    builder.make(Decimal, row("Decimal"));
    builder.make(Cancel, row("Cancel"));
    builder.make(CancelEntry, row("CancelEntry"));
    for (int k = 0; k < int(Operator.size()); ++k) {
        builder.make(Operator[k], row("Operator", k), k);
    }
    builder.make(past, row("past"));
    builder.make(cop, row("cop"));
    builder.make(byby, row("byby"));
    builder.make(Command5, row("Command5"));
    builder.make(Command1, row("Command1"));
    builder.make(List1, row("List1"));
    builder.make(List2, row("List2"));
    builder.make(Command2, row("Command2"));
    builder.make(Command3, row("Command3"));
    // Made before the Math keys because their rows name it as their parent, which has to exist by
    // then.
    builder.make(Frame1, row("Frame1"));
    builder.make(Command10, row("Command10"));
    builder.make(Command7, row("Command7"));
    builder.make(Command8, row("Command8"));
    builder.make(Command9, row("Command9"));
    builder.make(Picture1, row("Picture1"));
    builder.make(Label1, row("Label1"));
}

void CalculatorForm::setLook() {
    // Only Tab brings the focus to a key: a key clicked with the mouse must not catch the
    // Return that follows.
    for (QPushButton* key : client->findChildren<QPushButton*>()) {
        // findChildren searches below Frame1 too, so the Math keys are included; it finds only
        // buttons that exist, so this must run after makeControls.
        key->setFocusPolicy(Qt::TabFocus);
    }
    // Pasted text may hold HTML tags; a label left to detect the format could render them instead
    // of showing the characters.
    Readout->setTextFormat(Qt::PlainText);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    Readout->setLineWidth(1);
    for (QListWidget* list : {List1, List2}) {
        // With one selection at most, the calculator can take the first selected line as the only
        // one, and setCurrentRow selects the row it moves to.
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    Picture1->setPixmap(QPixmap(QStringLiteral(":/calc/drag.xpm")));
    Label1->setTextFormat(Qt::PlainText);
    // The tape and its keys wait for tracing; the drag icon and the carrier are never shown.
    const std::initializer_list<QWidget*> hiddenAtStart = {List2, Command2, Command3, Picture1,
                                                           Label1};
    // A child hidden explicitly stays hidden when its window is shown. List2, Command2 and
    // Command3 appear when onCommand1Clicked shows them; Picture1 and Label1 do their work as
    // holders while hidden.
    for (QWidget* hidden : hiddenAtStart) {
        hidden->hide();
    }
    platform::keepFromScreenReaders(Label1);
}

}  // namespace calc
