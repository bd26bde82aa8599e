#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// The program as a process: the one-copy rule and starting other programs.
class Process {
public:
    virtual ~Process() = default;

    /// Claims the one-copy lock for this user and program directory. Returns true when
    /// another live copy holds it. A lock left by a crashed or killed copy is taken over.
    /// The fake answers what the test set.
    virtual bool anotherCopyRunning(const QString& programDir) = 0;

    /// Asks the copy running for the program directory to restore and raise its window, within
    /// about a second. True when it did. The fake answers what the test set.
    virtual bool showOtherCopy(const QString& programDir) = 0;

    /// Whether the program was started from a terminal (its stdin is one), where someone can
    /// read its messages there and answer a message box.
    virtual bool startedFromTerminal() const = 0;

    /// Starts another program detached, with its arguments passed as they are (never through
    /// a shell). Returns false when it could not be started. The fake records the call.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;

    /// Ends the program's event loop with the exit code. The fake records the request.
    virtual void end(int exitCode) = 0;
};

}  // namespace platform
