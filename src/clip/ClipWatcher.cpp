#include "clip/ClipWatcher.h"

#include "clip/ClipHistory.h"

namespace clip {

void ClipWatcher::prime(const QByteArray& utf8) {
    lastClipText_ = utf8;
    holdsLastText_ = true;
    compared_ = false;
}

void ClipWatcher::take(const platform::ClipRead& read) {
    if (read.kind == platform::ClipRead::Kind::Secret ||
        read.kind == platform::ClipRead::Kind::Unanswered ||
        read.kind == platform::ClipRead::Kind::TooLarge) {
        // The clipboard holds something else now, though its text is not known.
        holdsLastText_ = false;
    }
    if (!read.knowsText()) {
        return;
    }
    holdsLastText_ = true;
    lastClipText_ = read.kind == platform::ClipRead::Kind::Text ? read.utf8 : QByteArray();
    compared_ = false;
}

void ClipWatcher::seenAsIs(const ClipHistory& history) {
    compared_ = true;
    comparedRevision_ = history.revision(0);
}

bool ClipWatcher::hasNewText(const ClipHistory& history) {
    if (compared_ && comparedRevision_ == history.revision(0)) {
        // Neither the clipboard nor buffer 0 changed: the answer is the same as last time,
        // and a difference then was captured, so there is nothing new.
        return false;
    }
    const QByteArray& buffer0 = history.bytes(0);
    const bool differs = lastClipText_ != buffer0;
    if (!differs) {
        // The same text read back (Pastoro's own offer, say): hold buffer 0's bytes instead,
        // so the two copies become one.
        lastClipText_ = buffer0;
    }
    compared_ = true;
    comparedRevision_ = history.revision(0) + (differs ? 1 : 0);
    return differs;
}

}  // namespace clip
