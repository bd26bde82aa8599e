#pragma once

#include <functional>
#include <vector>

namespace clip {

/// Work that needs the buffers, held while the kept history is still being read and then run
/// in the order it came, so a clipboard read or a command before the history is in is taken
/// after it and nothing is lost or reordered.
class HeldUntilHistory {
public:
    /// The kept history is being read: work is held from now on.
    void startHolding() { holding_ = true; }
    bool holding() const { return holding_; }

    /// Runs the work now, or after the history is in.
    void run(std::function<void()> work);

    /// The history is in (or did not come): the held work runs, in order.
    void historyIn();

private:
    bool holding_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace clip
