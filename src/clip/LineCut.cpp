/*
 * Cuts a text to its first line for a one-line view, counting a surrogate pair as one character so
 * it is never split.
 */
#include "clip/LineCut.h"

namespace clip {

QString cutLine(const QString& text, int limit) {
    qsizetype end = 0;
    int characters = 0;
    while (end < text.size() && characters < limit && text[end] != QLatin1Char('\n') &&
           text[end] != QLatin1Char('\r')) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
        ++characters;
    }
    // The ellipsis comes on top of limit: "abc" at 2 gives "ab…".
    const bool cut =
        end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r');
    QString line = text.left(end);
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (cut) {
        line += QChar(0x2026);
    }
    return line;
}

}  // namespace clip
