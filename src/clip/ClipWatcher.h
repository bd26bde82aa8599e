#pragma once

#include <QByteArray>

#include "platform/ClipRead.h"

namespace clip {

class ClipHistory;

/// Decides at each poll whether the clipboard holds a new text. The clipboard is read in the
/// background after each change; the watcher keeps the newest text that arrived and compares
/// it with buffer 0 only when one of the two changed, so a poll over an unchanged clipboard
/// costs the same whatever the text's size. Texts are compared as UTF-8 bytes.
class ClipWatcher {
public:
    /// Records the content read at start, so it is not taken for a new clip.
    void prime(const QByteArray& utf8);

    /// Takes a finished read. A text (possibly empty) becomes the clipboard's newest text; a
    /// secret, a text too large to take, a read that got no answer, or an owner that quit
    /// leave the last one standing.
    void take(const platform::ClipRead& read);

    /// True when the clipboard's text differs from buffer 0 (then lastClipText() holds it).
    bool hasNewText(const ClipHistory& history);

    /// Buffer 0 changed through another source (the selection): the clipboard's text as it
    /// stands is not new, only a later change of it is.
    void seenAsIs(const ClipHistory& history);

    const QByteArray& lastClipText() const { return lastClipText_; }
    /// Whether the clipboard still held lastClipText() at the last read: a secret or a read
    /// that got no answer came after it, the text standing for it is not what is there.
    bool clipboardHoldsLastText() const { return holdsLastText_; }

private:
    QByteArray lastClipText_;
    bool holdsLastText_ = true;
    bool compared_ = false;
    quint64 comparedRevision_ = 0;
};

}  // namespace clip
