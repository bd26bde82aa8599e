#include "clip/TextCount.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace clip {

qsizetype characterCount(QStringView text) {
    qsizetype pairs = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i + 1 < size; ++i) {
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return size - pairs;
}

qsizetype characterCount(QByteArrayView utf8) {
    // A continuation byte is 10xxxxxx. Eight bytes at a time: a byte's top bit set and the
    // next bit clear; huge buffers are counted at each capture, so this loop matters.
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    const char* at = utf8.data();
    const char* const end = at + utf8.size();
    qsizetype continuations = 0;
    for (; end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        continuations += std::popcount(word & ~(word << 1) & kTopBits);
    }
    for (; at < end; ++at) {
        continuations += (static_cast<unsigned char>(*at) & 0xC0) == 0x80 ? 1 : 0;
    }
    return utf8.size() - continuations;
}

}  // namespace clip
