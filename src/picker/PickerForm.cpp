/*
 * Builds the picker's controls from a compile-time table that gives each one its text, place,
 * font, colours, container and spoken name. setupUi first dresses the dialog, then has the form
 * builder make each control from its row, and last sets what the table has no column for, such as
 * the tree's behaviour, label buddies and tab order. Controls start in a neutral state, with the
 * message hidden and the directory button disabled, and the dialog's own code switches them later.
 */
#include "picker/PickerForm.h"

#include "platform/ChoiceList.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <string_view>
#include <utility>

#include "app/SharedValues.h"
#include "picker/PickerRules.h"
#include "picker/Texts.h"
#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/ScreenMetrics.h"

namespace picker {

namespace {

using platform::ColourSpec;
using platform::FontSpec;
using platform::FormRow;

// At 1440 twips to the inch and 96 pixels to the inch, 15 twips make a pixel, so this is 215 by
// 319 pixels. Frame1 is 30 twips larger each way, which puts its right and bottom edges outside
// the window.
constexpr QRect kClientTwips{0, 0, 3225, 4785};
// Buttons and the frame: the window's grey with black text.
constexpr ColourSpec kFace = ColourSpec::of(platform::kLightGrey, platform::kBlack);
constexpr ColourSpec kBox = ColourSpec::box();
// The message line: red text on the grey.
constexpr ColourSpec kWarning = ColourSpec::of(platform::kLightGrey, platform::kRed);
constexpr FontSpec kMessageFont = FontSpec::sans(9.75);

// Name, caption, {left, top, width, height} in twips, font, colours, container, and the
// name a screen reader says.
// clang-format off
constexpr FormRow kRows[] = {
    {"Frame1", "", {0, 0, 3255, 4815}, {}, kFace},
    {"pat", allFiles, {900, 180, 2055, 285}, {}, kBox, "Frame1",
     QT_TRANSLATE_NOOP("PickerForm", "File pattern")},
    {"Drive1", "", {120, 480, 2775, 315}, {}, kBox, "Frame1",
     QT_TRANSLATE_NOOP("PickerForm", "Drives")},
    {"Label1", QT_TRANSLATE_NOOP("PickerForm", "&Directories"), {120, 840, 1095, 255}, {}, {},
     "Frame1"},
    {"Dir1", "", {120, 1080, 2895, 1380}, {}, kBox, "Frame1",
     QT_TRANSLATE_NOOP("PickerForm", "Directories")},
    {"Label2", kFilesLabel, {120, 2520, 2295, 255}, {}, {}, "Frame1"},
    {"File1", "", {120, 2820, 2895, 1005}, {}, kBox, "Frame1",
     QT_TRANSLATE_NOOP("PickerForm", "Files")},
    {"Label3", "", {60, 3060, 3015, 795}, kMessageFont, kWarning, "Frame1",
     QT_TRANSLATE_NOOP("PickerForm", "Message")},
    {"cncl", QT_TRANSLATE_NOOP("PickerForm", "&Cancel"), {120, 3900, 735, 375}, {}, kFace,
     "Frame1"},
    {"mdir", QT_TRANSLATE_NOOP("PickerForm", "MkDir"), {1140, 3960, 795, 315}, {}, kFace, "Frame1"},
    {"Cmd_Disp", QT_TRANSLATE_NOOP("PickerForm", "&Ok"), {2160, 3900, 855, 375}, {}, kFace,
     "Frame1"},
    {"Combo1", "", {180, 4380, 2895, 300}, {}, kBox, "Frame1",
     QT_TRANSLATE_NOOP("PickerForm", "Chosen directories")},
};
// clang-format on

/// The table's row of a control; a name the table lacks does not compile.
consteval const FormRow& row(std::string_view name) {
    return platform::formRow(kRows, name);
}

// The directory tree is always fully open: no expand marks beside the entries.
class DirTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

}  // namespace

void PickerForm::setupUi(QDialog* modlg, const platform::ScreenMetrics& screen) {
    modlg->setObjectName(QStringLiteral("modlg"));
    modlg->setWindowTitle(app::titleText);
    modlg->setFont(platform::sansFont(8.25));
    platform::setColors(modlg, platform::fromBgr(platform::kLightGrey),
                        platform::fromBgr(platform::kBlack));
    modlg->setFixedSize(screen.toPixels(kClientTwips).size());

    platform::FormBuilder builder(modlg, platform::fixedPlacement(screen), "PickerForm");
    // Frame1 is made first because every other row names it as its container.
    builder.make(Frame1, row("Frame1"));
    builder.make(pat, row("pat"));
    builder.make(Drive1, row("Drive1"));
    builder.make(Label1[0], row("Label1"), 0);
    // The member is declared as a plain QTreeWidget, so the subclass without branch marks has to
    // be named here.
    Dir1 = builder.make<DirTree>(row("Dir1"));
    builder.make(Label2, row("Label2"));
    builder.make(File1, row("File1"));
    builder.make(Label3, row("Label3"));
    builder.make(cncl, row("cncl"));
    builder.make(mdir, row("mdir"));
    builder.make(Cmd_Disp, row("Cmd_Disp"));
    builder.make(Combo1, row("Combo1"));

    // What a row cannot say.
    Frame1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    Dir1->setRootIsDecorated(false);
    // Stops the user from collapsing entries, while expandAll() from code still works.
    Dir1->setItemsExpandable(false);
    // A narrow step per level, 8 pixels at 15 twips to the pixel, keeps deep paths readable in a
    // small list.
    Dir1->setIndentation(screen.toPixels(120));
    // A label cannot take the focus itself, so its Alt shortcut moves to the tree.
    Label1[0]->setBuddy(Dir1);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label2->setBuddy(File1);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    // The label starts at 3060 twips while File1 runs from 2820 to 3825, so showing it leaves only
    // the top 240 twips of the list in view.
    Label3->hide();
    mdir->setEnabled(false);
    // Enter presses this button unless another push button has the focus.
    Cmd_Disp->setDefault(true);
    Combo1->setEditable(false);

    // Each pair starts where the one before ended. setTabOrder places the second control right
    // after the first, so calls made out of this order could break the chain.
    const std::pair<QWidget*, QWidget*> tabs[] = {
        {pat, Drive1}, {Drive1, Dir1},   {Dir1, File1},     {File1, cncl},
        {cncl, mdir},  {mdir, Cmd_Disp}, {Cmd_Disp, Combo1}};
    for (const auto& [from, to] : tabs) {
        QWidget::setTabOrder(from, to);
    }
}

}  // namespace picker
