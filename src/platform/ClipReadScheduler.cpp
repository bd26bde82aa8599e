#include "platform/ClipReadScheduler.h"

namespace platform {

ClipReadScheduler::Step ClipReadScheduler::goneStep() const {
    Step step;
    step.deliverGone = true;
    step.change = changes_;
    // The content that went is the one the change before this one brought. An owner that
    // quits before its content was read took something nobody saw.
    step.goneWasRead = lastDelivered_ == changes_ - 1;
    return step;
}

ClipReadScheduler::Step ClipReadScheduler::readPresent() {
    Step step;
    step.cancelRead = reading_;
    step.startRead = true;
    step.change = changes_;
    reading_ = true;
    return step;
}

ClipReadScheduler::Step ClipReadScheduler::notify(Notice notice) {
    ++changes_;
    const bool overtaken = reading_;
    Step step;
    if (notice == Notice::OwnerGone) {
        // Nothing to fetch: the content went with its owner.
        step = goneStep();
        reading_ = false;
    } else {
        step.startRead = true;
        step.afterBurst = overtaken;
        step.change = changes_;
        reading_ = true;
    }
    step.cancelRead = overtaken;
    return step;
}

bool ClipReadScheduler::finish(quint64 change) {
    if (!wanted(change)) {
        return false;  // overtaken: a newer change is read, or its owner went
    }
    reading_ = false;
    lastDelivered_ = change;
    return true;
}

}  // namespace platform
