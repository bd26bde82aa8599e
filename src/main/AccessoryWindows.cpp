#include "AccessoryWindows.h"

#include "app/SharedState.h"
#include "calc/Calculator.h"
#include "calendar/CalPickWindow.h"
#include "help/HelpWindow.h"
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
    for (QWidget* window :
         {calendar_.data(), calculator_.data(), static_cast<QWidget*>(help_.data())}) {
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
    if (modalParent == nullptr) {
        if (!raiseOpen(help_)) {
            help_ = new help::HelpWindow(platform_, state_.programDir);
            help_->show();
        }
        return;
    }
    // Modal over the caller: an open viewer becomes modal, else a fresh one opens.
    if (help_ == nullptr) {
        help_ = new help::HelpWindow(platform_, state_.programDir, modalParent);
    } else {
        help_->hide();
    }
    help_->exec();
}
