#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/wayland/DataControl.h"
#include "platform/wayland/Refusal.h"

struct wl_callback;
struct wl_display;
struct wl_seat;

namespace platform::wayland {

/// Pastoro's own connection to the Wayland compositor, apart from Qt's windows: a seat and a
/// data-control manager, with events dispatched from the Qt event loop when the socket is
/// readable. Nothing waits on the compositor once it is set up.
class WaylandConnection : public QObject {
    Q_OBJECT
public:
    /// How long setting up may wait on the compositor.
    static constexpr std::chrono::milliseconds kSetupBound{3000};

    /// Connects to $WAYLAND_DISPLAY and binds a seat and a data-control manager (the standard
    /// one when both are offered). Null, with the reason in `whyNot`, when any is missing.
    static std::unique_ptr<WaylandConnection> open(Refusal* whyNot);
    ~WaylandConnection() override;

    DataControl& dataControl() { return *control_; }
    wl_seat* seat() const { return seat_; }

    /// Sends what is queued and handles the answers, waiting at most kSetupBound. Setup only.
    bool settle();
    /// From now on, events are handled as they arrive from the event loop.
    void startDispatching();
    /// Sends queued requests without waiting; the rest goes when the socket has room.
    void flush();
    /// Calls `then` once the compositor has answered every request sent so far, so every
    /// event it sent before is handled by then; not once `context` is gone or the
    /// connection broke.
    void catchUp(QObject* context, std::function<void()> then);
    bool broken() const { return broken_; }

signals:
    /// The compositor went away or closed the connection for a protocol error (`why` says
    /// which, for the user).
    void lost(const QString& why);

private:
    /// A catchUp() waiting for the compositor's answer.
    struct CatchingUp {
        WaylandConnection* connection;
        wl_callback* callback;
        QPointer<QObject> context;
        std::function<void()> then;
    };

    explicit WaylandConnection(wl_display* display);
    void readEvents();
    void fail();
    static void caughtUp(void* data, wl_callback* callback, uint32_t);

    wl_display* display_;
    wl_seat* seat_ = nullptr;
    std::unique_ptr<DataControl> control_;
    std::unique_ptr<QSocketNotifier> readable_;
    std::unique_ptr<QSocketNotifier> writable_;
    bool broken_ = false;
    std::vector<std::unique_ptr<CatchingUp>> catchingUp_;
};

}  // namespace platform::wayland
