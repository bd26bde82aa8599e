#pragma once

class QWidget;

namespace app {

/// Opens the desk accessories. The program keeps one of each: showing one that is open
/// only brings it forward (and restores it when minimised).
class Accessories {
public:
    virtual ~Accessories() = default;
    /// The calendar, without waiting for it.
    virtual void showCalendar() = 0;
    /// The calculator, without waiting for it.
    virtual void showCalculator() = 0;
    /// The help viewer: without waiting when modalParent is null, else modal over it.
    virtual void showHelp(QWidget* modalParent = nullptr) = 0;
};

}  // namespace app
