#pragma once

class QWidget;

namespace platform {

/// The window manager's stacking bands and window frames.
class WindowOrder {
public:
    virtual ~WindowOrder() = default;
    /// Puts the window into the always-on-top band (true) or the normal band (false) without
    /// moving, sizing, hiding or activating it. Failures are ignored.
    /// The fake records the last band asked for per window.
    virtual void setTopmost(QWidget* window, bool topmost) = 0;
    /// Gives a fixed-size dialog window a frame of a title bar and a close button only: no
    /// window menu, minimise or maximise button, whatever the window manager. Call it once,
    /// before the window is first shown; the frame stays through setTopmost.
    /// The fake records the windows.
    virtual void useDialogFrame(QWidget* window) = 0;
    /// Shows a minimised (or hidden) window again without activating it: the keyboard stays
    /// with the program the user is typing in, and the window asks for attention instead.
    /// The fake shows the window and records it.
    virtual void restoreWithoutFocus(QWidget* window) = 0;
};

}  // namespace platform
