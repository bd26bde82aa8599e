#include "AccessoryWindows.h"

#include "app/SharedState.h"
#include "calc/Calculator.h"
#include "calendar/CalPickWindow.h"
#include "platform/Platform.h"

namespace {

/// Brings an open window forward (restoring it when minimised); returns false when it is gone.
bool raiseOpen(QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

}  // namespace

AccessoryWindows::AccessoryWindows(platform::Platform& platform, app::SharedState& state)
    : platform_(platform), state_(state) {}

AccessoryWindows::~AccessoryWindows() {
    for (QWidget* window : {calendar_.data(), calculator_.data(), help_.data()}) {
        delete window;
    }
}

void AccessoryWindows::showCalendar() {
    if (!raiseOpen(calendar_)) {
        calendar_ = new calendar::CalPickWindow(platform_, state_.calendar);
        calendar_->show();
    }
}

void AccessoryWindows::showCalculator() {
    if (!raiseOpen(calculator_)) {
        calculator_ = new calc::Calculator(platform_, *this);
        calculator_->show();
    }
}

void AccessoryWindows::showHelp(QWidget* modalParent) {
    Q_UNUSED(modalParent);
    raiseOpen(help_);
}
