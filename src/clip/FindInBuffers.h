#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <optional>

#include "clip/ClipHistory.h"

namespace clip {

/// What Find searches: the buffers' texts and the revisions they had when they were taken, so a
/// late result can tell whether the history changed meanwhile.
struct FindSnapshot {
    std::array<QByteArray, kBufferCount> texts{};  ///< as held: UTF-8
    std::array<quint64, kBufferCount> revisions{};

    /// The history as it is now (cheap: the texts are shared, not copied).
    static FindSnapshot of(const ClipHistory& history);
    /// Whether the history still holds exactly these texts.
    bool matches(const FindSnapshot& other) const { return revisions == other.revisions; }
};

/// Where a text was found: the buffer and the match's place in its UTF-8 bytes.
struct FindMatch {
    int buffer = -1;
    qsizetype at = 0;
    qsizetype length = 0;

    bool operator==(const FindMatch&) const = default;
};

/// Where a search starts: a buffer, and a byte in it (a character boundary).
struct FindStart {
    FindStart(int buffer, qsizetype at = 0) : buffer(buffer), at(at) {}  // NOLINT: a buffer
    int buffer = 0;
    qsizetype at = 0;
};

/// Where Find next starts: just after the current match, so later matches in the same buffer
/// come first; buffer 0 when there is none.
FindStart findStartAfter(const std::optional<FindMatch>& currentMatch);

/// Searches the buffers for needle, ignoring case: buffer `start.buffer` from `start.at`, the
/// buffers after it to 17, then from 0 on, and last the part of the first buffer before
/// `start.at`, so every text is searched once. The work is split across threads; the result is
/// the first match in that order, the same as a search on one thread. Nothing for an empty
/// needle, no match, or a cancelled search. `threads` 0 takes one a core.
std::optional<FindMatch> findInBuffers(const FindSnapshot& snapshot, const QString& needle,
                                       FindStart start,
                                       const std::atomic<bool>* cancelled = nullptr,
                                       unsigned threads = 0);

/// A match, or none, for each buffer.
using MatchInEach = std::array<std::optional<FindMatch>, kBufferCount>;
/// Where each buffer's search starts (a byte at a character boundary); a buffer without a
/// start is not searched.
using StartInEach = std::array<std::optional<qsizetype>, kBufferCount>;

/// Each buffer's first match of needle, ignoring case: the same slices and threads as
/// findInBuffers, with every buffer searched only up to its first match, from its start in
/// `starts` when given, else from its beginning. All empty for an empty needle; nothing for a
/// cancelled search.
std::optional<MatchInEach> firstMatchInEach(const FindSnapshot& snapshot, const QString& needle,
                                            const std::atomic<bool>* cancelled = nullptr,
                                            const StartInEach* starts = nullptr);

/// The position in a box's document of a place in the text it shows: the box takes CR LF as
/// one line break.
int documentPosition(const QString& text, qsizetype at);

/// Where in a box showing `utf8` a match starts and ends (document positions).
std::pair<int, int> matchInBox(const QByteArray& utf8, const FindMatch& match);

}  // namespace clip
