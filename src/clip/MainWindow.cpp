#include "clip/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "app/Accessories.h"
#include "app/Autostart.h"
#include "app/FramePlacement.h"
#include "app/SharedState.h"
#include "app/StartUp.h"
#include "app/Texts.h"
#include "app/WindowHelpers.h"
#include "clip/BufferBox.h"
#include "clip/BufferCommands.h"
#include "clip/BufferDrag.h"
#include "clip/HistoryKeeper.h"
#include "clip/Icons.h"
#include "clip/MainForm.h"
#include "clip/PopupWindow.h"
#include "clip/SaveOpenPrint.h"
#include "clip/TextCount.h"
#include "clip/Texts.h"
#include "clip/TrayIcon.h"
#include "platform/FitLabel.h"
#include "platform/LabelButton.h"
#include "platform/Look.h"
#include "platform/MessageLine.h"
#include "platform/Platform.h"
#include "platform/PopupKey.h"

namespace clip {

namespace {

constexpr double kShareOfScreen = 0.7;
constexpr int kPollStartMs = 1000;
constexpr int kPollMinimisedMs = 300;
constexpr int kPollOpenMs = 5000;
constexpr int kIconBlinkMs = 600;
// The key a chosen clip is pasted with: GTK and Qt programs paste the clipboard with it (and
// with Shift+Insert); xterm takes it as a literal ^V, which is safer than Shift+Insert there,
// as xterm pastes the PRIMARY selection with that, not the text chosen.
constexpr auto kPasteKey = platform::Paster::Key::CtrlV;
// Exit waits this long at most for the kept history to be written.
constexpr std::chrono::seconds kHistoryExitWait{10};

const QRgb kGrey = platform::fromBgr(platform::kLightGrey);
const QRgb kBlackText = platform::fromBgr(platform::kBlack);
const QRgb kRedText = platform::fromBgr(platform::kRed);

using RowLabels = std::array<platform::LabelButton*, MainForm::kRows> MainForm::*;

/// What the row's label buttons tell: the status line while the mouse is over one, and the
/// name a screen reader says; both end in the buffer number shown in the row.
struct RowLabelText {
    RowLabels labels;
    RowLabelWords words;
};
const std::array kRowLabelTexts{
    RowLabelText{&MainForm::c, kFocusWords},     RowLabelText{&MainForm::cut, kCutWords},
    RowLabelText{&MainForm::cop, kCopyWords},    RowLabelText{&MainForm::paste, kPasteWords},
    RowLabelText{&MainForm::s, kSelectAllWords}, RowLabelText{&MainForm::Label1, kSaveWords},
    RowLabelText{&MainForm::del, kDeleteWords},
};

/// The option items and the settings elements they are kept in.
struct OptionItem {
    QAction* MainForm::*item;
    const app::OptionElement& option;
};
const std::array kOptionItems{
    OptionItem{&MainForm::menuring, app::kRingBellOption},
    OptionItem{&MainForm::menuann, app::kAnnotateOption},
    OptionItem{&MainForm::menustay, app::kStayOnTopOption},
    OptionItem{&MainForm::menukeep, app::kKeepHistoryOption},
    OptionItem{&MainForm::menutray, app::kShowInTrayOption},
    OptionItem{&MainForm::menusel, app::kCaptureSelectionOption},
    OptionItem{&MainForm::menupasting, app::kPasteAfterChoosingOption},
    OptionItem{&MainForm::menumin, app::kMinimizeOption},
};

}  // namespace

MainWindow::MainWindow(platform::Platform& platform, app::SharedState& state,
                       app::Accessories& accessories)
    : platform_(platform),
      state_(state),
      accessories_(accessories),
      ui_(std::make_unique<MainForm>()) {
    setObjectName(QStringLiteral("pastoro"));
    ui_->setupUi(this, platform_.screen);
    for (int k = 0; k < MainForm::kRows; ++k) {
        updateRowNames(k, k);
    }
    makeHelpers();
    connectRowCommands();
    connectRowBoxes();
    connectStatusTexts();
    bindOptions();
    connectMenuCommands();
    connectPrinter();
    connectTimers();
    connect(this, &QWidget::windowIconChanged, this,
            [this](const QIcon& icon) { tray_->setIcon(icon); });
    setWindowIcon(closedFolderIcon());
    connect(&platform_.clipboard, &platform::Clipboard::readFinished, this,
            [this](const platform::ClipRead& read) {
                untilHistory_.run([this, read] { onClipboardRead(read); });
            });
}

MainWindow::~MainWindow() = default;

void MainWindow::makeHelpers() {
    commands_ =
        std::make_unique<BufferCommands>(*this, ui_->t, platform_.clipboard, *ui_->Timer3,
                                         [this](const QString& text) { ShowMessage(text); });
    drag_ = std::make_unique<BufferDrag>(*this, *commands_, ui_->t, *ui_->Text1);
    files_ = std::make_unique<SaveOpenPrint>(*this, *commands_, ui_->t, platform_, state_,
                                             [this](int row) { return shownBuffer(row); });
    finder_ = std::make_unique<BufferFinder>(
        this,
        [this] {
            // Edits waiting in the boxes are searched too.
            writeBackEdits();
            return FindSnapshot::of(history_);
        },
        [this](const std::optional<BufferFinder::Found>& found) { showFound(found); });
    tray_ = std::make_unique<TrayIcon>(TrayIcon::Hooks{
        [this] { return summarizeForTray(historyWithEdits()); },
        [this](int n) { untilHistory_.run([this, n] { bringBack(n); }); },
        [this] { showPopup(); },
        [this] { toggleFromTray(); },
        [this] {
            showNormal();
            raise();
            activateWindow();
        },
        [this] { exitProgram(); },
        state_.programDir,
    });
    popup_ = std::make_unique<PopupWindow>(
        platform_.screen,
        PopupWindow::Hooks{
            [this] {
                writeBackEdits();  // an edit waiting in a box is listed
                return PopupSnapshot::of(history_);
            },
            [this](int n) { untilHistory_.run([this, n] { chooseFromPopup(n); }); },
        });
    keeper_ = std::make_unique<HistoryKeeper>(QDir(state_.programDir).absolutePath().toStdString(),
                                              history_,
                                              [this](const QString& text, const QString& detail) {
                                                  ShowMessage(text);
                                                  ui_->er->setToolTip(detail);
                                              });
}

// An old message never outlives a command: each one clears the line before it runs, and a
// refusal or confirmation then shows its own text.
template <class Run>
auto MainWindow::command(Run run) {
    return [this, run](auto&&... args) {
        if constexpr (std::is_invocable_v<Run>) {
            // A menu action's checked flag is of no use here.
            untilHistory_.run([this, run] {
                clearMessage();
                run();
            });
        } else {
            untilHistory_.run([this, run, args...] {
                clearMessage();
                run(args...);
            });
        }
    };
}

void MainWindow::connectRowCommands() {
    BufferCommands& cmd = *commands_;
    using platform::LabelButton;
    for (int k = 0; k < MainForm::kRows; ++k) {
        const auto i = std::size_t(k);
        connect(ui_->c[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.focusRow(k); }));
        connect(ui_->s[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.selectRow(k); }));
        connect(ui_->cop[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.copyRow(k); }));
        connect(ui_->cut[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.cutRow(k); }));
        connect(ui_->paste[i], &LabelButton::clicked, this,
                command([&cmd, k] { cmd.pasteRow(k); }));
        connect(ui_->del[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.deleteRow(k); }));
        connect(ui_->Label1[i], &LabelButton::clicked, this,
                command([this, k] { files_->SaveSelection(k); }));
        connect(ui_->t[i], &BufferBox::rightPressed, this,
                [this](int row, int) { drag_->startDrag(row); });
        connect(ui_->t[i], &BufferBox::carrierDropped, this,
                command([this](int row, const app::DragCarrier& carrier) {
                    drag_->dropOnBox(row, carrier);
                }));
    }
}

void MainWindow::connectRowBoxes() {
    for (BufferBox* box : ui_->t) {
        connect(box, &QPlainTextEdit::textChanged, this,
                [this, row = box->row()] { onTTextChanged(row); });
        connect(box, &BufferBox::focusGained, this,
                [this](int row) { ui_->Shape1[std::size_t(row)]->show(); });
        connect(box, &BufferBox::focusLost, this,
                [this](int row) { ui_->Shape1[std::size_t(row)]->hide(); });
    }
    connect(ui_->VScroll1, &QScrollBar::valueChanged, this, &MainWindow::ShowBuffers);
}

void MainWindow::connectStatusTexts() {
    for (const RowLabelText& texts : kRowLabelTexts) {
        if (texts.words.status == nullptr) {
            continue;
        }
        const QString status = QCoreApplication::translate("clip", texts.words.status);
        for (int k = 0; k < MainForm::kRows; ++k) {
            connect((*ui_.*texts.labels)[std::size_t(k)], &platform::LabelButton::hovered, this,
                    [this, status, k] { setStatus(status + ui_->c[std::size_t(k)]->text()); });
        }
    }
    for (BufferBox* box : ui_->t) {
        connect(box, &BufferBox::hovered, this,
                [this](int row) { setStatus(kBufferStatus + ui_->c[std::size_t(row)]->text()); });
    }
    connect(ui_->Image1, &platform::LabelButton::hovered, this,
            [this] { setStatus(kPrinterStatus); });
    // The length labels and the two lines themselves clear the status line.
    QList<QWidget*> clearing{ui_->where, ui_->er};
    clearing.append({ui_->info.begin(), ui_->info.end()});
    for (QWidget* label : clearing) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
}

void MainWindow::bindOptions() {
    // Each option is kept in its settings element (in memory) as soon as it is toggled.
    for (const OptionItem& option : kOptionItems) {
        connect(*ui_.*option.item, &QAction::triggered, this,
                [this, &element = option.option](bool on) {
                    state_.settings[std::size_t(element.element)] =
                        on ? element.checked : element.cleared;
                });
    }
}

void MainWindow::connectMenuCommands() {
    BufferCommands& cmd = *commands_;
    const MainForm& ui = *ui_;
    connect(ui.menuopen, &QAction::triggered, this, command([this] { files_->OpenIntoFocused(); }));
    connect(ui.menusave, &QAction::triggered, this,
            command([this] { files_->SaveFocusedSelection(); }));
    connect(ui.menuprint, &QAction::triggered, this, command([this] { files_->PrintSelection(); }));
    connect(ui.menuexit, &QAction::triggered, this, &MainWindow::exitProgram);
    connect(ui.menucut, &QAction::triggered, this, command([&cmd] { cmd.CutSelection(); }));
    connect(ui.menucopy, &QAction::triggered, this, command([&cmd] { cmd.CopySelection(); }));
    connect(ui.menupaste, &QAction::triggered, this, command([&cmd] { cmd.PasteClipboard(); }));
    connect(ui.menudelete, &QAction::triggered, this, command([&cmd] { cmd.DeleteSelection(); }));
    connect(ui.menuall, &QAction::triggered, this, command([&cmd] { cmd.SelectAll(); }));
    connect(ui.menufind, &QAction::triggered, this, command([this] { findText(); }));
    connect(ui.menufindnext, &QAction::triggered, this, command([this] { findNext(); }));
    connect(ui.menukeep, &QAction::triggered, this, &MainWindow::onMenukeepTriggered);
    connect(ui.menutray, &QAction::triggered, this, [this] { applyTray(); });
    connect(ui.menusel, &QAction::triggered, this, [this] { applySelection(); });
    connect(ui.menuauto, &QAction::triggered, this, &MainWindow::applyStartWithDesktop);
    connect(ui.menucald, &QAction::triggered, this, [this] { accessories_.showCalendar(); });
    connect(ui.menucalc, &QAction::triggered, this, [this] { accessories_.showCalculator(); });
    connect(ui.menustay, &QAction::triggered, this, [this] { applyStayOnTop(); });
    connect(ui.menuindex, &QAction::triggered, this, &MainWindow::onMenuindexTriggered);
    connect(ui.menupopupkey, &QAction::triggered, this,
            command([this] { onMenupopupkeyTriggered(); }));
    connect(&platform_.shortcut, &platform::GlobalShortcut::activated, this,
            &MainWindow::showPopup);
    connect(&platform_.shortcut, &platform::GlobalShortcut::taken, this,
            [this](const QKeySequence& key) { tellOfShortcut(key, kShortcutTakenText); });
    connect(&platform_.shortcut, &platform::GlobalShortcut::notOnKeyboard, this,
            [this](const QKeySequence& key) { tellOfShortcut(key, kShortcutNotOnKeyboardText); });
}

void MainWindow::connectPrinter() {
    connect(ui_->Image1, &platform::LabelButton::clicked, this,
            command([this] { files_->PrintSelection(); }));
    new app::CarrierDropFilter(ui_->Image1, [this](const app::DragCarrier& carrier) {
        clearMessage();
        files_->PrintDropped(carrier.text);
    });
}

void MainWindow::connectTimers() {
    connect(ui_->Timer1, &QTimer::timeout, this, &MainWindow::onTimer1Timeout);
    connect(ui_->Timer2, &QTimer::timeout, this, &MainWindow::onTimer2Timeout);
    connect(ui_->Timer3, &QTimer::timeout, this, &MainWindow::onTimer3Timeout);
    connect(ui_->Timer4, &QTimer::timeout, this, &MainWindow::onTimer4Timeout);
}

void MainWindow::onTTextChanged(int row) {
    bufferChanged_ = true;
    updateLengthOfBox(row);
}

void MainWindow::onMenuindexTriggered() {
    // Out of the top band, so the viewer is not hidden behind this window; the next refresh
    // puts the option's state back.
    platform_.windowOrder.setTopmost(this, false);
    accessories_.showHelp();
}

bool MainWindow::load() {
    setWindowTitle(app::titleText);
    if (app::StartUp(platform_, state_) == app::StartOutcome::End) {
        return false;
    }

    const auto& settings = state_.settings;
    for (const OptionItem& option : kOptionItems) {
        (*ui_.*option.item)->setChecked(app::isChecked(settings, option.option));
    }
    ui_->menuauto->setChecked(QFileInfo::exists(app::autostartEntryPath()));

    const QSize screen = platform_.screen.screenPixels();
    resize(int(screen.width() * kShareOfScreen), int(screen.height() * kShareOfScreen));
    app::CenterForm(this, platform_.screen);
    // The share is the window's as the user sees it, frame included.
    app::placeWhenFramed(this, platform_.screen, kShareOfScreen);

    ui_->Timer1->setInterval(kPollStartMs);
    ui_->Timer1->start();

    // A kept history comes back before the clipboard's content is taken, so that content is
    // seen as a clip that came after it, and the first poll compares with the kept buffer 0.
    // It is read off the window's thread: the window shows at once, and reads and commands
    // wait for the history meanwhile.
    if (ui_->menukeep->isChecked()) {
        untilHistory_.startHolding();
        keeper_->restoreInBackground([this](bool restored) { historyIn(restored); });
    }

    // The clipboard's present content arrives as its first read; the window does not wait.
    platform_.clipboard.start();

    ui_->Timer2->setInterval(kIconBlinkMs);
    ui_->Timer2->stop();

    applyStayOnTop();
    applyTray();
    applyPopupKey();
    return true;
}

void MainWindow::historyIn(bool restored) {
    if (restored) {
        capture_.historyRestored();
        if (isVisible() && !isMinimized()) {
            ShowBuffers(viewStart_);
        }
    }
    untilHistory_.historyIn();
}

void MainWindow::applyStartWithDesktop(bool on) {
    QStringList arguments;
    if (!state_.givenHome.isEmpty()) {
        arguments << QStringLiteral("--home") << state_.givenHome;
    }
    arguments << QStringLiteral("--minimized");
    const QString failed = on ? app::writeAutostartEntry(app::autostartEntry(
                                    QCoreApplication::applicationFilePath(), arguments))
                              : app::removeAutostartEntry();
    if (!failed.isEmpty()) {
        ui_->menuauto->setChecked(!on);
        platform_.dialogs.message(this, app::titleText, kAutostartNotChangedText.arg(failed));
    }
    const app::OptionElement& option = app::kStartWithDesktopOption;
    state_.settings[std::size_t(option.element)] =
        ui_->menuauto->isChecked() ? option.checked : option.cleared;
}

void MainWindow::showAtStart() {
    if (ui_->menumin->isChecked() || state_.startMinimized) {
        minimizedStartPending_ = true;
        QTimer::singleShot(1000, this, [this] { minimizedStartPending_ = false; });
        showMinimized();
    } else {
        show();
    }
}

void MainWindow::exitProgram() {
    saveSettings();
    // Edits still waiting in the boxes belong to the kept history too.
    writeBackEdits();
    keeper_->finish(kHistoryExitWait);
    platform_.process.end(0);
}

void MainWindow::saveSettings() {
    if (!state_.settingsWritable) {
        return;
    }
    const app::SettingsFile file(QDir(state_.programDir).absolutePath().toStdString());
    if (const app::FileResult saved = file.SaveSettings(state_.settings); !saved) {
        platform_.dialogs.message(
            this, app::titleText,
            settingsNotSavedToText(QString::fromStdString(file.path().string()),
                                   app::reasonWords(saved.error())));
    }
}

void MainWindow::ShowMessage(const QString& text) {
    platform_.beeper.beep();
    ui_->er->say(text);
    ui_->er->setToolTip(QString());  // an earlier message's reason is not this one's
    ui_->Timer4->start();
}

void MainWindow::showNotice(const QString& text, const QString& detail) {
    ui_->er->say(text);
    ui_->er->setToolTip(detail);
    ui_->Timer4->start();
}

void MainWindow::clearMessage() {
    if (ui_->Timer4->isActive()) {
        onTimer4Timeout();
    }
}

void MainWindow::onTimer4Timeout() {
    ui_->er->setText(QString());
    ui_->er->setToolTip(QString());
    ui_->Timer4->stop();
}

void MainWindow::setStatus(const QString& text) {
    ui_->where->setText(text);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The length labels and the two lines themselves clear the status line.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == ui_->where || watched == ui_->er ||
            std::find(ui_->info.begin(), ui_->info.end(), watched) != ui_->info.end()) {
            setStatus(QString());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::shownBuffer(int row) const {
    return ui_->c[std::size_t(row)]->text().toInt();
}

void MainWindow::updateRowNames(int row, int buffer) {
    const auto i = std::size_t(row);
    const QString suffix = kRowSuffix.arg(buffer);
    for (const RowLabelText& texts : kRowLabelTexts) {
        (*ui_.*texts.labels)[i]->setAccessibleName(
            QCoreApplication::translate("clip", texts.words.action) + suffix);
    }
    ui_->t[i]->setAccessibleName(kBoxName.arg(buffer));
    // The length itself is the label's name, heard as it changes.
    ui_->info[i]->setAccessibleDescription(kLengthName.arg(buffer));
}

const ClipHistory& MainWindow::historyWithEdits() {
    writeBackEdits();
    return history_;
}

void MainWindow::writeBackEdits() {
    if (!bufferChanged_) {
        return;
    }
    for (int k = 0; k < MainForm::kRows; ++k) {
        BufferBox* boxK = ui_->t[std::size_t(k)];
        // A box that shows only the beginning of a huge buffer is never written back.
        if (boxK->edited() && boxK->showsWholeText()) {
            const int n = shownBuffer(k);
            const QByteArray text = boxK->text().toUtf8();
            if (text != history_.bytes(n)) {
                history_.setBytes(n, text);
            }
        }
        boxK->markInStep();
    }
    bufferChanged_ = false;
}

void MainWindow::ShowBuffers(int first) {
    writeBackEdits();
    viewStart_ = first;
    for (int k = 0; k < MainForm::kRows; ++k) {
        const auto i = std::size_t(k);
        const int n = first + k;
        BufferBox* boxK = ui_->t[i];
        boxK->showBuffer(n, history_.revision(n), history_.bytes(n));
        ui_->c[i]->setText(QString::number(n));
        const qsizetype length = history_.characterCount(n);
        ui_->info[i]->setText(ClipHistory::lengthText(length));
        markPartRow(k, !boxK->showsWholeText(), length);
        updateRowNames(k, n);
        boxK->markInStep();
    }
    bufferChanged_ = false;
    tray_->refresh();  // edits written back may have emptied or filled a buffer
}

void MainWindow::updateLengthOfBox(int row) {
    const auto i = std::size_t(row);
    // A box that shows only part of its buffer is read-only; its row keeps the whole length.
    if (ui_->t[i]->showsWholeText() && ui_->t[i]->edited()) {
        const qsizetype length = characterCount(ui_->t[i]->text());
        ui_->info[i]->setText(ClipHistory::lengthText(length));
        markPartRow(row, false, length);
    }
}

void MainWindow::markPartRow(int row, bool part, qint64 length) {
    const auto i = std::size_t(row);
    ui_->Label2[i]->setText(part ? kPartRowLabel : kWholeRowLabel);
    platform::setColors(ui_->Label2[i], kGrey, part ? kRedText : kBlackText);
    const QString note = part ? kPartNote : QString();
    ui_->Label2[i]->setToolTip(note);
    // The exact count, however the label had to shorten or shrink it.
    const QString count = kCharactersTip.arg(length);
    ui_->info[i]->setToolTip(note.isEmpty() ? count : count + QLatin1Char('\n') + note);
}

void MainWindow::onClipboardRead(const platform::ClipRead& read) {
    const Capture::Reply reply = capture_.clipboardRead(read);
    if (reply.buffer0Started && isVisible() && !isMinimized() && viewStart_ == 0) {
        ShowBuffers(viewStart_);
    }
    if (reply.offerBuffer0) {
        platform_.clipboard.setUtf8(history_.bytes(0));
    }
    if (reply.tooLarge) {
        showNotice(kClipTooLargeText);
    }
    if (reply.pollIfCapturing && countsAsMinimised()) {
        onTimer1Timeout();
    }
}

bool MainWindow::countsAsMinimised() const {
    if (isMinimized()) {
        return true;
    }
    // A Wayland compositor may ignore a minimise and never tells whether a window is
    // minimised: there the window also counts as minimised while no Pastoro window is active.
    return state_.captureWhileInactive && QApplication::activeWindow() == nullptr;
}

void MainWindow::onTimer1Timeout() {
    if (untilHistory_.holding()) {
        return;  // the next tick polls, with the history in
    }
    if (!countsAsMinimised()) {
        ui_->Timer1->setInterval(kPollOpenMs);
        return;
    }
    ui_->Timer1->setInterval(kPollMinimisedMs);
    capture_.poll(std::chrono::steady_clock::now(),
                  selection_ != nullptr && ui_->menusel->isChecked(), buttonHeld_);
}

void MainWindow::setSelectionSource(platform::Clipboard* selection,
                                    std::function<bool()> buttonHeld) {
    selection_ = selection;
    buttonHeld_ = std::move(buttonHeld);
    if (selection_ != nullptr) {
        connect(selection_, &platform::Clipboard::readFinished, this,
                [this](const platform::ClipRead& read) {
                    untilHistory_.run([this, read] { onSelectionRead(read); });
                });
    }
    applySelection();
}

void MainWindow::applySelection() {
    if (selection_ != nullptr && ui_->menusel->isChecked() && !selectionStarted_) {
        selectionStarted_ = true;
        selection_->start();
    }
}

void MainWindow::onSelectionRead(const platform::ClipRead& read) {
    capture_.selectionRead(read, std::chrono::steady_clock::now());
    if (countsAsMinimised()) {
        onTimer1Timeout();
    }
}

void MainWindow::CaptureClip(QByteArray text) {
    if (ui_->menuring->isChecked()) {
        platform_.beeper.beep();
    }
    // Edits wait in the boxes until the next refresh; they go to the buffers they were shown
    // beside before the shift, so they move on with the history instead of overwriting it.
    writeBackEdits();
    const QString stamp =
        ui_->menuann->isChecked() ? ClipHistory::annotation(platform_.clock.now()) : QString();
    const bool restarted = history_.CaptureClip(text, stamp);
    ui_->Timer2->start();
    const int shownCount = restarted ? ClipHistory::historyLimit - 1 : history_.clipCount();
    setWindowTitle(kClipsTitle + ClipHistory::numberText(shownCount));
    if (restarted) {
        // Shown, but the keys the user types go on reaching the program in use.
        platform_.windowOrder.restoreWithoutFocus(this);
    }
    if (isVisible() && !isMinimized()) {
        // Captured while visible (an inactive window on Wayland): the rows show the shifted
        // history at once, so no box shows one buffer's text beside another's number.
        ShowBuffers(viewStart_);
    }
    keeper_->historyChanged();
    tray_->refresh();
    popup_->historyChanged();
}

void MainWindow::onMenukeepTriggered(bool on) {
    // Stored at once, not only at Exit: the choice must outlive the crash the history does.
    // A failure here is told at Exit, when the whole settings file is saved.
    if (state_.settingsWritable) {
        (void)app::SettingsFile(QDir(state_.programDir).absolutePath().toStdString())
            .saveElement(app::kKeepHistoryOption.element,
                         on ? app::kKeepHistoryOption.checked : app::kKeepHistoryOption.cleared);
    }
    untilHistory_.run([this, on] {
        if (on) {
            keeper_->startKeeping();
        } else {
            keeper_->stopKeeping();
        }
    });
}

void MainWindow::applyTray() {
    if (!tray_->setShown(ui_->menutray->isChecked()) && !noTrayTold_) {
        noTrayTold_ = true;
        ui_->menutray->setStatusTip(kNoTrayText);
        setStatus(kNoTrayText);
    }
}

void MainWindow::toggleFromTray() {
    // A window another one covers is brought up, not minimised out of the user's sight.
    if (isMinimized() || !isVisible() || !isActiveWindow()) {
        showNormal();
        raise();
        activateWindow();
    } else {
        showMinimized();
    }
}

bool MainWindow::bringBack(int n) {
    // An edit waiting in a box counts, as for the row's Copy.
    writeBackEdits();
    history_.bringToTop(n);
    capture_.broughtBack();
    const bool taken = platform_.clipboard.setUtf8(history_.bytes(0));
    if (isVisible() && !isMinimized()) {
        ShowBuffers(viewStart_);
    }
    keeper_->historyChanged();
    tray_->refresh();
    return taken;
}

void MainWindow::rememberPasteTarget() {
    // Only another program is pasted into: a box of this window would take the text as an edit.
    pasteOnChoice_ = QApplication::activeWindow() == nullptr;
    platform_.paster.rememberFocus();
}

void MainWindow::showPopup() {
    rememberPasteTarget();
    popup_->openAt(QCursor::pos());
}

bool MainWindow::pasteBuffer(int n) {
    rememberPasteTarget();
    return chooseFromPopup(n);
}

bool MainWindow::chooseFromPopup(int n) {
    if (!bringBack(n)) {
        return false;
    }
    if (pasteOnChoice_ && app::isChecked(state_.settings, app::kPasteAfterChoosingOption)) {
        platform_.paster.pasteIntoRemembered(kPasteKey);
    }
    return true;
}

void MainWindow::onMenupopupkeyTriggered() {
    const std::string& element = state_.settings[std::size_t(app::kPopupKeyElement)];
    const std::optional<QKeySequence> key = platform_.dialogs.key(
        this, kPopupKeyPrompt, app::titleText, platform::popupKeyOfSetting(element));
    if (!key) {
        return;
    }
    state_.settings[std::size_t(app::kPopupKeyElement)] = platform::settingOfPopupKey(*key);
    applyPopupKey();
}

void MainWindow::applyPopupKey() {
    platform_.shortcut.setKey(
        platform::popupKeyOfSetting(state_.settings[std::size_t(app::kPopupKeyElement)]));
}

void MainWindow::tellOfShortcut(const QKeySequence& key, const QString& text) {
    if (!shortcutsTold_.contains(key)) {
        shortcutsTold_.append(key);
        showNotice(text.arg(key.toString(QKeySequence::NativeText)));
    }
}

void MainWindow::findText() {
    const QString text =
        platform_.dialogs.input(this, kFindPrompt, app::titleText, finder_->lastText());
    if (!text.isEmpty()) {
        finder_->find(text);
    }
}

void MainWindow::findNext() {
    if (finder_->lastText().isEmpty()) {
        findText();
    } else {
        finder_->findNext();
    }
}

void MainWindow::showFound(const std::optional<BufferFinder::Found>& found) {
    if (!found) {
        setStatus(QString());  // an earlier match's place no longer holds
        ShowMessage(kNotFoundText);
        return;
    }
    const int n = found->match.buffer;
    // Buffers 16 and 17 can only be shown below the top box.
    const int first = std::min(n, kBufferCount - MainForm::kRows);
    if (ui_->VScroll1->value() != first) {
        ui_->VScroll1->setValue(first);  // shows the buffers through its change
    } else {
        ShowBuffers(first);
    }
    BufferBox* boxOfMatch = ui_->t[std::size_t(n - first)];
    boxOfMatch->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = boxOfMatch->textCursor();
    if (found->inShownPart) {
        cursor.setPosition(found->boxStart);
        cursor.setPosition(found->boxEnd, QTextCursor::KeepAnchor);
    } else {
        // The match lies beyond what the box shows: the cursor goes as near as the box allows.
        cursor.movePosition(QTextCursor::End);
        showNotice(kFoundPastShownText);
    }
    boxOfMatch->setTextCursor(cursor);
    setStatus(kFoundInBufferStatus.arg(n));
}

void MainWindow::onTimer2Timeout() {
    if (iconToggle_ == 0) {
        setWindowIcon(closedFolderIcon());
        iconToggle_ = 1;
    } else {
        iconToggle_ = 0;
        setWindowIcon(openFolderIcon());
        ui_->Timer2->stop();
    }
}

void MainWindow::onTimer3Timeout() {
    commands_->endFlash();
}

void MainWindow::applyStayOnTop() {
    state_.mainStaysOnTop = ui_->menustay->isChecked();
    platform_.windowOrder.setTopmost(this, ui_->menustay->isChecked());
}

void MainWindow::refreshAfterShow() {
    ShowBuffers(0);
    applyStayOnTop();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!isMinimized()) {
        refreshAfterShow();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible() && !isMinimized()) {
        refreshAfterShow();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool minimized = isMinimized();
        if (minimizedStartPending_ && wasMinimized_ && !minimized) {
            minimizedStartPending_ = false;
            QTimer::singleShot(0, this, [this] { showMinimized(); });
        }
        if (wasMinimized_ && !minimized) {
            refreshAfterShow();
        }
        wasMinimized_ = minimized;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window is File Exit.
    event->accept();
    exitProgram();
}

}  // namespace clip
