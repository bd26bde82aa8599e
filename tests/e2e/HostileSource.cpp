#include "HostileSource.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "platform/wayland/WaylandConnection.h"

namespace e2e {

namespace {

long long nowMicros() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

void report(const char* what, long long bytes = -1) {
    if (bytes >= 0) {
        std::printf("%s bytes=%lld time=%lld\n", what, bytes, nowMicros());
    } else {
        std::printf("%s time=%lld\n", what, nowMicros());
    }
    std::fflush(stdout);
}

/// Writes `bytes` whole into the blocking `fd`; false when the reader closed it first.
bool writeAll(int fd, const char* bytes, qint64 size, qint64& written) {
    while (written < size) {
        const ssize_t done = ::write(fd, bytes + written, size_t(size - written));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return false;
        }
        written += done;
    }
    return true;
}

/// Writes pieces into `fd` until the reader closes it, at `rate` bytes a second (0: at once).
void writeWithoutEnd(int fd, qint64 rate, std::atomic<int>* running) {
    const QByteArray piece(rate > 0 ? std::max<qint64>(rate / 100, 1) : 1 << 20, 'x');
    qint64 total = 0;
    for (;;) {
        qint64 written = 0;
        const bool whole = writeAll(fd, piece.constData(), piece.size(), written);
        total += written;
        if (!whole) {
            break;
        }
        if (rate > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    report("broken", total);
    ::close(fd);
    --*running;
}

}  // namespace

std::unique_ptr<HostileSource> HostileSource::open(Behaviour behaviour) {
    // A reader that closes the pipe comes back as EPIPE, not as a signal ending the program.
    ::signal(SIGPIPE, SIG_IGN);
    platform::wayland::Refusal whyNot;
    auto connection = platform::wayland::WaylandConnection::open(&whyNot);
    if (!connection) {
        std::fprintf(stderr, "pastoro_wl_clip: %s\n", qPrintable(whyNot.reason));
        return nullptr;
    }
    std::unique_ptr<HostileSource> source(
        new HostileSource(std::move(connection), std::move(behaviour)));
    source->connection_->dataControl().createDevice(source->connection_->seat(), source.get());
    if (!source->connection_->settle()) {
        std::fputs("pastoro_wl_clip: the compositor did not answer\n", stderr);
        return nullptr;
    }
    source->connection_->startDispatching();
    return source;
}

HostileSource::HostileSource(std::unique_ptr<platform::wayland::WaylandConnection> connection,
                             Behaviour behaviour)
    : connection_(std::move(connection)), behaviour_(std::move(behaviour)) {
    connect(connection_.get(), &platform::wayland::WaylandConnection::lost, this,
            [](const QString& why) {
                std::fprintf(stderr, "pastoro_wl_clip: %s\n", qPrintable(why));
                QCoreApplication::exit(1);
            });
}

HostileSource::~HostileSource() {
    // The writers end when their readers close the pipes; a reader still there is not waited
    // for.
    for (std::thread& writer : writers_) {
        writer.detach();
    }
}

bool HostileSource::own() {
    source_ = connection_->dataControl().createSource({"text/plain;charset=utf-8", "text/plain"});
    connection_->dataControl().setSelection(source_);
    connection_->flush();
    return !connection_->broken();
}

void HostileSource::deviceFinished() {
    QCoreApplication::exit(1);
}

void HostileSource::sendRequested(wl_proxy*, const char*, int fd) {
    report("asked");
    switch (behaviour_.manner) {
        case Manner::Endless:
            ++writing_;
            writers_.emplace_back(writeWithoutEnd, fd, behaviour_.rate, &writing_);
            return;
        case Manner::Slow:
            QTimer::singleShot(behaviour_.delayMs, Qt::PreciseTimer, this,
                               [fd, text = behaviour_.text] {
                                   qint64 written = 0;
                                   if (writeAll(fd, text.constData(), text.size(), written)) {
                                       report("sent");
                                   } else {
                                       report("broken", written);
                                   }
                                   ::close(fd);
                               });
            return;
        case Manner::Dying: {
            qint64 written = 0;
            writeAll(fd, behaviour_.text.constData(), behaviour_.text.size() / 2, written);
            report("dying", written);
            // Killed mid-transfer: the pipe and the connection close as the program ends.
            ::_exit(0);
        }
    }
}

void HostileSource::sourceCancelled(wl_proxy* source) {
    connection_->dataControl().destroySource(source);
    connection_->flush();
    std::puts("replaced");
    std::fflush(stdout);
    // The writers still at work report when their readers close the pipes; they are given a
    // few seconds for that.
    auto* leave = new QTimer(this);
    const auto started = std::chrono::steady_clock::now();
    connect(leave, &QTimer::timeout, this, [this, started] {
        if (writing_ == 0 ||
            std::chrono::steady_clock::now() - started > std::chrono::seconds(10)) {
            QCoreApplication::quit();
        }
    });
    leave->start(20);
}

}  // namespace e2e
