// The film's time cache on 100,000 rows: building it, finding the row due at
// a position, one timer step of the overlay, one row's change, and the lines
// of a film standing still taken again after a change.

#include "benchfiles.h"
#include "film/filmtimes.h"
#include "film/overlay.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/values.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;
constexpr std::int64_t kStep = 3000; // a row every 3 s, 2 s long

// 100,000 rows in time notation or in frame notation (25 FPS).
RowTable& Rows(bool frames)
{
    static RowTable tables[2];
    RowTable& table = tables[frames ? 1 : 0];
    if (!table.isActive() || table.isEmpty()) {
        table.create(SubtitleRowFields());
        bench::AppendTimedRows(table, kRows, kStep, 2000, frames ? TimeMode::Frame : TimeMode::Time,
                               [](int i) { return QStringList{QStringLiteral("sor %1").arg(i)}; });
    }
    return table;
}

struct Quiet final : OverlaySink {
    int shown = 0;
    void showRow(int recNo) override { shown += recNo; }
    void showText(int recNo) override { shown += recNo; }
    void hideTexts() override {}
};

void BM_FilmBuildTimeTables(benchmark::State& state)
{
    RowTable& table = Rows(state.range(0) == 1);
    FilmTimeTables times;
    times.attach(&table, Fps{25, 1});
    for (auto _ : state) {
        times.build();
        benchmark::DoNotOptimize(times.lastRowEnd());
    }
    state.SetLabel(state.range(0) == 1 ? "frame rows" : "time rows");
}
BENCHMARK(BM_FilmBuildTimeTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FilmSeek(benchmark::State& state)
{
    FilmTimeTables times;
    times.attach(&Rows(false), Fps{25, 1});
    std::mt19937_64 random(1);
    std::uniform_int_distribution<std::int64_t> anywhere(0, kRows * kStep);
    for (auto _ : state)
        benchmark::DoNotOptimize(times.seek(anywhere(random)));
}
BENCHMARK(BM_FilmSeek)->Unit(benchmark::kMicrosecond);

// The timer step while the film plays on: 100 ms further each step.
void BM_FilmOverlayStep(benchmark::State& state)
{
    FilmTimeTables times;
    times.attach(&Rows(false), Fps{25, 1});
    FilmOverlay overlay(times);
    overlay.reset();
    Quiet sink;
    std::int64_t t = 0;
    for (auto _ : state) {
        overlay.step(t, sink);
        t = (t + 100) % (kRows * kStep);
        if (t == 0)
            overlay.reset();
    }
    benchmark::DoNotOptimize(sink.shown);
}
BENCHMARK(BM_FilmOverlayStep)->Unit(benchmark::kMicrosecond);

// The timer step after a jump: every step lands somewhere else.
void BM_FilmOverlayStepAfterJump(benchmark::State& state)
{
    FilmTimeTables times;
    times.attach(&Rows(false), Fps{25, 1});
    FilmOverlay overlay(times);
    overlay.reset();
    Quiet sink;
    std::mt19937_64 random(2);
    std::uniform_int_distribution<std::int64_t> anywhere(0, kRows * kStep);
    for (auto _ : state)
        overlay.step(anywhere(random), sink);
    benchmark::DoNotOptimize(sink.shown);
}
BENCHMARK(BM_FilmOverlayStepAfterJump)->Unit(benchmark::kMicrosecond);

// One row's new start taken into the cache (the middle row).
void BM_FilmRefreshRow(benchmark::State& state)
{
    FilmTimeTables times;
    times.attach(&Rows(false), Fps{25, 1});
    for (auto _ : state) {
        times.refreshRow(kRows / 2);
        benchmark::DoNotOptimize(times.start(kRows / 2));
    }
}
BENCHMARK(BM_FilmRefreshRow)->Unit(benchmark::kMicrosecond);

// The lines over a film that stands still, taken again after a change of a
// row (the middle one): its times into the cache, then what is due at the
// film's moment, found in the cache without a walk of the rows.
void BM_FilmSettleAfterARowChanged(benchmark::State& state)
{
    FilmTimeTables times;
    times.attach(&Rows(false), Fps{25, 1});
    FilmOverlay overlay(times);
    overlay.reset();
    Quiet sink;
    std::mt19937_64 random(3);
    std::uniform_int_distribution<std::int64_t> anywhere(0, kRows * kStep);
    for (auto _ : state) {
        times.refreshRow(kRows / 2);
        overlay.settle(anywhere(random), sink);
    }
    benchmark::DoNotOptimize(sink.shown);
}
BENCHMARK(BM_FilmSettleAfterARowChanged)->Unit(benchmark::kMicrosecond);

} // namespace

SARVO_BENCHMARK_MAIN()
