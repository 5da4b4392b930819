#pragma once

#include "subtitle/subtitlerow.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace sarvo {

// Format tags on row texts and the row-text clipboard. The clipboard is a
// row text or a part of one, lines joined by "|", kept apart from the
// system's clipboard; these routines take and give it as a plain string.

/// The tags a row text can be wrapped in. An opening "<i>" without a closing
/// tag is the second kind of italic.
enum class FormatTag { Italic, Italic2, Bold, Underline };

struct TagPair {
    QString open;
    QString close;
};

/// The pair a tag is removed with (both italics share "<i>"/"</i>").
TagPair TagPairOf(FormatTag tag);

/// The text wrapped in a tag: "<i>" + text + "</i>", "<i>" + text, ...
QString WrapInTag(FormatTag tag, const QString& text);

/// One pass of the removal: the first opening tag goes, then the first
/// closing tag of what is left. nullopt when neither occurs.
std::optional<QString> RemoveTagPairOnce(const QString& text, const TagPair& pair);

/// Removes every opening and closing tag of a pair from the current row,
/// one pass at a time; each pass is stored with SetRowText (one change).
/// Returns the number of passes.
int RemoveTagPair(SubtitleRows& rows, const TagPair& pair);

/// A whole-row tag command: with its check mark on, the tag's pair is removed
/// from the row; otherwise the row's text is wrapped in the tag. Returns the
/// check mark's new state. Nothing happens (the mark stays) on an empty table.
bool ApplyRowTag(SubtitleRows& rows, FormatTag tag, bool checked);

/// Removes the italic, the bold and the underline pairs from the current row.
void RemoveAllTags(SubtitleRows& rows);

/// The memo's selected text as clipboard text: a line feed (or a paragraph
/// separator) becomes "|", carriage returns and NUL characters are dropped.
QString SelectionToClipboard(QStringView selected);

/// Drops a closing "</i>" standing alone at the end: when the text holds no
/// "<i>" and its first "</i>" is its last four characters.
QString FixLoneClosingItalic(QString text);

/// Where the text box's selection (the clipboard, starting at `position` in
/// the box) stands in the row text: at `position` when the row has it there,
/// else the occurrence nearest to it (the box may still show leading line
/// breaks the row has dropped); -1 when the row does not hold it, or it is
/// empty.
qsizetype SelectionPlace(QStringView text, QStringView clipboard, qsizetype position);

/// The row text after cutting the text box's selection (the clipboard, at
/// `position` in the box) from it: the selection goes from its place
/// (nothing when the row does not hold it), then one trailing "|", then a
/// lone closing italic.
QString CutFromText(const QString& text, const QString& clipboard, qsizetype position);

/// The row text with the clipboard inserted at a position (clamped to the
/// text), then without a lone closing italic.
QString PasteIntoText(const QString& text, const QString& clipboard, int position);

/// The row text with the text box's selection (the clipboard, at `position`
/// in the box) wrapped in a tag's pair at its place; nullopt when the row
/// does not hold it (or it is empty).
std::optional<QString> TagSelection(const QString& text, const QString& clipboard, qsizetype position, FormatTag tag);

/// Stores a text in the current row (marks recomputed, one change); false on
/// an empty table.
bool StoreRowText(SubtitleRows& rows, const QString& text);

} // namespace sarvo
