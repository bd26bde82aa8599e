// The capture rules without a window: what each read and each poll makes of the history.
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <vector>

#include "clip/Capture.h"
#include "clip/ClipHistory.h"

namespace {

using clip::Capture;
using clip::ClipHistory;
using Kind = platform::ClipRead::Kind;

// One event of a case's script. The loop in the test reads just the fields that `what` calls for:
// the time counts for SelectionRead and Poll, the watch and button flags for Poll, and the buffer
// number for BringBack. The rest keep their defaults.
struct Step {
    enum What { Read, SelectionRead, Poll, Edit, BringBack } what;
    Kind kind = Kind::Text;
    QByteArray text;
    int atMs = 0;
    bool watchSelection = true;
    bool buttonHeld = false;
    int buffer = 0;
};

// The default text serves the kinds that bring none, such as NoText or OwnerGone. The loop hands
// on an empty array for any kind but Text, so a stray text given here would not reach the capture.
Step read(Kind kind, QByteArray text = {}) {
    return {Step::Read, kind, std::move(text)};
}
Step read(QByteArray text) {
    return read(Kind::Text, std::move(text));
}
// The time matters here, unlike for a clipboard read: a selection has to settle before a poll
// takes it, and the wait is measured from this moment.
Step selection(QByteArray text, int atMs) {
    return {Step::SelectionRead, Kind::Text, std::move(text), atMs};
}
// A bare poll() happens at time 0 with the selection watched and no button down, which is enough
// for the cases that deal with the clipboard alone.
Step poll(int atMs = 0, bool watchSelection = true, bool buttonHeld = false) {
    return {Step::Poll, Kind::Text, {}, atMs, watchSelection, buttonHeld};
}
Step edit(QByteArray text) {
    return {Step::Edit, Kind::Text, std::move(text)};
}
/// Buffer n brought back: moved to buffer 0, then put on the clipboard.
Step bringBack(int n) {
    return {Step::BringBack, Kind::Text, {}, 0, true, false, n};
}

// The script of one case and what must stand at its end. The captured texts are listed in the
// order they were handed over, and both counters add up over the clipboard reads of the script.
// Cases that leave the counters out expect 0.
struct CaptureCase {
    const char* name;
    QByteArray keptBuffer0;  ///< non-empty: the kept history came back with this buffer 0
    std::vector<Step> steps;
    QByteArrayList captured;
    QByteArray buffer0;
    int offers = 0;
    int tooLarge = 0;
};

TEST(Capture, ReadsAndPollsMakeTheRightClips) {
    // In the settled selection case, the selection read at 0 ms is too fresh at 100, is captured
    // by 600, and the poll at 700 must not then take the older "clip". In the held button case,
    // the press seen at 600 starts the wait afresh, so the polls at 900 and 1100 come 300 and 500
    // ms after it, and one clip must result in all.
    const CaptureCase cases[] = {
        {"the first read starts buffer 0 without a clip", {}, {read("start"), poll()}, {}, "start"},
        {"an edit before the first read keeps its place",
         {},
         {edit("typed"), read("start")},
         {},
         "typed"},
        {"a new text is captured once", {}, {read("a"), read("b"), poll(), poll()}, {"b"}, "b"},
        {"the kept buffer 0 read back at start is no clip",
         "kept",
         {read("kept"), poll()},
         {},
         "kept"},
        {"another text at start moves the kept history down",
         "kept",
         {read("new"), poll()},
         {"new"},
         "new"},
        {"an emptied clipboard at start is no clip with a kept history",
         "kept",
         {read(Kind::NoText), poll()},
         {},
         "kept"},
        {"an owner that quits leaves its captured text offered again",
         {},
         {read("a"), read("b"), poll(), read(Kind::OwnerGone), poll()},
         {"b"},
         "b",
         1},
        {"nothing is offered after a secret",
         {},
         {read("a"), read("b"), poll(), read(Kind::Secret), read(Kind::OwnerGone)},
         {"b"},
         "b"},
        {"nothing is offered for an owner that went unread",
         {},
         {read("a"), read("b"), poll(), read(Kind::Unanswered), poll()},
         {"b"},
         "b"},
        {"a copy too large is told, not captured, and the next copy is",
         {},
         {read("a"), read("b"), poll(), read(Kind::TooLarge), poll(), read(Kind::OwnerGone),
          read("c"), poll()},
         {"b", "c"},
         "c",
         0,
         1},
        {"a settled selection is captured, the clipboard's older text not after it",
         {},
         {read("clip"), selection("sel", 0), poll(100), poll(600), poll(700)},
         {"sel"},
         "sel"},
        {"a selection is not captured while it is not watched",
         {},
         {read("clip"), selection("sel", 0), poll(600, false)},
         {},
         "clip"},
        {"a buffer brought back is no clip, before its read-back or after",
         {},
         {read("a"), read("b"), poll(), bringBack(1), poll(), read("a"), poll()},
         {"b"},
         "a"},
        {"a copy after a buffer brought back is captured",
         {},
         {read("a"), read("b"), poll(), bringBack(1), read("a"), read("c"), poll()},
         {"b", "c"},
         "c"},
        {"a held button restarts the selection's wait",
         {},
         {read("clip"), selection("sel", 0), poll(600, true, true), poll(900), poll(1100)},
         {"sel"},
         "sel"},
    };
    for (const CaptureCase& c : cases) {
        ClipHistory history;
        QByteArrayList captured;
        // The callback both records the text and puts it into the history, because later polls are
        // judged against a buffer 0 that already holds the clip. It refers to the history and the
        // list, so both have to be declared before the capture.
        Capture capture(history, [&](QByteArray text) {
            captured.append(text);
            history.CaptureClip(text, QString());
        });
        // The kept text must be in buffer 0 before the capture is told of the restored history,
        // and both come before the first read, as at a program start.
        if (!c.keptBuffer0.isEmpty()) {
            history.setBytes(0, c.keptBuffer0);
            capture.historyRestored();
        }
        int offers = 0;
        int tooLarge = 0;
        // Times are offsets from a default time point, so the waits are played through without
        // sleeping and the results do not depend on the machine's speed.
        const auto at = [](int ms) { return Capture::TimePoint() + std::chrono::milliseconds(ms); };
        for (const Step& step : c.steps) {
            switch (step.what) {
                case Step::Read: {
                    // A clipboard read answers at once with what the caller should do, while a
                    // clip arrives through the callback. The replies are summed, so a second offer
                    // or a second warning would fail the case.
                    const Capture::Reply reply = capture.clipboardRead(
                        {1, step.kind, step.kind == Kind::Text ? step.text : QByteArray()});
                    offers += reply.offerBuffer0 ? 1 : 0;
                    tooLarge += reply.tooLarge ? 1 : 0;
                    break;
                }
                case Step::SelectionRead:
                    capture.selectionRead({1, step.kind, step.text}, at(step.atMs));
                    break;
                case Step::Poll:
                    // The button state is passed as a function to be asked, not as a plain flag.
                    // The lambda keeps its own copy of the step's value.
                    capture.poll(at(step.atMs), step.watchSelection,
                                 [held = step.buttonHeld] { return held; });
                    break;
                case Step::Edit:
                    // An edit changes the history behind the capture's back: no call tells it,
                    // unlike a buffer brought back.
                    history.setBytes(0, step.text);
                    break;
                case Step::BringBack:
                    // The buffer is moved first and the capture told afterwards. With "b" over
                    // "a", bringing back buffer 1 puts "a" on top while the last text read is
                    // still "b"; without the notice the next poll could take that difference for a
                    // new clip.
                    history.bringToTop(step.buffer);
                    capture.broughtBack();
                    break;
            }
        }
        EXPECT_EQ(captured, c.captured) << c.name;
        EXPECT_EQ(history.bytes(0), c.buffer0) << c.name;
        EXPECT_EQ(offers, c.offers) << c.name;
        EXPECT_EQ(tooLarge, c.tooLarge) << c.name;
    }
}

}  // namespace
