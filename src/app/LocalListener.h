#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>

namespace app {

/// A listening local socket that outlasts a full descriptor table. QLocalServer (Qt 6.4)
/// closes itself and removes its socket file when an accept fails, which would leave the
/// running copy unreachable until it restarts; this one stops accepting for a moment instead
/// and tries again, while the waiting clients stay queued in the socket's backlog.
class LocalListener : public QObject {
    Q_OBJECT
public:
    static constexpr int kRetryAfterMs = 200;

    explicit LocalListener(QObject* parent = nullptr);
    /// Closes the socket and removes its file.
    ~LocalListener() override;

    /// Listens at `path`, mode 0600, in place of any file there. False (see errorString) when
    /// no socket can be made there.
    bool listen(const QString& path);
    QString errorString() const { return error_; }

signals:
    /// A client connected; the receiver owns the descriptor (non-blocking, close-on-exec).
    void accepted(int descriptor);

private:
    void acceptWaiting();
    bool fail(const QString& what);
    void close();

    int listening_ = -1;
    QString path_;
    QString error_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer retry_;
};

}  // namespace app
