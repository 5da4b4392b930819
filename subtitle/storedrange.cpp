#include "subtitle/storedrange.h"

namespace sarvo {

std::int64_t MaxStoredValue(TimeMode mode)
{
    return mode == TimeMode::Time ? kMaxStoredMs : kMaxStoredFrame;
}

std::int64_t ShiftCeiling(TimeMode mode, std::int64_t value)
{
    const std::int64_t day = mode == TimeMode::Time ? std::int64_t(kMsPerDay) : std::int64_t(999'999);
    return value > day ? MaxStoredValue(mode) : day;
}

RowValueFault CheckRowValues(TimeMode mode, const RowNumbers& before, const RowNumbers& after)
{
    const std::int64_t top = MaxStoredValue(mode);
    for (const std::optional<std::int64_t>& value : {after.start, after.end}) {
        if (value && (*value < 0 || *value > top))
            return RowValueFault::OutOfRange;
    }
    if (!after.start || !after.end || *after.end >= *after.start)
        return RowValueFault::None;
    // Ends before it starts now: allowed only when it did so before.
    const bool wasReversed = before.start && before.end && *before.end < *before.start;
    return wasReversed ? RowValueFault::None : RowValueFault::EndBeforeStart;
}

std::optional<std::int64_t> StoredNumber(TimeMode mode, QStringView value)
{
    if (value.isEmpty())
        return std::nullopt;
    return mode == TimeMode::Time ? TimeTextToMs(value) : FrameTextToNumber(value);
}

QString StoredRangeText(TimeMode mode)
{
    return mode == TimeMode::Time ? QStringLiteral("00:00:00,000 - 99:59:59,999")
                                  : QStringLiteral("0 - ") + QString::number(kMaxStoredFrame);
}

Message RowValueFaultMessage(TimeMode mode, RowValueFault fault, int rowNo)
{
    return RowValueFaultMessage(mode, fault, QStringLiteral("A ") + QString::number(rowNo) + QStringLiteral(". sor "));
}

Message RowValueFaultMessage(TimeMode mode, RowValueFault fault, const QString& rowOf)
{
    const QString reason = fault == RowValueFault::EndBeforeStart
                               ? rowOf + QStringLiteral("befejező értéke kisebb lenne, mint a kezdő értéke!")
                               : rowOf + QStringLiteral("értéke kívül esne ezen: ") + StoredRangeText(mode) + u'!';
    return {QStringLiteral("Hiba!"), MessageKind::Error, reason, QStringLiteral("Nem változtattam semmit!")};
}

} // namespace sarvo
