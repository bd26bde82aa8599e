#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "platform/wayland/OfferTracker.h"
#include "platform/wayland/SelectionReads.h"
#include "platform/wayland/TransferBound.h"

namespace platform::wayland {

/// Turns a data-control device's events into counted changes and reads of the clipboard and
/// of the primary selection: offers are tracked and released once unused, and each selection
/// is read on its own. Knows nothing of Wayland: the backend passes the events on and makes
/// the requests through the functions it gives.
class ClipboardReads : public QObject {
    Q_OBJECT
public:
    using Receive = SelectionReads::Receive;
    using CatchUp = SelectionReads::CatchUp;
    /// Destroys an offer that no event can name any more.
    using Release = std::function<void(OfferId offer)>;

    ClipboardReads(Receive receive, Release release, CatchUp catchUp, ReadLimits limits = {},
                   QObject* parent = nullptr);
    ~ClipboardReads() override;

    void offerIntroduced(OfferId offer);
    void typeOffered(OfferId offer, const QByteArray& type);
    void clipboardSelected(OfferId offer);
    void primarySelected(OfferId offer);
    /// The device went away: the reads under way end, every offer is released and nothing
    /// more is fetched.
    void releaseAll();

    /// Each selection is counted and read from its start() on.
    SelectionReads& clipboard() { return *clipboard_; }
    SelectionReads& primary() { return *primary_; }

private:
    void select(SelectionReads& reads, OfferTracker::Selection which, OfferId offer);
    void releaseUnused();

    Release release_;
    OfferTracker offers_;
    std::unique_ptr<SelectionReads> clipboard_;
    std::unique_ptr<SelectionReads> primary_;
};

}  // namespace platform::wayland
