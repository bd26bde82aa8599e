#pragma once

#include <QtGlobal>
#include <chrono>

#include "platform/ClipRead.h"

namespace platform::wayland {

/// What one read of the clipboard may take: how long it waits for an owner that is still
/// there (for the whole read, not for each piece, so a trickle cannot hold it for ever), and
/// how many bytes its text may have.
struct ReadLimits {
    std::chrono::milliseconds wait = platform::kSlowOwnerBound;
    qsizetype most = platform::kTransferCeiling;
};

/// An owner killed mid-transfer closes the pipe as it dies, and the compositor tells that its
/// content went only a moment later: a text that arrived is taken once that moment has passed
/// and the compositor has caught up, so a part is not taken for a whole.
inline constexpr std::chrono::milliseconds kCutOffGrace{25};

/// How long serving Pastoro's own copy may go without progress before the reader is dropped:
/// a paste into a program that takes the text as it goes (a pipe into a pager) stalls for a
/// while without anything being wrong, and giving up cuts the text short.
inline constexpr std::chrono::milliseconds kSendBound{30000};

}  // namespace platform::wayland
