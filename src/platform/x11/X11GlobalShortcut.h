#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

struct xcb_connection_t;

namespace platform {

/// Ctrl+Alt+V anywhere on the desktop: a key grab on the root window, made on the windows' own
/// X connection, so the pop-up it opens can take the keyboard while the key is still down.
/// NumLock and CapsLock do not matter.
class X11GlobalShortcut final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    X11GlobalShortcut();
    ~X11GlobalShortcut() override;

    /// Grabs the keys. False when another program holds them, or the windows are not on X11.
    bool grab();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void activated();

private:
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint8_t keycode_ = 0;
    bool grabbed_ = false;
};

}  // namespace platform
