#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QObject>

#include "app/LocalListener.h"
#include "app/RemoteSession.h"

namespace app {

class RemoteCommands;

struct RemoteServerOptions {
    uid_t user = ::geteuid();  ///< whom to answer (tests give another one)
    /// Clients served at once. One more takes the place of the oldest that has sent no
    /// request yet; when every client has, it is told the copy is busy.
    int maxConnections = 64;
    RemoteSessionBounds bounds{};
};

/// The running copy's end of the command line: answers requests on a local socket without
/// ever making the window wait. Only the user who runs this copy is answered. However many
/// clients come, however slowly they read, and however full the descriptor table, the socket
/// stays open and the copy holds a bounded amount for each client it serves.
class RemoteServer : public QObject {
    Q_OBJECT
public:
    using Options = RemoteServerOptions;

    explicit RemoteServer(RemoteCommands& commands, Options options = {},
                          QObject* parent = nullptr);
    ~RemoteServer() override;

    /// Listens at the socket path, mode 0600. A file already there is taken over: only the copy
    /// that holds the one-copy lock listens, so that file was left by one that was killed.
    /// False (see errorString) when no socket can be made there.
    bool listen(const QString& path);
    QString errorString() const { return listener_.errorString(); }

    /// Until this is called every request is told the copy is starting, so the socket can
    /// listen while a start-up message waits, before the window has loaded.
    void startAnswering() { answering_ = true; }

    /// The clients being served now.
    int connectionCount() const { return connections_; }
    /// The bytes of replies waiting in the sockets for their clients.
    qint64 bytesQueued() const;

private:
    void take(int descriptor);
    void onSessionDestroyed();
    /// Drops the oldest client that has sent no request; false when every one has.
    bool makeRoom();
    /// Tells a client beyond the cap that the copy is busy.
    void refuse(int descriptor);

    RemoteCommands& commands_;
    Options options_;
    bool answering_ = false;
    int connections_ = 0;
    int refusals_ = 0;  ///< clients told the copy is busy, not let go yet
    LocalListener listener_;
};

}  // namespace app
