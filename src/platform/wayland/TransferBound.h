#pragma once

#include <chrono>

namespace platform::wayland {

/// How long a read of the clipboard may go without progress before it is given up as
/// unanswered: the owner is hung or never writes.
inline constexpr std::chrono::milliseconds kReadBound{2000};

/// How long serving Pastoro's own copy may go without progress before the reader is dropped.
/// Longer than kReadBound: a paste into a program that takes the text as it goes (a pipe into
/// a pager) stalls for a while without anything being wrong, and giving up cuts the text short.
inline constexpr std::chrono::milliseconds kSendBound{30000};

}  // namespace platform::wayland
