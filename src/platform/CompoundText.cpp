#include "platform/CompoundText.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr char kEscape = '\x1B';
constexpr unsigned char kControlSequence = 0x9B;  // CSI: direction changes
constexpr QByteArrayView kUtf8Start("\x1B%G");
constexpr QByteArrayView kUtf8End("\x1B%@");
constexpr QByteArrayView kReplacement("\xEF\xBF\xBD");

bool isIntermediate(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x2F;
}

/// What one half of the code table (GL: 0x20-0x7F, GR: 0xA0-0xFF) holds now.
struct Half {
    /// ASCII (GL) or the right half of ISO 8859-1 (GR); else a set not decoded here, whose
    /// characters take `width` bytes.
    bool latin1 = true;
    int width = 1;
    /// Bytes of the current character of an unknown set seen so far.
    int partial = 0;

    void designate(bool isLatin1, int bytesPerCharacter) {
        latin1 = isLatin1;
        width = bytesPerCharacter;
        partial = 0;
    }
};

class Decoder {
public:
    explicit Decoder(QByteArrayView in) : in_(in) { out_.reserve(in.size()); }

    QByteArray run() {
        while (at_ < in_.size()) {
            const auto byte = static_cast<unsigned char>(in_[at_]);
            if (byte == static_cast<unsigned char>(kEscape)) {
                escape();
            } else if (byte == kControlSequence) {
                controlSequence();
            } else if (byte >= 0x80 && byte < 0xA0) {
                ++at_;  // C1 controls have no place in a text
            } else if (byte >= 0xA0) {
                character(gr_, byte);
            } else if (byte > 0x20 && byte < 0x7F) {
                character(gl_, byte);
            } else {
                out_ += char(byte);  // space, delete and C0 controls (tab, newline) as they are
                ++at_;
            }
        }
        return std::move(out_);
    }

private:
    void character(Half& half, unsigned char byte) {
        ++at_;
        if (half.latin1) {
            appendLatin1(byte);
            return;
        }
        if (half.partial == 0) {
            out_.append(kReplacement);
        }
        half.partial = (half.partial + 1) % half.width;
    }

    void appendLatin1(unsigned char byte) {
        if (byte < 0x80) {
            out_ += char(byte);
        } else {
            out_ += char(0xC0 | (byte >> 6));
            out_ += char(0x80 | (byte & 0x3F));
        }
    }

    /// ESC, intermediates 0x20-0x2F, a final byte 0x30-0x7E.
    void escape() {
        const qsizetype start = at_ + 1;
        qsizetype end = start;
        while (end < in_.size() && isIntermediate(static_cast<unsigned char>(in_[end]))) {
            ++end;
        }
        if (end == in_.size()) {
            at_ = end;  // cut short: nothing more to decode
            return;
        }
        const QByteArrayView sequence = in_.sliced(start, end + 1 - start);
        at_ = end + 1;
        if (sequence == kUtf8Start.sliced(1)) {
            utf8Segment();
        } else if (sequence.startsWith("%/")) {
            extendedSegment();
        } else {
            designate(sequence);
        }
    }

    /// The sequences that say which set a half holds (ISO 2022 94-, 96- and 94^2-sets).
    void designate(QByteArrayView sequence) {
        const char final = sequence.back();
        const QByteArrayView intermediates = sequence.chopped(1);
        if (intermediates == "(") {
            gl_.designate(final == 'B', 1);
        } else if (intermediates == ")") {
            gr_.designate(false, 1);
        } else if (intermediates == "-") {
            gr_.designate(final == 'A', 1);
        } else if (intermediates == "$(" || intermediates == "$") {
            gl_.designate(false, 2);
        } else if (intermediates == "$)") {
            gr_.designate(false, 2);
        }
        // Anything else (returns to ISO 2022, versions) changes no set: dropped.
    }

    void utf8Segment() {
        const qsizetype end = in_.indexOf(kUtf8End, at_);
        const qsizetype stop = end < 0 ? in_.size() : end;
        out_.append(in_.sliced(at_, stop - at_));
        at_ = end < 0 ? stop : stop + kUtf8End.size();
    }

    /// ESC % / F M L and (M - 128) * 128 + (L - 128) bytes in an encoding named inside:
    /// one replacement for all of it.
    void extendedSegment() {
        if (at_ + 2 > in_.size()) {
            at_ = in_.size();
            return;
        }
        const qsizetype length = qsizetype(static_cast<unsigned char>(in_[at_]) & 0x7F) * 128 +
                                 (static_cast<unsigned char>(in_[at_ + 1]) & 0x7F);
        at_ = std::min(in_.size(), at_ + 2 + length);
        out_.append(kReplacement);
    }

    /// CSI, parameters 0x30-0x3F, intermediates 0x20-0x2F, a final byte 0x40-0x7E.
    void controlSequence() {
        ++at_;
        while (at_ < in_.size()) {
            const auto byte = static_cast<unsigned char>(in_[at_++]);
            if (byte >= 0x40) {
                return;
            }
        }
    }

    QByteArrayView in_;
    qsizetype at_ = 0;
    QByteArray out_;
    Half gl_;
    Half gr_;
};

}  // namespace

QByteArray utf8FromCompoundText(QByteArrayView compound) {
    return Decoder(compound).run();
}

}  // namespace platform
