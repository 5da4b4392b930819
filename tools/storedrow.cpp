/*
 * Builds and rewrites whole subtitle rows so that the stored text, its three-line and long-line
 * marks and the table-wide counters of those marks stay in step. Both functions run the text
 * through StoredRowText first and take the marks from that stored form. A new row adds each mark
 * it has to its counter. A row already stored moves a counter only when its mark flips.
 */
#include "tools/storedrow.h"

namespace sarvo {

namespace {

QString MarkValue(bool set)
{
    // An unset mark is stored as an empty string, and Recount reads any value other than kMarkSet
    // as unmarked.
    return set ? kMarkSet : QString();
}

// Moves a counter from a stored mark value to the wanted one.
void Recount(const QString& stored, bool wanted, int& counter)
{
    const bool marked = stored == kMarkSet;
    // Stored "" with wanted true adds 1, stored kMarkSet with wanted false subtracts 1, and an
    // unchanged mark leaves the counter alone.
    if (marked != wanted)
        counter += wanted ? 1 : -1;
}

} // namespace

std::vector<QString> NewRowValues(SubtitleRows& rows, const QString& start, const QString& end, const QString& text)
{
    QString stored = StoredRowText(rows, text);
    const TextMarks marks = MarksOfText(stored, rows.letterThreshold);
    rows.counters.longLineRows += marks.longLine;
    rows.counters.threeLineRows += marks.threeLines;
    static_assert(kKezdes < 6 && kBefejezes < 6 && kSzoveg < 6 && kSor3 < 6 && kBetu38 < 6);
    std::vector<QString> values(6); // every field of a subtitle row
    values[kKezdes] = start;
    values[kBefejezes] = end;
    values[kSzoveg] = std::move(stored);
    values[kSor3] = MarkValue(marks.threeLines);
    values[kBetu38] = MarkValue(marks.longLine);
    return values;
}

QString StoreRowText(SubtitleRows& rows, int row, const QString& text, const QString& end)
{
    RowTable& table = rows.table;
    const QString stored = StoredRowText(rows, text);
    const TextMarks marks = MarksOfText(stored, rows.letterThreshold);
    Recount(table.valueAt(row, kBetu38), marks.longLine, rows.counters.longLineRows);
    Recount(table.valueAt(row, kSor3), marks.threeLines, rows.counters.threeLineRows);
    RowTable::FieldValue values[] = {{kSzoveg, stored},
                                     {kSor3, MarkValue(marks.threeLines)},
                                     {kBetu38, MarkValue(marks.longLine)},
                                     {kBefejezes, end}};
    // The end field is last in the array, so a span of 3 leaves the row's end time as it is when
    // no end is given.
    table.storeAt(row, std::span(values, end.isEmpty() ? 3 : 4), true);
    return stored;
}

} // namespace sarvo
