#include "platform/x11/X11GlobalShortcut.h"

#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdlib>

#include "platform/x11/X11Keys.h"

namespace platform {

namespace {

constexpr std::uint16_t kModifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;  // Ctrl+Alt
// NumLock (Mod2 on every common keyboard map) and CapsLock change the state the grab matches.
constexpr std::uint16_t kIgnored[] = {0, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK,
                                      XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};

}  // namespace

X11GlobalShortcut::X11GlobalShortcut() {
    // The offscreen platform answers as an X11 one without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        connection_ = x11->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
}

X11GlobalShortcut::~X11GlobalShortcut() {
    if (grabbed_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        for (const std::uint16_t ignored : kIgnored) {
            xcb_ungrab_key(connection_, keycode_, root_, kModifiers | ignored);
        }
        xcb_flush(connection_);
    }
}

bool X11GlobalShortcut::grab() {
    if (connection_ == nullptr || grabbed_) {
        return grabbed_;
    }
    keycode_ = x11keys::keycodeOf(connection_, x11keys::kLetterV);
    if (keycode_ == 0) {
        return false;
    }
    bool taken = true;
    for (const std::uint16_t ignored : kIgnored) {
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection_, 1, root_, kModifiers | ignored, keycode_,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Another client's grab of the same keys is refused with BadAccess.
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            std::free(error);
            taken = false;
        }
    }
    if (!taken) {
        for (const std::uint16_t ignored : kIgnored) {
            xcb_ungrab_key(connection_, keycode_, root_, kModifiers | ignored);
        }
        xcb_flush(connection_);
        return false;
    }
    grabbed_ = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    return true;
}

bool X11GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != root_ || key->detail != keycode_ || (key->state & kModifiers) != kModifiers) {
        return false;
    }
    emit activated();
    return true;
}

}  // namespace platform
