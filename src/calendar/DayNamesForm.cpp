/*
 * Builds a fixed-size dialog from one compile-time table of controls in twips and draws its list
 * in two columns. setupUi creates the scaler, then the controls, and last gives the list a
 * delegate that splits each text at its tab. The name column is worked out from the same table as
 * the headings, so the two move together. paintBevels reads the controls' geometry, so setupUi
 * must have run first.
 */
#include "calendar/DayNamesForm.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <string_view>

#include "draw/Bevel.h"
#include "platform/ChoiceList.h"
#include "platform/FormRow.h"
#include "platform/Look.h"
#include "platform/ReSize.h"
#include "platform/ScreenMetrics.h"

namespace calendar {

namespace {

using platform::ColourSpec;
using platform::FormRow;

// A twip is 1/1440 inch: at 96 dpi 15 twips make a pixel and the form is 206 by 208 pixels.
constexpr QSize kFormTwips(3090, 3120);
// Dark red and dark blue text on the form's light grey.
constexpr ColourSpec kDarkRedOnGrey = ColourSpec::of(platform::kLightGrey, platform::kDarkRed);
constexpr ColourSpec kDarkBlueOnGrey = ColourSpec::of(platform::kLightGrey, platform::kDarkBlue);

// The control table, in tab order. Name, caption, {left, top, width, height} in twips,
// font, colours, container, spoken name.
// clang-format off
constexpr FormRow kRows[] = {
    {"Label1", QT_TRANSLATE_NOOP("DayNamesForm", "Special Days"), {240, 240, 2640, 225}, {}, kDarkRedOnGrey},
    {"Label2", QT_TRANSLATE_NOOP("DayNamesForm", "Day"), {240, 660, 735, 195}, {}, kDarkBlueOnGrey},
    {"Label3", QT_TRANSLATE_NOOP("DayNamesForm", "Event"), {1080, 660, 1815, 195}, {}, kDarkBlueOnGrey},
    {"List1", "", {240, 900, 2655, 1590}, {}, ColourSpec::box(), nullptr,
     QT_TRANSLATE_NOOP("DayNamesForm", "Special days")},
    {"CmdCancel", QT_TRANSLATE_NOOP("DayNamesForm", "&Cancel"), {240, 2580, 1215, 375}},
    {"CmdOkay", QT_TRANSLATE_NOOP("DayNamesForm", "O &K A Y"), {1560, 2580, 1275, 375}, {}, {}, nullptr, QT_TRANSLATE_NOOP("DayNamesForm", "OK")},
};
// clang-format on

/// The table's row of a control; a name the table lacks does not compile.
consteval const FormRow& row(std::string_view name) {
    return platform::formRow(kRows, name);
}

// Draws "day field <tab> name" with the name at a fixed column, under the "Event" heading.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(int tabStop, QObject* parent)
        : QStyledItemDelegate(parent), tabStop_(tabStop) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // With its text cleared, the style draws only the rest of the row, such as the selection;
        // otherwise the text would also show beneath the two parts drawn below.
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        if (style == nullptr) {
            return;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        const QString field = tab < 0 ? text : text.left(tab);
        const QString name = tab < 0 ? QString() : text.mid(tab + 1);
        const QPalette::ColorRole ink =
            item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        // The view paints its rows with a shared painter, so the font and pen must be put back.
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(QPalette::Active, ink));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, field);
        const QRect nameArea = area.adjusted(tabStop_, 0, 0, 0);
        painter->drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
        painter->restore();
    }

    // Keeps the base height but replaces the width, since the name starts at the tab stop however
    // short the field is. Without a tab indexOf gives -1, so mid(0) measures the whole text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QString name = text.mid(text.indexOf(QLatin1Char('\t')) + 1);
        size.setWidth(tabStop_ + option.fontMetrics.horizontalAdvance(name) + 8);
        return size;
    }

private:
    int tabStop_;
};

}  // namespace

void DayNamesForm::setupUi(QDialog* dialog, const platform::ScreenMetrics& screen) {
    dialog->setObjectName(QStringLiteral("SpecDays"));
    dialog->setWindowTitle(QCoreApplication::translate("DayNamesForm", "Special Days"));
    platform::setColors(dialog, platform::fromBgr(platform::kLightGrey),
                        platform::fromBgr(platform::kBlack));
    dialog->setFont(platform::sansFont(8.25));
    // Must exist before the next steps: the dialog's size and the controls' placement are both
    // taken from it.
    resize = new platform::ReSize(dialog, kFormTwips, screen);
    dialog->setFixedSize(resize->designPixels());

    platform::FormBuilder builder(dialog, platform::scaledPlacement(*resize), "DayNamesForm");
    builder.make(Label1, row("Label1"));
    builder.make(Label2, row("Label2"));
    builder.make(Label3, row("Label3"));
    builder.make(List1, row("List1"));
    builder.make(CmdCancel, row("CmdCancel"));
    builder.make(CmdOkay, row("CmdOkay"));

    Label1->setAlignment(Qt::AlignCenter);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Names line up under the "Event" heading.
    const int tabStop =
        screen.toPixels(row("Label3").twips.x() - row("List1").twips.x()) - List1->frameWidth();
    // Label3 starts at 1080 twips and List1 at 240; the 840 between are 56 pixels at 96 dpi, less
    // the list's frame because the delegate draws inside it. A negative result becomes 0. The list
    // is made the delegate's parent because a view does not own its delegate.
    List1->setItemDelegate(new TabStopDelegate(std::max(0, tabStop), List1));
    CmdOkay->setDefault(true);
}

// Geometry is read at each call, so the bevels follow controls that have moved. It is in the
// dialog's coordinates, which the painter must use too.
void DayNamesForm::paintBevels(QPainter& painter) const {
    draw::DrawBevel(painter, Label1->geometry(), QStringLiteral("sunken"), 1);
    draw::DrawBevel(painter, List1->geometry(), QStringLiteral("sunken"), 1);
}

}  // namespace calendar
