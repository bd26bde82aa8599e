#pragma once

class QWidget;

namespace platform {

/// The window manager's stacking bands.
class WindowOrder {
public:
    virtual ~WindowOrder() = default;
    /// Puts the window into the always-on-top band (true) or the normal band (false) without
    /// moving, sizing, hiding or activating it. Failures are ignored.
    /// The fake records the last band asked for per window.
    virtual void setTopmost(QWidget* window, bool topmost) = 0;
};

}  // namespace platform
