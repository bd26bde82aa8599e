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
        done_(searched_, popupRows(searched_, filter).value_or(std::vector<PopupRow>{}));
        return;
    }
    result_ = std::make_shared<std::vector<PopupRow>>();
    auto work = [snapshot = searched_, filter,
                 result = result_](const std::atomic<bool>& cancelled) {
        auto rows = popupRows(snapshot, filter, &cancelled);
        if (rows) {
            *result = std::move(*rows);
        }
        return rows.has_value();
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
    done_(searched_, *result_);
}

}  // namespace clip
