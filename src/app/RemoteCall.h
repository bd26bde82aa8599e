#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

#include "app/RemoteProtocol.h"

namespace app {

/// How a call to the running copy ended.
struct RemoteCallOutcome {
    enum class Ending {
        Done,          ///< an ok reply ended and all of its text went to the sink
        ErrorReply,    ///< the copy answered with an error (see `error`)
        NoCopy,        ///< nothing listens at the socket
        OtherUser,     ///< the socket is another user's
        NotConnected,  ///< the connection failed otherwise (see `detail`)
        Stalled,       ///< the copy kept the connection but sent nothing more
        BrokeOff,      ///< the connection ended before the reply, or the reply was broken
        SinkFailed,    ///< the sink took no more
    };
    Ending ending = Ending::BrokeOff;
    remote::ErrorKind error = remote::ErrorKind::Unknown;
    QString detail;
};

struct RemoteCallBounds {
    /// For the connection; a copy busy with as many clients as it serves is asked again
    /// every `busyRetry` while this much has not passed since the start.
    std::chrono::milliseconds connect{3000};
    /// A running copy that sends nothing for this long is given up on.
    std::chrono::milliseconds stall{15000};
    std::chrono::milliseconds busyRetry{100};
};

/// One request to the running copy over its local socket. Nothing in it waits: connecting,
/// sending and reading go through the socket's signals, the bounds through timers, and the end
/// comes as `finished`, once, never from within start().
class RemoteCall : public QObject {
    Q_OBJECT
public:
    using Outcome = RemoteCallOutcome;
    using Bounds = RemoteCallBounds;
    /// Takes the reply's text as it comes; false when it can take no more.
    using Sink = std::function<bool(QByteArrayView)>;

    explicit RemoteCall(Sink sink, Bounds bounds = {}, QObject* parent = nullptr);

    void start(const QString& socketPath, const remote::Request& request);

signals:
    void finished(const app::RemoteCallOutcome& outcome);

private:
    void onSocketConnected();
    void onSocketReadyRead();
    void onSocketErrorOccurred(QLocalSocket::LocalSocketError error);
    void onConnectTimerTimeout();
    void onStallTimerTimeout();
    remote::ReplyReader::Sink readerSink();
    void connectToCopy();
    /// Feeds what has arrived; ends the call once the reply has ended or the sink failed.
    void takeArrived();
    /// Whether the copy said it is busy and there is time to ask again; then asks again.
    bool retryWhenBusy();
    /// The connection is gone: ends the call with what the reply came to.
    void settle();
    void finish(Outcome::Ending ending, QString detail = {});

    Sink sink_;
    Bounds bounds_;
    QLocalSocket socket_;
    QTimer connectTimer_;
    QTimer stallTimer_;
    QElapsedTimer sinceStart_;
    remote::ReplyReader reader_;
    QString socketPath_;
    QByteArray requestLine_;
    bool sinkFailed_ = false;
    bool connected_ = false;
    bool finished_ = false;
};

}  // namespace app
