/*
 * Converts between Windows-1252 bytes and text with one table, indexed when decoding and searched
 * when encoding, so every byte survives the round trip.
 */
#include "help/CodePage.h"

#include <algorithm>
#include <iterator>

namespace help {

namespace {

// The characters of the bytes 0x80..0x9F.
constexpr char16_t k80To9F[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString fromWindows1252(const QByteArray& bytes) {
    // Latin-1 gives each byte the character of the same number, which leaves only 0x80 to 0x9F to
    // correct.
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) {
            c = QChar(k80To9F[c.unicode() - 0x80]);
        }
    }
    return text;
}

std::optional<QByteArray> toWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += char(u);
            continue;
        }
        const auto* at = std::find(std::begin(k80To9F), std::end(k80To9F), u);
        // Also reached by either half of a surrogate pair, and by U+0080, whose byte stands for
        // U+20AC.
        if (at == std::end(k80To9F)) {
            return std::nullopt;
        }
        // The position gives the byte: U+201A at index 2 becomes 0x82.
        bytes += char(0x80 + (at - std::begin(k80To9F)));
    }
    return bytes;
}

}  // namespace help
