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
    {"Label2", "Buf:", {60, 0, 465, 255}, {}, kOnGrey},
    {"c", "", {540, 0, 435, 255}, FontSpec::sans(9.75, true), kRedOnGrey},
    {"cut", "Cut", {1020, 0, 855, 255}, kButtonFont, kOnGrey},
    {"cop", "Copy", {1920, 0, 975, 255}, kButtonFont, kOnGrey},
    {"paste", "Paste", {2940, 0, 855, 255}, kButtonFont, kOnGrey},
    {"s", "Select all", {3840, 0, 1215, 255}, kButtonFont, kOnGrey},
    {"Label1", "Save", {5100, 0, 795, 255}, kButtonFont, kOnGrey},
    {"del", "Delete", {5940, 0, 915, 255}, kButtonFont, kOnGrey},
    {"info", " ", {6900, 0, 1395, 255}, {}, kOnGrey},
    // The focus bars behind the strips (so made before them); they differ a little by row.
    {"Shape1", "", {-120, 60, 8415, 255}, {}, kFocusBar},
    {"Shape1", "", {0, 1980, 8415, 255}, {}, kFocusBar},
    {"Shape1", "", {-60, 3900, 8415, 255}, {}, kFocusBar},
    // The buffer boxes below the strips.
    {"t", "", {0, 300, 8295, 1605}, kButtonFont, ColourSpec::box()},
    {"t", "", {0, 2220, 8295, 1600}, kButtonFont, ColourSpec::box()},
    {"t", "", {0, 4140, 8295, 1600}, kButtonFont, ColourSpec::box()},

    {"VScroll1", "", {8280, 480, 435, 5655}, {}, {}, nullptr, "Buffer view"},
    {"Image1", "", {8280, 0, 495, 495}, {}, {}, nullptr, "Print"},
    {"where", " ", {0, 5760, 4095, 375}, kLineFont, kOnGrey, nullptr, nullptr, "Status line"},
    {"er", " ", {4080, 5760, 4215, 375}, kLineFont, kRedOnGrey, nullptr, nullptr, "Messages"},
    {"Text1", "Text1", {3240, 2820, 1215, 495}},
};

constexpr MenuRow kMenus[] = {
    {Menu::Menu, "menufile", "&File"},
    {Menu::Item, "menuopen", "O&pen", &MainForm::menuopen},
    // The row's Save and the printer icon from the keyboard; "O&pen" has the P.
    {Menu::Item, "menusave", "&Save buffer", &MainForm::menusave, Qt::CTRL | Qt::Key_S},
    {Menu::Item, "menuprint", "P&rint buffer", &MainForm::menuprint, Qt::CTRL | Qt::Key_P},
    {Menu::Item, "menuexit", "&Exit", &MainForm::menuexit},
    {Menu::Menu, "menuedit", "&Edit"},
    {Menu::Item, "menucut", "&Cut", &MainForm::menucut},
    {Menu::Item, "menucopy", "C&opy", &MainForm::menucopy},
    {Menu::Item, "menupaste", "&Paste", &MainForm::menupaste},
    {Menu::Item, "menudelete", "&Delete", &MainForm::menudelete, Qt::Key_Delete},
    {Menu::Item, "menuall", "&Select all", &MainForm::menuall},
    {Menu::Separator, "", ""},
    {Menu::Item, "menufind", "&Find...", &MainForm::menufind, Qt::CTRL | Qt::Key_F},
    {Menu::Item, "menufindnext", "Find &next", &MainForm::menufindnext, Qt::Key_F3},
    {Menu::Menu, "menuoptions", "&Options"},
    {Menu::Check, "menuring", "&Ring bell on new clip", &MainForm::menuring},
    {Menu::Check, "menuann", "&annotate Date and Time", &MainForm::menuann},
    {Menu::Check, "menumin", "M&inimize on startup", &MainForm::menumin},
    {Menu::Check, "menukeep", "&Keep history", &MainForm::menukeep},
    {Menu::Check, "menutray", "Sh&ow in tray", &MainForm::menutray},
    {Menu::Check, "menusel", "Capture &selection", &MainForm::menusel},
    {Menu::Check, "menupasting", "&Paste after choosing", &MainForm::menupasting},
    {Menu::Check, "menuauto", "Start &with the desktop", &MainForm::menuauto},
    {Menu::Item, "menupopupkey", "Pop-&up key...", &MainForm::menupopupkey},
    {Menu::Item, "menucald", "Calen&dar", &MainForm::menucald},
    {Menu::Item, "menucalc", "&Calculator", &MainForm::menucalc},
    {Menu::Check, "menustay", "S&tay on top", &MainForm::menustay},
    {Menu::Menu, "menuhelp", "&Help"},
    {Menu::Item, "menuindex", "&Index", &MainForm::menuindex},
};
// clang-format on

/// The table's row of a control; a name the table lacks does not compile.
consteval const FormRow& row(std::string_view name) {
    return platform::formRow(kControls, name);
}

/// A strip's row moved down to row k.
FormRow inRow(FormRow row, int k) {
    row.twips.translate(0, kRowPitch * k);
    return row;
}

QTimer* makeTimer(QObject* window, const char* name) {
    auto* timer = new QTimer(window);
    timer->setObjectName(QString::fromLatin1(name));
    return timer;
}

}  // namespace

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

    platform::FormBuilder builder(form, platform::scaledPlacement(*ReSize1));
    makeRows(builder);
    makeOtherControls(builder);
    ReSize1->takeInEveryControl();
    form->resize(ReSize1->designPixels());
    platform::addMenus(window->menuBar(), kMenus, *this);
    makeTimers(window);

    // Keyboard order: the three boxes, then the scroll bar.
    QWidget::setTabOrder(t[0], t[1]);
    QWidget::setTabOrder(t[1], t[2]);
    QWidget::setTabOrder(t[2], VScroll1);
}

void MainForm::makeRows(platform::FormBuilder& builder) {
    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        const auto strip = [&builder, k](auto*& member, const FormRow& column) {
            builder.make(member, inRow(column, k), k);
        };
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
        const FormRow& box = platform::formRow(kControls, "t", k);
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

    VScroll1->setRange(0, 15);
    VScroll1->setSingleStep(1);  // an arrow moves by one buffer
    VScroll1->setPageStep(3);    // a click in the track moves by one whole view
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    Image1->setScaledContents(true);
    Image1->setPixmap(printerPixmap(64));
    Text1->setEnabled(false);
    platform::keepFromScreenReaders(Text1);

    Image1->raise();
    VScroll1->raise();
}

void MainForm::makeTimers(QObject* window) {
    Timer1 = makeTimer(window, "Timer1");
    Timer2 = makeTimer(window, "Timer2");
    Timer3 = makeTimer(window, "Timer3");
    Timer4 = makeTimer(window, "Timer4");
    Timer3->setInterval(kFlashMs);
    Timer4->setInterval(kMessageMs);
}

}  // namespace clip
