/*
 * Moves each offer through up to three places: introduced, held by a selection, and released for
 * the caller to destroy. A selection event empties the introduced list, keeps the offer it names
 * and queues the rest along with the one it replaces. Nothing is destroyed here; ids wait until
 * takeReleased() hands them over.
 */
#include "platform/wayland/OfferTracker.h"

#include <utility>

#include "platform/wayland/TextTypes.h"

namespace platform::wayland {

void OfferTracker::offerIntroduced(OfferId offer) {
    introduced_.push_back({offer, {}});
}

// A type for an id not in the introduced list is ignored, which includes an offer already
// selected.
void OfferTracker::typeOffered(OfferId offer, const QByteArray& type) {
    for (Offer& known : introduced_) {
        if (known.id == offer) {
            known.types.append(type);
            return;
        }
    }
}

OfferTracker::Offer OfferTracker::take(OfferId offer) {
    Offer taken;
    for (Offer& known : introduced_) {
        // With 0 nothing matches, so take(0) releases every introduced offer.
        if (known.id == offer && offer != 0) {
            taken = std::move(known);
        } else {
            release(known.id);
        }
    }
    introduced_.clear();
    return taken;
}

void OfferTracker::release(OfferId offer) {
    if (offer != 0) {
        released_.push_back(offer);
    }
}

ClipReadScheduler::Notice OfferTracker::selected(Selection which, OfferId offer) {
    Offer taken = take(offer);
    Offer& holder = held(which);
    // If 7 is held and selected again, releasing it would queue an offer still in use; the holder
    // and its types stay.
    if (holder.id != offer) {
        release(holder.id);
        holder = std::move(taken);
        // An offer never introduced still stands for a content, one without text.
        holder.id = offer;
    }
    return offer == 0 ? ClipReadScheduler::Notice::OwnerGone
                      : ClipReadScheduler::Notice::ContentChanged;
}

OfferPlan OfferTracker::current(Selection which) const {
    const Offer& holder = held(which);
    OfferPlan plan;
    plan.offer = holder.id;
    plan.textType = chooseTextType(holder.types);
    plan.hasSecretHint = holder.types.contains(kSecretHintType);
    return plan;
}

std::vector<OfferId> OfferTracker::takeReleased() {
    return std::exchange(released_, {});
}

void OfferTracker::releaseAll() {
    take(0);
    for (Offer& holder : held_) {
        release(holder.id);
        holder = {};
    }
}

}  // namespace platform::wayland
