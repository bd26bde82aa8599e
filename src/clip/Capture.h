#pragma once

#include <QByteArray>
#include <chrono>
#include <functional>

#include "clip/ClipWatcher.h"
#include "clip/SelectionSettle.h"
#include "platform/ClipRead.h"

namespace clip {

class ClipHistory;

/// The capture rules: which contents of the clipboard (and of the selection, while it is
/// watched) become clips, which start buffer 0, and when the clipboard gets buffer 0 back.
/// The window feeds it every finished read and every poll while it captures, and does what
/// the answers say; captures go through the function it gives, which shifts the history.
class Capture {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    /// Takes a text into the history as a new clip (the bell, the stamp, the view follow).
    using CaptureText = std::function<void(QByteArray text)>;

    /// What the window does after a read, beside a capture made through CaptureText.
    struct Reply {
        bool buffer0Started = false;   ///< buffer 0 took the clipboard's first content: show it
        bool offerBuffer0 = false;     ///< put buffer 0 on the clipboard again: its owner quit
        bool tooLarge = false;         ///< a copy was too large to take: say so
        bool pollIfCapturing = false;  ///< a new content is known: while capturing, poll now
    };

    Capture(ClipHistory& history, CaptureText capture);

    /// The kept history came back before the clipboard's first read: its buffer 0 stands for
    /// the clipboard's last text, so only a different text is a clip.
    void historyRestored();

    /// A buffer was brought back to buffer 0 and goes on the clipboard: reading it back there
    /// is no new clip, and neither is the text the clipboard held until then.
    void broughtBack();

    /// A read of the clipboard ended.
    Reply clipboardRead(const platform::ClipRead& read);
    /// A read of the selection ended.
    void selectionRead(const platform::ClipRead& read, TimePoint now);

    /// One poll while the window captures: the clipboard's new text, then a settled selection
    /// when `watchSelection` (asking `buttonHeld` only while a selection waits).
    void poll(TimePoint now, bool watchSelection, const std::function<bool()>& buttonHeld);

private:
    Reply takeStartContent(const platform::ClipRead& read);

    ClipHistory& history_;
    CaptureText capture_;
    ClipWatcher watcher_;
    SelectionSettle selectionSettle_;
    bool historyRestored_ = false;
    bool startContentTaken_ = false;
};

}  // namespace clip
