#include "tools/cdjoin.h"

#include "editor/openfailure.h"
#include "platform/plainfile.h"
#include "subtitle/filetext.h"
#include "subtitle/storedrange.h"
#include "tools/cdsplit.h"

#include <QBuffer>
#include <QFile>

#include <cstring>

namespace sarvo {

namespace {

DetectedFormat DetectDeviceFormat(QIODevice& device)
{
    DetectedFormat detected;
    LineReader lines(device);
    QStringView line;
    while (detected.code == FormatCode::None && lines.next(line))
        detected.code = DetectSubtitleFormat(line);
    detected.file = {lines.error().isEmpty(), lines.error()};
    return detected;
}

// The problems of the second read go after those of the first: its clearing
// of the list is not passed on.
class JoinedProblems final : public ProblemSink {
public:
    explicit JoinedProblems(ProblemSink* inner) : inner_(inner) {}
    void clearProblems() override
    {
        if (inner_ && !keep_)
            inner_->clearProblems();
    }
    void addProblem(const QStringList& lines) override
    {
        if (inner_)
            inner_->addProblem(lines);
    }
    void keepFromNowOn() { keep_ = true; }

private:
    ProblemSink* inner_;
    bool keep_ = false;
};

Message NothingToJoinMessage()
{
    return {QStringLiteral("Hiba"), MessageKind::Error,
            QStringLiteral("Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!"),
            QStringLiteral("Vagy a file értelmezhetetlen típust tartalmaz!")};
}

Message UnreadableMessage(const QString& path)
{
    return OpenFailureMessage(path);
}

// Opens a file for the join: plain files only (a pipe or a device would
// block or never end).
bool OpenPlain(QFile& file, QString* error = nullptr)
{
    return OpenPlainFile(file, file.fileName(), error);
}

// The refusals both roads share, once both files are known.
std::optional<Message> JoinRefusal(const DetectedFormat& first, const DetectedFormat& second)
{
    if (first.code != second.code)
        return StyleMismatchMessage();
    if (first.code == FormatCode::None)
        return NothingToJoinMessage();
    return std::nullopt;
}

// A frame line's start or end as the reader takes it: the characters up to
// the next "}" with every "{" left out, read as a frame number.
struct FrameValue {
    std::optional<std::int64_t> number;
    bool present = false; ///< its "}" was found
};

FrameValue ReadFrameValue(QByteArrayView line, qsizetype& at)
{
    FrameValue value;
    std::int64_t n = 0;
    int digits = 0;
    bool number = true;
    for (; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '{')
            continue;
        if (c == '}') {
            ++at;
            value.present = true;
            if (number && digits > 0)
                value.number = n;
            return value;
        }
        if (c < '0' || c > '9' || ++digits > 18)
            number = false;
        else
            n = n * 10 + (c - '0');
    }
    return value;
}

// The lines of a file's bytes, ending as the reader's lines do: at LF, at
// CR LF (every CR right before an LF belongs to it) and at any other CR. The
// values at a frame line's start are ASCII in every code page the reader
// takes, so the bytes need no decoding.
class ByteLines {
public:
    explicit ByteLines(QByteArrayView bytes) : bytes_(bytes)
    {
        if (bytes_.startsWith("\xEF\xBB\xBF"))
            at_ = 3;
    }
    bool next(QByteArrayView& line)
    {
        if (emptyLinesDue_ > 0) {
            --emptyLinesDue_;
            line = QByteArrayView();
            return true;
        }
        if (at_ >= bytes_.size())
            return false;
        const char* from = bytes_.data() + at_;
        const qsizetype left = bytes_.size() - at_;
        // The next LF is looked for once, not once for every line that a CR
        // ends before it.
        if (lf_ < at_) {
            const void* found = std::memchr(from, '\n', size_t(left));
            lf_ = found ? at_ + (static_cast<const char*>(found) - from) : bytes_.size();
        }
        qsizetype length = lf_ - at_;
        qsizetype skip = length + 1;
        if (const void* cr = std::memchr(from, '\r', size_t(length))) {
            length = static_cast<const char*>(cr) - from;
            qsizetype end = length + 1;
            while (end < left && from[end] == '\r')
                ++end;
            if (at_ + end == lf_ && lf_ < bytes_.size()) {
                skip = end + 1;
            } else {
                skip = end;
                emptyLinesDue_ = end - length - 1;
            }
        }
        line = QByteArrayView(from, length);
        at_ += skip;
        return true;
    }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    qsizetype lf_ = -1;
    qsizetype emptyLinesDue_ = 0;
};

// The rows of a frame-based second disc moved as the join moves them (its
// first row to cd2Start): the box naming the first row, counted in that
// file, that a row could not hold (CheckRowValues); nullopt when none.
std::optional<Message> CheckSecondDiscFrames(QByteArrayView bytes, const QString& cd2Start)
{
    const auto target = FrameTextToNumber(cd2Start);
    if (!target)
        return std::nullopt;
    ByteLines lines(bytes);
    QByteArrayView line;
    bool found = false;
    while (!found && lines.next(line))
        found = DetectSubtitleFormat(QString::fromLatin1(line)) != FormatCode::None;
    if (!found)
        return std::nullopt;
    std::int64_t offset = 0;
    int rowNo = 0;
    bool first = true;
    do {
        if (line.isEmpty())
            continue;
        if (line[0] != '{')
            break; // the read stops here
        qsizetype at = 1;
        const FrameValue start = ReadFrameValue(line, at);
        const FrameValue end = start.present ? ReadFrameValue(line, at) : FrameValue();
        if (first) {
            first = false;
            if (start.present && start.number)
                offset = *target - *start.number;
            // Frames are only ever raised.
            if (offset <= 0)
                return std::nullopt;
        }
        if (!start.present)
            continue;
        ++rowNo;
        const RowNumbers before{start.number, end.present ? end.number : std::nullopt};
        RowNumbers after;
        for (auto [from, to] : {std::pair{&before.start, &after.start}, std::pair{&before.end, &after.end}}) {
            std::int64_t moved = 0;
            if (*from)
                *to = __builtin_add_overflow(**from, offset, &moved) ? kMaxStoredFrame + 1 : moved;
        }
        if (const RowValueFault fault = CheckRowValues(TimeMode::Frame, before, after); fault != RowValueFault::None)
            return RowValueFaultMessage(TimeMode::Frame, fault,
                                        QStringLiteral("A második file ") + QString::number(rowNo)
                                            + QStringLiteral(". sorának "));
    } while (lines.next(line));
    return std::nullopt;
}

// The start and end the time-based and the SubViewer-style reader give each
// row whose times come from the file, before a join moves them: a timing
// line of a time-based file opens a row unless it comes right after the one
// that opened the row before (it is that row's text then); its values stop
// at 99:59:59,999 as the reader normalises them. A SubViewer-style cue is a
// timing line, a text line and a skipped line; its values are taken as they
// stand (nullopt when no time text). Calls visit(start, end) in the file's
// order until it returns false. The timing lines are ASCII in every code
// page the reader takes: only they are decoded.
template <class Visit> void ForEachReadTimes(QByteArrayView bytes, FormatCode format, Visit visit)
{
    ByteLines lines(bytes);
    QByteArrayView line;
    FormatCode found = FormatCode::None;
    while (found == FormatCode::None && lines.next(line))
        found = DetectSubtitleFormat(QString::fromLatin1(line));
    if (found != format)
        return;
    QString text;
    if (format == FormatCode::SubViewer) {
        // The reader stops at the first line where a timing line should
        // stand and none does.
        for (;;) {
            text = QString::fromLatin1(line.first(std::min<qsizetype>(line.size(), 64)));
            if (!IsSubViewerTimingLine(text, 23))
                return;
            const auto [start, end] = SubViewerTimes(text);
            if (!visit(StoredNumber(TimeMode::Time, start), StoredNumber(TimeMode::Time, end)))
                return;
            if (!lines.next(line) || !lines.next(line) || !lines.next(line))
                return;
        }
    }
    QString value;
    const auto stored = [&](qsizetype at) {
        return std::optional<std::int64_t>(std::min(TimingLineTime(text, at, value), kMaxStoredMs));
    };
    bool afterRowTiming = false;
    while (lines.next(line)) {
        bool opensRow = false;
        // A line of one blank is an empty line.
        if (!afterRowTiming && line.size() >= 29 && line[2] == ':' && line[13] == '-') {
            text = QString::fromLatin1(line.first(29));
            opensRow = IsTimingLine(text);
        }
        afterRowTiming = opensRow;
        if (opensRow && !visit(stored(0), stored(17)))
            return;
    }
}

// The rows of a time-based or SubViewer-style second disc moved as the join
// moves them (its first row to cd2Start): the box naming the first row,
// counted in that file, that the move breaks (CheckCdMove); nullopt when
// none does.
std::optional<Message> CheckSecondDiscTimes(QByteArrayView bytes, FormatCode format, const QString& cd2Start)
{
    const auto target = StoredNumber(TimeMode::Time, cd2Start);
    if (!target)
        return std::nullopt;
    std::optional<std::int64_t> offset;
    int rowNo = 0;
    std::optional<Message> stopped;
    ForEachReadTimes(bytes, format, [&](std::optional<std::int64_t> start, std::optional<std::int64_t> end) {
        ++rowNo;
        if (!offset) {
            offset = start ? *start - *target : 0;
            if (*offset == 0)
                return false; // nothing moves
        }
        // A cue of which either value is no time text stays as read.
        if (!start || !end)
            return true;
        const CdMoveFault fault = CheckCdMove(TimeMode::Time, {start, end}, *offset);
        if (fault == CdMoveFault::None)
            return true;
        stopped = CdMoveFaultMessage(TimeMode::Time, fault,
                                     QStringLiteral("A második file ") + QString::number(rowNo)
                                         + QStringLiteral(". sorának "));
        return false;
    });
    return stopped;
}

// The second disc's moved values checked before the table is touched.
std::optional<Message> CheckSecondDisc(QByteArrayView bytes, FormatCode format, const QString& cd2Start)
{
    if (format == FormatCode::Time || format == FormatCode::SubViewer)
        return CheckSecondDiscTimes(bytes, format, cd2Start);
    if (format == FormatCode::Frame)
        return CheckSecondDiscFrames(bytes, cd2Start);
    return std::nullopt;
}

template <class Read>
CdJoinResult RunJoin(FormatCode format, const QString& cd2Start, SubtitleRows& rows, const ReadSinks& sinks,
                     const QString (&names)[2], Read read)
{
    CdJoinResult joined;
    joined.format = format;
    joined.timing = format == FormatCode::Frame ? TimeMode::Frame : TimeMode::Time;

    JoinedProblems problems(sinks.problems);
    ReadSinks through = sinks;
    through.problems = &problems;

    if (rows.table.state() != RowTable::State::Browse)
        rows.table.post();
    // The rows are read with no filter in the way; the grid's filter then
    // applies to the joined rows as to any others.
    const RowTable::Filter filter = rows.table.filter();
    rows.table.clearFilter();
    rows.table.emptyTable();
    rows.secondTextRows = 0;
    rows.secondTextsChanged = false;
    rows.secondLoaded = false;

    ReadOptions options;
    options.target = SubtitleTarget::Main;
    const ReadResult first = read(0, options, through);
    const MarkCounters firstCounts = rows.counters;
    problems.keepFromNowOn();
    ReadResult second;
    if (first.file.ok) {
        options.join2cd = true;
        options.cd2Start = cd2Start;
        second = read(1, options, through);
        // Each read counts its own rows' marks: together they count both.
        rows.counters.longLineRows += firstCounts.longLineRows;
        rows.counters.threeLineRows += firstCounts.threeLineRows;
    }
    if (filter)
        rows.table.setFilter(filter);
    joined.problemsFound = first.problemsFound || second.problemsFound;
    joined.stoppedEarly = first.stoppedEarly || second.stoppedEarly;
    if (first.stoppedEarly)
        joined.partlyRead << names[0];
    if (second.stoppedEarly)
        joined.partlyRead << names[1];
    if (!first.file.ok) {
        joined.file = first.file;
        joined.failedPath = QStringLiteral("1");
    } else if (!second.file.ok) {
        joined.file = second.file;
        joined.failedPath = QStringLiteral("2");
    }
    return joined;
}

} // namespace

DetectedFormat DetectFileFormat(const QString& path)
{
    QFile file(path);
    QString error;
    if (!OpenPlain(file, &error)) {
        DetectedFormat failed;
        failed.file = {false, error};
        return failed;
    }
    return DetectDeviceFormat(file);
}

Message DuplicateFileMessage(bool forSecond)
{
    return {QStringLiteral("Duplikáció"),
            MessageKind::Info,
            forSecond ? QStringLiteral("Ezt a feliratot már betöltötte az első file-hoz!")
                      : QStringLiteral("Ezt a feliratot már betöltötte a második file-hoz!"),
            {}};
}

std::optional<Message> DifferentKindMessage(const QString& first, const QString& second)
{
    const QChar a = first.isEmpty() ? QChar() : first.back();
    const QChar b = second.isEmpty() ? QChar() : second.back();
    if (a == b)
        return std::nullopt;
    return Message{QStringLiteral("Hiba"),
                   MessageKind::Error,
                   QStringLiteral("Csak azonos típusú file-t lehet kiválasztani!"),
                   {}};
}

std::optional<TimeMode> JoinNotationOfNames(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    const QChar a = first.back().toLower();
    const QChar b = second.back().toLower();
    if (a == u't' && b == u't')
        return TimeMode::Time;
    if (a == u'b' && b == u'b')
        return TimeMode::Frame;
    return std::nullopt;
}

std::optional<TimeMode> JoinNotationOfFiles(const QString& first, const QString& second)
{
    const FormatCode held = DetectFileFormat(first).code;
    if (held != FormatCode::None && DetectFileFormat(second).code == held)
        return held == FormatCode::Frame ? TimeMode::Frame : TimeMode::Time;
    return JoinNotationOfNames(first, second);
}

QString JoinStartPreset(TimeMode mode)
{
    return mode == TimeMode::Time ? kZeroTime : QStringLiteral("0");
}

Refusal CheckJoinStart(TimeMode mode, QStringView start)
{
    return CheckCdStart(mode, start);
}

Message StyleMismatchMessage()
{
    return {QStringLiteral("Stílushiba!"),
            MessageKind::Error,
            QStringLiteral("A két file eltérő stílusú/Frame,Time/!"),
            {}};
}

CdJoinResult JoinCdFiles(const QString& first, const QString& second, const QString& cd2Start, SubtitleRows& rows,
                         const ReadSinks& sinks)
{
    const QString paths[2] = {first, second};
    DetectedFormat found[2];
    for (int i = 0; i < 2; ++i) {
        found[i] = DetectFileFormat(paths[i]);
        if (!found[i].file.ok) {
            CdJoinResult refused;
            refused.refusal = UnreadableMessage(paths[i]);
            return refused;
        }
    }
    if (auto refusal = JoinRefusal(found[0], found[1])) {
        CdJoinResult refused;
        refused.refusal = refusal;
        return refused;
    }
    {
        QFile file(paths[1]);
        std::optional<Message> stopped;
        if (OpenPlain(file)) {
            const qint64 size = file.size();
            if (const uchar* mapped = size > 0 ? file.map(0, size) : nullptr)
                stopped = CheckSecondDisc(QByteArrayView(mapped, size), found[1].code, cd2Start);
            else
                stopped = CheckSecondDisc(file.readAll(), found[1].code, cd2Start);
        }
        if (stopped) {
            CdJoinResult refused;
            refused.refusal = stopped;
            return refused;
        }
    }
    CdJoinResult joined = RunJoin(found[0].code, cd2Start, rows, sinks, paths,
                                  [&](int which, const ReadOptions& options, const ReadSinks& through) {
                                      return ReadSubtitleFile(paths[which], rows, options, through);
                                  });
    if (!joined.file.ok)
        joined.failedPath = joined.failedPath == u"1" ? first : second;
    return joined;
}

CdJoinResult JoinCdData(const QByteArray& first, const QByteArray& second, const QString& cd2Start, SubtitleRows& rows,
                        const ReadSinks& sinks)
{
    const QByteArray* data[2] = {&first, &second};
    DetectedFormat found[2];
    for (int i = 0; i < 2; ++i) {
        QBuffer buffer;
        buffer.setData(*data[i]);
        buffer.open(QIODevice::ReadOnly);
        found[i] = DetectDeviceFormat(buffer);
    }
    if (auto refusal = JoinRefusal(found[0], found[1])) {
        CdJoinResult refused;
        refused.refusal = refusal;
        return refused;
    }
    if (std::optional<Message> stopped = CheckSecondDisc(second, found[1].code, cd2Start)) {
        CdJoinResult refused;
        refused.refusal = stopped;
        return refused;
    }
    const QString names[2] = {QStringLiteral("1"), QStringLiteral("2")};
    return RunJoin(found[0].code, cd2Start, rows, sinks, names,
                   [&](int which, const ReadOptions& options, const ReadSinks& through) {
                       return ReadSubtitleData(*data[which], rows, options, through);
                   });
}

} // namespace sarvo
