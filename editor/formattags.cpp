/*
 * Works on format tags and the row-text clipboard of subtitle rows: pure string routines, plus row
 * commands that store their results with SetRowText. Removing a tag pair repeats RemoveTagPairOnce
 * until neither tag is left or the current row changes. Cutting and tagging a selection first find
 * it in the row text with SelectionPlace, and cut and paste finish by dropping a lone closing
 * italic. The row commands do nothing without an active, non-empty table that has a current row.
 */
#include "editor/formattags.h"

#include <algorithm>

namespace sarvo {

namespace {

const QString kItalicOpen = QStringLiteral("<i>");
const QString kItalicClose = QStringLiteral("</i>");

bool HasRow(const RowTable& table)
{
    return table.isActive() && !table.isEmpty() && table.currentRow() >= 0;
}

} // namespace

TagPair TagPairOf(FormatTag tag)
{
    switch (tag) {
    case FormatTag::Bold:
        return {QStringLiteral("<b>"), QStringLiteral("</b>")};
    case FormatTag::Underline:
        return {QStringLiteral("<u>"), QStringLiteral("</u>")};
    case FormatTag::Italic:
    case FormatTag::Italic2:
        break;
    }
    // Both italics, and any value outside the cases, fall through to "<i>"/"</i>".
    return {kItalicOpen, kItalicClose};
}

QString WrapInTag(FormatTag tag, const QString& text)
{
    const TagPair pair = TagPairOf(tag);
    if (tag == FormatTag::Italic2)
        return pair.open + text;
    return pair.open + text + pair.close;
}

std::optional<QString> RemoveTagPairOnce(const QString& text, const TagPair& pair)
{
    if (!text.contains(pair.open) && !text.contains(pair.close))
        return std::nullopt;
    QString result = text;
    // The close is searched only after the open is gone, so "a</i><i>b" loses the "<i>" at 5 and
    // then the "</i>" at 1, giving "ab".
    const qsizetype open = result.indexOf(pair.open);
    if (open >= 0)
        result.remove(open, pair.open.size());
    const qsizetype close = result.indexOf(pair.close);
    if (close >= 0)
        result.remove(close, pair.close.size());
    return result;
}

bool StoreRowText(SubtitleRows& rows, const QString& text)
{
    if (!HasRow(rows.table))
        return false;
    SetRowText(rows, text, true);
    return true;
}

int RemoveTagPair(SubtitleRows& rows, const TagPair& pair)
{
    if (!HasRow(rows.table))
        return 0;
    // Every pass takes at least one tag away. A row that a filter hides once
    // stored is left: the next shown row is not this command's business.
    const int row = rows.table.currentRow();
    int passes = 0;
    // "<i><i>a</i>" takes two passes, giving "<i>a" and then "a"; a third pass finds nothing and
    // stops the loop.
    while (rows.table.currentRow() == row) {
        const std::optional<QString> shorter = RemoveTagPairOnce(rows.table.value(kSzoveg), pair);
        if (!shorter)
            break;
        StoreRowText(rows, *shorter);
        ++passes;
    }
    return passes;
}

bool ApplyRowTag(SubtitleRows& rows, FormatTag tag, bool checked)
{
    if (!HasRow(rows.table))
        return checked;
    if (checked) {
        RemoveTagPair(rows, TagPairOf(tag));
        return false;
    }
    StoreRowText(rows, WrapInTag(tag, rows.table.value(kSzoveg)));
    return true;
}

void RemoveAllTags(SubtitleRows& rows)
{
    // Italic2 is not listed because it shares Italic's pair.
    for (FormatTag tag : {FormatTag::Italic, FormatTag::Bold, FormatTag::Underline})
        RemoveTagPair(rows, TagPairOf(tag));
}

QString SelectionToClipboard(QStringView selected)
{
    QString clipboard;
    clipboard.reserve(selected.size());
    for (QChar c : selected) {
        // For example, "a\r\nb" gives "a|b".
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            clipboard += u'|';
        else if (c != u'\r' && c != QChar(0))
            clipboard += c;
    }
    return clipboard;
}

QString FixLoneClosingItalic(QString text)
{
    // The size check matters: a three-character text with no "</i>" would otherwise match
    // indexOf's -1 with 3 - 4 and be chopped. "x</i>" becomes "x"; "a</i>b</i>" stays as it is.
    if (!text.contains(kItalicOpen) && text.size() >= kItalicClose.size()
        && text.indexOf(kItalicClose) == text.size() - kItalicClose.size())
        text.chop(kItalicClose.size());
    return text;
}

qsizetype SelectionPlace(QStringView text, QStringView clipboard, qsizetype position)
{
    if (clipboard.isEmpty())
        return -1;
    // The row holds the selection exactly where the box has it; a position past the end is clamped
    // so that sliced() stays in range.
    if (position >= 0 && text.sliced(std::min(position, text.size())).startsWith(clipboard))
        return position;
    // The nearest occurrence: the last one before the position, or the first
    // one after it, whichever is closer (the earlier on a tie).
    const qsizetype from = std::clamp<qsizetype>(position, 0, text.size());
    // Only matches that start before from fit in this prefix. With "ab|ab", "ab" and position 2:
    // no match at 2, before is 0 and after is 3; 3 is one away against two, so 3 wins.
    const qsizetype before =
        from > 0 ? text.first(std::min(from + clipboard.size() - 1, text.size())).lastIndexOf(clipboard) : -1;
    const qsizetype after = text.indexOf(clipboard, from);
    if (before < 0)
        return after;
    if (after < 0)
        return before;
    return from - before <= after - from ? before : after;
}

QString CutFromText(const QString& text, const QString& clipboard, qsizetype position)
{
    QString result = text;
    const qsizetype at = SelectionPlace(result, clipboard, position);
    if (at >= 0)
        result.remove(at, clipboard.size());
    // Cutting "b" at 2 from "a|b" leaves "a|", which becomes "a".
    if (result.endsWith(u'|'))
        result.chop(1);
    return FixLoneClosingItalic(result);
}

QString PasteIntoText(const QString& text, const QString& clipboard, int position)
{
    QString result = text;
    result.insert(std::clamp<qsizetype>(position, 0, result.size()), clipboard);
    return FixLoneClosingItalic(result);
}

std::optional<QString> TagSelection(const QString& text, const QString& clipboard, qsizetype position, FormatTag tag)
{
    const qsizetype at = SelectionPlace(text, clipboard, position);
    if (at < 0)
        return std::nullopt;
    const TagPair pair = TagPairOf(tag);
    QString result = text;
    // The close goes in first so that at still marks the start: "abc", "b", 1 and Bold give
    // "ab</b>c", then "a<b>b</b>c".
    result.insert(at + clipboard.size(), pair.close);
    result.insert(at, pair.open);
    return result;
}

} // namespace sarvo
