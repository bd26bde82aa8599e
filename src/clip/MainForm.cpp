#include "clip/MainForm.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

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
using platform::ControlKind;
using platform::FontSpec;
using platform::FormRow;
using platform::MenuRow;

// Design size of the client area, in twips.
constexpr QSize kDesignTwips(8730, 6105);
constexpr int kRowPitch = 1920;
constexpr double kFormPoints = 8.25;
constexpr int kFlashMs = 500;
constexpr int kMessageMs = 5000;

constexpr std::uint32_t kDarkRed = 0x0000C0;
constexpr ColourSpec kOnGrey = ColourSpec::of(platform::kLightGrey, platform::kBlack);
constexpr ColourSpec kRedOnGrey = ColourSpec::of(platform::kLightGrey, platform::kRed);
constexpr ColourSpec kFocusBar = ColourSpec::of(kDarkRed, kDarkRed);
constexpr FontSpec kButtonFont = FontSpec::sans(9.75);
constexpr FontSpec kLineFont = FontSpec::sans(12);

// Row 0's label strip, left to right; row k lies kRowPitch * k lower.
constexpr std::array kStrip{
    FormRow{ControlKind::Label, "Label2", "Buf:", {60, 0, 495, 255}, {}, kOnGrey},
    FormRow{ControlKind::LabelButton,
            "c",
            "",
            {540, 0, 435, 255},
            FontSpec::sans(9.75, true),
            kRedOnGrey},
    FormRow{ControlKind::LabelButton, "cut", "Cut", {1020, 0, 855, 255}, kButtonFont, kOnGrey},
    FormRow{ControlKind::LabelButton, "cop", "Copy", {1920, 0, 975, 255}, kButtonFont, kOnGrey},
    FormRow{ControlKind::LabelButton, "paste", "Paste", {2940, 0, 855, 255}, kButtonFont, kOnGrey},
    FormRow{
        ControlKind::LabelButton, "s", "Select all", {3840, 0, 1215, 255}, kButtonFont, kOnGrey},
    FormRow{ControlKind::LabelButton, "Label1", "Save", {5100, 0, 795, 255}, kButtonFont, kOnGrey},
    FormRow{ControlKind::LabelButton, "del", "Delete", {5940, 0, 915, 255}, kButtonFont, kOnGrey},
    FormRow{ControlKind::FitLabel, "info", " ", {6900, 0, 1395, 255}, {}, kOnGrey},
};

// The focus bars, behind the strips (so made before them); they differ a little by row.
constexpr std::array kShape1{
    FormRow{ControlKind::Shape, "Shape1", "", {-120, 60, 8415, 255}, {}, kFocusBar},
    FormRow{ControlKind::Shape, "Shape1", "", {0, 1980, 8415, 255}, {}, kFocusBar},
    FormRow{ControlKind::Shape, "Shape1", "", {-60, 3900, 8415, 255}, {}, kFocusBar},
};

// The buffer boxes, below the strips.
constexpr std::array kT{
    FormRow{ControlKind::Custom, "t", "", {0, 300, 8295, 1605}, kButtonFont, ColourSpec::box()},
    FormRow{ControlKind::Custom, "t", "", {0, 2220, 8295, 1600}, kButtonFont, ColourSpec::box()},
    FormRow{ControlKind::Custom, "t", "", {0, 4140, 8295, 1600}, kButtonFont, ColourSpec::box()},
};

constexpr std::array kOtherControls{
    FormRow{ControlKind::VScrollBar,
            "VScroll1",
            "",
            {8280, 480, 435, 5655},
            {},
            {},
            nullptr,
            "Buffer view"},
    FormRow{ControlKind::LabelButton, "Image1", "", {8280, 0, 495, 495}, {}, {}, nullptr, "Print"},
    FormRow{ControlKind::Label, "where", " ", {0, 5760, 4095, 375}, kLineFont, kOnGrey},
    FormRow{ControlKind::FitLabel, "er", " ", {4080, 5760, 4215, 375}, kLineFont, kRedOnGrey},
    FormRow{ControlKind::LineEdit, "Text1", "Text1", {3240, 2820, 1215, 495}},
};

constexpr std::array kMenus{
    MenuRow{MenuRow::Kind::Menu, "menufile", "&File"},
    MenuRow{MenuRow::Kind::Item, "menuopen", "O&pen"},
    MenuRow{MenuRow::Kind::Item, "menuexit", "&Exit"},
    MenuRow{MenuRow::Kind::Menu, "menuedit", "&Edit"},
    MenuRow{MenuRow::Kind::Item, "menucut", "&Cut"},
    MenuRow{MenuRow::Kind::Item, "menucopy", "C&opy"},
    MenuRow{MenuRow::Kind::Item, "menupaste", "&Paste"},
    MenuRow{MenuRow::Kind::Item, "menudelete", "&Delete", Qt::Key_Delete},
    MenuRow{MenuRow::Kind::Item, "menuall", "&Select all"},
    MenuRow{MenuRow::Kind::Separator, "", ""},
    MenuRow{MenuRow::Kind::Item, "menufind", "&Find...", Qt::CTRL | Qt::Key_F},
    MenuRow{MenuRow::Kind::Item, "menufindnext", "Find &next", Qt::Key_F3},
    MenuRow{MenuRow::Kind::Menu, "menuoptions", "&Options"},
    MenuRow{MenuRow::Kind::Check, "menuring", "&Ring bell on new clip"},
    MenuRow{MenuRow::Kind::Check, "menuann", "&annotate Date and Time"},
    MenuRow{MenuRow::Kind::Check, "menumin", "M&inimize on startup"},
    MenuRow{MenuRow::Kind::Check, "menukeep", "&Keep history"},
    MenuRow{MenuRow::Kind::Check, "menutray", "Show in &tray"},
    MenuRow{MenuRow::Kind::Check, "menusel", "Capture &selection"},
    MenuRow{MenuRow::Kind::Item, "menucald", "Calen&dar"},
    MenuRow{MenuRow::Kind::Item, "menucalc", "&Calculator"},
    MenuRow{MenuRow::Kind::Check, "menustay", "S&tay on top"},
    MenuRow{MenuRow::Kind::Menu, "menuhelp", "&Help"},
    MenuRow{MenuRow::Kind::Item, "menuindex", "&Index"},
};

FormRow inRow(FormRow row, int k) {
    row.twips.translate(0, kRowPitch * k);
    return row;
}

/// A control the tables made, found by its name.
template <class Control>
Control* named(const QObject& holder, const QString& name) {
    auto* control = holder.findChild<Control*>(name);
    if (control == nullptr) {
        // A member whose name is not in its table: a fault in the form, found at once.
        std::fprintf(stderr, "main form: no control named %s\n", qPrintable(name));
        std::abort();
    }
    return control;
}

template <class Control>
void take(std::array<Control*, MainForm::kRows>& controls, const QObject& form, const char* name) {
    for (int k = 0; k < MainForm::kRows; ++k) {
        controls[std::size_t(k)] = named<Control>(form, QLatin1String(name) + QString::number(k));
    }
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
    takeRows(*form);
    makeOtherControls(builder, form);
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
        Shape1[i] = builder.make<QFrame>(kShape1[i], k);
        Shape1[i]->hide();
        for (const FormRow& column : kStrip) {
            builder.make(inRow(column, k), k);
        }
        t[i] = builder.adopt(new BufferBox(k, builder.container(kT[i])), kT[i], k);
    }
}

void MainForm::takeRows(const QWidget& form) {
    take(Label2, form, "Label2");
    take(c, form, "c");
    take(cut, form, "cut");
    take(cop, form, "cop");
    take(paste, form, "paste");
    take(s, form, "s");
    take(Label1, form, "Label1");
    take(del, form, "del");
    take(info, form, "info");

    for (int k = 0; k < kRows; ++k) {
        const auto i = std::size_t(k);
        Label2[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c[i]->setText(QString::number(k));
        for (platform::LabelButton* label :
             {c[i], cut[i], cop[i], paste[i], s[i], Label1[i], del[i]}) {
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Box);
            label->setLineWidth(1);
        }
        info[i]->setAlignment(Qt::AlignCenter);
        info[i]->setFrameShape(QFrame::Box);
    }
}

void MainForm::makeOtherControls(platform::FormBuilder& builder, QWidget* form) {
    for (const FormRow& row : kOtherControls) {
        builder.make(row);
    }
    VScroll1 = named<QScrollBar>(*form, QStringLiteral("VScroll1"));
    Image1 = named<platform::LabelButton>(*form, QStringLiteral("Image1"));
    where = named<QLabel>(*form, QStringLiteral("where"));
    er = named<platform::FitLabel>(*form, QStringLiteral("er"));
    Text1 = named<QLineEdit>(*form, QStringLiteral("Text1"));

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
    const auto item = [bar](const char* name) {
        return named<QAction>(*bar, QString::fromLatin1(name));
    };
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
