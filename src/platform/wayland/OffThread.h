#pragma once

#include <QByteArray>
#include <QObject>
#include <QThreadPool>
#include <memory>
#include <utility>

namespace platform::wayland {

/// Gives the memory of `bytes` back on a pool thread: unmapping hundreds of MB takes tens of
/// milliseconds. A small block goes at once, and a block still shared only loses a reference.
void dropOffThread(QByteArray bytes);

/// The same for a value that may hold such blocks (a content served), whatever its size.
template <typename Value>
void dropValueOffThread(Value value) {
    QThreadPool::globalInstance()->start(
        [dropped = std::move(value)]() mutable { dropped = Value(); });
}

/// Decodes a received text (decodeText) on a pool thread, so a text of hundreds of MB costs
/// the event loop nothing; `decoded` comes on this object's thread. Deleting it first
/// abandons the text: it is not delivered, and its memory is given back off the event loop.
class OffThreadDecode : public QObject {
    Q_OBJECT
public:
    OffThreadDecode(QByteArray bytes, QByteArray type, QObject* parent = nullptr);
    ~OffThreadDecode() override;

signals:
    void decoded(const QByteArray& utf8);

private:
    struct Shared;
    void deliver();

    std::shared_ptr<Shared> shared_;
};

}  // namespace platform::wayland
