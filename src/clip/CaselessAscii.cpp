#include "clip/CaselessAscii.h"

#include <QChar>
#include <algorithm>
#include <array>

namespace clip {

namespace {

// Positions compared in one go: a fixed count the compiler turns into vector instructions.
constexpr qsizetype kBlock = 64;

unsigned char lowerAscii(unsigned char c) {
    return static_cast<unsigned char>(c + (static_cast<unsigned char>(c - 'A') < 26 ? 32 : 0));
}

}  // namespace

bool isAscii(QByteArrayView bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + kBlock <= size; i += kBlock) {
        unsigned char any = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            any |= b[i + k];
        }
        if (any >= 0x80) {
            return false;
        }
    }
    return std::all_of(b + i, b + size, [](unsigned char c) { return c < 0x80; });
}

std::optional<CaselessAscii> CaselessAscii::of(const QString& needle) {
    if (needle.isEmpty()) {
        return std::nullopt;
    }
    QByteArray folded;
    folded.reserve(needle.size());
    for (const QChar c : needle) {
        // Folded one unit at a time, as the case-insensitive compare does; a surrogate is
        // never ASCII.
        const char32_t f =
            c.isSurrogate() ? c.unicode() : QChar::toCaseFolded(char32_t(c.unicode()));
        if (f >= 0x80) {
            return std::nullopt;
        }
        folded.append(static_cast<char>(f));
    }
    return CaselessAscii(std::move(folded));
}

bool CaselessAscii::matchesAt(const unsigned char* at) const {
    for (qsizetype k = 0; k < folded_.size(); ++k) {
        if (lowerAscii(at[k]) != static_cast<unsigned char>(folded_[k])) {
            return false;
        }
    }
    return true;
}

qsizetype CaselessAscii::indexIn(QByteArrayView text) const {
    const qsizetype length = folded_.size();
    const qsizetype starts = text.size() - length + 1;
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto first = static_cast<unsigned char>(folded_.front());
    const auto last = static_cast<unsigned char>(folded_.back());
    // Only a start whose first and last bytes both fit is compared in full.
    const auto candidate = [&](qsizetype i) {
        return lowerAscii(t[i]) == first && lowerAscii(t[i + length - 1]) == last;
    };
    qsizetype block = 0;
    for (; block + kBlock <= starts; block += kBlock) {
        std::array<unsigned char, kBlock> hit{};
        unsigned char any = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            // Both compared without a branch, so the block goes through vector instructions.
            hit[std::size_t(k)] =
                static_cast<unsigned char>(lowerAscii(t[block + k]) == first) &
                static_cast<unsigned char>(lowerAscii(t[block + k + length - 1]) == last);
            any |= hit[std::size_t(k)];
        }
        if (any == 0) {
            continue;
        }
        for (qsizetype k = 0; k < kBlock; ++k) {
            if (hit[std::size_t(k)] != 0 && matchesAt(t + block + k)) {
                return block + k;
            }
        }
    }
    for (qsizetype i = block; i < starts; ++i) {
        if (candidate(i) && matchesAt(t + i)) {
            return i;
        }
    }
    return -1;
}

}  // namespace clip
