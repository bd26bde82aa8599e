/*
 * Opens a private connection to the compositor, binds a seat and a data-control manager, then
 * handles its events from the Qt event loop. open() collects the announced globals with a blocking
 * settle(); after startDispatching() two notifiers on the same socket drive readEvents() and
 * flush() instead. Both ways of reading keep libwayland's order: empty the queue, prepare a read,
 * then read or cancel it, then dispatch. Errors met once dispatching has begun end in fail(),
 * which sets broken_ and so turns readEvents(), flush() and catchUp() into no-ops.
 */
#include "platform/wayland/WaylandConnection.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>
#include <cstring>

namespace platform::wayland {

namespace {

/// The globals of interest the registry announced.
struct Globals {
    // Registry names, with 0 standing for "none announced yet".
    uint32_t seat = 0;
    uint32_t control = 0;
    QByteArray controlInterface;
    uint32_t controlVersion = 0;
    // Starts at 0, so an interface that dataControlPreference() ranks at 0 or below is not taken.
    int controlPreference = 0;
};

// Called while settle() dispatches. The first seat is kept; a control is replaced only by a
// strictly higher preference, so with 1 then 2 the second wins, and with 2 then 1, or a tie, the
// first stays.
void onGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        if (globals.seat == 0) {
            globals.seat = name;
        }
        return;
    }
    const int preference = dataControlPreference(interface);
    if (preference > globals.controlPreference) {
        globals.control = name;
        // Copied, because the string belongs to the event and is gone after this call.
        globals.controlInterface = interface;
        globals.controlVersion = version;
        globals.controlPreference = preference;
    }
}

// Does nothing, but has to exist: libwayland aborts on an event whose listener entry is null.
void onGlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{&onGlobal, &onGlobalRemoved};

void onSyncDone(void* data, wl_callback*, uint32_t) {
    *static_cast<bool*>(data) = true;
}

const wl_callback_listener kSyncListener{&onSyncDone};

// Rounds up, so 0.4 ms left gives 1 and poll() does not spin on 0. A deadline already past gives
// 0, since poll() would take a negative number as "wait forever".
int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::max<long long>(0, left.count()));
}

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::open(Refusal* whyNot) {
    auto refuse = [whyNot](const QString& reason, bool noDataControl = false) {
        if (whyNot != nullptr) {
            *whyNot = {reason, noDataControl};
        }
        return nullptr;
    };
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    // libwayland prefers an inherited socket in WAYLAND_SOCKET, so an empty WAYLAND_DISPLAY alone
    // is no reason to refuse.
    if (name.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return refuse(QStringLiteral("not a Wayland session (WAYLAND_DISPLAY is not set)"));
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return refuse(
            QStringLiteral("cannot connect to the Wayland compositor \"%1\": %2")
                .arg(QString::fromLocal8Bit(name), QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Owns the display from here on, so each later refusal also disconnects it.
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));

    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    // The listener holds a pointer to a local variable, so the registry must be destroyed before
    // this function returns.
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    // The globals are sent before the answer to the sync, so once settle() succeeds the zeros in
    // `globals` mean "not offered".
    const bool answered = connection->settle();
    if (answered && globals.seat != 0 && globals.control != 0) {
        connection->seat_ =
            static_cast<wl_seat*>(wl_registry_bind(registry, globals.seat, &wl_seat_interface, 1));
        connection->control_ =
            bindDataControl(registry, globals.control, globals.controlInterface.constData(),
                            globals.controlVersion);
    }
    // Bound objects outlive the registry; later globals are of no interest.
    wl_registry_destroy(registry);
    if (!answered) {
        return refuse(QStringLiteral("the Wayland compositor did not answer"));
    }
    if (globals.seat == 0) {
        return refuse(QStringLiteral("the Wayland compositor has no seat"));
    }
    if (globals.control == 0) {
        return refuse(QStringLiteral("the Wayland compositor offers no clipboard access for "
                                     "clipboard managers (ext-data-control-v1 or "
                                     "wlr-data-control-unstable-v1)"),
                      true);
    }
    return connection;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {}

// The notifiers go before the disconnect closes their socket, and the bound objects go before the
// display they belong to. The last flush sends their destroy requests.
WaylandConnection::~WaylandConnection() {
    // Callbacks still unanswered; their `then` is dropped without being called.
    for (const auto& waiting : catchingUp_) {
        wl_callback_destroy(waiting->callback);
    }
    readable_.reset();
    writable_.reset();
    control_.reset();
    if (seat_ != nullptr) {
        wl_seat_destroy(seat_);
    }
    if (!broken_) {
        wl_display_flush(display_);
    }
    wl_display_disconnect(display_);
}

// Sends a sync and dispatches until its callback sets `done`. The result is `done` itself, so a
// timeout and a lost connection both give false.
bool WaylandConnection::settle() {
    bool done = false;
    wl_callback* sync = wl_display_sync(display_);
    wl_callback_add_listener(sync, &kSyncListener, &done);
    // One deadline for the whole wait, however many times poll() returns.
    const auto deadline = std::chrono::steady_clock::now() + kSetupBound;
    bool failed = false;
    while (!done && !failed) {
        // Preparing a read fails while events are still queued. Dispatching them may already set
        // `done`.
        while (!failed && wl_display_prepare_read(display_) != 0) {
            failed = wl_display_dispatch_pending(display_) < 0;
        }
        // A prepared read must be cancelled when it is not used. After a failed dispatch none was
        // prepared.
        if (failed || done) {
            if (!failed) {
                wl_display_cancel_read(display_);
            }
            break;
        }
        if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display_);
            failed = true;
            break;
        }
        pollfd socket{wl_display_get_fd(display_), POLLIN, 0};
        const int ready = ::poll(&socket, 1, millisecondsUntil(deadline));
        // A timeout fails, while a signal only turns the loop again: interrupted after 1000 ms of
        // the 3000, the next poll() gets about 2000.
        if (ready <= 0) {
            wl_display_cancel_read(display_);
            failed = ready == 0 || errno != EINTR;
            continue;
        }
        // Reading uses up the prepared read even when it fails, so no cancel follows.
        failed = wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0;
    }
    // Needed after a failure too, as the listener points to the local `done`.
    wl_callback_destroy(sync);
    return done;
}

void WaylandConnection::startDispatching() {
    const int fd = wl_display_get_fd(display_);
    readable_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &WaylandConnection::readEvents);
    writable_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    // A socket with room is writable all the time and would keep waking the event loop, so this
    // one is on only while flush() has something left to send.
    writable_->setEnabled(false);
    connect(writable_.get(), &QSocketNotifier::activated, this, &WaylandConnection::flush);
    // Events read during setup but not handled yet.
    if (wl_display_dispatch_pending(display_) < 0) {
        fail();
        return;
    }
    flush();
}

void WaylandConnection::readEvents() {
    if (broken_) {
        return;
    }
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0) {
            fail();
            return;
        }
    }
    if (wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0) {
        fail();
        return;
    }
    // Sends what the event handlers have just requested.
    flush();
}

void WaylandConnection::flush() {
    if (broken_) {
        return;
    }
    // EAGAIN means the socket is full: the rest stays queued, and the write notifier calls this
    // again when there is room.
    if (wl_display_flush(display_) < 0) {
        if (errno != EAGAIN) {
            fail();
        } else if (writable_) {
            writable_->setEnabled(true);
        }
        return;
    }
    if (writable_) {
        writable_->setEnabled(false);
    }
}

void WaylandConnection::catchUp(QObject* context, std::function<void()> then) {
    if (broken_) {
        return;
    }
    // Held by pointer because libwayland keeps the raw address: the vector may grow and move its
    // elements, but the entry stays where it is.
    auto waiting = std::make_unique<CatchingUp>(
        CatchingUp{this, wl_display_sync(display_), context, std::move(then)});
    static const wl_callback_listener listener{&WaylandConnection::caughtUp};
    wl_callback_add_listener(waiting->callback, &listener, waiting.get());
    catchingUp_.push_back(std::move(waiting));
    flush();
}

// Takes what it needs out of the entry before erasing it, and erases it before calling `then`,
// which may call catchUp() again. Nothing of the connection is touched afterwards.
void WaylandConnection::caughtUp(void* data, wl_callback* callback, uint32_t) {
    auto* waiting = static_cast<CatchingUp*>(data);
    WaylandConnection& self = *waiting->connection;
    wl_callback_destroy(callback);
    const QPointer<QObject> context = waiting->context;
    const std::function<void()> then = std::move(waiting->then);
    std::erase_if(self.catchingUp_, [waiting](const auto& each) { return each.get() == waiting; });
    if (context) {
        then();
    }
}

// Turns the notifiers off first, since a closed socket stays readable and would fire without end.
// The display itself is kept until the destructor.
void WaylandConnection::fail() {
    broken_ = true;
    if (readable_) {
        readable_->setEnabled(false);
    }
    if (writable_) {
        writable_->setEnabled(false);
    }
    // A flush that met a closed socket leaves no error on the display: gone is all it says.
    emit lost(wl_display_get_error(display_) == EPROTO
                  ? QStringLiteral("the compositor closed the connection for a protocol error")
                  : QStringLiteral("the compositor went away"));
}

}  // namespace platform::wayland
