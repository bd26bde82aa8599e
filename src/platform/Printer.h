#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace platform {

/// How a print job ended.
enum class PrintOutcome {
    Printed,   ///< handed whole to the print queue, or written whole to the file
    NoQueue,   ///< the print service answered, and it has no default queue
    Refused,   ///< the queue did not accept the job
    Failed,    ///< the job could not be started, or it started and failed
    NoAnswer,  ///< the print service did not answer within kPrintAnswerBound: job abandoned
};

/// How long a job may go without progress (finding the queue, starting the job, each page,
/// handing it over) before it is abandoned as NoAnswer.
inline constexpr std::chrono::seconds kPrintAnswerBound{10};

/// Where a job's outcome goes. `done` runs later on the receiver's thread, from its event loop,
/// never inside the call that sent the job, and not at all once the receiver is destroyed.
/// An empty reply drops the outcome.
struct PrintReply {
    QPointer<QObject> receiver;
    std::function<void(PrintOutcome)> done;

    /// Delivers the outcome as promised above; the fakes deliver theirs this way too.
    void send(PrintOutcome outcome) const {
        if (receiver.isNull() || !done) {
            return;
        }
        QMetaObject::invokeMethod(
            receiver.data(), [done = done, outcome] { done(outcome); }, Qt::QueuedConnection);
    }
};

/// The default print queue and the line printer device "LPT1".
///
/// Every call returns at once: the job joins one queue shared by both calls and runs when the
/// jobs sent before it have ended, so jobs arrive in the order sent. Its outcome comes later
/// through the reply. The window's thread never waits on the print service: a job that makes no
/// progress within kPrintAnswerBound is abandoned (its work is killed) and ends as NoAnswer,
/// and a job still running when the printer is destroyed is killed, so it never holds up the
/// program's exit.
class Printer {
public:
    virtual ~Printer() = default;

    /// Prints the text as one job on the default queue, in the printer's default font from the
    /// top left of the page; its line breaks start new lines. The fake records the text of each
    /// job that comes to Printed, and answers with the outcome the test chose.
    virtual void printText(const QString& text, PrintReply reply) = 0;

    /// Writes lines, each ended by CR LF, to a line device: "LPT1" (any case) is the default
    /// print queue as a plain-text job (or the file the PASTORO_LPT1 environment variable names);
    /// any other name is a file path, created or replaced. A file is written when the job's turn
    /// comes: inside this call when no job waits before it. Lines written before a failure stay
    /// written. The fake records device and lines of every job.
    virtual void writeLines(const QString& device, const QStringList& lines, PrintReply reply) = 0;
};

}  // namespace platform
