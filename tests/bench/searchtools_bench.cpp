// Timings of the aggressive line break, replace all and a detailed search
// step on a table of 100,000 rows under the grid's model, as in the editor.
// The line break's table mixes every kind of row it repairs with rows it
// leaves alone; replace all changes a word found in every row, also under a
// filter that each replacement takes the row out of; the search step walks
// from the first row to the last, where the only hit is.

#include "benchfiles.h"
#include "platform/rowtablemodel.h"
#include "subtitle/values.h"
#include "tools/linebreak.h"
#include "tools/textsearch.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

constexpr std::array<const char16_t*, 8> kTexts = {
    u"Árvíztűrő tükörfúrógép, és ő is tudja, hogy működik még.",
    u"Gyere gyorsan, hűl az étel!|Jövök már, csak befejezem, mert most nagyon sietek.",
    u"Ki hívott?|Én nem hallottam.|Úgy tűnik, senki se ébredt.",
    u"Rövid sor",
    u"Ez egy nagyon hosszú sor, amelyet két sorra kell bontani, sőt két feliratra is, mert nem fér el.",
    u"Egy|kettő|három",
    u"<i>Öt évig vártam rád a régi kút mellett,|a híd túloldalán.</i>",
    u"Két sor|még rövid",
};

struct Editor {
    SubtitleRows rows;
    std::unique_ptr<RowTableModel> model;

    /// With a last text, the last row holds it; with a word, every text
    /// begins with it.
    /// With a spacing above 1, only every spacing-th row takes a text of
    /// the list in turn; the others hold a short row that fits.
    explicit Editor(const char16_t* last = nullptr, const QString& word = {}, int spacing = 1)
    {
        for (int i = 0; i < kRows; ++i) {
            const char16_t* text =
                i % spacing != 0 ? u"Ez elfér egy sorban|és ez is." : kTexts[size_t(i / spacing) % kTexts.size()];
            if (last && i == kRows - 1)
                text = last;
            LoadRow(rows, MsToTimeText(std::int64_t(i) * 3000), MsToTimeText(std::int64_t(i) * 3000 + 2500),
                    QString(word + QString::fromUtf16(text)));
        }
        rows.table.first();
        model = std::make_unique<RowTableModel>(&rows.table, bench::EditorColumns());
    }
};

// The whole pass as the editor runs it: with the table's controls off, so
// the grid hears of it once.
void BM_AggressiveLineBreak(benchmark::State& state)
{
    std::int64_t changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>();
        state.ResumeTiming();
        editor->rows.table.disableControls();
        const LineBreakRun run = AggressiveLineBreak(editor->rows, 37);
        editor->rows.table.enableControls();
        changed = run.changedRows;
        benchmark::DoNotOptimize(run.entries.size());
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["changed_rows"] = double(changed);
}
// A table as most subtitles are: one row in eight to repair (every kind
// in turn), the others fit.
void BM_AggressiveLineBreakFewRows(benchmark::State& state)
{
    std::int64_t changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(nullptr, QString(), 8);
        state.ResumeTiming();
        editor->rows.table.disableControls();
        const LineBreakRun run = AggressiveLineBreak(editor->rows, 37);
        editor->rows.table.enableControls();
        changed = run.changedRows;
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["changed_rows"] = double(changed);
}
BENCHMARK(BM_AggressiveLineBreakFewRows)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK(BM_AggressiveLineBreak)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReplaceAllEveryRow(benchmark::State& state)
{
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(nullptr, QStringLiteral("Ma "));
        state.ResumeTiming();
        editor->rows.table.disableControls();
        const ReplaceAllRun run = ReplaceAll(editor->rows, u"ma", u"holnap", false);
        editor->rows.table.enableControls();
        count = run.count;
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["replacements"] = count;
}
BENCHMARK(BM_ReplaceAllEveryRow)->Unit(benchmark::kMillisecond)->Iterations(5);

// Replace all under a row filter that shows every row holding the word: each
// replacement takes its row out of the filter's view. The pass stays linear.
void BM_ReplaceAllUnderAFilter(benchmark::State& state)
{
    int count = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<Editor>(nullptr, QStringLiteral("Ma "));
        editor->rows.table.setFilter(
            [](const RowTable& table, int row) { return table.valueAt(row, kSzoveg).contains(u"Ma "); });
        state.ResumeTiming();
        editor->rows.table.disableControls();
        const ReplaceAllRun run = ReplaceAll(editor->rows, u"ma", u"holnap", false);
        editor->rows.table.enableControls();
        count = run.count;
        state.PauseTiming();
        if (editor->rows.table.recordCount() != 1) // the row that was current stays in sight
            state.SkipWithError("rows still shown");
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["replacements"] = count;
}
BENCHMARK(BM_ReplaceAllUnderAFilter)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DetailedSearchFirstToLast(benchmark::State& state)
{
    Editor editor(u"Itt van a keresett szó a végén.");
    const DetailedSearch search{QStringLiteral("keresett szó"), true, false, false, true};
    for (auto _ : state) {
        editor.rows.table.first();
        const int hit = FindDetailed(editor.rows.table, search);
        if (hit != kRows - 1)
            state.SkipWithError("the last row was not found");
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_DetailedSearchFirstToLast)->Unit(benchmark::kMillisecond);

} // namespace

SARVO_BENCHMARK_MAIN()
