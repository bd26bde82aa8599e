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
#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/ScreenMetrics.h"

namespace help {

namespace {

using platform::ColourSpec;
using enum platform::ControlKind;
using platform::FontSpec;
using platform::FormRow;

constexpr int kClientWidth = 8265;
constexpr int kClientHeight = 3915;
constexpr QRect kPanel{0, 0, 8295, 3975};

constexpr ColourSpec kGrey = ColourSpec::of(platform::kLightGrey, platform::kBlack);
constexpr ColourSpec kFrame = ColourSpec::of(platform::kPaleGrey, platform::kDarkRed);
constexpr ColourSpec kTitle = ColourSpec::of(platform::kPaleGrey, platform::kBlue);
constexpr ColourSpec kBox = ColourSpec::box();
constexpr ColourSpec kRedOnGrey = ColourSpec::of(platform::kLightGrey, platform::kRed);
constexpr ColourSpec kBlackOnRed = ColourSpec::of(platform::kRed, platform::kBlack);

// Kind, name, caption, {left, top, width, height} in twips, font, colours, container and the
// name a screen reader says.
// clang-format off
constexpr FormRow kControls[] = {
    {Group, "top", "Topic", {1560, 240, 3855, 855}, FontSpec::sans(9.75), kFrame},
    {Label, "topic", "", {0, 360, 3855, 495}, FontSpec::sans(12), kTitle, "top", "Topic title"},
    // Help text is written in a text editor: a fixed-pitch face keeps its columns aligned.
    {ChoiceList, "message", "", {240, 1200, 7335, 1590}, FontSpec::fixed(), kGrey, nullptr,
     "Topic text"},
    {Button, "Command8", "&Print", {240, 2880, 1095, 495}, {}, kGrey},
    {Button, "Command9", "&Next", {2040, 2880, 1335, 495}, {}, kGrey},
    {Button, "Command1", "&Topics", {4320, 2880, 1215, 495}, {}, kGrey},
    {Button, "okdk", "&Exit help", {6360, 2880, 1095, 495}, {}, kGrey},
    {Custom, "Picture2", "", {360, 360, 735, 735}, {}, {}, nullptr, "New topic"},

    {Group, "searchimage", "Search Topics", kPanel, {}, kGrey},
    {Label, "Label4", "List of topics:", {1080, 840, 2415, 255}, FontSpec::sans(12), kRedOnGrey,
     "searchimage"},
    {ChoiceList, "List1", "", {360, 1200, 7335, 1980}, {}, kBox, "searchimage", "List of topics"},
    {Button, "Command2", "&Cancel", {2040, 3240, 1095, 495}, {}, kGrey, "searchimage"},
    {Button, "Command7", "&Next", {4200, 3240, 1215, 495}, {}, kGrey, "searchimage"},
    {Button, "Select", "&Select", {6120, 3240, 1215, 495}, {}, kGrey, "searchimage"},
    {Custom, "Picture1", "", {360, 480, 615, 615}, {}, {}, "searchimage", "Edit screen"},

    {Group, "inputimage", "Yea ole programmer edit screen.", kPanel, {}, kBlackOnRed},
    {LineEdit, "Text1", " ", {1680, 600, 3255, 375}, {}, kBox, "inputimage", "Topic title"},
    {TextBox, "list2", " ", {300, 1200, 7335, 1575}, {}, kBox, "inputimage", "Topic text"},
    {Button, "Command6", kEditCaption, {300, 2880, 975, 495}, {}, kGrey, "inputimage"},
    {Button, "Command5", "Import", {1320, 2880, 1095, 495}, {}, kGrey, "inputimage"},
    {Button, "Command3", "&Cancel", {4920, 2880, 1095, 495}, {}, kGrey, "inputimage"},
    {Button, "ault", "&Ok", {6120, 2880, 1335, 495}, {}, kGrey, "inputimage"},
    {Custom, "Picture3", "", {360, 480, 615, 615}, {}, {}, "inputimage", "Help editor"},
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
    platform::FormBuilder builder(hlp, platform::fixedPlacement(screen));
    const auto icon = [&builder](const FormRow& picture) {
        return builder.adopt(new IconBox(builder.container(picture)), picture);
    };
    top = builder.make<QGroupBox>(row("top"));
    topic = builder.make<QLabel>(row("topic"));
    message = builder.make<QListWidget>(row("message"));
    Command8 = builder.make<QPushButton>(row("Command8"));
    Command9 = builder.make<QPushButton>(row("Command9"));
    Command1 = builder.make<QPushButton>(row("Command1"));
    okdk = builder.make<QPushButton>(row("okdk"));
    Picture2 = icon(row("Picture2"));

    searchimage = builder.make<QGroupBox>(row("searchimage"));
    Label4 = builder.make<QLabel>(row("Label4"));
    List1 = builder.make<QListWidget>(row("List1"));
    Command2 = builder.make<QPushButton>(row("Command2"));
    Command7 = builder.make<QPushButton>(row("Command7"));
    Select = builder.make<QPushButton>(row("Select"));
    Picture1 = icon(row("Picture1"));

    inputimage = builder.make<QGroupBox>(row("inputimage"));
    Text1 = builder.make<QLineEdit>(row("Text1"));
    list2 = builder.make<QPlainTextEdit>(row("list2"));
    Command6 = builder.make<QPushButton>(row("Command6"));
    Command5 = builder.make<QPushButton>(row("Command5"));
    Command3 = builder.make<QPushButton>(row("Command3"));
    ault = builder.make<QPushButton>(row("ault"));
    Picture3 = icon(row("Picture3"));

    topic->setAlignment(Qt::AlignCenter);
    // A frame shades what it holds: its labels show that shade instead of a fill of their own.
    for (QLabel* label : {topic, Label4}) {
        label->setAutoFillBackground(false);
    }
    for (QListWidget* list : {message, List1}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    list2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list2->setLineWrapMode(QPlainTextEdit::NoWrap);
    // No default button: Return in the topic list or a text box must not print or append.
    for (QPushButton* button : hlp->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
    searchimage->hide();
    inputimage->hide();
    inputimage->raise();
}

}  // namespace help
