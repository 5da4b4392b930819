#pragma once

#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"
#include "subtitle/values.h"

#include <QString>
#include <QStringView>

namespace sarvo {

// The two commands that rewrite the start and end of every row: the switch
// between the time-based and the frame-based notation, and the shift of the
// whole subtitle. Both check every row before they change one, work on rows
// the filter hides as well, and store each changed row as one posted change.
// An empty value stays empty in both: a save then names its row before it
// leaves it out.

/// A whole number's decimal text written into `out`, whose buffer is reused
/// as WriteTimeText reuses it.
void WriteNumberText(QString& out, std::int64_t number);

/// How a pass over the rows ended.
struct TimingOutcome {
    enum class Status {
        Done,         ///< the rows were rewritten
        Unchanged,    ///< nothing to do (the notation is already in force)
        ZeroShift,    ///< a shift by zero: `message` says so
        InvalidValue, ///< the shift value failed its check: `message`
        BadRow,       ///< a row holds a value that cannot be read: `message`
    };
    Status status = Status::Unchanged;
    Message message;
    /// Rows whose start or end changed.
    int changedRows = 0;
};

/// The error of a row whose start or end cannot be read; rowNo counts from 1.
Message BadRowMessage(int rowNo);
/// A pass that stopped at such a row, having changed nothing.
TimingOutcome BadRowOutcome(int rowNo);

/// A start or end value in the other notation: time texts become the frame
/// shown at that time, frame numbers the first whole millisecond of the
/// frame. The empty value stays empty; nullopt when the value cannot be read
/// in its notation or its result is more than a row holds (MaxStoredValue).
std::optional<QString> ConvertValue(QStringView value, TimeMode from, Fps fps);

/// Switches every row from the notation `from` into `to` at fps. An empty
/// start or end stays empty. A row whose new values a row cannot hold (CheckRowValues)
/// stops the switch before any row changes: BadRow, its message naming the
/// row. With `from` equal to `to` nothing happens. After a switch into "Time" both
/// marks of every row are recomputed at the rows' letter threshold and the
/// counters equal the numbers of marked rows. The first row becomes current.
/// The change log is emptied: no change made before the switch, nor the
/// switch itself, can be taken back into the other notation row by row.
TimingOutcome SwitchNotation(SubtitleRows& rows, TimeMode from, TimeMode to, Fps fps, ProgressSink* progress = nullptr);

/// Checks a shift value: "00:00:00,000" and "0" give ZeroShift ("Felhívás",
/// "0-val nem lenne értelme módosítani!"); a value that fails the notation's
/// check gives InvalidValue with the check's message. Done when it can be
/// used.
TimingOutcome CheckShiftValue(TimeMode mode, QStringView value);

/// Moves every row's start and end later (`later`) or earlier by a checked
/// value, held at 0 and at the last value a row holds (99:59:59,999, or a
/// frame number of 12 digits); an empty value stays empty. A row that would
/// end before it starts, or lose all its length at a limit, where it did
/// not before (CheckRowValues with PastLimits::Hold) stops the shift before
/// any row changes: BadRow, its message naming the row. The current row
/// stays current.
TimingOutcome ShiftAllTimes(SubtitleRows& rows, TimeMode mode, QStringView value, bool later,
                            ProgressSink* progress = nullptr);

/// The shift value box's text after a shift or a switch.
QString ShiftValueZero(TimeMode mode);

} // namespace sarvo
