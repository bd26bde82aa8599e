/*
 * Runs either data-control protocol through one template, DataControlOf, whose parameter supplies
 * the protocol's types and functions. bindDataControl picks the protocol by interface name and
 * binds its manager, then createDevice obtains a device and listens to it. From there libwayland
 * calls the static handlers, which pass events of the device, its offers and the sources to the
 * one DataControlEvents given to createDevice. That pointer is null until then, so createDevice
 * has to come before a source can report anything.
 */
#include "platform/wayland/DataControl.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "ext-data-control-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"

namespace platform::wayland {

namespace {

// The generated API of one protocol under common names, so one implementation serves both.
#define PASTORO_DATA_CONTROL_PROTOCOL(Name, prefix, maxVersion, primarySince)                    \
    struct Name {                                                                                \
        using Manager = prefix##_manager_v1;                                                     \
        using Device = prefix##_device_v1;                                                       \
        using Source = prefix##_source_v1;                                                       \
        using Offer = prefix##_offer_v1;                                                         \
        using DeviceListener = prefix##_device_v1_listener;                                      \
        using SourceListener = prefix##_source_v1_listener;                                      \
        using OfferListener = prefix##_offer_v1_listener;                                        \
        static const wl_interface* managerInterface() { return &prefix##_manager_v1_interface; } \
        static constexpr uint32_t kMaxVersion = maxVersion;                                      \
        static constexpr uint32_t kPrimarySince = primarySince;                                  \
        static constexpr auto getDevice = &prefix##_manager_v1_get_data_device;                  \
        static constexpr auto createSource = &prefix##_manager_v1_create_data_source;            \
        static constexpr auto destroyManager = &prefix##_manager_v1_destroy;                     \
        static constexpr auto listenDevice = &prefix##_device_v1_add_listener;                   \
        static constexpr auto setSelection = &prefix##_device_v1_set_selection;                  \
        static constexpr auto destroyDevice = &prefix##_device_v1_destroy;                       \
        static constexpr auto listenSource = &prefix##_source_v1_add_listener;                   \
        static constexpr auto offerType = &prefix##_source_v1_offer;                             \
        static constexpr auto destroySource = &prefix##_source_v1_destroy;                       \
        static constexpr auto listenOffer = &prefix##_offer_v1_add_listener;                     \
        static constexpr auto receive = &prefix##_offer_v1_receive;                              \
        static constexpr auto destroyOffer = &prefix##_offer_v1_destroy;                         \
    }

// The numbers are the highest version to bind and the first with a primary selection. Here both
// are 1, so a bound manager of this protocol has it at any version.
PASTORO_DATA_CONTROL_PROTOCOL(ExtDataControl, ext_data_control, 1, 1);
// Bound at version 1 this protocol has no primary selection, so offersPrimary() compares 1 >= 2
// and says false.
PASTORO_DATA_CONTROL_PROTOCOL(WlrDataControl, zwlr_data_control, 2, 2);
#undef PASTORO_DATA_CONTROL_PROTOCOL

// The generated protocol types are opaque names for a wl_proxy, so the cast changes only the
// static type, and null stays null.
template <class T>
wl_proxy* asProxy(T* object) {
    return reinterpret_cast<wl_proxy*>(object);
}

template <class T>
T* fromProxy(wl_proxy* proxy) {
    return reinterpret_cast<T*>(proxy);
}

// Owns the manager and at most one device. Its own address is the listener data of the device,
// offers and sources, so it must outlive them all. Offers and sources are not tracked here: the
// caller destroys them.
template <class P>
class DataControlOf final : public DataControl {
public:
    DataControlOf(typename P::Manager* manager, uint32_t version)
        : manager_(manager), version_(version) {}

    // The device goes before the manager that made it.
    ~DataControlOf() override {
        destroyDevice();
        P::destroyManager(manager_);
    }

    const char* interfaceName() const override { return P::managerInterface()->name; }
    uint32_t version() const override { return version_; }
    bool offersPrimary() const override { return version_ >= P::kPrimarySince; }

    // A second call replaces the device. `events` is kept as a plain pointer and must stay valid
    // while the device, an offer or a source can still report. It is set before listening starts,
    // so no handler finds the old one.
    void createDevice(wl_seat* seat, DataControlEvents* events) override {
        destroyDevice();
        events_ = events;
        device_ = P::getDevice(manager_, seat);
        P::listenDevice(device_, &kDeviceListener, this);
    }

    // Clearing the pointer makes a repeated call harmless, as when the destructor follows an
    // explicit call. events_ stays set, since sources outlive the device and still report through
    // it.
    void destroyDevice() override {
        if (device_ != nullptr) {
            P::destroyDevice(device_);
            device_ = nullptr;
        }
    }

    void setSelection(wl_proxy* source) override {
        P::setSelection(device_, fromProxy<typename P::Source>(source));
    }

    // The types are all sent before the caller gets the source, because the protocol makes it an
    // error to add one after the source was set as the selection.
    wl_proxy* createSource(const QByteArrayList& types) override {
        typename P::Source* source = P::createSource(manager_);
        for (const QByteArray& type : types) {
            P::offerType(source, type.constData());
        }
        P::listenSource(source, &kSourceListener, this);
        return asProxy(source);
    }

    void destroySource(wl_proxy* source) override {
        P::destroySource(fromProxy<typename P::Source>(source));
    }

    // libwayland duplicates `fd` for the request, which is why the caller keeps its own. The
    // request may wait in the connection's buffer until the next flush, so the owner writes
    // nothing before that.
    void receive(wl_proxy* offer, const char* type, int fd) override {
        P::receive(fromProxy<typename P::Offer>(offer), type, fd);
    }

    void destroyOffer(wl_proxy* offer) override {
        P::destroyOffer(fromProxy<typename P::Offer>(offer));
    }

private:
    static DataControlEvents& events(void* self) {
        return *static_cast<DataControlOf*>(self)->events_;
    }

    // The offer's listener has to be attached in this very call: its type events follow at once,
    // and libwayland drops events of an object without a listener.
    static void onDataOffer(void* self, typename P::Device*, typename P::Offer* offer) {
        P::listenOffer(offer, &kOfferListener, self);
        events(self).offerIntroduced(asProxy(offer));
    }
    static void onSelection(void* self, typename P::Device*, typename P::Offer* offer) {
        events(self).clipboardSelected(asProxy(offer));
    }
    // Only reports: device_ stays set until destroyDevice() or a new createDevice().
    static void onFinished(void* self, typename P::Device*) { events(self).deviceFinished(); }
    static void onPrimarySelection(void* self, typename P::Device*, typename P::Offer* offer) {
        events(self).primarySelected(asProxy(offer));
    }
    // `type` points into the message being dispatched, so a receiver that keeps it must copy it
    // during the call. The same holds in onSend.
    static void onOfferType(void* self, typename P::Offer* offer, const char* type) {
        events(self).typeOffered(asProxy(offer), type);
    }
    static void onSend(void* self, typename P::Source* source, const char* type, int32_t fd) {
        events(self).sendRequested(asProxy(source), type, fd);
    }
    static void onCancelled(void* self, typename P::Source* source) {
        events(self).sourceCancelled(asProxy(source));
    }

    // The entries are positional and must follow the protocol's event order. libwayland keeps the
    // address of a listener and not a copy, so these tables are static.
    static constexpr typename P::DeviceListener kDeviceListener{&onDataOffer, &onSelection,
                                                                &onFinished, &onPrimarySelection};
    static constexpr typename P::SourceListener kSourceListener{&onSend, &onCancelled};
    static constexpr typename P::OfferListener kOfferListener{&onOfferType};

    typename P::Manager* manager_;
    uint32_t version_;
    typename P::Device* device_ = nullptr;
    DataControlEvents* events_ = nullptr;
};

template <class P>
std::unique_ptr<DataControl> bindAs(wl_registry* registry, uint32_t name, uint32_t version) {
    // Never above what the compositor announced, nor above what the listeners here cover:
    // announced 3 with a maximum of 2 binds 2, announced 1 binds 1.
    const uint32_t bound = std::min(version, P::kMaxVersion);
    auto* manager = static_cast<typename P::Manager*>(
        wl_registry_bind(registry, name, P::managerInterface(), bound));
    // Passes the version bound, not the one announced, as offersPrimary() depends on it.
    return std::make_unique<DataControlOf<P>>(manager, bound);
}

}  // namespace

int dataControlPreference(const char* interface) {
    if (std::strcmp(interface, ExtDataControl::managerInterface()->name) == 0) {
        return 2;
    }
    if (std::strcmp(interface, WlrDataControl::managerInterface()->name) == 0) {
        return 1;
    }
    return 0;
}

std::unique_ptr<DataControl> bindDataControl(wl_registry* registry, uint32_t name,
                                             const char* interface, uint32_t version) {
    // The cases are the values dataControlPreference() returns, so a change to its ranking must be
    // made here too.
    switch (dataControlPreference(interface)) {
        case 2:
            return bindAs<ExtDataControl>(registry, name, version);
        case 1:
            return bindAs<WlrDataControl>(registry, name, version);
        default:
            return nullptr;
    }
}

}  // namespace platform::wayland
