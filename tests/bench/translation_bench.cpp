// The translation workbench: loading an original and a translation into the
// two tables, writing a side back, and moving between rows with the grids
// linked.

#include "benchfiles.h"

#include "platform/rowtablemodel.h"
#include "translation/translationload.h"
#include "translation/translationsave.h"
#include "translation/translationside.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace sarvo;

// A time-based file of n entries gives n * (text lines + 1) rows: about
// 43,000 entries make the 100,000 rows of each side.
std::int64_t EntriesForRows(std::int64_t rows)
{
    std::int64_t entries = 0;
    std::int64_t total = 0;
    while (total < rows) {
        total += bench::MakeEntry(entries, 43'000).lines.size() + 1;
        ++entries;
    }
    return entries;
}

struct Side {
    SubtitleRows rows;
    RowTableModel model{&rows.table,
                        {{QStringLiteral("Kezdes")}, {QStringLiteral("Befejezes")}, {QStringLiteral("Szoveg")}}};
};

// Both loads into fresh tables, as after the main menu's "Fordítás"; the
// time of taking the tables down again is not counted.
void BM_LoadOriginalAndTranslation(benchmark::State& state)
{
    const bench::Dataset& original = bench::DatasetFor(EntriesForRows(state.range(0)));
    const bench::Dataset& translated = bench::DatasetFor(EntriesForRows(state.range(0)) + 1);
    int rowsE = 0;
    int rowsF = 0;
    for (auto _ : state) {
        auto e = std::make_unique<Side>();
        auto f = std::make_unique<Side>();
        const auto begin = std::chrono::steady_clock::now();
        LoadTranslationFile(original.path, e->rows, TranslationSide::Original);
        LoadTranslationFile(translated.path, f->rows, TranslationSide::Translated);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        rowsE = e->rows.table.recordCount();
        rowsF = f->rows.table.recordCount();
    }
    state.counters["rowsE"] = rowsE;
    state.counters["rowsF"] = rowsF;
}
BENCHMARK(BM_LoadOriginalAndTranslation)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// A project without a translated file: the original and its mirror.
void BM_LoadProjectWithoutTranslation(benchmark::State& state)
{
    const bench::Dataset& original = bench::DatasetFor(EntriesForRows(state.range(0)));
    int rows = 0;
    for (auto _ : state) {
        auto e = std::make_unique<Side>();
        auto f = std::make_unique<Side>();
        const auto begin = std::chrono::steady_clock::now();
        LoadTranslationFile(original.path, e->rows, TranslationSide::Original, &f->rows);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        rows = f->rows.table.recordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LoadProjectWithoutTranslation)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

void BM_WriteTimeBasedSide(benchmark::State& state)
{
    const bench::Dataset& original = bench::DatasetFor(EntriesForRows(state.range(0)));
    Side e;
    LoadTranslationFile(original.path, e.rows, TranslationSide::Original);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.srt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTranslationFile(e.rows.table, u"Time", path).ok);
    state.counters["rows"] = e.rows.table.recordCount();
}
BENCHMARK(BM_WriteTimeBasedSide)->Arg(100'000)->Unit(benchmark::kMillisecond);

// One step down the original with "Egyidejűség" ticked: the original moves,
// and the translation follows by row number, as the window's data-change
// rule does. The cost of a step must not grow with the tables.
void BM_LinkedStep(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    Side e;
    Side f;
    for (std::int64_t i = 0; i < n; ++i) {
        LoadRow(e.rows, QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000"), QStringLiteral("Szöveg"));
        LoadRow(f.rows, QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000"), QStringLiteral("Fordítás"));
    }
    QObject::connect(&e.rows.table, &RowTable::currentChanged, [&] {
        const int target = LinkedRecNo(e.rows.table.recNo(), f.rows.table.recordCount());
        if (target > 0 && target != f.rows.table.recNo())
            f.rows.table.moveTo(target);
    });
    e.rows.table.moveTo(int(n / 2));
    bool down = true;
    for (auto _ : state) {
        down ? e.rows.table.next() : e.rows.table.prior();
        down = !down;
    }
    if (f.rows.table.recNo() != e.rows.table.recNo())
        state.SkipWithError("the translation did not follow");
}
BENCHMARK(BM_LinkedStep)->Arg(1'000)->Arg(100'000);

} // namespace

SARVO_BENCHMARK_MAIN()
