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

OfferRead::OfferRead(OfferPlan plan, Receive receive, CatchUp catchUp, ReadLimits limits,
                     QObject* parent)
    : QObject(parent),
      plan_(std::move(plan)),
      receive_(std::move(receive)),
      catchUp_(std::move(catchUp)),
      limits_(limits),
      part_(nullptr, &deletePartLater) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &OfferRead::giveUp);
}

OfferRead::~OfferRead() {
    // Not from inside the part's own signal here: it goes at once, and its pipe with it.
    delete part_.release();
    if (text_) {
        dropOffThread(*std::exchange(text_, std::nullopt));
    }
}

void OfferRead::start() {
    if (plan_.offer == 0 || plan_.textType.isEmpty()) {
        finishLater(ClipRead::Kind::NoText);
        return;
    }
    // One bound for all the parts, never restarted: an owner that trickles is not waited for
    // longer than one that is silent.
    deadline_.start(limits_.wait);
    if (plan_.hasSecretHint) {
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
    if (type == kSecretHintType) {
        part_.reset(new PipeReader(readEnd, PipeReader::Want::Beginning, kHintLimit));
    } else {
        part_.reset(new PipeReader(readEnd, PipeReader::Want::Whole, limits_.most));
    }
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
    switch (outcome) {
        case PipeReader::Outcome::Complete:
            (this->*then_)(std::move(bytes));
            return;
        case PipeReader::Outcome::TooLarge:
            end(ClipRead::Kind::TooLarge);
            return;
        case PipeReader::Outcome::Failed:
            end(ClipRead::Kind::Unanswered);
            return;
    }
}

void OfferRead::hintArrived(QByteArray hint) {
    if (hintMarksSecret(hint)) {
        end(ClipRead::Kind::Secret);
    } else {
        fetch(plan_.textType, &OfferRead::textArrived);
    }
}

void OfferRead::textArrived(QByteArray bytes) {
    decode_ = std::make_unique<OffThreadDecode>(std::move(bytes), plan_.textType);
    connect(decode_.get(), &OffThreadDecode::decoded, this, [this](const QByteArray& text) {
        text_ = text;
        takeTextWhenDue();
    });
    // A new content or the owner's exit meanwhile cancels this read before the text is taken.
    QTimer::singleShot(kCutOffGrace, this, [this] {
        graceOver_ = true;
        takeTextWhenDue();
    });
}

void OfferRead::takeTextWhenDue() {
    if (graceOver_ && text_) {
        catchUp_(this, [this] { end(ClipRead::Kind::Text, *std::exchange(text_, std::nullopt)); });
    }
}

void OfferRead::giveUp() {
    if (part_) {
        QObject::disconnect(part_.get(), nullptr, this, nullptr);
        delete part_.release();
    }
    end(ClipRead::Kind::Unanswered);
}

void OfferRead::end(ClipRead::Kind kind, const QByteArray& utf8) {
    // The bound may pass while a text waits for the compositor: only the first end counts.
    if (std::exchange(ended_, true)) {
        return;
    }
    deadline_.stop();
    emit finished(kind, utf8);
}

void OfferRead::finishLater(ClipRead::Kind kind) {
    deadline_.stop();
    QMetaObject::invokeMethod(
        this, [this, kind] { end(kind); }, Qt::QueuedConnection);
}

}  // namespace platform::wayland
