#include "editor/secondcolumn.h"

#include <algorithm>

namespace sarvo {

namespace {

const QString kItalicOpen = QStringLiteral("<i>");
const QString kItalicClose = QStringLiteral("</i>");
const QString kDash = QStringLiteral("- ");

bool HasRow(const RowTable& table)
{
    return table.isActive() && table.currentRow() >= 0 && table.currentRow() < table.totalRowCount();
}

} // namespace

CellOutcome DeleteSecondTextCell(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!HasRow(table))
        return CellOutcome::OutsideColumn;
    const int row = table.currentRow();
    const int count = std::min(rows.secondTextRows, table.totalRowCount());
    if (row >= count)
        return CellOutcome::OutsideColumn;
    // Rows row+1..count move up; row `count` ends empty and the deleted text
    // is the one that leaves. The count before is kept for the undo.
    table.shiftField(kSzoveg2, row, count - 1, RowTable::Shift::Up, rows.secondTextRows);
    rows.secondTextRows = count - 1;
    return CellOutcome::Done;
}

bool LastSecondTextBlocksInsert(const SubtitleRows& rows)
{
    const RowTable& table = rows.table;
    const int total = table.totalRowCount();
    return total > 0 && !table.valueAt(total - 1, kSzoveg2).isEmpty();
}

namespace {

// A new empty cell at a stored row: the texts from there on move down.
void InsertCellAt(SubtitleRows& rows, int row)
{
    RowTable& table = rows.table;
    const int total = table.totalRowCount();
    const int before = rows.secondTextRows;
    table.shiftField(kSzoveg2, row, total - 1, RowTable::Shift::Down, before);
    rows.secondTextRows = std::min(before + 1, total);
}

} // namespace

CellOutcome InsertSecondTextCell(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!HasRow(table))
        return CellOutcome::OutsideColumn;
    if (LastSecondTextBlocksInsert(rows))
        return CellOutcome::LastTextWouldBeLost;
    InsertCellAt(rows, table.currentRow());
    return CellOutcome::Done;
}

void StoreSecondText(SubtitleRows& rows, const QString& text)
{
    RowTable& table = rows.table;
    if (!HasRow(table))
        return;
    table.edit();
    table.setValue(kSzoveg2, text);
    UpdateRowMarks(rows);
    table.post();
}

QString ToggledItalic(const QString& text, bool ticked)
{
    if (!ticked)
        return kItalicOpen + text + kItalicClose;
    QString plain = text;
    const qsizetype open = plain.indexOf(kItalicOpen);
    if (open >= 0)
        plain.remove(open, kItalicOpen.size());
    const qsizetype close = plain.indexOf(kItalicClose);
    if (close >= 0)
        plain.remove(close, kItalicClose.size());
    return plain;
}

bool SecondTextItalic(QStringView text)
{
    return text.contains(kItalicOpen) && text.contains(kItalicClose);
}

QString CutTextOfSelection(QStringView selection)
{
    QString cut;
    cut.reserve(selection.size());
    for (const QChar c : selection) {
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            cut += u'|';
        else if (c != u'\r' && c != QChar(0))
            cut += c;
    }
    return cut;
}

QString WithoutStrayItalicEnd(QString text)
{
    if (!text.contains(kItalicOpen) && text.endsWith(kItalicClose)
        && text.indexOf(kItalicClose) == text.size() - kItalicClose.size())
        text.chop(kItalicClose.size());
    return text;
}

QString SecondTextWithoutCut(QString text, const QString& cut)
{
    if (!cut.isEmpty()) {
        const qsizetype at = text.indexOf(cut);
        if (at >= 0)
            text.remove(at, cut.size());
    }
    if (text.endsWith(u'|'))
        text.chop(1);
    return WithoutStrayItalicEnd(std::move(text));
}

CellOutcome CutIntoNewSecondCell(SubtitleRows& rows, const QString& cut)
{
    RowTable& table = rows.table;
    if (!HasRow(table))
        return CellOutcome::OutsideColumn;
    const QString rest = SecondTextWithoutCut(table.value(kSzoveg2), cut);
    // The new cell pushes every text below it one row down: none may leave
    // the table. On the table's last row the cut text takes the row's own
    // cell, so nothing else of the text may stay.
    const int row = table.currentRow();
    const bool lastRow = row == table.totalRowCount() - 1;
    if (lastRow ? !rest.isEmpty() : LastSecondTextBlocksInsert(rows))
        return CellOutcome::LastTextWouldBeLost;
    StoreSecondText(rows, rest);
    // Cells pair by their place among all rows: the new cell is the next
    // stored row's, filter or not.
    const int target = lastRow ? row : row + 1;
    InsertCellAt(rows, target);
    RowTable::FieldValue text{kSzoveg2, WithoutStrayItalicEnd(cut)};
    table.storeAt(target, std::span<RowTable::FieldValue>(&text, 1), true);
    table.moveToRow(target); // in sight also when the filter hides it
    return CellOutcome::Done;
}

CellOutcome MergeSecondIntoPrevious(SubtitleRows& rows, MergeStyle style)
{
    RowTable& table = rows.table;
    if (!HasRow(table))
        return CellOutcome::OutsideColumn;
    const int row = table.currentRow();
    if (row == 0)
        return CellOutcome::FirstRow;
    const QString own = table.value(kSzoveg2);
    if (DeleteSecondTextCell(rows) != CellOutcome::Done)
        StoreSecondText(rows, QString()); // past the second subtitle's rows: only the cell empties
    // Cells pair by their place among all rows: the previous stored row
    // takes the text, filter or not.
    const QString& previous = table.valueAt(row - 1, kSzoveg2);
    RowTable::FieldValue merged{kSzoveg2, style == MergeStyle::Dialogue ? kDash + previous + u'|' + kDash + own
                                                                        : previous + u'|' + own};
    table.storeAt(row - 1, std::span<RowTable::FieldValue>(&merged, 1), true);
    table.moveToRow(row - 1); // in sight also when the filter hides it
    return CellOutcome::Done;
}

bool InsertDroppedText(SubtitleRows& rows, int target, bool after, const QString& text)
{
    RowTable& table = rows.table;
    if (!table.isActive() || target < 0 || target >= table.totalRowCount())
        return false;
    const int recNo = table.recNoOfRow(target);
    if (recNo == 0)
        return false;
    const QString start = table.valueAt(target, kKezdes);
    // Right before or after the target in the table, also when the row
    // filter hides the row next to it.
    const int at = after ? target + 1 : target;
    // The second texts from here on move down with their rows.
    if (at < rows.secondTextRows)
        ++rows.secondTextRows;
    table.insertAt(at);
    table.setValue(kKezdes, start);
    table.setValue(kBefejezes, start);
    SetRowText(rows, text, false);
    return true;
}

} // namespace sarvo
