/*
 * Feeds a byte array into a pipe piece by piece whenever the event loop reports room, while a
 * timer restarted by progress bounds the wait for a stuck reader. The last byte, a failed write
 * and the timer all lead to finish(), which closes the descriptor before it reports. The errno
 * that writeWithoutSigpipe() leaves behind decides in writeSome() whether to wait, retry or give
 * up.
 */
#include "platform/wayland/PipeWriter.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::wayland {

namespace {

constexpr int kPipeSize = 1 << 20;
constexpr qsizetype kChunk = 1 << 20;
// The budget is checked before a write, so one turn may pass it by less than a chunk: 20 MiB to a
// fast reader takes at least three turns, with other events served in between.
constexpr qsizetype kTurnBudget = 8 << 20;

/// write() that turns a reader's closed end into EPIPE without a SIGPIPE killing the program:
/// the signal is blocked in this thread for the call, and one it raised is taken back.
ssize_t writeWithoutSigpipe(int fd, const char* bytes, size_t size) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE pending before the write is not ours to swallow: only one raised by this write is
    // taken back.
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;

    const ssize_t written = ::write(fd, bytes, size);
    const int error = errno;
    if (written < 0 && error == EPIPE && !alreadyPending) {
        // A zero timeout makes sigtimedwait() poll instead of block.
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }
    // The mask comes back only after the signal is consumed: unblocked while pending, it would be
    // delivered here.
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return written;
}

}  // namespace

PipeWriter::PipeWriter(int writeEnd, QByteArray data, std::chrono::milliseconds bound,
                       QObject* parent)
    : QObject(parent),
      fd_(writeEnd),
      data_(std::move(data)),
      notifier_(writeEnd, QSocketNotifier::Write) {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) {
        (void)::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    }
    (void)::fcntl(fd_, F_SETPIPE_SZ, kPipeSize);
    connect(&notifier_, &QSocketNotifier::activated, this, &PipeWriter::writeSome);
    stall_.setSingleShot(true);
    stall_.setInterval(bound);
    connect(&stall_, &QTimer::timeout, this, [this] { finish(false); });
    stall_.start();
}

PipeWriter::~PipeWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void PipeWriter::writeSome() {
    qsizetype budget = kTurnBudget;
    bool progress = false;
    while (written_ < data_.size() && budget > 0) {
        const qsizetype size = std::min(kChunk, data_.size() - written_);
        const ssize_t done = writeWithoutSigpipe(fd_, data_.constData() + written_, size_t(size));
        if (done > 0) {
            written_ += done;
            budget -= done;
            progress = true;
        } else if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The pipe is full; the notifier stays enabled and calls again once there is room.
            break;
        } else if (done < 0 && errno == EINTR) {
            continue;
        } else {
            finish(false);
            return;
        }
    }
    if (written_ == data_.size()) {
        finish(true);
    } else if (progress) {
        stall_.start();
    }
}

void PipeWriter::finish(bool complete) {
    notifier_.setEnabled(false);
    stall_.stop();
    ::close(fd_);
    // Tells the destructor that the descriptor is closed: a second close could hit an unrelated
    // file that got the same number.
    fd_ = -1;
    data_ = {};
    emit finished(complete);
}

}  // namespace platform::wayland
