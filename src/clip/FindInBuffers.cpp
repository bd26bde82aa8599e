#include "clip/FindInBuffers.h"

#include "platform/Utf8Text.h"

#include <QStringView>
#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace clip {

namespace {

// Each thread takes slices of this many bytes, so one huge buffer is shared out too and a
// cancel is seen within a few milliseconds. A slice is decoded on its thread, so no decoded
// copy of a whole buffer is ever made.
constexpr qsizetype kSliceBytes = qsizetype(1) << 20;
constexpr unsigned kMostThreads = 8;

bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The first character boundary at or after `at`.
qsizetype boundaryFrom(QByteArrayView utf8, qsizetype at) {
    while (at < utf8.size() && continuesCharacter(utf8[at])) {
        ++at;
    }
    return std::min(at, utf8.size());
}

/// The byte offset in valid UTF-8 where the text's UTF-16 unit `units` starts.
qsizetype byteOfUnit(QByteArrayView utf8, qsizetype units) {
    qsizetype i = 0;
    while (i < utf8.size() && units > 0) {
        units -= static_cast<unsigned char>(utf8[i]) >= 0xF0 ? 2 : 1;
        ++i;
        i = boundaryFrom(utf8, i);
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
        const qsizetype sliceEnd = boundaryFrom(text, std::min(begin + kSliceBytes, end));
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

/// The first match starting in a slice (it may end beyond it).
std::optional<FindMatch> findInSlice(const FindSnapshot& snapshot, const Slice& slice,
                                     const QString& needle) {
    const QByteArrayView text(snapshot.texts[std::size_t(slice.buffer)]);
    // A UTF-16 unit of a match takes at most three bytes, whatever its case.
    const qsizetype reach =
        boundaryFrom(text, std::min(text.size(), slice.end + 3 * needle.size()));
    const QByteArrayView part = text.sliced(slice.begin, reach - slice.begin);
    const QString decoded = platform::textOfUtf8(part);
    const qsizetype at = decoded.indexOf(needle, 0, Qt::CaseInsensitive);
    if (at < 0) {
        return std::nullopt;
    }
    const qsizetype start = byteOfUnit(part, at);
    if (slice.begin + start >= slice.end) {
        return std::nullopt;
    }
    const qsizetype stop = byteOfUnit(part, at + needle.size());
    return FindMatch{slice.buffer, slice.begin + start, stop - start};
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
                                       FindStart start, const std::atomic<bool>* cancelled) {
    if (needle.isEmpty()) {
        return std::nullopt;
    }
    const std::vector<Slice> slices = slicesInOrder(snapshot, start);
    std::vector<std::optional<FindMatch>> found(slices.size());
    // Slices are taken in search order; once one holds a match, no later slice can matter.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> best{slices.size()};
    const auto work = [&] {
        for (;;) {
            const std::size_t i = next.fetch_add(1);
            if (i >= slices.size() || i > best.load() || (cancelled && cancelled->load())) {
                return;
            }
            found[i] = findInSlice(snapshot, slices[i], needle);
            if (found[i]) {
                std::size_t known = best.load();
                while (i < known && !best.compare_exchange_weak(known, i)) {
                }
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers =
        std::min<std::size_t>(std::min(cores, kMostThreads), slices.size()) -
        (slices.empty() ? 0 : 1);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t k = 0; k < helpers; ++k) {
        threads.emplace_back(work);
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    if ((cancelled && cancelled->load()) || best.load() >= slices.size()) {
        return std::nullopt;
    }
    return found[best.load()];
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
