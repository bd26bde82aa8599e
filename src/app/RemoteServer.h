#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QLocalServer>
#include <QObject>

namespace app {

class RemoteCommands;

struct RemoteServerOptions {
    uid_t user = ::geteuid();     ///< whom to answer (tests give another one)
    int requestTimeoutMs = 3000;  ///< how long a client may take to send its request
};

/// The running copy's end of the command line: answers requests on a local socket without
/// ever making the window wait. Only the user who runs this copy is answered; a client that
/// sends no request within the time limit is dropped; long replies go out a chunk at a time,
/// each when the one before has mostly left.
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
    QString errorString() const { return server_.errorString(); }

private:
    void accept();

    RemoteCommands& commands_;
    Options options_;
    QLocalServer server_;
};

}  // namespace app
