#include "clip/BufferFinder.h"

#include "clip/BackgroundTask.h"
#include "clip/BufferBox.h"

namespace clip {

namespace {

BufferFinder::Found placeInBox(const QByteArray& utf8, const FindMatch& match) {
    BufferFinder::Found found{match};
    // Only a match that lies wholly in the part a box shows can be selected there.
    found.inShownPart = match.at + match.length <= BufferBox::shownLength(utf8);
    if (found.inShownPart) {
        std::tie(found.boxStart, found.boxEnd) = matchInBox(utf8, match);
    }
    return found;
}

}  // namespace

BufferFinder::BufferFinder(QObject* receiver, Snapshot snapshot, Done done)
    : receiver_(receiver), snapshot_(std::move(snapshot)), done_(std::move(done)) {}

BufferFinder::~BufferFinder() = default;

void BufferFinder::find(const QString& text) {
    text_ = text;
    current_.reset();
    start(findStartAfter(current_));
}

void BufferFinder::findNext() {
    start(findStartAfter(current_));
}

void BufferFinder::start(FindStart first) {
    searched_ = snapshot_();
    result_ = std::make_shared<std::optional<Found>>();
    auto work = [snapshot = searched_, needle = text_, first,
                 result = result_](const std::atomic<bool>& cancelled) {
        if (const auto match = findInBuffers(snapshot, needle, first, &cancelled)) {
            *result = placeInBox(snapshot.texts[std::size_t(match->buffer)], *match);
        }
        return true;
    };
    // A search still running for an older request is cancelled and left to end.
    task_.reset();
    task_ = std::make_unique<BackgroundTask>(std::move(work), receiver_,
                                             [this, first](bool) { finished(first); });
}

void BufferFinder::finished(FindStart first) {
    task_.reset();
    if (!snapshot_().matches(searched_)) {
        start(first);  // the history changed while it was searched
        return;
    }
    const std::optional<Found> found = *result_;
    if (found) {
        current_ = found->match;
    } else {
        current_.reset();
    }
    done_(found);
}

}  // namespace clip
