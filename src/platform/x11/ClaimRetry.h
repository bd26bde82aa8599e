#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

namespace platform::x11 {

/// Qt claims the clipboard with the time of the last event its connection saw. When the
/// clipboard changed after that (an owner set it to None as gvim does on quit, a copy while
/// the window saw no input), the X server ignores the claim. This brings Qt's connection the
/// server's present time (a property change on a window of its own) and, once Qt has seen
/// it, claims again, unless the clipboard changed owner meanwhile. Main thread only.
class ClaimRetry final : public QAbstractNativeEventFilter {
public:
    /// The retries run in `context`'s thread and not after it is gone.
    explicit ClaimRetry(QObject* context);
    ClaimRetry(const ClaimRetry&) = delete;
    ClaimRetry& operator=(const ClaimRetry&) = delete;

    /// Whether the X server has the clipboard owned by Qt's connection (one round trip).
    bool claimed() const;
    /// Runs `claim` again once Qt's connection knows the present time, if the clipboard's
    /// owner is still the one the failed claim left. A newer retry replaces one still waiting.
    void retry(std::function<void()> claim);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_window_t clipboardOwner() const;

    QObject* context_;
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    xcb_atom_t timeProperty_ = XCB_ATOM_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    /// The owner the failed claim left; the retry is given up when it changed.
    xcb_window_t ownerBefore_ = XCB_WINDOW_NONE;
    std::function<void()> claim_;
};

}  // namespace platform::x11
