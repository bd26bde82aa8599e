#include "platform/wayland/PipeReader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/wayland/OffThread.h"

namespace platform::wayland {

namespace {

/// Large pipes mean fewer wake-ups for large texts; the default 64 KiB is kept if refused.
constexpr int kPipeSize = 1 << 20;
/// Bytes read per system call.
constexpr qsizetype kChunk = 1 << 20;
/// Bytes read, or time spent reading, before the event loop gets its turn again, whichever
/// comes first: a writer that keeps pace with the reads never lets the pipe run dry, and the
/// bytes alone then took up to 50 ms at the writer's pace.
constexpr qsizetype kTurnBudget = 2 << 20;
constexpr std::chrono::milliseconds kTurnTime{4};

/// Faults in the pages of [from, from + bytes) in one call: a fault for each page costs as
/// much again as the copy into it. Where the system cannot (before Linux 5.14), and for a page
/// only partly inside (madvise takes whole pages), they fault in as they are written.
void mapPages(char* from, qsizetype bytes) {
    static const auto kPage = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = (uintptr_t(from) + kPage - 1) & ~(kPage - 1);
    const uintptr_t end = (uintptr_t(from) + uintptr_t(bytes)) & ~(kPage - 1);
    if (end > first) {
        (void)::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
    }
}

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

PipeReader::PipeReader(int readEnd, Want want, qsizetype most, QObject* parent)
    : QObject(parent),
      fd_(readEnd),
      want_(want),
      most_(std::max<qsizetype>(most, 0)),
      notifier_(readEnd, QSocketNotifier::Read) {
    // Whoever handed the pipe over may have left it blocking.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK)) {
        (void)::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
    }
    connect(&notifier_, &QSocketNotifier::activated, this, &PipeReader::readAvailable);
}

PipeReader::~PipeReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    dropData();
}

qsizetype PipeReader::room() const {
    return want_ == Want::Whole ? most_ + 1 : most_;
}

void PipeReader::makeRoom() {
    if (want_ == Want::Beginning) {
        if (data_.capacity() < most_) {
            data_.reserve(most_);
        }
        return;
    }
    if (data_.capacity() - data_.size() < kChunk) {
        // Never past what may be held: a writer without end costs at most that.
        data_.reserve(std::min(std::max(data_.capacity() * 2, data_.size() + kChunk), room()));
    }
    // Pages stay mapped when a reallocation moves the buffer; any missed fault in as usual.
    const qsizetype next = std::min(data_.size() + kChunk, data_.capacity());
    if (next > mapped_) {
        mapPages(data_.data() + mapped_, next - mapped_);
        mapped_ = next;
    }
}

void PipeReader::readAvailable() {
    const QDeadlineTimer turnEnds(kTurnTime, Qt::PreciseTimer);
    for (qsizetype budget = kTurnBudget; budget > 0 && !turnEnds.hasExpired();) {
        makeRoom();
        const qsizetype size = data_.size();
        const qsizetype space = std::min(data_.capacity(), room()) - size;
        data_.resize(size + space);
        const ssize_t got = ::read(fd_, data_.data() + size, size_t(space));
        data_.resize(size + std::max<ssize_t>(got, 0));
        if (got > 0) {
            budget -= got;
            if (data_.size() > most_) {
                dropData();
                finish(Outcome::TooLarge);
                return;
            }
            if (want_ == Want::Beginning && data_.size() == most_) {
                finish(Outcome::Complete);
                return;
            }
        } else if (got == 0) {
            finish(Outcome::Complete);
            return;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        } else if (errno != EINTR) {
            finish(Outcome::Failed);
            return;
        }
    }
}

void PipeReader::dropData() {
    dropOffThread(std::exchange(data_, {}));
    mapped_ = 0;
}

void PipeReader::finish(Outcome outcome) {
    notifier_.setEnabled(false);
    ::close(fd_);
    fd_ = -1;
    emit finished(outcome);
}

}  // namespace platform::wayland
