#pragma once

#include "platform/rowtable.h"

namespace sarvo {

/// A pass over every stored row of a table, also the rows its filter hides.
/// For its life the filter is lifted and the table's controls are disabled,
/// so the grid hears of the pass once, at its end. At the end the filter is
/// set again and the row that was current stays current (or the next shown
/// one); after finishOnFirst() the first shown row becomes current instead.
class WholeTableWalk {
public:
    explicit WholeTableWalk(RowTable& table) : table_(table), filter_(table.filter()), row_(table.currentRow())
    {
        table_.disableControls();
        if (filter_)
            table_.clearFilter();
    }

    ~WholeTableWalk()
    {
        if (onFirst_ || row_ < 0)
            table_.first();
        else if (row_ < table_.totalRowCount())
            table_.moveTo(row_ + 1);
        else
            table_.last();
        if (filter_)
            table_.setFilter(filter_);
        if (onFirst_)
            table_.first();
        table_.enableControls();
    }

    WholeTableWalk(const WholeTableWalk&) = delete;
    WholeTableWalk& operator=(const WholeTableWalk&) = delete;

    /// Puts a stored row into edit state (index among all rows).
    void edit(int row)
    {
        table_.moveTo(row + 1);
        table_.edit();
    }

    void finishOnFirst() { onFirst_ = true; }

private:
    RowTable& table_;
    RowTable::Filter filter_;
    int row_;
    bool onFirst_ = false;
};

} // namespace sarvo
