/*
 * Fills one side of the translation workbench, and optionally a mirror table, from a subtitle file
 * or from bytes in memory. LoadFrom empties the tables and counts the lines, then hands a
 * WorkbenchLoad the reader. Its run scans for the first line DetectSubtitleFormat recognises and
 * passes control to the frame, time or SubViewer-style reader. Each reader pulls further lines and
 * appends rows until the file ends or a line cannot be taken. Appends go through append or
 * appendEmpty, so a mirror gets the same rows with empty text. Afterwards the empty tail rows are
 * trimmed and the tables return to their first row with controls enabled.
 */
#include "translation/translationload.h"

#include "editor/openfailure.h"
#include "platform/plainfile.h"
#include "subtitle/reader.h"

#include <QBuffer>
#include <QFile>

namespace sarvo {

namespace {

// The two lines of the box shown when a read stops at a line; stopAtLine passes them to stop.
const QString kFatalBoxLine = QStringLiteral("Hiba a file-ban!");
const QString kStoppedHere = QStringLiteral("Csak eddig tudtam betölteni a file-t!");

// A time-based timing line as the workbench takes it (0-based positions):
// ':' at 2 and 5, ',' at 8, "-->" at 13..15, ':' at 19 and 22, ',' at 25.
// The digits are not examined.
bool IsWorkbenchTimingLine(QStringView line)
{
    // Index 25 is the last position tested, so 26 characters is the least a line can have without
    // indexing out of range.
    if (line.size() < 26)
        return false;
    // "00:00:01,000 --> 00:00:04,000" passes: its ':' sit at 2, 5, 19 and 22, its ',' at 8 and 25,
    // and "-->" at 13..15.
    return line[2] == u':' && line[5] == u':' && line[8] == u',' && line[13] == u'-' && line[14] == u'-'
           && line[15] == u'>' && line[19] == u':' && line[22] == u':' && line[25] == u',';
}

// One load: the side's table, the optional mirror, the file's lines and the
// gauge.
class WorkbenchLoad {
public:
    // Holds references to the side, the reader and the gauge, so it must not outlive them;
    // LoadFrom keeps it as a local.
    WorkbenchLoad(SubtitleRows& side, TranslationSide which, SubtitleRows* mirror, LineReader& lines,
                  ProgressSink* progress)
        : side_(side), which_(which), mirror_(mirror), lines_(lines), progress_(progress)
    {
    }

    TranslationLoadResult run();

private:
    bool next(QStringView& line) { return lines_.next(line); }
    // counter_ starts at 1 and grows by the lines each reader takes; the gauge shows counter_ /
    // step_ clamped at 100, so with step_ 5 a counter of 250 shows 50 and 600 shows 100, and a
    // step_ of 0 shows nothing.
    void tick(int by = 1)
    {
        counter_ += by;
        if (progress_ && step_ > 0)
            progress_->setProgress(int(std::min<qsizetype>(100, counter_ / step_)));
    }
    // The mirror gets copies of start and end before they are moved into the side's row; with the
    // two calls swapped the mirror would receive moved-from strings.
    void append(QString start, QString end, QString text)
    {
        if (mirror_)
            LoadRow(*mirror_, QString(start), QString(end), QString());
        LoadRow(side_, std::move(start), std::move(end), std::move(text));
    }
    void appendEmpty()
    {
        if (mirror_)
            LoadRow(*mirror_, QString(), QString(), QString());
        LoadRow(side_, QString(), QString(), QString());
    }
    void readFrame(QStringView first);
    void readTime();
    void readSubViewer(QStringView first);
    // Ends the read at a line it cannot take, with the box to show.
    void stop(const QString& line1, const QString& line2, const QString& fatalText = {})
    {
        // Rows appended before the failing line stay in the table; only the result records the
        // stop.
        result_.stoppedEarly = true;
        result_.fatalText = fatalText;
        result_.message = Message{QStringLiteral("Hiba"), MessageKind::Error, line1, line2};
    }
    void stopAtLine(const QString& fatalText = {}) { stop(kFatalBoxLine, kStoppedHere, fatalText); }
    void stopAtTimeLine(const QString& fatalText)
    {
        // The time-based box puts both fixed sentences on its first line and the cause on its
        // second, which is also kept as fatalText.
        stop(QStringLiteral("Hiba a file-ban! Csak eddig tudtam betölteni a file-t!"), fatalText, fatalText);
    }

    SubtitleRows& side_;
    TranslationSide which_;
    SubtitleRows* mirror_;
    LineReader& lines_;
    ProgressSink* progress_;
    TranslationLoadResult result_;
    // Set by run from the reader's line count before any line is read; 0 keeps the gauge still.
    qsizetype step_ = 0;
    qsizetype counter_ = 1;
};

void WorkbenchLoad::readFrame(QStringView first)
{
    // A line with one "}" keeps its start only; one without adds nothing.
    // A value longer than the table's field would be cut to another frame:
    // the read stops before that line, so the file is never saved over.
    enum class Parsed { Row, NotFrame, TooLong };
    // Returns NotFrame for a line not opening with '{', and TooLong when either split value is
    // longer than the field size of kKezdes; a size of 0 sets no limit. With size 12, a 13-digit
    // start gives TooLong.
    auto parse = [this](QStringView line) {
        if (!line.startsWith(u'{'))
            return Parsed::NotFrame;
        FrameLine parts = SplitFrameLine(line);
        const int size = side_.table.field(kKezdes).size;
        if (size > 0 && (parts.start.size() > size || parts.end.size() > size))
            return Parsed::TooLong;
        if (parts.hasStart)
            append(std::move(parts.start), std::move(parts.end), std::move(parts.text));
        return Parsed::Row;
    };
    auto stopAt = [this](Parsed parsed, QStringView line) {
        if (parsed == Parsed::TooLong)
            stopAtTimeLine(QStringLiteral("A hiba oka: A következő sorban 12 jegynél hosszabb az érték: ")
                           + line.toString());
        else
            stopAtLine();
    };
    // The line on which the format was recognised is the first frame line itself, so it goes
    // through the same test before the loop reads on.
    if (const Parsed parsed = parse(first); parsed != Parsed::Row) {
        stopAt(parsed, first);
        return;
    }
    QStringView line;
    while (next(line)) {
        // Blank lines make no row and move no gauge.
        if (line.isEmpty())
            continue;
        if (const Parsed parsed = parse(line); parsed != Parsed::Row) {
            stopAt(parsed, line);
            return;
        }
        tick();
    }
}

void WorkbenchLoad::readTime()
{
    // States: 1 a timing line is due, 2 the entry's first text line,
    // 3 further text lines, 4 after a blank line.
    int state = 1;
    // start and end carry the timing line's values from state 1 to the first text line of state 2,
    // where they are moved into the row.
    QString start;
    QString end;
    QStringView line;
    while (next(line)) {
        if (state == 3 && line.isEmpty()) {
            state = 4;
        } else if (state == 1) {
            // An empty line where a timing line is due fails here as well and ends the read.
            if (!IsWorkbenchTimingLine(line)) {
                stopAtTimeLine(QStringLiteral("A hiba oka: A következő sorban hiba van: ") + line.toString());
                return;
            }
            // For "00:00:01,000 --> 00:00:04,000" (29 characters) start is the first 12 characters
            // and end the 12 from index 17, "00:00:04,000"; a line of exactly 26 characters gives
            // an end of only 9, "00:00:04,".
            start = line.sliced(0, 12).toString();
            end = line.sliced(17, std::min<qsizetype>(12, line.size() - 17)).toString();
            state = 2;
        } else if (state == 2) {
            // An empty first text line still makes the entry's row, with empty text, and moves on
            // to state 3.
            append(std::move(start), std::move(end), line.toString());
            state = 3;
        } else if (state == 3) {
            // Further text lines become rows with empty start and end, which the time writer turns
            // back into plain text lines.
            append({}, {}, line.toString());
        } else if (!line.isEmpty()) {
            // After a blank line, the next non-empty line must be an entry number; for the box,
            // one longer than 10 characters is shortened.
            if (!IsEntryNumberLine(line)) {
                const QString shown = line.size() > 10 ? ShortenWithEllipsis(line) : line.toString();
                stopAtTimeLine(QStringLiteral("A hiba oka: A következő sor sorszáma ez:'") + shown
                               + QStringLiteral("', ami talán rossz!\r\n") + QString(23, u' ')
                               + QStringLiteral("(vagy a 2. sor üres)"));
                return;
            }
            state = 1;
        }
        tick();
        // The blank line that ends an entry, and every blank line after it, gives one fully empty
        // row, so the file's spacing reads back as it was.
        if (state == 4 && line.isEmpty())
            appendEmpty();
    }
    // A timing line at the very end still gives its row.
    if (state == 2)
        append(std::move(start), std::move(end), {});
}

void WorkbenchLoad::readSubViewer(QStringView first)
{
    // The loop reads the text line before the timing line is checked, so each cue spans three
    // lines: timing, text, separator.
    QString timing = first.toString();
    QStringView line;
    while (next(line)) {
        if (!IsSubViewerTimingLine(timing, 23)) {
            stopAtLine(QStringLiteral("Az idő intervalluma rosszul van megadva a sorban!"));
            return;
        }
        auto [cueStart, cueEnd] = SubViewerTimes(timing);
        if (line.isEmpty()) {
            // A cue without text: the translated side keeps its start only.
            if (mirror_)
                LoadRow(*mirror_, QString(cueStart), QString(cueEnd), QString());
            LoadRow(side_, std::move(cueStart), which_ == TranslationSide::Translated ? QString() : std::move(cueEnd),
                    QString());
        } else {
            append(std::move(cueStart), std::move(cueEnd), ReplaceBrTags(line));
        }
        // Every cue is followed by a fully empty row on the side and on the mirror.
        appendEmpty();
        // Counts the timing, text and separator lines of the cue.
        tick(3);
        // Takes the separator, then the next timing line; a file ending after either one ends the
        // read without a box.
        if (!next(line) || !next(line))
            return;
        timing = line.toString();
    }
}

TranslationLoadResult WorkbenchLoad::run()
{
    step_ = ProgressStep(lines_.lineCount());
    QStringView line;
    FormatCode code = FormatCode::None;
    // Lines before the first recognised one make no rows. The frame and SubViewer-style readers
    // get the recognised line itself, while the time reader goes on with the line after it.
    while (next(line)) {
        code = DetectSubtitleFormat(line);
        if (code != FormatCode::None)
            break;
    }
    result_.format = code;
    switch (code) {
    case FormatCode::Frame:
        result_.notation = QStringLiteral("Frame");
        readFrame(line);
        break;
    case FormatCode::Time:
        result_.notation = QStringLiteral("Time");
        readTime();
        break;
    case FormatCode::SubViewer:
        // A SubViewer-style file is kept in the time notation, so its side is checked and saved as
        // time-based.
        result_.notation = QStringLiteral("Time");
        readSubViewer(line);
        break;
    case FormatCode::None:
        result_.message = UnrecognisedTranslationMessage();
        break;
    }
    // A reader error outweighs a finished parse: file reports it, and the rows already read stay.
    if (!lines_.error().isEmpty()) {
        result_.file = {false, lines_.error()};
        return result_;
    }
    result_.file.ok = true;
    return result_;
}

void Empty(SubtitleRows& rows)
{
    // Clears the rows together with the counters and the load block kept beside them, leaving the
    // side as it is before any load.
    rows.table.emptyTable();
    rows.counters = {};
    rows.secondTextRows = 0;
    rows.loadBlock.clear();
    rows.loadBlockUsed = 0;
}

TranslationLoadResult LoadFrom(QIODevice& device, const QString& path, SubtitleRows& side, TranslationSide which,
                               SubtitleRows* mirror, ProgressSink* progress)
{
    // Controls stay disabled while the tables are filled and trimmed; they are enabled again at
    // the end whether or not the read succeeded.
    side.table.disableControls();
    Empty(side);
    if (mirror) {
        mirror->table.disableControls();
        Empty(*mirror);
    }
    TranslationLoadResult result;
    if (progress)
        progress->showProgress();
    LineReader lines(device);
    // The count decides whether reading happens at all and gives run the line count for the
    // gauge's step; its FileResult is then replaced by run's.
    result.file = lines.countLines();
    if (result.file.ok) {
        WorkbenchLoad load(side, which, mirror, lines, progress);
        result = load.run();
        // Only the side's rows are listed, from row 0 to the last, over the fields kKezdes,
        // kBefejezes and kSzoveg.
        if (lines.metForeignChars()) {
            static const int fields[] = {kKezdes, kBefejezes, kSzoveg};
            ListForeignCharacters(side.table, fields, 0, side.table.totalRowCount(),
                                  [&result](const QStringList& entry) { result.problems.append(entry); });
        }
    }
    // A failed open or read replaces any box the reader set with the open-failure box for path;
    // for data from memory path is empty.
    if (!result.file.ok)
        result.message = OpenFailureMessage(path);
    if (progress)
        progress->hideProgress();
    // Trimming after the read drops the empty rows left at the end by trailing blank lines or by
    // the last SubViewer-style separator row.
    TrimEmptyTail(side.table);
    side.table.first();
    side.table.enableControls();
    if (mirror) {
        TrimEmptyTail(mirror->table);
        mirror->table.first();
        mirror->table.enableControls();
    }
    return result;
}

} // namespace

Message UnrecognisedTranslationMessage()
{
    return {QStringLiteral("Hiba"), MessageKind::Error,
            QStringLiteral("Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!"),
            QStringLiteral("Vagy a file értelmezhetetlen típust tartalmaz!")};
}

void TrimEmptyTail(RowTable& table)
{
    // Stops at the first row from the end that holds any of the three values; an empty table ends
    // the loop at once.
    while (table.totalRowCount() > 0) {
        const int row = table.totalRowCount() - 1;
        if (!table.valueAt(row, kKezdes).isEmpty() || !table.valueAt(row, kBefejezes).isEmpty()
            || !table.valueAt(row, kSzoveg).isEmpty())
            break;
        // deleteRow is called with the cursor moved onto the last row.
        table.last();
        table.deleteRow();
    }
    // Deleting rows logs them: a load is not undoable.
    table.mergeChangeLog();
}

TranslationLoadResult LoadTranslationFile(const QString& path, SubtitleRows& side, TranslationSide which,
                                          SubtitleRows* mirror, ProgressSink* progress)
{
    // Only a plain file: a device would be read for ever, a pipe would
    // block the open.
    QFile file;
    QString error;
    // A failed open still empties both tables, so an earlier load is not left on show beside the
    // failure box.
    if (!OpenPlainFile(file, path, &error)) {
        side.table.disableControls();
        Empty(side);
        side.table.enableControls();
        if (mirror) {
            mirror->table.disableControls();
            Empty(*mirror);
            mirror->table.enableControls();
        }
        TranslationLoadResult result;
        result.file = {false, error};
        result.message = OpenFailureMessage(path);
        return result;
    }
    return LoadFrom(file, path, side, which, mirror, progress);
}

TranslationLoadResult LoadTranslationData(const QByteArray& bytes, SubtitleRows& side, TranslationSide which,
                                          SubtitleRows* mirror, ProgressSink* progress)
{
    // QBuffer takes a non-const array, hence the local copy; the buffer is opened read-only, so
    // the copy is never written.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return LoadFrom(buffer, QString(), side, which, mirror, progress);
}

} // namespace sarvo
