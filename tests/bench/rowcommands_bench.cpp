// Timings of the row commands and the quick search on a table of 100,000
// time-based rows with the grid's model attached (so its notifications are
// part of the cost).
//
// Each command benchmark takes the row's place as its argument: 0 (first),
// 50,000 (middle) or the last row. BM_<command> times the command alone and
// takes it back with the change log untimed; BM_<command>Undo times the undo
// of the command's changes (the command itself untimed). The table is the
// same before and after every iteration.

#include "benchfiles.h"
#include "editor/quicksearch.h"
#include "editor/rowcommands.h"
#include "platform/rowtablemodel.h"
#include "subtitle/values.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

struct Fixture {
    SubtitleRows rows;
    std::unique_ptr<RowTableModel> model;

    Fixture()
    {
        bench::AppendTimedRows(rows.table, kRows, 3000, 2000, TimeMode::Time, [](int i) {
            return QStringList{QStringLiteral("Árvíztűrő tükörfúrógép, %1. sor|és a második sora").arg(i)};
        });
        std::vector<RowTableModel::Column> columns = {
            {QStringLiteral("Kezdes")}, {QStringLiteral("Befejezes")}, {QStringLiteral("Szoveg")}};
        model = std::make_unique<RowTableModel>(&rows.table, columns);
    }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

int RecNoOf(const benchmark::State& state)
{
    const int place = int(state.range(0));
    return place >= kRows ? kRows : place + 1;
}

void UndoAll(RowTable& table)
{
    while (table.changeCount() > 0)
        table.undoLastChange();
}

// Runs a command timed or its undo timed, at the benchmark's place.
template <class Command> void Run(benchmark::State& state, bool timeUndo, int minRecNo, Command command)
{
    Fixture& f = Shared();
    RowTable& table = f.rows.table;
    const int recNo = std::max(RecNoOf(state), minRecNo);
    for (auto _ : state) {
        if (timeUndo)
            state.PauseTiming();
        table.moveTo(recNo);
        command(f.rows);
        if (timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        UndoAll(table);
        if (!timeUndo)
            state.ResumeTiming();
    }
    if (table.recordCount() != kRows)
        state.SkipWithError("the table did not come back");
}

void Places(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(kRows / 2)->Arg(kRows)->Unit(benchmark::kMicrosecond);
}

#define ROW_COMMAND_BENCH(Name, MinRecNo, ...)                                                                         \
    void BM_##Name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        Run(state, false, MinRecNo, [](SubtitleRows& rows) { __VA_ARGS__; });                                          \
    }                                                                                                                  \
    void BM_##Name##Undo(benchmark::State& state)                                                                      \
    {                                                                                                                  \
        Run(state, true, MinRecNo, [](SubtitleRows& rows) { __VA_ARGS__; });                                           \
    }                                                                                                                  \
    BENCHMARK(BM_##Name)->Apply(Places);                                                                               \
    BENCHMARK(BM_##Name##Undo)->Apply(Places);

ROW_COMMAND_BENCH(InsertBefore, 1, InsertRowBefore(rows, u"Time", false))
ROW_COMMAND_BENCH(InsertAfter, 1, InsertRowAfter(rows, u"Time", false))
ROW_COMMAND_BENCH(InsertAtEnd, 1, InsertRowAtEnd(rows, u"Time", false))
ROW_COMMAND_BENCH(Delete, 1, DeleteCurrentRow(rows))
ROW_COMMAND_BENCH(Merge, 2, MergeIntoPrevious(rows, MergeStyle::Dialogue))
ROW_COMMAND_BENCH(Split, 2, SplitPrevRowTime(rows, 1, 3))
ROW_COMMAND_BENCH(EndToNextStart, 1, CopyEndToNextStart(rows))

// From the first row to the only hit, in the last row.
void BM_QuickSearchToLastRow(benchmark::State& state)
{
    Fixture& f = Shared();
    const bool ignoreBreaks = state.range(0) != 0;
    const QString query = QStringLiteral("TÜKÖRFÚRÓGÉP, %1. SOR").arg(kRows - 1);
    for (auto _ : state) {
        f.rows.table.first();
        const int hit = FindNextRow(f.rows.table, query, ignoreBreaks);
        if (hit != kRows - 1)
            state.SkipWithError("the last row was not found");
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_QuickSearchToLastRow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What only walking the rows' texts costs: the floor under the search.
void BM_WalkTexts(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state) {
        std::uint64_t sum = 0;
        const RowTable& table = f.rows.table;
        for (int row = 0; row < table.totalRowCount(); ++row) {
            const QString& text = table.valueAt(row, kSzoveg);
            for (QChar c : text)
                sum += c.unicode();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkTexts)->Unit(benchmark::kMillisecond);

} // namespace

SARVO_BENCHMARK_MAIN()
