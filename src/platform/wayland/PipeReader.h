#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace platform::wayland {

/// A pipe for one transfer: both ends close on exec, the read end does not block. The write
/// end is left blocking, since it goes to another program that may not expect otherwise.
/// Returns false (nothing open) when the system refuses.
bool openTransferPipe(int& readEnd, int& writeEnd);

/// Reads a pipe from the event loop, never waiting on the writer: what is there is taken when
/// the pipe is readable. It waits as long as the writer keeps its end open; whoever owns the
/// reader decides how long that may be, and deleting the reader closes the pipe at once.
/// The buffer grows geometrically, so large texts cost linear time, and its pages are mapped
/// ahead of each read. Whatever it holds when it goes is given back off the event loop.
class PipeReader : public QObject {
    Q_OBJECT
public:
    /// What is wanted of the transfer.
    enum class Want {
        Beginning,  ///< the first `most` bytes are enough: the rest is not read
        Whole,      ///< the whole, up to `most` bytes: past them the transfer is given up
    };
    enum class Outcome {
        Complete,  ///< end of file, or the beginning wanted arrived
        TooLarge,  ///< more than `most` bytes came where the whole was wanted; nothing is kept
        Failed,    ///< the pipe broke
    };

    /// Takes over `readEnd`.
    PipeReader(int readEnd, Want want, qsizetype most, QObject* parent = nullptr);
    ~PipeReader() override;

    /// What arrived; valid once finished.
    QByteArray takeData() { return std::exchange(data_, {}); }

signals:
    /// The transfer ended; the pipe is closed. Delete the reader later, not in the slot.
    void finished(platform::wayland::PipeReader::Outcome outcome);

private:
    void readAvailable();
    /// The most bytes the buffer is to hold: one past `most` for a whole, to see it passed.
    qsizetype room() const;
    void makeRoom();
    /// Gives the buffer back off the event loop: at once, not when the reader goes.
    void dropData();
    void finish(Outcome outcome);

    int fd_;
    Want want_;
    qsizetype most_;
    QSocketNotifier notifier_;
    QByteArray data_;
    /// How much of the buffer, from its start, has its pages mapped.
    qsizetype mapped_ = 0;
};

}  // namespace platform::wayland
