#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "platform/ClipRead.h"
#include "platform/ClipReadScheduler.h"
#include "platform/wayland/OfferRead.h"
#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/TransferBound.h"

namespace platform::wayland {

/// Counted changes and reads of one selection (the clipboard or the primary selection) whose
/// offers a shared OfferTracker follows: each new content counts as a change, and the
/// scheduler decides which changes are read. A new content cancels the read under way, so
/// an owner that never stops writing or never answers holds up nothing that came after it;
/// a burst of contents that arrive together costs one read.
class SelectionReads : public QObject {
    Q_OBJECT
public:
    /// Asks the owner of `offer` to write `type` into `writeEnd`, which it closes in any case.
    /// False when the request cannot be made.
    using Receive = std::function<bool(OfferId offer, const QByteArray& type, int writeEnd)>;
    using CatchUp = OfferRead::CatchUp;

    SelectionReads(OfferTracker::Selection which, const OfferTracker& offers, Receive receive,
                   CatchUp catchUp, ReadLimits limits, QObject* parent = nullptr);
    ~SelectionReads() override;

    /// The selection got a new content, already told to the tracker; counted once started.
    /// The read under way ends now, its pipe closed, and its result is not delivered.
    void selected(ClipReadScheduler::Notice notice);
    /// The offers are going away for good: the read under way ends now, nothing more is read.
    void stop();

    /// Starts reporting: the content present now is the first change. Selections before
    /// are tracked but not counted.
    void start();
    quint64 changeCount() const { return scheduler_.changeCount(); }
    /// A read is under way, or about to start.
    bool reading() const { return read_ != nullptr || due_.has_value(); }

signals:
    /// A read ended and its change is still the newest (or its owner went).
    void readFinished(const platform::ClipRead& read);

private:
    enum class State { Waiting, Started, Stopped };

    void follow(const ClipReadScheduler::Step& step);
    void startSoon(quint64 change);
    void startDue();
    void startRead(quint64 change);
    /// Ends the read under way (or about to start) without a result.
    void cancelRead();
    void readEnded(quint64 change, ClipRead::Kind kind, const QByteArray& utf8);

    OfferTracker::Selection which_;
    const OfferTracker& offers_;
    Receive receive_;
    CatchUp catchUp_;
    ReadLimits limits_;
    ClipReadScheduler scheduler_;
    State state_ = State::Waiting;
    /// The change whose read starts at the next turn of the event loop.
    std::optional<quint64> due_;
    OfferRead* read_ = nullptr;
};

}  // namespace platform::wayland
