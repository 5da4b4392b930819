// Timings of the grid's rules and the two whole-table timing commands on a
// table of 100,000 rows: Hungarian texts of one, two and three lines (some
// longer than 37 letters, some with sound markers, some empty), time-based
// values 0.9 s apart. The table sits under the grid's model, as in the
// editor, so every timing includes what the model does with the change.

#include "benchfiles.h"
#include "editor/gridfilter.h"
#include "editor/timingswitch.h"
#include "platform/rowtablemodel.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

constexpr std::array<const char16_t*, 6> kTexts = {
    u"Árvíztűrő tükörfúrógép, és ő is tudja, hogy működik még.",
    u"Gyere gyorsan, hűl az étel!|Jövök már, csak befejezem.",
    u"[zene]",
    u"Ki hívott?|Én nem hallottam.|Úgy tűnik, senki se ébredt.",
    u"",
    u"Öt évig vártam rád|a régi kút mellett, a híd túloldalán ültem.",
};

struct Editor {
    SubtitleRows rows;
    std::unique_ptr<RowTableModel> model;

    Editor()
    {
        RowTable& table = rows.table;
        table.disableControls();
        for (int i = 0; i < kRows; ++i) {
            table.append();
            table.setValue(kKezdes, MsToTimeText(std::int64_t(i) * 900));
            table.setValue(kBefejezes, MsToTimeText(std::int64_t(i) * 900 + 700));
            SetRowText(rows, QString::fromUtf16(kTexts[size_t(i) % kTexts.size()]), false);
        }
        table.mergeChangeLog();
        table.first();
        table.enableControls();
        model = std::make_unique<RowTableModel>(&table, bench::EditorColumns());
        model->setRowRoles([](const RowTable& t, int row, int role) -> QVariant {
            if (role != Qt::BackgroundRole)
                return {};
            return int(RowColourOf(t, row, {true, true, true}));
        });
    }
};

Editor& Shared()
{
    static Editor editor;
    return editor;
}

// From "Összes sor" to a choice; the first look at the filtered table (its
// row count, as the grid asks after the reset) is part of the switch.
void BM_FilterSwitch(benchmark::State& state)
{
    Editor& editor = Shared();
    const auto choice = RowFilterChoice(state.range(0));
    const SoundMarks marks;
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ApplyRowFilter(editor.rows.table, RowFilterChoice::All, marks);
        state.ResumeTiming();
        ApplyRowFilter(editor.rows.table, choice, marks);
        shown = editor.model->rowCount();
    }
    ApplyRowFilter(editor.rows.table, RowFilterChoice::All, marks);
    state.SetLabel(QStringLiteral("%1 rows shown").arg(shown).toStdString());
}
BENCHMARK(BM_FilterSwitch)
    ->DenseRange(int(RowFilterChoice::All), int(RowFilterChoice::LongLines))
    ->Unit(benchmark::kMillisecond);

// Each recount moves the threshold between 37 and 45, so every long row's
// mark changes and is stored.
void BM_ThresholdRecount(benchmark::State& state)
{
    Editor& editor = Shared();
    int threshold = 37;
    for (auto _ : state) {
        threshold = threshold == 37 ? 45 : 37;
        RecountRowMarks(editor.rows, threshold);
        state.PauseTiming();
        editor.rows.table.mergeChangeLog();
        state.ResumeTiming();
    }
    RecountRowMarks(editor.rows, 37);
    editor.rows.table.mergeChangeLog();
}
BENCHMARK(BM_ThresholdRecount)->Unit(benchmark::kMillisecond);

void BM_NotationSwitch(benchmark::State& state)
{
    Editor& editor = Shared();
    const Fps fps = *Fps::FromText(u"25");
    TimeMode mode = TimeMode::Time;
    for (auto _ : state) {
        const TimeMode to = mode == TimeMode::Time ? TimeMode::Frame : TimeMode::Time;
        if (SwitchNotation(editor.rows, mode, to, fps).status != TimingOutcome::Status::Done)
            state.SkipWithError("switch refused");
        mode = to;
        state.PauseTiming();
        editor.rows.table.mergeChangeLog();
        state.ResumeTiming();
    }
    if (mode == TimeMode::Frame)
        SwitchNotation(editor.rows, mode, TimeMode::Time, fps);
    editor.rows.table.mergeChangeLog();
}
BENCHMARK(BM_NotationSwitch)->Unit(benchmark::kMillisecond);

void BM_WholeShift(benchmark::State& state)
{
    Editor& editor = Shared();
    bool later = true;
    for (auto _ : state) {
        if (ShiftAllTimes(editor.rows, TimeMode::Time, u"00:00:01,000", later).status != TimingOutcome::Status::Done)
            state.SkipWithError("shift refused");
        later = !later;
        state.PauseTiming();
        editor.rows.table.mergeChangeLog();
        state.ResumeTiming();
    }
    editor.rows.table.mergeChangeLog();
}
BENCHMARK(BM_WholeShift)->Unit(benchmark::kMillisecond);

// The undo of one text change, at the start, the middle and the end of the
// table; with a filter in force for the last case.
void BM_Undo(benchmark::State& state)
{
    Editor& editor = Shared();
    RowTable& table = editor.rows.table;
    const int recNo = int(state.range(0));
    const bool filtered = state.range(1) != 0;
    if (filtered)
        ApplyRowFilter(table, RowFilterChoice::ThreeLines, {});
    for (auto _ : state) {
        state.PauseTiming();
        table.moveTo(std::min(recNo, table.recordCount()));
        SetRowText(editor.rows, QStringLiteral("Egy|kettő|három és még sok-sok betű a sor végén"), true);
        state.ResumeTiming();
        if (!UndoLastChange(editor.rows))
            state.SkipWithError("nothing undone");
    }
    ApplyRowFilter(table, RowFilterChoice::All, {});
}
BENCHMARK(BM_Undo)
    ->Args({1, 0})
    ->Args({kRows / 2, 0})
    ->Args({kRows, 0})
    ->Args({kRows / 6, 1})
    ->Unit(benchmark::kMicrosecond);

// What the grid asks while it scrolls or moves: a screenful of 30 rows at a
// new place, every column's text and background.
void BM_GridPage(benchmark::State& state)
{
    Editor& editor = Shared();
    RowTableModel& model = *editor.model;
    int top = 0;
    for (auto _ : state) {
        top = (top + 7919) % (model.rowCount() - 30);
        for (int row = top; row < top + 30; ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex index = model.index(row, column);
                benchmark::DoNotOptimize(model.data(index));
                benchmark::DoNotOptimize(model.data(index, Qt::BackgroundRole));
            }
        }
        editor.rows.table.moveTo(top + 1);
    }
}
BENCHMARK(BM_GridPage)->Unit(benchmark::kMicrosecond);

} // namespace

SARVO_BENCHMARK_MAIN()
