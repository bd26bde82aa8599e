#include "clip/FindInBuffers.h"

#include "clip/CaselessAscii.h"
#include "platform/Utf8Text.h"

#include <QStringView>
#include <algorithm>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace clip {

namespace {

// Each thread takes slices of this many bytes, so one huge buffer is shared out too and a
// cancel is seen within a few milliseconds. A slice is decoded on its thread, so no decoded
// copy of a whole buffer is ever made.
constexpr qsizetype kSliceBytes = qsizetype(1) << 20;

using platform::characterBoundaryFrom;

/// The byte offset in valid UTF-8 where the text's UTF-16 unit `units` starts.
qsizetype byteOfUnit(QByteArrayView utf8, qsizetype units) {
    qsizetype i = 0;
    while (i < utf8.size() && units > 0) {
        units -= static_cast<unsigned char>(utf8[i]) >= 0xF0 ? 2 : 1;
        ++i;
        i = characterBoundaryFrom(utf8, i);
    }
    return i;
}

/// A part of one buffer where a match may start.
struct Slice {
    int buffer = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

/// Adds the slices where a match may start in buffer n's bytes [begin, end).
void addSlices(std::vector<Slice>& slices, const FindSnapshot& snapshot, int n, qsizetype begin,
               qsizetype end) {
    const QByteArray& text = snapshot.texts[std::size_t(n)];
    end = std::min(end, text.size());
    while (begin < end) {
        const qsizetype sliceEnd = characterBoundaryFrom(text, std::min(begin + kSliceBytes, end));
        slices.push_back({n, begin, sliceEnd});
        begin = sliceEnd;
    }
}

std::vector<Slice> slicesInOrder(const FindSnapshot& snapshot, FindStart start) {
    std::vector<Slice> slices;
    const qsizetype whole = std::numeric_limits<qsizetype>::max();
    addSlices(slices, snapshot, start.buffer, start.at, whole);
    for (int step = 1; step < kBufferCount; ++step) {
        addSlices(slices, snapshot, (start.buffer + step) % kBufferCount, 0, whole);
    }
    addSlices(slices, snapshot, start.buffer, 0, start.at);
    return slices;
}

/// What is searched for, with its shortcut for ASCII text when it has one.
struct Needle {
    explicit Needle(const QString& text) : text(text), ascii(CaselessAscii::of(text)) {}

    QString text;
    std::optional<CaselessAscii> ascii;
};

/// Where the needle first starts in a part of a buffer: a byte, and the bytes it takes.
std::optional<std::pair<qsizetype, qsizetype>> findInPart(QByteArrayView part,
                                                          const Needle& needle) {
    // Nearly all text is ASCII: searched as bytes, one byte a character, nothing decoded.
    if (needle.ascii && isAscii(part)) {
        const qsizetype at = needle.ascii->indexIn(part);
        return at < 0 ? std::nullopt : std::optional(std::pair(at, needle.text.size()));
    }
    const QString decoded = platform::textOfUtf8(part);
    const qsizetype at = decoded.indexOf(needle.text, 0, Qt::CaseInsensitive);
    if (at < 0) {
        return std::nullopt;
    }
    const qsizetype start = byteOfUnit(part, at);
    return std::pair(start, byteOfUnit(part, at + needle.text.size()) - start);
}

/// The first match starting in a slice (it may end beyond it).
std::optional<FindMatch> findInSlice(const FindSnapshot& snapshot, const Slice& slice,
                                     const Needle& needle) {
    const QByteArrayView text(snapshot.texts[std::size_t(slice.buffer)]);
    // A UTF-16 unit of a match takes at most three bytes, whatever its case.
    const qsizetype reach =
        characterBoundaryFrom(text, std::min(text.size(), slice.end + 3 * needle.text.size()));
    const auto found = findInPart(text.sliced(slice.begin, reach - slice.begin), needle);
    if (!found || slice.begin + found->first >= slice.end) {
        return std::nullopt;
    }
    return FindMatch{slice.buffer, slice.begin + found->first, found->second};
}

/// Lowers an atomic index to i unless it is lower already.
void lowerTo(std::atomic<std::size_t>& index, std::size_t i) {
    std::size_t known = index.load();
    while (i < known && !index.compare_exchange_weak(known, i)) {
    }
}

/// Searches the slices on `threads` threads (0: one a core), in order, each slice that `needed`
/// still wants; `foundAt` hears of each slice with a match. Gives the matches by slice.
std::vector<std::optional<FindMatch>> searchSlices(
    const FindSnapshot& snapshot, const std::vector<Slice>& slices, const Needle& needle,
    const std::atomic<bool>* cancelled, unsigned threads,
    const std::function<bool(std::size_t)>& needed,
    const std::function<void(std::size_t)>& foundAt) {
    std::vector<std::optional<FindMatch>> found(slices.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= slices.size() || (cancelled && cancelled->load())) {
                return;
            }
            if (!needed(i)) {
                continue;
            }
            found[i] = findInSlice(snapshot, slices[i], needle);
            if (found[i]) {
                foundAt(i);
            }
        }
    };
    const unsigned wanted =
        threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers =
        std::min<std::size_t>(wanted, slices.size()) - (slices.empty() ? 0 : 1);
    std::vector<std::thread> running;
    running.reserve(helpers);
    for (std::size_t k = 0; k < helpers; ++k) {
        running.emplace_back(work);
    }
    work();
    for (std::thread& thread : running) {
        thread.join();
    }
    return found;
}

}  // namespace

FindSnapshot FindSnapshot::of(const ClipHistory& history) {
    FindSnapshot snapshot;
    for (int n = 0; n < kBufferCount; ++n) {
        snapshot.texts[std::size_t(n)] = history.bytes(n);
        snapshot.revisions[std::size_t(n)] = history.revision(n);
    }
    return snapshot;
}

FindStart findStartAfter(const std::optional<FindMatch>& currentMatch) {
    if (!currentMatch) {
        return FindStart(0);
    }
    return FindStart(currentMatch->buffer, currentMatch->at + currentMatch->length);
}

std::optional<FindMatch> findInBuffers(const FindSnapshot& snapshot, const QString& needle,
                                       FindStart start, const std::atomic<bool>* cancelled,
                                       unsigned threads) {
    if (needle.isEmpty()) {
        return std::nullopt;
    }
    const std::vector<Slice> slices = slicesInOrder(snapshot, start);
    // Slices are taken in search order; once one holds a match, no later slice can matter.
    std::atomic<std::size_t> best{slices.size()};
    const std::vector<std::optional<FindMatch>> found = searchSlices(
        snapshot, slices, Needle(needle), cancelled, threads,
        [&](std::size_t i) { return i < best.load(); }, [&](std::size_t i) { lowerTo(best, i); });
    if ((cancelled && cancelled->load()) || best.load() >= slices.size()) {
        return std::nullopt;
    }
    return found[best.load()];
}

std::optional<MatchInEach> firstMatchInEach(const FindSnapshot& snapshot, const QString& needle,
                                            const std::atomic<bool>* cancelled,
                                            const StartInEach* starts) {
    MatchInEach each{};
    if (needle.isEmpty()) {
        return each;
    }
    std::vector<Slice> slices;
    const qsizetype whole = std::numeric_limits<qsizetype>::max();
    for (int n = 0; n < kBufferCount; ++n) {
        const std::optional<qsizetype> start =
            starts != nullptr ? (*starts)[std::size_t(n)] : std::optional<qsizetype>(0);
        if (start) {
            addSlices(slices, snapshot, n, *start, whole);
        }
    }
    // Per buffer, the earliest slice with a match: later slices of that buffer are skipped.
    std::array<std::atomic<std::size_t>, kBufferCount> best;
    for (auto& b : best) {
        b = slices.size();
    }
    const auto bestOf = [&](std::size_t i) -> std::atomic<std::size_t>& {
        return best[std::size_t(slices[i].buffer)];
    };
    const std::vector<std::optional<FindMatch>> found = searchSlices(
        snapshot, slices, Needle(needle), cancelled, 0,
        [&](std::size_t i) { return i < bestOf(i).load(); },
        [&](std::size_t i) { lowerTo(bestOf(i), i); });
    if (cancelled && cancelled->load()) {
        return std::nullopt;
    }
    for (std::size_t n = 0; n < each.size(); ++n) {
        if (best[n].load() < slices.size()) {
            each[n] = found[best[n].load()];
        }
    }
    return each;
}

int documentPosition(const QString& text, qsizetype at) {
    qsizetype position = 0;
    for (qsizetype i = 0; i < at && i < text.size(); ++i) {
        const bool crBeforeLf =
            text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n');
        if (crBeforeLf && i + 1 < at) {
            ++i;  // CR LF is one position in the box
        }
        ++position;
    }
    return int(position);
}

std::pair<int, int> matchInBox(const QByteArray& utf8, const FindMatch& match) {
    const QByteArrayView bytes(utf8);
    const QString upToEnd = platform::textOfUtf8(bytes.first(match.at + match.length));
    const qsizetype start = platform::textOfUtf8(bytes.first(match.at)).size();
    return {documentPosition(upToEnd, start), documentPosition(upToEnd, upToEnd.size())};
}

}  // namespace clip
