// The poll over an unchanged clipboard must cost the same whatever the size of its text.
#include <benchmark/benchmark.h>

#include "clip/ClipHistory.h"
#include "clip/ClipWatcher.h"

namespace {

void IdlePoll(benchmark::State& state) {
    const QByteArray text(qsizetype(state.range(0)), 'x');
    clip::ClipHistory history;
    clip::ClipWatcher watcher;
    history.setBytes(0, text);
    watcher.prime(history.bytes(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(watcher.hasNewText(history));
    }
}
BENCHMARK(IdlePoll)->Arg(10)->Arg(40 << 20);

void PollAfterChange(benchmark::State& state) {
    // The cost that grows with the size: one comparison after a read arrived.
    const QByteArray text(qsizetype(state.range(0)), 'x');
    QByteArray other = text;
    other.back() = 'y';  // same size, differs only at the end
    for (auto _ : state) {
        clip::ClipHistory history;
        clip::ClipWatcher watcher;
        history.setBytes(0, other);
        watcher.take({1, platform::ClipRead::Kind::Text, text});
        benchmark::DoNotOptimize(watcher.hasNewText(history));
    }
}
BENCHMARK(PollAfterChange)->Arg(10)->Arg(40 << 20)->Unit(benchmark::kMillisecond);

void CaptureClip(benchmark::State& state) {
    clip::ClipHistory history;
    const QByteArray text(qsizetype(state.range(0)), 'x');
    const QString stamp = QStringLiteral("12-21-1994 14:05:09\n");
    for (auto _ : state) {
        history.CaptureClip(text, stamp);
    }
}
BENCHMARK(CaptureClip)->Arg(10)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
