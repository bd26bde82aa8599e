/*
 * Lays out the help viewer as three layers on one fixed-size window: the viewer, a topic list
 * panel over it and an edit panel over both. A compile-time table gives the controls their places,
 * looks and containers; setupUi makes them row by row, containers before what they hold, and
 * stores the widgets in the HelpForm members. It then sets what the table does not express, which
 * has to wait until the last control exists.
 */
#include "help/HelpForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string_view>

#include "help/IconBox.h"
#include "help/Texts.h"
#include "platform/ChoiceList.h"
#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/ScreenMetrics.h"

namespace help {

namespace {

using platform::ColourSpec;
using platform::FontSpec;
using platform::FormRow;

// Sizes are in twips, 1440 to an inch: at 96 pixels per inch, 8265 by 3915 comes to 551 by 261
// pixels.
constexpr int kClientWidth = 8265;
constexpr int kClientHeight = 3915;
// Both panels use this rectangle. It is 30 twips wider and 60 higher than the client area, so an
// open panel covers the layer beneath completely.
constexpr QRect kPanel{0, 0, 8295, 3975};

// The background comes first and the text colour second: kBlackOnRed passes red, then black.
constexpr ColourSpec kGrey = ColourSpec::of(platform::kLightGrey, platform::kBlack);
constexpr ColourSpec kFrame = ColourSpec::of(platform::kPaleGrey, platform::kDarkRed);
constexpr ColourSpec kTitle = ColourSpec::of(platform::kPaleGrey, platform::kBlue);
constexpr ColourSpec kBox = ColourSpec::box();
constexpr ColourSpec kRedOnGrey = ColourSpec::of(platform::kLightGrey, platform::kRed);
constexpr ColourSpec kBlackOnRed = ColourSpec::of(platform::kRed, platform::kBlack);

// Name, caption, {left, top, width, height} in twips, font, colours, container and the
// name a screen reader says.
// clang-format off
constexpr FormRow kControls[] = {
    {"top", QT_TRANSLATE_NOOP("HelpForm", "Topic"), {1560, 240, 3855, 855}, FontSpec::sans(9.75), kFrame},
    {"topic", "", {0, 360, 3855, 495}, FontSpec::sans(12), kTitle, "top", nullptr,
     QT_TRANSLATE_NOOP("HelpForm", "Topic title")},
    // Help text is written in a text editor: a fixed-pitch face keeps its columns aligned.
    {"message", "", {240, 1200, 7335, 1590}, FontSpec::fixed(), kGrey, nullptr,
     QT_TRANSLATE_NOOP("HelpForm", "Topic text")},
    {"Command8", QT_TRANSLATE_NOOP("HelpForm", "&Print"), {240, 2880, 1095, 495}, {}, kGrey},
    {"Command9", QT_TRANSLATE_NOOP("HelpForm", "&Next"), {2040, 2880, 1335, 495}, {}, kGrey},
    {"Command1", QT_TRANSLATE_NOOP("HelpForm", "&Topics"), {4320, 2880, 1215, 495}, {}, kGrey},
    {"okdk", QT_TRANSLATE_NOOP("HelpForm", "&Exit help"), {6360, 2880, 1095, 495}, {}, kGrey},
    {"Picture2", "", {360, 360, 735, 735}, {}, {}, nullptr, QT_TRANSLATE_NOOP("HelpForm", "New topic")},

    {"searchimage", QT_TRANSLATE_NOOP("HelpForm", "Search Topics"), kPanel, {}, kGrey},
    {"Label4", QT_TRANSLATE_NOOP("HelpForm", "List of topics:"), {1080, 840, 2415, 255}, FontSpec::sans(12), kRedOnGrey,
     "searchimage"},
    {"List1", "", {360, 1200, 7335, 1980}, {}, kBox, "searchimage", QT_TRANSLATE_NOOP("HelpForm", "List of topics")},
    {"Command2", QT_TRANSLATE_NOOP("HelpForm", "&Cancel"), {2040, 3240, 1095, 495}, {}, kGrey, "searchimage"},
    {"Command7", QT_TRANSLATE_NOOP("HelpForm", "&Next"), {4200, 3240, 1215, 495}, {}, kGrey, "searchimage"},
    {"Select", QT_TRANSLATE_NOOP("HelpForm", "&Select"), {6120, 3240, 1215, 495}, {}, kGrey, "searchimage"},
    {"Picture1", "", {360, 480, 615, 615}, {}, {}, "searchimage", QT_TRANSLATE_NOOP("HelpForm", "Edit screen")},

    {"inputimage", QT_TRANSLATE_NOOP("HelpForm", "Yea ole programmer edit screen."), kPanel, {}, kBlackOnRed},
    {"Text1", " ", {1680, 600, 3255, 375}, {}, kBox, "inputimage", QT_TRANSLATE_NOOP("HelpForm", "Topic title")},
    {"list2", " ", {300, 1200, 7335, 1575}, {}, kBox, "inputimage", QT_TRANSLATE_NOOP("HelpForm", "Topic text")},
    {"Command6", kEditCaption, {300, 2880, 975, 495}, {}, kGrey, "inputimage"},
    {"Command5", QT_TRANSLATE_NOOP("HelpForm", "Import"), {1320, 2880, 1095, 495}, {}, kGrey, "inputimage"},
    {"Command3", QT_TRANSLATE_NOOP("HelpForm", "&Cancel"), {4920, 2880, 1095, 495}, {}, kGrey, "inputimage"},
    {"ault", QT_TRANSLATE_NOOP("HelpForm", "&Ok"), {6120, 2880, 1335, 495}, {}, kGrey, "inputimage"},
    {"Picture3", "", {360, 480, 615, 615}, {}, {}, "inputimage", QT_TRANSLATE_NOOP("HelpForm", "Help editor")},
};
// clang-format on

/// The table's row of a control; a name the table lacks does not compile.
consteval const FormRow& row(std::string_view name) {
    return platform::formRow(kControls, name);
}

}  // namespace

void HelpForm::setupUi(QWidget* hlp, const platform::ScreenMetrics& screen) {
    hlp->setFixedSize(screen.toPixels(kClientWidth), screen.toPixels(kClientHeight));
    platform::setColors(hlp, platform::fromBgr(platform::kLightGrey),
                        platform::fromBgr(platform::kBlack));

    // In the table's order: it is the order the layers stack in and Tab moves in.
    platform::FormBuilder builder(hlp, platform::fixedPlacement(screen), "HelpForm");
    builder.make(top, row("top"));
    // Placed within its frame, not the window: the top of 360 plus the height of 495 gives 855,
    // the frame's full height.
    builder.make(topic, row("topic"));
    builder.make(message, row("message"));
    builder.make(Command8, row("Command8"));
    builder.make(Command9, row("Command9"));
    builder.make(Command1, row("Command1"));
    builder.make(okdk, row("okdk"));
    builder.make(Picture2, row("Picture2"));

    builder.make(searchimage, row("searchimage"));
    builder.make(Label4, row("Label4"));
    builder.make(List1, row("List1"));
    builder.make(Command2, row("Command2"));
    builder.make(Command7, row("Command7"));
    builder.make(Select, row("Select"));
    builder.make(Picture1, row("Picture1"));

    builder.make(inputimage, row("inputimage"));
    builder.make(Text1, row("Text1"));
    builder.make(list2, row("list2"));
    // The caption is only a start value: the window sets it again on each render, to match whether
    // the help file is out in the text editor.
    builder.make(Command6, row("Command6"));
    builder.make(Command5, row("Command5"));
    builder.make(Command3, row("Command3"));
    builder.make(ault, row("ault"));
    builder.make(Picture3, row("Picture3"));

    topic->setAlignment(Qt::AlignCenter);
    // A frame shades what it holds: its labels show that shade instead of a fill of their own.
    for (QLabel* label : {topic, Label4}) {
        label->setAutoFillBackground(false);
    }
    // For List1 this matches the session, which holds one selected index; the window passes on
    // just the first selected row.
    for (QListWidget* list : {message, List1}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    list2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A long line scrolls sideways instead of folding, so the line breaks on screen are the ones
    // that go into the stored topic.
    list2->setLineWrapMode(QPlainTextEdit::NoWrap);
    // No default button: Return in the topic list or a text box must not print or append.
    for (QPushButton* button : hlp->findChildren<QPushButton*>()) {
        // Push buttons in a dialog start out as auto-default. The search is recursive, so it also
        // reaches the buttons inside both panels.
        button->setAutoDefault(false);
    }
    // Child widgets that are not hidden explicitly appear together with their window. The window's
    // render also relies on isHidden() to tell that a panel is just opening and should get the
    // keyboard.
    searchimage->hide();
    inputimage->hide();
    // The edit panel can be opened from the icon on the topic list while that list stays visible,
    // so it has to lie above it; Esc also closes the edit panel first.
    inputimage->raise();
}

}  // namespace help
