#pragma once

#include <QByteArrayList>
#include <cstdint>
#include <memory>

struct wl_proxy;
struct wl_registry;
struct wl_seat;

namespace platform::wayland {

/// What a data-control device and its sources report. Offers and sources are the protocol's
/// objects, passed as the wl_proxy they are.
class DataControlEvents {
public:
    virtual void offerIntroduced(wl_proxy* offer) = 0;
    virtual void typeOffered(wl_proxy* offer, const char* type) = 0;
    /// The clipboard now holds `offer`; null when it holds nothing.
    virtual void clipboardSelected(wl_proxy* offer) = 0;
    virtual void primarySelected(wl_proxy* offer) = 0;
    /// The device is no longer valid (its seat went away).
    virtual void deviceFinished() = 0;
    /// A reader wants `source`'s content as `type`, written into `fd`, which is now ours.
    virtual void sendRequested(wl_proxy* source, const char* type, int fd) = 0;
    /// Another content took the place of `source`.
    virtual void sourceCancelled(wl_proxy* source) = 0;

protected:
    ~DataControlEvents() = default;
};

/// One of the data-control protocols (ext-data-control-v1, wlr-data-control-unstable-v1),
/// bound on a connection. Both have the same requests and events; this hides which one it is.
class DataControl {
public:
    virtual ~DataControl() = default;

    /// The manager's interface name and the version bound.
    virtual const char* interfaceName() const = 0;
    virtual uint32_t version() const = 0;
    /// Whether the device reports the primary selection (wlroots' protocol from version 2).
    virtual bool offersPrimary() const = 0;

    /// Creates the device for `seat`, reporting to `events`. One device at a time.
    virtual void createDevice(wl_seat* seat, DataControlEvents* events) = 0;
    virtual void destroyDevice() = 0;
    /// Puts `source` on the clipboard (the device must exist).
    virtual void setSelection(wl_proxy* source) = 0;

    /// A source offering `types`, reporting to the device's events.
    virtual wl_proxy* createSource(const QByteArrayList& types) = 0;
    virtual void destroySource(wl_proxy* source) = 0;

    /// Asks `offer`'s owner to write `type` into `fd`; the caller still closes its `fd`.
    virtual void receive(wl_proxy* offer, const char* type, int fd) = 0;
    virtual void destroyOffer(wl_proxy* offer) = 0;
};

/// How much a manager interface is wanted: 0 for none of the data-control ones, higher for
/// the standard one than for the wlroots one.
int dataControlPreference(const char* interface);

/// Binds the registry's global `name`, a manager whose interface got a preference above 0.
std::unique_ptr<DataControl> bindDataControl(wl_registry* registry, uint32_t name,
                                             const char* interface, uint32_t version);

}  // namespace platform::wayland
