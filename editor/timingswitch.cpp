#include "editor/timingswitch.h"

#include "editor/tablewalk.h"

#include <algorithm>
#include <functional>

namespace sarvo {

namespace {

using Status = TimingOutcome::Status;

// A value rewritten by a pass; nullopt when it cannot be read.
using ValueRule = std::function<std::optional<QString>(QStringView value)>;

TimingOutcome BadRow(int row)
{
    TimingOutcome outcome;
    outcome.status = Status::BadRow;
    outcome.message = {QStringLiteral("Hiba!"), MessageKind::Error,
                       QStringLiteral("Hibás kezdő- vagy befejezőérték ebben a sorban: ")
                           + QString::number(row + 1),
                       QStringLiteral("Nem változtattam semmit!")};
    return outcome;
}

std::optional<QString> Rewritten(QStringView value, const ValueRule& rule)
{
    if (value.isEmpty())
        return QString();
    return rule(value);
}

// Checks every row first; only when each value can be read are the rows
// rewritten, so a pass never stops half-way. `after` runs on each row being
// rewritten, in edit state, before it is posted.
TimingOutcome RewriteAll(SubtitleRows& rows, const ValueRule& rule, ProgressSink* progress,
                         const std::function<bool(RowTable&)>& after, bool toFirst)
{
    RowTable& table = rows.table;
    const int count = table.isActive() ? table.totalRowCount() : 0;
    for (int row = 0; row < count; ++row) {
        if (!Rewritten(table.valueAt(row, kKezdes), rule) || !Rewritten(table.valueAt(row, kBefejezes), rule))
            return BadRow(row);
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
    for (int row = 0; row < count; ++row) {
        const QString start = *Rewritten(table.valueAt(row, kKezdes), rule);
        const QString end = *Rewritten(table.valueAt(row, kBefejezes), rule);
        const bool moved = start != table.valueAt(row, kKezdes) || end != table.valueAt(row, kBefejezes);
        walk.edit(row);
        table.setValue(kKezdes, start);
        table.setValue(kBefejezes, end);
        const bool marked = after && after(table);
        if (moved || marked)
            table.post();
        else
            table.cancel(); // nothing to store: no empty change in the log
        outcome.changedRows += moved ? 1 : 0;
        if (step > 0 && progress)
            progress->setProgress(std::min(row / step, 100));
    }
    if (progress)
        progress->hideProgress();
    return outcome;
}

// Sets a mark in the edit buffer; true when it changed.
bool SetMark(RowTable& table, int field, bool marked)
{
    const QString wanted = marked ? kMarkSet : QString();
    if (table.value(field) == wanted)
        return false;
    table.setValue(field, wanted);
    return true;
}

} // namespace

std::optional<QString> ConvertValue(QStringView value, TimeMode from, Fps fps)
{
    if (value.isEmpty())
        return QString();
    if (from == TimeMode::Time) {
        const auto ms = TimeTextToMs(value);
        if (!ms)
            return std::nullopt;
        return QString::number(std::min(MsToFrame(*ms, fps), kMaxFrame));
    }
    const auto frame = FrameTextToNumber(value);
    if (!frame)
        return std::nullopt;
    return MsToTimeText(std::min<std::int64_t>(FrameToMs(*frame, fps), kMsPerDay));
}

TimingOutcome SwitchNotation(SubtitleRows& rows, TimeMode from, TimeMode to, Fps fps, ProgressSink* progress)
{
    if (from == to)
        return {};
    const ValueRule rule = [from, fps](QStringView value) { return ConvertValue(value, from, fps); };
    MarkCounters counters;
    std::function<bool(RowTable&)> marks;
    if (to == TimeMode::Time) {
        const int threshold = rows.letterThreshold;
        marks = [threshold, &counters](RowTable& table) {
            const LineLengths lengths = ComputeLineLengths(table.value(kSzoveg));
            const bool longLine =
                std::any_of(lengths.begin(), lengths.end(), [threshold](int n) { return n > threshold; });
            const bool threeLines = lengths[2] > 0 || lengths[3] > 0 || lengths[4] > 0;
            counters.longLineRows += longLine ? 1 : 0;
            counters.threeLineRows += threeLines ? 1 : 0;
            const bool a = SetMark(table, kBetu38, longLine);
            const bool b = SetMark(table, kSor3, threeLines);
            return a || b;
        };
    }
    TimingOutcome outcome = RewriteAll(rows, rule, progress, marks, true);
    if (outcome.status == Status::Done && to == TimeMode::Time)
        rows.counters = counters;
    return outcome;
}

TimingOutcome CheckShiftValue(TimeMode mode, QStringView value)
{
    TimingOutcome outcome;
    if (value == kZeroTime || value == u"0") {
        outcome.status = Status::ZeroShift;
        outcome.message = {QStringLiteral("Felhívás"), MessageKind::Info,
                           QStringLiteral("0-val nem lenne értelme módosítani!"), {}};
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

TimingOutcome ShiftAllTimes(SubtitleRows& rows, TimeMode mode, QStringView value, bool later,
                            ProgressSink* progress)
{
    TimingOutcome check = CheckShiftValue(mode, value);
    if (check.status != Status::Done)
        return check;
    ValueRule rule;
    if (mode == TimeMode::Time) {
        const std::int64_t d = *TimeTextToMs(value) * (later ? 1 : -1);
        rule = [d](QStringView v) -> std::optional<QString> {
            const auto ms = TimeTextToMs(v);
            if (!ms)
                return std::nullopt;
            return MsToTimeText(std::clamp<std::int64_t>(*ms + d, 0, kMsPerDay));
        };
    } else {
        const std::int64_t d = *FrameTextToNumber(value) * (later ? 1 : -1);
        rule = [d](QStringView v) -> std::optional<QString> {
            const auto frame = FrameTextToNumber(v);
            if (!frame)
                return std::nullopt;
            return QString::number(std::clamp<std::int64_t>(*frame + d, 0, kMaxFrame));
        };
    }
    return RewriteAll(rows, rule, progress, {}, false);
}

QString ShiftValueZero(TimeMode mode)
{
    return ValueEditShapeFor(mode).zero;
}

} // namespace sarvo
