#include "platform/FallbackClipboard.h"

#include <QTimer>

namespace platform {

FallbackClipboard::FallbackClipboard(std::unique_ptr<Clipboard> first, MakeNext makeNext,
                                     QObject* parent)
    : Clipboard(parent), current_(std::move(first)), makeNext_(std::move(makeNext)) {
    qRegisterMetaType<platform::ClipRead>();
    if (current_) {
        follow(*current_);
    }
}

FallbackClipboard::~FallbackClipboard() = default;

void FallbackClipboard::follow(Clipboard& backend) {
    connect(&backend, &Clipboard::readFinished, this, &FallbackClipboard::pass);
}

void FallbackClipboard::start() {
    started_ = true;
    if (current_) {
        current_->start();
    }
}

bool FallbackClipboard::setText(const QString& text) {
    return current_ && current_->setText(text);
}

bool FallbackClipboard::setUtf8(const QByteArray& utf8) {
    return current_ && current_->setUtf8(utf8);
}

QString FallbackClipboard::text() const {
    return current_ ? current_->text() : QString();
}

void FallbackClipboard::switchOver() {
    if (switched_) {
        return;
    }
    switched_ = true;
    changesBefore_ = lastChange_ + 1;
    if (current_) {
        // What the lost backend still reports is of a clipboard no longer watched. It may be
        // telling its loss from deep in its own code: it goes once that has returned.
        disconnect(current_.get(), nullptr, this, nullptr);
        retired_ = std::move(current_);
        QTimer::singleShot(0, this, [this] { retired_.reset(); });
    }
    current_ = makeNext_();
    if (current_) {
        follow(*current_);
        firstReadDue_ = true;
        if (started_) {
            current_->start();
        }
    }
    emit switched();
}

void FallbackClipboard::pass(ClipRead read) {
    read.change += changesBefore_;
    lastChange_ = std::max(lastChange_, read.change);
    if (std::exchange(firstReadDue_, false) && read.kind == ClipRead::Kind::NoText) {
        // Another clipboard without a text is no sign that the user emptied the one watched:
        // nothing is known, so no empty clip is taken.
        read.kind = ClipRead::Kind::Unanswered;
    }
    emit readFinished(read);
}

}  // namespace platform
