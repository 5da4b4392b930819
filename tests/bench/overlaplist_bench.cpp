// The overlap check's list of 100,000 entries shown in the list window, from
// the run's findings to the painted window (offscreen, 1024x768).

#include "benchfiles.h"
#include "benchscreen.h"
#include "shell/listwindows.h"
#include "tools/overlap.h"

#include "platform/heap.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

void BM_OverlapListShown(benchmark::State& state)
{
    SubtitleRows rows;
    bench::AppendTimedRows(rows.table, kRows, 800, 800, TimeMode::Time, [](int) { return QStringList(); });
    const OverlapOutcome outcome = CheckOverlaps(rows, TimeMode::Time, OverlapOptions{});
    // The program makes its windows at start-up: the window is made and
    // shown once before the timing.
    PrepareList(ListUse::Overlap, {});
    Hibaki->show();
    QApplication::processEvents();
    Hibaki->hide();
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        QStringList lines;
        AppendOverlapLines(outcome, lines);
        PrepareList(ListUse::Overlap, lines);
        Hibaki->show();
        Hibaki->repaint();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        state.PauseTiming();
        Hibaki->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OverlapListShown)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    // The heap is set up as the programs set it up at start.
    sarvo::KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    if (!bench::UseOwnScreen(folder))
        return 2;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Hibaki;
    Hibaki = nullptr;
    return 0;
}
