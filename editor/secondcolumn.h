#pragma once

#include "editor/rowcommands.h"
#include "subtitle/subtitlerow.h"

#include <QString>
#include <QStringView>

namespace sarvo {

// The commands of the second subtitle's column (Szoveg2): its cells pair with
// the main rows by position only, and rows 1 to rows.secondTextRows belong to
// the second subtitle. The cell commands work on the table's current row
// (its place among all stored rows). Moving the texts below a cell is one
// shift of the column: one change-log entry, which Ctrl+U takes back whole,
// second-text count included. What they change marks the second subtitle
// changed through the table's watch of the column (SubtitleRows).

/// What a cell command did.
enum class CellOutcome {
    Done,
    /// Nothing changed: the current row is past the second subtitle's rows
    /// (or there is no row).
    OutsideColumn,
    /// Nothing changed: the text of the table's last row would have been
    /// pushed out of the table.
    LastTextWouldBeLost,
    /// Nothing changed: merging needs a previous row.
    FirstRow,
};

/// Deletes the current row's second text; the texts of the following rows
/// up to row secondTextRows move up by one row, that row ends empty and the
/// count goes down by one. A count beyond the table's rows is first lowered
/// to the row count. Refused on rows past the count.
CellOutcome DeleteSecondTextCell(SubtitleRows& rows);

/// Empties the current row's second text, moving it and the texts of every
/// following row down by one row; the count goes up by one (never beyond
/// the row count). Refused while the last row holds a second text, which
/// would have no row to go to.
CellOutcome InsertSecondTextCell(SubtitleRows& rows);

/// Whether InsertSecondTextCell would refuse for losing the last row's text.
bool LastSecondTextBlocksInsert(const SubtitleRows& rows);

/// Stores a text in the current row's Szoveg2 as one posted change.
void StoreSecondText(SubtitleRows& rows, const QString& text);

/// The second text after "Dőlt": unticked, the whole text in "<i>"..."</i>";
/// ticked, the first "<i>" and then the first "</i>" taken out.
QString ToggledItalic(const QString& text, bool ticked);

/// Whether "Dőlt" of the second column shows ticked for a text.
bool SecondTextItalic(QStringView text);

/// The text cut from a memo selection: line breaks become "|", carriage
/// returns and NUL characters go.
QString CutTextOfSelection(QStringView selection);

/// Drops a closing "</i>" that ends a text holding no "<i>".
QString WithoutStrayItalicEnd(QString text);

/// What stays of a second text once `cut` is taken out: its first
/// occurrence removed, then one trailing "|", then a stray closing "</i>".
QString SecondTextWithoutCut(QString text, const QString& cut);

/// Cuts `cut` out of the current row's second text into a new cell below:
/// the rest stays in the row, the next stored row gets a new cell (as
/// InsertSecondTextCell) holding the cut text, and that row becomes current
/// (in sight also when the filter hides it, until the cursor leaves it).
/// On the last row the cut text takes the row's cell when nothing else of
/// the text stays. Refused, changing nothing, when a text would leave the
/// table.
CellOutcome CutIntoNewSecondCell(SubtitleRows& rows, const QString& cut);

/// "MÖV" (Plain) and "MÖV-" (Dialogue): the current row's second text joins
/// the previous row's (p + "|" + t, or "- " + p + "|- " + t), its cell is
/// deleted (as DeleteSecondTextCell; past the count only the cell empties)
/// and the previous row in the table becomes current (in sight also when
/// the filter hides it, until the cursor leaves it).
CellOutcome MergeSecondIntoPrevious(SubtitleRows& rows, MergeStyle style);

/// Inserts a dragged second text as a new main row next to the stored row
/// `target`: right before it, or right after it in the table (appended
/// after the last row), whatever the filter shows. Start
/// and end both take the target's start; the text is stored as a typed text
/// is (marks counted). The second texts below move down with their rows and
/// the count follows. Returns false when the target is not a row.
bool InsertDroppedText(SubtitleRows& rows, int target, bool after, const QString& text);

} // namespace sarvo
