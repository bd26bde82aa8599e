#pragma once

#include <QDialog>
#include <array>

#include "app/SharedValues.h"
#include "calendar/DateSteps.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace platform {
struct Platform;
class ReSize;
}  // namespace platform

namespace calendar {

class MonthGrid;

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

    QMenuBar* menubar = nullptr;
    QWidget* client = nullptr;  ///< the client area below the menu bar; holds the controls
    QLabel* LblHeader = nullptr;
    QLabel* LblDaysOfWeek = nullptr;
    MonthGrid* PicCal = nullptr;
    QComboBox* ComboYear = nullptr;
    QPushButton* CmdSpecial = nullptr;
    std::array<QPushButton*, 12> CmdMonth{};
    QPushButton* CmdLunar = nullptr;
    QPushButton* CmdCalculations = nullptr;
    QPushButton* CmdToday = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOkay = nullptr;
    QMenu* menuopts = nullptr;
    QAction* menustay = nullptr;

public slots:
    void CmdMonth_Click(int index);
    void ComboYear_Change(int position);
    void CmdToday_Click();
    void CmdOkay_Click();
    void CmdCancel_Click();
    void CmdSpecial_Click();
    void CmdCalculations_Click();
    void CmdLunar_Click();
    void menustay_Click(bool checked);

protected:
    /// Esc, and a close asked for by the window manager, count as Cancel.
    void reject() override;

private:
    void PicCal_Click(int cell);
    void PicCal_DblClick(int cell);
    void PicCal_Step(DateStep step);
    /// Selects a date, with the year list, heading, grid and mark following.
    void showDate(const CivilDate& date);
    void paintClient();
    /// Shows selYear/selMonth in heading and grid, with selDay kept inside the month.
    void DrawMonth();
    void ShowMonthHeading();
    void selectYearInList();

    platform::Platform& platform_;
    app::CalendarExchange& exchange_;
    platform::ReSize* resize_ = nullptr;
    int selYear_ = 0;
    int selMonth_ = 1;
    int selDay_ = 1;
    int yearBase_ = 1850;
    int yearLast_ = 2050;
    bool gridPending_ = true;  ///< year list changes are ignored until the month is first shown
};

}  // namespace calendar
