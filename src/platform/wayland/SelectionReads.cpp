#include "platform/wayland/SelectionReads.h"

#include "platform/wayland/OfferRead.h"

namespace platform::wayland {

SelectionReads::SelectionReads(OfferTracker::Selection which, const OfferTracker& offers,
                               Receive receive, std::chrono::milliseconds bound, QObject* parent)
    : QObject(parent), which_(which), offers_(offers), receive_(std::move(receive)), bound_(bound) {
    qRegisterMetaType<platform::ClipRead>();
}

SelectionReads::~SelectionReads() {
    delete read_;
}

void SelectionReads::selected(ClipReadScheduler::Notice notice) {
    if (started_) {
        notify(notice);
    }
}

void SelectionReads::abandonRead() {
    if (read_ != nullptr) {
        // Whatever it fetched next would be dropped anyway.
        read_->abandon();
    }
}

void SelectionReads::start() {
    if (started_) {
        return;
    }
    started_ = true;
    // An empty selection at start has no owner that went: it reads as no text.
    notify(ClipReadScheduler::Notice::ContentChanged);
}

void SelectionReads::notify(ClipReadScheduler::Notice notice) {
    const ClipReadScheduler::Step step = scheduler_.notify(notice);
    emit changed();
    follow(step);
}

void SelectionReads::follow(const ClipReadScheduler::Step& step) {
    if (step.deliverGone) {
        emit readFinished(step.goneResult());
    }
    if (step.startRead) {
        startRead(step.change);
    }
}

void SelectionReads::startRead(quint64 change) {
    const OfferPlan plan = offers_.current(which_);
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

void SelectionReads::readEnded(quint64 change, ClipRead::Kind kind, const QByteArray& utf8) {
    read_->deleteLater();
    read_ = nullptr;
    const ClipReadScheduler::Finish finish = scheduler_.finish(change);
    if (finish.deliver) {
        emit readFinished({change, kind, utf8});
    }
    follow(finish.next);
}

}  // namespace platform::wayland
