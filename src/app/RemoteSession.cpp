#include "app/RemoteSession.h"

#include <QPointer>

#include "app/RemoteCommands.h"

namespace app {

RemoteSession::RemoteSession(QLocalSocket* socket, RemoteCommands& commands, const bool& answering,
                             bool allowed, const RemoteSessionBounds& bounds, QObject* parent)
    : QObject(parent),
      socket_(socket),
      commands_(commands),
      answering_(answering),
      allowed_(allowed),
      bounds_(bounds) {
    socket_->setParent(this);
    socket_->setReadBufferSize(remote::kMaxRequestBytes);
    connect(socket_, &QLocalSocket::readyRead, this, &RemoteSession::readRequest);
    connect(socket_, &QLocalSocket::bytesWritten, this, &RemoteSession::onSocketBytesWritten);
    connect(socket_, &QLocalSocket::disconnected, this, &QObject::deleteLater);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &RemoteSession::drop);
    deadline_.start(bounds_.requestTimeoutMs);
    if (socket_->bytesAvailable() > 0) {
        readRequest();
    }
}

void RemoteSession::readRequest() {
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
    // A client of another user gets only a refusal, after its request: closing on a request
    // not yet read would cut the refusal off.
    if (!allowed_) {
        sendError(remote::ErrorKind::Refused);
        return;
    }
    switch (parsed.status) {
        case Status::Incomplete:
            return;
        case Status::Ready:
            // Before the window has loaded, nothing of it may be asked.
            if (answering_) {
                // The request is taken; a client that leaves meanwhile ends the session.
                answered_ = true;
                deadline_.stop();
                commands_.whenReady([session = QPointer(this), request = parsed.request] {
                    if (session) {
                        session->answer(request);
                    }
                });
            } else {
                sendError(remote::ErrorKind::Starting);
            }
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

void RemoteSession::answer(const remote::Request& request) {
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
            // The text as it is now, shared with the history: later captures do not change
            // what is sent, and no client gets a copy of its own.
            stream(commands_.read(request.buffer));
            return;
        case Command::Copy:
        case Command::Paste: {
            // An empty buffer would only empty the clipboard, as a row's Copy never does.
            if (commands_.read(request.buffer).isEmpty()) {
                sendError(remote::ErrorKind::Empty);
                return;
            }
            const bool done = request.command == Command::Copy ? commands_.copy(request.buffer)
                                                               : commands_.paste(request.buffer);
            if (done) {
                stream({});
            } else {
                sendError(remote::ErrorKind::Failed);
            }
            return;
        }
        case Command::Popup:
            commands_.popup();
            stream({});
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

void RemoteSession::sendError(remote::ErrorKind kind) {
    startReply();
    socket_->write(remote::errorReply(kind));
    finish();
}

void RemoteSession::stream(QByteArray utf8) {
    startReply();
    writer_.emplace(std::move(utf8));
    pump();
}

void RemoteSession::startReply() {
    answered_ = true;
    deadline_.start(bounds_.stallTimeoutMs);
}

void RemoteSession::onSocketBytesWritten() {
    deadline_.start(bounds_.stallTimeoutMs);
    pump();
}

/// Tops up what waits to leave, to the bound: a long reply never holds up the window, and a
/// client that does not read holds no more of it.
void RemoteSession::pump() {
    if (!writer_) {
        return;
    }
    while (!writer_->atEnd()) {
        const qint64 queued = socket_->bytesToWrite();
        // A piece always goes when nothing waits, so a bound smaller than a piece still ends.
        if (queued > 0 && queued + writer_->nextSize() > bounds_.maxQueuedBytes) {
            return;
        }
        socket_->write(writer_->next());
    }
    writer_.reset();  // lets go of the text
    finish();
}

/// The reply is queued whole: the socket closes once it has left.
void RemoteSession::finish() {
    socket_->flush();
    if (afterReply_) {
        QMetaObject::invokeMethod(parent(), std::move(afterReply_), Qt::QueuedConnection);
        afterReply_ = nullptr;
    }
    socket_->disconnectFromServer();
}

void RemoteSession::drop() {
    socket_->abort();
    deleteLater();
}

}  // namespace app
