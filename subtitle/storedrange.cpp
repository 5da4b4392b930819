/*
 * Keeps a row's start and end within what a cell holds. It gives each notation's largest value and
 * clamps computed values into 0 up to it. It checks a row's new pair against those limits and
 * against the row's old order. It also reads stored texts into numbers and builds the error box a
 * command shows for a refused row, naming the row by its number or by given words.
 */
#include "subtitle/storedrange.h"

#include <algorithm>

namespace sarvo {

std::int64_t MaxStoredValue(TimeMode mode)
{
    return mode == TimeMode::Time ? kMaxStoredMs : kMaxStoredFrame;
}

std::int64_t HeldValue(TimeMode mode, std::int64_t value)
{
    return std::clamp<std::int64_t>(value, 0, MaxStoredValue(mode));
}

namespace {

bool EndsBeforeStart(const RowNumbers& row)
{
    return row.start && row.end && *row.end < *row.start;
}

} // namespace

// Example with Hold in time notation: a computed start of -500 and end of -100 both become 0. They
// are then equal where the computed ones differed, so the row is Squashed, unless `before` already
// ended before it started.
RowValueFault CheckRowValues(TimeMode mode, const RowNumbers& before, const RowNumbers& after, PastLimits pastLimits)
{
    RowNumbers stored = after;
    // Holding clamps first, so with Hold the range check below never fails; only order and
    // squashing can refuse the row.
    if (pastLimits == PastLimits::Hold) {
        for (std::optional<std::int64_t>* value : {&stored.start, &stored.end}) {
            if (*value)
                **value = HeldValue(mode, **value);
        }
    }
    const std::int64_t top = MaxStoredValue(mode);
    for (const std::optional<std::int64_t>& value : {stored.start, stored.end}) {
        if (value && (*value < 0 || *value > top))
            return RowValueFault::OutOfRange;
    }
    // Ending before it starts, or squashed by a limit: allowed only for a
    // row that ended before it started already.
    if (EndsBeforeStart(before))
        return RowValueFault::None;
    if (EndsBeforeStart(stored))
        return RowValueFault::EndBeforeStart;
    // Held values of no length where the computed ones differed: the limit
    // took the row's length.
    if (stored.start && stored.end && *stored.end == *stored.start && *after.end != *after.start)
        return RowValueFault::Squashed;
    return RowValueFault::None;
}

std::optional<std::int64_t> StoredNumber(TimeMode mode, QStringView value)
{
    // An empty text gives nullopt, so CheckRowValues neither compares nor limits that value.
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
    // Row 5 gives the words "A 5. sor " in front of the reason.
    return RowValueFaultMessage(mode, fault, QStringLiteral("A ") + QString::number(rowNo) + QStringLiteral(". sor "));
}

Message RowValueFaultMessage(TimeMode mode, RowValueFault fault, const QString& rowOf)
{
    QString reason;
    switch (fault) {
    case RowValueFault::EndBeforeStart:
        reason = rowOf + QStringLiteral("befejező értéke kisebb lenne, mint a kezdő értéke!");
        break;
    case RowValueFault::Squashed:
        reason = rowOf + QStringLiteral("hossza 0 lenne, mert elérné a határt (") + StoredRangeText(mode)
                 + QStringLiteral(")!");
        break;
    // None has no message of its own and gets the out-of-range reason.
    case RowValueFault::None:
    case RowValueFault::OutOfRange:
        reason = rowOf + QStringLiteral("értéke kívül esne ezen: ") + StoredRangeText(mode) + u'!';
        break;
    }
    return {QStringLiteral("Hiba!"), MessageKind::Error, reason, QStringLiteral("Nem változtattam semmit!")};
}

} // namespace sarvo
