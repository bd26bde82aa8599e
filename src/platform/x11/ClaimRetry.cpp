/*
 * Repeats a clipboard claim that the X server ignored because its time was out of date. retry()
 * notes the present owner and provokes a property event on a hidden window; nativeEventFilter()
 * recognises that event and queues the claim, which runs only if the owner is still the one noted.
 * Outside X11 connection_ stays null, claimed() answers true and retry() does nothing.
 */
#include "platform/x11/ClaimRetry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <utility>

#include "platform/x11/XcbAtom.h"

namespace platform::x11 {

ClaimRetry::ClaimRetry(QObject* context) : context_(context) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    connection_ = x11->connection();
    clipboard_ = internAtom(connection_, "CLIPBOARD");
    timeProperty_ = internAtom(connection_, "_PASTORO_TIME");
    window_ = xcb_generate_id(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    // Without this mask the server would not report the property change retry() waits for.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    xcb_flush(connection_);
}

bool ClaimRetry::claimed() const {
    if (connection_ == nullptr) {
        return true;  // not X11: nothing to retry
    }
    // QClipboard::ownsClipboard() believes Qt's own claim; the server knows. Qt's windows
    // are those with the ids its connection was given.
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_window_t owner = clipboardOwner();
    // The bits outside the mask identify the client. With base 0x04600000 and mask 0x001fffff,
    // owner 0x0460000a gives the base and is ours, while 0x04800003 gives 0x04800000 and is not.
    return owner != XCB_WINDOW_NONE &&
           (owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

xcb_window_t ClaimRetry::clipboardOwner() const {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr);
    // A failed request counts as "no owner".
    if (reply == nullptr) {
        return XCB_WINDOW_NONE;
    }
    const xcb_window_t owner = reply->owner;
    std::free(reply);
    return owner;
}

void ClaimRetry::retry(std::function<void()> claim) {
    if (connection_ == nullptr) {
        return;
    }
    ownerBefore_ = clipboardOwner();
    // Overwrites a claim still waiting, so the next matching event runs the newest one.
    claim_ = std::move(claim);
    // Appending nothing changes nothing, yet the server reports it with its present time.
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, timeProperty_, XCB_ATOM_STRING,
                        8, 0, nullptr);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool ClaimRetry::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!claim_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != window_ || change->atom != timeProperty_) {
        return false;
    }
    // One event serves one retry: the filter is removed and claim_ emptied. False is returned even
    // for this event, as Qt still has to take its time.
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // Qt takes the event's time after the filters have seen it: claim once it is done.
    QMetaObject::invokeMethod(
        context_,
        [this, claim = std::exchange(claim_, {})] {
            if (clipboardOwner() == ownerBefore_) {
                claim();
            }
        },
        Qt::QueuedConnection);
    return false;
}

}  // namespace platform::x11
