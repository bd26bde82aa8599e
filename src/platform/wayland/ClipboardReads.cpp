/*
 * Passes device events to one OfferTracker, which both SelectionReads are built on, and turns a
 * selection event into a fixed sequence. The tracker records the change first, then that
 * selection's reads are told, and last the offers this freed go to the release function. An event
 * for one selection leaves the other's read alone, though it may free offers that neither came to
 * hold.
 */
#include "platform/wayland/ClipboardReads.h"

namespace platform::wayland {

using Selection = OfferTracker::Selection;

ClipboardReads::ClipboardReads(Receive receive, Release release, CatchUp catchUp, ReadLimits limits,
                               QObject* parent)
    : QObject(parent),
      release_(std::move(release)),
      clipboard_(std::make_unique<SelectionReads>(Selection::Clipboard, offers_, receive, catchUp,
                                                  limits)),
      primary_(std::make_unique<SelectionReads>(Selection::Primary, offers_, receive, catchUp,
                                                limits)) {}

ClipboardReads::~ClipboardReads() = default;

void ClipboardReads::offerIntroduced(OfferId offer) {
    offers_.offerIntroduced(offer);
}

void ClipboardReads::typeOffered(OfferId offer, const QByteArray& type) {
    offers_.typeOffered(offer, type);
}

void ClipboardReads::clipboardSelected(OfferId offer) {
    select(*clipboard_, Selection::Clipboard, offer);
}

void ClipboardReads::primarySelected(OfferId offer) {
    select(*primary_, Selection::Primary, offer);
}

void ClipboardReads::select(SelectionReads& reads, Selection which, OfferId offer) {
    const ClipReadScheduler::Notice notice = offers_.selected(which, offer);
    // The read under way ends here, before its offer is released.
    reads.selected(notice);
    releaseUnused();
}

// Both reads stop first, so no offer is destroyed while a read may still be using it.
void ClipboardReads::releaseAll() {
    clipboard_->stop();
    primary_->stop();
    offers_.releaseAll();
    releaseUnused();
}

void ClipboardReads::releaseUnused() {
    // takeReleased() empties the tracker's list, so an offer queued once is destroyed once.
    for (OfferId offer : offers_.takeReleased()) {
        release_(offer);
    }
}

}  // namespace platform::wayland
