#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "clip/FindInBuffers.h"

namespace clip {

class ClipHistory;

/// Characters of a line the pop-up shows before it cuts with "…".
inline constexpr int kPopupLineLimit = 60;
/// Lines the pop-up's preview shows of the chosen buffer at most.
inline constexpr int kPopupPreviewLines = 12;

/// One line of the pop-up's list: a non-empty buffer.
struct PopupRow {
    int buffer = 0;
    QString line;          ///< its first non-blank line, or the line of the match, cut
    qsizetype length = 0;  ///< the whole buffer's length in characters

    bool operator==(const PopupRow&) const = default;
};

/// What the pop-up lists from: the buffers as they were, and their lengths (counted on the
/// window's thread, where the history keeps them counted).
struct PopupSnapshot {
    FindSnapshot buffers;
    std::array<qsizetype, kBufferCount> lengths{};

    static PopupSnapshot of(const ClipHistory& history);
};

/// What the pop-up lists for a filter: its rows, and each buffer's first match they show.
struct PopupListing {
    std::vector<PopupRow> rows;
    MatchInEach matches{};
};

/// The rows for a filter: every non-empty buffer whose text holds the filter, ignoring case,
/// anywhere in it, in buffer order. Without a filter each row shows the buffer's first
/// non-blank line; with one, the line of the buffer's first match. The search may be narrowed
/// by `starts` (see narrowedStarts). Nothing when cancelled.
std::optional<PopupListing> popupRows(const PopupSnapshot& snapshot, const QString& filter,
                                      const std::atomic<bool>* cancelled = nullptr,
                                      const StartInEach* starts = nullptr);

/// Where the search for `filter` needs to look, given the listing for `earlier` over the same
/// texts: when filter begins with earlier (letters typed on), only the buffers that held
/// earlier can hold filter, and none before its first match there. Nothing when the search
/// must look everywhere.
std::optional<StartInEach> narrowedStarts(const QString& earlier, const PopupListing& listing,
                                          const QString& filter);

/// The line that holds a match, cut to kPopupLineLimit; a match that lies too far into a long
/// line is shown with the text just before it, after a "…".
QString matchLine(QByteArrayView utf8, const FindMatch& match);

/// The first lines of a buffer for the preview: at most kPopupPreviewLines lines, tabs as
/// blanks, and only a bounded beginning of a huge buffer.
QString popupPreview(QByteArrayView utf8);

}  // namespace clip
