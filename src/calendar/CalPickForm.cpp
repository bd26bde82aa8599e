/*
 * Builds the controls of the calendar window from a constant table of names, captions and twip
 * positions, and paints the bevels around them. setupUi creates the menu bar and the client area,
 * fixes the client's pixel size through the scaler, and then lets a builder make the controls at
 * scaled places. The client area hands its painting back to the form, which reads the control
 * positions at paint time, so the form must exist whenever the client is painted.
 */
#include "calendar/CalPickForm.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <string_view>

#include "calendar/MonthGrid.h"
#include "calendar/WeekdayHeading.h"
#include "draw/Bevel.h"
#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/NamedComboBox.h"
#include "platform/ReSize.h"
#include "platform/ScreenMetrics.h"

namespace calendar {

namespace {

using platform::ColourSpec;
using platform::FontSpec;
using platform::FormRow;
using Menu = platform::MenuKind;

// A twip is 1/1440 inch, so at 96 dpi this is 235 by 343 pixels.
constexpr QSize kClientTwips(3525, 5145);

// The control table, in tab order; every control sits in the client area. Name, caption, {left,
// top, width, height} in twips, font, colours, container, spoken name.
// clang-format off
constexpr FormRow kRows[] = {
    {"LblHeader", "", {240, 180, 3015, 300}, FontSpec::sans(12),
     ColourSpec::of(platform::kLightGrey, platform::kDarkRed), nullptr, nullptr, QT_TRANSLATE_NOOP("CalPickForm", "Month")},
    {"LblDaysOfWeek", "  S      M    T     W     T     F     S", {240, 600, 3015, 195},
     {}, {}, nullptr, QT_TRANSLATE_NOOP("CalPickForm", "Days of the week")},
    {"PicCal", "", {240, 840, 3015, 2055}, {}, {}, nullptr, QT_TRANSLATE_NOOP("CalPickForm", "Days of the month")},
    {"ComboYear", "", {270, 3060, 1245, 300}, {}, ColourSpec::box(), nullptr, QT_TRANSLATE_NOOP("CalPickForm", "Year")},
    {"CmdSpecial", QT_TRANSLATE_NOOP("CalPickForm", "&Special Days"), {1620, 3060, 1635, 315}},
    {"CmdMonth", "&Jan", {390, 3480, 465, 345}},
    {"CmdMonth", "&Feb", {840, 3480, 465, 345}},
    {"CmdMonth", "&Mar", {1290, 3480, 465, 345}},
    {"CmdMonth", "&Apr", {1740, 3480, 465, 345}},
    {"CmdMonth", "Ma&y", {2190, 3480, 465, 345}},
    {"CmdMonth", "J&un", {2640, 3480, 465, 345}},
    {"CmdMonth", "Ju&l", {390, 3810, 465, 345}},
    {"CmdMonth", "Au&g", {840, 3810, 465, 345}},
    {"CmdMonth", "&Sep", {1290, 3810, 465, 345}},
    {"CmdMonth", "&Oct", {1740, 3810, 465, 345}},
    {"CmdMonth", "&Nov", {2190, 3810, 465, 345}},
    {"CmdMonth", "&Dec", {2640, 3810, 465, 345}},
    {"CmdLunar", QT_TRANSLATE_NOOP("CalPickForm", "Lunar Phases"), {240, 4260, 1455, 375}},
    {"CmdCalculations", QT_TRANSLATE_NOOP("CalPickForm", "Calculations"), {1680, 4260, 1575, 375}},
    {"CmdToday", QT_TRANSLATE_NOOP("CalPickForm", "&Today"), {240, 4620, 855, 375}},
    {"CmdCancel", QT_TRANSLATE_NOOP("CalPickForm", "&Cancel"), {1080, 4620, 855, 375}},
    {"CmdOkay", QT_TRANSLATE_NOOP("CalPickForm", "O &K A Y"), {1920, 4620, 1335, 375}, {}, {}, nullptr, QT_TRANSLATE_NOOP("CalPickForm", "OK")},
};

// The member pointers name the form's fields that belong to the rows, so menuopts and menustay can
// be used once addMenus has run.
constexpr platform::MenuRow<CalPickForm> kMenus[] = {
    {Menu::Menu, "menuopts", QT_TRANSLATE_NOOP("CalPickForm", "&Options"), &CalPickForm::menuopts},
    {Menu::Check, "menustay", QT_TRANSLATE_NOOP("CalPickForm", "&Stay on top"), &CalPickForm::menustay},
};
// clang-format on

/// The table's row of a control; a name the table lacks does not compile.
consteval const FormRow& row(std::string_view name) {
    // Being evaluated at compile time, this takes constant names; the month loop in setupUi has a
    // running index and calls formRow directly.
    return platform::formRow(kRows, name);
}

// A plain widget that leaves its painting to its form.
class PaintedArea : public QWidget {
public:
    // The callback is stored and runs on later paint events, so whatever it captures must last as
    // long as the widget is painted.
    PaintedArea(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// The menu bar over the client area; the window takes the size of both and keeps it.
void stackUnderMenuBar(QDialog* window, QMenuBar* menubar, QWidget* client) {
    // The layout holds the menu bar apart from its items, so the client area starts below it.
    // SetFixedSize ties the window to the layout's size hint, which is why setupUi gives the
    // client a fixed size.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menubar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace

void CalPickForm::setupUi(QDialog* window, const platform::ScreenMetrics& screen) {
    window->setObjectName(QStringLiteral("CalPick"));
    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    platform::addMenus(menubar, kMenus, *this, "CalPickForm");

    // The bevels are painted on the client, not on the window, because the controls are its
    // children and their geometry is in its coordinates.
    client = new PaintedArea(window, [this](QPainter& painter) { paintBevels(painter); });
    client->setObjectName(QStringLiteral("client"));
    platform::setColors(client, platform::fromBgr(platform::kLightGrey),
                        platform::fromBgr(platform::kBlack));
    // Set on the client so that child controls without a font of their own inherit it.
    client->setFont(platform::sansFont(8.25));
    stackUnderMenuBar(window, menubar, client);
    // The scaler must exist before the next steps: it supplies the client's pixel size and the
    // placement that the builder uses for the controls.
    resize = new platform::ReSize(client, kClientTwips, screen);
    client->setFixedSize(resize->designPixels());

    platform::FormBuilder builder(client, platform::scaledPlacement(*resize), "CalPickForm");
    // Qt's focus chain follows the order of creation, so these calls keep the order of the table.
    // Moving one changes the Tab order and the turns of buttons that share an access key.
    builder.make(LblHeader, row("LblHeader"));
    builder.make(LblDaysOfWeek, row("LblDaysOfWeek"));
    builder.make(PicCal, row("PicCal"));
    builder.make(ComboYear, row("ComboYear"));
    builder.make(CmdSpecial, row("CmdSpecial"));
    // The twelve month rows share one name and are told apart by their position among them: index
    // 0 is January, 11 December. The table needs as many such rows as the array has places.
    for (int i = 0; i < int(CmdMonth.size()); ++i) {
        builder.make(CmdMonth[std::size_t(i)], platform::formRow(kRows, "CmdMonth", i), i);
    }
    builder.make(CmdLunar, row("CmdLunar"));
    builder.make(CmdCalculations, row("CmdCalculations"));
    builder.make(CmdToday, row("CmdToday"));
    builder.make(CmdCancel, row("CmdCancel"));
    builder.make(CmdOkay, row("CmdOkay"));

    LblHeader->setAlignment(Qt::AlignCenter);
    ComboYear->setEditable(false);
    ComboYear->view()->setAccessibleName(ComboYear->accessibleName());  // its open list too
    PicCal->setScreenDpi(screen.logicalDpi());
    for (QPushButton* month : CmdMonth) {
        // The buttons stay in the focus chain, so ShareAccessKeys still finds them in their
        // places.
        month->setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    }
    // Enter presses this button unless another one has taken over as the default.
    CmdOkay->setDefault(true);
}

// Geometry is read on each paint, so the bevels follow controls that the scaler has moved. The
// three controls must already exist.
void CalPickForm::paintBevels(QPainter& painter) const {
    const QSize size = client->size();
    const auto border = draw::BorderKind::FixedSingle;
    draw::DrawFormBevel(painter, size, border, QStringLiteral("raised"), 2, 0);
    draw::DrawFormBevel(painter, size, border, QStringLiteral("sunken"), 2, 2);
    draw::DrawBevel(painter, LblHeader->geometry(), QStringLiteral("sunken"), 1);
    draw::DrawBevel(painter, ComboYear->geometry(), QStringLiteral("sunken"), 1);
    draw::DrawBevel(painter, PicCal->geometry(), QStringLiteral("sunken"), 2);
}

}  // namespace calendar
