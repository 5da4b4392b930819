#include "subtitle/reader.h"

#include "subtitle/readrun.h"

#include <algorithm>

namespace sarvo {

ReadRun::ReadRun(SubtitleRows& rows_, const ReadOptions& options_, const ReadSinks& sinks_,
                 const std::vector<QStringView>& lines_)
    : rows(rows_), table(rows_.table), options(options_), sinks(sinks_), lines(lines_),
      step_(ProgressStep(qsizetype(lines_.size())))
{
}

void ReadRun::report(const QStringList& entry)
{
    result.problemsFound = true;
    if (sinks.problems)
        sinks.problems->addProblem(entry);
}

void ReadRun::progress(qsizetype lineNo)
{
    if (step_ <= 0 || !sinks.progress)
        return;
    const int percent = int(std::min<qsizetype>(lineNo / step_, 100));
    if (percent != shown_) {
        shown_ = percent;
        sinks.progress->setProgress(percent);
    }
}

void ReadRun::stopEarly(const QString& fatalText)
{
    result.stoppedEarly = true;
    result.fatalText = fatalText;
    if (sinks.progress)
        sinks.progress->hideProgress();
    if (sinks.messages)
        sinks.messages->showMessage(StoppedEarlyMessage());
}

bool ReadRun::storeSecondText(const QString& text)
{
    table.edit();
    table.setValue(kSzoveg2, text);
    table.post();
    ++rows.secondTextRows;
    return table.next();
}

Message StoppedEarlyMessage()
{
    return {QStringLiteral("Hiba"), MessageKind::Error, QStringLiteral("Hiba a file-ban!"),
            QStringLiteral("Csak eddig tudtam betölteni a file-t!")};
}

namespace {

const QString kBadSubViewerTime = QStringLiteral("Az idő intervalluma rosszul van megadva a sorban!");

// A frame value moved by a join's offset; a value that is not a frame number
// stays as it was.
QString OffsetFrame(const QString& value, std::int64_t offset)
{
    if (offset <= 0)
        return value;
    const auto n = FrameTextToNumber(value);
    std::int64_t moved = 0;
    if (!n || __builtin_add_overflow(*n, offset, &moved))
        return value;
    return QString::number(moved);
}

void ReadFrameBased(ReadRun& run, size_t first)
{
    RowTable& table = run.table;
    std::int64_t offset = 0;
    if (run.second()) {
        table.first();
        if (table.isEmpty())
            return;
    } else if (run.options.join2cd) {
        // The second CD's frames are raised so that it begins at the typed value.
        const FrameLine parts = SplitFrameLine(run.lines[first]);
        const auto start = FrameTextToNumber(parts.start);
        const auto target = FrameTextToNumber(run.options.cd2Start);
        if (parts.hasStart && start && target)
            offset = *target - *start;
    }
    for (size_t i = first; i < run.lines.size(); ++i) {
        const QStringView line = run.lines[i];
        if (line.isEmpty())
            continue;
        if (line[0] != u'{') {
            run.stopEarly();
            break;
        }
        const FrameLine parts = SplitFrameLine(line);
        if (run.second()) {
            if (parts.hasEnd && !run.storeSecondText(parts.text))
                break;
        } else if (parts.hasStart) {
            table.append();
            table.setValue(kKezdes, OffsetFrame(parts.start, offset));
            if (parts.hasEnd) {
                table.setValue(kBefejezes, OffsetFrame(parts.end, offset));
                SetRowText(run.rows, parts.text, false);
            } else {
                table.post();
            }
        }
        run.progress(qsizetype(i - first + 1));
    }
}

// One cue: a timing line, a text line and one line that is skipped.
void ReadSubViewer(ReadRun& run, size_t first)
{
    RowTable& table = run.table;
    if (run.second()) {
        table.first();
        if (table.isEmpty())
            return;
    }
    const auto& lines = run.lines;
    // Trailing empty lines end the file, not a cue.
    size_t end = lines.size();
    while (end > first && lines[end - 1].isEmpty())
        --end;
    auto lineAt = [&](size_t i) { return i < end ? lines[i] : QStringView(); };
    size_t i = first;
    qsizetype cue = 0;
    while (i < end) {
        const QStringView timing = lines[i];
        if (!IsSubViewerTimingLine(timing, 23)) {
            run.stopEarly(kBadSubViewerTime);
            return;
        }
        const QString text = ReplaceBrTags(lineAt(i + 1));
        if (run.second()) {
            if (!run.storeSecondText(text))
                return;
        } else {
            const auto [start, end] = SubViewerTimes(timing);
            table.append();
            table.setValue(kKezdes, start);
            table.setValue(kBefejezes, end);
            SetRowText(run.rows, text, false);
        }
        run.progress(3 * ++cue);
        i += 3;
    }
}

// Rows after the last one that took a second text lose their old one.
void ClearRemainingSecondTexts(ReadRun& run)
{
    RowTable& table = run.table;
    const int rest = table.totalRowCount() - run.rows.secondTextRows;
    if (rest <= 0)
        return;
    const int step = ProgressStep(rest);
    int done = 0;
    for (int recNo = run.rows.secondTextRows + 1; recNo <= table.totalRowCount(); ++recNo) {
        table.moveTo(recNo);
        if (!table.value(kSzoveg2).isEmpty()) {
            table.edit();
            table.setValue(kSzoveg2, QString());
            table.post();
        }
        if (step > 0 && run.sinks.progress)
            run.sinks.progress->setProgress(std::min(++done / step, 100));
    }
}

} // namespace

ReadResult ReadSubtitleLines(const std::vector<QStringView>& lines, SubtitleRows& rows,
                             const ReadOptions& options, const ReadSinks& sinks)
{
    ReadRun run(rows, options, sinks, lines);
    run.result.file.ok = true;
    rows.secondTextRows = 0;
    if (!run.second())
        rows.counters = {};
    if (sinks.problems)
        sinks.problems->clearProblems();
    if (sinks.progress)
        sinks.progress->showProgress();
    if (run.table.state() != RowTable::State::Browse)
        run.table.post();

    // One notice for the whole read instead of one per row.
    run.table.disableControls();
    size_t first = 0;
    while (first < lines.size() && DetectSubtitleFormat(lines[first]) == FormatCode::None)
        ++first;
    if (first < lines.size()) {
        run.result.format = DetectSubtitleFormat(lines[first]);
        run.result.timing = run.result.format == FormatCode::Frame ? TimeMode::Frame : TimeMode::Time;
        // A second subtitle fills texts only: the rows keep their notation.
        if (!run.second() && sinks.notation)
            sinks.notation->setNotation(run.result.timing);
        switch (run.result.format) {
        case FormatCode::Frame:
            ReadFrameBased(run, first);
            break;
        case FormatCode::Time:
            ReadTimeBased(run, first + 1); // the entry number was just read
            break;
        case FormatCode::SubViewer:
            ReadSubViewer(run, first);
            break;
        case FormatCode::None:
            break;
        }
    }
    if (run.second())
        ClearRemainingSecondTexts(run);
    run.table.enableControls();
    return run.result;
}

ReadResult ReadSubtitleFile(const QString& path, SubtitleRows& rows, const ReadOptions& options,
                            const ReadSinks& sinks)
{
    FileLines file;
    ReadResult result;
    result.file = ReadFileLines(path, file);
    if (!result.file.ok)
        return result;
    return ReadSubtitleLines(file.lines, rows, options, sinks);
}

} // namespace sarvo
