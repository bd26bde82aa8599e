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
#include "platform/FitLabel.h"
#include "platform/FormRow.h"
#include "platform/LabelButton.h"
#include "platform/Look.h"
#include "platform/ReSize.h"

namespace clip {

namespace {

using platform::ColourSpec;
using enum platform::ControlKind;
using platform::FontSpec;
using platform::FormRow;
using platform::MenuRow;
using Menu = platform::MenuRow::Kind;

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

// Kind, name, caption, {left, top, width, height} in twips, font, colours, container and the
// name a screen reader says.
// clang-format off
constexpr FormRow kControls[] = {
    // Row 0's label strip, left to right; row k lies kRowPitch * k lower.
    {Label, "Label2", "Buf:", {60, 0, 495, 255}, {}, kOnGrey},
    {LabelButton, "c", "", {540, 0, 435, 255}, FontSpec::sans(9.75, true), kRedOnGrey},
    {LabelButton, "cut", "Cut", {1020, 0, 855, 255}, kButtonFont, kOnGrey},
    {LabelButton, "cop", "Copy", {1920, 0, 975, 255}, kButtonFont, kOnGrey},
    {LabelButton, "paste", "Paste", {2940, 0, 855, 255}, kButtonFont, kOnGrey},
    {LabelButton, "s", "Select all", {3840, 0, 1215, 255}, kButtonFont, kOnGrey},
    {LabelButton, "Label1", "Save", {5100, 0, 795, 255}, kButtonFont, kOnGrey},
    {LabelButton, "del", "Delete", {5940, 0, 915, 255}, kButtonFont, kOnGrey},
    {FitLabel, "info", " ", {6900, 0, 1395, 255}, {}, kOnGrey},
    // The focus bars behind the strips (so made before them); they differ a little by row.
    {Shape, "Shape1", "", {-120, 60, 8415, 255}, {}, kFocusBar},
    {Shape, "Shape1", "", {0, 1980, 8415, 255}, {}, kFocusBar},
    {Shape, "Shape1", "", {-60, 3900, 8415, 255}, {}, kFocusBar},
    // The buffer boxes below the strips.
    {Custom, "t", "", {0, 300, 8295, 1605}, kButtonFont, ColourSpec::box()},
    {Custom, "t", "", {0, 2220, 8295, 1600}, kButtonFont, ColourSpec::box()},
    {Custom, "t", "", {0, 4140, 8295, 1600}, kButtonFont, ColourSpec::box()},

    {VScrollBar, "VScroll1", "", {8280, 480, 435, 5655}, {}, {}, nullptr, "Buffer view"},
    {LabelButton, "Image1", "", {8280, 0, 495, 495}, {}, {}, nullptr, "Print"},
    {Label, "where", " ", {0, 5760, 4095, 375}, kLineFont, kOnGrey},
    {FitLabel, "er", " ", {4080, 5760, 4215, 375}, kLineFont, kRedOnGrey},
    {LineEdit, "Text1", "Text1", {3240, 2820, 1215, 495}},
};

constexpr MenuRow kMenus[] = {
    {Menu::Menu, "menufile", "&File"},
    {Menu::Item, "menuopen", "O&pen"},
    {Menu::Item, "menuexit", "&Exit"},
    {Menu::Menu, "menuedit", "&Edit"},
    {Menu::Item, "menucut", "&Cut"},
    {Menu::Item, "menucopy", "C&opy"},
    {Menu::Item, "menupaste", "&Paste"},
    {Menu::Item, "menudelete", "&Delete", Qt::Key_Delete},
    {Menu::Item, "menuall", "&Select all"},
    {Menu::Separator, "", ""},
    {Menu::Item, "menufind", "&Find...", Qt::CTRL | Qt::Key_F},
    {Menu::Item, "menufindnext", "Find &next", Qt::Key_F3},
    {Menu::Menu, "menuoptions", "&Options"},
    {Menu::Check, "menuring", "&Ring bell on new clip"},
    {Menu::Check, "menuann", "&annotate Date and Time"},
    {Menu::Check, "menumin", "M&inimize on startup"},
    {Menu::Check, "menukeep", "&Keep history"},
    {Menu::Check, "menutray", "Show in &tray"},
    {Menu::Check, "menusel", "Capture &selection"},
    {Menu::Check, "menupasting", "&Paste after choosing"},
    {Menu::Item, "menucald", "Calen&dar"},
    {Menu::Item, "menucalc", "&Calculator"},
    {Menu::Check, "menustay", "S&tay on top"},
    {Menu::Menu, "menuhelp", "&Help"},
    {Menu::Item, "menuindex", "&Index"},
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
    makeMenus(window->menuBar());
    makeTimers(window);

    // Keyboard order: the three boxes, then the scroll bar.
    QWidget::setTabOrder(t[0], t[1]);
    QWidget::setTabOrder(t[1], t[2]);
    QWidget::setTabOrder(t[2], VScroll1);
}

void MainForm::makeRows(platform::FormBuilder& builder) {
    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        const auto strip = [&builder, k]<class Control>(Control*& member, const FormRow& column) {
            member = builder.make<Control>(inRow(column, k), k);
        };
        const FormRow& bar = platform::formRow(kControls, "Shape1", k);
        Shape1[i] = builder.make<QFrame>(bar, k);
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
    VScroll1 = builder.make<QScrollBar>(row("VScroll1"));
    Image1 = builder.make<platform::LabelButton>(row("Image1"));
    where = builder.make<QLabel>(row("where"));
    er = builder.make<platform::FitLabel>(row("er"));
    Text1 = builder.make<QLineEdit>(row("Text1"));

    VScroll1->setRange(0, 15);
    VScroll1->setSingleStep(1);  // an arrow moves by one buffer
    VScroll1->setPageStep(3);    // a click in the track moves by one whole view
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    Image1->setScaledContents(true);
    Image1->setPixmap(printerPixmap(64));
    Text1->setEnabled(false);
    Text1->hide();

    Image1->raise();
    VScroll1->raise();
}

void MainForm::makeMenus(QMenuBar* bar) {
    platform::addMenus(bar, kMenus);
    const auto item = [bar](const char* name) { return platform::menuPart<QAction>(*bar, name); };
    menuopen = item("menuopen");
    menuexit = item("menuexit");
    menucut = item("menucut");
    menucopy = item("menucopy");
    menupaste = item("menupaste");
    menudelete = item("menudelete");
    menuall = item("menuall");
    menufind = item("menufind");
    menufindnext = item("menufindnext");
    menuring = item("menuring");
    menuann = item("menuann");
    menumin = item("menumin");
    menukeep = item("menukeep");
    menutray = item("menutray");
    menusel = item("menusel");
    menupasting = item("menupasting");
    menucald = item("menucald");
    menucalc = item("menucalc");
    menustay = item("menustay");
    menuindex = item("menuindex");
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
