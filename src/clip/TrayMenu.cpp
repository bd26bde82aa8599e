#include "clip/TrayMenu.h"

#include "clip/ClipHistory.h"
#include "clip/Texts.h"
#include "platform/Utf8Text.h"

#include <QDir>
#include <algorithm>

namespace clip {

QString trayCaption(int buffer, const QString& text) {
    // Only the beginning of a huge buffer is looked at.
    qsizetype end = 0;
    int characters = 0;
    while (end < text.size() && characters < kTrayLineLimit && text[end] != QLatin1Char('\n') &&
           text[end] != QLatin1Char('\r')) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
        ++characters;
    }
    const bool cut =
        end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r');
    QString line = text.left(end);
    line.replace(QLatin1Char('&'), QStringLiteral("&&"));
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (cut) {
        line += QChar(0x2026);
    }
    return QStringLiteral("&%1 ").arg(buffer) + line;
}

TraySummary summarizeForTray(const ClipHistory& history) {
    TraySummary summary;
    for (int n = 0; n < ClipHistory::historyLimit; ++n) {
        if (history.bytes(n).isEmpty()) {
            continue;
        }
        ++summary.clipCount;
        if (n < kTrayBuffers) {
            // Only the beginning is decoded: a character takes at most four bytes.
            const QByteArrayView bytes = platform::fromFirstNonBlankLine(history.bytes(n));
            const QString beginning = platform::textOfUtf8(
                bytes.first(std::min(bytes.size(), qsizetype(4) * (kTrayLineLimit + 1))));
            summary.entries.push_back({n, trayCaption(n, beginning)});
        }
    }
    return summary;
}

QString trayToolTip(int clipCount, const QString& folder) {
    const QString count = clipCount == 1 ? kTrayToolTipOne : kTrayToolTip.arg(clipCount);
    const QString home = QDir::homePath();
    QString shown = QDir::cleanPath(folder);
    if (shown == home || shown.startsWith(home + QLatin1Char('/'))) {
        shown = QLatin1Char('~') + shown.mid(home.size());
    }
    return shown.isEmpty() ? count : count + QLatin1Char('\n') + shown;
}

}  // namespace clip
