#include "tools/detailedshift.h"

#include "platform/rowtablewalk.h"

#include "subtitle/storedrange.h"

#include <algorithm>

namespace sarvo {

namespace {

using Status = TimingOutcome::Status;

std::optional<std::int64_t> ReadValue(TimeMode mode, QStringView value)
{
    return mode == TimeMode::Time ? TimeTextToMs(value) : FrameTextToNumber(value);
}

void WriteValue(TimeMode mode, std::int64_t value, QString& out)
{
    if (mode == TimeMode::Time)
        WriteTimeText(out, value);
    else
        WriteNumberText(out, value);
}

// A count of rows as typed: digits only, at most five of them.
int RowLimit(const DetailedShift& shift)
{
    constexpr int kAllRows = 1'000'000;
    if (!shift.countGiven)
        return kAllRows;
    const auto count = FrameTextToNumber(shift.count);
    return count && shift.count.size() <= 5 ? int(*count) : 0;
}

} // namespace

std::vector<Message> CheckDetailedShift(const DetailedShift& shift)
{
    std::vector<Message> refusals;
    const QString& amount = shift.amount;
    if (amount == kZeroTime || amount == u"0") {
        // A zero of the other notation fails the notation's check first.
        const Refusal shape = shift.mode == TimeMode::Time ? ValidateTimeText(amount) : ValidateFrameText(amount);
        if (shape)
            refusals.push_back(*shape);
        refusals.push_back(CheckShiftValue(shift.mode, amount).message);
    } else {
        const TimingOutcome check = CheckShiftValue(shift.mode, amount);
        if (check.status != Status::Done)
            refusals.push_back(check.message);
    }
    if (RowLimit(shift) <= 0)
        refusals.push_back({QStringLiteral("Felhívás"),
                            MessageKind::Info,
                            QStringLiteral("Kérem nagyobb számot üssön be a darabhoz!"),
                            {}});
    return refusals;
}

TimingOutcome RunDetailedShift(SubtitleRows& rows, const DetailedShift& shift, ProgressSink* progress)
{
    const std::vector<Message> refusals = CheckDetailedShift(shift);
    if (!refusals.empty()) {
        TimingOutcome outcome;
        outcome.status = Status::InvalidValue;
        outcome.message = refusals.front();
        return outcome;
    }
    TimingOutcome outcome;
    outcome.status = Status::Done;
    RowTable& table = rows.table;
    // The run counts every row from the current one, also the rows the
    // grid's filter hides.
    WholeTableWalk walk(table);
    const int shown = table.isActive() ? table.recordCount() : 0;
    const int current = table.recNo();
    if (shown == 0 || current == 0 || !(shift.start || shift.end))
        return outcome;

    // The run in record numbers, the current row first.
    const int limit = RowLimit(shift);
    const int last = shift.up ? std::max(1, current - limit + 1) : std::min(shown, current + limit - 1);
    const int length = std::abs(last - current) + 1;
    const int direction = shift.up ? -1 : 1;
    const std::int64_t amount = *ReadValue(shift.mode, shift.amount) * (shift.add ? 1 : -1);

    // Every value to change is read, moved and checked with its row before
    // anything changes; an empty value stays empty, -1 stands for a value
    // that does not move.
    std::vector<int> runRows(size_t(length), 0);
    std::vector<std::int64_t> numbers(size_t(length) * 2, -1);
    const bool moves[2] = {shift.start, shift.end};
    for (int i = 0; i < length; ++i) {
        const int recNo = current + i * direction;
        const int row = table.rowOfRecNo(recNo);
        runRows[size_t(i)] = row;
        RowNumbers before;
        RowNumbers after;
        for (int f = 0; f < 2; ++f) {
            const QString& value = table.valueAt(row, f == 0 ? kKezdes : kBefejezes);
            std::optional<std::int64_t>& old = f == 0 ? before.start : before.end;
            std::optional<std::int64_t>& moved = f == 0 ? after.start : after.end;
            if (!moves[f]) {
                // A value that stays is only compared with the other.
                old = StoredNumber(shift.mode, value);
                moved = old;
                continue;
            }
            if (value.isEmpty())
                continue;
            const auto number = ReadValue(shift.mode, value);
            if (!number || *number < 0)
                return BadRowOutcome(recNo);
            old = *number;
            moved = *number + amount;
            numbers[size_t(i) * 2 + size_t(f)] = *number;
        }
        if (const RowValueFault fault = CheckRowValues(shift.mode, before, after, PastLimits::Hold);
            fault != RowValueFault::None) {
            TimingOutcome stopped;
            stopped.status = Status::BadRow;
            stopped.message = RowValueFaultMessage(shift.mode, fault, row + 1);
            return stopped;
        }
    }

    const int step = ProgressStep(shift.countGiven ? limit : shown - current);
    if (progress)
        progress->showProgress();
    RowTable::FieldValue values[2];
    QString moved; // each value is written into a string the table recycles
    for (int i = 0; i < length; ++i) {
        const int row = runRows[size_t(i)];
        int stored = 0;
        for (int f = 0; f < 2; ++f) {
            const std::int64_t number = numbers[size_t(i) * 2 + size_t(f)];
            if (number < 0)
                continue;
            const int field = f == 0 ? kKezdes : kBefejezes;
            if (moved.isNull())
                moved = table.takeSpareString();
            const std::int64_t value = HeldValue(shift.mode, number + amount);
            WriteValue(shift.mode, value, moved);
            // A value held at its bound keeps its number; only then can the
            // text be the same.
            if (value != number || moved != table.valueAt(row, field))
                values[stored++] = {field, std::move(moved)};
        }
        if (stored > 0) {
            table.storeAt(row, std::span(values, size_t(stored)), true);
            ++outcome.changedRows;
        }
        if (step > 0 && progress)
            progress->setProgress(std::min((i + 1) / step, 100));
    }
    if (progress)
        progress->hideProgress();
    return outcome;
}

} // namespace sarvo
