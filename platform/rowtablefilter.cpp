// The row table's filter, its shown rows, and the change signals.
#include "platform/rowtable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sarvo {

// --- filter ------------------------------------------------------------------

void RowTable::setFilter(Filter filter)
{
    if (!filter) {
        clearFilter();
        return;
    }
    postPending();
    filter_ = std::move(filter);
    held_ = heldBeside_ = -1; // a filter set anew shows only the rows it accepts
    invalidateVisible();
    if (state_ == State::Inactive)
        return;
    setCurrentVisible(std::max(current_, 0));
    noteReset();
    noteCurrent();
}

void RowTable::clearFilter()
{
    if (!filter_)
        return;
    postPending();
    filter_ = nullptr;
    held_ = heldBeside_ = -1;
    std::vector<int>().swap(visible_);
    visibleValid_ = false;
    if (state_ == State::Inactive)
        return;
    setCurrentVisible(std::max(current_, 0));
    noteReset();
    noteCurrent();
}

void RowTable::setHoldPostedRow(bool on)
{
    holdPosted_ = on;
    if (!on)
        holdRows(-1, -1);
}

void RowTable::releaseHeldRow()
{
    if (held_ < 0 && heldBeside_ < 0)
        return;
    if (held_ >= 0 && held_ == current_)
        return;
    // The cursor went onto the row kept in sight beside the held one: that
    // row is current now, and stays in sight until the cursor leaves it.
    holdRows(current_ >= 0 && current_ == heldBeside_ ? current_ : -1, -1);
}

// Makes `row` the held row and `beside` the row kept shown with it (-1 for
// none); the rows held before are left to the filter again.
void RowTable::holdRows(int row, int beside)
{
    const int before[] = {held_, heldBeside_};
    if (!filter_)
        row = beside = -1;
    held_ = row;
    heldBeside_ = beside;
    if (!filter_)
        return;
    bool changed = false;
    for (const int r : {before[0], before[1], row, beside}) {
        if (r >= 0 && r < rowCount_ && refreshVisible(r))
            changed = true;
    }
    if (changed)
        noteReset();
}

void RowTable::keepShownWithCurrent(int row)
{
    if (!filter_ || current_ < 0 || row < 0 || row >= rowCount_)
        return;
    holdRows(current_, row);
}

bool RowTable::isVisible(int row) const
{
    if (row < 0 || row >= rowCount_)
        return false;
    if (!filter_)
        return true;
    ensureVisible();
    return std::binary_search(visible_.begin(), visible_.end(), row);
}

int RowTable::rowOfRecNo(int recNo) const
{
    if (recNo < 1 || recNo > recordCount())
        return -1;
    return filter_ ? visible_[size_t(recNo - 1)] : recNo - 1;
}

int RowTable::recNoOfRow(int row) const
{
    if (!isVisible(row))
        return 0;
    if (!filter_)
        return row + 1;
    return int(std::lower_bound(visible_.begin(), visible_.end(), row) - visible_.begin()) + 1;
}

void RowTable::setCurrentVisible(int row)
{
    // The row itself when it is shown, else the next shown one, else the
    // last shown one before it.
    int found = -1;
    if (filter_ && !visibleValid_ && row >= 0 && row < rowCount_ && passes(row))
        found = row; // spares a rebuild while rows are appended
    else
        found = firstVisibleFrom(row);
    if (found < 0)
        found = lastVisibleBefore(row);
    current_ = found;
    bof_ = eof_ = found < 0;
}

int RowTable::firstVisibleFrom(int row) const
{
    row = std::max(row, 0);
    if (!filter_)
        return row < rowCount_ ? row : -1;
    ensureVisible();
    const auto it = std::lower_bound(visible_.begin(), visible_.end(), row);
    return it != visible_.end() ? *it : -1;
}

int RowTable::lastVisibleBefore(int row) const
{
    row = std::min(row, rowCount_);
    if (!filter_)
        return row - 1 >= 0 ? row - 1 : -1;
    ensureVisible();
    const auto it = std::lower_bound(visible_.begin(), visible_.end(), row);
    return it != visible_.begin() ? *std::prev(it) : -1;
}

void RowTable::ensureVisible() const
{
    if (!visibleValid_)
        rebuildVisible();
}

void RowTable::rebuildVisible() const
{
    visible_.clear();
    visibleValid_ = true; // a filter that asks the table back sees a partial list, not a loop
    for (int row = 0; row < rowCount_; ++row) {
        if (passes(row))
            visible_.push_back(row);
    }
}

void RowTable::invalidateVisible()
{
    visible_.clear();
    visibleValid_ = false;
}

// --- controls ----------------------------------------------------------------

void RowTable::disableControls()
{
    ++disabled_;
}

void RowTable::enableControls()
{
    if (disabled_ == 0 || --disabled_ > 0)
        return;
    if (changedWhileDisabled_) {
        changedWhileDisabled_ = false;
        emit tableReset();
    }
    emit currentChanged();
}

void RowTable::noteReset()
{
    if (disabled_ > 0)
        changedWhileDisabled_ = true;
    else
        emit tableReset();
}

void RowTable::noteRows(void (RowTable::*signal)(int), int row)
{
    if (disabled_ > 0)
        changedWhileDisabled_ = true;
    else if (filter_ && signal != &RowTable::rowChanged)
        emit tableReset(); // a listener could not place the row among the shown ones
    else
        emit(this->*signal)(row);
}

// The cells of a row were replaced (an edit posted or undone): the current
// row goes there, and the views hear of that row, or of the whole table when
// the row came into or went out of view (reset).
void RowTable::noteReplaced(int row, bool reset)
{
    setCurrentVisible(row);
    if (reset)
        noteReset();
    else
        noteRows(&RowTable::rowChanged, row);
}

void RowTable::noteCurrent()
{
    releaseHeldRow(); // once the cursor has left it, the filter decides
    if (disabled_ == 0)
        emit currentChanged();
}

} // namespace sarvo
