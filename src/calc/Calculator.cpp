/*
 * Joins the calculator's window to its arithmetic: clicks, typed keys and drops become calls on
 * the engine, and after a call that can change the number the engine's text is copied back to the
 * display. Typed keys click the same buttons as the mouse, so both take one path into the engine.
 * While it works out a key the engine calls back for tape lines, beeps and messages, which is why
 * the last tape line is selected only after the engine call has returned.
 */
#include "calc/Calculator.h"
#include "calc/Texts.h"

#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "app/Accessories.h"
#include "app/DragCarrier.h"
#include "app/SharedValues.h"
#include "app/WindowHelpers.h"
#include "calc/CalculatorForm.h"
#include "platform/Platform.h"
#include "platform/ReSize.h"

namespace calc {

namespace {

// Longer display texts (a large paste) are shown cut, so the label stays quick to lay out;
// the engine, Copy and drags keep the whole text.
constexpr int kShownDisplayChars = 1000;

// Null means that nothing is selected, and the callers test for it. The item still belongs to the
// list.
QListWidgetItem* selectedLine(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

// Run after a line is added or deleted, so that the next Delete or drag has a line to work on. An
// existing selection stays, and an empty list is left alone.
void selectFirstLineIfNoneSelected(QListWidget* list) {
    if (selectedLine(list) == nullptr && list->count() > 0) {
        list->setCurrentRow(0);
    }
}

std::string toEngine(const QString& text) {
    return text.toStdString();
}

}  // namespace

// The engine is handed this window as its sink while the window is still being built; that works
// because the engine's constructor just stores the reference and calls nothing on it.
Calculator::Calculator(platform::Platform& platform, app::Accessories& accessories, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      accessories_(accessories),
      engine_(*this),
      ui_(std::make_unique<CalculatorForm>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    ui_->setupUi(this, platform_.screen);
    // No key has the focus at open: the client area holds it (the keys take none from the
    // mouse), so Return is "=".
    ui_->client->setFocus(Qt::OtherFocusReason);
    connectControls();
    takeDrags();
    buildTyping();
    showDisplay();
    app::CenterForm(this, platform_.screen);
    // toggled reports later changes only, so the state the menu item opens with is applied by
    // hand.
    platform_.windowOrder.setTopmost(this, ui_->menustay->isChecked());
}

// Defined here because the header only declares CalculatorForm, and unique_ptr needs the complete
// type to delete it.
Calculator::~Calculator() = default;

void Calculator::connectControls() {
    connect(ui_->menuindex, &QAction::triggered, this, [this] { accessories_.showHelp(this); });
    connect(ui_->menustay, &QAction::toggled, this,
            [this](bool on) { platform_.windowOrder.setTopmost(this, on); });
    for (int k = 0; k < int(ui_->number.size()); ++k) {
        connect(ui_->number[k], &QPushButton::clicked, this, [this, k] { onNumberClicked(k); });
    }
    for (int k = 0; k < int(ui_->Operator.size()); ++k) {
        connect(ui_->Operator[k], &QPushButton::clicked, this, [this, k] { onOperatorClicked(k); });
    }
    for (QPushButton* key : {ui_->Command10, ui_->Command7, ui_->Command8, ui_->Command9}) {
        connect(key, &QPushButton::clicked, this, [this, key] { onMathKeyClicked(key); });
    }
    const std::pair<QPushButton*, void (Calculator::*)()> keys[] = {
        {ui_->Decimal, &Calculator::onDecimalClicked},
        {ui_->Cancel, &Calculator::onCancelClicked},
        {ui_->CancelEntry, &Calculator::onCancelEntryClicked},
        {ui_->past, &Calculator::onPastClicked},
        {ui_->cop, &Calculator::onCopClicked},
        {ui_->Command5, &Calculator::onCommand5Clicked},
        {ui_->Command1, &Calculator::onCommand1Clicked},
        {ui_->Command2, &Calculator::onCommand2Clicked},
        {ui_->Command3, &Calculator::onCommand3Clicked}};
    for (const auto& [key, handler] : keys) {
        connect(key, &QPushButton::clicked, this, handler);
    }
    connect(ui_->byby, &QPushButton::clicked, this, &QWidget::close);
}

void Calculator::takeDrags() {
    // A right press drags the display or a value list entry.
    ui_->Readout->installEventFilter(this);
    // Mouse events over the entries reach the list's viewport, not the list itself, so the filter
    // sits there and eventFilter compares with the viewport.
    ui_->List1->viewport()->installEventFilter(this);
    new app::CarrierDropFilter(
        ui_->Readout, [this](const app::DragCarrier& carrier) { putOnReadout(carrier); },
        [this](const app::DragCarrier& carrier) { return takesOnReadout(carrier); });
    new app::CarrierDropFilter(
        ui_->List1->viewport(), [this](const app::DragCarrier& carrier) { putOnList(carrier); },
        [this](const app::DragCarrier& carrier) { return takesOnList(carrier); });
}

void Calculator::buildTyping() {
    const CalculatorForm& ui = *ui_;
    // The Operator indices follow the form's order: / + X - =. The asterisk at index 2 therefore
    // runs the key captioned X, and reordering the array would make typed keys run the wrong
    // operation.
    const std::pair<QKeySequence, QPushButton*> typedKeys[] = {
        {Qt::Key_0, ui.number[0]},       {Qt::Key_1, ui.number[1]},
        {Qt::Key_2, ui.number[2]},       {Qt::Key_3, ui.number[3]},
        {Qt::Key_4, ui.number[4]},       {Qt::Key_5, ui.number[5]},
        {Qt::Key_6, ui.number[6]},       {Qt::Key_7, ui.number[7]},
        {Qt::Key_8, ui.number[8]},       {Qt::Key_9, ui.number[9]},
        {Qt::Key_Period, ui.Decimal},    {Qt::Key_Slash, ui.Operator[0]},
        {Qt::Key_Plus, ui.Operator[1]},  {Qt::Key_Asterisk, ui.Operator[2]},
        {Qt::Key_Minus, ui.Operator[3]}, {Qt::Key_Equal, ui.Operator[4]},
        {Qt::Key_Escape, ui.Cancel},     {Qt::Key_Delete, ui.CancelEntry},
        {QKeySequence::Copy, ui.cop},    {QKeySequence::Paste, ui.past}};
    // Window shortcuts come before the focused control, so a list with the focus does not
    // take digits for a search; keys on the keypad find the same shortcuts.
    for (const auto& [keys, key] : typedKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, key = key] { typed(key); });
    }
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &Calculator::returnPressed);
    }
}

QPushButton* Calculator::focusedKey() const {
    return qobject_cast<QPushButton*>(focusWidget());
}

void Calculator::typed(QPushButton* key) {
    if (focusedKey() != nullptr) {
        ui_->client->setFocus(Qt::OtherFocusReason);
    }
    key->click();
}

void Calculator::returnPressed() {
    // The focus stays on the key here, so pressing Return again repeats it: with 5 focused, two
    // Returns key 55. typed() would have moved the focus away first.
    if (QPushButton* key = focusedKey()) {
        key->click();
    } else {
        typed(ui_->Operator[4]);
    }
}

void Calculator::showDisplay() {
    const QString text = QString::fromStdString(engine_.display());
    ui_->Readout->setText(
        text.size() > kShownDisplayChars ? text.left(kShownDisplayChars) + QChar(0x2026) : text);
}

void Calculator::selectLastTapeLine() {
    if (ui_->List2->count() > 0) {
        ui_->List2->setCurrentRow(ui_->List2->count() - 1);
        ui_->List2->scrollToBottom();
    }
}

void Calculator::tapeLine(const std::string& line) {
    // Numbers and keys pass as they are; the engine's few words ("Clear all") are translated.
    ui_->List2->addItem(QCoreApplication::translate("calc", line.c_str()));
}

void Calculator::beepRequest() {
    platform_.beeper.beep();
}

void Calculator::messageRequest(const std::string& text) {
    // The engine's messages are the English texts of calc/Texts.h.
    platform_.dialogs.message(this, app::titleText,
                              QCoreApplication::translate("calc", text.c_str()),
                              platform::Dialogs::Icon::Exclamation);
}

void Calculator::onNumberClicked(int index) {
    engine_.DigitKey(toEngine(ui_->number[index]->text()));
    showDisplay();
}

void Calculator::onDecimalClicked() {
    engine_.DecimalKey();
    showDisplay();
}

void Calculator::onCancelClicked() {
    engine_.ClearKey();
    showDisplay();
    selectLastTapeLine();
}

void Calculator::onCancelEntryClicked() {
    engine_.ClearEntryKey();
    showDisplay();
}

void Calculator::onOperatorClicked(int index) {
    // The captions double as the engine's key names; one it does not know, such as * for X, would
    // be ignored.
    engine_.OperatorKey(toEngine(ui_->Operator[index]->text()));
    showDisplay();
    selectLastTapeLine();
}

void Calculator::onMathKeyClicked(const QPushButton* key) {
    engine_.FunctionKey(toEngine(key->text()));
    showDisplay();
}

void Calculator::onCommand1Clicked() {
    traceOn_ = !traceOn_;
    if (traceOn_) {
        ui_->List2->clear();
        ui_->List2->show();
        // Shrinks the value list to make room: it then ends at 300 + 810 = 1110 twips, above the
        // tape's top at 1200.
        ui_->ReSize1->place(ui_->List1, kValueListTracing);
        ui_->Command2->show();
        ui_->Command3->show();
    } else {
        ui_->Command2->hide();
        ui_->Command3->hide();
        ui_->List2->hide();  // its lines stay until tracing starts again
        // At this height the list ends at 300 + 2000 = 2300 twips, past the top of Note and Save
        // at 2280, so those keys have to be hidden.
        ui_->ReSize1->place(ui_->List1, kValueListAlone);
    }
}

void Calculator::onCommand2Clicked() {
    // Cancel gives empty text, which still makes a (blank) line.
    const QString note = platform_.dialogs.input(
        this, QCoreApplication::translate("calc", kNotePrompt), app::titleText, QString());
    // Added directly and not through tapeLine, so the user's words are not looked up as a
    // translation.
    ui_->List2->addItem(note);
}

void Calculator::onCommand3Clicked() {
    if (ui_->List2->count() == 0) {
        return;
    }
    const QString answer =
        platform_.dialogs.input(this, QCoreApplication::translate("calc", kTapeDevicePrompt),
                                QString(), QStringLiteral("LPT1"));
    // The trimmed copy only decides whether anything was entered: a cancelled or all-blank answer
    // ends here, while any other is passed on exactly as typed, trailing blanks included.
    QString withoutTrailingBlanks = answer;
    while (withoutTrailingBlanks.endsWith(QLatin1Char(' '))) {
        withoutTrailingBlanks.chop(1);
    }
    if (withoutTrailingBlanks.isEmpty()) {
        return;
    }
    QStringList lines;
    lines.reserve(ui_->List2->count());
    for (int row = 0; row < ui_->List2->count(); ++row) {
        lines.push_back(ui_->List2->item(row)->text());
    }
    // "LPT1" is the default print queue, anything else a file; the outcome is not awaited and
    // failures are silent; lines written before one stay written.
    platform_.printer.writeLines(answer, lines, {});
    ui_->List2->setCurrentRow(ui_->List2->count() - 1);
}

void Calculator::onCommand5Clicked() {
    if (QListWidgetItem* line = selectedLine(ui_->List1)) {
        delete ui_->List1->takeItem(ui_->List1->row(line));
        // Qt moves the selection to a neighbour of the removed line; clearing it lets the first
        // line be chosen instead. With A, B, C and B deleted, A ends up selected, not C.
        ui_->List1->clearSelection();
    }
    selectFirstLineIfNoneSelected(ui_->List1);
}

void Calculator::onCopClicked() {
    const QString text = QString::fromStdString(engine_.display());
    if (!text.isEmpty()) {
        platform_.clipboard.setText(text);
    }
}

void Calculator::onPastClicked() {
    // false keeps the entry state, so the pasted text counts as a new operand only if a number was
    // already being keyed; otherwise the next digit replaces it.
    engine_.SetDisplay(toEngine(platform_.clipboard.text()), false);
    showDisplay();
}

QMimeData* Calculator::prepareDrag(DragOrigin origin) {
    if (origin == FromList) {
        const QListWidgetItem* line = selectedLine(ui_->List1);
        ui_->Label1->setText(line != nullptr ? line->text() : QString());
    } else {
        ui_->Label1->setText(QString::fromStdString(engine_.display()));
    }
    // Noted before the drag starts, because takesOnReadout and takesOnList judge the drop by it.
    dragOrigin_ = origin;
    return app::DragCarrier::fromCalculator(ui_->Label1->text()).toMime();
}

void Calculator::startDrag(DragOrigin origin) {
    // Qt disposes of the drag object once the drag has ended.
    auto* drag = new QDrag(this);
    drag->setMimeData(prepareDrag(origin));
    drag->setPixmap(ui_->Picture1->pixmap());
    drag->setHotSpot(QPoint(drag->pixmap().width() / 2, drag->pixmap().height() / 2));
    runDrag(*drag);
}

void Calculator::runDrag(QDrag& drag) {
    // Copy is the sole action offered, so the value also stays where it was dragged from. exec
    // returns when the drag is over.
    drag.exec(Qt::CopyAction);
}

bool Calculator::takesOnReadout(const app::DragCarrier& carrier) const {
    // Only a value list entry of this calculator becomes the number being keyed.
    return carrier.source == app::DragCarrier::Source::Calculator && dragOrigin_ == FromList;
}

bool Calculator::takesOnList(const app::DragCarrier& carrier) const {
    return carrier.source == app::DragCarrier::Source::Calculator && dragOrigin_ == FromDisplay;
}

void Calculator::putOnReadout(const app::DragCarrier& carrier) {
    // true makes the value a keyed number: after 5 and +, dropping 3 and pressing = gives 8.
    engine_.SetDisplay(toEngine(carrier.text), true);
    showDisplay();
}

void Calculator::putOnList(const app::DragCarrier& carrier) {
    ui_->List1->addItem(carrier.text);
    selectFirstLineIfNoneSelected(ui_->List1);
}

bool Calculator::eventFilter(QObject* watched, QEvent* event) {
    const bool ours = watched == ui_->Readout || watched == ui_->List1->viewport();
    if (!ours) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        startDrag(watched == ui_->Readout ? FromDisplay : FromList);
        // Swallowing the press keeps it from the list, so a right press does not change the
        // selection, and the entry dragged is the one that was already selected.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace calc
