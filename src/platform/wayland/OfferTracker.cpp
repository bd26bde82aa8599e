#include "platform/wayland/OfferTracker.h"

#include <utility>

#include "platform/wayland/TextTypes.h"

namespace platform::wayland {

void OfferTracker::offerIntroduced(OfferId offer) {
    introduced_.push_back({offer, {}});
}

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

ClipReadScheduler::Notice OfferTracker::clipboardSelected(OfferId offer) {
    Offer taken = take(offer);
    if (clipboard_.id != offer) {
        release(clipboard_.id);
        clipboard_ = std::move(taken);
        // An offer never introduced still stands for a content, one without text.
        clipboard_.id = offer;
    }
    return offer == 0 ? ClipReadScheduler::Notice::OwnerGone
                      : ClipReadScheduler::Notice::ContentChanged;
}

void OfferTracker::primarySelected(OfferId offer) {
    take(offer);
    if (primary_ != offer) {
        release(primary_);
    }
    primary_ = offer;
}

OfferPlan OfferTracker::current() const {
    OfferPlan plan;
    plan.offer = clipboard_.id;
    plan.textType = chooseTextType(clipboard_.types);
    plan.hasSecretHint = clipboard_.types.contains(kSecretHintType);
    return plan;
}

std::vector<OfferId> OfferTracker::takeReleased() {
    return std::exchange(released_, {});
}

void OfferTracker::releaseAll() {
    take(0);
    release(clipboard_.id);
    release(primary_);
    clipboard_ = {};
    primary_ = 0;
}

}  // namespace platform::wayland
