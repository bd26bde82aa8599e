/*
 * Turns a key sequence into a key grab on the root window and reports its presses as activated().
 * setKey() drops the old grab, looks up the keycode, grabs it and then installs the event filter;
 * grab and filter exist only while keycode_ is not 0, and release() undoes both. The grab is made
 * on Qt's own connection, so the presses arrive in Qt's event loop and pass through
 * nativeEventFilter(). A key that cannot be had is told by notOnKeyboard() or taken().
 */
#include "platform/x11/X11GlobalShortcut.h"

#include <xcb/xcb.h>
#include <QGuiApplication>

#include <cstdlib>
#include <optional>

#include "platform/PopupKey.h"
#include "platform/x11/X11Keys.h"

namespace platform {

namespace {

// NumLock (Mod2 on every common keyboard map) and CapsLock change the state the grab matches.
constexpr std::uint16_t kIgnored[] = {0, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK,
                                      XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};

// Ctrl+Shift, for example, gives 0x4 | 0x1 = 0x5.
std::uint16_t x11Modifiers(Qt::KeyboardModifiers modifiers) {
    std::uint16_t mask = 0;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        mask |= XCB_MOD_MASK_CONTROL;
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        mask |= XCB_MOD_MASK_1;
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        mask |= XCB_MOD_MASK_SHIFT;
    }
    if (modifiers.testFlag(Qt::MetaModifier)) {
        mask |= XCB_MOD_MASK_4;  // Super on every common keyboard map
    }
    return mask;
}

}  // namespace

X11GlobalShortcut::X11GlobalShortcut() {
    // The offscreen platform answers as an X11 one without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        // The connection is borrowed from Qt, so it is not closed here.
        connection_ = x11->connection();
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
}

X11GlobalShortcut::~X11GlobalShortcut() {
    release();
}

void X11GlobalShortcut::setKey(const QKeySequence& key) {
    release();
    if (connection_ == nullptr || key.isEmpty()) {
        return;
    }
    const std::optional<KeyChord> chord = chordOf(key);
    // X keycodes start at 8, so 0 can stand both for a sequence without a chord and for a symbol
    // the keyboard lacks.
    const std::uint8_t keycode = chord ? x11keys::keycodeOf(connection_, chord->keysym) : 0;
    if (keycode == 0) {
        emit notOnKeyboard(key);
        return;
    }
    const std::uint16_t modifiers = x11Modifiers(chord->modifiers);
    if (!grab(keycode, modifiers)) {
        emit taken(key);
        return;
    }
    // Kept only once the grab has succeeded, so release() does not act on a key that was refused.
    keycode_ = keycode;
    modifiers_ = modifiers;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool X11GlobalShortcut::grab(std::uint8_t keycode, std::uint16_t modifiers) {
    bool held = true;
    for (const std::uint16_t ignored : kIgnored) {
        // The checked request waits for the server's answer, one round trip for each of the four
        // lock states.
        const xcb_void_cookie_t cookie =
            xcb_grab_key_checked(connection_, 1, root_, modifiers | ignored, keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Another client's grab of the same keys is refused with BadAccess.
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
            std::free(error);
            held = false;
        }
    }
    // With only some states grabbed, the shortcut would come and go with NumLock. Ungrabbing a
    // refused combination is harmless: the server releases only this client's own grabs.
    if (!held) {
        for (const std::uint16_t ignored : kIgnored) {
            xcb_ungrab_key(connection_, keycode, root_, modifiers | ignored);
        }
        xcb_flush(connection_);
    }
    return held;
}

void X11GlobalShortcut::release() {
    if (keycode_ == 0) {
        return;
    }
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const std::uint16_t ignored : kIgnored) {
        xcb_ungrab_key(connection_, keycode_, root_, modifiers_ | ignored);
    }
    // The ungrabs sit in the output buffer until flushed, and until then the key stays taken from
    // other programs.
    xcb_flush(connection_);
    // Makes a second release() do nothing, as when the destructor follows setKey() with an empty
    // key.
    keycode_ = 0;
}

bool X11GlobalShortcut::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events made with SendEvent; the other seven hold the type.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Leaves the lock keys and mouse buttons out of the comparison: Ctrl with NumLock on arrives
    // as 0x14, and 0x14 & 0x4d = 0x04, which is Ctrl alone.
    constexpr std::uint16_t kChordModifiers =
        XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4;
    if (key->event != root_ || key->detail != keycode_ ||
        (key->state & kChordModifiers) != modifiers_) {
        return false;
    }
    emit activated();
    // True ends Qt's own handling of the press, so it does not also reach a window.
    return true;
}

}  // namespace platform
