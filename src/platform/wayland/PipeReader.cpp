#include "platform/wayland/PipeReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::wayland {

namespace {

/// Large pipes mean fewer wake-ups for large texts; the default 64 KiB is kept if refused.
constexpr int kPipeSize = 1 << 20;
/// Bytes read per system call.
constexpr qsizetype kChunk = 1 << 20;
/// Bytes read before the event loop gets its turn again.
constexpr qsizetype kTurnBudget = 8 << 20;

}  // namespace

bool openTransferPipe(int& readEnd, int& writeEnd) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    if (::fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    (void)::fcntl(ends[0], F_SETPIPE_SZ, kPipeSize);
    readEnd = ends[0];
    writeEnd = ends[1];
    return true;
}

PipeReader::PipeReader(int readEnd, std::chrono::milliseconds bound, qsizetype limit,
                       QObject* parent)
    : QObject(parent), fd_(readEnd), limit_(limit), notifier_(readEnd, QSocketNotifier::Read) {
    // Whoever handed the pipe over may have left it blocking.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK)) {
        (void)::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    }
    connect(&notifier_, &QSocketNotifier::activated, this, &PipeReader::readAvailable);
    stall_.setSingleShot(true);
    stall_.setInterval(bound);
    connect(&stall_, &QTimer::timeout, this, [this] { finish(Outcome::Stalled); });
    stall_.start();
}

PipeReader::~PipeReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void PipeReader::makeRoom() {
    if (limit_ >= 0) {
        if (data_.capacity() < limit_) {
            data_.reserve(limit_);
        }
        return;
    }
    if (data_.capacity() - data_.size() < kChunk) {
        data_.reserve(std::max(data_.capacity() * 2, data_.size() + kChunk));
    }
}

void PipeReader::readAvailable() {
    qsizetype budget = kTurnBudget;
    bool progress = false;
    while (budget > 0) {
        makeRoom();
        const qsizetype size = data_.size();
        qsizetype room = data_.capacity() - size;
        if (limit_ >= 0) {
            room = std::min(room, limit_ - size);
        }
        data_.resize(size + room);
        const ssize_t got = ::read(fd_, data_.data() + size, size_t(room));
        data_.resize(size + std::max<ssize_t>(got, 0));
        if (got > 0) {
            progress = true;
            budget -= got;
            if (limit_ >= 0 && data_.size() >= limit_) {
                finish(Outcome::Complete);
                return;
            }
        } else if (got == 0) {
            finish(Outcome::Complete);
            return;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            finish(Outcome::Failed);
            return;
        }
    }
    if (progress) {
        stall_.start();
    }
}

void PipeReader::finish(Outcome outcome) {
    notifier_.setEnabled(false);
    stall_.stop();
    ::close(fd_);
    fd_ = -1;
    emit finished(outcome);
}

}  // namespace platform::wayland
