// The poll over an unchanged clipboard must cost the same whatever the size of its text.
#include <benchmark/benchmark.h>

#include "clip/ClipHistory.h"
#include "clip/ClipWatcher.h"

namespace {

class StillSource final : public clip::ClipSource {
public:
    explicit StillSource(QString text) : text_(std::move(text)) {}
    QString text() override { return text_; }
    bool holdsSecret() override { return false; }
    quint64 changeCount() const override { return 1; }

private:
    QString text_;
};

void IdlePoll(benchmark::State& state) {
    StillSource source(QString(qsizetype(state.range(0)), QLatin1Char('x')));
    clip::ClipHistory history;
    clip::ClipWatcher watcher;
    history.setBuffer(0, source.text());
    watcher.prime(source, history.buffer(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(watcher.poll(source, history));
    }
}
BENCHMARK(IdlePoll)->Arg(10)->Arg(40 << 20);

void PollAfterChange(benchmark::State& state) {
    // The cost that grows with the size: one read and one comparison after a change.
    const QString text(qsizetype(state.range(0)), QLatin1Char('x'));
    QString other = text;
    other.back() = QLatin1Char('y');  // same size, differs only at the end
    StillSource source(text);
    for (auto _ : state) {
        clip::ClipHistory history;
        clip::ClipWatcher watcher;
        history.setBuffer(0, other);
        benchmark::DoNotOptimize(watcher.poll(source, history));
    }
}
BENCHMARK(PollAfterChange)->Arg(10)->Arg(40 << 20)->Unit(benchmark::kMillisecond);

void CaptureClip(benchmark::State& state) {
    clip::ClipHistory history;
    const QString text(qsizetype(state.range(0)), QLatin1Char('x'));
    const QString stamp = QStringLiteral("12-21-1994 14:05:09\n");
    for (auto _ : state) {
        history.CaptureClip(text, stamp);
    }
}
BENCHMARK(CaptureClip)->Arg(10)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
