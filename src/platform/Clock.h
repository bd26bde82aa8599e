#pragma once

#include <QDateTime>

namespace platform {

/// Local date and time.
class Clock {
public:
    virtual ~Clock() = default;
    /// The current local date and time. The fake returns a pinned moment
    /// (21 December 1994 14:05:09 unless a test sets another).
    virtual QDateTime now() const = 0;
};

}  // namespace platform
