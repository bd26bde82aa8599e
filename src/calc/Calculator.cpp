#include "calc/Calculator.h"
#include "calc/Texts.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "app/Accessories.h"
#include "app/DragCarrier.h"
#include "app/SharedValues.h"
#include "app/WindowHelpers.h"
#include "platform/Look.h"
#include "platform/Platform.h"
#include "platform/ReSize.h"

namespace calc {

namespace {

// Design size of the client area, in twips.
constexpr int kClientWidth = 5655;
constexpr int kClientHeight = 3360;

constexpr std::uint32_t kWindowGrey = 0xE0E0E0;

// Heights of the value list without and with the tape beside it.
constexpr int kListTop = 300;
constexpr int kListLeft = 3600;
constexpr int kListWidth = 1935;
constexpr int kListHeightAtOpen = 1785;
constexpr int kListHeightTracing = 810;
constexpr int kListHeightAlone = 2000;

// Longer display texts (a large paste) are shown cut, so the label stays quick to lay out;
// the engine, Copy and drags keep the whole text.
constexpr int kShownDisplayChars = 1000;

// Index = the operator array's index.
constexpr std::array<const char*, 5> kOperatorCaptions = {"/", "+", "X", "-", "="};
constexpr std::array<const char*, 5> kOperatorNames = {"Divide", "Plus", "Multiply", "Minus",
                                                       "Equals"};

QListWidgetItem* selectedLine(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void selectFirstLineIfNoneSelected(QListWidget* list) {
    if (selectedLine(list) == nullptr && list->count() > 0) {
        list->setCurrentRow(0);
    }
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QString& accessible = {}) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Only Tab brings the focus to a key: a key clicked with the mouse must not catch the
    // Return that follows.
    button->setFocusPolicy(Qt::TabFocus);
    if (!accessible.isEmpty()) {
        button->setAccessibleName(accessible);
    }
    return button;
}

std::string toEngine(const QString& text) {
    return text.toStdString();
}

}  // namespace

Calculator::Calculator(platform::Platform& platform, app::Accessories& accessories, QWidget* parent)
    : QMainWindow(parent), platform_(platform), accessories_(accessories), engine_(*this) {
    setObjectName(QStringLiteral("Calculator"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(app::titleText + QStringLiteral(" Drag n drop Calculator"));
    setWindowIcon(QIcon(QStringLiteral(":/calc/calculator.xpm")));
    build();
    buildTyping();
    showDisplay();
    app::CenterForm(this, platform_.screen);
    platform_.windowOrder.setTopmost(this, menustay->isChecked());
}

Calculator::~Calculator() = default;

void Calculator::build() {
    setFont(platform::systemFont(9.75));
    platform::setColors(this, platform::fromBgr(kWindowGrey), platform::fromBgr(platform::kBlack));

    auto* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("menuopt"));
    menuindex = options->addAction(QStringLiteral("&Help"));
    menuindex->setObjectName(QStringLiteral("menuindex"));
    menustay = options->addAction(QStringLiteral("&Stay on top"));
    menustay->setObjectName(QStringLiteral("menustay"));
    menustay->setCheckable(true);
    connect(menuindex, &QAction::triggered, this, [this] { accessories_.showHelp(this); });
    connect(menustay, &QAction::toggled, this,
            [this](bool on) { platform_.windowOrder.setTopmost(this, on); });

    // The client area holds the focus while no key has it, and takes it back from a clicked
    // key (the keys themselves take no focus from the mouse).
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(client_);
    client_->setFocus(Qt::OtherFocusReason);
    ReSize1 = new platform::ReSize(client_, {kClientWidth, kClientHeight}, platform_.screen);
    ReSize1->setObjectName(QStringLiteral("ReSize1"));
    const QSize design = ReSize1->designPixels();
    client_->resize(design);
    resize(design.width(), design.height() + menuBar()->sizeHint().height());

    const QRgb black = platform::fromBgr(platform::kBlack);
    const QFont keyFont = platform::sansFont(13.5, true);
    const QFont smallKeyFont = platform::sansFont(12, true);
    const QFont tapeFont = platform::serifFont(8.25, true);

    Readout = new QLabel(client_);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setAccessibleName(QStringLiteral("Display"));
    Readout->setTextFormat(Qt::PlainText);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    Readout->setLineWidth(1);
    Readout->setFont(smallKeyFont);
    platform::setColors(Readout, platform::fromBgr(platform::kWhite), black);
    Readout->installEventFilter(this);  // a right press drags the display
    new app::CarrierDropFilter(
        Readout, [this](const app::DragCarrier& carrier) { putOnReadout(carrier); },
        [this](const app::DragCarrier& carrier) { return takesOnReadout(carrier); });
    ReSize1->place(Readout, {300, 120, 2655, 375});

    // Digit keys: 7 8 9 / 4 5 6 / 1 2 3 in three columns, 0 below.
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = makeButton(client_, "number", QString::number(digit));
        key->setObjectName(QStringLiteral("number%1").arg(digit));
        key->setFont(keyFont);
        connect(key, &QPushButton::clicked, this, [this, digit] { numberClicked(digit); });
        number[digit] = key;
        if (digit == 0) {
            ReSize1->place(key, {240, 2280, 855, 375});
        } else {
            const int column = (digit - 1) % 3;
            const int row = 2 - (digit - 1) / 3;
            ReSize1->place(key, {240 + 480 * column, 720 + 480 * row, 495, 495});
        }
    }

    Decimal = makeButton(client_, "Decimal", QStringLiteral("."), QStringLiteral("Decimal point"));
    Decimal->setFont(keyFont);
    connect(Decimal, &QPushButton::clicked, this, [this] {
        engine_.DecimalKey();
        showDisplay();
    });
    ReSize1->place(Decimal, {1320, 2280, 375, 360});

    Cancel = makeButton(client_, "Cancel", QStringLiteral("C"), QStringLiteral("Clear all"));
    Cancel->setFont(smallKeyFont);
    connect(Cancel, &QPushButton::clicked, this, [this] {
        engine_.ClearKey();
        showDisplay();
        selectLastTapeLine();
    });
    ReSize1->place(Cancel, {2040, 720, 495, 495});

    CancelEntry =
        makeButton(client_, "CancelEntry", QStringLiteral("CE"), QStringLiteral("Clear entry"));
    CancelEntry->setFont(smallKeyFont);
    connect(CancelEntry, &QPushButton::clicked, this, [this] {
        engine_.ClearEntryKey();
        showDisplay();
    });
    ReSize1->place(CancelEntry, {2520, 720, 495, 495});

    const std::array<QRect, 5> operatorRects = {QRect{2520, 1200, 495, 495},
                                                {2040, 1680, 495, 495},
                                                {2040, 1200, 495, 495},
                                                {2520, 1680, 495, 495},
                                                {1920, 2280, 615, 375}};
    for (int i = 0; i < 5; ++i) {
        auto* key = makeButton(client_, "Operator", QString::fromLatin1(kOperatorCaptions[i]),
                               QString::fromLatin1(kOperatorNames[i]));
        key->setObjectName(QStringLiteral("Operator%1").arg(i));
        // "X" and "/" keep the window's font, the others are larger.
        key->setFont(i == 0 || i == 2 ? platform::systemFont(9.75) : keyFont);
        connect(key, &QPushButton::clicked, this, [this, i] { operatorClicked(i); });
        Operator[i] = key;
        ReSize1->place(key, operatorRects[i]);
    }

    past = makeButton(client_, "past", QStringLiteral("&Paste"));
    connect(past, &QPushButton::clicked, this, &Calculator::pasteClicked);
    ReSize1->place(past, {120, 2820, 795, 375});
    cop = makeButton(client_, "cop", QStringLiteral("&Copy"));
    connect(cop, &QPushButton::clicked, this, &Calculator::copyClicked);
    ReSize1->place(cop, {900, 2820, 795, 375});
    byby = makeButton(client_, "byby", QStringLiteral("&Exit"));
    connect(byby, &QPushButton::clicked, this, &QWidget::close);
    ReSize1->place(byby, {2280, 2820, 735, 375});

    Command5 = makeButton(client_, "Command5", QStringLiteral("&Delete"));
    Command5->setFont(tapeFont);
    connect(Command5, &QPushButton::clicked, this, &Calculator::deleteClicked);
    ReSize1->place(Command5, {3660, 0, 675, 315});
    Command1 = makeButton(client_, "Command1", QStringLiteral("&Trace"));
    Command1->setFont(tapeFont);
    connect(Command1, &QPushButton::clicked, this, &Calculator::traceClicked);
    ReSize1->place(Command1, {4860, 0, 555, 315});

    List1 = new QListWidget(client_);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Value list"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::setColors(List1, platform::fromBgr(kWindowGrey), black);
    List1->viewport()->installEventFilter(this);  // a right press drags an entry
    new app::CarrierDropFilter(
        List1->viewport(), [this](const app::DragCarrier& carrier) { putOnList(carrier); },
        [this](const app::DragCarrier& carrier) { return takesOnList(carrier); });
    ReSize1->place(List1, {kListLeft, kListTop, kListWidth, kListHeightAtOpen});

    List2 = new QListWidget(client_);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setAccessibleName(QStringLiteral("Tape"));
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    platform::setBoxColors(List2);
    List2->hide();
    ReSize1->place(List2, {3600, 1200, 1935, 1005});

    Command2 = makeButton(client_, "Command2", QStringLiteral("&Note"));
    Command2->setFont(tapeFont);
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, &Calculator::noteClicked);
    ReSize1->place(Command2, {3660, 2280, 495, 315});
    Command3 = makeButton(client_, "Command3", QStringLiteral("&Save"));
    Command3->setFont(tapeFont);
    Command3->hide();
    connect(Command3, &QPushButton::clicked, this, &Calculator::saveClicked);
    ReSize1->place(Command3, {4920, 2280, 615, 315});

    Frame1 = new QGroupBox(QStringLiteral("Math"), client_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    platform::setColors(Frame1, platform::fromBgr(platform::kLightGrey), black);
    ReSize1->place(Frame1, {3600, 2640, 1935, 615});
    const struct {
        QPushButton** member;
        const char* name;
        const char* function;
        const char* accessible;
        int left;
    } functions[] = {{&Command10, "Command10", "sq", "Square", 0},
                     {&Command7, "Command7", "sqr", "Square root", 480},
                     {&Command8, "Command8", "abs", "Absolute value", 960},
                     {&Command9, "Command9", "int", "Whole part", 1440}};
    for (const auto& f : functions) {
        auto* key = makeButton(Frame1, f.name, QString::fromLatin1(f.function),
                               QString::fromLatin1(f.accessible));
        const std::string function = f.function;
        connect(key, &QPushButton::clicked, this, [this, function] {
            engine_.FunctionKey(function);
            showDisplay();
        });
        *f.member = key;
        // Inside the frame: positions relative to it, scaled with the window.
        ReSize1->place(key, {f.left, 360, 495, 255});
    }

    // Outside the visible client area: holds the drag icon; and the invisible carrier.
    Picture1 = new QLabel(client_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap(QStringLiteral(":/calc/drag.xpm")));
    Picture1->hide();
    ReSize1->place(Picture1, {6840, 180, 555, 555});
    Label1 = new QLabel(QStringLiteral("Label1"), client_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->hide();
    ReSize1->place(Label1, {1080, 4920, 1515, 315});
}

void Calculator::buildTyping() {
    const std::pair<QKeySequence, QPushButton*> typedKeys[] = {
        {Qt::Key_0, number[0]},       {Qt::Key_1, number[1]},
        {Qt::Key_2, number[2]},       {Qt::Key_3, number[3]},
        {Qt::Key_4, number[4]},       {Qt::Key_5, number[5]},
        {Qt::Key_6, number[6]},       {Qt::Key_7, number[7]},
        {Qt::Key_8, number[8]},       {Qt::Key_9, number[9]},
        {Qt::Key_Period, Decimal},    {Qt::Key_Slash, Operator[0]},
        {Qt::Key_Plus, Operator[1]},  {Qt::Key_Asterisk, Operator[2]},
        {Qt::Key_Minus, Operator[3]}, {Qt::Key_Equal, Operator[4]},
        {Qt::Key_Escape, Cancel},     {Qt::Key_Delete, CancelEntry},
        {QKeySequence::Copy, cop},    {QKeySequence::Paste, past}};
    // Window shortcuts come before the focused control, so a list with the focus does not
    // take digits for a search; keys on the keypad find the same shortcuts.
    for (const auto& [keys, key] : typedKeys) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, key] { typed(key); });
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
        client_->setFocus(Qt::OtherFocusReason);
    }
    key->click();
}

void Calculator::returnPressed() {
    if (QPushButton* key = focusedKey()) {
        key->click();
    } else {
        typed(Operator[4]);
    }
}

void Calculator::showDisplay() {
    const QString text = QString::fromStdString(engine_.display());
    Readout->setText(
        text.size() > kShownDisplayChars ? text.left(kShownDisplayChars) + QChar(0x2026) : text);
}

void Calculator::selectLastTapeLine() {
    if (List2->count() > 0) {
        List2->setCurrentRow(List2->count() - 1);
        List2->scrollToBottom();
    }
}

void Calculator::tapeLine(const std::string& line) {
    List2->addItem(QString::fromStdString(line));
}

void Calculator::beepRequest() {
    platform_.beeper.beep();
}

void Calculator::messageRequest(const std::string& text) {
    platform_.dialogs.message(this, app::titleText, QString::fromStdString(text),
                              platform::Dialogs::Icon::Exclamation);
}

void Calculator::numberClicked(int index) {
    engine_.DigitKey(toEngine(number[index]->text()));
    showDisplay();
}

void Calculator::operatorClicked(int index) {
    engine_.OperatorKey(kOperatorCaptions[index]);
    showDisplay();
    selectLastTapeLine();
}

void Calculator::traceClicked() {
    traceOn_ = !traceOn_;
    if (traceOn_) {
        List2->clear();
        List2->show();
        ReSize1->place(List1, {kListLeft, kListTop, kListWidth, kListHeightTracing});
        Command2->show();
        Command3->show();
    } else {
        Command2->hide();
        Command3->hide();
        List2->hide();  // its lines stay until tracing starts again
        ReSize1->place(List1, {kListLeft, kListTop, kListWidth, kListHeightAlone});
    }
}

void Calculator::noteClicked() {
    // Cancel gives empty text, which still makes a (blank) line.
    const QString note =
        platform_.dialogs.input(this, QString::fromUtf8(kNotePrompt), app::titleText, QString());
    List2->addItem(note);
}

void Calculator::saveClicked() {
    if (List2->count() == 0) {
        return;
    }
    const QString answer = platform_.dialogs.input(this, QString::fromUtf8(kTapeDevicePrompt),
                                                   QString(), QStringLiteral("LPT1"));
    QString withoutTrailingBlanks = answer;
    while (withoutTrailingBlanks.endsWith(QLatin1Char(' '))) {
        withoutTrailingBlanks.chop(1);
    }
    if (withoutTrailingBlanks.isEmpty()) {
        return;
    }
    QStringList lines;
    lines.reserve(List2->count());
    for (int row = 0; row < List2->count(); ++row) {
        lines.push_back(List2->item(row)->text());
    }
    // "LPT1" is the default print queue, anything else a file; the outcome is not awaited and
    // failures are silent; lines written before one stay written.
    platform_.printer.writeLines(answer, lines, {});
    List2->setCurrentRow(List2->count() - 1);
}

void Calculator::deleteClicked() {
    if (QListWidgetItem* line = selectedLine(List1)) {
        delete List1->takeItem(List1->row(line));
        List1->clearSelection();
    }
    selectFirstLineIfNoneSelected(List1);
}

void Calculator::copyClicked() {
    const QString text = QString::fromStdString(engine_.display());
    if (!text.isEmpty()) {
        platform_.clipboard.setText(text);
    }
}

void Calculator::pasteClicked() {
    engine_.SetDisplay(toEngine(platform_.clipboard.text()), false);
    showDisplay();
}

QMimeData* Calculator::prepareDrag(DragOrigin origin) {
    if (origin == FromList) {
        const QListWidgetItem* line = selectedLine(List1);
        Label1->setText(line != nullptr ? line->text() : QString());
    } else {
        Label1->setText(QString::fromStdString(engine_.display()));
    }
    dragOrigin_ = origin;
    return app::DragCarrier::fromCalculator(Label1->text()).toMime();
}

void Calculator::startDrag(DragOrigin origin) {
    // Qt disposes of the drag object once the drag has ended.
    auto* drag = new QDrag(this);
    drag->setMimeData(prepareDrag(origin));
    drag->setPixmap(Picture1->pixmap());
    drag->setHotSpot(QPoint(drag->pixmap().width() / 2, drag->pixmap().height() / 2));
    runDrag(*drag);
}

void Calculator::runDrag(QDrag& drag) {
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
    engine_.SetDisplay(toEngine(carrier.text), true);
    showDisplay();
}

void Calculator::putOnList(const app::DragCarrier& carrier) {
    List1->addItem(carrier.text);
    selectFirstLineIfNoneSelected(List1);
}

bool Calculator::eventFilter(QObject* watched, QEvent* event) {
    // Events can arrive while the controls are still being built.
    const bool ours = watched == Readout || (List1 != nullptr && watched == List1->viewport());
    if (!ours) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        startDrag(watched == Readout ? FromDisplay : FromList);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace calc
