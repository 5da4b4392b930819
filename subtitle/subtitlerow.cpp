#include "subtitle/subtitlerow.h"

#include "subtitle/simd.h"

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
        {QStringLiteral("Kezdes"), 12}, {QStringLiteral("Befejezes"), 12}, {QStringLiteral("Szoveg"), 0},
        {QStringLiteral("Szoveg2"), 0}, {QStringLiteral("sor3"), 1},       {QStringLiteral("betu38"), 1},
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
    qsizetype i = 0;
    for (;;) {
#ifdef SARVO_SSE2
        // Eight characters at a time while they hold no '|' and no surrogate.
        const __m128i bar = _mm_set1_epi16(u'|');
        const __m128i surrogateBits = _mm_set1_epi16(short(0xF800));
        const __m128i surrogate = _mm_set1_epi16(short(0xD800));
        while (i + 8 <= n) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
            const __m128i special = _mm_or_si128(_mm_cmpeq_epi16(eight, bar),
                                                 _mm_cmpeq_epi16(_mm_and_si128(eight, surrogateBits), surrogate));
            if (const int found = _mm_movemask_epi8(special); found != 0) {
                const int plain = __builtin_ctz(unsigned(found)) / 2; // characters before it
                count += plain;
                i += plain;
                break;
            }
            count += 8;
            i += 8;
        }
#endif
        if (i >= n)
            break;
        const char16_t u = c[i++];
        if (u == u'|') {
            lengths[line] = count;
            if (++line == lengths.size())
                return lengths;
            count = 0;
            continue;
        }
        if (QChar::isHighSurrogate(u) && i < n && QChar::isLowSurrogate(c[i]))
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

// The values as texts of the table: copies in the reader's block, or of
// their own when they are long. An empty value stays the null text.
void CopyValues(SubtitleRows& rows, std::span<const QStringView> from, std::span<QString> to)
{
    qsizetype need = 0;
    int parts = 0;
    for (QStringView v : from) {
        if (!v.isEmpty()) {
            need += v.size() + 1;
            ++parts;
        }
    }
    if (need == 0)
        return;
    QString::DataPointer& block = rows.loadBlock.data_ptr();
    if (need <= kBlockChars / 4 && (!block.d_ptr() || rows.loadBlockUsed + need > block.constAllocatedCapacity())) {
        auto [header, data] = QTypedArrayData<char16_t>::allocate(kBlockChars);
        if (header) {
            rows.loadBlock = QString(QString::DataPointer(header, data, 0)); // the block's first reference
            rows.loadBlockUsed = 0;
        }
    }
    if (need > kBlockChars / 4 || !block.d_ptr() || rows.loadBlockUsed + need > block.constAllocatedCapacity()) {
        for (size_t i = 0; i < from.size(); ++i) {
            if (!from[i].isEmpty())
                to[i] = from[i].toString(); // a long text keeps its own memory
        }
        return;
    }
    auto* header = static_cast<QTypedArrayData<char16_t>*>(block.d_ptr());
    header->ref_.fetchAndAddRelaxed(parts); // one reference per text, taken at once
    char16_t* at = block.data() + rows.loadBlockUsed;
    for (size_t i = 0; i < from.size(); ++i) {
        const qsizetype n = from[i].size();
        if (n == 0)
            continue;
        std::copy_n(from[i].utf16(), n, at);
        at[n] = u'\0';
        to[i] = QString(QString::DataPointer(header, at, n));
        at += n + 1;
    }
    rows.loadBlockUsed += need;
}

} // namespace

void LoadRow(SubtitleRows& rows, QStringView start, QStringView end, QStringView text)
{
    const TextMarks marks = MarksOfText(text, rows.letterThreshold);
    QString values[] = {QString(),
                        QString(),
                        QString(),
                        QString(),
                        marks.threeLines ? kMarkSet : QString(),
                        marks.longLine ? kMarkSet : QString()};
    static_assert(kKezdes == 0 && kBefejezes == 1 && kSzoveg == 2 && kSzoveg2 == 3 && kSor3 == 4 && kBetu38 == 5);
    const QStringView given[] = {start, end, text};
    CopyValues(rows, given, std::span(values, 3));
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
