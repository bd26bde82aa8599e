#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

#include "platform/GlobalShortcut.h"

struct xcb_connection_t;

namespace platform {

/// The pop-up's key anywhere on the desktop: a key grab on the root window, made on the windows'
/// own X connection, so the pop-up it opens can take the keyboard while the key is still down.
/// NumLock and CapsLock do not matter. Does nothing where the windows are not on X11.
class X11GlobalShortcut final : public GlobalShortcut, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    X11GlobalShortcut();
    ~X11GlobalShortcut() override;

    /// Grabs the key; another program's grab of it is told by taken().
    void setKey(const QKeySequence& key) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    /// Grabs keycode with modifiers in each NumLock and CapsLock state; false when another
    /// program holds any of them (then none is kept).
    bool grab(std::uint8_t keycode, std::uint16_t modifiers);
    void release();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint8_t keycode_ = 0;  ///< the key grabbed; 0 for none
    std::uint16_t modifiers_ = 0;
};

}  // namespace platform
