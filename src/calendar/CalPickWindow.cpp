/*
 * Runs the modeless calendar window in which the user picks a day. The start date, title and year
 * range come in through the shared exchange object, and the chosen date or a cancel text goes back
 * through it as the reply. The selected year, month and day are the central state: the handlers
 * change them and then call DrawMonth, which brings the day into range and refreshes heading and
 * grid. The year list mirrors the year and sends its change signal for changes made by code too,
 * so the order of the steps matters when opening and when setting a whole date.
 */
#include "calendar/CalPickWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "app/WindowHelpers.h"
#include "calendar/AccessKeys.h"
#include "calendar/CalPickForm.h"
#include "calendar/DateCalculations.h"
#include "calendar/DayNames.h"
#include "calendar/DayNamesDialog.h"
#include "calendar/DayNumber.h"
#include "calendar/MonthGrid.h"
#include "calendar/MonthLayout.h"
#include "calendar/ShortDate.h"
#include "calendar/Texts.h"
#include "calendar/WeekdayHeading.h"
#include "platform/FocusReturn.h"
#include "platform/NamedComboBox.h"
#include "platform/Platform.h"
#include "platform/Translation.h"
#include "platform/WaitCursor.h"

namespace calendar {

CalPickWindow::CalPickWindow(platform::Platform& platform, app::CalendarExchange& exchange,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      platform_(platform),
      exchange_(exchange),
      ui_(std::make_unique<CalPickForm>()) {
    platform_.windowOrder.useDialogFrame(this);
    // The window deletes itself when it closes, so it must be created with new, and pointers to it
    // end with done.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    ui_->setupUi(this, platform_.screen);
    // Needs the buttons from setupUi and must come before ShareAccessKeys, because setting a
    // caption gives a button its own key again.
    nameMonthsAndWeekdays();
    connectControls();

    // Opening, in this order.
    adjustSize();
    // Centring needs the final size, so it follows adjustSize.
    app::CenterForm(this, platform_.screen);

    // A start date that cannot be read is replaced by today, and the replacement is written back
    // to the exchange.
    std::optional<DayNumber> start = readShortDate(exchange_.calendarStartDate);
    if (!start) {
        const QDate today = platform_.clock.now().date();
        start = MakeDay(today.year(), today.month(), today.day());
        exchange_.calendarStartDate = shortDateText(*start);
    }

    setWindowTitle(exchange_.calendarTitle.isEmpty() ? kDefaultTitle : exchange_.calendarTitle);

    // Zero stands for a limit that was not given. The defaults 1850 and 2050 make a list of 201
    // years.
    yearBase_ = exchange_.calendarFirstYear != 0 ? exchange_.calendarFirstYear : 1850;
    yearLast_ = exchange_.calendarLastYear != 0 ? exchange_.calendarLastYear : 2050;
    // Must be set before the list is filled: the first addItem selects entry 0 and sends the
    // change signal, which would otherwise turn the selected year into yearBase_. The first
    // DrawMonth clears it.
    gridPending_ = true;

    const CivilDate date = CivilOf(*start);
    selYear_ = date.year;
    selMonth_ = date.month;
    selDay_ = date.day;

    // The years are added without gaps from yearBase_, because an entry's position is converted to
    // a year, and back, by that offset alone.
    for (int y = yearBase_; y <= yearLast_; ++y) {
        ui_->ComboYear->addItem(QString::number(y));
    }
    selectYearInList();

    // The handler takes a month index from 0. This call does the first drawing and so ends the
    // pending state.
    onCmdMonthClicked(selMonth_ - 1);
    ShareAccessKeys(this, ui_->menubar);
}

// Defined here, where CalPickForm is a complete type, as its unique_ptr needs for deleting it.
CalPickWindow::~CalPickWindow() = default;

void CalPickWindow::nameMonthsAndWeekdays() {
    // The language of the other texts: English without a translation, whatever the locale.
    const QLocale shown = platform::shownLocale();
    QStringList months;
    for (int m = 1; m <= 12; ++m) {
        months << shown.standaloneMonthName(m, QLocale::ShortFormat);
    }
    // Keys are chosen again for the translated names, since the letters in the design's captions
    // fit English.
    months = withOwnAccessKeys(months);
    for (std::size_t i = 0; i < ui_->CmdMonth.size(); ++i) {
        ui_->CmdMonth[i]->setText(months[qsizetype(i)]);
    }
    if (shown.language() == QLocale::C) {
        return;  // the design's weekday letters
    }
    QStringList letters;
    // Qt numbers the weekdays from 1 for Monday to 7 for Sunday.
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {  // Sunday first, as the grid
        letters << shown.standaloneDayName(day, QLocale::NarrowFormat);
    }
    ui_->LblDaysOfWeek->setText(letters.join(QStringLiteral("    ")));
}

void CalPickWindow::connectControls() {
    for (int i = 0; i < int(ui_->CmdMonth.size()); ++i) {
        // The index is captured by value; the loop variable is gone when a click arrives.
        connect(ui_->CmdMonth[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { onCmdMonthClicked(i); });
    }
    connect(ui_->PicCal, &MonthGrid::cellClicked, this, &CalPickWindow::onPicCalClicked);
    connect(ui_->PicCal, &MonthGrid::cellDoubleClicked, this,
            &CalPickWindow::onPicCalDoubleClicked);
    connect(ui_->PicCal, &MonthGrid::stepRequested, this, &CalPickWindow::onPicCalStepRequested);
    // This signal also fires when selectYearInList moves the list, which runs onComboYearChanged
    // inside that call.
    connect(ui_->ComboYear, &QComboBox::currentIndexChanged, this,
            &CalPickWindow::onComboYearChanged);
    connect(ui_->CmdSpecial, &QPushButton::clicked, this, &CalPickWindow::onCmdSpecialClicked);
    connect(ui_->CmdLunar, &QPushButton::clicked, this, &CalPickWindow::onCmdLunarClicked);
    connect(ui_->CmdCalculations, &QPushButton::clicked, this,
            &CalPickWindow::onCmdCalculationsClicked);
    connect(ui_->CmdToday, &QPushButton::clicked, this, &CalPickWindow::onCmdTodayClicked);
    connect(ui_->CmdCancel, &QPushButton::clicked, this, &CalPickWindow::onCmdCancelClicked);
    connect(ui_->CmdOkay, &QPushButton::clicked, this, &CalPickWindow::onCmdOkayClicked);
    connect(ui_->menustay, &QAction::triggered, this, &CalPickWindow::onMenustayTriggered);
}

void CalPickWindow::selectYearInList() {
    // A year the list does not offer leaves the list without a position (blank).
    const int position = selYear_ - yearBase_;
    ui_->ComboYear->setCurrentIndex(position >= 0 && position < ui_->ComboYear->count() ? position
                                                                                        : -1);
}

void CalPickWindow::ShowMonthHeading() {
    ui_->LblHeader->setText(
        platform::shownLocale().standaloneMonthName(selMonth_, QLocale::LongFormat) +
        QLatin1Char(' ') + QString::number(selYear_));
}

void CalPickWindow::DrawMonth() {
    // The day may not exist in a newly chosen month or year: 31 January becomes 28 when February
    // 2023 is chosen. The shortened day is kept, so going on to March shows the 28th.
    selDay_ = std::clamp(selDay_, 1, DaysInMonth(selYear_, selMonth_));
    ShowMonthHeading();
    ui_->PicCal->setMonth(selYear_, selMonth_, selDay_);
    gridPending_ = false;
}

void CalPickWindow::onCmdMonthClicked(int index) {
    selMonth_ = std::clamp(index, 0, 11) + 1;
    DrawMonth();
}

void CalPickWindow::onComboYearChanged(int position) {
    // Position -1 is the blank list of a year outside the range; taken as a year it would give
    // yearBase_ - 1.
    if (gridPending_ || position < 0) {
        return;
    }
    selYear_ = yearBase_ + position;
    DrawMonth();
}

void CalPickWindow::showDate(const CivilDate& date) {
    // The three fields are set before the list moves, because its signal can run DrawMonth at
    // once. Were the 31st set while the month was still February 2024, that nested call would cut
    // it to 29.
    selYear_ = date.year;
    selMonth_ = date.month;
    selDay_ = date.day;
    selectYearInList();
    // Heading and grid show the month even when the list does not offer its year.
    DrawMonth();
}

void CalPickWindow::onCmdTodayClicked() {
    const QDate today = platform_.clock.now().date();
    showDate({today.year(), today.month(), today.day()});
}

void CalPickWindow::onPicCalStepRequested(DateStep step) {
    showDate(StepDate({selYear_, selMonth_, selDay_}, step, yearBase_, yearLast_));
}

bool CalPickWindow::selectDayAtCell(int cell) {
    // Day 0 marks a cell without a day; the selection then stays as it was and the callers do
    // nothing more.
    const int day = DayAtCell(selYear_, selMonth_, cell);
    if (day == 0) {
        return false;
    }
    selDay_ = day;
    return true;
}

void CalPickWindow::onPicCalClicked(int cell) {
    if (selectDayAtCell(cell)) {
        DrawMonth();
    }
}

void CalPickWindow::onPicCalDoubleClicked(int cell) {
    if (selectDayAtCell(cell)) {
        // No redraw is needed, since the window closes with this day as its reply.
        onCmdOkayClicked();
    }
}

void CalPickWindow::onCmdOkayClicked() {
    // The reply is stored before done, which emits finished, so that a receiver of the signal can
    // read it.
    exchange_.calendarReply = shortDateText(MakeDay(selYear_, selMonth_, selDay_));
    QDialog::done(Accepted);
}

void CalPickWindow::onCmdCancelClicked() {
    exchange_.calendarReply = kCancelReply;
    QDialog::done(Rejected);
}

// QDialog comes here for Escape and when a visible window is closed, so these ways out leave the
// cancel reply too. The handler calls done and not reject, which would lead back here without end.
void CalPickWindow::reject() {
    onCmdCancelClicked();
}

void CalPickWindow::onCmdSpecialClicked() {
    std::unique_ptr<DayNamesDialog> dialog;
    {
        const platform::WaitCursor hourglass;
        // The reply field serves in both directions: it carries the selected date to the dialog
        // and is read again after exec. The wait cursor covers the building of the dialog and ends
        // before the user works in it.
        exchange_.calendarReply = shortDateText(MakeDay(selYear_, selMonth_, selDay_));
        dialog = std::make_unique<DayNamesDialog>(platform_, exchange_, this);
    }
    {
        const platform::FocusReturn back(this);
        dialog->exec();
        // The dialog is destroyed while the focus guard is still in scope, so it is gone before
        // the guard ends.
        dialog.reset();
    }
    if (exchange_.calendarReply != kSpecialDaysCancelReply) {
        const int day = LeadingNumber(exchange_.calendarReply.toStdString());
        // A day the shown month lacks, such as 31 in April, is ignored and the earlier selection
        // stays.
        if (day >= 1 && day <= DaysInMonth(selYear_, selMonth_)) {
            selDay_ = day;
        }
    }
    DrawMonth();
}

namespace {

/// The panels' words in the language of the texts.
PanelWords panelWords() {
    PanelWords words;
    // Each field starts out holding its source text, which serves as the key for the translation
    // and is then overwritten. A text without a translation comes back unchanged.
    for (std::string* word : {&words.dayOfYear, &words.daysLeft, &words.untilChristmas, &words.none,
                              &words.leapYear, &words.lunarTitle, &words.newMoon,
                              &words.firstQuarter, &words.fullMoon, &words.lastQuarter}) {
        *word = QCoreApplication::translate("calendar", word->c_str()).toStdString();
    }
    return words;
}

}  // namespace

void CalPickWindow::onCmdCalculationsClicked() {
    // showPanel runs the function before it returns, so the selection it reads is the current one.
    showPanel([this] {
        return CalculationsPanel(selYear_, selMonth_, selDay_, localMonthNames(), panelWords());
    });
}

void CalPickWindow::onCmdLunarClicked() {
    showPanel([this] {
        // Standalone month names are used here because some languages inflect a month's name when
        // it stands with a day.
        return LunarPanel(selYear_, selMonth_, localStandaloneMonthNames(), panelWords());
    });
}

void CalPickWindow::showPanel(const std::function<PanelText()>& compute) {
    PanelText panel;
    {
        // The block ends the wait cursor before the message box opens, or the hourglass would stay
        // while the user reads.
        const platform::WaitCursor hourglass;
        panel = compute();
    }
    platform_.dialogs.message(this, QString::fromStdString(panel.title),
                              QString::fromStdString(panel.text),
                              platform::Dialogs::Icon::Exclamation);
}

void CalPickWindow::onMenustayTriggered(bool checked) {
    // The menu entry's check mark is the state itself: checked keeps the window on top, unchecked
    // releases it.
    platform_.windowOrder.setTopmost(this, checked);
}

}  // namespace calendar
