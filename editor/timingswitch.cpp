#include "editor/timingswitch.h"

#include "editor/tablewalk.h"
#include "subtitle/storedrange.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace sarvo {

namespace {

using Status = TimingOutcome::Status;

// How a pass rewrites one non-empty value: `read` gives its number
// (milliseconds or frames; nullopt when it cannot be read), `map` the new
// number as computed, `write` puts a new number's text into a string
// (reusing its buffer), `mode` is the notation of the new values and
// `pastLimits` what becomes of a new number past its limits. With
// `sameNotation` the new value is in the notation of the old, so a value
// whose number does not change may keep its text.
struct ValueRule {
    std::function<std::optional<std::int64_t>(QStringView value)> read;
    std::function<std::int64_t(std::int64_t number)> map;
    std::function<void(QString& out, std::int64_t number)> write;
    bool sameNotation = false;
    TimeMode mode = TimeMode::Time;
    PastLimits pastLimits = PastLimits::Refuse;
};

} // namespace

Message BadRowMessage(int rowNo)
{
    return {QStringLiteral("Hiba!"), MessageKind::Error,
            QStringLiteral("Hibás kezdő- vagy befejezőérték ebben a sorban: ") + QString::number(rowNo),
            QStringLiteral("Nem változtattam semmit!")};
}

TimingOutcome BadRowOutcome(int rowNo)
{
    TimingOutcome outcome;
    outcome.status = Status::BadRow;
    outcome.message = BadRowMessage(rowNo);
    return outcome;
}

void WriteNumberText(QString& text, std::int64_t number)
{
    char16_t digits[24];
    char16_t* end = digits + 24;
    char16_t* at = end;
    const bool negative = number < 0;
    std::uint64_t rest = negative ? 0 - std::uint64_t(number) : std::uint64_t(number);
    do {
        *--at = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--at = u'-';
    text.resize(end - at);
    std::copy(at, end, reinterpret_cast<char16_t*>(text.data()));
}

namespace {

std::optional<std::int64_t> ReadTime(QStringView value)
{
    return TimeTextToMs(value);
}
std::optional<std::int64_t> ReadFrame(QStringView value)
{
    return FrameTextToNumber(value);
}

// Further values a rewrite stores into a row beside its start and end.
using ExtraValues = std::function<void(const RowTable&, int row, std::vector<RowTable::FieldValue>&)>;

// Checks every row first; only when each value can be read and each row can
// take its new values are the rows rewritten, so a pass never stops
// half-way. An empty value stays empty. `extra` adds the other values of a
// row that change with it. Each changed row is one change-log entry when
// `logged`.
TimingOutcome RewriteAll(SubtitleRows& rows, const ValueRule& rule, ProgressSink* progress, const ExtraValues& extra,
                         bool logged, bool toFirst)
{
    RowTable& table = rows.table;
    const int count = table.isActive() ? table.totalRowCount() : 0;
    // Every value is read once, here; kEmpty stands for an empty value,
    // which the pass leaves as it is.
    constexpr std::int64_t kEmpty = -1;
    std::vector<std::int64_t> numbers(size_t(count) * 2, kEmpty);
    for (int row = 0; row < count; ++row) {
        std::int64_t* pair = &numbers[size_t(row) * 2];
        RowNumbers before;
        RowNumbers after;
        for (int i = 0; i < 2; ++i) {
            const QString& value = table.valueAt(row, i == 0 ? kKezdes : kBefejezes);
            if (value.isEmpty())
                continue;
            const auto number = rule.read(value);
            if (!number || *number < 0)
                return BadRowOutcome(row + 1);
            pair[i] = *number;
            (i == 0 ? before.start : before.end) = *number;
            (i == 0 ? after.start : after.end) = rule.map(*number);
        }
        // The new values are known here: a row that cannot take them stops
        // the pass before any row changes.
        const RowValueFault fault = CheckRowValues(rule.mode, before, after, rule.pastLimits);
        if (fault != RowValueFault::None) {
            TimingOutcome stopped;
            stopped.status = Status::BadRow;
            stopped.message = RowValueFaultMessage(rule.mode, fault, row + 1);
            return stopped;
        }
        // A new value in the same notation whose number stays is kept as
        // -2 - value: only its text can tell whether it changes.
        for (int i = 0; i < 2; ++i) {
            const std::optional<std::int64_t>& mapped = i == 0 ? after.start : after.end;
            if (!mapped)
                continue;
            const std::int64_t stored = HeldValue(rule.mode, *mapped);
            pair[i] = rule.sameNotation && stored == pair[i] ? -2 - stored : stored;
        }
    }
    TimingOutcome outcome;
    outcome.status = Status::Done;
    if (!table.isActive())
        return outcome;

    WholeTableWalk walk(table);
    if (toFirst)
        walk.finishOnFirst();
    const int step = ProgressStep(count);
    if (progress)
        progress->showProgress();
    std::vector<RowTable::FieldValue> values;
    // The new values are written into these; an unlogged store hands back
    // the strings it replaced, whose buffers then take the next row's values,
    // so a pass allocates next to nothing.
    QString texts[2];
    for (int row = 0; row < count; ++row) {
        values.clear();
        bool moved = false;
        for (int i = 0; i < 2; ++i) {
            const std::int64_t mapped = numbers[size_t(row) * 2 + size_t(i)];
            if (mapped == kEmpty)
                continue;
            // Whether the new value differs from the stored one is told by
            // its number where it can be, the text is compared only for a
            // number that stays.
            const int field = i == 0 ? kKezdes : kBefejezes;
            QString& text = texts[i];
            if (text.isNull())
                text = table.takeSpareString();
            const bool sameNumber = mapped <= -2;
            rule.write(text, sameNumber ? -2 - mapped : mapped);
            moved = moved || !sameNumber || text != table.valueAt(row, field);
        }
        if (moved) {
            for (int i = 0; i < 2; ++i) {
                if (numbers[size_t(row) * 2 + size_t(i)] != kEmpty)
                    values.push_back({i == 0 ? kKezdes : kBefejezes, std::move(texts[i])});
            }
        }
        const size_t timeValues = values.size();
        if (extra)
            extra(table, row, values);
        if (!values.empty()) // nothing to store: no empty change in the log
            table.storeAt(row, values, logged);
        if (moved && !logged) {
            for (size_t v = 0; v < timeValues; ++v)
                texts[values[v].field == kKezdes ? 0 : 1] = std::move(values[v].value);
        }
        outcome.changedRows += moved ? 1 : 0;
        if (step > 0 && progress)
            progress->setProgress(std::min(row / step, 100));
    }
    if (progress)
        progress->hideProgress();
    return outcome;
}

// Adds a row's mark to the values to store when it changes.
void SetMark(const RowTable& table, int row, int field, bool marked, std::vector<RowTable::FieldValue>& values)
{
    const QString wanted = marked ? kMarkSet : QString();
    if (table.valueAt(row, field) != wanted)
        values.push_back({field, wanted});
}

} // namespace

namespace {

ValueRule ConversionFrom(TimeMode from, Fps fps)
{
    // Not held to a bound: a value that a row cannot take stops the switch.
    if (from == TimeMode::Time)
        return {ReadTime, [fps](std::int64_t ms) { return MsToFrame(ms, fps); }, WriteNumberText, false,
                TimeMode::Frame};
    return {ReadFrame, [fps](std::int64_t frame) { return FrameToMs(frame, fps); }, WriteTimeText, false,
            TimeMode::Time};
}

} // namespace

std::optional<QString> ConvertValue(QStringView value, TimeMode from, Fps fps)
{
    if (value.isEmpty())
        return QString();
    const ValueRule rule = ConversionFrom(from, fps);
    const auto number = rule.read(value);
    if (!number || *number < 0)
        return std::nullopt;
    const std::int64_t mapped = rule.map(*number);
    if (mapped > MaxStoredValue(rule.mode))
        return std::nullopt;
    QString text;
    rule.write(text, mapped);
    return text;
}

TimingOutcome SwitchNotation(SubtitleRows& rows, TimeMode from, TimeMode to, Fps fps, ProgressSink* progress)
{
    if (from == to)
        return {};
    const ValueRule rule = ConversionFrom(from, fps);
    MarkCounters counters;
    ExtraValues marks;
    if (to == TimeMode::Time) {
        const int threshold = rows.letterThreshold;
        marks = [threshold, &counters](const RowTable& table, int row, std::vector<RowTable::FieldValue>& values) {
            const TextMarks wanted = MarksOfText(table.valueAt(row, kSzoveg), threshold);
            counters.longLineRows += wanted.longLine ? 1 : 0;
            counters.threeLineRows += wanted.threeLines ? 1 : 0;
            SetMark(table, row, kBetu38, wanted.longLine, values);
            SetMark(table, row, kSor3, wanted.threeLines, values);
        };
    }
    // The change log is dropped afterwards (below): the rows are stored
    // without it.
    TimingOutcome outcome = RewriteAll(rows, rule, progress, marks, false, true);
    if (outcome.status != Status::Done)
        return outcome;
    if (to == TimeMode::Time)
        rows.counters = counters;
    // Every change logged so far holds values of the other notation: taken
    // back, it would leave a row that the notation in force cannot read.
    rows.table.mergeChangeLog();
    return outcome;
}

TimingOutcome CheckShiftValue(TimeMode mode, QStringView value)
{
    TimingOutcome outcome;
    if (value == kZeroTime || value == u"0") {
        outcome.status = Status::ZeroShift;
        outcome.message = {
            QStringLiteral("Felhívás"), MessageKind::Info, QStringLiteral("0-val nem lenne értelme módosítani!"), {}};
        return outcome;
    }
    Refusal refusal = mode == TimeMode::Time ? ValidateTimeText(value) : ValidateFrameText(value);
    if (!refusal && mode == TimeMode::Frame && !FrameTextToNumber(value))
        refusal = Message{QStringLiteral("Hiba!"), MessageKind::Error, QStringLiteral("Hiba az értékben!"),
                          QStringLiteral("Üss be egy számot!")};
    if (refusal) {
        outcome.status = Status::InvalidValue;
        outcome.message = *refusal;
        return outcome;
    }
    outcome.status = Status::Done;
    return outcome;
}

TimingOutcome ShiftAllTimes(SubtitleRows& rows, TimeMode mode, QStringView value, bool later, ProgressSink* progress)
{
    TimingOutcome check = CheckShiftValue(mode, value);
    if (check.status != Status::Done)
        return check;
    // The new values are held at 0 and at the last value a row holds.
    const std::int64_t d = *StoredNumber(mode, value) * (later ? 1 : -1);
    const ValueRule rule{mode == TimeMode::Time ? ReadTime : ReadFrame,
                         [d](std::int64_t number) { return number + d; },
                         mode == TimeMode::Time ? WriteTimeText : WriteNumberText,
                         true,
                         mode,
                         PastLimits::Hold};
    return RewriteAll(rows, rule, progress, {}, true, false);
}

QString ShiftValueZero(TimeMode mode)
{
    return ValueEditShapeFor(mode).zero;
}

} // namespace sarvo
