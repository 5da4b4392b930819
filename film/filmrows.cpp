#include "film/filmrows.h"

#include "subtitle/storedrange.h"
#include "subtitle/subtitlerow.h"

namespace sarvo {

namespace {

bool StoreValue(RowTable& table, int field, const QString& value)
{
    if (table.isEmpty())
        return false;
    table.edit();
    table.setValue(field, value);
    table.post();
    return true;
}

// Whether a row (index among all rows; -1 for a row still to be made) can
// take a value from the film as its start or its end.
bool RowTakes(const RowTable& table, int row, int field, const QString& value, Message* refusal)
{
    // The film writes a time text, or a frame number.
    const TimeMode mode = value.contains(u':') ? TimeMode::Time : TimeMode::Frame;
    const QString none;
    const QString& start = row >= 0 ? table.valueAt(row, kKezdes) : none;
    const QString& end = row >= 0 ? table.valueAt(row, kBefejezes) : none;
    const RowNumbers before{StoredNumber(mode, start), StoredNumber(mode, end)};
    RowNumbers after;
    if (field == kBefejezes)
        after = {before.start, StoredNumber(mode, value)};
    else
        after.start = StoredNumber(mode, value);
    const std::optional<std::int64_t>& taken = field == kBefejezes ? after.end : after.start;
    // A value that cannot be read is one longer than a row holds.
    const RowValueFault fault =
        !taken && !value.isEmpty() ? RowValueFault::OutOfRange : CheckRowValues(mode, before, after);
    if (fault == RowValueFault::None)
        return true;
    if (refusal)
        *refusal = RowValueFaultMessage(mode, fault, (row >= 0 ? row : table.totalRowCount()) + 1);
    return false;
}

} // namespace

bool StoreFilmStart(RowTable& table, const QString& value, Message* refusal)
{
    if (table.isEmpty() || !RowTakes(table, table.currentRow(), kKezdes, value, refusal))
        return false;
    return StoreValue(table, kKezdes, value);
}

bool StoreFilmEnd(RowTable& table, const QString& value, Message* refusal)
{
    if (table.isEmpty() || !RowTakes(table, table.currentRow(), kBefejezes, value, refusal))
        return false;
    return StoreValue(table, kBefejezes, value);
}

int StoreEndAndNextStart(RowTable& table, const QString& value, Message* refusal)
{
    const bool last = table.isEmpty() || table.recNo() == table.recordCount();
    const int current = table.isEmpty() ? -1 : table.currentRow();
    const int next = last ? -1 : table.rowOfRecNo(table.recNo() + 1);
    if ((current >= 0 && !RowTakes(table, current, kBefejezes, value, refusal))
        || !RowTakes(table, next, kKezdes, value, refusal))
        return 0;
    StoreFilmEnd(table, value);
    const QString start = table.value(kBefejezes);
    if (last) {
        table.append();
        table.setValue(kKezdes, start);
        table.post();
    } else {
        table.next();
        StoreValue(table, kKezdes, start);
    }
    return table.recNo();
}

} // namespace sarvo
