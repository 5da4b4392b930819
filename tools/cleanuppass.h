#pragma once

#include "shell/changelist.h"
#include "subtitle/subtitlerow.h"
#include "tools/logged.h"

#include <functional>

namespace sarvo {

/// Whether a pass visits a row again after a visit changed it.
enum class Revisit { No, WhileChanged };

/// Where a pass leaves the cursor.
enum class PassEnd {
    RememberedRow, ///< the row that was current (its place, or the last row, when rows went)
    FirstRow,
};

/// One visit of a row: the text as stored, and the run to log to.
using RowVisitor = std::function<void(QString& text, CleanupRun& run)>;

/// The frame of a clean-up command: empties the list (unless keepList),
/// visits every row of the table from the first one, also the rows the
/// grid's filter hides (a row is numbered by its place among all rows), and
/// leaves the cursor by `end`. A visit's changes go into the table when the visit ends (one
/// change-log entry per changed visit), with the row's marks and the
/// counters kept right; a deleted
/// row takes its marks out of the counters and its second text with it. The
/// grid hears of the pass once, at its end. Returns the run's change count.
///
/// With Revisit::WhileChanged the same place is visited again after a visit
/// that changed the row, or deleted it (the next row has moved in). A visit
/// that leaves the text as it found it is not a change, and a row whose
/// texts come round in a circle is left after the first repeat: the pass
/// always ends.
int RunCleanupPass(SubtitleRows& rows, ChangeList& list, Revisit revisit, const RowVisitor& visit,
                   PassEnd end = PassEnd::RememberedRow, bool keepList = false);

/// Stores a text in a stored row (index among all rows) as one logged
/// change, with the row's marks recomputed and the counters moved.
void StoreRowTextAt(SubtitleRows& rows, int row, const QString& text);

/// The summary of a clean-up command: "Nem találtam módosítani való sort!"
/// or the count with a pointer to the "Lista" button.
QString CleanupSummary(int count);

} // namespace sarvo
