#pragma once

#include "editor/formattags.h"
#include "platform/rowtable.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"
#include "translation/translationload.h"

#include <QChar>
#include <QString>

#include <optional>

namespace sarvo {

// Rules of the workbench's two sides that do not belong to a load or a save.

/// The record number the other grid moves to when a grid moves to recNo: the
/// same number when the other table has that many rows, else 0 (no move).
/// Costs nothing whatever the tables' sizes.
int LinkedRecNo(int recNo, int otherRowCount);

/// Whether a side holds changes not yet written: a logged change since the
/// load or the last save, or a row still being edited.
bool SideHasChanges(const RowTable& table);

/// Whether closing a side or replacing it by a load asks about it first: it
/// holds changes, unless it has no file of its own and none of its rows
/// holds a value (nothing was typed into it).
bool SideNeedsSaveQuestion(const RowTable& table, const QString& file);

/// The notation a side is checked and saved in: its own, or "Time" for a
/// side that was never loaded, whose rows without values then pass the check
/// and whose texts are written as lines.
QString SideNotation(const QString& notation);

/// Accepts a side's changes after it was written.
void MarkSideSaved(RowTable& table);

/// Whether a character typed into a grid column opens that column's box:
/// the start and end columns (0, 1) take the characters of the side's
/// notation ("Time": digits, ':' and ','; otherwise digits), the text
/// column (2) takes any; no other column opens a box.
bool OpensColumnBox(int column, const QString& notation, QChar typed);

/// "Sor beillesztése az aktuális sor elé": on a side with rows, an empty
/// row goes in front of the row before the current one (on the first row,
/// in front of the first row) and becomes current. An empty side is left
/// alone.
void InsertRowAbovePrevious(SubtitleRows& rows);

/// The question asked before a side with unsaved changes is closed or
/// replaced by a load; it names the side.
Message SideChangedQuestion(TranslationSide which);

/// Stores a text into the current row of a side; an empty table gets a new
/// row for it first.
void StoreSideText(SubtitleRows& rows, const QString& text);

/// A side's tag pair taken off once: the first opening tag, then the first
/// closing tag of what is left. nullopt when the text holds no opening tag
/// (a closing tag alone stays).
std::optional<QString> RemoveFirstTagPair(const QString& text, const TagPair& pair);

/// A format item of a side. With its check mark off the row's text is
/// wrapped in the tag (an empty table gets a row first); with it on, the
/// tag pair is taken off the current row once. Returns the new check mark.
bool ToggleSideTag(SubtitleRows& rows, FormatTag tag, bool checked);

/// "Minden formázás eltávolítása": the italic, bold and underline pairs,
/// each taken off once from what the previous one left.
void RemoveSideTags(SubtitleRows& rows);

} // namespace sarvo
