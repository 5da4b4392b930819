#include "translation/translationside.h"

namespace sarvo {

int LinkedRecNo(int recNo, int otherRowCount)
{
    return recNo >= 1 && recNo <= otherRowCount ? recNo : 0;
}

bool SideHasChanges(const RowTable& table)
{
    if (!table.isActive())
        return false;
    return table.changeCount() > 0 || table.state() != RowTable::State::Browse;
}

void MarkSideSaved(RowTable& table)
{
    if (table.state() != RowTable::State::Browse)
        table.post();
    table.mergeChangeLog();
}

} // namespace sarvo
