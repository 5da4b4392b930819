#include "editor/rowcommands.h"

#include "subtitle/storedrange.h"
#include "subtitle/values.h"

#include <algorithm>
#include <cstdint>

namespace sarvo {

namespace {

const QString kFrame = QStringLiteral("Frame");
const QString kTime = QStringLiteral("Time");
const QString kItalicOpen = QStringLiteral("<i>");
const QString kDash = QStringLiteral("- ");

// The zero a notation writes for a value that is missing.
QString ZeroOf(QStringView notation)
{
    if (notation == kFrame)
        return QStringLiteral("0");
    if (notation == kTime)
        return kZeroTime;
    return {};
}

// Division rounded towards minus infinity, as cutting the decimals of a
// non-negative time does.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Stores the times of a row being inserted and posts it.
void PostNewRow(RowTable& table, const RowTimes& times)
{
    table.setValue(kKezdes, times.start);
    table.setValue(kBefejezes, times.end);
    table.post();
}

RowTimes FilledTimes(QStringView notation, RowTimes times)
{
    if (times.start.isEmpty())
        times.start = ZeroOf(notation);
    if (times.end.isEmpty())
        times.end = ZeroOf(notation);
    return times;
}

} // namespace

RowTimes NewRowTimesBefore(QStringView notation, QStringView currentStart)
{
    if (notation == kFrame) {
        const std::optional<std::int64_t> k = FrameTextToNumber(currentStart);
        const bool room = k && *k - 10 >= 1;
        const std::int64_t start = room ? *k - 10 : 0;
        return {QString::number(start), currentStart.toString()};
    }
    return {currentStart.toString(), currentStart.toString()};
}

RowTimes NewRowTimesAfter(QStringView notation, QStringView currentEnd, bool isLast, RowTimes given)
{
    const bool frame = notation == kFrame;
    const bool time = notation == kTime;
    if (!frame && !time)
        return given;
    if (!isLast)
        return {currentEnd.toString(), currentEnd.toString()};
    if (frame) {
        if (currentEnd.isEmpty())
            return {QString(), given.end};
        const std::optional<std::int64_t> end = FrameTextToNumber(currentEnd);
        if (!end)
            return given;
        // Held at the last frame, but never before the new row's start.
        return {currentEnd.toString(), QString::number(std::max(*end, HeldValue(TimeMode::Frame, *end + 10)))};
    }
    const std::optional<std::int64_t> ms = TimeTextToMs(currentEnd);
    if (!ms)
        return given;
    // One second later, also past 24:00:00,000 (a time text holds up to
    // 99:59:59,999).
    return {currentEnd.toString(), MsToTimeText(std::max(*ms, HeldValue(TimeMode::Time, *ms + 1000)))};
}

namespace {

// A row inserted at a stored index moves the second texts from there on one
// row down with their rows: the count of rows holding them follows.
void InsertAt(SubtitleRows& rows, int row)
{
    if (row < rows.secondTextRows)
        ++rows.secondTextRows;
    rows.table.insertAt(row);
}

} // namespace

void InsertRowAtEnd(SubtitleRows& rows, QStringView notation, bool emptyRow)
{
    RowTable& table = rows.table;
    if (!table.isActive())
        return;
    // The table's last row, also when the row filter hides it.
    const int last = table.totalRowCount() - 1;
    RowTimes times;
    if (!emptyRow)
        times = FilledTimes(notation, NewRowTimesAfter(notation, table.valueAt(last, kBefejezes), true));
    table.append();
    PostNewRow(table, times);
}

void InsertRowBefore(SubtitleRows& rows, QStringView notation, bool emptyRow)
{
    RowTable& table = rows.table;
    if (!table.isActive())
        return;
    RowTimes times;
    if (!emptyRow)
        times = NewRowTimesBefore(notation, table.value(kKezdes));
    const int current = table.currentRow();
    InsertAt(rows, current >= 0 ? current : table.totalRowCount());
    PostNewRow(table, times);
}

void InsertRowAfter(SubtitleRows& rows, QStringView notation, bool emptyRow)
{
    RowTable& table = rows.table;
    if (!table.isActive())
        return;
    // Right after the current row in the table: a row the filter hides
    // there keeps its place after the new one.
    // With no current row (the filter shows none) the row goes at the end.
    const int current = table.currentRow();
    const int next = current + 1;
    const bool isLast = current < 0 || next >= table.totalRowCount();
    RowTimes times;
    if (!emptyRow)
        times = NewRowTimesAfter(notation, table.value(kBefejezes), isLast);
    if (isLast) {
        table.append();
    } else {
        InsertAt(rows, next);
    }
    PostNewRow(table, times);
}

bool DeleteCurrentRow(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!table.isActive() || table.isEmpty() || table.currentRow() < 0)
        return false;
    if (table.value(kBetu38) == kMarkSet)
        rows.counters.longLineRows = std::max(0, rows.counters.longLineRows - 1);
    if (table.value(kSor3) == kMarkSet)
        rows.counters.threeLineRows = std::max(0, rows.counters.threeLineRows - 1);
    // Second texts sit in the rows from the first: the stored place counts,
    // not the place among the shown rows. The change keeps whether the row
    // was one of them, for its undo.
    const bool secondRow = table.currentRow() < rows.secondTextRows;
    if (secondRow)
        --rows.secondTextRows;
    table.deleteRow(secondRow ? 1 : 0);
    return true;
}

namespace {

// A row's start and end read in the notation of the values' shape: a time
// text or a frame number (the start decides, or the end when the start is
// empty); nullopt for any other.
std::optional<TimeMode> NotationOfValues(QStringView start, QStringView end)
{
    const QStringView value = start.isEmpty() ? end : start;
    if (IsTimeTextShape(value))
        return TimeMode::Time;
    if (FrameTextToNumber(value))
        return TimeMode::Frame;
    return std::nullopt;
}

// Whether a row may take a new start and end (CheckRowValues); the refusal
// naming the row otherwise. Values that cannot be read are not compared.
bool RowTakes(const RowTable& table, int row, QStringView newStart, QStringView newEnd, Message* refusal)
{
    const std::optional<TimeMode> mode = NotationOfValues(newStart, newEnd);
    if (!mode)
        return true;
    const RowNumbers before{StoredNumber(*mode, table.valueAt(row, kKezdes)),
                            StoredNumber(*mode, table.valueAt(row, kBefejezes))};
    const RowNumbers after{StoredNumber(*mode, newStart), StoredNumber(*mode, newEnd)};
    const RowValueFault fault = CheckRowValues(*mode, before, after);
    if (fault == RowValueFault::None)
        return true;
    if (refusal)
        *refusal = RowValueFaultMessage(*mode, fault, row + 1);
    return false;
}

} // namespace

bool SplitPrevRowTime(SubtitleRows& rows, int num, int den, Message* refusal)
{
    RowTable& table = rows.table;
    const int current = table.currentRow();
    if (!table.isActive() || current < 0 || table.totalRowCount() < 2 || den <= 0 || num < 0 || num > den)
        return false;
    // The row before in the table, also when the row filter hides it; on
    // the first row the first two rows share the first row's span.
    const int previous = current == 0 ? 0 : current - 1;
    const QString& startText = table.valueAt(previous, kKezdes);
    const QString& endText = table.valueAt(previous, kBefejezes);
    if (!IsTimeTextShape(startText) || !IsTimeTextShape(endText))
        return false;
    const std::int64_t s = *TimeTextToMs(startText);
    const std::int64_t e = *TimeTextToMs(endText);
    // Between the two values, so always a time a row holds.
    const std::int64_t split = s + FloorDiv((e - s) * num, den);
    const QString boundary = MsToTimeText(split);
    const int following = previous + 1;
    if (!RowTakes(table, previous, startText, boundary, refusal)
        || !RowTakes(table, following, boundary, table.valueAt(following, kBefejezes), refusal))
        return false;

    table.moveToRow(previous);
    table.edit();
    table.setValue(kBefejezes, boundary);
    table.post();
    table.moveToRow(previous + 1);
    table.edit();
    table.setValue(kKezdes, boundary);
    table.post();
    table.keepShownWithCurrent(previous);
    return true;
}

bool CopyEndToNextStart(SubtitleRows& rows, Message* refusal)
{
    RowTable& table = rows.table;
    const int current = table.currentRow();
    if (!table.isActive() || current < 0)
        return false;
    const QString end = table.value(kBefejezes);
    // The next row in the table, also when the row filter hides it.
    const int target = current + 1 < table.totalRowCount() ? current + 1 : current;
    if (!RowTakes(table, target, end, table.valueAt(target, kBefejezes), refusal))
        return false;
    if (target != current)
        table.moveToRow(target);
    table.edit();
    table.setValue(kKezdes, end);
    table.post();
    return true;
}

QString WithDialogueDash(const QString& text)
{
    if (text.startsWith(kItalicOpen))
        return kItalicOpen + kDash + text.mid(kItalicOpen.size());
    return kDash + text;
}

bool MergeIntoPrevious(SubtitleRows& rows, MergeStyle style, Message* refusal)
{
    RowTable& table = rows.table;
    const int current = table.currentRow();
    if (!table.isActive() || current < 1)
        return false;
    const bool dialogue = style == MergeStyle::Dialogue;
    const QString own = dialogue ? WithDialogueDash(table.value(kSzoveg)) : table.value(kSzoveg);
    const QString end = table.value(kBefejezes);
    // The previous row keeps its start and takes this row's end.
    if (!RowTakes(table, current - 1, table.valueAt(current - 1, kKezdes), end, refusal))
        return false;

    DeleteCurrentRow(rows);
    // The row before in the table, also when the row filter hides it.
    table.moveToRow(current - 1);
    const QString previous = dialogue ? WithDialogueDash(table.value(kSzoveg)) : table.value(kSzoveg);
    table.edit();
    table.setValue(kSzoveg, previous + u'|' + own);
    table.setValue(kBefejezes, end);
    UpdateRowMarks(rows);
    table.post();
    return true;
}

int JumpTarget(QStringView typed, int recordCount)
{
    if (recordCount <= 0)
        return 0;
    const std::optional<std::int64_t> n = FrameTextToNumber(typed);
    if (!n || *n < 1)
        return 0;
    return int(std::min<std::int64_t>(*n, recordCount));
}

} // namespace sarvo
