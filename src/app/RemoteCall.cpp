#include "app/RemoteCall.h"

#include <utility>

namespace app {

using Ending = RemoteCallOutcome::Ending;

RemoteCall::RemoteCall(Sink sink, Bounds bounds, QObject* parent)
    : QObject(parent), sink_(std::move(sink)), bounds_(bounds), reader_(readerSink()) {
    connectTimer_.setSingleShot(true);
    stallTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, &RemoteCall::onConnectTimerTimeout);
    connect(&stallTimer_, &QTimer::timeout, this, &RemoteCall::onStallTimerTimeout);
    connect(&socket_, &QLocalSocket::connected, this, &RemoteCall::onSocketConnected);
    connect(&socket_, &QLocalSocket::readyRead, this, &RemoteCall::onSocketReadyRead);
    connect(&socket_, &QLocalSocket::disconnected, this, &RemoteCall::settle);
    connect(&socket_, &QLocalSocket::errorOccurred, this, &RemoteCall::onSocketErrorOccurred);
}

remote::ReplyReader::Sink RemoteCall::readerSink() {
    return [this](QByteArrayView bytes) {
        if (!sinkFailed_ && !sink_(bytes)) {
            sinkFailed_ = true;
        }
    };
}

void RemoteCall::start(const QString& socketPath, const remote::Request& request) {
    socketPath_ = socketPath;
    requestLine_ = remote::requestLine(request);
    sinceStart_.start();
    // A socket that cannot be reached reports it from within connectToServer; the call starts
    // from the event loop so that its end never comes before start() has returned.
    QTimer::singleShot(0, this, &RemoteCall::connectToCopy);
}

void RemoteCall::connectToCopy() {
    connectTimer_.start(bounds_.connect);
    socket_.connectToServer(socketPath_);
}

void RemoteCall::onSocketConnected() {
    connected_ = true;
    connectTimer_.stop();
    stallTimer_.start(bounds_.stall);
    // At once, before the copy may already have answered that it is busy and closed: a write
    // after that would fail and take the answer with it.
    socket_.write(requestLine_);
    socket_.flush();
}

void RemoteCall::onSocketReadyRead() {
    stallTimer_.start(bounds_.stall);
    takeArrived();
}

void RemoteCall::onSocketErrorOccurred(QLocalSocket::LocalSocketError error) {
    if (connected_) {
        settle();  // the copy closed its end; what it sent is still to be read
        return;
    }
    switch (error) {
        case QLocalSocket::ServerNotFoundError:
        case QLocalSocket::ConnectionRefusedError:
            finish(Ending::NoCopy);
            return;
        case QLocalSocket::SocketAccessError:
            finish(Ending::OtherUser);
            return;
        default:
            finish(Ending::NotConnected, socket_.errorString());
            return;
    }
}

void RemoteCall::onConnectTimerTimeout() {
    finish(Ending::NotConnected, QStringLiteral("it did not take the connection in time"));
}

void RemoteCall::onStallTimerTimeout() {
    finish(Ending::Stalled);
}

void RemoteCall::takeArrived() {
    if (finished_) {
        return;
    }
    reader_.feed(socket_.readAll());
    if (sinkFailed_) {
        finish(Ending::SinkFailed);
    } else if (reader_.status() == remote::ReplyReader::Status::Done) {
        finish(Ending::Done);
    } else if (reader_.status() == remote::ReplyReader::Status::Error) {
        if (!retryWhenBusy()) {
            finish(Ending::ErrorReply);
        }
    } else if (reader_.status() != remote::ReplyReader::Status::Pending) {
        finish(Ending::BrokeOff);
    }
}

bool RemoteCall::retryWhenBusy() {
    if (reader_.error() != remote::ErrorKind::Busy ||
        sinceStart_.elapsed() + bounds_.busyRetry.count() >= bounds_.connect.count()) {
        return false;
    }
    // A busy reply comes before any text, so the sink has taken nothing yet.
    connected_ = false;
    stallTimer_.stop();
    socket_.abort();
    reader_ = remote::ReplyReader(readerSink());
    QTimer::singleShot(bounds_.busyRetry, this, &RemoteCall::connectToCopy);
    return true;
}

void RemoteCall::settle() {
    if (!connected_) {
        return;  // a busy copy's connection, left to ask again
    }
    takeArrived();
    if (connected_) {
        finish(Ending::BrokeOff);
    }
}

void RemoteCall::finish(Ending ending, QString detail) {
    if (finished_) {
        return;
    }
    finished_ = true;
    connectTimer_.stop();
    stallTimer_.stop();
    socket_.abort();
    emit finished({ending, reader_.error(), std::move(detail)});
}

}  // namespace app
