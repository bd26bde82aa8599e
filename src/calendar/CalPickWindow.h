#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "app/SharedValues.h"
#include "calendar/DateSteps.h"

namespace platform {
struct Platform;
}  // namespace platform

namespace calendar {

class CalPickForm;
struct PanelText;

/// The calendar window: one month as a grid, month buttons, a year list, and buttons for the
/// special days, the lunar phases, the day counts, today, OK and Cancel.
///
/// It opens on the exchange's calendarStartDate (today when that is empty or no date), with
/// calendarTitle as caption and the years calendarFirstYear..calendarLastYear in its list.
/// OK puts the picked date as short date text into calendarReply, Cancel puts "CANCEL" there;
/// either closes the window, which deletes itself (Qt::WA_DeleteOnClose). It is not modal:
///     auto* calendar = new calendar::CalPickWindow(platform, exchange);
///     calendar->show();
/// Keep a QPointer to it: while it is set the window is open (bring it forward with
/// raise/activateWindow, restore it with showNormal); once cleared, open a new one.
class CalPickWindow : public QDialog {
    Q_OBJECT
public:
    CalPickWindow(platform::Platform& platform, app::CalendarExchange& exchange,
                  QWidget* parent = nullptr);
    ~CalPickWindow() override;

    int selYear() const { return selYear_; }
    int selMonth() const { return selMonth_; }
    int selDay() const { return selDay_; }
    int yearBase() const { return yearBase_; }
    int yearLast() const { return yearLast_; }

protected:
    /// Esc, and a close asked for by the window manager, count as Cancel.
    void reject() override;

private:
    void nameMonthsAndWeekdays();
    void connectControls();
    void onCmdMonthClicked(int index);
    void onComboYearChanged(int position);
    void onCmdTodayClicked();
    void onCmdOkayClicked();
    void onCmdCancelClicked();
    void onCmdSpecialClicked();
    void onCmdCalculationsClicked();
    void onCmdLunarClicked();
    void onMenustayTriggered(bool checked);
    void onPicCalClicked(int cell);
    void onPicCalDoubleClicked(int cell);
    void onPicCalStepRequested(DateStep step);
    /// Selects a date, with the year list, heading, grid and mark following.
    void showDate(const CivilDate& date);
    /// Selects the day in a grid cell; false for a cell without a day, which changes nothing.
    bool selectDayAtCell(int cell);
    /// Shows a panel of text computed under the hourglass, with the exclamation icon.
    void showPanel(const std::function<PanelText()>& compute);
    /// Shows selYear/selMonth in heading and grid, with selDay kept inside the month.
    void DrawMonth();
    void ShowMonthHeading();
    void selectYearInList();

    platform::Platform& platform_;
    app::CalendarExchange& exchange_;
    std::unique_ptr<CalPickForm> ui_;
    int selYear_ = 0;
    int selMonth_ = 1;
    int selDay_ = 1;
    int yearBase_ = 1850;
    int yearLast_ = 2050;
    bool gridPending_ = true;  ///< year list changes are ignored until the month is first shown
};

}  // namespace calendar
