#include "platform/wayland/ClipboardReads.h"

namespace platform::wayland {

using Selection = OfferTracker::Selection;

ClipboardReads::ClipboardReads(Receive receive, Release release, std::chrono::milliseconds bound,
                               QObject* parent)
    : QObject(parent),
      release_(std::move(release)),
      clipboard_(std::make_unique<SelectionReads>(Selection::Clipboard, offers_, receive, bound)),
      primary_(std::make_unique<SelectionReads>(Selection::Primary, offers_, receive, bound)) {}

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
    // The read under way may lose its offer now.
    reads.abandonRead();
    releaseUnused();
    reads.selected(notice);
}

void ClipboardReads::releaseAll() {
    clipboard_->abandonRead();
    primary_->abandonRead();
    offers_.releaseAll();
    releaseUnused();
}

void ClipboardReads::releaseUnused() {
    for (OfferId offer : offers_.takeReleased()) {
        release_(offer);
    }
}

}  // namespace platform::wayland
