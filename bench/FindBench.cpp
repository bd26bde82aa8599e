// Find over a full history of large buffers: the whole search, no match (every buffer read).
#include <benchmark/benchmark.h>

#include <string>

#include "clip/FindInBuffers.h"
#include "clip/PopupRows.h"

namespace {

const clip::FindSnapshot& fullHistory() {
    static const clip::FindSnapshot snapshot = [] {
        clip::FindSnapshot s;
        const QString words =
            QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit. ");
        QString text;
        while (text.size() < 10'000'000) {
            text += words;
        }
        for (int n = 0; n < clip::kBufferCount; ++n) {
            s.texts[std::size_t(n)] =
                (text + QString::number(n)).toUtf8();  // 18 texts of their own
        }
        return s;
    }();
    return snapshot;
}

/// The argument is the number of threads searching; 0 takes one a core, as Find does.
void FindNoMatchIn18TimesTenMillion(benchmark::State& state, const char* needle) {
    const clip::FindSnapshot& snapshot = fullHistory();
    const QString text = QString::fromLatin1(needle);
    const auto threads = unsigned(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip::findInBuffers(snapshot, text, 0, nullptr, threads));
    }
    state.SetItemsProcessed(state.iterations() * clip::kBufferCount * 10'000'000);  // characters
    state.SetLabel(threads == 0 ? "every core" : std::to_string(threads) + " threads");
}

void FindInTheLastBuffer(benchmark::State& state) {
    const clip::FindSnapshot& snapshot = fullHistory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip::findInBuffers(snapshot, QStringLiteral("elit. 17"), 0));
    }
}

void TakeSnapshot(benchmark::State& state) {
    clip::ClipHistory history;
    for (int n = 0; n < clip::kBufferCount; ++n) {
        history.setBuffer(n, fullHistory().texts[std::size_t(n)]);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip::FindSnapshot::of(history));
    }
}

/// The pop-up's filter as the user types it, one letter more each time: each step lists the
/// rows of every buffer that holds the text typed so far.
void PopupFilterPerTypedLetter(benchmark::State& state, const char* typed) {
    const clip::PopupSnapshot snapshot{fullHistory()};
    const QString text = QString::fromLatin1(typed);
    const qsizetype letters = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(clip::popupRows(snapshot, text.left(letters)));
    }
    state.SetLabel(text.left(letters).toStdString());
}

/// The same, as the pop-up runs it: each letter searches only where the text before it was
/// found, from that match on. Timed: the last letter, after the ones before it were listed.
void PopupFilterNarrowedPerTypedLetter(benchmark::State& state, const char* typed) {
    const clip::PopupSnapshot snapshot{fullHistory()};
    const QString text = QString::fromLatin1(typed);
    const qsizetype letters = state.range(0);
    const QString before = text.left(letters - 1);
    const auto earlier = clip::popupRows(snapshot, before);
    const auto starts = clip::narrowedStarts(before, *earlier, text.left(letters));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            clip::popupRows(snapshot, text.left(letters), nullptr, starts ? &*starts : nullptr));
    }
    state.SetLabel(text.left(letters).toStdString());
}

}  // namespace

BENCHMARK_CAPTURE(FindNoMatchIn18TimesTenMillion, Zebra, "zebra")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FindNoMatchIn18TimesTenMillion, CommonLetters, "eeeeee")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FindNoMatchIn18TimesTenMillion, OneLetter, "q")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(FindInTheLastBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();
// Found at once in every buffer: each buffer stops at its first slice.
BENCHMARK_CAPTURE(PopupFilterPerTypedLetter, FoundEverywhere, "ipsum")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Only at the end of buffers 1 and 10 to 17 after the last letter: every other buffer is read
// to its end.
BENCHMARK_CAPTURE(PopupFilterPerTypedLetter, EndsOfSome, "elit. 1")
    ->DenseRange(5, 7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// No buffer holds any of it: all 180 million characters are read for each letter.
BENCHMARK_CAPTURE(PopupFilterPerTypedLetter, Nowhere, "zebra")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PopupFilterNarrowedPerTypedLetter, EndsOfSome, "elit. 1")
    ->DenseRange(5, 7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PopupFilterNarrowedPerTypedLetter, Nowhere, "zebra")
    ->DenseRange(1, 5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(TakeSnapshot)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
