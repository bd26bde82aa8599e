#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>

namespace platform::wayland {

/// A pipe for one transfer: both ends close on exec, the read end does not block. The write
/// end is left blocking, since it goes to another program that may not expect otherwise.
/// Returns false (nothing open) when the system refuses.
bool openTransferPipe(int& readEnd, int& writeEnd);

/// Reads a pipe to its end from the event loop, never waiting on the writer: what is there is
/// taken when the pipe is readable. Given up when `bound` passes without a byte arriving.
/// The buffer grows geometrically, so large texts cost linear time.
class PipeReader : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Complete,  ///< end of file, or `limit` bytes arrived
        Stalled,   ///< nothing arrived for `bound`
        Failed,    ///< the pipe broke
    };

    /// Takes over `readEnd`. A `limit` of 0 or more stops after that many bytes.
    PipeReader(int readEnd, std::chrono::milliseconds bound, qsizetype limit = -1,
               QObject* parent = nullptr);
    ~PipeReader() override;

    /// What arrived; valid once finished.
    QByteArray takeData() { return std::exchange(data_, {}); }

signals:
    /// The transfer ended; the pipe is closed. Delete the reader later, not in the slot.
    void finished(platform::wayland::PipeReader::Outcome outcome);

private:
    void readAvailable();
    void makeRoom();
    void finish(Outcome outcome);

    int fd_;
    qsizetype limit_;
    QSocketNotifier notifier_;
    QTimer stall_;
    QByteArray data_;
};

}  // namespace platform::wayland
