#include "platform/wayland/ClipboardReads.h"

#include "platform/wayland/OfferRead.h"

namespace platform::wayland {

ClipboardReads::ClipboardReads(Receive receive, Release release, std::chrono::milliseconds bound,
                               QObject* parent)
    : QObject(parent), receive_(std::move(receive)), release_(std::move(release)), bound_(bound) {
    qRegisterMetaType<platform::ClipRead>();
}

ClipboardReads::~ClipboardReads() {
    delete read_;
}

void ClipboardReads::offerIntroduced(OfferId offer) {
    offers_.offerIntroduced(offer);
}

void ClipboardReads::typeOffered(OfferId offer, const QByteArray& type) {
    offers_.typeOffered(offer, type);
}

void ClipboardReads::clipboardSelected(OfferId offer) {
    const ClipReadScheduler::Notice notice = offers_.clipboardSelected(offer);
    if (read_ != nullptr) {
        // Its offer may be released now; whatever it fetched next would be dropped anyway.
        read_->abandon();
    }
    releaseUnused();
    if (started_) {
        notify(notice);
    }
}

void ClipboardReads::primarySelected(OfferId offer) {
    offers_.primarySelected(offer);
    releaseUnused();
}

void ClipboardReads::releaseAll() {
    if (read_ != nullptr) {
        read_->abandon();
    }
    offers_.releaseAll();
    releaseUnused();
}

void ClipboardReads::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // An empty clipboard at start has no owner that went: it reads as no text.
    notify(ClipReadScheduler::Notice::ContentChanged);
}

void ClipboardReads::notify(ClipReadScheduler::Notice notice) {
    const ClipReadScheduler::Step step = scheduler_.notify(notice);
    emit changed();
    follow(step);
}

void ClipboardReads::follow(const ClipReadScheduler::Step& step) {
    if (step.deliverGone) {
        emit readFinished({step.change, ClipRead::Kind::OwnerGone, {}});
    }
    if (step.startRead) {
        startRead(step.change);
    }
}

void ClipboardReads::startRead(quint64 change) {
    const OfferPlan plan = offers_.current();
    auto receive = [this, offer = plan.offer](const QByteArray& type, int writeEnd) {
        return receive_(offer, type, writeEnd);
    };
    read_ = new OfferRead(plan, receive, bound_, this);
    connect(read_, &OfferRead::finished, this,
            [this, change](ClipRead::Kind kind, const QByteArray& utf8) {
                readEnded(change, kind, utf8);
            });
    read_->start();
}

void ClipboardReads::readEnded(quint64 change, ClipRead::Kind kind, const QByteArray& utf8) {
    read_->deleteLater();
    read_ = nullptr;
    const ClipReadScheduler::Finish finish = scheduler_.finish(change);
    if (finish.deliver) {
        emit readFinished({change, kind, utf8});
    }
    follow(finish.next);
}

void ClipboardReads::releaseUnused() {
    for (OfferId offer : offers_.takeReleased()) {
        release_(offer);
    }
}

}  // namespace platform::wayland
