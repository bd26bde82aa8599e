#include "app/RemoteCall.h"

#include <utility>

namespace app {

using Ending = RemoteCallOutcome::Ending;

RemoteCall::RemoteCall(Sink sink, Bounds bounds, QObject* parent)
    : QObject(parent),
      sink_(std::move(sink)),
      bounds_(bounds),
      reader_([this](QByteArrayView bytes) {
          if (!sinkFailed_ && !sink_(bytes)) {
              sinkFailed_ = true;
          }
      }) {
    connectTimer_.setSingleShot(true);
    stallTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, &RemoteCall::onConnectTimerTimeout);
    connect(&stallTimer_, &QTimer::timeout, this, &RemoteCall::onStallTimerTimeout);
    connect(&socket_, &QLocalSocket::connected, this, &RemoteCall::onSocketConnected);
    connect(&socket_, &QLocalSocket::readyRead, this, &RemoteCall::onSocketReadyRead);
    connect(&socket_, &QLocalSocket::disconnected, this, &RemoteCall::settle);
    connect(&socket_, &QLocalSocket::errorOccurred, this, &RemoteCall::onSocketErrorOccurred);
}

void RemoteCall::start(const QString& socketPath, const remote::Request& request) {
    requestLine_ = remote::requestLine(request);
    // A socket that cannot be reached reports it from within connectToServer; the call starts
    // from the event loop so that its end never comes before start() has returned.
    QTimer::singleShot(0, this, [this, socketPath] {
        connectTimer_.start(bounds_.connect);
        socket_.connectToServer(socketPath);
    });
}

void RemoteCall::onSocketConnected() {
    connected_ = true;
    connectTimer_.stop();
    stallTimer_.start(bounds_.stall);
    socket_.write(requestLine_);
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
    } else if (reader_.status() != remote::ReplyReader::Status::Pending) {
        finish(reader_.status() == remote::ReplyReader::Status::Error ? Ending::ErrorReply
                                                                      : Ending::BrokeOff);
    }
}

void RemoteCall::settle() {
    takeArrived();
    finish(Ending::BrokeOff);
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
