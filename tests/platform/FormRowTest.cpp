// A form table row makes its control in its container, named, captioned, with its font,
// colours and place; arrays are named by element; a form's own control takes a row's look.
#include <gmock/gmock.h>

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <array>

#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/ReSize.h"
#include "support/FakePlatform.h"
#include "support/QtPrint.h"

namespace {

using platform::ColourSpec;
using platform::FontSpec;
using platform::FormRow;

// The place is x, y, width and height in twips, counted from the container's corner.
constexpr FormRow kGroup{"Frame1", "Math", {1440, 0, 2880, 1440}};
// This row sits in Frame1, so 480, 360 is measured inside the group box and not on the form.
// Colours have red in the low byte: 0x0000FF comes out as Qt::red below.
constexpr FormRow kKey{"Command7",
                       "sqr",
                       {480, 360, 495, 255},
                       FontSpec::serif(8.25, true),
                       ColourSpec::of(0xC0C0C0, 0x0000FF),
                       "Frame1",
                       "Square root"};
// One row can serve a whole control array: the element's number is passed to make() separately and
// is appended to the name.
constexpr FormRow kDigit{"number", "", {0, 0, 495, 495}};

// The repeated kDigit gives the array two elements, so element 1 of "number" is the second row of
// that name, at index 3, past the unrelated kKey at index 2.
constexpr FormRow kTable[] = {kGroup, kDigit, kKey, kDigit};
// Rows are found when the form is compiled; an array's elements in their order.
static_assert(&platform::formRow(kTable, "Command7") == &kTable[2]);
static_assert(&platform::formRow(kTable, "number", 1) == &kTable[3]);

TEST(FormBuilder, MakesEachRowInItsContainerWithItsLookAndPlace) {
    fake::ScreenMetrics screen;  // 96 DPI: 15 twips a pixel
    QWidget form;
    platform::FormBuilder builder(&form, platform::fixedPlacement(screen));
    // The group comes first because the key's row names Frame1 as its container, which must exist
    // before the key can be put into it.
    auto* group = builder.make<QGroupBox>(kGroup);
    auto* key = builder.make<QPushButton>(kKey);

    EXPECT_EQ(group->parentWidget(), &form);
    EXPECT_EQ(group->title(), "Math");
    EXPECT_EQ(key->parentWidget(), group);
    EXPECT_EQ(key->objectName(), "Command7");
    EXPECT_EQ(key->text(), "sqr");
    EXPECT_EQ(key->accessibleName(), "Square root");
    // At 15 twips a pixel, 480, 360, 495, 255 becomes 32, 24, 33, 17.
    EXPECT_EQ(key->geometry(), QRect(32, 24, 33, 17));
    EXPECT_TRUE(key->font().bold());
    EXPECT_DOUBLE_EQ(key->font().pointSizeF(), 8.25);
    EXPECT_EQ(key->palette().color(QPalette::ButtonText), QColor(Qt::red));
    // A row without a font or colours keeps what the container gives.
    EXPECT_EQ(group->font(), form.font());
}

TEST(FormBuilder, NamesArrayElementsAndAdoptsTheFormsOwnControls) {
    fake::ScreenMetrics screen;
    QWidget form;
    // A design size of 3000 twips is 200 pixels each way on this screen.
    platform::ReSize resize(&form, {3000, 3000}, screen);
    platform::FormBuilder builder(&form, platform::scaledPlacement(resize));
    std::array<QPushButton*, 3> number{};
    for (int digit = 0; digit < 3; ++digit) {
        // This form of make() stores the new control in the array slot, whose type also says which
        // class to create.
        builder.make(number[std::size_t(digit)], kDigit, digit);
    }
    EXPECT_EQ(form.findChild<QPushButton*>("number2"), number[2]);

    constexpr FormRow picture{"Picture1", "", {150, 300, 300, 150}};
    // adopt() takes a control that is already built, so container() supplies the parent its
    // constructor needs.
    auto* label = builder.adopt(new QLabel(builder.container(picture)), picture);
    EXPECT_EQ(label->objectName(), "Picture1");
    // The form is never shown here, so relayout() is called by hand after the resize. The row is
    // 10, 20, 20, 10 in pixels at design size, and twice that at 400 x 400.
    form.resize(resize.designPixels() * 2);
    resize.relayout();
    EXPECT_EQ(label->geometry(), QRect(20, 40, 40, 20));
}

TEST(FormBuilder, LeavesARowWithoutCaptionUntouched) {
    // A box that counts its edits must not start as edited by an empty caption.
    fake::ScreenMetrics screen;
    QWidget form;
    platform::FormBuilder builder(&form, platform::fixedPlacement(screen));
    constexpr FormRow box{"t", "", {0, 300, 8295, 1605}};
    auto* edit = new QPlainTextEdit(builder.container(box));
    // Attached after construction and before adopt(), so the count holds just the edits that
    // adopt() causes.
    QSignalSpy changes(edit, &QPlainTextEdit::textChanged);
    // The 0 makes this an array element, hence the name "t0"; Picture1 above is adopted without a
    // number and keeps its bare name.
    builder.adopt(edit, box, 0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(edit->objectName(), "t0");
}

// A form with menu members, as a window's form keeps them.
struct MenuForm {
    // These stay null until addMenus() fills them through the member pointers in the rows.
    QMenu* menuedit = nullptr;
    QAction* menufind = nullptr;
    QAction* menustay = nullptr;
    QAction* menuindex = nullptr;
};

TEST(AddMenus, MakesNamedMenusAndItemsInTableOrderIntoTheFormsMembers) {
    using Kind = platform::MenuKind;
    // Items, checks and separators go into the nearest Menu row above them, so the row order
    // decides the nesting. The member pointer may be left out, as for menuhelp, which is then
    // looked up by its object name.
    constexpr platform::MenuRow<MenuForm> rows[] = {
        {Kind::Menu, "menuedit", "&Edit", &MenuForm::menuedit},
        {Kind::Item, "menufind", "&Find...", &MenuForm::menufind, Qt::CTRL | Qt::Key_F},
        {Kind::Separator, "", ""},
        {Kind::Check, "menustay", "S&tay on top", &MenuForm::menustay},
        {Kind::Menu, "menuhelp", "&Help"},
        {Kind::Item, "menuindex", "&Index", &MenuForm::menuindex},
    };
    QMainWindow window;
    MenuForm form;
    platform::addMenus(window.menuBar(), rows, form);

    QMenu* edit = form.menuedit;
    ASSERT_EQ(edit, window.findChild<QMenu*>("menuedit"));
    // The separator counts as an action too, and menuindex has gone into the next menu, which
    // leaves three.
    ASSERT_EQ(edit->actions().size(), 3);
    EXPECT_EQ(edit->actions()[0], form.menufind);
    EXPECT_TRUE(edit->actions()[1]->isSeparator());
    EXPECT_EQ(edit->actions()[2], form.menustay);
    EXPECT_EQ(form.menufind->objectName(), "menufind");
    EXPECT_EQ(form.menufind->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(form.menufind->shortcutContext(), Qt::WindowShortcut);
    EXPECT_FALSE(form.menufind->isCheckable());
    EXPECT_TRUE(form.menustay->isCheckable());
    EXPECT_TRUE(form.menuindex->shortcut().isEmpty());
    EXPECT_EQ(form.menuindex, window.findChild<QMenu*>("menuhelp")->actions().value(0));
    EXPECT_EQ(window.findChild<QMenu*>("menuhelp")->title(), "&Help");
}

}  // namespace
