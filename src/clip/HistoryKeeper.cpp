#include "clip/HistoryKeeper.h"

#include <algorithm>
#include <optional>
#include <thread>

#include "app/FileError.h"
#include "app/Texts.h"
#include "clip/BackgroundTask.h"
#include "clip/ClipHistory.h"
#include "clip/Texts.h"

namespace clip {

HistoryKeeper::HistoryKeeper(std::filesystem::path programDir, ClipHistory& history, Report report,
                             std::chrono::milliseconds gap)
    : file_(std::move(programDir)), history_(history), report_(std::move(report)), gap_(gap) {
    gapTimer_.setSingleShot(true);
    connect(&gapTimer_, &QTimer::timeout, this, &HistoryKeeper::writeWhenDue);
}

HistoryKeeper::~HistoryKeeper() = default;

bool HistoryKeeper::restore() {
    return restoreFrom(file_.load());
}

void HistoryKeeper::restoreInBackground(std::function<void(bool restored)> done) {
    auto loaded = std::make_shared<HistoryFile::Loaded>();
    reading_ = std::make_unique<BackgroundTask>(
        [file = file_, loaded](const std::atomic<bool>&) {
            *loaded = file.load();
            return true;
        },
        this,
        [this, loaded, done = std::move(done)](bool) {
            const bool restored = restoreFrom(std::move(*loaded));
            reading_.reset();
            done(restored);
        });
}

bool HistoryKeeper::restoreFrom(HistoryFile::Loaded loaded) {
    switch (loaded.found) {
        case HistoryFile::Found::None:
        case HistoryFile::Found::Intact:
            break;
        case HistoryFile::Found::Damaged:
            // Kept for a look, never written over; the part read goes back into the file.
            if (const app::FileResult moved = file_.setAside(); !moved) {
                mode_ = Mode::LeftAlone;  // no name left to set it aside: not written over
                reportCannotKeep(moved.error());
                return false;
            }
            report_(kHistoryDamagedText, {});
            pending_ = true;
            break;
        case HistoryFile::Found::Newer:
            mode_ = Mode::LeftAlone;
            report_(kHistoryNewerText, {});
            return false;
        case HistoryFile::Found::Unreadable:
            mode_ = Mode::LeftAlone;
            reportCannotKeep(loaded.why);
            return false;
    }
    mode_ = Mode::Keeping;
    if (loaded.contents.isEmpty()) {
        return false;
    }
    history_.restore(loaded.contents);
    writeWhenDue();
    return true;
}

void HistoryKeeper::startKeeping() {
    if (file_.holdsNewerVersion()) {
        mode_ = Mode::LeftAlone;
        report_(kHistoryNewerText, {});
        return;
    }
    mode_ = Mode::Keeping;
    historyChanged();
}

void HistoryKeeper::stopKeeping() {
    mode_ = Mode::Off;
    pending_ = false;
    gapTimer_.stop();
    cancelWrite();  // and the file goes again when it has ended
    removeFiles();
}

void HistoryKeeper::removeFiles() {
    // The names go now; freeing a large history's space takes tens of milliseconds, spent on a
    // thread of its own (an exit meanwhile frees it just as well).
    std::thread([deleted = file_.removeAll()] {}).detach();
}

void HistoryKeeper::historyChanged() {
    if (mode_ != Mode::Keeping) {
        return;
    }
    pending_ = true;
    writeWhenDue();
}

void HistoryKeeper::writeWhenDue() {
    if (!pending_ || running_ || mode_ != Mode::Keeping) {
        return;
    }
    const auto since = std::chrono::milliseconds(sinceWriteBegan_.elapsed());
    if (sinceWriteBegan_.isValid() && since < gap_) {
        if (!gapTimer_.isActive()) {
            gapTimer_.start(gap_ - since);
        }
        return;
    }
    startWrite();
}

void HistoryKeeper::cancelWrite() {
    if (running_) {
        running_->cancel();
        writeCancelled_ = true;
    }
}

void HistoryKeeper::startWrite() {
    pending_ = false;
    writeCancelled_ = false;
    ++writesStarted_;
    sinceWriteBegan_.start();
    // The texts are shared, not copied: the copy costs the same whatever their size.
    writeError_ = std::make_shared<std::error_code>();
    running_ = std::make_unique<BackgroundTask>(
        [file = file_, contents = history_.contents(),
         error = writeError_](const std::atomic<bool>& cancelled) {
            const app::FileResult saved = file.save(contents, &cancelled);
            *error = saved.error();
            return bool(saved);
        },
        this, [this](bool ok) { writeFinished(ok); });
}

void HistoryKeeper::writeFinished(bool ok) {
    running_.reset();
    if (mode_ == Mode::Off) {
        removeFiles();  // a write that ended after keeping stopped leaves nothing behind
        return;
    }
    if (mode_ == Mode::Finished) {
        return;
    }
    if (ok) {
        failureReported_ = false;
    } else if (!failureReported_ && !writeCancelled_) {
        failureReported_ = true;
        reportCannotKeep(*writeError_);
    }
    writeWhenDue();
}

void HistoryKeeper::reportCannotKeep(const std::error_code& why) {
    const QString reason = app::reasonWords(why);
    report_(kHistoryCannotKeepText, reason.isEmpty() ? QString() : historyCannotKeepText(reason));
}

bool HistoryKeeper::finish(std::chrono::milliseconds bound) {
    if (mode_ == Mode::Off && running_) {
        // A write cancelled by unchecking may still rename its file into place: let it end,
        // then take the names away again, so no history outlives the choice.
        (void)running_->wait(bound);
        running_.reset();
        removeFiles();
        return true;
    }
    if (mode_ != Mode::Keeping) {
        return true;
    }
    gapTimer_.stop();
    const auto deadline = std::chrono::steady_clock::now() + bound;
    const auto left = [deadline] {
        return std::max(std::chrono::milliseconds(0),
                        std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now()));
    };
    mode_ = Mode::Finished;
    if (running_) {
        cancelWrite();  // what it writes is older than what is written now
        if (!running_->wait(left())) {
            return false;
        }
        running_.reset();
    }
    startWrite();
    return running_->wait(left()).value_or(false);
}

}  // namespace clip
