#pragma once

#include <QtGlobal>

namespace platform {

/// Turns a stream of clipboard change notifications into as few reads as keep the newest
/// content. One read runs at a time; notifications meanwhile only mark that another read is
/// due, so a burst of any length costs at most two reads and the last content always wins.
/// A read whose change was overtaken is not delivered. Backends own one and follow its answers.
class ClipReadScheduler {
public:
    /// What a notification asks for: a read, or nothing to read because the owner is gone.
    enum class Notice { ContentChanged, OwnerGone };

    /// What the backend does next.
    struct Step {
        bool startRead = false;    ///< start a read for change `change`
        bool deliverGone = false;  ///< deliver an OwnerGone result for change `change`
        quint64 change = 0;
    };

    /// Reads the content present now, at start, without counting a change.
    Step readPresent();

    /// Counts a notification.
    Step notify(Notice notice);

    /// The read for `change` ended. `deliver` says whether its result is still the newest and
    /// is to be delivered; `next` says what to do after it.
    struct Finish {
        bool deliver = false;
        Step next;
    };
    Finish finish(quint64 change);

    /// Notifications seen so far.
    quint64 changeCount() const { return changes_; }
    bool reading() const { return reading_; }

private:
    Step startFor(quint64 change);

    quint64 changes_ = 0;
    bool reading_ = false;
    /// What the newest notification during a read asked for.
    bool due_ = false;
    Notice dueNotice_ = Notice::ContentChanged;
};

}  // namespace platform
