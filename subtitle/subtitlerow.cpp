#include "subtitle/subtitlerow.h"

#include <algorithm>
#include <span>

namespace sarvo {

namespace {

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
    // One pass: a '|' closes a line, a surrogate pair counts once.
    LineLengths lengths{};
    const char16_t* c = text.utf16();
    const qsizetype n = text.size();
    size_t line = 0;
    int count = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i];
        if (u == u'|') {
            lengths[line] = count;
            if (++line == lengths.size())
                return lengths;
            count = 0;
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(c[i + 1]))
            ++i;
        ++count;
    }
    lengths[line] = count;
    return lengths;
}

TextMarks MarksOfText(QStringView text, int threshold)
{
    const LineLengths lengths = ComputeLineLengths(text);
    TextMarks marks;
    for (int length : lengths)
        marks.longLine = marks.longLine || length > threshold;
    marks.threeLines = lengths[2] > 0 || lengths[3] > 0 || lengths[4] > 0;
    return marks;
}

void UpdateRowMarks(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!isEditing(table))
        return;
    const TextMarks marks = MarksOfText(table.value(kSzoveg), rows.letterThreshold);
    applyMark(table, kBetu38, marks.longLine, rows.counters.longLineRows);
    applyMark(table, kSor3, marks.threeLines, rows.counters.threeLineRows);
}

void SetRowText(SubtitleRows& rows, const QString& text, bool doEdit)
{
    RowTable& table = rows.table;
    if (doEdit)
        table.edit();
    if (!isEditing(table) && (!table.isActive() || table.currentRow() < 0))
        return;
    table.setValue(kSzoveg, StoredRowText(rows, text));
    UpdateRowMarks(rows);
    table.post();
}

QString StoredRowText(const SubtitleRows& rows, QString text)
{
    if (rows.dropLeadingBreaks) {
        for (int i = 0; i < 2 && text.startsWith(u'|'); ++i)
            text.remove(0, 1);
    }
    return text;
}

namespace {

// The texts of the rows read from a file are copied into blocks of memory
// that many rows share, each text still a text of its own: a million rows
// then cost some thousand allocations instead of three million, and much
// less memory. The rows hold a reference each and the reader one more to the
// block it fills, so a text is never alone in its block while the reader
// writes there; a text copies itself out at its first change and never
// writes into another's part (each part ends with a terminating zero). A
// block goes when its last text does.
constexpr qsizetype kBlockChars = 4096;

void ShareBlocks(SubtitleRows& rows, std::span<QString> texts)
{
    qsizetype need = 0;
    for (const QString& t : texts) {
        if (!t.isEmpty())
            need += t.size() + 1;
    }
    if (need == 0 || need > kBlockChars / 4)
        return; // a long text keeps its own memory
    QString::DataPointer& block = rows.loadBlock.data_ptr();
    if (!block.d_ptr() || rows.loadBlockUsed + need > block.constAllocatedCapacity()) {
        auto [header, data] = QTypedArrayData<char16_t>::allocate(kBlockChars);
        if (!header)
            return;
        rows.loadBlock = QString(QString::DataPointer(header, data, 0)); // the block's first reference
        rows.loadBlockUsed = 0;
    }
    QArrayData* header = block.d_ptr();
    char16_t* at = block.data() + rows.loadBlockUsed;
    for (QString& t : texts) {
        if (t.isEmpty())
            continue;
        const qsizetype n = t.size();
        std::copy_n(reinterpret_cast<const char16_t*>(t.constData()), n, at);
        at[n] = u'\0';
        header->ref();
        t = QString(QString::DataPointer(static_cast<QTypedArrayData<char16_t>*>(header), at, n));
        at += n + 1;
    }
    rows.loadBlockUsed += need;
}

} // namespace

void LoadRow(SubtitleRows& rows, QString&& start, QString&& end, QString&& text)
{
    const TextMarks marks = MarksOfText(text, rows.letterThreshold);
    QString values[] = {std::move(start), std::move(end), std::move(text), QString(),
                        marks.threeLines ? kMarkSet : QString(), marks.longLine ? kMarkSet : QString()};
    static_assert(kKezdes == 0 && kBefejezes == 1 && kSzoveg == 2 && kSzoveg2 == 3 && kSor3 == 4 && kBetu38 == 5);
    ShareBlocks(rows, std::span(values, 3));
    rows.counters.threeLineRows += marks.threeLines;
    rows.counters.longLineRows += marks.longLine;
    rows.table.loadRow(values);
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
