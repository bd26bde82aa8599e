#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "app/Accessories.h"

namespace app {
struct SharedState;
}
namespace platform {
struct Platform;
}

/// Keeps one window of each desk accessory: opening one that is open brings it forward and
/// restores it; one that was closed opens afresh.
class AccessoryWindows final : public app::Accessories {
public:
    AccessoryWindows(platform::Platform& platform, app::SharedState& state);
    ~AccessoryWindows() override;

    void showCalendar() override;
    void showCalculator() override;
    void showHelp(QWidget* modalParent) override;

private:
    platform::Platform& platform_;
    app::SharedState& state_;
    QPointer<QWidget> calendar_;
    QPointer<QWidget> calculator_;
    QPointer<QDialog> help_;
};
