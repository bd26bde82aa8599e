#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/ClipRead.h"
#include "platform/ClipReadScheduler.h"
#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/TransferBound.h"

namespace platform::wayland {

class OfferRead;

/// Turns a data-control device's events into counted changes and reads of the clipboard:
/// offers are tracked, each clipboard selection counts as a change, and the scheduler decides
/// which changes are read. Knows nothing of Wayland: the backend passes the events on and
/// makes the requests through the two functions it gives.
class ClipboardReads : public QObject {
    Q_OBJECT
public:
    /// Asks the owner of `offer` to write `type` into `writeEnd`, which it closes in any case.
    /// False when the request cannot be made.
    using Receive = std::function<bool(OfferId offer, const QByteArray& type, int writeEnd)>;
    /// Destroys an offer that no event can name any more.
    using Release = std::function<void(OfferId offer)>;

    ClipboardReads(Receive receive, Release release, std::chrono::milliseconds bound = kReadBound,
                   QObject* parent = nullptr);
    ~ClipboardReads() override;

    void offerIntroduced(OfferId offer);
    void typeOffered(OfferId offer, const QByteArray& type);
    void clipboardSelected(OfferId offer);
    void primarySelected(OfferId offer);
    /// The device went away: every offer is released and nothing more is fetched.
    void releaseAll();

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
    void releaseUnused();

    Receive receive_;
    Release release_;
    std::chrono::milliseconds bound_;
    OfferTracker offers_;
    ClipReadScheduler scheduler_;
    bool started_ = false;
    OfferRead* read_ = nullptr;
};

}  // namespace platform::wayland
