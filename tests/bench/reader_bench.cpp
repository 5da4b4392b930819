// Timings of the time-based reader and writer on large files.
//
// For each size a file is generated once into a temporary folder: Hungarian
// text in Windows-1250, CR LF line ends, about 100 bytes per entry (entry
// number, timing line, one or two text lines, empty line). BM_Read times
// ReadSubtitleFile into a fresh table (the table's teardown is not timed);
// BM_Write times WriteTimeFile from a table that read the file once. BM_ReadBlankEntry
// and BM_ReplaceBrTags time the blank clean-up and the SubViewer line-break
// tags on long texts.

#include "benchfiles.h"
#include "subtitle/filetext.h"
#include "subtitle/formats.h"
#include "subtitle/reader.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/writer.h"

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace {

using namespace sarvo;
using bench::Dataset;
using bench::DatasetFor;

// A table of n rows as the reader leaves it (the generated file read once),
// filled once per size.
SubtitleRows& FilledRows(std::int64_t n)
{
    static std::map<std::int64_t, std::unique_ptr<SubtitleRows>> tables;
    std::unique_ptr<SubtitleRows>& slot = tables[n];
    if (!slot) {
        slot = std::make_unique<SubtitleRows>();
        ReadSubtitleFile(DatasetFor(n).path, *slot, {}, {});
        slot->table.mergeChangeLog();
        slot->table.first();
    }
    return *slot;
}

void BM_Read(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    const Dataset& data = DatasetFor(n);
    if (data.bytes == 0) {
        state.SkipWithError("could not generate the file");
        return;
    }
    for (auto _ : state) {
        auto rows = std::make_unique<SubtitleRows>();
        const auto begin = std::chrono::steady_clock::now();
        const ReadResult result = ReadSubtitleFile(data.path, *rows, {}, {});
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (!result.file.ok || rows->table.totalRowCount() != n) {
            state.SkipWithError("the read did not give one row per entry");
            break;
        }
        rows.reset();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * data.bytes);
}

void BM_Write(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    SubtitleRows& rows = FilledRows(n);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.srt"));
    for (auto _ : state) {
        const WriteResult result = WriteTimeFile(rows, path, SubtitleTarget::Main, true);
        if (!result.ok) {
            state.SkipWithError("the write failed");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * QFile(path).size());
}

// One entry whose text is a run of blanks of the given size (the blank
// clean-up runs over it once).
void BM_ReadBlankEntry(benchmark::State& state)
{
    const QByteArray file = "1\r\n00:00:01,000 --> 00:00:02,000\r\na" + QByteArray(state.range(0), ' ') + "b\r\n\r\n";
    for (auto _ : state) {
        SubtitleRows rows;
        const ReadResult result = ReadSubtitleData(file, rows, {}, {});
        if (rows.table.valueAt(0, kSzoveg) != QStringLiteral("a b")) {
            state.SkipWithError("the blanks were not collapsed");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * file.size());
}

// A SubViewer-style text line of the given size, one "[br]" in every five
// characters.
void BM_ReplaceBrTags(benchmark::State& state)
{
    QString text;
    text.reserve(state.range(0));
    while (text.size() + 5 <= state.range(0))
        text += QStringLiteral("x[br]");
    for (auto _ : state) {
        const QString replaced = ReplaceBrTags(text);
        benchmark::DoNotOptimize(replaced.constData());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size() * 2);
}

BENCHMARK(BM_ReadBlankEntry)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceBrTags)->Arg(4 << 20)->Arg(40 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(BM_Write)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

SARVO_BENCHMARK_MAIN()
