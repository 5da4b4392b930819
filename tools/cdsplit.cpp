#include "tools/cdsplit.h"

#include "subtitle/filewriter.h"
#include "subtitle/paths.h"
#include "subtitle/storedrange.h"

#include <QFileInfo>

#include <algorithm>

namespace sarvo {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The folder part of a path with its "/", empty for a bare name.
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

bool IsSubtitleExtension(const QString& name)
{
    const QString extension = FileExtension(name);
    return name.size() > 4 && (extension == u".srt" || extension == u".sub");
}

// The gauge of a time-based half: the record number of the row just written
// against a hundredth of all rows.
class HalfProgress {
public:
    HalfProgress(ProgressSink* sink, int rows) : sink_(sink), hundredth_(ProgressStep(rows)) {}
    void rowDone(int row)
    {
        if (!sink_ || hundredth_ <= 0)
            return;
        const int percent = std::min((row + 1) / hundredth_, 100);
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

QStringView NumberText(std::int64_t n, char16_t (&buffer)[24])
{
    int at = 24;
    const bool negative = n < 0;
    std::uint64_t u = negative ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n);
    do {
        buffer[--at] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u > 0);
    if (negative)
        buffer[--at] = u'-';
    return QStringView(buffer + at, 24 - at);
}

// A value moved earlier by shiftMs, kept within 00:00:00,000 .. 24:00:00,000,
// as hh:mm:ss,mmm in a buffer of the caller's; the value as held when it is
// no time text.
QStringView MovedTime(const QString& value, std::int64_t shiftMs, char16_t (&buffer)[12])
{
    const auto ms = TimeTextToMs(value);
    std::int64_t moved = 0;
    if (!ms || value.isEmpty() || __builtin_sub_overflow(*ms, shiftMs, &moved))
        return value;
    moved = std::clamp<std::int64_t>(moved, 0, kMsPerDay);
    const std::int64_t parts[4] = {moved / 3'600'000, moved / 60'000 % 60, moved / 1000 % 60, moved % 1000};
    int at = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            buffer[at++] = i == 3 ? u',' : u':';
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
    char16_t digits[24];
    char16_t startText[12];
    char16_t endText[12];
    std::int64_t number = 0;
    for (int row = from; row < to; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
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
        if (gauge)
            gauge->rowDone(row);
    }
}

template <class Out> void WriteFrameValue(Out& out, const QString& value, std::int64_t shift, char16_t (&digits)[24])
{
    const auto n = shift == 0 ? std::nullopt : FrameTextToNumber(value);
    if (!n) {
        out.write(value);
        return;
    }
    std::int64_t moved = 0;
    if (__builtin_sub_overflow(*n, shift, &moved))
        moved = shift > 0 ? 0 : *n;
    out.write(NumberText(std::max<std::int64_t>(moved, 0), digits));
}

template <class Out> void EmitFrameHalf(const RowTable& table, int from, int to, std::int64_t shift, Out& out)
{
    char16_t digits[24];
    for (int row = from; row < to; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (start.isEmpty() || end.isEmpty())
            continue;
        out.write(u"{");
        WriteFrameValue(out, start, shift, digits);
        out.write(u"}{");
        WriteFrameValue(out, end, shift, digits);
        out.write(u"}");
        out.write(table.valueAt(row, kSzoveg));
        out.write(kCrLf);
    }
}

template <class Produce> WriteResult WriteHalf(const QString& path, Produce produce)
{
    WriteResult result;
    result.path = path;
    AtomicFileWriter writer(path);
    FileResult done = writer.open();
    if (done.ok) {
        produce(writer);
        done = writer.commit();
    }
    result.ok = done.ok;
    result.error = done.error;
    NoteFailure(result, writer);
    return result;
}

int Clamp(const RowTable& table, int row)
{
    return std::clamp(row, 0, table.totalRowCount());
}

} // namespace

CdPaths CdSplitPaths(const QString& subtitlePath, const QString& fileName, TimeMode mode)
{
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
    const QString folder = FolderOf(subtitlePath);
    paths.cd1 = folder + paths.cd1Name;
    paths.cd2 = folder + paths.cd2Name;
    return paths;
}

std::optional<Message> CdExtensionMismatch(const QString& fileName, TimeMode mode)
{
    const QString extension = FileExtension(fileName);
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
    if (!IsSubtitleExtension(path))
        return path;
    return path.left(path.size() - 4) + NotationExtension(TimeModeText(mode));
}

Refusal CheckCdStart(TimeMode mode, QStringView newStart)
{
    if (mode == TimeMode::Time)
        return ValidateTimeText(newStart);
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
        return *chosen - *typed;
    }
    const auto chosen = FrameTextToNumber(chosenStart);
    const auto typed = FrameTextToNumber(newStart);
    std::int64_t shift = 0;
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
    return !info.isDir() && (info.exists() || info.isSymLink());
}

std::optional<Message> CdFolderRefusal(const CdPaths& paths)
{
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
    EmitTimeHalf(table, Clamp(table, from), Clamp(table, to), shiftMs, out, nullptr);
    return out.text;
}

QString CdFrameText(const RowTable& table, int from, int to, std::int64_t frameShift)
{
    TextOut out;
    EmitFrameHalf(table, Clamp(table, from), Clamp(table, to), frameShift, out);
    return out.text;
}

WriteResult WriteTimeCd1(const RowTable& table, int splitRow, const QString& path, ProgressSink* progress)
{
    HalfProgress gauge(progress, table.totalRowCount());
    return WriteHalf(path, [&](AtomicFileWriter& out) {
        EmitTimeHalf(table, 0, Clamp(table, splitRow), std::nullopt, out, &gauge);
    });
}

WriteResult WriteTimeCd2(const RowTable& table, int splitRow, const QString& path, std::int64_t shiftMs,
                         ProgressSink* progress)
{
    HalfProgress gauge(progress, table.totalRowCount());
    return WriteHalf(path, [&](AtomicFileWriter& out) {
        EmitTimeHalf(table, Clamp(table, splitRow), table.totalRowCount(), shiftMs, out, &gauge);
    });
}

WriteResult WriteFrameCd1(const RowTable& table, int splitRow, const QString& path)
{
    return WriteHalf(path, [&](AtomicFileWriter& out) { EmitFrameHalf(table, 0, Clamp(table, splitRow), 0, out); });
}

WriteResult WriteFrameCd2(const RowTable& table, int splitRow, const QString& path, std::int64_t frameShift)
{
    return WriteHalf(path, [&](AtomicFileWriter& out) {
        EmitFrameHalf(table, Clamp(table, splitRow), table.totalRowCount(), frameShift, out);
    });
}

std::optional<Message> CheckCdSecondHalf(const RowTable& table, int splitRow, TimeMode mode, std::int64_t shift)
{
    // Moved times are held to 00:00:00,000 .. 24:00:00,000 in order; frames
    // are held at 0 only, and a start typed far past the chosen one can take
    // the last rows past what a frame value holds.
    if (mode != TimeMode::Frame || shift >= 0)
        return std::nullopt;
    const int count = table.totalRowCount();
    for (int row = Clamp(table, splitRow); row < count; ++row) {
        const QString& start = table.valueAt(row, kKezdes);
        const QString& end = table.valueAt(row, kBefejezes);
        if (start.isEmpty() || end.isEmpty())
            continue;
        RowNumbers before{FrameTextToNumber(start), FrameTextToNumber(end)};
        RowNumbers after;
        for (auto [from, to] : {std::pair{&before.start, &after.start}, std::pair{&before.end, &after.end}}) {
            std::int64_t moved = 0;
            if (*from && !__builtin_sub_overflow(**from, shift, &moved))
                *to = std::max<std::int64_t>(moved, 0);
            else if (*from)
                *to = kMaxStoredFrame + 1;
        }
        const RowValueFault fault = CheckRowValues(TimeMode::Frame, before, after);
        if (fault != RowValueFault::None)
            return RowValueFaultMessage(TimeMode::Frame, fault, row + 1);
    }
    return std::nullopt;
}

CdSplitResult WriteCdHalves(const RowTable& table, int splitRow, const CdPaths& paths, TimeMode mode,
                            std::int64_t shift, ProgressSink* progress)
{
    CdSplitResult result;
    const bool time = mode == TimeMode::Time;
    WriteResult first =
        time ? WriteTimeCd1(table, splitRow, paths.cd1, progress) : WriteFrameCd1(table, splitRow, paths.cd1);
    result.cd1Written = first.ok;
    if (!first.ok) {
        result.failed = first;
        return result;
    }
    WriteResult second = time ? WriteTimeCd2(table, splitRow, paths.cd2, shift, progress)
                              : WriteFrameCd2(table, splitRow, paths.cd2, shift);
    result.cd2Written = second.ok;
    if (!second.ok)
        result.failed = second;
    return result;
}

Message CdSplitResultMessage(const CdSplitResult& result, const CdPaths& paths)
{
    if (result.cd1Written && result.cd2Written)
        return {QStringLiteral("Sikeres szétválasztás!"), MessageKind::Info,
                QStringLiteral("Sikeresen megtörtént a szétválasztás! A 2 file neve:"),
                paths.cd1Name + QStringLiteral(", ") + paths.cd2Name};
    const QString& name = result.cd1Written ? paths.cd2Name : paths.cd1Name;
    switch (result.failed.failure) {
    case WriteFailure::NameTooLong:
    case WriteFailure::TargetIsFolder:
    case WriteFailure::FolderNotWritable:
    case WriteFailure::NotReplaceable:
    case WriteFailure::NotPlainFile:
    case WriteFailure::DiskFull:
        return WriteFailedMessage(result.failed, name);
    default:
        break;
    }
    if (result.failed.nameTooLong)
        return WriteFailedMessage(result.failed, name);
    return {QStringLiteral("Írásvédett file!"), MessageKind::Error,
            QStringLiteral("Írásvédett a következő file: ") + RefusedFileName(result.failed, name),
            QStringLiteral("A kért szétválasztás nem sikerült!")};
}

} // namespace sarvo
