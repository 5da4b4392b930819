/*
 * Small rules for the workbench's two sides: which record the other grid follows, and whether a
 * side has unsaved changes or needs the save question. They also cover a side's notation, when a
 * typed key opens a column's box, and the row edits behind the insert and format-tag items. The
 * tag edits change the current row through SetRowText, and StoreSideText first adds a row when the
 * table is empty.
 */
#include "translation/translationside.h"

#include "editor/rowcommands.h"
#include "subtitle/values.h"

namespace sarvo {

int LinkedRecNo(int recNo, int otherRowCount)
{
    // recNo 3 with 5 rows on the other side gives 3; recNo 6 or 0 gives 0.
    return recNo >= 1 && recNo <= otherRowCount ? recNo : 0;
}

bool SideHasChanges(const RowTable& table)
{
    if (!table.isActive())
        return false;
    // A row in a state other than Browse counts as a change even when the change log is empty.
    return table.changeCount() > 0 || table.state() != RowTable::State::Browse;
}

bool SideNeedsSaveQuestion(const RowTable& table, const QString& file)
{
    if (!SideHasChanges(table))
        return false;
    // A side with its own file always asks once it has changes; one without a file asks only if
    // some row holds a value.
    if (!file.isEmpty())
        return true;
    const int rows = table.totalRowCount();
    for (int row = 0; row < rows; ++row) {
        for (int field : {kKezdes, kBefejezes, kSzoveg}) {
            if (!table.valueAt(row, field).isEmpty())
                return true;
        }
    }
    return false;
}

QString SideNotation(const QString& notation)
{
    return notation.isEmpty() ? QStringLiteral("Time") : notation;
}

void MarkSideSaved(RowTable& table)
{
    if (table.state() != RowTable::State::Browse)
        table.post();
    table.mergeChangeLog();
}

bool OpensColumnBox(int column, const QString& notation, QChar typed)
{
    if (column == 2)
        return true;
    // Column 2 opens even for a null character; columns 0 and 1 need a typed character from the
    // notation's set.
    if ((column != 0 && column != 1) || typed.isNull())
        return false;
    return (notation == QLatin1String("Time") ? kTimeChars : kDigitChars).contains(typed);
}

void InsertRowAbovePrevious(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!table.isActive() || table.isEmpty())
        return;
    table.prior();
    InsertRowBefore(rows, {}, true);
}

Message SideChangedQuestion(TranslationSide which)
{
    return {QStringLiteral("A felirat mentése!"), MessageKind::Question,
            which == TranslationSide::Original ? QStringLiteral("Az eredeti felirat módosítva lett!")
                                               : QStringLiteral("A fordított felirat módosítva lett!"),
            QStringLiteral("Elmenti?")};
}

void StoreSideText(SubtitleRows& rows, const QString& text)
{
    RowTable& table = rows.table;
    if (!table.isActive())
        return;
    if (table.isEmpty())
        table.append();
    SetRowText(rows, text, true);
}

std::optional<QString> RemoveFirstTagPair(const QString& text, const TagPair& pair)
{
    const qsizetype open = text.indexOf(pair.open);
    if (open < 0)
        return std::nullopt;
    QString result = text;
    // With open tag A and close tag B, "B1A2B" loses the A at 2, giving "B12B", then the first B
    // at 0, giving "12B": the close removed may come before the opening one.
    result.remove(open, pair.open.size());
    const qsizetype close = result.indexOf(pair.close);
    if (close >= 0)
        result.remove(close, pair.close.size());
    return result;
}

namespace {

void TakeTagOffOnce(SubtitleRows& rows, FormatTag tag)
{
    if (rows.table.isEmpty())
        return;
    if (const std::optional<QString> shorter = RemoveFirstTagPair(rows.table.value(kSzoveg), TagPairOf(tag)))
        SetRowText(rows, *shorter, true);
}

} // namespace

bool ToggleSideTag(SubtitleRows& rows, FormatTag tag, bool checked)
{
    // With the mark on, one pair is removed and the mark turns off; otherwise the whole text is
    // wrapped and the mark turns on.
    if (checked) {
        TakeTagOffOnce(rows, tag);
        return false;
    }
    StoreSideText(rows, WrapInTag(tag, rows.table.value(kSzoveg)));
    return true;
}

void RemoveSideTags(SubtitleRows& rows)
{
    // Each tag works on the text the previous one left and removes at most one pair.
    for (FormatTag tag : {FormatTag::Italic, FormatTag::Bold, FormatTag::Underline})
        TakeTagOffOnce(rows, tag);
}

} // namespace sarvo
