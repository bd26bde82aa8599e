#pragma once

#include <QByteArray>
#include <QMetaType>
#include <chrono>

namespace platform {

/// The most one read of the clipboard takes: far above the largest texts people copy (a few
/// hundred MB have been tested), and within what a desktop can spare for a moment. Past it the
/// read is given up, so an owner that sends without end cannot exhaust memory.
inline constexpr qsizetype kTransferCeiling = qsizetype(512) << 20;

/// How long a read may wait for an owner that is still there and was not replaced: an office
/// suite takes over a minute to hand over a few MB. The read runs in the background, so the
/// windows never wait for it; a newer copy or the owner's exit ends it at once.
inline constexpr std::chrono::seconds kSlowOwnerBound{600};

/// What one read of the clipboard found, tagged with the change notification it belongs to.
struct ClipRead {
    enum class Kind {
        Text,        ///< `utf8` holds the clipboard's text
        NoText,      ///< the clipboard holds no text (empty, or only other types such as images)
        Secret,      ///< marked secret by a password manager; the text was not fetched
        Unanswered,  ///< the owner did not answer in time: nothing is known, treat as unchanged
        OwnerGone,   ///< the owner quit and took the content with it: not a new content
        TooLarge,    ///< the text passed kTransferCeiling: the read was given up, nothing taken
    };

    quint64 change = 0;
    Kind kind = Kind::Unanswered;
    /// The text as buffers hold it (see heldUtf8): shared, never a decoded copy.
    QByteArray utf8;

    /// Whether this read tells what the clipboard holds now (a text, possibly empty).
    bool knowsText() const { return kind == Kind::Text || kind == Kind::NoText; }
};

/// The newest text a backend knows after `read` (what Paste inserts): a text, or nothing after
/// an empty clipboard, a secret or an owner that quit; a read without an answer leaves the last
/// one standing.
inline void keepKnownText(QByteArray& known, const ClipRead& read) {
    if (read.knowsText()) {
        known = read.utf8;
    } else if (read.kind != ClipRead::Kind::Unanswered) {
        known.clear();
    }
}

}  // namespace platform

Q_DECLARE_METATYPE(platform::ClipRead)
