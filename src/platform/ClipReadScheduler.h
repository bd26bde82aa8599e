#pragma once

#include <QtGlobal>
#include <optional>

#include "platform/ClipRead.h"

namespace platform {

/// Turns a stream of clipboard change notifications into as few reads as keep the newest
/// content. One read runs at a time. A notification overtakes the read under way: the backend
/// stops it (its answer would come too late to matter), and the newest change is read once
/// the burst has settled, so a burst of any length costs at most two reads and the last
/// content always wins. Backends own one and follow its answers.
class ClipReadScheduler {
public:
    /// What a notification asks for: a read, or nothing to read because the owner is gone.
    enum class Notice { ContentChanged, OwnerGone };

    /// What the backend does next.
    struct Step {
        bool cancelRead = false;   ///< stop the read under way (or about to start): overtaken
        bool startRead = false;    ///< start a read for change `change`
        bool afterBurst = false;   ///< start it once the notifications pause (the backend's
                                   ///< settle: a few milliseconds, or the next turn)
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

    /// The read for `change` ended; true when its result is the newest and is to be
    /// delivered (false for a read that was overtaken meanwhile).
    bool finish(quint64 change);

    /// Whether a read for `change` is still wanted (a backend that cannot stop a read
    /// already asked for checks this before it starts).
    bool wanted(quint64 change) const { return reading_ && change == changes_; }

    /// Notifications seen so far.
    quint64 changeCount() const { return changes_; }
    bool reading() const { return reading_; }

private:
    Step goneStep() const;

    quint64 changes_ = 0;
    bool reading_ = false;
    /// The change whose result was delivered last.
    std::optional<quint64> lastDelivered_;
};

}  // namespace platform
