#include "platform/ClipReadScheduler.h"

namespace platform {

ClipReadScheduler::Step ClipReadScheduler::startFor(quint64 change) {
    reading_ = true;
    Step step;
    step.startRead = true;
    step.change = change;
    return step;
}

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
    if (reading_) {
        due_ = true;
        dueNotice_ = Notice::ContentChanged;
        return {};
    }
    return startFor(changes_);
}

ClipReadScheduler::Step ClipReadScheduler::notify(Notice notice) {
    ++changes_;
    if (reading_) {
        due_ = true;
        dueNotice_ = notice;
        return {};
    }
    if (notice == Notice::OwnerGone) {
        // Nothing to fetch: the content went with its owner.
        return goneStep();
    }
    return startFor(changes_);
}

ClipReadScheduler::Finish ClipReadScheduler::finish(quint64 change) {
    reading_ = false;
    Finish result;
    result.deliver = change == changes_;
    if (result.deliver) {
        lastDelivered_ = change;
    }
    if (!due_) {
        return result;
    }
    due_ = false;
    if (dueNotice_ == Notice::OwnerGone) {
        result.next = goneStep();
    } else {
        result.next = startFor(changes_);
    }
    return result;
}

}  // namespace platform
