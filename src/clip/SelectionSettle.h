#pragma once

#include <QByteArray>
#include <chrono>
#include <optional>

#include "platform/ClipRead.h"

namespace clip {

/// Decides when the X11 selection (PRIMARY) holds a text worth capturing: one that has stayed
/// the same for kSettle with no mouse button held (a drag that selects changes it all the
/// time), that is no secret, and that differs from buffer 0.
class SelectionSettle {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::milliseconds kSettle{500};

    /// A finished read of the selection. A secret or a selection without text is nothing to
    /// capture; a read without an answer leaves the last text standing.
    void take(const platform::ClipRead& read, TimePoint now);

    /// At a tick: the text to capture now, if one settled and differs from buffer 0. A text is
    /// offered once; a tick with a button held starts its wait again.
    std::optional<QByteArray> due(TimePoint now, bool buttonHeld, const QByteArray& buffer0);

    /// Whether a text waits to settle (only then is the pointer worth asking about).
    bool pending() const { return pending_.has_value(); }

private:
    std::optional<QByteArray> pending_;
    TimePoint stableSince_{};
};

}  // namespace clip
