#include "clip/HeldUntilHistory.h"

#include <utility>

namespace clip {

void HeldUntilHistory::run(std::function<void()> work) {
    if (holding_) {
        held_.push_back(std::move(work));
        return;
    }
    work();
}

void HeldUntilHistory::historyIn() {
    holding_ = false;
    // Held work may hold nothing new (holding is over), but it may run more work of its own.
    std::vector<std::function<void()>> held = std::move(held_);
    held_.clear();
    for (std::function<void()>& work : held) {
        work();
    }
}

}  // namespace clip
