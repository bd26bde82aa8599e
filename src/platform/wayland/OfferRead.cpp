#include "platform/wayland/OfferRead.h"

#include <unistd.h>

#include <utility>

#include "platform/wayland/TextTypes.h"

namespace platform::wayland {

namespace {

/// A secret hint is one short word; reading more of one is pointless.
constexpr qsizetype kHintLimit = 64;

void deletePartLater(PipeReader* reader) {
    if (reader != nullptr) {
        reader->deleteLater();
    }
}

}  // namespace

OfferRead::OfferRead(OfferPlan plan, Receive receive, std::chrono::milliseconds bound,
                     QObject* parent)
    : QObject(parent),
      plan_(std::move(plan)),
      receive_(std::move(receive)),
      bound_(bound),
      part_(nullptr, &deletePartLater) {}

OfferRead::~OfferRead() {
    // Not from inside the part's own signal here: it goes at once, not at the next turn of an
    // event loop that may never come.
    delete part_.release();
}

void OfferRead::start() {
    if (plan_.offer == 0 || plan_.textType.isEmpty()) {
        finishLater(ClipRead::Kind::NoText);
    } else if (plan_.hasSecretHint) {
        fetch(kSecretHintType, &OfferRead::hintArrived);
    } else {
        fetch(plan_.textType, &OfferRead::textArrived);
    }
}

void OfferRead::fetch(const QByteArray& type, void (OfferRead::*then)(QByteArray)) {
    int readEnd = -1;
    int writeEnd = -1;
    if (!openTransferPipe(readEnd, writeEnd)) {
        finishLater(ClipRead::Kind::Unanswered);
        return;
    }
    const bool isHint = type == kSecretHintType;
    part_.reset(new PipeReader(readEnd, bound_, isHint ? kHintLimit : -1));
    connect(part_.get(), &PipeReader::finished, this, &OfferRead::partArrived);
    then_ = then;
    if (!receive_(type, writeEnd)) {
        // The reader is deleted later: it must not report the pipe's end meanwhile.
        QObject::disconnect(part_.get(), nullptr, this, nullptr);
        part_.reset();
        finishLater(ClipRead::Kind::Unanswered);
    }
}

void OfferRead::partArrived(PipeReader::Outcome outcome) {
    if (!part_) {
        return;
    }
    QByteArray bytes = part_->takeData();
    part_.reset();
    if (outcome != PipeReader::Outcome::Complete) {
        emit finished(ClipRead::Kind::Unanswered, {});
        return;
    }
    (this->*then_)(std::move(bytes));
}

void OfferRead::hintArrived(QByteArray hint) {
    if (hintMarksSecret(hint)) {
        emit finished(ClipRead::Kind::Secret, {});
    } else if (abandoned_) {
        emit finished(ClipRead::Kind::Unanswered, {});
    } else {
        fetch(plan_.textType, &OfferRead::textArrived);
    }
}

void OfferRead::textArrived(QByteArray bytes) {
    emit finished(ClipRead::Kind::Text, decodeText(std::move(bytes), plan_.textType));
}

void OfferRead::finishLater(ClipRead::Kind kind) {
    QMetaObject::invokeMethod(
        this, [this, kind] { emit finished(kind, {}); }, Qt::QueuedConnection);
}

}  // namespace platform::wayland
