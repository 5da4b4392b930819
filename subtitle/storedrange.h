#pragma once

// The values a row may hold: every command that computes a start or an end
// and stores it in the table or writes it to a file keeps to this rule, so
// that what it leaves behind reads back from the file as the same time, and
// no command leaves a row it found whole ending before it starts or squashed
// to no length. Values are kept whole up to 99:59:59,999 (frames: 12 digits);
// there is no stop at the end of a day.

#include "subtitle/validation.h"
#include "subtitle/values.h"

#include <cstdint>
#include <optional>

namespace sarvo {

/// Characters a start or end cell holds.
inline constexpr int kValueCellLength = 12;
/// The last time a time text of two hour digits holds: 99:59:59,999.
inline constexpr std::int64_t kMaxStoredMs = 100 * std::int64_t(3'600'000) - 1;
/// The last frame number a cell of 12 characters holds.
inline constexpr std::int64_t kMaxStoredFrame = 999'999'999'999;

/// The largest value of a notation: milliseconds or frames.
std::int64_t MaxStoredValue(TimeMode mode);

/// A computed value held within 0 .. MaxStoredValue(mode): a value below 0
/// becomes 0, one past the last becomes the last.
std::int64_t HeldValue(TimeMode mode, std::int64_t value);

/// What a command does with a computed value that lies past the limits of
/// its notation.
enum class PastLimits {
    Refuse, ///< the row cannot take it (OutOfRange)
    Hold,   ///< it is held at the limit it passed (HeldValue), as the shifts hold theirs
};

/// Why a row's new values cannot be stored.
enum class RowValueFault {
    None,
    OutOfRange,     ///< a value lies outside 0 .. MaxStoredValue
    EndBeforeStart, ///< the row would end before it starts, and did not before
    Squashed,       ///< held at a limit, the row would lose all its length
};

/// A row's start and end as numbers in one notation (milliseconds or
/// frames); nullopt for a value that is empty or cannot be read.
struct RowNumbers {
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> end;
};

/// The rule every command that writes a start or an end keeps to: each new
/// value lies within 0 .. MaxStoredValue(mode), and the row does not end
/// before it starts unless it did so before (a row whose old values are not
/// both known counts as in order). An empty value (nullopt) is neither
/// compared nor counted: it stays empty. `after` is in `mode`, as the command
/// computed it; `before` may be in the other notation (a notation switch):
/// only the order of its two values counts.
/// With PastLimits::Hold the values past the limits are held there
/// (HeldValue) instead of refused, and the held values are checked; a row
/// whose computed values differ and would be equal once held (both at 0, or
/// both at the last value) is Squashed, unless it ended before it started
/// before.
RowValueFault CheckRowValues(TimeMode mode, const RowNumbers& before, const RowNumbers& after,
                             PastLimits pastLimits = PastLimits::Refuse);

/// A start or end text read in a notation: milliseconds of a time text,
/// a frame number's value; nullopt for the empty text and any other.
std::optional<std::int64_t> StoredNumber(TimeMode mode, QStringView value);

/// The range of a notation as the messages write it.
QString StoredRangeText(TimeMode mode);

/// The box of a command that a row stops, naming the row (counted from 1):
/// "Hiba!", the reason, "Nem változtattam semmit!".
Message RowValueFaultMessage(TimeMode mode, RowValueFault fault, int rowNo);
/// The same for a row named otherwise: `rowOf` is the words before
/// "értéke" ("A 5. sor ").
Message RowValueFaultMessage(TimeMode mode, RowValueFault fault, const QString& rowOf);

} // namespace sarvo
