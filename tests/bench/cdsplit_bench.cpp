// "1 CD -> 2 CD" and "2 CD -> 1 CD" on a 100,000-row subtitle, apart from
// the disk: the split writes both halves into a folder in memory (/dev/shm
// where there is one), the join reads both halves from memory into the
// table.

#include "benchfiles.h"
#include "tools/cdjoin.h"
#include "tools/cdsplit.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using namespace sarvo;

constexpr int kRows = 100'000;

// Builds n rows from the shared bench entries, keeping each entry's start and end texts and
// joining its lines with "|".
void FillTime(SubtitleRows& rows, int n)
{
    for (int i = 0; i < n; ++i) {
        const bench::Entry entry = bench::MakeEntry(i, n);
        LoadRow(rows, QString(entry.start), QString(entry.end), entry.lines.join(u'|'));
    }
}

// Frame rows are 40 frames apart and 30 long: row 2 runs from 180 to 210. The 40LL keeps the
// product in 64 bits.
void FillFrame(SubtitleRows& rows, int n)
{
    for (int i = 0; i < n; ++i) {
        const bench::Entry entry = bench::MakeEntry(i, n);
        LoadRow(rows, QString::number(i * 40LL + 100), QString::number(i * 40LL + 130), entry.lines.join(u'|'));
    }
}

// The table, split point, shift and paths are set up once, so the timed loop only writes the two
// halves, over the same files each time.
void Split(benchmark::State& state, TimeMode mode)
{
    SubtitleRows rows;
    mode == TimeMode::Time ? FillTime(rows, kRows) : FillFrame(rows, kRows);
    // With 100,000 rows the split falls at row 50,000.
    const int splitRow = kRows / 2;
    // The shift that brings the split row's start to zero ("0" in frame notation).
    const auto shift =
        CdShift(mode, rows.table.valueAt(splitRow, kKezdes), mode == TimeMode::Time ? kZeroTime : QStringLiteral("0"));
    // The halves go to /dev/shm only when it is writable; otherwise the folder is an ordinary
    // temporary one.
    const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
    QTemporaryDir folder(shm ? QStringLiteral("/dev/shm/cdsplit-XXXXXX") : QString());
    const QString name = mode == TimeMode::Time ? QStringLiteral("film.srt") : QStringLiteral("film.sub");
    const CdPaths paths = CdSplitPaths(folder.filePath(name), name, mode);
    for (auto _ : state) {
        const CdSplitResult done = WriteCdHalves(rows.table, splitRow, paths, mode, *shift);
        if (!done.cd2Written)
            state.SkipWithError("the halves were not written");
    }
    state.SetLabel(shm ? "into /dev/shm" : "into the temporary folder");
    state.counters["rows"] = kRows;
}

// Both halves are encoded before the loop, so the timing covers only reading them back into a
// fresh table.
void Join(benchmark::State& state, TimeMode mode)
{
    SubtitleRows source;
    mode == TimeMode::Time ? FillTime(source, kRows) : FillFrame(source, kRows);
    const int splitRow = kRows / 2;
    const QString zero = mode == TimeMode::Time ? kZeroTime : QStringLiteral("0");
    const QString start = source.table.valueAt(splitRow, kKezdes);
    const auto shift = CdShift(mode, start, zero);
    // The first half keeps its own times (no shift, or 0 frames). The second is moved by the
    // shift, so the join must use the split row's start to put it back.
    const QByteArray cd1 = EncodeFileText(mode == TimeMode::Time ? CdTimeText(source.table, 0, splitRow, std::nullopt)
                                                                 : CdFrameText(source.table, 0, splitRow, 0));
    const QByteArray cd2 = EncodeFileText(mode == TimeMode::Time ? CdTimeText(source.table, splitRow, kRows, *shift)
                                                                 : CdFrameText(source.table, splitRow, kRows, *shift));
    for (auto _ : state) {
        SubtitleRows rows;
        const CdJoinResult joined = JoinCdData(cd1, cd2, start, rows, {});
        // The join counts as right only when all 100,000 rows return and the last row's start
        // equals the source's, which shows the second half was moved back.
        if (joined.refusal || rows.table.totalRowCount() != kRows
            || rows.table.valueAt(kRows - 1, kKezdes) != source.table.valueAt(kRows - 1, kKezdes))
            state.SkipWithError("the join did not give the rows back");
        // The rows are freed inside the timing, as the join frees the
        // table it replaces.
        benchmark::DoNotOptimize(rows.table.totalRowCount());
    }
    state.counters["rows"] = kRows;
}

void BM_CdSplitTime(benchmark::State& state)
{
    Split(state, TimeMode::Time);
}
void BM_CdSplitFrame(benchmark::State& state)
{
    Split(state, TimeMode::Frame);
}
void BM_CdJoinTime(benchmark::State& state)
{
    Join(state, TimeMode::Time);
}
void BM_CdJoinFrame(benchmark::State& state)
{
    Join(state, TimeMode::Frame);
}

BENCHMARK(BM_CdSplitTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CdSplitFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CdJoinTime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CdJoinFrame)->Unit(benchmark::kMillisecond);

} // namespace

SARVO_BENCHMARK_MAIN()
