#pragma once

namespace platform {

/// The system beep.
class Beeper {
public:
    virtual ~Beeper() = default;
    /// Sounds the beep. The fake counts the calls.
    virtual void beep() = 0;
};

}  // namespace platform
