#include "app/RemoteServer.h"

#include <sys/socket.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QLocalSocket>
#include <optional>

#include "app/RemoteProtocol.h"

namespace app {

namespace {

/// The user id of the process at the other end of a local socket.
std::optional<uid_t> peerUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials) {
        return std::nullopt;
    }
    return credentials.uid;
}

/// Tells a client that the copy is busy and closes, without waiting: a fresh socket's buffer
/// takes a few bytes. The request, if it has come, is read off first: closing on unread bytes
/// would reset the connection, and the client would lose the reply.
void refuseAsBusy(int descriptor) {
    const QByteArray reply = remote::errorReply(remote::ErrorKind::Busy);
    [[maybe_unused]] const ssize_t sent =
        ::send(descriptor, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL);
    char request[remote::kMaxRequestBytes];
    [[maybe_unused]] const ssize_t read = ::recv(descriptor, request, sizeof request, MSG_DONTWAIT);
    ::close(descriptor);
}

}  // namespace

RemoteServer::RemoteServer(RemoteCommands& commands, Options options, QObject* parent)
    : QObject(parent), commands_(commands), options_(options) {
    connect(&listener_, &LocalListener::accepted, this, &RemoteServer::take);
}

RemoteServer::~RemoteServer() = default;

bool RemoteServer::listen(const QString& path) {
    return listener_.listen(path);
}

qint64 RemoteServer::bytesQueued() const {
    qint64 queued = 0;
    for (const QLocalSocket* socket : findChildren<QLocalSocket*>()) {
        queued += socket->bytesToWrite();
    }
    return queued;
}

bool RemoteServer::makeRoom() {
    // The oldest first: a client sends its request as soon as it connects, so one that has
    // said nothing for longest is the least likely to be anyone's command.
    for (RemoteSession* session : findChildren<RemoteSession*>(Qt::FindDirectChildrenOnly)) {
        if (!session->requestTaken()) {
            delete session;
            return true;
        }
    }
    return false;
}

void RemoteServer::take(int descriptor) {
    if (connections_ >= options_.maxConnections && !makeRoom()) {
        refuseAsBusy(descriptor);
        return;
    }
    auto* socket = new QLocalSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(descriptor);
        return;
    }
    const bool allowed = peerUser(descriptor) == options_.user;
    auto* session =
        new RemoteSession(socket, commands_, answering_, allowed, options_.bounds, this);
    ++connections_;
    connect(session, &QObject::destroyed, this, &RemoteServer::onSessionDestroyed);
}

void RemoteServer::onSessionDestroyed() {
    --connections_;
#ifdef __GLIBC__
    // The replies' pieces come from the heap, which glibc keeps once they are freed: with the
    // last client gone (and its socket freed after this signal), it is given back, so clients
    // that stalled leave no memory behind.
    if (connections_ == 0) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (connections_ == 0) {
                    ::malloc_trim(0);
                }
            },
            Qt::QueuedConnection);
    }
#endif
}

}  // namespace app
