#include "app/RemoteClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <cstdio>

#include "app/ProgramDir.h"
#include "app/RemoteSocketPath.h"

namespace app {

namespace {

constexpr int kConnectMs = 3000;
/// A running copy that sends nothing for this long is given up on.
constexpr int kStallMs = 15000;

constexpr int kDone = 0;
constexpr int kNotReached = 1;
constexpr int kNotABuffer = 3;

int say(int exitCode, const QString& message) {
    std::fprintf(stderr, "pastoro: %s\n", message.toLocal8Bit().constData());
    return exitCode;
}

/// How a reply ended.
struct ReplyOutcome {
    remote::ReplyReader::Status status = remote::ReplyReader::Status::Pending;
    remote::ErrorKind error = remote::ErrorKind::Unknown;
    bool stalled = false;       ///< the copy kept the connection but sent nothing more
    bool outputFailed = false;  ///< stdout took no more
};

/// Waits for the reply, handing its text to stdout as it comes.
ReplyOutcome readReply(QLocalSocket& socket) {
    ReplyOutcome outcome;
    remote::ReplyReader reader([&outcome](QByteArrayView bytes) {
        const auto size = std::size_t(bytes.size());
        if (!outcome.outputFailed && std::fwrite(bytes.data(), 1, size, stdout) != size) {
            outcome.outputFailed = true;
        }
    });
    while (reader.status() == remote::ReplyReader::Status::Pending && !outcome.outputFailed) {
        if (socket.bytesAvailable() > 0) {
            reader.feed(socket.readAll());
        } else if (socket.state() != QLocalSocket::ConnectedState) {
            break;
        } else if (!socket.waitForReadyRead(kStallMs) && socket.bytesAvailable() == 0) {
            outcome.stalled = socket.state() == QLocalSocket::ConnectedState;
            break;
        }
    }
    if (std::fflush(stdout) != 0) {
        outcome.outputFailed = true;
    }
    outcome.status = reader.status();
    outcome.error = reader.error();
    return outcome;
}

/// The exit code and message for a reply that did not end well.
int explain(const ReplyOutcome& outcome, const remote::Request& request, const QString& dir) {
    if (outcome.outputFailed) {
        return say(kNotReached, QStringLiteral("could not write the text out"));
    }
    if (outcome.stalled) {
        return say(kNotReached, QStringLiteral("the copy running for %1 did not answer").arg(dir));
    }
    if (outcome.status != remote::ReplyReader::Status::Error) {
        return say(kNotReached,
                   QStringLiteral("the reply of the copy running for %1 broke off").arg(dir));
    }
    switch (outcome.error) {
        case remote::ErrorKind::NotABuffer:
            return say(kNotABuffer, QStringLiteral("%1 is not a buffer number (0 to %2)")
                                        .arg(request.buffer)
                                        .arg(remote::kBufferCount - 1));
        case remote::ErrorKind::Refused:
            return say(kNotReached,
                       QStringLiteral("the copy running for %1 is another user's").arg(dir));
        case remote::ErrorKind::Failed:
            return say(kNotReached,
                       QStringLiteral("the copy running for %1 could not put buffer %2 on the "
                                      "clipboard")
                           .arg(dir)
                           .arg(request.buffer));
        case remote::ErrorKind::Malformed:
        case remote::ErrorKind::Version:
        case remote::ErrorKind::Unknown:
            break;
    }
    return say(kNotReached, QStringLiteral("the copy running for %1 is of another version; quit "
                                           "it and start it again")
                                .arg(dir));
}

}  // namespace

int runRemoteCommand(const std::string& home, const remote::Request& request,
                     const char* programPath) {
    // Qt Core only, for the program's folder and the socket: no display is opened.
    int argc = 1;
    char* argv[] = {const_cast<char*>(programPath), nullptr};
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pastoro"));

    const QString programDir = locateProgramDir(QString::fromStdString(home));
    const QString shownDir = QDir::toNativeSeparators(programDir);
    const QString socketPath =
        QFileInfo(programDir).isDir() ? remoteSocketPath(programDir, false) : QString();
    const QString notRunning = QStringLiteral("no copy of Pastoro is running for %1").arg(shownDir);
    if (socketPath.isEmpty()) {
        return say(kNotReached, notRunning);
    }

    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectMs)) {
        switch (socket.error()) {
            case QLocalSocket::ServerNotFoundError:
            case QLocalSocket::ConnectionRefusedError:
                return say(kNotReached, notRunning);
            case QLocalSocket::SocketAccessError:
                return say(
                    kNotReached,
                    QStringLiteral("the copy running for %1 is another user's").arg(shownDir));
            default:
                return say(kNotReached, QStringLiteral("cannot reach the copy running for %1: %2")
                                            .arg(shownDir, socket.errorString()));
        }
    }
    socket.write(remote::requestLine(request));
    socket.flush();

    const ReplyOutcome outcome = readReply(socket);
    if (outcome.status == remote::ReplyReader::Status::Done && !outcome.outputFailed) {
        return kDone;
    }
    return explain(outcome, request, shownDir);
}

}  // namespace app
