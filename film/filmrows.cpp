#include "film/filmrows.h"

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

} // namespace

bool StoreFilmStart(RowTable& table, const QString& value)
{
    return StoreValue(table, kKezdes, value);
}

bool StoreFilmEnd(RowTable& table, const QString& value)
{
    return StoreValue(table, kBefejezes, value);
}

int StoreEndAndNextStart(RowTable& table, const QString& value)
{
    StoreFilmEnd(table, value);
    const QString start = table.value(kBefejezes);
    if (table.isEmpty() || table.recNo() == table.recordCount()) {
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
