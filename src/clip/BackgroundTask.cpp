/*
 * Runs one piece of work on its own thread and hands the result back through wait() or through a
 * call queued to the receiver's thread. The task and its thread share ownership of one state
 * block, so a thread that outlives the task still has valid data. The mutex covers done, result
 * and receiver, while cancelled is atomic so the work can poll it without locking.
 */
#include "clip/BackgroundTask.h"

#include <condition_variable>
#include <mutex>

namespace clip {

namespace {
// How long a task that is destroyed while running may hold its owner up.
constexpr std::chrono::seconds kLeaveAfter{2};
}  // namespace

struct BackgroundTask::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool result = false;
    QObject* receiver = nullptr;  // cleared when the task goes
    // Only on the receiver's thread:
    std::function<void(bool)> whenDone;
    bool taken = false;
    std::atomic<bool> cancelled{false};
};

BackgroundTask::BackgroundTask(Work work, QObject* receiver, std::function<void(bool)> whenDone)
    : shared_(std::make_shared<Shared>()) {
    shared_->receiver = receiver;
    shared_->whenDone = std::move(whenDone);
    // The thread captures the shared block and the work but not this, which lets it go on after
    // the task is destroyed.
    thread_ = std::thread([shared = shared_, work = std::move(work)] {
        const bool result = work(shared->cancelled);
        const std::lock_guard lock(shared->mutex);
        shared->done = true;
        shared->result = result;
        shared->ended.notify_all();
        // Tested and posted under the lock: the destructor clears receiver under the same lock, so
        // it cannot do so between the two.
        if (shared->receiver != nullptr) {
            QMetaObject::invokeMethod(
                shared->receiver,
                [shared] {
                    if (!shared->taken) {
                        // Set before the call because whenDone may destroy the task, as
                        // BufferFinder::finished does; this lambda's reference keeps the running
                        // function alive.
                        shared->taken = true;
                        shared->whenDone(shared->result);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

BackgroundTask::~BackgroundTask() {
    cancel();
    bool done = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->receiver = nullptr;
        // A call already queued still arrives after the task is gone, and this makes it do
        // nothing.
        shared_->taken = true;
        // Waiting releases the lock, which the thread needs to record its result.
        done = shared_->ended.wait_for(lock, kLeaveAfter, [this] { return shared_->done; });
    }
    if (done) {
        thread_.join();
    } else {
        thread_.detach();  // it holds all it needs; an exit ends it, leaving the old file
    }
}

void BackgroundTask::cancel() {
    shared_->cancelled = true;
}

std::optional<bool> BackgroundTask::wait(std::chrono::milliseconds bound) {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->ended.wait_for(lock, bound, [this] { return shared_->done; })) {
        return std::nullopt;
    }
    shared_->taken = true;
    return shared_->result;
}

}  // namespace clip
