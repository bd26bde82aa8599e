#include "AccessoryWindows.h"

#include <QAction>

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

/// A calendar or calculator opened while the main window stays on top would open hidden
/// behind it: it stays on top too, through its own Stay on top item, so the user sees why and
/// can turn it off.
void keepAboveMain(QWidget* window, bool mainStaysOnTop) {
    if (!mainStaysOnTop) {
        return;
    }
    auto* stay = window->findChild<QAction*>(QStringLiteral("menustay"));
    if (stay != nullptr && !stay->isChecked()) {
        stay->trigger();
    }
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
    if (calendar_ == nullptr) {
        calendar_ = new calendar::CalPickWindow(platform_, state_.calendar);
    }
    keepAboveMain(calendar_, state_.mainStaysOnTop);
    raiseOpen(calendar_);
}

void AccessoryWindows::showCalculator() {
    if (calculator_ == nullptr) {
        calculator_ = new calc::Calculator(platform_, *this);
    }
    keepAboveMain(calculator_, state_.mainStaysOnTop);
    raiseOpen(calculator_);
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
