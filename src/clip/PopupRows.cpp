#include "clip/PopupRows.h"

#include "clip/ClipHistory.h"
#include "clip/LineCut.h"
#include "clip/TextCount.h"
#include "platform/Utf8Text.h"

#include <algorithm>

namespace clip {

namespace {

// A character takes at most four bytes: this many bytes hold a whole line as shown.
constexpr qsizetype kLineBytes = qsizetype(4) * (kPopupLineLimit + 1);
// Characters a match too far into its line is shown after.
constexpr int kLeadBeforeMatch = 12;
constexpr qsizetype kPreviewBytes = 16 * 1024;

QString firstLine(QByteArrayView utf8) {
    return cutLine(platform::beginningOfUtf8(platform::fromFirstNonBlankLine(utf8), kLineBytes),
                   kPopupLineLimit);
}

}  // namespace

PopupSnapshot PopupSnapshot::of(const ClipHistory& history) {
    PopupSnapshot snapshot{FindSnapshot::of(history)};
    for (int n = 0; n < kBufferCount; ++n) {
        snapshot.lengths[std::size_t(n)] = history.characterCount(n);
    }
    return snapshot;
}

QString matchLine(QByteArrayView utf8, const FindMatch& match) {
    // Only a bounded stretch before the match is looked at, however long its line.
    const qsizetype lookBack = std::max(qsizetype(0), match.at - kLineBytes);
    qsizetype lineStart = match.at;
    while (lineStart > lookBack && utf8[lineStart - 1] != '\n' && utf8[lineStart - 1] != '\r') {
        --lineStart;
    }
    const bool startSeen =
        lineStart == 0 || utf8[lineStart - 1] == '\n' || utf8[lineStart - 1] == '\r';
    const QByteArrayView upToMatchEnd = utf8.sliced(lineStart, match.at + match.length - lineStart);
    if (startSeen && characterCount(upToMatchEnd) <= kPopupLineLimit) {
        return cutLine(platform::beginningOfUtf8(utf8.sliced(lineStart), kLineBytes),
                       kPopupLineLimit);
    }
    // Far into the line: a little of what comes before the match, then the match.
    qsizetype from = match.at;
    for (int k = 0; k < kLeadBeforeMatch && from > lineStart; ++k) {
        do {
            --from;
        } while (from > lineStart && (static_cast<unsigned char>(utf8[from]) & 0xC0) == 0x80);
    }
    return QChar(0x2026) +
           cutLine(platform::beginningOfUtf8(utf8.sliced(from), kLineBytes), kPopupLineLimit - 1);
}

std::optional<PopupListing> popupRows(const PopupSnapshot& snapshot, const QString& filter,
                                      const std::atomic<bool>* cancelled,
                                      const StartInEach* starts) {
    const auto& texts = snapshot.buffers.texts;
    PopupListing listing;
    if (!filter.isEmpty()) {
        const auto found = firstMatchInEach(snapshot.buffers, filter, cancelled, starts);
        if (!found) {
            return std::nullopt;
        }
        listing.matches = *found;
    }
    for (int n = 0; n < kBufferCount; ++n) {
        const auto i = std::size_t(n);
        const std::optional<FindMatch>& match = listing.matches[i];
        if (texts[i].isEmpty() || (!filter.isEmpty() && !match)) {
            continue;
        }
        const QString line = match ? matchLine(texts[i], *match) : firstLine(texts[i]);
        listing.rows.push_back({n, line, snapshot.lengths[i]});
    }
    return listing;
}

std::optional<StartInEach> narrowedStarts(const QString& earlier, const PopupListing& listing,
                                          const QString& filter) {
    // Matching folds case letter by letter, so a match of filter begins with one of earlier.
    if (earlier.isEmpty() || !filter.startsWith(earlier, Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    StartInEach starts{};
    for (std::size_t n = 0; n < starts.size(); ++n) {
        if (listing.matches[n]) {
            starts[n] = listing.matches[n]->at;
        }
    }
    return starts;
}

QString popupPreview(QByteArrayView utf8) {
    QString text = platform::beginningOfUtf8(utf8, kPreviewBytes);
    qsizetype end = -1;
    for (int line = 0; line < kPopupPreviewLines; ++line) {
        end = text.indexOf(QLatin1Char('\n'), end + 1);
        if (end < 0) {
            break;
        }
    }
    if (end >= 0) {
        text.truncate(end);
    }
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

}  // namespace clip
