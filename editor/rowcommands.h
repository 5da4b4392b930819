#pragma once

#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QString>
#include <QStringView>

namespace sarvo {

// The commands that work on whole rows of a subtitle table: inserting,
// deleting, moving the boundary between two rows, merging a row into the one
// before it and choosing the row to jump to. Each works on the current row of
// the table and costs one row, whatever the row's place. The notation is the
// text of the notation box ("Time", "Frame"; anything else has no times).

/// Start and end of a row.
struct RowTimes {
    QString start;
    QString end;
    friend bool operator==(const RowTimes&, const RowTimes&) = default;
};

/// Times of a row inserted before a row starting at currentStart. "Frame":
/// from ten frames earlier (0 when that is below 1 or the start is not a
/// frame number) to that start. Otherwise both take the start.
RowTimes NewRowTimesBefore(QStringView notation, QStringView currentStart);

/// Times of a row inserted after a row ending at currentEnd. Not last, in
/// "Frame" or "Time": both take the end. Last: "Frame" from the end to ten
/// frames later, "Time" from the end to one second later, each held at the
/// last value a row holds (kMaxStoredFrame, 99:59:59,999), so that a row
/// made after one ending there has no length, as a row inserted after a
/// row that is not the last has none (the end stays as given when the
/// frame start is empty; the empty time end counts as 00:00:00,000). A value that cannot
/// be read in its notation, and any other notation, leave `given` as it is.
RowTimes NewRowTimesAfter(QStringView notation, QStringView currentEnd, bool isLast, RowTimes given = {});

/// Appends a row after the last one and makes it current. Without emptyRow
/// its times follow the end of the table's last row (shown or not), an empty value becoming the
/// notation's zero; with emptyRow start, end and text stay empty.
void InsertRowAtEnd(SubtitleRows& rows, QStringView notation, bool emptyRow);

/// Inserts a row in front of the current row (or appends into an empty
/// table) and makes it current.
void InsertRowBefore(SubtitleRows& rows, QStringView notation, bool emptyRow);

/// Inserts a row right after the current row in the table (before a row
/// the filter hides there) and makes it current.
void InsertRowAfter(SubtitleRows& rows, QStringView notation, bool emptyRow);

/// Deletes the current row: its marks leave the counters, and a second text
/// it held leaves the second-text count (the following rows keep theirs).
/// Returns false when there is no row to delete.
bool DeleteCurrentRow(SubtitleRows& rows);

/// Moves the boundary between the row before the current one in the table
/// (shown or not: it stays in sight with the current row) and the current
/// row to num/den of the previous row's span: the previous row's end and the
/// current row's start take it. The current row stays current. On the first
/// row the first row's span is divided with the second row, which becomes
/// current. Nothing changes (false) in a table of fewer than two rows or
/// when either value of the divided row is not a time text, nor when the
/// row after the boundary would end before it starts where it did not
/// (CheckRowValues): then `refusal` gets the box naming that row.
bool SplitPrevRowTime(SubtitleRows& rows, int num, int den, Message* refusal = nullptr);

/// The next row's start takes the current row's end as it is ("G"), and the
/// next row in the table (shown or not) becomes current. On the last row its own start takes its end.
/// Nothing changes (false) in an empty table, nor when that row would end
/// before it starts where it did not: then `refusal` gets the box naming it.
bool CopyEndToNextStart(SubtitleRows& rows, Message* refusal = nullptr);

enum class MergeStyle {
    Plain,    ///< "ÖV": the texts joined by a line break
    Dialogue, ///< "ÖV-": each text also gets the dialogue dash
};

/// Merges the current row into the previous one in the table (shown or not):
/// the previous row takes both
/// texts and the current row's end, the current row goes (as a delete does)
/// and the merged row becomes current with its marks recomputed. Returns
/// false, changing nothing, on the first row, and when the merged row would
/// end before it starts where the previous row did not (CheckRowValues):
/// then `refusal` gets the box naming the previous row.
bool MergeIntoPrevious(SubtitleRows& rows, MergeStyle style, Message* refusal = nullptr);

/// The text with the dialogue dash: "- " after a leading "<i>", otherwise in
/// front.
QString WithDialogueDash(const QString& text);

/// Record number to jump to for a typed row number: the number itself, or
/// the last record when it is larger. 0 (nothing to do) for an empty table,
/// for text that is not a whole number and for numbers below 1.
int JumpTarget(QStringView typed, int recordCount);

} // namespace sarvo
