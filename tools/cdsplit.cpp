/*
 * Builds the two files of the CD split, along with the checks and message boxes around it.
 * CdSplitPaths names the halves beside the subtitle. CheckCdStart and CdShift turn the typed start
 * into a shift. CheckCdSecondHalf then runs CheckCdMove over each written row from the split row
 * on before anything is written. WriteCdHalves opens both AtomicFileWriters, streams the halves
 * through EmitTimeHalf or EmitFrameHalf, finishes both and only then commits them in order;
 * CdSplitResultMessage turns its outcome into a box. CdTimeText and CdFrameText run the same
 * emitters into a TextOut instead of a file.
 */
#include "tools/cdsplit.h"

#include "subtitle/filewriter.h"
#include "subtitle/paths.h"
#include "subtitle/storedrange.h"

#include <QFileInfo>

#include <algorithm>

namespace sarvo {

namespace {

// Every line in both notations ends with CR LF, shared by both emitters.
const QString kCrLf = QStringLiteral("\r\n");

// The folder part of a path with its "/", empty for a bare name.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // The slash is kept so a name can be appended directly: "dir/film.srt" gives "dir/",
    // "film.srt" gives "".
    return slash < 0 ? QString() : path.left(slash + 1);
}

// True only for a name longer than four characters ending in .srt or .sub: a bare ".srt" leaves no
// stem, so callers that cut the last four characters never reach it.
bool IsSubtitleExtension(const QString& name)
{
    const QString extension = FileExtension(name);
    return name.size() > 4 && (extension == u".srt" || extension == u".sub");
}

// The gauge of a time-based half: the record number of the row just written
// against a hundredth of all rows.
class HalfProgress {
public:
    // One gauge spans both halves of a time split, so `rows` is the whole table's count and
    // rowDone gets table row indexes, not positions within a half.
    HalfProgress(ProgressSink* sink, int rows) : sink_(sink), hundredth_(ProgressStep(rows)) {}
    void rowDone(int row)
    {
        // No sink, or a step of zero or less, means nothing is reported (and no division by zero).
        if (!sink_ || hundredth_ <= 0)
            return;
        // With a step of 10, row 9 gives 1 percent and row 999 gives 100; rows past that stay
        // capped at 100.
        const int percent = std::min((row + 1) / hundredth_, 100);
        // shown_ starts at -1, so the first written row always reports; after that only a changed
        // percent goes to the sink.
        if (percent != shown_) {
            shown_ = percent;
            sink_->setProgress(percent);
        }
    }

private:
    ProgressSink* sink_;
    int hundredth_;
    int shown_ = -1;
};

// Digits are written backwards from the buffer's end; 24 characters hold the 19 digits of any
// int64 plus a sign. The view points into the caller's buffer and stays good only until that
// buffer is reused.
QStringView NumberText(std::int64_t n, char16_t (&buffer)[24])
{
    int at = 24;
    const bool negative = n < 0;
    // The magnitude is taken in unsigned arithmetic so the most negative int64 negates without
    // overflow; -305 ends as "-305" in buffer[20..23].
    std::uint64_t u = negative ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n);
    do {
        buffer[--at] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (negative)
        buffer[--at] = u'-';
    return QStringView(buffer + at, 24 - at);
}

// A value moved earlier by shiftMs (MoveDiscValue), as hh:mm:ss,mmm in a
// buffer of the caller's; the value as held when it is no time text. The
// split is checked before it writes (CheckCdSecondHalf): no value passes
// 99:59:59,999 here.
QStringView MovedTime(const QString& value, std::int64_t shiftMs, char16_t (&buffer)[12])
{
    const auto ms = TimeTextToMs(value);
    // A value that does not read as a time, and an empty one, come back unchanged.
    if (!ms || value.isEmpty())
        return value;
    // A move MoveDiscValue cannot give, and any result above kMaxStoredMs, are written as
    // kMaxStoredMs.
    const std::int64_t moved = std::min(MoveDiscValue(*ms, shiftMs).value_or(kMaxStoredMs), kMaxStoredMs);
    // 3 723 456 ms splits into 1, 2, 3 and 456, which the loop writes as "01:02:03,456".
    const std::int64_t parts[4] = {moved / 3'600'000, moved / 60'000 % 60, moved / 1000 % 60, moved % 1000};
    int at = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            buffer[at++] = i == 3 ? u',' : u':';
        // Only the milliseconds get a hundreds digit; the fields take 2+1+2+1+2+1+3 = 12
        // characters, the buffer's size, so the hours must stay below 100.
        if (i == 3)
            buffer[at++] = char16_t(u'0' + parts[i] / 100);
        buffer[at++] = char16_t(u'0' + parts[i] / 10 % 10);
        buffer[at++] = char16_t(u'0' + parts[i] % 10);
    }
    return QStringView(buffer, 12);
}

template <class Out>
void EmitTimeHalf(const RowTable& table, int from, int to, std::optional<std::int64_t> shiftMs, Out& out,
                  HalfProgress* gauge)
{
    static const QString arrow = QStringLiteral(" --> ");
    // Start and end get buffers of their own, so neither view is overwritten before it is written.
    char16_t digits[24];
    char16_t startText[12];
    char16_t endText[12];
    // The number counts written rows only: each file starts at 1 and has no gaps where rows were
    // skipped.
    std::int64_t number = 0;
    for (int row = from; row < to; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        // A row lacking a start or an end takes no number and is left out of the file.
        if (start.isEmpty() || end.isEmpty())
            continue;
        out.write(NumberText(++number, digits));
        out.write(kCrLf);
        // The second half's values move together: a pair of which either is
        // no time text is written as held.
        const bool move = shiftMs && TimeTextToMs(start) && TimeTextToMs(end);
        out.write(move ? MovedTime(start, *shiftMs, startText) : QStringView(start));
        out.write(arrow);
        out.write(move ? MovedTime(end, *shiftMs, endText) : QStringView(end));
        out.write(kCrLf);
        // Each "|" ends a line; a text ending in "|" has its last line break
        // already, an empty text is one empty line. Then the empty line.
        const QString& text = table.valueAt(row, kSzoveg);
        out.writeLines(text);
        if (text.isEmpty() || !text.endsWith(u'|'))
            out.write(kCrLf);
        out.write(kCrLf);
        // Skipped rows report nothing, but the next written row catches up, since the percent is
        // taken from its table index.
        if (gauge)
            gauge->rowDone(row);
    }
}

template <class Out> void WriteFrameValue(Out& out, const QString& value, std::int64_t shift, char16_t (&digits)[24])
{
    // With no shift nothing is parsed; a value that is no frame number, or whose move
    // MoveDiscValue refuses, is written as held.
    const auto n = shift == 0 ? std::nullopt : FrameTextToNumber(value);
    const auto moved = n ? MoveDiscValue(*n, shift) : std::nullopt;
    out.write(moved ? NumberText(*moved, digits) : QStringView(value));
}

template <class Out> void EmitFrameHalf(const RowTable& table, int from, int to, std::int64_t shift, Out& out)
{
    char16_t digits[24];
    for (int row = from; row < to; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (start.isEmpty() || end.isEmpty())
            continue;
        // One line per row: "{start}{end}" followed by the text as held, with no splitting at "|".
        out.write(u"{");
        WriteFrameValue(out, start, shift, digits);
        out.write(u"}{");
        WriteFrameValue(out, end, shift, digits);
        out.write(u"}");
        out.write(table.valueAt(row, kSzoveg));
        out.write(kCrLf);
    }
}

// Keeps ranges inside the stored rows: a split row of -1 gives 0 (an empty first half), one past
// the end gives the row count.
int Clamp(const RowTable& table, int row)
{
    return std::clamp(row, 0, table.totalRowCount());
}

} // namespace

CdPaths CdSplitPaths(const QString& subtitlePath, const QString& fileName, TimeMode mode)
{
    // "film.sub" in "Time" gives stem "film" and tail ".srt", so "film cd1.srt"; "film.txt" is not
    // cut, giving "film.txt cd1.srt".
    const QString extension = NotationExtension(TimeModeText(mode));
    QString stem = fileName;
    QString tail = extension;
    if (IsSubtitleExtension(fileName)) {
        stem = fileName.left(fileName.size() - 4);
        // A name that fits the notation keeps its own extension, letter case
        // and all.
        if (FileExtension(fileName) == extension)
            tail = fileName.right(4);
    }
    CdPaths paths;
    paths.cd1Name = stem + QStringLiteral(" cd1") + tail;
    paths.cd2Name = stem + QStringLiteral(" cd2") + tail;
    // The folder comes from the subtitle's path and the names from fileName, so both halves land
    // beside the saved subtitle.
    const QString folder = FolderOf(subtitlePath);
    paths.cd1 = folder + paths.cd1Name;
    paths.cd2 = folder + paths.cd2Name;
    return paths;
}

std::optional<Message> CdExtensionMismatch(const QString& fileName, TimeMode mode)
{
    const QString extension = FileExtension(fileName);
    // A ".sub" name in "Time" only informs, while a ".srt" name in "Frame" asks a question.
    const bool subWhileTime = mode == TimeMode::Time && extension == u".sub";
    const bool srtWhileFrame = mode == TimeMode::Frame && extension == u".srt";
    if (!subWhileTime && !srtWhileFrame)
        return std::nullopt;
    return Message{QStringLiteral("Eltérés!"), subWhileTime ? MessageKind::Info : MessageKind::Question,
                   QStringLiteral("A file neve nem egyezik meg a típussal!"),
                   QStringLiteral("Következmény: javítom az eltérést!")};
}

QString WithNotationExtension(const QString& path, TimeMode mode)
{
    // "dir/film.sub" in "Time" becomes "dir/film.srt"; a path ending in the notation's own
    // extension gets it again.
    if (!IsSubtitleExtension(path))
        return path;
    return path.left(path.size() - 4) + NotationExtension(TimeModeText(mode));
}

Refusal CheckCdStart(TimeMode mode, QStringView newStart)
{
    if (mode == TimeMode::Time) {
        // The second disc may start wherever a row's value may: its hours
        // go up to 99, the rest is checked as any typed time.
        if (IsTimeTextShape(newStart) && newStart.first(2) >= u"24") {
            QString rest = newStart.toString();
            rest[0] = rest[1] = u'0';
            return ValidateTimeText(rest);
        }
        return ValidateTimeText(newStart);
    }
    // A set Refusal is a refusal and is returned as it stands.
    if (Refusal refused = ValidateFrameText(newStart))
        return refused;
    // The key filter takes digits only, but a pasted text goes round it.
    if (!FrameTextToNumber(newStart))
        return Message{QStringLiteral("Hiba!"), MessageKind::Error, QStringLiteral("Hiba az értékben!"),
                       QStringLiteral("Üss be egy számot!")};
    return std::nullopt;
}

std::optional<std::int64_t> CdShift(TimeMode mode, QStringView chosenStart, QStringView newStart)
{
    if (mode == TimeMode::Time) {
        const auto chosen = TimeTextToMs(chosenStart);
        const auto typed = TimeTextToMs(newStart);
        if (!chosen || !typed || chosenStart.isEmpty() || newStart.isEmpty())
            return std::nullopt;
        // Chosen 01:00:05,000 (3 605 000 ms) with typed 00:00:05,000 (5 000 ms) gives 3 600 000; a
        // typed start later than the chosen one gives a negative shift, moving values later.
        return *chosen - *typed;
    }
    const auto chosen = FrameTextToNumber(chosenStart);
    const auto typed = FrameTextToNumber(newStart);
    std::int64_t shift = 0;
    // The GCC/Clang builtin reports a difference that does not fit in int64, which then counts as
    // unreadable.
    if (!chosen || !typed || __builtin_sub_overflow(*chosen, *typed, &shift))
        return std::nullopt;
    return shift;
}

Message FirstRowRefusal()
{
    return {QStringLiteral("Információ"), MessageKind::Info, QStringLiteral("Az első sort nem jelölheted ki!"), {}};
}

Message UnnamedSubtitleMessage()
{
    return {QStringLiteral("Információ"), MessageKind::Info,
            QStringLiteral("A feliratnak még nincs neve, a 2 file neve ebből készülne!"),
            QStringLiteral("Előbb mentse el a feliratot!")};
}

bool CdFileExists(const QString& path)
{
    const QFileInfo info(path);
    // QFileInfo::exists follows links, so a broken link is false there; isSymLink still counts it.
    // A link to a folder reads as a folder.
    return !info.isDir() && (info.exists() || info.isSymLink());
}

std::optional<Message> CdFolderRefusal(const CdPaths& paths)
{
    // cd1 is checked first, and only the first folder found is reported.
    for (const auto& [path, name] : {std::pair(paths.cd1, paths.cd1Name), std::pair(paths.cd2, paths.cd2Name)}) {
        if (QFileInfo(path).isDir()) {
            Message refused = FolderNameMessage(name);
            refused.line2 = QStringLiteral("A kért szétválasztás nem sikerült; nevezze át vagy helyezze el máshová!");
            return refused;
        }
    }
    return std::nullopt;
}

std::optional<Message> ExistingCdFilesQuestion(const CdPaths& paths)
{
    const bool first = CdFileExists(paths.cd1);
    const bool second = CdFileExists(paths.cd2);
    // Both existing files are named in one question; a single one is named alone.
    if (first && second)
        return Message{QStringLiteral("Létező file-ok!"), MessageKind::Question,
                       QStringLiteral("Már létezik a 2 file: ") + paths.cd1Name + QStringLiteral(", ") + paths.cd2Name,
                       QStringLiteral("Felülírjam őket?")};
    if (first || second)
        return Message{QStringLiteral("Létező file!"), MessageKind::Question,
                       QStringLiteral("Már létezik a file: ") + (first ? paths.cd1Name : paths.cd2Name),
                       QStringLiteral("Felülírjam?")};
    return std::nullopt;
}

QString CdTimeText(const RowTable& table, int from, int to, std::optional<std::int64_t> shiftMs)
{
    TextOut out;
    // No gauge: the text is built in memory.
    EmitTimeHalf(table, Clamp(table, from), Clamp(table, to), shiftMs, out, nullptr);
    return out.text;
}

QString CdFrameText(const RowTable& table, int from, int to, std::int64_t frameShift)
{
    TextOut out;
    EmitFrameHalf(table, Clamp(table, from), Clamp(table, to), frameShift, out);
    return out.text;
}

CdMoveFault CheckCdMove(TimeMode mode, const RowNumbers& before, std::int64_t shift)
{
    RowNumbers after;
    bool stoppedAtZero = false;
    // `after` gets a value only where `before` has one, so an absent value stays absent.
    for (auto [from, to] : {std::pair{&before.start, &after.start}, std::pair{&before.end, &after.end}}) {
        if (!*from)
            continue;
        const std::optional<std::int64_t> moved = MoveDiscValue(**from, shift);
        *to = moved ? *moved : MaxStoredValue(mode) + 1;
        // Set only when a value lay below the shift, i.e. went under zero and stopped there; a
        // value equal to the shift lands exactly on zero and does not count.
        stoppedAtZero = stoppedAtZero || (moved && **from < shift);
    }
    switch (CheckRowValues(mode, before, after)) {
    case RowValueFault::None:
        break;
    case RowValueFault::OutOfRange:
        return CdMoveFault::OutOfRange;
    case RowValueFault::EndBeforeStart:
        return CdMoveFault::EndBeforeStart;
    case RowValueFault::Squashed:
        return CdMoveFault::Squashed;
    }
    // Both values moved below zero stop there, and the row has no length.
    const bool hadLength = before.start && before.end && *before.end > *before.start;
    if (stoppedAtZero && hadLength && *after.end <= *after.start)
        return CdMoveFault::Squashed;
    return CdMoveFault::None;
}

Message CdMoveFaultMessage(TimeMode mode, CdMoveFault fault, const QString& rowOf)
{
    // OutOfRange and EndBeforeStart map back to their row faults, so they get the same box a row
    // edit would.
    if (fault != CdMoveFault::Squashed)
        return RowValueFaultMessage(
            mode, fault == CdMoveFault::OutOfRange ? RowValueFault::OutOfRange : RowValueFault::EndBeforeStart, rowOf);
    const QString zero = mode == TimeMode::Time ? kZeroTime : QStringLiteral("0");
    return {QStringLiteral("Hiba!"), MessageKind::Error,
            rowOf + QStringLiteral("hossza nulla lenne, mert a kezdő értéke ") + zero + QStringLiteral(" alá kerülne!"),
            QStringLiteral("Nem változtattam semmit!")};
}

std::optional<Message> CheckCdSecondHalf(const RowTable& table, int splitRow, TimeMode mode, std::int64_t shift)
{
    // A zero shift writes every value as held, so there is nothing to check.
    if (shift == 0)
        return std::nullopt;
    const int count = table.totalRowCount();
    // Runs over every stored row from the clamped split row; the box numbers rows among all stored
    // rows from 1.
    for (int row = Clamp(table, splitRow); row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (start.isEmpty() || end.isEmpty())
            continue; // not written
        RowNumbers before;
        if (mode == TimeMode::Frame) {
            before = {FrameTextToNumber(start), FrameTextToNumber(end)};
        } else if (const auto s = TimeTextToMs(start), e = TimeTextToMs(end); s && e) {
            before = {s, e}; // a pair of which either is no time text is written as held
        }
        if (const CdMoveFault fault = CheckCdMove(mode, before, shift); fault != CdMoveFault::None)
            return CdMoveFaultMessage(mode, fault, QStringLiteral("A %1. sor ").arg(row + 1));
    }
    return std::nullopt;
}

CdSplitResult WriteCdHalves(const RowTable& table, int splitRow, const CdPaths& paths, TimeMode mode,
                            std::int64_t shift, ProgressSink* progress)
{
    CdSplitResult result;
    // The split row is clamped so both halves stay inside the table.
    const int split = Clamp(table, splitRow);
    const int count = table.totalRowCount();
    AtomicFileWriter first(paths.cd1);
    AtomicFileWriter second(paths.cd2);
    AtomicFileWriter* const writers[2] = {&first, &second};
    const QString* const targets[2] = {&paths.cd1, &paths.cd2};
    // Records which target failed and why (NoteFailure reads the writer), then hands back the
    // result so far to return at once.
    const auto failedAt = [&](int half, const FileResult& done) {
        result.failed.ok = false;
        result.failed.path = *targets[half];
        result.failed.error = done.error;
        NoteFailure(result.failed, *writers[half]);
        return result;
    };
    // Both targets first: a half that cannot go to its place is found
    // before either is written.
    for (int half = 0; half < 2; ++half) {
        if (const FileResult done = writers[half]->open(); !done.ok)
            return failedAt(half, done);
    }
    if (mode == TimeMode::Time) {
        // One gauge over the whole row count, carried from the first half into the second; the
        // frame notation writes without one.
        HalfProgress gauge(progress, count);
        EmitTimeHalf(table, 0, split, std::nullopt, first, &gauge);
        EmitTimeHalf(table, split, count, shift, second, &gauge);
    } else {
        // The first half is written with a shift of 0, so its values stay as held.
        EmitFrameHalf(table, 0, split, 0, first);
        EmitFrameHalf(table, split, count, shift, second);
    }
    // Both on the disk (a full disk shows itself here) before either takes
    // its target's place.
    for (int half = 0; half < 2; ++half) {
        if (const FileResult done = writers[half]->finish(); !done.ok)
            return failedAt(half, done);
    }
    // Commits go in order, and each flag is set only after its commit: if cd2's commit fails,
    // cd1Written alone stays true.
    for (int half = 0; half < 2; ++half) {
        if (const FileResult done = writers[half]->commit(); !done.ok)
            return failedAt(half, done);
        (half == 0 ? result.cd1Written : result.cd2Written) = true;
    }
    return result;
}

Message CdSplitResultMessage(const CdSplitResult& result, const CdPaths& paths)
{
    if (result.cd1Written && result.cd2Written)
        return {QStringLiteral("Sikeres szétválasztás!"), MessageKind::Info,
                QStringLiteral("Sikeresen megtörtént a szétválasztás! A 2 file neve:"),
                paths.cd1Name + QStringLiteral(", ") + paths.cd2Name};
    // The failed half is named by matching its path against cd2; any other path is reported under
    // cd1's name.
    const QString& name = result.failed.path == paths.cd2 ? paths.cd2Name : paths.cd1Name;
    Message box;
    // The listed failures get WriteFailedMessage's wording; every other failure gets the
    // "Írásvédett file!" box.
    switch (result.failed.failure) {
    case WriteFailure::NameTooLong:
    case WriteFailure::TargetIsFolder:
    case WriteFailure::FolderNotWritable:
    case WriteFailure::NotReplaceable:
    case WriteFailure::NotPlainFile:
    case WriteFailure::DiskFull:
        box = WriteFailedMessage(result.failed, name);
        break;
    default:
        box = {QStringLiteral("Írásvédett file!"), MessageKind::Error,
               QStringLiteral("Írásvédett a következő file: ") + RefusedFileName(result.failed, name), {}};
        break;
    }
    // The box speaks of the split, and says what is on the disk now.
    box.line2 = result.cd1Written
                    ? QStringLiteral("A szétválasztás félbemaradt! Csak ez a file készült el: ") + paths.cd1Name
                    : QStringLiteral("A kért szétválasztás nem sikerült!");
    return box;
}

} // namespace sarvo
