#pragma once

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

namespace support {

/// An owner that never stops writing: writes `piece` into `fd` (with `pause` between pieces)
/// until the reader closes its end, then closes `fd`. Run it in a thread of its own; the
/// broken pipe comes back as EPIPE, not as a SIGPIPE that ends the test. Returns whether it
/// ended because the pipe broke, and counts the bytes written into `written` when given.
inline bool writeUntilBroken(int fd, QByteArray piece,
                             std::chrono::milliseconds pause = std::chrono::milliseconds(0),
                             std::atomic<qint64>* written = nullptr) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    ssize_t done = 0;
    while ((done = ::write(fd, piece.constData(), size_t(piece.size()))) > 0) {
        if (written != nullptr) {
            *written += done;
        }
        std::this_thread::sleep_for(pause);
    }
    const bool broken = done < 0 && errno == EPIPE;
    ::close(fd);
    // The signal the broken pipe raised stays pending on this thread and goes with it.
    return broken;
}

}  // namespace support
