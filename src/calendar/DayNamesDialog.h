#pragma once

#include <QDialog>
#include <memory>

#include "app/SharedValues.h"

namespace platform {
struct Platform;
}  // namespace platform

namespace calendar {

class DayNamesForm;

/// The special days of the month whose date (short date text) is in calendarReply, one list
/// entry per name ("  4", tab, "* Independence Day"), sorted as text. A modal dialog without
/// frame at the top left of the usable area of its parent's screen; the calendar window opens
/// it with exec(). On OK it leaves the first three characters of the chosen entry in
/// calendarReply, otherwise "Cancel".
class DayNamesDialog : public QDialog {
    Q_OBJECT
public:
    DayNamesDialog(platform::Platform& platform, app::CalendarExchange& exchange,
                   QWidget* parent = nullptr);
    ~DayNamesDialog() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Esc, and a close asked for by the window manager, count as Cancel.
    void reject() override;

private:
    void onCmdOkayClicked();
    void onCmdCancelClicked();

    platform::Platform& platform_;
    app::CalendarExchange& exchange_;
    std::unique_ptr<DayNamesForm> ui_;
};

}  // namespace calendar
