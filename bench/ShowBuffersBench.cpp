// Restoring the window with large texts in the three visible buffers.
#include <benchmark/benchmark.h>
#include <QApplication>

#include "app/Accessories.h"
#include "app/SharedState.h"
#include "clip/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace {

class NoAccessories final : public app::Accessories {
public:
    void showCalendar() override {}
    void showCalculator() override {}
    void showHelp(QWidget*) override {}
};

/// A text of the size, either one long line or lines of 80 characters.
QString sample(qsizetype size, int n, bool lines) {
    QString text(size, QLatin1Char('a' + n));
    if (lines) {
        for (qsizetype i = 80; i < size; i += 81) {
            text[i] = QLatin1Char('\n');
        }
    }
    return text;
}

void RestoreWithLargeBuffers(benchmark::State& state) {
    fake::FakePlatform fakes;
    fake::TempDir home;
    app::SharedState shared;
    shared.programDir = home.path();
    NoAccessories accessories;
    clip::MainWindow window(fakes.platform, shared, accessories);
    window.load();
    window.show();
    const qsizetype size = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        window.showMinimized();
        for (int n = 0; n < 3; ++n) {
            // New texts each round, so no box can keep what it showed.
            window.history().setBuffer(
                n, sample(size, n, state.range(1) != 0) + QString::number(state.iterations()));
        }
        state.ResumeTiming();
        window.showNormal();
        window.repaint();
    }
}
BENCHMARK(RestoreWithLargeBuffers)
    ->Args({10 << 10, 1})
    ->Args({10 << 20, 1})
    ->Args({10 << 20, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
