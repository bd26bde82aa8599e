#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>

namespace platform::wayland {

/// Writes bytes into a pipe from the event loop, then closes it, never waiting on the reader:
/// what fits is written whenever the pipe has room. Given up when `bound` passes without the
/// reader taking a byte, or when the reader closes its end (without a SIGPIPE).
class PipeWriter : public QObject {
    Q_OBJECT
public:
    /// Takes over `writeEnd` and makes it non-blocking.
    PipeWriter(int writeEnd, QByteArray data, std::chrono::milliseconds bound,
               QObject* parent = nullptr);
    ~PipeWriter() override;

signals:
    /// The transfer ended; the pipe is closed. Delete the writer later, not in the slot.
    void finished(bool complete);

private:
    void writeSome();
    void finish(bool complete);

    int fd_;
    QByteArray data_;
    qsizetype written_ = 0;
    QSocketNotifier notifier_;
    QTimer stall_;
};

}  // namespace platform::wayland
