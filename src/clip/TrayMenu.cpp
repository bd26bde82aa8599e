/*
 * Words what the tray shows: summarizeForTray counts the non-empty buffers and has trayCaption
 * label the first few, and trayToolTip puts the count and the folder into text.
 */
#include "clip/TrayMenu.h"

#include "clip/ClipHistory.h"
#include "clip/LineCut.h"
#include "clip/Texts.h"
#include "platform/Utf8Text.h"

#include <QDir>

namespace clip {

QString trayCaption(int buffer, const QString& text) {
    QString line = cutLine(text, kTrayLineLimit);
    // Doubled after the cut, so no pair is split and the limit counts visible characters: "a&b" in
    // buffer 3 gives "&3 a&&b".
    line.replace(QLatin1Char('&'), QStringLiteral("&&"));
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
            const QString beginning =
                platform::beginningOfUtf8(platform::fromFirstNonBlankLine(history.bytes(n)),
                                          qsizetype(4) * (kTrayLineLimit + 1));
            // Keeps the buffer's own number, since empty buffers leave gaps.
            summary.entries.push_back({n, trayCaption(n, beginning)});
        }
    }
    return summary;
}

QString trayToolTip(int clipCount, const QString& folder) {
    const QString count = clipCount == 1 ? kTrayToolTipOne : kTrayToolTip.arg(clipCount);
    const QString home = QDir::homePath();
    QString shown = QDir::cleanPath(folder);
    // The slash keeps siblings apart: with home /home/a, /home/ab stays as it is.
    if (shown == home || shown.startsWith(home + QLatin1Char('/'))) {
        shown = QLatin1Char('~') + shown.mid(home.size());
    }
    return shown.isEmpty() ? count : count + QLatin1Char('\n') + shown;
}

}  // namespace clip
