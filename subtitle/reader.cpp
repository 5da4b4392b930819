#include "subtitle/reader.h"

#include "platform/plainfile.h"
#include "subtitle/readrun.h"

#include "platform/rowtablewalk.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace sarvo {

ReadRun::ReadRun(SubtitleRows& rows_, const ReadOptions& options_, const ReadSinks& sinks_, LineReader& lines)
    : rows(rows_), table(rows_.table), options(options_), sinks(sinks_), lines_(lines),
      step_(ProgressStep(lines.lineCount()))
{
}

void ReadRun::report(const QStringList& entry)
{
    result.problemsFound = true;
    if (sinks.problems)
        sinks.problems->addProblem(entry);
}

bool ReadRun::nextLine(QStringView& line)
{
    if (!lines_.next(line))
        return false;
    // The gauge moves at each hundredth of the lines: no division per line.
    if (++lineNo_ >= nextStep_ && step_ > 0 && sinks.progress) {
        const int percent = int(std::min<qsizetype>(lineNo_ / step_, 100));
        if (percent != shown_) {
            shown_ = percent;
            sinks.progress->setProgress(percent);
        }
        nextStep_ = percent < 100 ? (percent + 1) * qsizetype(step_) : std::numeric_limits<qsizetype>::max();
    }
    return true;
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
    table.loadValue(table.currentRow(), kSzoveg2, text);
    ++rows.secondTextRows;
    return table.next();
}

bool ReadRun::textRemains()
{
    QStringView line;
    while (nextLine(line)) {
        if (!line.trimmed().isEmpty())
            return true;
    }
    return false;
}

std::optional<std::int64_t> MoveDiscValue(std::int64_t value, std::int64_t shift)
{
    std::int64_t moved = 0;
    if (__builtin_sub_overflow(value, shift, &moved))
        return std::nullopt;
    return std::max<std::int64_t>(moved, 0);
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

// A frame value longer than the table's field (12 characters) would be cut
// to another frame: the row keeps its text and the value is left empty (a
// save names such a row before it leaves it out), and the value read is
// listed.
void ListValueTooLong(ReadRun& run, QString& value, bool start, int rowNo)
{
    const int size = run.table.field(start ? kKezdes : kBefejezes).size;
    if (size <= 0 || value.size() <= size)
        return;
    run.report(
        {QStringLiteral("Hiba oka: a táblázatba nem férő érték"),
         QStringLiteral("Ebben a sorban fordult elő a hiba: ") + QString::number(rowNo),
         (start ? QStringLiteral("Beolvasott kezdő érték: ") : QStringLiteral("Beolvasott befejező érték: ")) + value,
         QStringLiteral("Legfeljebb %1 jegyű érték fér el, ezért az érték üresen maradt.").arg(size)});
    value.clear();
}

void ListCutShortLine(ReadRun& run, QStringView line, bool rowTakesIt)
{
    const int rowNo = run.table.totalRowCount() + 1;
    run.report({QStringLiteral("Hiba oka: hiányzó kapcsos zárójel"),
                rowTakesIt ? QStringLiteral("Ebben a sorban fordult elő a hiba: ") + QString::number(rowNo)
                           : QStringLiteral("Ebből a sorból nem lett sor a táblázatban."),
                QStringLiteral("A file sora: ") + line.toString(),
                QStringLiteral("A zárójel nélküli rész nem került a táblázatba.")});
}

void ReadFrameBased(ReadRun& run, const QString& firstLine)
{
    std::int64_t offset = 0;
    if (!run.second() && run.options.join2cd) {
        // The second CD's frames are raised so that it begins at the typed value.
        const FrameLine parts = SplitFrameLine(firstLine);
        const auto start = FrameTextToNumber(parts.start);
        const auto target = FrameTextToNumber(run.options.cd2Start);
        if (parts.hasStart && start && target)
            offset = *target - *start;
    }
    QStringView line = firstLine;
    do {
        if (line.isEmpty())
            continue;
        if (line[0] != u'{') {
            run.stopEarly();
            break;
        }
        FrameLine parts = SplitFrameLine(line);
        // Characters after a start without its closing brace, or after an
        // end without one, are no value and no text: the line is listed.
        const bool cutShort = !parts.hasEnd && !(parts.hasStart ? parts.end : parts.start).isEmpty();
        if (cutShort)
            ListCutShortLine(run, line, !run.second() && parts.hasStart);
        if (run.second()) {
            if (parts.hasEnd && !run.storeSecondText(parts.text)) {
                run.result.entriesLeftOver = run.textRemains();
                break;
            }
        } else if (parts.hasStart) {
            QString start = OffsetFrame(parts.start, offset);
            QString end = parts.hasEnd ? OffsetFrame(parts.end, offset) : QString();
            const int rowNo = run.table.totalRowCount() + 1;
            ListValueTooLong(run, start, true, rowNo);
            ListValueTooLong(run, end, false, rowNo);
            LoadRow(run.rows, std::move(start), std::move(end),
                    parts.hasEnd ? StoredRowText(run.rows, std::move(parts.text)) : QString());
        }
    } while (run.nextLine(line));
}

// One cue: a timing line, a text line and one line that is skipped. A
// join's second file is moved as a time-based one: its first cue to the
// typed start, every later cue by the same amount.
void ReadSubViewer(ReadRun& run, const QString& firstLine)
{
    QString timing = firstLine;
    const bool join = !run.second() && run.options.join2cd;
    std::optional<std::int64_t> offsetMs;
    for (;;) {
        if (timing.isEmpty()) {
            // Empty lines at the end of the file end it; anything after them
            // is a cue without its timing line.
            QStringView rest;
            while (run.nextLine(rest) && rest.isEmpty()) {}
            if (rest.isEmpty())
                return;
        }
        if (!IsSubViewerTimingLine(timing, 23)) {
            run.stopEarly(kBadSubViewerTime);
            return;
        }
        QStringView line;
        const bool more = run.nextLine(line);
        const QString text = ReplaceBrTags(more ? line : QStringView());
        if (run.second()) {
            if (!run.storeSecondText(text)) {
                run.result.entriesLeftOver = run.textRemains();
                return;
            }
        } else {
            auto [start, end] = SubViewerTimes(timing);
            if (join && !offsetMs) {
                const auto first = TimeTextToMs(start);
                const auto target = TimeTextToMs(run.options.cd2Start);
                offsetMs = first && target && !run.options.cd2Start.isEmpty() ? *first - *target : 0;
            }
            if (offsetMs && *offsetMs != 0)
                MoveJoinedTimes(start, end, *offsetMs);
            LoadRow(run.rows, std::move(start), std::move(end), StoredRowText(run.rows, text));
        }
        if (!more || !run.nextLine(line))
            return;
        // The line between two cues is skipped; one that holds something is
        // listed, so that nothing of the file goes unseen.
        if (!line.trimmed().isEmpty()) {
            const int rowNo = run.second() ? run.rowNo() - 1 : run.table.totalRowCount();
            run.report({QStringLiteral("Hiba oka: kihagyott sor"),
                        QStringLiteral("Ebben a sorban fordult elő a hiba: ") + QString::number(rowNo),
                        QStringLiteral("A kihagyott sor: ") + line.toString()});
        }
        if (!run.nextLine(line))
            return;
        timing = line.toString();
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
        if (!table.value(kSzoveg2).isEmpty())
            table.loadValue(table.currentRow(), kSzoveg2, QString());
        if (step > 0 && run.sinks.progress)
            run.sinks.progress->setProgress(std::min(++done / step, 100));
    }
}

// The characters of a text that the code page has no place for, each once,
// in the order met.
QString ForeignChars(QStringView text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            n = 2;
        const QStringView c = text.sliced(i, n);
        if (!IsCodePageText(c) && !found.contains(c))
            found << c.toString();
        i += n - 1;
    }
    return found.join(u' ');
}

// A UTF-8 file can hold characters the code page has not, which a save could
// not keep: the rows read that hold them are listed.
void ListForeignRows(ReadRun& run, int firstRow)
{
    const RowTable& table = run.table;
    const bool second = run.second();
    const int end = second ? std::min(run.rows.secondTextRows, table.totalRowCount()) : table.totalRowCount();
    static const int mainFields[] = {kKezdes, kBefejezes, kSzoveg};
    static const int secondFields[] = {kSzoveg2};
    const std::span<const int> fields = second ? std::span<const int>(secondFields) : std::span<const int>(mainFields);
    ListForeignCharacters(table, fields, second ? 0 : firstRow, end,
                          [&run](const QStringList& entry) { run.report(entry); });
}

} // namespace

void ListForeignCharacters(const RowTable& table, std::span<const int> fields, int from, int to,
                           const std::function<void(const QStringList&)>& report)
{
    for (int row = from; row < to; ++row) {
        QString foreign;
        for (int field : fields) {
            const QString& value = table.valueAt(row, field);
            if (!IsCodePageText(value))
                foreign += value;
        }
        if (!foreign.isEmpty())
            report({QStringLiteral("Hiba oka: a kódlapban nem szereplő karakter"),
                    QStringLiteral("Ebben a sorban fordult elő a hiba: ") + QString::number(row + 1),
                    QStringLiteral("A kódlapban nem szereplő karakterek: ") + ForeignChars(foreign)});
    }
}

namespace {

ReadResult ReadSubtitleDevice(QIODevice& device, SubtitleRows& rows, const ReadOptions& options, const ReadSinks& sinks)
{
    LineReader lines(device);
    if (FileResult counted = lines.countLines(); !counted.ok) {
        ReadResult failed;
        failed.file = counted;
        return failed;
    }
    // A second subtitle's texts go into the rows by their place among all
    // rows: a row filter of the grid hides none of them from the read.
    std::optional<WholeTableWalk> wholeTable;
    if (options.target == SubtitleTarget::Second && rows.table.isActive())
        wholeTable.emplace(rows.table);
    ReadRun run(rows, options, sinks, lines);
    run.result.file.ok = true;
    const int firstRow = run.table.totalRowCount();
    rows.secondTextRows = 0;
    rows.secondTextsChanged = false;
    // A main subtitle's rows come without a second subtitle.
    rows.secondLoaded = run.second();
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
    QStringView line;
    FormatCode format = FormatCode::None;
    while (format == FormatCode::None && run.nextLine(line))
        format = DetectSubtitleFormat(line);
    run.result.format = format;
    if (format != FormatCode::None) {
        run.result.timing = format == FormatCode::Frame ? TimeMode::Frame : TimeMode::Time;
        // A second subtitle fills texts only: the rows keep their notation.
        if (!run.second() && sinks.notation)
            sinks.notation->setNotation(run.result.timing);
        const QString first = line.toString();
        // A second subtitle's texts go into the rows there are, from the first.
        if (run.second())
            run.table.first();
        const bool nothingToFill = run.second() && run.table.isEmpty();
        switch (nothingToFill ? FormatCode::None : format) {
        case FormatCode::Frame:
            ReadFrameBased(run, first);
            break;
        case FormatCode::Time:
            ReadTimeBased(run); // the entry number was just read
            break;
        case FormatCode::SubViewer:
            ReadSubViewer(run, first);
            break;
        case FormatCode::None:
            // No rows to take the texts: the whole file is left over.
            run.result.entriesLeftOver = nothingToFill;
            break;
        }
    }
    if (run.second())
        ClearRemainingSecondTexts(run);
    if (lines.metForeignChars())
        ListForeignRows(run, firstRow);
    run.table.enableControls();
    if (!lines.error().isEmpty())
        run.result.file = {false, lines.error()};
    return run.result;
}

} // namespace

ReadResult ReadSubtitleData(const QByteArray& bytes, SubtitleRows& rows, const ReadOptions& options,
                            const ReadSinks& sinks)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSubtitleDevice(buffer, rows, options, sinks);
}

ReadResult ReadSubtitleFile(const QString& path, SubtitleRows& rows, const ReadOptions& options, const ReadSinks& sinks)
{
    // A device or a pipe would be read for ever or block the open itself; a
    // link counts as what it leads to.
    QFile file;
    QString error;
    if (!OpenPlainFile(file, path, &error)) {
        ReadResult failed;
        failed.file = {false, error};
        return failed;
    }
    return ReadSubtitleDevice(file, rows, options, sinks);
}

} // namespace sarvo
