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

}  // namespace clip
