#pragma once

#include <QDialog>

#include "app/SharedValues.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
struct Platform;
class ReSize;
}  // namespace platform

namespace calendar {

/// The special days of the month whose date (short date text) is in calendarReply, one list
/// entry per name ("  4", tab, "* Independence Day"), sorted as text. A modal dialog without
/// frame at the top left of the usable area of its parent's screen; the calendar window opens
/// it with exec(). On OK it leaves the first three characters of the chosen entry in
/// calendarReply, otherwise "Cancel".
class SpecDaysDialog : public QDialog {
    Q_OBJECT
public:
    SpecDaysDialog(platform::Platform& platform, app::CalendarExchange& exchange,
                   QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QListWidget* List1;
    QPushButton* CmdCancel;
    QPushButton* CmdOkay;

public slots:
    void CmdOkay_Click();
    void CmdCancel_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Esc, and a close asked for by the window manager, count as Cancel.
    void reject() override;

private:
    platform::Platform& platform_;
    app::CalendarExchange& exchange_;
    platform::ReSize* resize_ = nullptr;
};

}  // namespace calendar
