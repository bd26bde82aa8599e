#include "platform/x11/X11Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/x11/X11ClipReader.h"

namespace platform::x11 {

std::unique_ptr<X11Clipboard> X11Clipboard::open(const QByteArray& display) {
    std::unique_ptr<X11Clipboard> clipboard(new X11Clipboard);
    X11Clipboard* self = clipboard.get();
    ClipReader::Callbacks callbacks;
    callbacks.changed = [self] {
        if (!self->changePosted_.exchange(true)) {
            QMetaObject::invokeMethod(
                self,
                [self] {
                    self->changePosted_ = false;
                    emit self->changed();
                },
                Qt::QueuedConnection);
        }
    };
    callbacks.finished = [self](const ClipRead& read) {
        QMetaObject::invokeMethod(
            self, [self, read] { self->deliver(read); }, Qt::QueuedConnection);
    };
    clipboard->reader_ =
        ClipReader::open(display.isEmpty() ? nullptr : display.constData(), std::move(callbacks),
                         std::chrono::milliseconds(kBoundMs));
    if (!clipboard->reader_) {
        return nullptr;
    }
    return clipboard;
}

X11Clipboard::X11Clipboard() {
    qRegisterMetaType<platform::ClipRead>();
}

// The reader's thread ends before the object its callbacks post to.
X11Clipboard::~X11Clipboard() = default;

void X11Clipboard::start() {
    reader_->start();
}

bool X11Clipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    known_ = text.toUtf8();
    return true;
}

quint64 X11Clipboard::changeCount() const {
    return reader_ ? reader_->changeCount() : 0;
}

void X11Clipboard::deliver(const ClipRead& read) {
    if (read.knowsText()) {
        known_ = read.utf8;
    } else if (read.kind != ClipRead::Kind::Unanswered) {
        known_.clear();
    }
    emit readFinished(read);
}

}  // namespace platform::x11
