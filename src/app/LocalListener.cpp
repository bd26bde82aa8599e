#include "app/LocalListener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace app {

namespace {

/// Accepts in one turn of the event loop at most: a flood of clients never holds up the window.
constexpr int kAcceptsPerTurn = 64;

}  // namespace

LocalListener::LocalListener(QObject* parent) : QObject(parent) {
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryAfterMs);
    connect(&retry_, &QTimer::timeout, this, [this] {
        notifier_->setEnabled(true);
        acceptWaiting();
    });
}

LocalListener::~LocalListener() {
    close();
}

bool LocalListener::fail(const QString& what) {
    error_ = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    close();
    return false;
}

bool LocalListener::listen(const QString& path) {
    close();
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (std::size_t(name.size()) >= sizeof address.sun_path) {
        error_ = QStringLiteral("the socket's path is too long");
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    address.sun_family = AF_UNIX;

    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening_ < 0) {
        return fail(QStringLiteral("socket"));
    }
    // Only the copy that holds the one-copy lock listens, so a file there was left by one that
    // was killed (unlink removes a link itself, never what it points to).
    ::unlink(name.constData());
    if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return fail(QStringLiteral("bind"));
    }
    path_ = path;
    // Nobody can connect before listen(), so the socket is never reachable with looser rights;
    // on a socket only writing (connecting) counts.
    if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0) {
        return fail(QStringLiteral("chmod"));
    }
    if (::listen(listening_, SOMAXCONN) != 0) {
        return fail(QStringLiteral("listen"));
    }
    notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &LocalListener::acceptWaiting);
    error_.clear();
    return true;
}

void LocalListener::acceptWaiting() {
    for (int n = 0; n < kAcceptsPerTurn && listening_ >= 0; ++n) {
        const int client = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client >= 0) {
            emit accepted(client);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED) {
            continue;  // that client gave up; the next may be waiting
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            // No descriptor to take it with (EMFILE, ENFILE) or no memory: the clients wait in
            // the backlog, and the socket stays where the command line finds it.
            notifier_->setEnabled(false);
            retry_.start();
        }
        return;
    }
}

void LocalListener::close() {
    retry_.stop();
    notifier_.reset();
    if (listening_ >= 0) {
        ::close(listening_);
        listening_ = -1;
    }
    if (!path_.isEmpty()) {
        ::unlink(QFile::encodeName(path_).constData());
        path_.clear();
    }
}

}  // namespace app
