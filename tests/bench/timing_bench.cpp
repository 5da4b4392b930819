// Timings of the timing tools on a table of 100,000 rows under the grid's
// model: the detailed shift over every row, the FPS conversion, the overlap
// check with its statistics on rows that each start where the one before
// ends (so every row is an entry of the list), and its repair over rows half
// of which it cannot repair.

#include "benchfiles.h"
#include "benchmain.h"
#include "platform/rowtablemodel.h"
#include "tools/detailedshift.h"
#include "tools/fpsconvert.h"
#include "tools/overlap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

struct Editor {
    SubtitleRows rows;
    std::unique_ptr<RowTableModel> model;

    explicit Editor(TimeMode mode)
    {
        RowTable& table = rows.table;
        table.disableControls();
        // 800 ms, 20 frames at 25 FPS, from row to row.
        bench::AppendTimedRows(table, kRows, 800, 800, mode, [mode](int) {
            return QStringList{mode == TimeMode::Time ? QStringLiteral("Szöveg|második sor")
                                                      : QStringLiteral("Szöveg")};
        });
        table.first();
        table.enableControls();
        model = std::make_unique<RowTableModel>(
            &table, std::vector<RowTableModel::Column>{{.name = "Kezdes"}, {.name = "Befejezes"}, {.name = "Szoveg"}});
    }
};

void BM_DetailedShift(benchmark::State& state)
{
    Editor editor(TimeMode::Time);
    DetailedShift shift;
    shift.amount = QStringLiteral("00:00:01,000");
    for (auto _ : state) {
        if (RunDetailedShift(editor.rows, shift).changedRows != kRows)
            state.SkipWithError("rows not shifted");
        shift.add = !shift.add;
        state.PauseTiming();
        editor.rows.table.mergeChangeLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DetailedShift)->Unit(benchmark::kMillisecond);

void BM_FpsConversion(benchmark::State& state)
{
    const TimeMode mode = state.range(0) == 0 ? TimeMode::Time : TimeMode::Frame;
    Editor editor(mode);
    FpsPair rates = *CheckFpsRates(u"25", u"24").rates;
    for (auto _ : state) {
        if (ConvertFps(editor.rows, mode, rates).status != TimingOutcome::Status::Done)
            state.SkipWithError("not converted");
        std::swap(rates.from, rates.to);
        state.PauseTiming();
        editor.rows.table.mergeChangeLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FpsConversion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_OverlapCheck(benchmark::State& state)
{
    Editor editor(TimeMode::Time);
    OverlapOptions options; // check only, with the statistics
    for (auto _ : state) {
        const OverlapOutcome outcome = CheckOverlaps(editor.rows, TimeMode::Time, options);
        if (outcome.overlaps != kRows - 1)
            state.SkipWithError("overlaps not found");
        benchmark::DoNotOptimize(outcome.statistics);
    }
}
BENCHMARK(BM_OverlapCheck)->Unit(benchmark::kMillisecond);

// The repair over rows of which every other one lies inside the row before
// it, so that its repair would make it end before it starts: each such row
// is left as it was and listed, and the run goes on (nothing changes, so
// every run does the same work).
void BM_OverlapRepairLeavesRows(benchmark::State& state)
{
    SubtitleRows rows;
    RowTable& table = rows.table;
    table.create(SubtitleRowFields());
    table.disableControls();
    for (int i = 0; i < kRows; ++i) {
        const std::int64_t start = std::int64_t(i) * 1000;
        table.appendRow(
            {MsToTimeText(start), MsToTimeText(start + (i % 2 == 0 ? 1500 : 200)), QStringLiteral("Szöveg")});
    }
    table.mergeChangeLog();
    table.first();
    table.enableControls();
    OverlapOptions options;
    options.repair = true;
    for (auto _ : state) {
        const OverlapOutcome outcome = CheckOverlaps(rows, TimeMode::Time, options);
        if (outcome.changed || outcome.entries.size() != size_t(kRows / 2))
            state.SkipWithError("rows changed or not listed");
    }
}
BENCHMARK(BM_OverlapRepairLeavesRows)->Unit(benchmark::kMillisecond);

// The list lines of 100,000 entries (the list window's fill is timed by
// overlaplist_bench).
void BM_OverlapLines(benchmark::State& state)
{
    Editor editor(TimeMode::Time);
    const OverlapOutcome outcome = CheckOverlaps(editor.rows, TimeMode::Time, OverlapOptions{});
    for (auto _ : state) {
        QStringList lines;
        AppendOverlapLines(outcome, lines);
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_OverlapLines)->Unit(benchmark::kMillisecond);

} // namespace

SARVO_BENCHMARK_MAIN()
