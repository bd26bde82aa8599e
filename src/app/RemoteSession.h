#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/RemoteProtocol.h"

namespace app {

class RemoteCommands;

struct RemoteSessionBounds {
    /// How long a client may take to send its request.
    int requestTimeoutMs = 3000;
    /// How long a reply may wait without the client taking any of it (as the socket sees it:
    /// until it has room for more).
    int stallTimeoutMs = 15000;
    /// How much of a reply waits in the socket for the client at most.
    qint64 maxQueuedBytes = 512 * 1024;
};

/// One client of the running copy: its request, then its reply, then the end of the
/// connection. A client that sends no request in time, or takes none of its reply for too long,
/// is dropped. A long reply goes out a chunk at a time, each only when it fits in the bound, so
/// a client that reads slowly never makes the copy hold more of it.
class RemoteSession : public QObject {
    Q_OBJECT
public:
    /// `allowed`: the client is the user this copy answers. `answering`: whether the copy has
    /// loaded its window, read when the request comes.
    RemoteSession(QLocalSocket* socket, RemoteCommands& commands, const bool& answering,
                  bool allowed, const RemoteSessionBounds& bounds, QObject* parent);

    /// Whether the client's request has come (and its reply begun).
    bool requestTaken() const { return answered_; }

private:
    void readRequest();
    void answer(const remote::Request& request);
    void sendError(remote::ErrorKind kind);
    void stream(QByteArray utf8);
    void startReply();
    void onSocketBytesWritten();
    void pump();
    void finish();
    void drop();

    QLocalSocket* socket_;
    RemoteCommands& commands_;
    const bool& answering_;
    bool allowed_;
    RemoteSessionBounds bounds_;
    /// The request's deadline, then the reply's: restarted whenever some of it left.
    QTimer deadline_;
    QByteArray received_;
    bool answered_ = false;
    std::optional<remote::ReplyWriter> writer_;
    std::function<void()> afterReply_;
};

}  // namespace app
