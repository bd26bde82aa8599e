#include "clip/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>

#include "app/Accessories.h"
#include "app/FramePlacement.h"
#include "app/SharedState.h"
#include "app/StartUp.h"
#include "app/WindowHelpers.h"
#include "clip/BufferBox.h"
#include "clip/BufferCommands.h"
#include "clip/BufferDrag.h"
#include "clip/HistoryKeeper.h"
#include "clip/Icons.h"
#include "clip/SaveOpenPrint.h"
#include "clip/TextCount.h"
#include "clip/Texts.h"
#include "clip/TrayIcon.h"
#include "platform/FitLabel.h"
#include "platform/LabelButton.h"
#include "platform/Look.h"
#include "platform/Platform.h"
#include "platform/ReSize.h"

namespace clip {

namespace {

// Design size of the client area, in twips.
constexpr QSize kDesignTwips(8730, 6105);
constexpr int kRowPitch = 1920;
constexpr int kStripHeight = 255;
constexpr std::array kBoxTop{300, 2220, 4140};
constexpr std::array kBoxHeight{1605, 1600, 1600};
constexpr std::array kShapeLeft{-120, 0, -60};
constexpr std::array kShapeTop{60, 1980, 3900};

constexpr double kButtonPoints = 9.75;
constexpr double kFormPoints = 8.25;
constexpr double kLinePoints = 12.0;

constexpr double kShareOfScreen = 0.7;
constexpr int kPollStartMs = 1000;
constexpr int kPollMinimisedMs = 300;
constexpr int kPollOpenMs = 5000;
constexpr int kIconBlinkMs = 600;
constexpr int kFlashMs = 500;
constexpr int kMessageMs = 5000;
// Exit waits this long at most for the kept history to be written.
constexpr std::chrono::seconds kHistoryExitWait{10};

const QRgb kGrey = platform::fromBgr(platform::kLightGrey);
const QRgb kRedText = platform::fromBgr(platform::kRed);
const QRgb kFocusBar = platform::fromBgr(0x0000C0);

}  // namespace

MainWindow::MainWindow(platform::Platform& platform, app::SharedState& state,
                       app::Accessories& accessories)
    : platform_(platform), state_(state), accessories_(accessories) {
    setObjectName(QStringLiteral("pastoro"));
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    platform::setColors(form, kGrey, qRgb(0, 0, 0));
    form->setFont(platform::sansFont(kFormPoints, true));
    setCentralWidget(form);
    resize_ = new platform::ReSize(form, kDesignTwips, platform_.screen);
    form->resize(resize_->designPixels());

    buildRows(form);
    buildOtherControls(form);
    resize_->takeInEveryControl();
    form->resize(resize_->designPixels());
    buildMenus();
    buildTimers();
    connectCommands();
    tray_ = std::make_unique<TrayIcon>(TrayIcon::Hooks{
        [this] { return summarizeForTray(history_); },
        [this](int n) { copyBufferFromTray(n); },
        [this] { toggleFromTray(); },
        [this] {
            showNormal();
            raise();
            activateWindow();
        },
        [this] { menuexit->trigger(); },
    });
    connect(this, &QWidget::windowIconChanged, this,
            [this](const QIcon& icon) { tray_->setIcon(icon); });
    setWindowIcon(closedFolderIcon());
    keeper_ = std::make_unique<HistoryKeeper>(QDir(state_.programDir).absolutePath().toStdString(),
                                              history_,
                                              [this](const QString& text) { ShowMessage(text); });

    // Keyboard order: the three boxes, then the scroll bar.
    setTabOrder(t[0], t[1]);
    setTabOrder(t[1], t[2]);
    setTabOrder(t[2], VScroll1);

    connect(&platform_.clipboard, &platform::Clipboard::readFinished, this,
            &MainWindow::onClipboardRead);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildRows(QWidget* form) {
    struct Strip {
        const char* name;
        const char* caption;
        int left, width;
        std::array<platform::LabelButton*, kRows>* controls;
        const char* status;  // status line text before the buffer number
        const char* action;  // accessible name before the buffer number
    };
    const std::array strips{
        Strip{"c", "", 540, 435, &c, "Focus to Buffer ", "Focus buffer"},
        Strip{"cut", "Cut", 1020, 855, &cut, "Cut from Buffer ", "Cut"},
        Strip{"cop", "Copy", 1920, 975, &cop, "Copy from Buffer ", "Copy"},
        Strip{"paste", "Paste", 2940, 855, &paste, "Paste to  Buffer ", "Paste"},
        Strip{"s", "Select all", 3840, 1215, &s, "Select all in Buffer ", "Select all"},
        Strip{"Label1", "Save", 5100, 795, &Label1, "Save Buffer ", "Save"},
        Strip{"del", "Delete", 5940, 915, &del, nullptr, "Delete"},
    };

    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        const int top = kRowPitch * k;

        // The focus bar lies behind the strip, so it is made first.
        Shape1[i] = new QFrame(form);
        Shape1[i]->setObjectName(QStringLiteral("Shape1%1").arg(k));
        platform::setColors(Shape1[i], kFocusBar, kFocusBar);
        Shape1[i]->hide();
        resize_->place(Shape1[i], {kShapeLeft[i], kShapeTop[i], 8415, kStripHeight});

        Label2[i] = new QLabel(QStringLiteral("Buf:"), form);
        Label2[i]->setObjectName(QStringLiteral("Label2%1").arg(k));
        Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::setColors(Label2[i], kGrey, qRgb(0, 0, 0));
        resize_->place(Label2[i], {60, top, 495, kStripHeight});

        for (const Strip& strip : strips) {
            auto* label = new platform::LabelButton(QString::fromLatin1(strip.caption), form);
            label->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(strip.name)).arg(k));
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Box);
            label->setLineWidth(1);
            const bool number = strip.controls == &c;
            platform::setColors(label, kGrey, number ? kRedText : qRgb(0, 0, 0));
            label->setFont(platform::sansFont(kButtonPoints, number));
            label->setProperty("accessibleAction", QString::fromLatin1(strip.action));
            resize_->place(label, {strip.left, top, strip.width, kStripHeight});
            (*strip.controls)[i] = label;
            if (strip.status != nullptr) {
                const QString status = QString::fromLatin1(strip.status);
                connect(label, &platform::LabelButton::hovered, this,
                        [this, status, k] { setStatus(status + c[std::size_t(k)]->text()); });
            }
        }
        c[i]->setText(QString::number(k));

        info[i] = new platform::FitLabel(QStringLiteral(" "), form);
        info[i]->setObjectName(QStringLiteral("info%1").arg(k));
        info[i]->setAlignment(Qt::AlignCenter);
        info[i]->setFrameShape(QFrame::Box);
        info[i]->setMouseTracking(true);
        info[i]->installEventFilter(this);
        platform::setColors(info[i], kGrey, qRgb(0, 0, 0));
        resize_->place(info[i], {6900, top, 1395, kStripHeight});

        t[i] = new BufferBox(k, form);
        platform::setBoxColors(t[i]);
        t[i]->setFont(platform::sansFont(kButtonPoints));
        resize_->place(t[i], {0, kBoxTop[i], 8295, kBoxHeight[i]});
        connect(t[i], &QPlainTextEdit::textChanged, this, [this, k] {
            bufferChanged_ = true;
            updateLengthOfBox(k);
        });
        connect(t[i], &BufferBox::focusGained, this,
                [this](int row) { Shape1[std::size_t(row)]->show(); });
        connect(t[i], &BufferBox::focusLost, this,
                [this](int row) { Shape1[std::size_t(row)]->hide(); });
        connect(t[i], &BufferBox::hovered, this, [this](int row) {
            setStatus(QStringLiteral("Buffer ") + c[std::size_t(row)]->text());
        });
        updateRowNames(k, k);
    }
}

void MainWindow::buildOtherControls(QWidget* form) {
    VScroll1 = new QScrollBar(Qt::Vertical, form);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(0, 15);
    VScroll1->setSingleStep(1);  // an arrow moves by one buffer
    VScroll1->setPageStep(3);    // a click in the track moves by one whole view
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    VScroll1->setAccessibleName(QStringLiteral("Buffer view"));
    resize_->place(VScroll1, {8280, 480, 435, 5655});
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { ShowBuffers(value); });

    Image1 = new platform::LabelButton(QString(), form);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(printerPixmap(64));
    Image1->setAccessibleName(QStringLiteral("Print"));
    Image1->setAcceptDrops(true);
    resize_->place(Image1, {8280, 0, 495, 495});
    connect(Image1, &platform::LabelButton::hovered, this,
            [this] { setStatus(QStringLiteral("Drag and drop to LPT")); });

    where = new QLabel(QStringLiteral(" "), form);
    where->setObjectName(QStringLiteral("where"));
    where->setFont(platform::sansFont(kLinePoints));
    where->setMouseTracking(true);
    where->installEventFilter(this);
    platform::setColors(where, kGrey, qRgb(0, 0, 0));
    resize_->place(where, {0, 5760, 4095, 375});

    er = new platform::FitLabel(QStringLiteral(" "), form);
    er->setObjectName(QStringLiteral("er"));
    er->setFont(platform::sansFont(kLinePoints));
    er->setMouseTracking(true);
    er->installEventFilter(this);
    platform::setColors(er, kGrey, kRedText);
    resize_->place(er, {4080, 5760, 4215, 375});

    // The drag carrier holds the dragged text; the user never works in it.
    Text1 = new QLineEdit(QStringLiteral("Text1"), form);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEnabled(false);
    Text1->hide();
    resize_->place(Text1, {3240, 2820, 1215, 495});

    Image1->raise();
    VScroll1->raise();
}

QAction* MainWindow::addOption(QMenu* menu, const char* name, const QString& caption,
                               const app::OptionElement& option) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, option](bool on) {
        state_.settings[std::size_t(option.element)] = on ? option.checked : option.cleared;
    });
    return action;
}

void MainWindow::buildMenus() {
    auto named = [](QMenu* menu, const char* name) {
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    QMenu* menufile = named(menuBar()->addMenu(QStringLiteral("&File")), "menufile");
    menuopen = item(menufile, "menuopen", QStringLiteral("O&pen"));
    menuexit = item(menufile, "menuexit", QStringLiteral("&Exit"));
    connect(menuexit, &QAction::triggered, this, &QWidget::close);

    QMenu* menuedit = named(menuBar()->addMenu(QStringLiteral("&Edit")), "menuedit");
    menucut = item(menuedit, "menucut", QStringLiteral("&Cut"));
    menucopy = item(menuedit, "menucopy", QStringLiteral("C&opy"));
    menupaste = item(menuedit, "menupaste", QStringLiteral("&Paste"));
    menudelete = item(menuedit, "menudelete", QStringLiteral("&Delete"));
    menudelete->setShortcut(QKeySequence(Qt::Key_Delete));
    menudelete->setShortcutContext(Qt::WindowShortcut);
    menuall = item(menuedit, "menuall", QStringLiteral("&Select all"));
    menuedit->addSeparator();
    menufind = item(menuedit, "menufind", QStringLiteral("&Find..."));
    menufind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    menufind->setShortcutContext(Qt::WindowShortcut);
    menufindnext = item(menuedit, "menufindnext", QStringLiteral("Find &next"));
    menufindnext->setShortcut(QKeySequence(Qt::Key_F3));
    menufindnext->setShortcutContext(Qt::WindowShortcut);

    QMenu* menuoptions = named(menuBar()->addMenu(QStringLiteral("&Options")), "menuoptions");
    menuring = addOption(menuoptions, "menuring", QStringLiteral("&Ring bell on new clip"),
                         app::kRingBellOption);
    menuann = addOption(menuoptions, "menuann", QStringLiteral("&annotate Date and Time"),
                        app::kAnnotateOption);
    menumin = addOption(menuoptions, "menumin", QStringLiteral("M&inimize on startup"),
                        app::kMinimizeOption);
    menukeep = addOption(menuoptions, "menukeep", QStringLiteral("&Keep history"),
                         app::kKeepHistoryOption);
    connect(menukeep, &QAction::triggered, this, &MainWindow::keepHistory);
    menutray =
        addOption(menuoptions, "menutray", QStringLiteral("Show in &tray"), app::kShowInTrayOption);
    connect(menutray, &QAction::triggered, this, [this] { applyTray(); });
    menusel = addOption(menuoptions, "menusel", QStringLiteral("Capture &selection"),
                        app::kCaptureSelectionOption);
    connect(menusel, &QAction::triggered, this, [this] { applySelection(); });
    menucald = item(menuoptions, "menucald", QStringLiteral("Calen&dar"));
    connect(menucald, &QAction::triggered, this, [this] { accessories_.showCalendar(); });
    menucalc = item(menuoptions, "menucalc", QStringLiteral("&Calculator"));
    connect(menucalc, &QAction::triggered, this, [this] { accessories_.showCalculator(); });
    menustay =
        addOption(menuoptions, "menustay", QStringLiteral("S&tay on top"), app::kStayOnTopOption);
    connect(menustay, &QAction::triggered, this, [this] { applyStayOnTop(); });

    QMenu* menuhelp = named(menuBar()->addMenu(QStringLiteral("&Help")), "menuhelp");
    menuindex = item(menuhelp, "menuindex", QStringLiteral("&Index"));
    connect(menuindex, &QAction::triggered, this, [this] {
        // Out of the top band, so the viewer is not hidden behind this window; the next
        // refresh puts the option's state back.
        platform_.windowOrder.setTopmost(this, false);
        accessories_.showHelp();
    });
}

void MainWindow::buildTimers() {
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer3.setObjectName(QStringLiteral("Timer3"));
    Timer4.setObjectName(QStringLiteral("Timer4"));
    connect(&Timer1, &QTimer::timeout, this, &MainWindow::pollTick);
    connect(&Timer2, &QTimer::timeout, this, &MainWindow::iconTick);
    Timer3.setInterval(kFlashMs);
    Timer4.setInterval(kMessageMs);
    connect(&Timer4, &QTimer::timeout, this, &MainWindow::messageTick);
}

void MainWindow::connectCommands() {
    auto showMessage = [this](const QString& text) { ShowMessage(text); };
    commands_ =
        std::make_unique<BufferCommands>(*this, t, platform_.clipboard, Timer3, showMessage);
    drag_ = std::make_unique<BufferDrag>(*this, *commands_, t, *Text1);
    files_ = std::make_unique<SaveOpenPrint>(*this, *commands_, t, platform_, state_,
                                             [this](int row) { return shownBuffer(row); });
    BufferCommands& cmd = *commands_;
    // An old message never outlives a command: each one clears the line before it runs, and
    // a refusal or confirmation then shows its own text.
    const auto command = [this](auto run) {
        return [this, run](auto&&... args) {
            clearMessage();
            if constexpr (std::is_invocable_v<decltype(run), decltype(args)...>) {
                run(args...);
            } else {
                run();  // a menu action's checked flag is of no use here
            }
        };
    };
    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        using platform::LabelButton;
        connect(c[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.focusRow(k); }));
        connect(s[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.selectRow(k); }));
        connect(cop[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.copyRow(k); }));
        connect(cut[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.cutRow(k); }));
        connect(paste[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.pasteRow(k); }));
        connect(del[i], &LabelButton::clicked, this, command([&cmd, k] { cmd.deleteRow(k); }));
        connect(Label1[i], &LabelButton::clicked, this,
                command([this, k] { files_->SaveSelection(k); }));
        connect(t[i], &BufferBox::rightPressed, this,
                [this](int row, int) { drag_->startDrag(row); });
        connect(t[i], &BufferBox::carrierDropped, this,
                command([this](int row, const app::DragCarrier& carrier) {
                    drag_->DropOnBox(row, carrier);
                }));
    }
    connect(&Timer3, &QTimer::timeout, this, &MainWindow::flashTick);
    connect(menucut, &QAction::triggered, this, command([&cmd] { cmd.CutSelection(); }));
    connect(menucopy, &QAction::triggered, this, command([&cmd] { cmd.CopySelection(); }));
    connect(menupaste, &QAction::triggered, this, command([&cmd] { cmd.PasteClipboard(); }));
    connect(menudelete, &QAction::triggered, this, command([&cmd] { cmd.DeleteSelection(); }));
    connect(menuall, &QAction::triggered, this, command([&cmd] { cmd.SelectAll(); }));
    connect(menuopen, &QAction::triggered, this, command([this] { files_->OpenIntoFocused(); }));
    finder_ = std::make_unique<BufferFinder>(
        this,
        [this] {
            // Edits waiting in the boxes are searched too.
            writeBackEdits();
            return FindSnapshot::of(history_);
        },
        [this](const std::optional<BufferFinder::Found>& found) { showFound(found); });
    connect(menufind, &QAction::triggered, this, command([this] { findText(); }));
    connect(menufindnext, &QAction::triggered, this, command([this] { findNext(); }));
    connect(Image1, &platform::LabelButton::clicked, this,
            command([this] { files_->PrintSelection(); }));
    new app::CarrierDropFilter(Image1, [this](const app::DragCarrier& carrier) {
        clearMessage();
        files_->PrintDropped(carrier.text);
    });
}

bool MainWindow::load() {
    setWindowTitle(app::titleText);
    if (app::StartUp(platform_, state_) == app::StartOutcome::End) {
        return false;
    }

    const auto& settings = state_.settings;
    menuring->setChecked(app::isChecked(settings, app::kRingBellOption));
    menuann->setChecked(app::isChecked(settings, app::kAnnotateOption));
    menustay->setChecked(app::isChecked(settings, app::kStayOnTopOption));
    menukeep->setChecked(app::isChecked(settings, app::kKeepHistoryOption));
    menutray->setChecked(app::isChecked(settings, app::kShowInTrayOption));
    menusel->setChecked(app::isChecked(settings, app::kCaptureSelectionOption));

    const QSize screen = platform_.screen.screenPixels();
    resize(int(screen.width() * kShareOfScreen), int(screen.height() * kShareOfScreen));
    app::CenterForm(this, platform_.screen);
    // The share is the window's as the user sees it, frame included.
    app::PlaceWhenFramed(this, platform_.screen, kShareOfScreen);

    Timer1.setInterval(kPollStartMs);
    Timer1.start();

    // A kept history comes back before the clipboard's content is read, so that content is
    // seen as a clip that came after it, and the first poll compares with the kept buffer 0.
    if (menukeep->isChecked() && keeper_->restore()) {
        historyRestored_ = true;
        watcher_.prime(history_.bytes(0));
    }

    // The clipboard's present content arrives as its first read; the window does not wait.
    platform_.clipboard.start();

    menumin->setChecked(app::isChecked(settings, app::kMinimizeOption));

    Timer2.setInterval(kIconBlinkMs);
    Timer2.stop();

    applyStayOnTop();
    applyTray();
    return true;
}

void MainWindow::showAtStart() {
    if (menumin->isChecked()) {
        showMinimized();
    } else {
        show();
    }
}

void MainWindow::ShowMessage(const QString& text) {
    platform_.beeper.beep();
    er->setText(text);
    Timer4.start();
}

void MainWindow::showNotice(const QString& text, const QString& detail) {
    er->setText(text);
    er->setToolTip(detail);
    Timer4.start();
}

void MainWindow::clearMessage() {
    if (Timer4.isActive()) {
        messageTick();
    }
}

void MainWindow::messageTick() {
    er->setText(QString());
    er->setToolTip(QString());
    Timer4.stop();
}

void MainWindow::setStatus(const QString& text) {
    where->setText(text);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The length labels and the two lines themselves clear the status line.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == where || watched == er ||
            std::find(info.begin(), info.end(), watched) != info.end()) {
            setStatus(QString());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int MainWindow::shownBuffer(int row) const {
    return c[std::size_t(row)]->text().toInt();
}

void MainWindow::updateRowNames(int row, int buffer) {
    const auto i = std::size_t(row);
    const QString suffix = QStringLiteral(", buffer %1").arg(buffer);
    for (auto* label : {c[i], cut[i], cop[i], paste[i], s[i], Label1[i], del[i]}) {
        label->setAccessibleName(label->property("accessibleAction").toString() + suffix);
    }
    t[i]->setAccessibleName(QStringLiteral("Buffer %1").arg(buffer));
    info[i]->setAccessibleName(QStringLiteral("Length of buffer %1").arg(buffer));
}

void MainWindow::writeBackEdits() {
    if (!bufferChanged_) {
        return;
    }
    for (int k = 0; k < kRows; ++k) {
        BufferBox* boxK = t[std::size_t(k)];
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
    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        const int n = first + k;
        BufferBox* boxK = t[i];
        boxK->showBuffer(n, history_.revision(n), history_.bytes(n));
        c[i]->setText(QString::number(n));
        const qsizetype length = history_.characterCount(n);
        info[i]->setText(ClipHistory::lengthText(length));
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
    if (t[i]->showsWholeText() && t[i]->edited()) {
        const qsizetype length = characterCount(t[i]->text());
        info[i]->setText(ClipHistory::lengthText(length));
        markPartRow(row, false, length);
    }
}

void MainWindow::markPartRow(int row, bool part, qint64 length) {
    const auto i = std::size_t(row);
    Label2[i]->setText(part ? QStringLiteral("Part:") : QStringLiteral("Buf:"));
    platform::setColors(Label2[i], kGrey, part ? kRedText : qRgb(0, 0, 0));
    const QString note = part ? QString::fromUtf8(BufferBox::kPartNote) : QString();
    Label2[i]->setToolTip(note);
    // The exact count, however the label had to shorten or shrink it.
    const QString count = QStringLiteral("%1 characters").arg(length);
    info[i]->setToolTip(note.isEmpty() ? count : count + QLatin1Char('\n') + note);
}

void MainWindow::takeStartContent(const platform::ClipRead& read) {
    startContentTaken_ = true;
    if (historyRestored_) {
        // A text other than the kept buffer 0 was copied since the last run: it moves the kept
        // history down and is counted, as a capture. The kept buffer 0 itself is no new clip,
        // and neither is a clipboard that emptied with a logout or holds a secret.
        if (read.kind == platform::ClipRead::Kind::Text && read.utf8 != history_.bytes(0)) {
            watcher_.prime(read.utf8);
            CaptureClip();
        }
        return;
    }
    if (read.kind != platform::ClipRead::Kind::Text) {
        return;  // buffer 0 stays empty, as for an empty clipboard or a secret
    }
    watcher_.prime(read.utf8);
    // A capture or an edit that came first keeps its place.
    if (history_.revision(0) == 0 && history_.clipCount() == 0) {
        history_.setBytes(0, read.utf8);
        if (isVisible() && !isMinimized() && viewStart_ == 0) {
            ShowBuffers(viewStart_);
        }
    }
}

void MainWindow::offerAfterOwnerQuit() {
    // On this desktop the clipboard empties when the program that copied quits. The text was
    // taken already, so it is no new clip, and Pastoro offers it again so it can still be
    // pasted; that offer reads back as the same text, which is not new either.
    // Only a text that was on the clipboard when its owner quit (not one before a secret).
    const QByteArray& text = history_.bytes(0);
    if (!text.isEmpty() && text == watcher_.lastClipText() && watcher_.clipboardHoldsLastText()) {
        platform_.clipboard.setText(history_.text(0));
    }
}

void MainWindow::onClipboardRead(const platform::ClipRead& read) {
    if (!startContentTaken_) {
        takeStartContent(read);
        return;
    }
    if (read.kind == platform::ClipRead::Kind::OwnerGone) {
        offerAfterOwnerQuit();
        return;
    }
    watcher_.take(read);
    // Copies made in quick succession would be lost between two polls: while minimised each
    // finished read polls at once.
    if (countsAsMinimised()) {
        pollTick();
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

void MainWindow::pollTick() {
    if (!countsAsMinimised()) {
        Timer1.setInterval(kPollOpenMs);
        return;
    }
    Timer1.setInterval(kPollMinimisedMs);
    if (watcher_.poll(history_)) {
        CaptureClip();
    }
    if (selection_ != nullptr && menusel->isChecked() && selectionSettle_.pending()) {
        const auto due = selectionSettle_.due(std::chrono::steady_clock::now(),
                                              buttonHeld_ && buttonHeld_(), history_.bytes(0));
        if (due) {
            captureText(*due);
            // The clipboard's older text is no new clip now that buffer 0 moved on without it.
            watcher_.seenAsIs(history_);
        }
    }
}

void MainWindow::setSelectionSource(platform::Clipboard* selection,
                                    std::function<bool()> buttonHeld) {
    selection_ = selection;
    buttonHeld_ = std::move(buttonHeld);
    if (selection_ != nullptr) {
        connect(selection_, &platform::Clipboard::readFinished, this, &MainWindow::onSelectionRead);
    }
    applySelection();
}

void MainWindow::applySelection() {
    if (selection_ != nullptr && menusel->isChecked() && !selectionStarted_) {
        selectionStarted_ = true;
        selection_->start();
    }
}

void MainWindow::onSelectionRead(const platform::ClipRead& read) {
    // What the selection held before the option was checked, or while the window was open,
    // is the same to the settle rule: only what stays once minimised is captured.
    selectionSettle_.take(read, std::chrono::steady_clock::now());
    if (countsAsMinimised()) {
        pollTick();
    }
}

void MainWindow::CaptureClip() {
    captureText(watcher_.lastClipText());
}

void MainWindow::captureText(QByteArray text) {
    if (menuring->isChecked()) {
        platform_.beeper.beep();
    }
    // Edits wait in the boxes until the next refresh; they go to the buffers they were shown
    // beside before the shift, so they move on with the history instead of overwriting it.
    writeBackEdits();
    const QString stamp =
        menuann->isChecked() ? ClipHistory::annotation(platform_.clock.now()) : QString();
    const bool restarted = history_.CaptureClip(text, stamp);
    Timer2.start();
    const int shownCount = restarted ? ClipHistory::historyLimit - 1 : history_.clipCount();
    setWindowTitle(QStringLiteral("Clips: ") + ClipHistory::numberText(shownCount));
    if (restarted) {
        showNormal();
        if (state_.captureWhileInactive) {
            activateWindow();  // the compositor may refuse; the count has restarted anyway
        }
    }
    if (isVisible() && !isMinimized()) {
        // Captured while visible (an inactive window on Wayland): the rows show the shifted
        // history at once, so no box shows one buffer's text beside another's number.
        ShowBuffers(viewStart_);
    }
    keeper_->historyChanged();
    tray_->refresh();
}

void MainWindow::keepHistory(bool on) {
    // Stored at once, not only at Exit: the choice must outlive the crash the history does.
    // A failure here is told at Exit, when the whole settings file is saved.
    if (state_.settingsWritable) {
        (void)app::SettingsFile(QDir(state_.programDir).absolutePath().toStdString())
            .SaveElement(app::kKeepHistoryOption.element,
                         on ? app::kKeepHistoryOption.checked : app::kKeepHistoryOption.cleared);
    }
    if (on) {
        keeper_->startKeeping();
    } else {
        keeper_->stopKeeping();
    }
}

void MainWindow::applyTray() {
    if (!tray_->setShown(menutray->isChecked()) && !noTrayTold_) {
        noTrayTold_ = true;
        menutray->setStatusTip(kNoTrayText);
        setStatus(kNoTrayText);
    }
}

void MainWindow::toggleFromTray() {
    if (isMinimized() || !isVisible()) {
        showNormal();
        raise();
        activateWindow();
    } else {
        showMinimized();
    }
}

void MainWindow::copyBufferFromTray(int n) {
    // The row's Copy would copy what its box holds: an edit waiting there counts.
    writeBackEdits();
    platform_.clipboard.setText(history_.text(n));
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
        ShowMessage(kNotFoundText);
        return;
    }
    const int n = found->match.buffer;
    // Buffers 16 and 17 can only be shown below the top box.
    const int first = std::min(n, kBufferCount - kRows);
    if (VScroll1->value() != first) {
        VScroll1->setValue(first);  // shows the buffers through its change
    } else {
        ShowBuffers(first);
    }
    BufferBox* boxOfMatch = t[std::size_t(n - first)];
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
    setStatus(QStringLiteral("Found in buffer %1").arg(n));
}

void MainWindow::iconTick() {
    if (iconToggle_ == 0) {
        setWindowIcon(closedFolderIcon());
        iconToggle_ = 1;
    } else {
        iconToggle_ = 0;
        setWindowIcon(openFolderIcon());
        Timer2.stop();
    }
}

void MainWindow::flashTick() {
    commands_->endFlash();
}

void MainWindow::applyStayOnTop() {
    state_.mainStaysOnTop = menustay->isChecked();
    platform_.windowOrder.setTopmost(this, menustay->isChecked());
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
        if (wasMinimized_ && !minimized) {
            refreshAfterShow();
        }
        wasMinimized_ = minimized;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (state_.settingsWritable) {
        const app::SettingsFile file(QDir(state_.programDir).absolutePath().toStdString());
        if (!file.SaveSettings(state_.settings)) {
            platform_.dialogs.message(
                this, app::titleText,
                QStringLiteral("The settings could not be saved to %1; the file there is left "
                               "as it was.")
                    .arg(QString::fromStdString(file.path().string())));
        }
    }
    // Edits still waiting in the boxes belong to the kept history too.
    writeBackEdits();
    keeper_->finish(kHistoryExitWait);
    event->accept();
    platform_.process.end(0);
}

}  // namespace clip
