#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <variant>

#include "platform/Printer.h"

class QProcess;

namespace platform {

/// Runs print jobs one after another, in the order added, without ever blocking the thread it
/// lives on. Work that may wait on the print service runs in a child process, so a job that
/// hangs can be killed: a thread stuck inside the print library could be neither stopped nor
/// waited for at exit.
class PrintQueue final : public QObject {
    Q_OBJECT
public:
    /// A job done by another program. Its input goes to the program's standard input; each line
    /// it writes to its standard output counts as progress and restarts the bound; its exit
    /// code gives the outcome (a crash or a failed start is Failed).
    struct Program {
        QString path;
        QStringList arguments;
        QByteArray input;
        std::function<PrintOutcome(int exitCode)> outcomeOf;
    };
    /// A quick job done in this process when its turn comes (writing a file).
    using Local = std::function<PrintOutcome()>;

    explicit PrintQueue(std::chrono::milliseconds bound = kPrintAnswerBound);
    /// Kills the running program; jobs still waiting are dropped without an outcome.
    ~PrintQueue() override;

    void add(Program job, PrintReply reply);
    void add(Local job, PrintReply reply);

private:
    struct Entry {
        std::variant<Program, Local> work;
        PrintReply reply;
    };
    struct Running {
        QProcess* process = nullptr;
        quint64 id = 0;
        std::function<PrintOutcome(int)> outcomeOf;
        PrintReply reply;
    };

    void startNext();
    void start(Program job, PrintReply reply);
    void finish(quint64 id, PrintOutcome outcome);
    void giveUp();

    std::deque<Entry> waiting_;
    Running running_;
    quint64 lastId_ = 0;
    QTimer bound_;
};

}  // namespace platform
