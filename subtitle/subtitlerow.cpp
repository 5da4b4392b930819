#include "subtitle/subtitlerow.h"

namespace sarvo {

namespace {

// Characters of a line; a surrogate pair is one character.
int characterCount(QStringView line)
{
    int count = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

bool isEditing(const RowTable& table)
{
    return table.state() == RowTable::State::Edit || table.state() == RowTable::State::Insert;
}

// Sets a mark to its wanted state and moves its counter when the mark changes.
// Any value other than kMarkSet counts as unmarked.
void applyMark(RowTable& table, int field, bool wanted, int& counter)
{
    const QString current = table.value(field);
    const bool marked = current == kMarkSet;
    if (wanted) {
        if (!marked) {
            table.setValue(field, kMarkSet);
            ++counter;
        }
    } else if (!current.isEmpty()) {
        table.setValue(field, QString());
        if (marked)
            --counter;
    }
}

} // namespace

std::vector<FieldDef> SubtitleRowFields()
{
    return {
        {QStringLiteral("Kezdes"), 12},
        {QStringLiteral("Befejezes"), 12},
        {QStringLiteral("Szoveg"), 0},
        {QStringLiteral("Szoveg2"), 0},
        {QStringLiteral("sor3"), 1},
        {QStringLiteral("betu38"), 1},
    };
}

LineLengths ComputeLineLengths(QStringView text)
{
    LineLengths lengths{};
    if (text.isEmpty())
        return lengths;
    size_t line = 0;
    qsizetype from = 0;
    while (line < lengths.size()) {
        const qsizetype bar = text.indexOf(u'|', from);
        const qsizetype to = bar < 0 ? text.size() : bar;
        lengths[line++] = characterCount(text.sliced(from, to - from));
        if (bar < 0)
            break;
        from = bar + 1;
    }
    return lengths;
}

void UpdateRowMarks(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!isEditing(table))
        return;
    const LineLengths lengths = ComputeLineLengths(table.value(kSzoveg));
    bool longLine = false;
    for (int length : lengths)
        longLine = longLine || length > rows.letterThreshold;
    const bool threeLines = lengths[2] > 0 || lengths[3] > 0 || lengths[4] > 0;
    applyMark(table, kBetu38, longLine, rows.counters.longLineRows);
    applyMark(table, kSor3, threeLines, rows.counters.threeLineRows);
}

void SetRowText(SubtitleRows& rows, const QString& text, bool doEdit)
{
    RowTable& table = rows.table;
    if (doEdit)
        table.edit();
    if (!isEditing(table) && (!table.isActive() || table.currentRow() < 0))
        return;
    QString stored = text;
    if (rows.dropLeadingBreaks) {
        for (int i = 0; i < 2 && stored.startsWith(u'|'); ++i)
            stored.remove(0, 1);
    }
    table.setValue(kSzoveg, stored);
    UpdateRowMarks(rows);
    table.post();
}

MarkCounters CountMarks(const RowTable& table)
{
    MarkCounters counters;
    for (int row = 0; row < table.totalRowCount(); ++row) {
        if (table.valueAt(row, kBetu38) == kMarkSet)
            ++counters.longLineRows;
        if (table.valueAt(row, kSor3) == kMarkSet)
            ++counters.threeLineRows;
    }
    return counters;
}

} // namespace sarvo
