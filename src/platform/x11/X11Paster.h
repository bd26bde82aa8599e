#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

#include "platform/Paster.h"

struct xcb_connection_t;

namespace platform {

/// Pastes on X11: gives the focus back to the window that had it (through the window
/// manager's _NET_ACTIVE_WINDOW, or directly where none answers) and sends the paste key with
/// XTest, on a connection of its own. The waiting is done by a timer, so the window's thread
/// never blocks on the window manager.
class X11Paster final : public QObject, public Paster {
public:
    X11Paster();
    ~X11Paster() override;

    void rememberFocus() override;
    bool pasteIntoRemembered(Key key) override;

private:
    using Window = std::uint32_t;
    void waitForFocus();
    Window activeWindow() const;
    /// Whether the keyboard focus lies in `window` or a window inside it.
    bool focusInside(Window window) const;
    void askForFocus(Window window, bool direct) const;
    void sendKey(Key key) const;

    xcb_connection_t* connection_ = nullptr;
    Window root_ = 0;
    std::uint32_t netActiveWindow_ = 0;
    bool canSend_ = false;
    Window remembered_ = 0;
    Key key_ = Key::CtrlV;
    int waited_ = 0;
    QTimer timer_;
};

}  // namespace platform
