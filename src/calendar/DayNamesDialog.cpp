#include "calendar/DayNamesDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "app/WindowHelpers.h"
#include "calendar/DayNames.h"
#include "calendar/ShortDate.h"
#include "draw/Bevel.h"
#include "platform/Look.h"
#include "platform/ChoiceList.h"
#include "platform/Platform.h"
#include "platform/ReSize.h"

namespace calendar {

namespace {

const QString kCancel = QStringLiteral("Cancel");
constexpr QRgb kDarkRed = qRgb(128, 0, 0);
constexpr QRgb kDarkBlue = qRgb(0, 0, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);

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
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(QPalette::Active, ink));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, field);
        const QRect nameArea = area.adjusted(tabStop_, 0, 0, 0);
        painter->drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
        painter->restore();
    }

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

SpecDaysDialog::SpecDaysDialog(platform::Platform& platform, app::CalendarExchange& exchange,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      platform_(platform),
      exchange_(exchange) {
    setObjectName(QStringLiteral("SpecDays"));
    setWindowTitle(QStringLiteral("Special Days"));
    setModal(true);
    platform::setColors(this, platform::fromBgr(platform::kLightGrey), kBlack);
    setFont(platform::sansFont(8.25));

    resize_ = new platform::ReSize(this, QSize(3090, 3120), platform_.screen);
    setFixedSize(resize_->designPixels());

    Label1 = new QLabel(QStringLiteral("Special Days"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    platform::setColors(Label1, platform::fromBgr(platform::kLightGrey), kDarkRed);
    resize_->place(Label1, {240, 240, 2640, 225});

    Label2 = new QLabel(QStringLiteral("Day"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    platform::setColors(Label2, platform::fromBgr(platform::kLightGrey), kDarkBlue);
    resize_->place(Label2, {240, 660, 735, 195});

    Label3 = new QLabel(QStringLiteral("Event"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    platform::setColors(Label3, platform::fromBgr(platform::kLightGrey), kDarkBlue);
    resize_->place(Label3, {1080, 660, 1815, 195});

    List1 = new platform::ChoiceList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Special days"));
    platform::setBoxColors(List1);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    resize_->place(List1, {240, 900, 2655, 1590});
    // Names line up under the "Event" heading.
    const int tabStop = platform_.screen.toPixels(1080 - 240) - List1->frameWidth();
    List1->setItemDelegate(new TabStopDelegate(std::max(0, tabStop), List1));

    CmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    resize_->place(CmdCancel, {240, 2580, 1215, 375});

    CmdOkay = new QPushButton(QStringLiteral("O &K A Y"), this);
    CmdOkay->setObjectName(QStringLiteral("CmdOkay"));
    CmdOkay->setDefault(true);
    resize_->place(CmdOkay, {1560, 2580, 1275, 375});

    connect(CmdOkay, &QPushButton::clicked, this, &SpecDaysDialog::CmdOkay_Click);
    connect(CmdCancel, &QPushButton::clicked, this, &SpecDaysDialog::CmdCancel_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &SpecDaysDialog::CmdOkay_Click);

    // Opening, in this order. The top left of the screen that shows the calendar, clear of
    // the desktop's panels.
    move(platform_.screen.usableArea(parent != nullptr ? parent : this).topLeft());
    CivilDate shown;
    if (const std::optional<DayNumber> day = readShortDate(exchange_.calendarReply)) {
        shown = CivilOf(*day);
    } else {
        const QDate today = platform_.clock.now().date();
        shown = {today.year(), today.month(), today.day()};
    }
    const SpecialDaysList list = SpecialDaysOfMonth(shown.year, shown.month, shown.day);
    for (const std::string& entry : list.entries) {
        List1->addItem(QString::fromStdString(entry));
    }
    app::SetListHScroll(List1, 20, platform_.screen);
    if (list.selected >= 0 && list.selected < List1->count()) {
        List1->setCurrentRow(list.selected);
    }
}

void SpecDaysDialog::CmdOkay_Click() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    const QString entry = selected.isEmpty() ? QString() : selected.front()->text();
    exchange_.calendarReply = entry.left(3);
    if (List1->count() == 0 || entry.isEmpty()) {
        exchange_.calendarReply = kCancel;
    }
    QDialog::done(Accepted);
}

void SpecDaysDialog::CmdCancel_Click() {
    exchange_.calendarReply = kCancel;
    QDialog::done(Rejected);
}

void SpecDaysDialog::reject() {
    CmdCancel_Click();
}

void SpecDaysDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw::DrawBevel(painter, Label1->geometry(), QStringLiteral("sunken"), 1);
    draw::DrawBevel(painter, List1->geometry(), QStringLiteral("sunken"), 1);
}

}  // namespace calendar
