/*
 * Takes a snapshot for each search and lists an empty filter on the spot. Other filters go to a
 * background task, which ends in finished(). Both ways lead to arrived(), which remembers the
 * listing for narrowing before it hands the rows on.
 */
#include "clip/PopupSearch.h"

#include "clip/BackgroundTask.h"

namespace clip {

PopupSearch::PopupSearch(QObject* receiver, Snapshot snapshot, Done done)
    : receiver_(receiver), snapshot_(std::move(snapshot)), done_(std::move(done)) {}

PopupSearch::~PopupSearch() = default;

void PopupSearch::stop() {
    task_.reset();
}

void PopupSearch::search(const QString& filter) {
    filter_ = filter;
    // The search for an older filter is cancelled; it gives up within a slice.
    stop();
    searched_ = snapshot_();
    if (filter.isEmpty()) {
        arrived(popupRows(searched_, filter).value_or(PopupListing{}));
        return;
    }
    std::optional<StartInEach> starts;
    // Earlier match offsets hold only for the same texts; after a change the buffers are searched
    // from their beginnings.
    if (searched_.buffers.matches(listedFrom_)) {
        starts = narrowedStarts(listedFilter_, listed_, filter);
    }
    // Each search gets its own listing, shared with its worker, so a cancelled one cannot write
    // into a newer result.
    result_ = std::make_shared<PopupListing>();
    auto work = [snapshot = searched_, filter, starts,
                 result = result_](const std::atomic<bool>& cancelled) {
        auto listing = popupRows(snapshot, filter, &cancelled, starts ? &*starts : nullptr);
        if (listing) {
            *result = std::move(*listing);
        }
        return listing.has_value();
    };
    task_ =
        std::make_unique<BackgroundTask>(std::move(work), receiver_, [this](bool) { finished(); });
}

void PopupSearch::finished() {
    task_.reset();
    if (!snapshot_().buffers.matches(searched_.buffers)) {
        search(filter_);  // the history changed while it was searched
        return;
    }
    arrived(*result_);
}

void PopupSearch::arrived(const PopupListing& listing) {
    listedFilter_ = filter_;
    listed_ = listing;
    listedFrom_ = searched_.buffers;
    done_(searched_, listing.rows);
}

}  // namespace clip
