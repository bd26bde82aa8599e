// Writing and reading the kept history: a full one of 18 buffers of 10 million characters (what
// the keeper's thread and the start-up take), and a small one.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "clip/HistoryFile.h"

namespace {

clip::HistoryContents fullHistory(qsizetype characters) {
    clip::HistoryContents contents;
    for (int n = 0; n < clip::kBufferCount; ++n) {
        contents.buffers[std::size_t(n)] = QByteArray(characters, char('a' + n));
    }
    contents.clipCount = 5;
    return contents;
}

void SaveHistory(benchmark::State& state) {
    const QTemporaryDir dir;
    const clip::HistoryFile file(dir.path().toStdString());
    const clip::HistoryContents contents = fullHistory(qsizetype(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.save(contents));  // flushed to disk and renamed
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * clip::kBufferCount);
}
BENCHMARK(SaveHistory)->Arg(100)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void LoadHistory(benchmark::State& state) {
    const QTemporaryDir dir;
    const clip::HistoryFile file(dir.path().toStdString());
    if (!file.save(fullHistory(qsizetype(state.range(0))))) {
        state.SkipWithError("the history could not be saved");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.load());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * clip::kBufferCount);
}
BENCHMARK(LoadHistory)->Arg(100)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
