#pragma once

#include "platform/rowtable.h"

namespace sarvo {

/// A pass over every stored row of a table, also the rows its filter hides.
/// Every command that walks the table opens one: for its life the filter is
/// lifted (record numbers, first(), next() and moveTo() then count every
/// row) and the table's controls are disabled, so the grid hears of the pass
/// once, at its end, and the rows a pass takes into or out of the filter's
/// view cost nothing each.
///
/// At the end the filter is set again and the row that was current stays
/// current; as long as the pass added or removed no row it is that same row,
/// and it stays in sight also when the filter now hides it (until the cursor
/// leaves it, as a row an edit took out of view does). Otherwise the row at
/// its place, or the next shown one, becomes current. finishOnFirst() ends
/// on the first shown row instead, finishOn() on a row of the pass's choice,
/// finishInView() on the current row only while the filter shows it (a pass
/// that changes what the filter shows, as the user asked for).
class WholeTableWalk {
public:
    explicit WholeTableWalk(RowTable& table) : table_(table), filter_(table.filter())
    {
        table_.disableControls();
        table_.post(); // a pending edit is stored before the walk reads the rows
        row_ = table_.currentRow();
        rows_ = table_.totalRowCount();
        if (filter_)
            table_.clearFilter();
    }

    ~WholeTableWalk()
    {
        if (end_ == End::Kept && table_.totalRowCount() != rows_)
            end_ = End::Place;
        if (end_ == End::First || row_ < 0)
            table_.first();
        else if (row_ < table_.totalRowCount())
            table_.moveTo(row_ + 1);
        else
            table_.last();
        if (filter_)
            table_.setFilter(filter_);
        if (end_ == End::First)
            table_.first();
        else if (end_ != End::Place && row_ >= 0)
            table_.moveToRow(row_); // shown while current, hidden or not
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

    void finishOnFirst() { end_ = End::First; }
    /// Ends on the row that was current when the filter still shows it,
    /// otherwise on the next shown one.
    void finishInView() { end_ = End::Place; }
    /// Ends on a stored row (index among all rows when the pass ends).
    void finishOn(int row)
    {
        end_ = End::Chosen;
        row_ = row;
    }

private:
    enum class End { Kept, Place, First, Chosen };

    RowTable& table_;
    RowTable::Filter filter_;
    int row_ = -1;
    int rows_ = 0;
    End end_ = End::Kept;
};

} // namespace sarvo
