#pragma once

class QDialog;
class QLabel;
class QPainter;
class QPushButton;

namespace platform {
class ChoiceList;
class ReSize;
class ScreenMetrics;
}  // namespace platform

namespace calendar {

/// The special days dialog's controls under their design names. The dialog owns one and keeps
/// only the behaviour.
class DayNamesForm {
public:
    /// Makes every control on the dialog at its design place; the dialog keeps its design size.
    void setupUi(QDialog* dialog, const platform::ScreenMetrics& screen);

    /// The sunken bevels around the heading and the list, painted on the dialog.
    void paintBevels(QPainter& painter) const;

    QLabel* Label1 = nullptr;               // "Special Days"
    QLabel* Label2 = nullptr;               // "Day"
    QLabel* Label3 = nullptr;               // "Event"
    platform::ChoiceList* List1 = nullptr;  // the special days of the month
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOkay = nullptr;      // "O &K A Y"
    platform::ReSize* resize = nullptr;  // scales the controls with the dialog
};

}  // namespace calendar
