#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "clip/PopupRows.h"

class QObject;

namespace clip {

class BackgroundTask;

/// The pop-up's filter, searched on threads of its own so no keystroke waits: a newer filter
/// cancels the search still running for the one before, and only the newest filter's rows
/// arrive. A result the history overtook (a capture meanwhile) is searched again. A letter typed
/// on searches only where the text typed before was found.
class PopupSearch {
public:
    using Snapshot = std::function<PopupSnapshot()>;
    /// The rows, and the history they were made from.
    using Done =
        std::function<void(const PopupSnapshot& searched, const std::vector<PopupRow>& rows)>;

    PopupSearch(QObject* receiver, Snapshot snapshot, Done done);
    ~PopupSearch();

    /// Lists the rows for filter: at once for an empty one (the first lines only), else when
    /// the search ends.
    void search(const QString& filter);
    /// Drops a search still running: its rows never arrive.
    void stop();
    bool running() const { return task_ != nullptr; }

private:
    void finished();
    void arrived(const PopupListing& listing);

    QObject* receiver_;
    Snapshot snapshot_;
    Done done_;
    QString filter_;
    PopupSnapshot searched_;
    std::shared_ptr<PopupListing> result_;
    /// The last listing that arrived, for narrowing the next search while letters are typed on.
    QString listedFilter_;
    PopupListing listed_;
    FindSnapshot listedFrom_;
    std::unique_ptr<BackgroundTask> task_;
};

}  // namespace clip
