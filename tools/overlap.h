#pragma once

#include "subtitle/sinks.h"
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
// 0.5 s.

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
    };
    Kind kind = Kind::Touch;
    int row = 0; ///< index among all rows
    /// Touch, Repair, LowerStart: the previous row's start and end.
    /// HalfSecond: the row's start and end before the lengthening.
    QString before1, before2;
    /// The row's start and end as the entry shows them.
    QString start, end;
    /// A repair left the start after the row's own end.
    bool repairPassedEnd = false;
    /// Touch, Repair, LowerStart: the index of the previous row with times
    /// (rows without a start or an end are passed over).
    int previousRow = -1;
};

struct OverlapOutcome {
    enum class Status {
        Done,
        NotTime, ///< the subtitle is not in time notation: `message`
        BadRow,  ///< a value cannot be read: `message`, nothing changed
        /// a change would leave a row with a value a row cannot hold, or
        /// ending before it starts where it did not: `message` names the
        /// first such row; nothing changed, nothing listed
        RowStops,
    };
    Status status = Status::Done;
    Message message;
    bool repair = false;
    bool statisticsTaken = false;
    int overlaps = 0;     ///< touching, repaired, and starting after their end
    int lowerStarts = 0;  ///< starting before the previous end (check only)
    int lengthened = 0;   ///< rows lengthened to 0.5 s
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
/// asked to). The changes are stored only when each changed row keeps to
/// CheckRowValues (a repair or a lengthening past 99:59:59,999, or a start
/// moved past its row's end, gives RowStops). Each changed row is one
/// change-log entry; the first row becomes current.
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
