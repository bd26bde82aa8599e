#include "clip/ClipWatcher.h"

#include "clip/ClipHistory.h"

namespace clip {

void ClipWatcher::prime(ClipSource& source, const QString& text) {
    lastClipText_ = text;
    haveRead_ = true;
    seenChanges_ = source.changeCount();
    compared_ = false;
}

bool ClipWatcher::poll(ClipSource& source, const ClipHistory& history) {
    const quint64 changes = source.changeCount();
    if (!haveRead_ || changes != seenChanges_) {
        seenChanges_ = changes;
        compared_ = false;
        if (source.holdsSecret()) {
            // A password manager's secret: keep the last text, as if nothing had changed.
            haveRead_ = true;
        } else {
            lastClipText_ = source.text();
            haveRead_ = true;
        }
    }
    if (compared_ && comparedRevision_ == history.revision(0)) {
        // Neither the clipboard nor buffer 0 changed: the answer is the same as last time,
        // and a difference then was captured, so there is nothing new.
        return false;
    }
    lastDiffers_ = lastClipText_ != history.buffer(0);
    compared_ = true;
    comparedRevision_ = history.revision(0) + (lastDiffers_ ? 1 : 0);
    return lastDiffers_;
}

}  // namespace clip
