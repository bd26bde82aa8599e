#pragma once

#include <QObject>
#include <chrono>
#include <functional>

#include "platform/ClipRead.h"
#include "platform/ClipReadScheduler.h"
#include "platform/wayland/OfferTracker.h"

namespace platform::wayland {

class OfferRead;

/// Counted changes and reads of one selection (the clipboard or the primary selection) whose
/// offers a shared OfferTracker follows: each new content counts as a change, and the
/// scheduler decides which changes are read.
class SelectionReads : public QObject {
    Q_OBJECT
public:
    /// Asks the owner of `offer` to write `type` into `writeEnd`, which it closes in any case.
    /// False when the request cannot be made.
    using Receive = std::function<bool(OfferId offer, const QByteArray& type, int writeEnd)>;

    SelectionReads(OfferTracker::Selection which, const OfferTracker& offers, Receive receive,
                   std::chrono::milliseconds bound, QObject* parent = nullptr);
    ~SelectionReads() override;

    /// The selection got a new content, already told to the tracker; counted once started.
    void selected(ClipReadScheduler::Notice notice);
    /// Nothing more is fetched for the read under way (its offer is about to go).
    void abandonRead();

    /// Starts reporting: the content present now is the first change. Selections before
    /// are tracked but not counted.
    void start();
    quint64 changeCount() const { return scheduler_.changeCount(); }
    /// A read is under way.
    bool reading() const { return read_ != nullptr; }

signals:
    /// A change was counted.
    void changed();
    /// A read ended and its change is still the newest (or its owner went).
    void readFinished(const platform::ClipRead& read);

private:
    void notify(ClipReadScheduler::Notice notice);
    void follow(const ClipReadScheduler::Step& step);
    void startRead(quint64 change);
    void readEnded(quint64 change, ClipRead::Kind kind, const QByteArray& utf8);

    OfferTracker::Selection which_;
    const OfferTracker& offers_;
    Receive receive_;
    std::chrono::milliseconds bound_;
    ClipReadScheduler scheduler_;
    bool started_ = false;
    OfferRead* read_ = nullptr;
};

}  // namespace platform::wayland
