/*
 * Builds the main window's contents from two tables: one of controls placed in twips, one of menu
 * entries bound to member functions. setupUi drives it all: it makes the form and its ReSize,
 * creates the three buffer rows and then the other controls through one FormBuilder, and adds the
 * menus, the timers and the keyboard order. A strip is listed once and moved down for each row,
 * while focus bars and boxes have an entry per row. The pointers filled in here are members, so
 * the controls can be used only after setupUi has made them.
 */
#include "clip/MainForm.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <string_view>

#include "clip/BufferBox.h"
#include "clip/Icons.h"
#include "platform/AccessibleControls.h"
#include "platform/FitLabel.h"
#include "platform/FormRow.h"
#include "platform/LabelButton.h"
#include "platform/Look.h"
#include "platform/MessageLine.h"
#include "platform/ReSize.h"

namespace clip {

namespace {

using platform::ColourSpec;
using platform::FontSpec;
using platform::FormRow;
using Menu = platform::MenuKind;
using MenuRow = platform::MenuRow<MainForm>;

// Design size of the client area, in twips.
constexpr QSize kDesignTwips(8730, 6105);
// Distance from one row's top to the next. The strips land at 0, 1920 and 3840, and the box
// entries at 300, 2220 and 4140 keep the same step, so a change here must be made in the table
// too.
constexpr int kRowPitch = 1920;
constexpr double kFormPoints = 8.25;
constexpr int kFlashMs = 500;
constexpr int kMessageMs = 5000;

constexpr ColourSpec kOnGrey = ColourSpec::of(platform::kLightGrey, platform::kBlack);
constexpr ColourSpec kRedOnGrey = ColourSpec::of(platform::kLightGrey, platform::kRed);
constexpr ColourSpec kFocusBar = ColourSpec::of(platform::kFocusRed, platform::kFocusRed);
constexpr FontSpec kButtonFont = FontSpec::sans(9.75);
constexpr FontSpec kLineFont = FontSpec::sans(12);

// Name, caption, {left, top, width, height} in twips, font, colours, container, the
// name a screen reader says and what it says a control is whose name is its changing text.
// clang-format off
constexpr FormRow kControls[] = {
    // Row 0's label strip, left to right; row k lies kRowPitch * k lower.
    // "Buf:" ends 15 twips before the number (the design had it reach 15 under its frame,
    // where the right-aligned colon touched the frame at high resolutions).
    {"Label2", QT_TRANSLATE_NOOP("MainForm", "Buf:"), {60, 0, 465, 255}, {}, kOnGrey},
    {"c", "", {540, 0, 435, 255}, FontSpec::sans(9.75, true), kRedOnGrey},
    {"cut", QT_TRANSLATE_NOOP("MainForm", "Cut"), {1020, 0, 855, 255}, kButtonFont, kOnGrey},
    {"cop", QT_TRANSLATE_NOOP("MainForm", "Copy"), {1920, 0, 975, 255}, kButtonFont, kOnGrey},
    {"paste", QT_TRANSLATE_NOOP("MainForm", "Paste"), {2940, 0, 855, 255}, kButtonFont, kOnGrey},
    {"s", QT_TRANSLATE_NOOP("MainForm", "Select all"), {3840, 0, 1215, 255}, kButtonFont, kOnGrey},
    {"Label1", QT_TRANSLATE_NOOP("MainForm", "Save"), {5100, 0, 795, 255}, kButtonFont, kOnGrey},
    {"del", QT_TRANSLATE_NOOP("MainForm", "Delete"), {5940, 0, 915, 255}, kButtonFont, kOnGrey},
    {"info", " ", {6900, 0, 1395, 255}, {}, kOnGrey},
    // The focus bars behind the strips (so made before them); they differ a little by row.
    {"Shape1", "", {-120, 60, 8415, 255}, {}, kFocusBar},
    {"Shape1", "", {0, 1980, 8415, 255}, {}, kFocusBar},
    {"Shape1", "", {-60, 3900, 8415, 255}, {}, kFocusBar},
    // The buffer boxes below the strips.
    {"t", "", {0, 300, 8295, 1605}, kButtonFont, ColourSpec::box()},
    {"t", "", {0, 2220, 8295, 1600}, kButtonFont, ColourSpec::box()},
    {"t", "", {0, 4140, 8295, 1600}, kButtonFont, ColourSpec::box()},

    {"VScroll1", "", {8280, 480, 435, 5655}, {}, {}, nullptr, QT_TRANSLATE_NOOP("MainForm", "Buffer view")},
    {"Image1", "", {8280, 0, 495, 495}, {}, {}, nullptr, QT_TRANSLATE_NOOP("MainForm", "Print")},
    {"where", " ", {0, 5760, 4095, 375}, kLineFont, kOnGrey, nullptr, nullptr, QT_TRANSLATE_NOOP("MainForm", "Status line")},
    {"er", " ", {4080, 5760, 4215, 375}, kLineFont, kRedOnGrey, nullptr, nullptr, QT_TRANSLATE_NOOP("MainForm", "Messages")},
    {"Text1", "Text1", {3240, 2820, 1215, 495}},
};

// The letters after & should differ within one menu. Options already uses R, A, I, K, O, S, P, W,
// U, D, C and T, so a new entry there needs another.
constexpr MenuRow kMenus[] = {
    {Menu::Menu, "menufile", QT_TRANSLATE_NOOP("MainForm", "&File")},
    {Menu::Item, "menuopen", QT_TRANSLATE_NOOP("MainForm", "O&pen"), &MainForm::menuopen},
    // The row's Save and the printer icon from the keyboard; "O&pen" has the P.
    {Menu::Item, "menusave", QT_TRANSLATE_NOOP("MainForm", "&Save buffer"), &MainForm::menusave, Qt::CTRL | Qt::Key_S},
    {Menu::Item, "menuprint", QT_TRANSLATE_NOOP("MainForm", "P&rint buffer"), &MainForm::menuprint, Qt::CTRL | Qt::Key_P},
    {Menu::Item, "menuexit", QT_TRANSLATE_NOOP("MainForm", "&Exit"), &MainForm::menuexit},
    {Menu::Menu, "menuedit", QT_TRANSLATE_NOOP("MainForm", "&Edit")},
    {Menu::Item, "menucut", QT_TRANSLATE_NOOP("MainForm", "&Cut"), &MainForm::menucut},
    {Menu::Item, "menucopy", QT_TRANSLATE_NOOP("MainForm", "C&opy"), &MainForm::menucopy},
    {Menu::Item, "menupaste", QT_TRANSLATE_NOOP("MainForm", "&Paste"), &MainForm::menupaste},
    {Menu::Item, "menudelete", QT_TRANSLATE_NOOP("MainForm", "&Delete"), &MainForm::menudelete, Qt::Key_Delete},
    {Menu::Item, "menuall", QT_TRANSLATE_NOOP("MainForm", "&Select all"), &MainForm::menuall},
    {Menu::Separator, "", ""},
    {Menu::Item, "menufind", QT_TRANSLATE_NOOP("MainForm", "&Find..."), &MainForm::menufind, Qt::CTRL | Qt::Key_F},
    {Menu::Item, "menufindnext", QT_TRANSLATE_NOOP("MainForm", "Find &next"), &MainForm::menufindnext, Qt::Key_F3},
    {Menu::Menu, "menuoptions", QT_TRANSLATE_NOOP("MainForm", "&Options")},
    {Menu::Check, "menuring", QT_TRANSLATE_NOOP("MainForm", "&Ring bell on new clip"), &MainForm::menuring},
    {Menu::Check, "menuann", QT_TRANSLATE_NOOP("MainForm", "&annotate Date and Time"), &MainForm::menuann},
    {Menu::Check, "menumin", QT_TRANSLATE_NOOP("MainForm", "M&inimize on startup"), &MainForm::menumin},
    {Menu::Check, "menukeep", QT_TRANSLATE_NOOP("MainForm", "&Keep history"), &MainForm::menukeep},
    {Menu::Check, "menutray", QT_TRANSLATE_NOOP("MainForm", "Sh&ow in tray"), &MainForm::menutray},
    {Menu::Check, "menusel", QT_TRANSLATE_NOOP("MainForm", "Capture &selection"), &MainForm::menusel},
    {Menu::Check, "menupasting", QT_TRANSLATE_NOOP("MainForm", "&Paste after choosing"), &MainForm::menupasting},
    {Menu::Check, "menuauto", QT_TRANSLATE_NOOP("MainForm", "Start &with the desktop"), &MainForm::menuauto},
    {Menu::Item, "menupopupkey", QT_TRANSLATE_NOOP("MainForm", "Pop-&up key..."), &MainForm::menupopupkey},
    {Menu::Item, "menucald", QT_TRANSLATE_NOOP("MainForm", "Calen&dar"), &MainForm::menucald},
    {Menu::Item, "menucalc", QT_TRANSLATE_NOOP("MainForm", "&Calculator"), &MainForm::menucalc},
    {Menu::Check, "menustay", QT_TRANSLATE_NOOP("MainForm", "S&tay on top"), &MainForm::menustay},
    {Menu::Menu, "menuhelp", QT_TRANSLATE_NOOP("MainForm", "&Help")},
    {Menu::Item, "menuindex", QT_TRANSLATE_NOOP("MainForm", "&Index"), &MainForm::menuindex},
};
// clang-format on

/// The table's row of a control; a name the table lacks does not compile.
consteval const FormRow& row(std::string_view name) {
    // Meant for names listed once: Shape1 and t stand in the table three times, so makeRows asks
    // formRow for them with k.
    return platform::formRow(kControls, name);
}

/// A strip's row moved down to row k.
FormRow inRow(FormRow row, int k) {
    // The row came in by value, so the table stays as it is. For k = 2, Cut moves from top 0 to
    // 3840 and keeps its left edge at 1020.
    row.twips.translate(0, kRowPitch * k);
    return row;
}

// The window is the parent and deletes the timer; the timer is neither connected nor started here.
QTimer* makeTimer(QObject* window, const char* name) {
    auto* timer = new QTimer(window);
    timer->setObjectName(QString::fromLatin1(name));
    return timer;
}

}  // namespace

// The order matters. ReSize1 comes first, because the form's size and the builder's placement are
// taken from it; takeInEveryControl follows both make steps, when the controls exist; the tab
// order comes last, as it needs the boxes and the scroll bar.
void MainForm::setupUi(QMainWindow* window, const platform::ScreenMetrics& screen) {
    auto* form = new QWidget(window);
    form->setObjectName(QStringLiteral("form"));
    platform::setColors(form, platform::fromBgr(platform::kLightGrey),
                        platform::fromBgr(platform::kBlack));
    form->setFont(platform::sansFont(kFormPoints, true));
    window->setCentralWidget(form);
    ReSize1 = new platform::ReSize(form, kDesignTwips, screen);
    ReSize1->setObjectName(QStringLiteral("ReSize1"));
    form->resize(ReSize1->designPixels());

    // "MainForm" has to match the context in the tables' QT_TRANSLATE_NOOP marks, or the captions'
    // translations are not found.
    platform::FormBuilder builder(form, platform::scaledPlacement(*ReSize1), "MainForm");
    makeRows(builder);
    makeOtherControls(builder);
    ReSize1->takeInEveryControl();
    form->resize(ReSize1->designPixels());
    platform::addMenus(window->menuBar(), kMenus, *this, "MainForm");
    makeTimers(window);

    // Keyboard order: the three boxes, then the scroll bar.
    QWidget::setTabOrder(t[0], t[1]);
    // Each call continues from the widget the last one ended with; Qt builds the chain in call
    // order, so swapping the calls would break it.
    QWidget::setTabOrder(t[1], t[2]);
    QWidget::setTabOrder(t[2], VScroll1);
}

void MainForm::makeRows(platform::FormBuilder& builder) {
    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        // The auto*& accepts members of different control classes and lets make fill the member
        // pointer itself, not a copy.
        const auto strip = [&builder, k](auto*& member, const FormRow& column) {
            builder.make(member, inRow(column, k), k);
        };
        // Taken from its own entry for row k, not shifted by inRow: the bars' left edges are -120,
        // 0 and -60.
        builder.make(Shape1[i], platform::formRow(kControls, "Shape1", k), k);
        strip(Label2[i], row("Label2"));
        strip(c[i], row("c"));
        strip(cut[i], row("cut"));
        strip(cop[i], row("cop"));
        strip(paste[i], row("paste"));
        strip(s[i], row("s"));
        strip(Label1[i], row("Label1"));
        strip(del[i], row("del"));
        strip(info[i], row("info"));
        // The boxes have entries of their own as well, since the first is 1605 twips high and the
        // others 1600.
        const FormRow& box = platform::formRow(kControls, "t", k);
        // BufferBox takes its row number and parent in the constructor, so it is made here and
        // handed to the builder, unlike the controls that make creates.
        t[i] = builder.adopt(new BufferBox(k, builder.container(box)), box, k);
        setRowLook(k);
    }
}

void MainForm::setRowLook(int k) {
    const auto i = std::size_t(k);
    Shape1[i]->hide();
    Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c[i]->setText(QString::number(k));
    for (platform::LabelButton* label : {c[i], cut[i], cop[i], paste[i], s[i], Label1[i], del[i]}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    info[i]->setAlignment(Qt::AlignCenter);
    info[i]->setFrameShape(QFrame::Box);
}

void MainForm::makeOtherControls(platform::FormBuilder& builder) {
    builder.make(VScroll1, row("VScroll1"));
    builder.make(Image1, row("Image1"));
    builder.make(where, row("where"));
    builder.make(er, row("er"));
    builder.make(Text1, row("Text1"));

    // The value is the top row's buffer: at 15 the three rows show 15, 16 and 17, the last of the
    // 18 buffers.
    VScroll1->setRange(0, 15);
    VScroll1->setSingleStep(1);  // an arrow moves by one buffer
    VScroll1->setPageStep(3);    // a click in the track moves by one whole view
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    Image1->setScaledContents(true);
    Image1->setPixmap(printerPixmap(64));
    Text1->setEnabled(false);
    platform::keepFromScreenReaders(Text1);

    // Neighbours overlap by 15 twips: er, made after the scroll bar, reaches to 8295 while the bar
    // begins at 8280, and Image1 ends at 495 while the bar begins at 480. Raising the bar last
    // keeps it on top of both.
    Image1->raise();
    VScroll1->raise();
}

void MainForm::makeTimers(QObject* window) {
    Timer1 = makeTimer(window, "Timer1");
    Timer2 = makeTimer(window, "Timer2");
    Timer3 = makeTimer(window, "Timer3");
    Timer4 = makeTimer(window, "Timer4");
    // Timer1 and Timer2 get no interval here; one must be set before they start, as Qt's default
    // of 0 fires on each pass of the event loop.
    Timer3->setInterval(kFlashMs);
    Timer4->setInterval(kMessageMs);
}

}  // namespace clip
