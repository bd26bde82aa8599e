#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <vector>

#include "platform/ClipReadScheduler.h"

namespace platform::wayland {

/// An offer object of the compositor, identified by its address; 0 is "no offer".
using OfferId = quintptr;

/// What to fetch of one clipboard content.
struct OfferPlan {
    OfferId offer = 0;           ///< 0: the clipboard holds nothing
    QByteArray textType;         ///< the type to read the text in; empty: no text on offer
    bool hasSecretHint = false;  ///< read the secret hint before the text

    friend bool operator==(const OfferPlan&, const OfferPlan&) = default;
};

/// Follows a data-control device's events: offers are introduced, list their MIME types, then
/// become the clipboard or the primary selection or are left unused. Says what each selection
/// holds, what to fetch of it, and which offers no event can name any more, so the caller
/// destroys them. Knows nothing of Wayland: ids are opaque.
class OfferTracker {
public:
    enum class Selection { Clipboard, Primary };

    void offerIntroduced(OfferId offer);
    void typeOffered(OfferId offer, const QByteArray& type);

    /// `which` now holds `offer` (0: nothing, its owner quit or cleared it). Returns how the
    /// change counts.
    ClipReadScheduler::Notice selected(Selection which, OfferId offer);

    /// What `which` holds now and what to fetch of it.
    OfferPlan current(Selection which) const;

    /// Offers that are done with since the last call; the caller destroys them.
    std::vector<OfferId> takeReleased();

    /// Releases every offer (the device is going away).
    void releaseAll();

private:
    struct Offer {
        OfferId id = 0;
        QByteArrayList types;
    };
    /// Moves `offer` out of the introduced ones and releases the others, which no selection
    /// used: a selection event always follows its offer's introduction at once.
    Offer take(OfferId offer);
    void release(OfferId offer);
    Offer& held(Selection which) { return held_[int(which)]; }
    const Offer& held(Selection which) const { return held_[int(which)]; }

    std::vector<Offer> introduced_;
    Offer held_[2];
    std::vector<OfferId> released_;
};

}  // namespace platform::wayland
