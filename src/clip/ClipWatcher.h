#pragma once

#include <QString>

namespace clip {

class ClipHistory;

/// Where the watcher reads the clipboard.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    virtual QString text() = 0;
    virtual bool holdsSecret() = 0;
    /// Grows with every change the platform announces.
    virtual quint64 changeCount() const = 0;
};

/// Decides at each poll whether the clipboard holds a new text. It reads the text again only
/// after the platform announced a change and compares it with buffer 0 only when one of the two
/// changed, so a poll over an unchanged clipboard costs the same whatever the text's size.
class ClipWatcher {
public:
    /// Records the text read at start, so the first poll need not read it again.
    void prime(ClipSource& source, const QString& text);

    /// True when the clipboard's text differs from buffer 0 (then lastClipText() holds it).
    /// Texts marked secret by a password manager are never taken.
    bool poll(ClipSource& source, const ClipHistory& history);

    const QString& lastClipText() const { return lastClipText_; }

private:
    QString lastClipText_;
    bool haveRead_ = false;
    quint64 seenChanges_ = 0;
    bool compared_ = false;
    quint64 comparedRevision_ = 0;
    bool lastDiffers_ = false;
};

}  // namespace clip
