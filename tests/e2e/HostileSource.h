#pragma once

#include <QByteArray>
#include <QObject>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/wayland/DataControl.h"

namespace platform::wayland {
class WaylandConnection;
}

namespace e2e {

/// A clipboard owner that misbehaves, on a data-control connection of its own: it owns the
/// clipboard with a text until another content replaces it, and answers each request for the
/// text in its own bad way. Reports on stdout: "ready", then per request "asked time=MICROS",
/// and "broken bytes=N time=MICROS" when the reader closed the pipe under it, "sent
/// time=MICROS" when it wrote the text whole, and "replaced" once replaced; it leaves when its
/// writers are done.
class HostileSource : public QObject, private platform::wayland::DataControlEvents {
public:
    enum class Manner {
        Endless,  ///< writes without end (`rate` bytes a second, 0: as fast as it can)
        Slow,     ///< writes the text only `delayMs` after the request
        Dying,    ///< writes half the text, then the program dies on the spot
    };
    struct Behaviour {
        Manner manner;
        QByteArray text;
        qint64 rate = 0;
        int delayMs = 0;
    };

    /// Null (with the reason on stderr) when no data-control connection can be had.
    static std::unique_ptr<HostileSource> open(Behaviour behaviour);
    ~HostileSource() override;

    /// Takes the clipboard. False when the compositor refused.
    bool own();

private:
    HostileSource(std::unique_ptr<platform::wayland::WaylandConnection> connection,
                  Behaviour behaviour);

    void offerIntroduced(wl_proxy*) override {}
    void typeOffered(wl_proxy*, const char*) override {}
    void clipboardSelected(wl_proxy*) override {}
    void primarySelected(wl_proxy*) override {}
    void deviceFinished() override;
    void sendRequested(wl_proxy* source, const char* type, int fd) override;
    void sourceCancelled(wl_proxy* source) override;

    std::unique_ptr<platform::wayland::WaylandConnection> connection_;
    Behaviour behaviour_;
    wl_proxy* source_ = nullptr;
    std::vector<std::thread> writers_;
    /// Writers that have not met a closed pipe yet.
    std::atomic<int> writing_ = 0;
};

}  // namespace e2e
