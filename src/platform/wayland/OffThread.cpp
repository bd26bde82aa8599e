#include "platform/wayland/OffThread.h"

#include <QThreadPool>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/wayland/TextTypes.h"

namespace platform::wayland {

namespace {

/// Below this a pool thread's turn costs more than freeing the block here.
constexpr qsizetype kDropAtOnce = 1 << 20;

}  // namespace

void dropOffThread(QByteArray bytes) {
    if (bytes.capacity() < kDropAtOnce) {
        return;
    }
    dropValueOffThread(std::move(bytes));
}

/// What the decode and its owner share: the owner while it is there, and the text until the
/// owner takes it.
struct OffThreadDecode::Shared {
    std::mutex mutex;
    OffThreadDecode* owner = nullptr;
    std::optional<QByteArray> text;
};

OffThreadDecode::OffThreadDecode(QByteArray bytes, QByteArray type, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    QThreadPool::globalInstance()->start(
        [shared = shared_, bytes = std::move(bytes), type = std::move(type)]() mutable {
            if (std::lock_guard lock(shared->mutex); shared->owner == nullptr) {
                return;  // abandoned before its turn: the bytes go here
            }
            // Declared before the lock, so an abandoned text is freed after it is released.
            QByteArray text = decodeText(std::move(bytes), type);
            std::lock_guard lock(shared->mutex);
            if (shared->owner != nullptr) {
                shared->text = std::move(text);
                // The owner cannot go while the lock is held, and the call carries no text.
                QMetaObject::invokeMethod(shared->owner, &OffThreadDecode::deliver,
                                          Qt::QueuedConnection);
            }
        });
}

OffThreadDecode::~OffThreadDecode() {
    std::optional<QByteArray> left;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->owner = nullptr;
        left = std::exchange(shared_->text, std::nullopt);
    }
    if (left) {
        dropOffThread(std::move(*left));
    }
}

void OffThreadDecode::deliver() {
    std::optional<QByteArray> text;
    {
        std::lock_guard lock(shared_->mutex);
        text = std::exchange(shared_->text, std::nullopt);
    }
    if (text) {
        emit decoded(*text);
    }
}

}  // namespace platform::wayland
