#pragma once

#include "subtitle/sinks.h"
#include "subtitle/storedrange.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sarvo {

// The overlap check of a time-based subtitle: each row's start is compared
// with the previous row's end, from the first row to the last, in whole
// milliseconds. In check-only mode it only reports overlaps; in repair mode a
// start that is not later than the previous end moves to 1 ms after it.
// Short rows can be counted (statistics) and, in either mode, lengthened to
// 0.5 s. A repair or a lengthening that would leave a row ending before it
// starts, or with a value past 99:59:59,999, where it did not (CheckRowValues)
// is not made: the rows stay as they were, the list names them as not
// repaired, and the run goes on with the other rows.

struct OverlapOptions {
    bool repair = false;     ///< "Vizsgálat+javítás"; otherwise "Csak vizsgálat"
    bool onlyErrors = false; ///< "Csak hiba kiírása": touching rows counted, not listed
    bool statistics = true;  ///< "0,5 másodperc alatti statisztika készítése"
    bool halfSecond = false; ///< "0,5 mp alatti 0,5 mp legyen" (with statistics, in either mode)
};

/// Rows by duration (end minus start): 0 ms or less, 1 to 248 ms, 250 to
/// 499 ms. A duration of exactly 249 ms is in none of them.
struct OverlapStatistics {
    int under0 = 0;
    int under025 = 0;
    int under05 = 0;
    friend bool operator==(const OverlapStatistics&, const OverlapStatistics&) = default;
};

/// One entry of the result list.
struct OverlapEntry {
    enum class Kind {
        Touch,         ///< "Átfedés": starts at the previous end (check only)
        Repair,        ///< "Javítás": the start was moved after the previous end
        LowerStart,    ///< starts before the previous end (check only)
        StartAfterEnd, ///< starts after its own end
        HalfSecond,    ///< lengthened to 0.5 s
        NotRepaired,   ///< an overlap whose repair the row could not take (repair mode)
        NotLengthened, ///< a row shorter than 0.5 s whose lengthening a row could not take
    };
    Kind kind = Kind::Touch;
    int row = 0; ///< index among all rows
    /// Touch, Repair, LowerStart, NotRepaired: the previous row's start and
    /// end. HalfSecond: the row's start and end before the lengthening.
    /// NotLengthened: the next row's start and end, when that row could not
    /// take its new start.
    QString before1, before2;
    /// The row's start and end as the entry shows them.
    QString start, end;
    /// A repair left the start after the row's own end (a row that ended
    /// before it started already).
    bool repairPassedEnd = false;
    /// Touch, Repair, LowerStart, NotRepaired: the index of the previous row
    /// with times (rows without a start or an end are passed over).
    /// NotLengthened: the index of the next row when it could not take its
    /// new start, otherwise -1.
    int previousRow = -1;
    /// NotRepaired, NotLengthened: why the row (or the next row) could not
    /// take the change.
    RowValueFault fault = RowValueFault::None;
};

struct OverlapOutcome {
    enum class Status {
        Done,
        NotTime, ///< the subtitle is not in time notation: `message`
        BadRow,  ///< a value cannot be read: `message`, nothing changed
    };
    Status status = Status::Done;
    Message message;
    bool repair = false;
    bool statisticsTaken = false;
    int overlaps = 0;     ///< touching, repaired, and starting after their end
    int lowerStarts = 0;  ///< starting before the previous end (check only)
    int lengthened = 0;   ///< rows lengthened to 0.5 s
    int notRepaired = 0;  ///< overlaps and short rows left as they were (NotRepaired, NotLengthened)
    bool changed = false; ///< a row was repaired or lengthened
    OverlapStatistics statistics;
    std::vector<OverlapEntry> entries;
};

/// Runs the check over every stored row of a subtitle in `mode`. Every start
/// and end is read first: a value that cannot be read gives BadRow and
/// changes nothing; a subtitle in frame notation gives NotTime. A row
/// without a start or an end is passed over: it is neither checked nor
/// counted, and the row after it is compared with the last row with times.
/// Check-only mode repairs no overlap (it still lengthens short rows when
/// asked to). Each change is checked with its row (CheckRowValues) before
/// it is made: a repair that would move a start past its row's end (or past
/// 99:59:59,999) is not made and listed as NotRepaired; a lengthening that
/// its row, or the next row whose start it moves, could not take is not
/// made and listed as NotLengthened; both are counted in notRepaired and
/// the run goes on. Each changed row is one change-log entry; the first row
/// becomes current.
OverlapOutcome CheckOverlaps(SubtitleRows& rows, TimeMode mode, const OverlapOptions& options,
                             ProgressSink* progress = nullptr);

/// Appends the result list's lines: each entry as an empty line and its
/// lines ("Sor száma: ..." and the kind's line).
void AppendOverlapLines(const OverlapOutcome& outcome, QStringList& lines);

/// The summary at the end of a run, one plain message, and whether the
/// "Lista" button is enabled after it.
struct OverlapSummary {
    QString text;
    bool listEnabled = false;
};
OverlapSummary SummarizeOverlaps(const OverlapOutcome& outcome);

/// The "Statisztika" message: three lines of the counters.
QString StatisticsText(const OverlapStatistics& statistics);

} // namespace sarvo
