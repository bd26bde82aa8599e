#pragma once

#include <array>

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;
class QWidget;

namespace platform {
class NamedComboBox;
class ReSize;
class ScreenMetrics;
}  // namespace platform

namespace calendar {

class MonthGrid;
class WeekdayHeading;

/// The calendar window's controls under their design names. The window owns one and keeps
/// only the behaviour.
class CalPickForm {
public:
    /// Gives the window its menu bar and, below it, the client area with every control at its
    /// design place; the window keeps the client area's design size.
    void setupUi(QDialog* window, const platform::ScreenMetrics& screen);

    QMenuBar* menubar = nullptr;
    QWidget* client = nullptr;                // the area below the menu bar; holds the controls
    QLabel* LblHeader = nullptr;              // month and year
    WeekdayHeading* LblDaysOfWeek = nullptr;  // the weekday letters over the grid
    MonthGrid* PicCal = nullptr;              // the days of the month
    platform::NamedComboBox* ComboYear = nullptr;
    QPushButton* CmdSpecial = nullptr;        // "&Special Days"
    std::array<QPushButton*, 12> CmdMonth{};  // "&Jan" .. "&Dec"
    QPushButton* CmdLunar = nullptr;          // "Lunar Phases"
    QPushButton* CmdCalculations = nullptr;
    QPushButton* CmdToday = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdOkay = nullptr;      // "O &K A Y"
    QMenu* menuopts = nullptr;           // "&Options"
    QAction* menustay = nullptr;         // "&Stay on top"
    platform::ReSize* resize = nullptr;  // scales the controls with the client area

private:
    /// The raised and sunken frame of the client area and the sunken bevels of its controls.
    void paintBevels(QPainter& painter) const;
};

}  // namespace calendar
