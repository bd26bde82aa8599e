#include "app/RemoteServer.h"

#include <sys/socket.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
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

/// Tells a client that the copy is busy, without waiting: a fresh socket's buffer takes a few
/// bytes.
void sayBusy(int descriptor) {
    const QByteArray reply = remote::errorReply(remote::ErrorKind::Busy);
    [[maybe_unused]] const ssize_t sent =
        ::send(descriptor, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL);
}

/// A client beyond the cap, told the copy is busy, and let go once it has hung up or after a
/// moment. Closing at once could lose the reply: a request written after the close fails and
/// takes the reply with it, and one left unread resets the connection.
class BusyRefusal : public QObject {
public:
    static constexpr int kLingerMs = 1000;

    BusyRefusal(int descriptor, QObject* parent)
        : QObject(parent), descriptor_(descriptor), notifier_(descriptor, QSocketNotifier::Read) {
        sayBusy(descriptor_);
        ::shutdown(descriptor_, SHUT_WR);
        connect(&notifier_, &QSocketNotifier::activated, this, &BusyRefusal::readOff);
        QTimer::singleShot(kLingerMs, this, &QObject::deleteLater);
    }
    ~BusyRefusal() override { ::close(descriptor_); }

private:
    /// Takes what the client sends, until it hangs up.
    void readOff() {
        char bytes[remote::kMaxRequestBytes];
        const ssize_t n = ::recv(descriptor_, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            notifier_.setEnabled(false);
            deleteLater();
        }
    }

    int descriptor_;
    QSocketNotifier notifier_;
};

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
        refuse(descriptor);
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

void RemoteServer::refuse(int descriptor) {
    if (refusals_ >= options_.maxConnections) {
        // So many at once that their descriptors count: told without waiting for them.
        sayBusy(descriptor);
        ::close(descriptor);
        return;
    }
    auto* refusal = new BusyRefusal(descriptor, this);
    ++refusals_;
    connect(refusal, &QObject::destroyed, this, [this] { --refusals_; });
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
