#include "platform/wayland/SelectionReads.h"

namespace platform::wayland {

SelectionReads::SelectionReads(OfferTracker::Selection which, const OfferTracker& offers,
                               Receive receive, CatchUp catchUp, ReadLimits limits, QObject* parent)
    : QObject(parent),
      which_(which),
      offers_(offers),
      receive_(std::move(receive)),
      catchUp_(std::move(catchUp)),
      limits_(limits) {
    qRegisterMetaType<platform::ClipRead>();
}

SelectionReads::~SelectionReads() {
    delete read_;
}

void SelectionReads::selected(ClipReadScheduler::Notice notice) {
    if (state_ != State::Started) {
        return;
    }
    follow(scheduler_.notify(notice));
}

void SelectionReads::stop() {
    cancelRead();
    state_ = State::Stopped;
}

void SelectionReads::start() {
    if (state_ != State::Waiting) {
        return;
    }
    state_ = State::Started;
    // An empty selection at start has no owner that went: it reads as no text.
    selected(ClipReadScheduler::Notice::ContentChanged);
}

void SelectionReads::follow(const ClipReadScheduler::Step& step) {
    if (step.cancelRead) {
        cancelRead();  // overtaken: its pipe closes now
    }
    if (step.deliverGone) {
        emit readFinished(step.goneResult());
    }
    if (step.startRead) {
        startSoon(step.change);
    }
}

void SelectionReads::startSoon(quint64 change) {
    // The compositor's events come in batches: a burst of contents in one costs one read,
    // of the last.
    const bool posted = due_.has_value();
    due_ = change;
    if (!posted) {
        QMetaObject::invokeMethod(this, &SelectionReads::startDue, Qt::QueuedConnection);
    }
}

void SelectionReads::startDue() {
    if (due_) {
        startRead(*std::exchange(due_, std::nullopt));
    }
}

void SelectionReads::startRead(quint64 change) {
    const OfferPlan plan = offers_.current(which_);
    auto receive = [this, offer = plan.offer](const QByteArray& type, int writeEnd) {
        return receive_(offer, type, writeEnd);
    };
    read_ = new OfferRead(plan, receive, catchUp_, limits_, this);
    connect(read_, &OfferRead::finished, this,
            [this, change](ClipRead::Kind kind, const QByteArray& utf8) {
                readEnded(change, kind, utf8);
            });
    read_->start();
}

void SelectionReads::cancelRead() {
    due_.reset();
    // Never called from the read's own signal: it may go at once, closing its pipe.
    delete std::exchange(read_, nullptr);
}

void SelectionReads::readEnded(quint64 change, ClipRead::Kind kind, const QByteArray& utf8) {
    read_->deleteLater();
    read_ = nullptr;
    if (scheduler_.finish(change)) {
        emit readFinished({change, kind, utf8});
    }
}

}  // namespace platform::wayland
