#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "clip/FindInBuffers.h"

class QObject;

namespace clip {

class BackgroundTask;

/// Find and Find next over the history: remembers the text searched last and the buffer of the
/// current match, and searches on threads of its own so the window keeps painting. A result
/// that the history overtook (a capture or an edit meanwhile) is searched again.
class BufferFinder {
public:
    /// Where a match lies in the box that shows its buffer.
    struct Found {
        FindMatch match;
        bool inShownPart = false;  ///< false: beyond the beginning a box shows of a huge buffer
        int boxStart = 0;          ///< the match's place in the box's document
        int boxEnd = 0;
    };
    using Snapshot = std::function<FindSnapshot()>;
    using Done = std::function<void(const std::optional<Found>&)>;

    BufferFinder(QObject* receiver, Snapshot snapshot, Done done);
    ~BufferFinder();

    const QString& lastText() const { return text_; }
    bool running() const { return task_ != nullptr; }

    /// Searches for text from buffer 0.
    void find(const QString& text);
    /// Searches for the last text from the buffer after the current match.
    void findNext();

private:
    void start(FindStart first);
    void finished(FindStart first);

    QObject* receiver_;
    Snapshot snapshot_;
    Done done_;
    QString text_;
    std::optional<FindMatch> current_;
    FindSnapshot searched_;
    std::shared_ptr<std::optional<Found>> result_;
    std::unique_ptr<BackgroundTask> task_;
};

}  // namespace clip
