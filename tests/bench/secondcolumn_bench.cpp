// Timings of the second column's cell commands on a table of 100,000
// time-based rows, every row but the last holding a second text, with the
// grid's model attached (so its notifications are part of the cost).
//
// Each benchmark takes the row's place as its argument: 0 (first, the whole
// column moves), 50,000 (middle) or the last row. BM_<command> times the
// command alone and takes it back with Ctrl+U's rule untimed;
// BM_<command>Undo times that undo (the command untimed). The table is the
// same before and after every iteration.

#include "benchfiles.h"
#include "editor/gridfilter.h"
#include "editor/secondcolumn.h"
#include "platform/rowtablemodel.h"
#include "subtitle/values.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
            return QStringList{QStringLiteral("Árvíztűrő tükörfúrógép, %1. sor").arg(i),
                               i + 1 < kRows ? QStringLiteral("Second text %1|line two").arg(i) : QString()};
        });
        rows.secondTextRows = kRows - 1;
        std::vector<RowTableModel::Column> columns = {{QStringLiteral("Kezdes")},
                                                      {QStringLiteral("Befejezes")},
                                                      {QStringLiteral("Szoveg")},
                                                      {QStringLiteral("Szoveg2")}};
        model = std::make_unique<RowTableModel>(&rows.table, columns);
    }
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

template <class Command> void Run(benchmark::State& state, bool timeUndo, int minRecNo, Command command)
{
    Fixture& f = Shared();
    SubtitleRows& rows = f.rows;
    const int place = int(state.range(0));
    const int recNo = std::max(minRecNo, place >= kRows ? kRows - 1 : place + 1); // the last text at most
    const int count = rows.secondTextRows;
    for (auto _ : state) {
        if (timeUndo)
            state.PauseTiming();
        rows.table.moveTo(recNo);
        if (command(rows) != CellOutcome::Done) {
            state.SkipWithError("the command was refused");
            break;
        }
        if (timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        while (rows.table.changeCount() > 0)
            UndoLastChange(rows);
        if (!timeUndo)
            state.ResumeTiming();
    }
    if (rows.secondTextRows != count || !rows.table.valueAt(kRows - 1, kSzoveg2).isEmpty())
        state.SkipWithError("the column did not come back");
}

void Places(benchmark::internal::Benchmark* b)
{
    b->Arg(0)->Arg(kRows / 2)->Arg(kRows)->Unit(benchmark::kMicrosecond);
}

#define CELL_COMMAND_BENCH(Name, MinRecNo, ...)                                                                        \
    void BM_##Name(benchmark::State& state)                                                                            \
    {                                                                                                                  \
        Run(state, false, MinRecNo, [](SubtitleRows& rows) { return __VA_ARGS__; });                                   \
    }                                                                                                                  \
    void BM_##Name##Undo(benchmark::State& state)                                                                      \
    {                                                                                                                  \
        Run(state, true, MinRecNo, [](SubtitleRows& rows) { return __VA_ARGS__; });                                    \
    }                                                                                                                  \
    BENCHMARK(BM_##Name)->Apply(Places);                                                                               \
    BENCHMARK(BM_##Name##Undo)->Apply(Places);

CELL_COMMAND_BENCH(InsertCell, 1, InsertSecondTextCell(rows))
CELL_COMMAND_BENCH(DeleteCell, 1, DeleteSecondTextCell(rows))
CELL_COMMAND_BENCH(CutIntoNewCell, 1, CutIntoNewSecondCell(rows, QStringLiteral("line two")))
CELL_COMMAND_BENCH(MergeCell, 2, MergeSecondIntoPrevious(rows, MergeStyle::Dialogue))

} // namespace

SARVO_BENCHMARK_MAIN()
