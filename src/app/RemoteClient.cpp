/*
 * Runs one command-line request against the running copy and turns its end into a message and an
 * exit code. runRemoteCommand finds the folder and its socket, then lets a RemoteCall work inside
 * a short-lived event loop. Reply text goes to stdout as it arrives, through writeOut; when the
 * call finishes, explain picks the message and its result ends the loop. stdout carries only reply
 * text, so it can be piped.
 */
#include "app/RemoteClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/ProgramDir.h"
#include "app/RemoteCall.h"
#include "app/RemoteSocketPath.h"
#include "platform/Translation.h"

namespace app {

namespace {

// Calling scripts see these numbers, and the header promises them, so they must keep their values.
constexpr int kDone = 0;
constexpr int kNotReached = 1;
constexpr int kNotABuffer = 3;
constexpr int kStarting = 4;

// Hands the code back so that a caller can report and return in one statement.
int say(int exitCode, const QString& message) {
    std::fprintf(stderr, "pastoro: %s\n", message.toLocal8Bit().constData());
    return exitCode;
}

// The sink of the call: false on a short write ends it as SinkFailed. True may only mean that the
// bytes are in stdio's buffer, so the flush at the end has the last word. An empty piece counts as
// written, as 0 equals 0.
bool writeOut(QByteArrayView bytes) {
    const auto size = std::size_t(bytes.size());
    return std::fwrite(bytes.data(), 1, size, stdout) == size;
}

/// The message for an error the copy answered with.
int explainErrorReply(remote::ErrorKind error, const remote::Request& request, const QString& dir) {
    switch (error) {
        case remote::ErrorKind::NotABuffer:
            // Buffers count from 0, so the highest number is one below the count: 18 buffers would
            // read "0 to 17".
            return say(kNotABuffer, QCoreApplication::translate(
                                        "RemoteClient", "%1 is not a buffer number (0 to %2)")
                                        .arg(request.buffer)
                                        .arg(remote::kBufferCount - 1));
        case remote::ErrorKind::Refused:
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient", "the copy running for %1 is another user's")
                                        .arg(dir));
        case remote::ErrorKind::Failed:
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient",
                                        "the copy running for %1 could not put buffer %2 on the "
                                        "clipboard")
                                        .arg(dir)
                                        .arg(request.buffer));
        case remote::ErrorKind::Empty:
            return say(kNotReached,
                       QCoreApplication::translate("RemoteClient",
                                                   "buffer %1 holds no text; the clipboard is "
                                                   "left as it was")
                           .arg(request.buffer));
        case remote::ErrorKind::Busy:
            // Seen only after RemoteCall has stopped asking again. With its default bounds a busy
            // reply at 2899 ms is still retried after 100 ms, while one at 2900 ms ends up here.
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient",
                                        "the copy running for %1 is busy with other commands; "
                                        "try again")
                                        .arg(dir));
        case remote::ErrorKind::Starting:
            // Its own exit code lets a script tell "wait and try again" from a real failure.
            return say(kStarting, QCoreApplication::translate(
                                      "RemoteClient",
                                      "the copy for %1 is still starting (it may be showing a "
                                      "message); try again once its window is up")
                                      .arg(dir));
        // These share the message below: the two sides did not understand each other, which is put
        // down to differing versions.
        case remote::ErrorKind::Malformed:
        case remote::ErrorKind::Version:
        case remote::ErrorKind::Unknown:
            break;
    }
    return say(kNotReached,
               QCoreApplication::translate("RemoteClient",
                                           "the copy running for %1 is of another version; quit "
                                           "it and start it again")
                   .arg(dir));
}

/// The exit code, and the message for a call that did not end well.
int explain(const RemoteCallOutcome& outcome, const remote::Request& request, const QString& dir) {
    using Ending = RemoteCallOutcome::Ending;
    // Each Ending has a case and there is no default, so a compiler that checks switches can point
    // out a new one.
    switch (outcome.ending) {
        case Ending::Done:
            return kDone;
        case Ending::ErrorReply:
            return explainErrorReply(outcome.error, request, dir);
        case Ending::NoCopy:
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient", "no copy of Pastoro is running for %1")
                                        .arg(dir));
        case Ending::OtherUser:
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient", "the copy running for %1 is another user's")
                                        .arg(dir));
        case Ending::NotConnected:
            // Both values go in with one arg() call, so a "%2" inside the folder's name is not
            // taken for the place of the detail.
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient", "cannot reach the copy running for %1: %2")
                                        .arg(dir, outcome.detail));
        case Ending::Stalled:
            return say(kNotReached, QCoreApplication::translate(
                                        "RemoteClient", "the copy running for %1 did not answer")
                                        .arg(dir));
        case Ending::SinkFailed:
            return say(kNotReached,
                       QCoreApplication::translate("RemoteClient", "could not write the text out"));
        // Part of the text may already be on stdout by now; the exit code is what tells that it is
        // incomplete.
        case Ending::BrokeOff:
            break;
    }
    return say(kNotReached, QCoreApplication::translate(
                                "RemoteClient", "the reply of the copy running for %1 broke off")
                                .arg(dir));
}

}  // namespace

int runRemoteCommand(const std::string& home, const remote::Request& request,
                     const char* programPath) {
    // Qt Core only, for the program's folder and the socket: no display is opened.
    int argc = 1;
    // QCoreApplication keeps using argc and argv, so both are declared before it and outlive it.
    // The array ends in a null pointer as main's does.
    char* argv[] = {const_cast<char*>(programPath), nullptr};
    QCoreApplication core(argc, argv);
    // Must come before locateProgramDir: the per-user data folder's path contains this name, and
    // another name would lead to another folder.
    QCoreApplication::setApplicationName(QStringLiteral("pastoro"));
    platform::loadUsersTranslation();

    const QString programDir = locateProgramDir(QString::fromStdString(home));
    const QString shownDir = QDir::toNativeSeparators(programDir);
    // With no folder there is no socket to look for; the path stays empty and the call ends as
    // NoCopy without an event loop.
    const QString socketPath =
        QFileInfo(programDir).isDir() ? remoteSocketPath(programDir, false) : QString();
    if (socketPath.isEmpty()) {
        return explain({RemoteCallOutcome::Ending::NoCopy, {}, {}}, request, shownDir);
    }

    // Declared after `core`, so its socket and timers are gone before the application object is.
    RemoteCall call(writeOut);
    QObject::connect(&call, &RemoteCall::finished, &core,
                     [&request, &shownDir](const RemoteCallOutcome& outcome) {
                         RemoteCallOutcome ended = outcome;
                         // A short reply can sit wholly in the buffer, so a full disk may first
                         // show here: the call ended as Done, yet the exit code must be 1. A
                         // failed flush replaces whatever ending the call had.
                         if (std::fflush(stdout) != 0) {
                             ended.ending = RemoteCallOutcome::Ending::SinkFailed;
                         }
                         QCoreApplication::exit(explain(ended, request, shownDir));
                     });
    // Only queues the connection. `finished` therefore comes while exec() is running, which
    // matters because exit() has no effect before the loop starts. The lambda's references stay
    // valid, as exec() returns before these locals go.
    call.start(socketPath, request);
    return QCoreApplication::exec();
}

}  // namespace app
