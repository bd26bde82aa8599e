#pragma once

#include <QString>
#include <vector>

namespace clip {

class ClipHistory;

/// What the tray icon shows of the history: a line per recent clip, and the count of clips.
struct TraySummary {
    struct Entry {
        int buffer = 0;
        QString caption;  ///< "&3 first line…", ampersands in the text doubled
    };
    std::vector<Entry> entries;  ///< non-empty buffers 0 to 9, in order
    int clipCount = 0;           ///< non-empty buffers of all 18
};

/// Buffers the tray menu lists at most (0 to 9: one access key each).
inline constexpr int kTrayBuffers = 10;
/// Characters of a first line the menu shows before it cuts with "…".
inline constexpr int kTrayLineLimit = 50;

TraySummary summarizeForTray(const ClipHistory& history);

/// A menu line for a buffer's text: its number as access key, then its first line, cut.
QString trayCaption(int buffer, const QString& text);

/// The icon's tooltip: "Pastoro: N clips", then the program folder, so copies that keep their
/// histories in different folders can be told apart (the home folder written as "~").
QString trayToolTip(int clipCount, const QString& folder);

}  // namespace clip
