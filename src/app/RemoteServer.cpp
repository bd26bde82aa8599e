#include "app/RemoteServer.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include <QFile>
#include <QLocalSocket>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/RemoteCommands.h"
#include "app/RemoteProtocol.h"

namespace app {

namespace {

/// More than this waiting to leave, and the next chunk waits for bytesWritten.
constexpr qint64 kHighWaterBytes = 512 * 1024;

/// The user id of the process at the other end of a local socket.
std::optional<uid_t> peerUser(qintptr descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials) {
        return std::nullopt;
    }
    return credentials.uid;
}

/// One client: its request, then its reply. A client of another user gets only a refusal,
/// after its request: closing on a request not yet read would cut the refusal off.
class RemoteSession : public QObject {
public:
    RemoteSession(QLocalSocket* socket, RemoteCommands& commands, bool allowed, int timeoutMs,
                  QObject* parent)
        : QObject(parent), socket_(socket), commands_(commands), allowed_(allowed) {
        socket_->setParent(this);
        socket_->setReadBufferSize(remote::kMaxRequestBytes);
        connect(socket_, &QLocalSocket::readyRead, this, &RemoteSession::readRequest);
        connect(socket_, &QLocalSocket::bytesWritten, this, &RemoteSession::pump);
        connect(socket_, &QLocalSocket::disconnected, this, &QObject::deleteLater);
        timeout_.setSingleShot(true);
        connect(&timeout_, &QTimer::timeout, this, [this] {
            socket_->abort();
            deleteLater();
        });
        timeout_.start(timeoutMs);
        if (socket_->bytesAvailable() > 0) {
            readRequest();
        }
    }

private:
    void readRequest() {
        if (answered_) {
            socket_->readAll();  // anything after the request is ignored
            return;
        }
        received_ += socket_->read(remote::kMaxRequestBytes - received_.size());
        using Status = remote::ParsedRequest::Status;
        const remote::ParsedRequest parsed = remote::parseRequest(received_);
        if (parsed.status == Status::Incomplete) {
            return;
        }
        if (!allowed_) {
            sendError(remote::ErrorKind::Refused);
            return;
        }
        switch (parsed.status) {
            case Status::Incomplete:
                return;
            case Status::Ready:
                answer(parsed.request);
                return;
            case Status::Malformed:
                sendError(remote::ErrorKind::Malformed);
                return;
            case Status::OtherVersion:
                sendError(remote::ErrorKind::Version);
                return;
            case Status::NotABuffer:
                sendError(remote::ErrorKind::NotABuffer);
                return;
        }
    }

    void answer(const remote::Request& request) {
        using remote::Command;
        switch (request.command) {
            case Command::List: {
                QString list;
                for (int n = 0; n < remote::kBufferCount; ++n) {
                    list += remote::listLine(n, commands_.length(n), commands_.read(n));
                }
                stream(list.toUtf8());
                return;
            }
            case Command::Read:
                // A copy of the text as it is now: later captures do not change what is sent.
                stream(commands_.read(request.buffer));
                return;
            case Command::Copy:
                if (commands_.copy(request.buffer)) {
                    stream({});
                } else {
                    sendError(remote::ErrorKind::Failed);
                }
                return;
            case Command::Show:
                commands_.show();
                stream({});
                return;
            case Command::Quit:
                // Only once the reply is on its way: ending the event loop would drop it.
                afterReply_ = [&commands = commands_] { commands.quit(); };
                stream({});
                return;
        }
    }

    void sendError(remote::ErrorKind kind) {
        startReply();
        socket_->write(remote::errorReply(kind));
        finish();
    }

    void stream(QByteArray utf8) {
        startReply();
        writer_.emplace(std::move(utf8));
        pump();
    }

    void startReply() {
        answered_ = true;
        timeout_.stop();
    }

    /// Tops up what waits to leave, so a long reply never holds up the window.
    void pump() {
        if (!writer_ || writer_->atEnd()) {
            return;
        }
        while (!writer_->atEnd() && socket_->bytesToWrite() < kHighWaterBytes) {
            socket_->write(writer_->next());
        }
        if (writer_->atEnd()) {
            finish();
        }
    }

    /// The reply is queued whole: the socket closes once it has left.
    void finish() {
        socket_->flush();
        if (afterReply_) {
            QMetaObject::invokeMethod(parent(), std::move(afterReply_), Qt::QueuedConnection);
            afterReply_ = nullptr;
        }
        socket_->disconnectFromServer();
    }

    QLocalSocket* socket_;
    RemoteCommands& commands_;
    bool allowed_;
    QTimer timeout_;
    QByteArray received_;
    bool answered_ = false;
    std::optional<remote::ReplyWriter> writer_;
    std::function<void()> afterReply_;
};

}  // namespace

RemoteServer::RemoteServer(RemoteCommands& commands, Options options, QObject* parent)
    : QObject(parent), commands_(commands), options_(options) {
    connect(&server_, &QLocalServer::newConnection, this, &RemoteServer::accept);
}

RemoteServer::~RemoteServer() = default;

bool RemoteServer::listen(const QString& path) {
    QLocalServer::removeServer(path);
    // Qt makes the socket in a private folder beside it and renames it into place, so it is
    // never reachable with looser rights; on a socket only writing (connecting) counts.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(path)) {
        return false;
    }
    ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR);
    return true;
}

void RemoteServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        const bool allowed = peerUser(socket->socketDescriptor()) == options_.user;
        new RemoteSession(socket, commands_, allowed, options_.requestTimeoutMs, this);
    }
}

}  // namespace app
