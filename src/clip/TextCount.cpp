#include "clip/TextCount.h"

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
    qsizetype continuations = 0;
    for (const char c : utf8) {
        continuations += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 1 : 0;
    }
    return utf8.size() - continuations;
}

}  // namespace clip
