#include "clip/Capture.h"

#include <utility>

#include "clip/ClipHistory.h"

namespace clip {

using Kind = platform::ClipRead::Kind;

Capture::Capture(ClipHistory& history, CaptureText capture)
    : history_(history), capture_(std::move(capture)) {}

void Capture::historyRestored() {
    historyRestored_ = true;
    watcher_.prime(history_.bytes(0));
}

void Capture::broughtBack() {
    watcher_.prime(history_.bytes(0));
}

Capture::Reply Capture::takeStartContent(const platform::ClipRead& read) {
    startContentTaken_ = true;
    Reply reply;
    if (historyRestored_) {
        // A text other than the kept buffer 0 was copied since the last run: it moves the kept
        // history down and is counted, as a capture. The kept buffer 0 itself is no new clip,
        // and neither is a clipboard that emptied with a logout or holds a secret.
        if (read.kind == Kind::Text && read.utf8 != history_.bytes(0)) {
            watcher_.prime(read.utf8);
            capture_(read.utf8);
        }
        return reply;
    }
    if (read.kind != Kind::Text) {
        return reply;  // buffer 0 stays empty, as for an empty clipboard or a secret
    }
    watcher_.prime(read.utf8);
    // A capture or an edit that came first keeps its place.
    if (history_.revision(0) == 0 && history_.clipCount() == 0) {
        history_.setBytes(0, read.utf8);
        reply.buffer0Started = true;
    }
    return reply;
}

Capture::Reply Capture::clipboardRead(const platform::ClipRead& read) {
    if (!startContentTaken_) {
        return takeStartContent(read);
    }
    Reply reply;
    if (read.kind == Kind::OwnerGone) {
        // On this desktop the clipboard empties when the program that copied quits. The text
        // was taken already, so it is no new clip, and it goes back on the clipboard so it can
        // still be pasted; that offer reads back as the same text, which is not new either.
        // Only a text that was on the clipboard when its owner quit (not one before a secret).
        const QByteArray& text = history_.bytes(0);
        reply.offerBuffer0 =
            !text.isEmpty() && text == watcher_.lastClipText() && watcher_.clipboardHoldsLastText();
        return reply;
    }
    reply.tooLarge = read.kind == Kind::TooLarge;
    watcher_.take(read);
    // Copies made in quick succession would be lost between two polls: while capturing each
    // finished read polls at once.
    reply.pollIfCapturing = true;
    return reply;
}

void Capture::selectionRead(const platform::ClipRead& read, TimePoint now) {
    // What the selection held before it was watched, or while the window was open, is the
    // same to the settle rule: only what stays once capturing is captured.
    selectionSettle_.take(read, now);
}

void Capture::poll(TimePoint now, bool watchSelection, const std::function<bool()>& buttonHeld) {
    if (watcher_.hasNewText(history_)) {
        capture_(watcher_.lastClipText());
    }
    if (!watchSelection || !selectionSettle_.pending()) {
        return;
    }
    const bool held = buttonHeld && buttonHeld();
    if (auto due = selectionSettle_.due(now, held, history_.bytes(0))) {
        capture_(std::move(*due));
        // The clipboard's older text is no new clip now that buffer 0 moved on without it.
        watcher_.seenAsIs(history_);
    }
}

}  // namespace clip
