#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace clip {

/// One piece of work on a thread of its own, so the window's thread never waits for it. When
/// the work ends, whenDone gets its result on the receiver's thread, unless the result was
/// taken with wait() first or the task is gone by then. The work must not touch its owner:
/// a task destroyed while it still runs is cancelled and, after a short wait, left to end alone.
class BackgroundTask {
public:
    using Work = std::function<bool(const std::atomic<bool>& cancelled)>;

    BackgroundTask(Work work, QObject* receiver, std::function<void(bool)> whenDone);
    ~BackgroundTask();
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    /// Asks the work to give up as soon as it can.
    void cancel();

    /// Waits up to bound for the work to end and takes its result (whenDone then does not run);
    /// nothing when it still runs.
    std::optional<bool> wait(std::chrono::milliseconds bound);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace clip
