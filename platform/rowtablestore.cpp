// The row table's storage of cells by slot, and its change log.
#include "platform/rowtable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sarvo {

// --- storage -----------------------------------------------------------------

// Moves one field's cells of the rows first..last by one row; `entering`
// takes the place left free. Returns the cell that left the range.
QString RowTable::moveCells(int field, int first, int last, bool down, QString&& entering)
{
    CellColumn& column = columns_[size_t(field)];
    if (column.empty() && entering.isNull())
        return {}; // every cell is empty: nothing moves
    if (column.size() < size_t(slotCount_))
        column.resize(size_t(slotCount_));
    const int* slot = slots_.data();
    QString left;
    if (down) {
        std::swap(left, column[size_t(slot[last])]);
        for (int row = last; row > first; --row)
            column[size_t(slot[row])] = std::move(column[size_t(slot[row - 1])]);
        column[size_t(slot[first])] = std::move(entering);
    } else {
        std::swap(left, column[size_t(slot[first])]);
        for (int row = first; row < last; ++row)
            column[size_t(slot[row])] = std::move(column[size_t(slot[row + 1])]);
        column[size_t(slot[last])] = std::move(entering);
    }
    if (filter_)
        invalidateVisible(); // the moved values may show or hide rows
    return left;
}

void RowTable::noteRange(int first, int last)
{
    if (filter_)
        setCurrentVisible(std::max(current_, 0));
    if (disabled_ > 0)
        changedWhileDisabled_ = true;
    else if (filter_)
        emit tableReset();
    else
        emit rowsChanged(first, last);
}

void RowTable::insertCells(int row, std::vector<QString>&& values)
{
    values.resize(fields_.size());
    // The row names a slot of its own: a row inserted anywhere moves only
    // the slot numbers after it.
    const int slot = takeSlot();
    slots_.insert(slots_.begin() + row, slot);
    if (held_ >= row)
        ++held_;
    if (heldBeside_ >= row)
        ++heldBeside_;
    for (size_t f = 0; f < values.size(); ++f)
        storeCell(slot, int(f), std::move(values[f]));
    ++rowCount_;
    if (filter_ && visibleValid_) {
        const auto at = std::lower_bound(visible_.begin(), visible_.end(), row);
        for (auto it = at; it != visible_.end(); ++it)
            ++*it;
        if (passes(row))
            visible_.insert(at, row);
    }
}

std::vector<QString> RowTable::removeCells(int row)
{
    std::vector<QString> values(fields_.size());
    const int slot = slots_[size_t(row)];
    for (size_t f = 0; f < values.size(); ++f) {
        CellColumn& column = columns_[f];
        if (size_t(slot) < column.size())
            std::swap(values[f], column[size_t(slot)]); // leaves the cell null
    }
    slots_.erase(slots_.begin() + row);
    if (held_ == row)
        held_ = -1;
    else if (held_ > row)
        --held_;
    if (heldBeside_ == row)
        heldBeside_ = -1;
    else if (heldBeside_ > row)
        --heldBeside_;
    freeSlots_.push_back(slot);
    --rowCount_;
    if (filter_ && visibleValid_) {
        auto at = std::lower_bound(visible_.begin(), visible_.end(), row);
        if (at != visible_.end() && *at == row)
            at = visible_.erase(at);
        for (auto it = at; it != visible_.end(); ++it)
            --*it;
    }
    return values;
}

bool RowTable::replaceCells(int row, std::vector<QString>& values)
{
    values.resize(fields_.size());
    const size_t slot = size_t(slots_[size_t(row)]);
    for (size_t f = 0; f < values.size(); ++f) {
        CellColumn& column = columns_[f];
        if (slot < column.size()) {
            std::swap(values[f], column[slot]);
        } else if (!values[f].isNull()) {
            column.resize(slot + 1);
            column[slot] = std::move(values[f]);
            values[f] = QString(); // the old value was empty
        }
    }
    return refreshVisible(row);
}

// After a stored row changed: whether it came into or went out of view.
bool RowTable::refreshVisible(int row)
{
    if (!filter_)
        return false;
    if (!visibleValid_)
        return true; // whether it was shown before is not known any more
    const auto at = std::lower_bound(visible_.begin(), visible_.end(), row);
    const bool was = at != visible_.end() && *at == row;
    const bool is = passes(row);
    if (was == is)
        return false;
    if (is)
        visible_.insert(at, row);
    else
        visible_.erase(at);
    return true;
}

// --- change log --------------------------------------------------------------

bool RowTable::undoLastChange()
{
    if (state_ == State::Inactive)
        return false;
    if (state_ == State::Edit || state_ == State::Insert) {
        // The pending change is the last one: taking it back is dropping it.
        cancel();
        return true;
    }
    if (log_.empty())
        return false;
    Change change = std::move(log_.back());
    log_.pop_back();
    const int row = change.row;
    // Whether the undo added or removed a row or changed a watched value.
    bool touched = true;
    switch (change.kind) {
    case Change::Modified: {
        if (holdPosted_)
            holdRows(row, -1); // the row taken back is shown, filter or not
        bool reset = false;
        if (change.stored) {
            reset = restoreLogged(row, change.logged, touched);
        } else {
            reset = replaceCells(row, change.before); // change.before now holds the undone values
            touched = watched(watchField_) && size_t(watchField_) < change.before.size()
                      && change.before[size_t(watchField_)] != cell(row, watchField_);
        }
        noteReplaced(row, reset);
        break;
    }
    case Change::Inserted:
        removeCells(row);
        setCurrentVisible(row);
        noteRows(&RowTable::rowRemoved, row);
        break;
    case Change::Deleted:
        insertCells(row, std::move(change.before));
        if (holdPosted_)
            holdRows(row, -1);
        setCurrentVisible(row);
        noteRows(&RowTable::rowInserted, row);
        break;
    case Change::Shifted:
        moveCells(change.field, row, change.lastRow, !change.down, std::move(change.before[0]));
        setCurrentVisible(row);
        noteRange(row, change.lastRow);
        touched = watched(change.field);
        break;
    }
    noteCurrent();
    if (touched)
        noteWatched();
    return true;
}

std::optional<RowTable::ChangeInfo> RowTable::lastChange() const
{
    if (log_.empty())
        return std::nullopt;
    const Change& change = log_.back();
    const auto kind = change.kind == Change::Modified   ? ChangeInfo::Kind::Modified
                      : change.kind == Change::Inserted ? ChangeInfo::Kind::Inserted
                      : change.kind == Change::Deleted  ? ChangeInfo::Kind::Deleted
                                                        : ChangeInfo::Kind::Shifted;
    bool same = change.kind == Change::Modified && change.row < rowCount_;
    for (size_t f = 0; same && f < change.before.size(); ++f)
        same = change.before[f] == cell(change.row, int(f));
    for (size_t i = logValues_.size() - size_t(change.logged); same && i < logValues_.size(); ++i)
        same = logValues_[i].value == cell(change.row, logValues_[i].field);
    return ChangeInfo{kind, change.row, same, change.lastRow, change.note};
}

void RowTable::mergeChangeLog()
{
    std::deque<Change>().swap(log_);
    // The short values a pass replaced (times, frames, marks) are kept for
    // the next pass to write into: freeing and allocating them again costs
    // more than the pass itself. At most two per row are kept.
    constexpr qsizetype kSpareCapacity = 32;
    const size_t keep = 2 * size_t(rowCount_);
    for (FieldValue& v : logValues_) {
        if (spares_.size() >= keep)
            break;
        if (v.value.isDetached() && v.value.capacity() <= kSpareCapacity)
            spares_.push_back(std::move(v.value));
    }
    std::vector<FieldValue>().swap(logValues_);
}

QString RowTable::takeSpareString()
{
    if (spares_.empty())
        return {};
    QString spare = std::move(spares_.back());
    spares_.pop_back();
    return spare;
}

// Puts the last `count` replaced values of the log back into a row; the
// values go back in the reverse order of their storing, so a field stored
// twice gets its first value. `touched` tells whether a watched value changed.
bool RowTable::restoreLogged(int row, int count, bool& touched)
{
    const size_t slot = size_t(slots_[size_t(row)]);
    touched = false;
    for (int i = 0; i < count; ++i) {
        FieldValue v = std::move(logValues_.back());
        logValues_.pop_back();
        CellColumn& column = columns_[size_t(v.field)];
        if (slot >= column.size())
            column.resize(slot + 1);
        if (watched(v.field) && column[slot] != v.value)
            touched = true;
        column[slot] = std::move(v.value);
    }
    return refreshVisible(row);
}

} // namespace sarvo
