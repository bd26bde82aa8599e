/*
 * Shows a month's special days and hands back the chosen one through calendarReply, which is both
 * input and output. The constructor reads the date from it and fills the list; the button handlers
 * later overwrite it with the answer. Closing by Esc takes the same path as Cancel.
 */
#include "calendar/DayNamesDialog.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include "app/WindowHelpers.h"
#include "calendar/DayNames.h"
#include "calendar/DayNamesForm.h"
#include "calendar/ShortDate.h"
#include "calendar/Texts.h"
#include "platform/ChoiceList.h"
#include "platform/Platform.h"

namespace calendar {

DayNamesDialog::DayNamesDialog(platform::Platform& platform, app::CalendarExchange& exchange,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      platform_(platform),
      exchange_(exchange),
      ui_(std::make_unique<DayNamesForm>()) {
    setModal(true);
    ui_->setupUi(this, platform_.screen);

    connect(ui_->CmdOkay, &QPushButton::clicked, this, &DayNamesDialog::onCmdOkayClicked);
    connect(ui_->CmdCancel, &QPushButton::clicked, this, &DayNamesDialog::onCmdCancelClicked);
    connect(ui_->List1, &QListWidget::itemDoubleClicked, this, &DayNamesDialog::onCmdOkayClicked);

    // Opening, in this order. The top left of the screen that shows the calendar, clear of
    // the desktop's panels.
    move(platform_.screen.usableArea(parent != nullptr ? parent : this).topLeft());
    CivilDate shown;
    // Without a readable date in the reply, the list shows the current month.
    if (const std::optional<DayNumber> day = readShortDate(exchange_.calendarReply)) {
        shown = CivilOf(*day);
    } else {
        const QDate today = platform_.clock.now().date();
        shown = {today.year(), today.month(), today.day()};
    }
    const SpecialDaysList list = SpecialDaysOfMonth(shown.year, shown.month, shown.day);
    for (const std::string& entry : list.entries) {
        ui_->List1->addItem(QString::fromStdString(entry));
    }
    app::SetListHScroll(ui_->List1, 20, platform_.screen);
    // selected is -1 when the shown day has no special day; the constructor then picks no row.
    if (list.selected >= 0 && list.selected < ui_->List1->count()) {
        ui_->List1->setCurrentRow(list.selected);
    }
}

DayNamesDialog::~DayNamesDialog() = default;

void DayNamesDialog::onCmdOkayClicked() {
    const QList<QListWidgetItem*> selected = ui_->List1->selectedItems();
    const QString entry = selected.isEmpty() ? QString() : selected.front()->text();
    // Three characters cover the day field: "  4" stays whole, while "21" brings the tab along,
    // which LeadingNumber stops at.
    exchange_.calendarReply = entry.left(3);
    // With nothing chosen the reply is the cancel text, yet the dialog still ends as Accepted, so
    // the reply, not the result code, tells whether a day was picked.
    if (ui_->List1->count() == 0 || entry.isEmpty()) {
        exchange_.calendarReply = kSpecialDaysCancelReply;
    }
    QDialog::done(Accepted);
}

void DayNamesDialog::onCmdCancelClicked() {
    exchange_.calendarReply = kSpecialDaysCancelReply;
    // Calls done directly because reject is overridden to come back here, so calling it would
    // recurse without end.
    QDialog::done(Rejected);
}

void DayNamesDialog::reject() {
    onCmdCancelClicked();
}

void DayNamesDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ui_->paintBevels(painter);
}

}  // namespace calendar
