#include "platform/x11/X11Paster.h"

#include "platform/x11/X11Keys.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr int kStepMs = 20;
// Past this many steps without the focus, nothing is sent: the keys would land elsewhere.
constexpr int kMostSteps = 50;
// After this many steps the focus is set directly: no window manager acted on the request.
constexpr int kDirectAfterSteps = 10;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

std::uint32_t atomOf(xcb_connection_t* c, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

}  // namespace

X11Paster::X11Paster() {
    connect(&timer_, &QTimer::timeout, this, &X11Paster::waitForFocus);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    netActiveWindow_ = atomOf(c, "_NET_ACTIVE_WINDOW");
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    canSend_ = xtest != nullptr && xtest->present != 0;
}

X11Paster::~X11Paster() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

X11Paster::Window X11Paster::activeWindow() const {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, netActiveWindow_, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (reply && xcb_get_property_value_length(reply.get()) == 4) {
        return *static_cast<const Window*>(xcb_get_property_value(reply.get()));
    }
    return XCB_WINDOW_NONE;
}

bool X11Paster::focusInside(Window window) const {
    const ReplyPtr<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    if (!focus) {
        return false;
    }
    // Walk up from the focus window: the window noted is a top-level one.
    for (Window w = focus->focus; w != XCB_WINDOW_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT;) {
        if (w == window) {
            return true;
        }
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, w), nullptr));
        if (!tree || tree->parent == XCB_WINDOW_NONE || w == root_) {
            return false;
        }
        w = tree->parent;
    }
    return false;
}

void X11Paster::rememberFocus() {
    if (connection_ == nullptr) {
        return;
    }
    remembered_ = activeWindow();
    if (remembered_ == XCB_WINDOW_NONE) {
        // No window manager keeps the active window: the focus window itself.
        const ReplyPtr<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        const bool usable =
            focus && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT && focus->focus != root_;
        remembered_ = usable ? focus->focus : Window(XCB_WINDOW_NONE);
    }
}

bool X11Paster::pasteIntoRemembered(Key key) {
    if (!canSend_ || remembered_ == XCB_WINDOW_NONE) {
        return false;
    }
    key_ = key;
    waited_ = 0;
    // The first look comes as soon as the event loop has run (the pop-up has let go of the
    // keyboard by then); only a focus still elsewhere is waited for, step by step.
    timer_.start(0);
    return true;
}

void X11Paster::waitForFocus() {
    timer_.setInterval(kStepMs);
    if (focusInside(remembered_)) {
        timer_.stop();
        sendKey(key_);
        return;
    }
    if (++waited_ > kMostSteps) {
        timer_.stop();  // the window is gone or kept from the focus: no key
        return;
    }
    if (waited_ == 1 || waited_ == kDirectAfterSteps) {
        askForFocus(remembered_, waited_ == kDirectAfterSteps);
    }
}

void X11Paster::askForFocus(Window window, bool direct) const {
    if (direct) {
        // The window may be gone meanwhile: that error is dropped with the connection's others.
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    } else {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = netActiveWindow_;
        message.data.data32[0] = 2;  // from a pager: window managers honour it at once
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection_);
}

void X11Paster::sendKey(Key key) const {
    using namespace x11keys;
    const std::uint8_t modifier = keycodeOf(connection_, key == Key::CtrlV ? kControlL : kShiftL);
    const std::uint8_t letter = keycodeOf(connection_, key == Key::CtrlV ? kLetterV : kInsert);
    if (modifier == 0 || letter == 0) {
        return;
    }
    for (const auto& [type, code] : {std::pair{XCB_KEY_PRESS, modifier},
                                     {XCB_KEY_PRESS, letter},
                                     {XCB_KEY_RELEASE, letter},
                                     {XCB_KEY_RELEASE, modifier}}) {
        xcb_test_fake_input(connection_, std::uint8_t(type), code, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    }
    xcb_flush(connection_);
}

}  // namespace platform
