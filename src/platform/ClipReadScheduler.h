#pragma once

#include <QtGlobal>
#include <optional>

#include "platform/ClipRead.h"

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
        bool deliverGone = false;  ///< deliver a result for change `change`: the owner went
        /// Whether the content that went was the last one delivered: only then is it known
        /// what left (OwnerGone). Otherwise nothing is known of it (deliver Unanswered).
        bool goneWasRead = false;
        quint64 change = 0;

        /// The result to deliver when deliverGone is set.
        ClipRead goneResult() const {
            return {
                change, goneWasRead ? ClipRead::Kind::OwnerGone : ClipRead::Kind::Unanswered, {}};
        }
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
    Step goneStep() const;

    quint64 changes_ = 0;
    bool reading_ = false;
    /// What the newest notification during a read asked for.
    bool due_ = false;
    Notice dueNotice_ = Notice::ContentChanged;
    /// The change whose result was delivered last.
    std::optional<quint64> lastDelivered_;
};

}  // namespace platform
