#include "clip/SelectionSettle.h"

namespace clip {

void SelectionSettle::take(const platform::ClipRead& read, TimePoint now) {
    using Kind = platform::ClipRead::Kind;
    if (read.kind == Kind::Text) {
        if (!pending_ || *pending_ != read.utf8) {
            pending_ = read.utf8;
            stableSince_ = now;
        }
    } else if (read.kind == Kind::Secret || read.kind == Kind::NoText ||
               read.kind == Kind::TooLarge) {
        pending_.reset();
    }
}

std::optional<QByteArray> SelectionSettle::due(TimePoint now, bool buttonHeld,
                                               const QByteArray& buffer0) {
    if (!pending_) {
        return std::nullopt;
    }
    if (buttonHeld) {
        stableSince_ = now;
        return std::nullopt;
    }
    if (now - stableSince_ < kSettle) {
        return std::nullopt;
    }
    std::optional<QByteArray> text;
    text.swap(pending_);
    if (text->isEmpty() || *text == buffer0) {
        return std::nullopt;
    }
    return text;
}

}  // namespace clip
