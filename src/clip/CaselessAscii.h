#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace clip {

/// Whether every byte is ASCII: such UTF-8 is its own text, one byte a character.
bool isAscii(QByteArrayView bytes);

/// A needle searched straight in ASCII bytes, ignoring case, with the result
/// QString::indexOf(needle, 0, Qt::CaseInsensitive) gives on the decoded text, at a fraction
/// of its cost: there is no decoding, and blocks of bytes are compared at once.
class CaselessAscii {
public:
    /// Nothing when the needle is empty or its case-folded form is not all ASCII (then no
    /// shortcut is exact).
    static std::optional<CaselessAscii> of(const QString& needle);

    /// The first byte where the needle starts in ASCII `text`, or -1.
    qsizetype indexIn(QByteArrayView text) const;

private:
    explicit CaselessAscii(QByteArray folded) : folded_(std::move(folded)) {}

    bool matchesAt(const unsigned char* at) const;

    QByteArray folded_;  ///< the needle folded: lower case
};

}  // namespace clip
