/*
 * Keeps a table of string fields in per-field columns indexed by slot, with slots_ mapping row
 * order to slots, so inserting or removing a row moves only integers. Cursor moves go through
 * moveCursor(), which posts any pending edit or insert before moving and signals once. Changes
 * also post first, then alter cells, push a Change onto log_, and report through noteRows() or
 * noteReset(), noteCurrent() and noteWatched(). state_ gates every call: Inactive refuses most of
 * them, and Edit and Insert route reads and writes of the current row through buffer_. The
 * visible_ cache of filtered rows is consulted only while filter_ is set.
 */
#include "platform/rowtable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sarvo {

// A static null string handed out by reference for missing cells and bad indices, so such
// references never dangle.
const QString RowTable::kNoValue;

RowTable::RowTable(QObject* parent) : QObject(parent) {}

RowTable::~RowTable() = default;

// --- table -------------------------------------------------------------------

void RowTable::create(std::vector<FieldDef> fields)
{
    // fields_ must be set before restart(), because dropRows() sizes columns_ from it.
    fields_ = std::move(fields);
    restart(State::Browse);
}

void RowTable::close()
{
    // Closing an inactive table does nothing, so no reset or current signal is sent.
    if (state_ != State::Inactive)
        restart(State::Inactive);
}

void RowTable::emptyTable()
{
    // A pending edit or insert is dropped, not posted: dropRows() empties buffer_ and the state
    // becomes Browse.
    if (state_ != State::Inactive)
        restart(State::Browse);
}

void RowTable::restart(State state)
{
    // Rows are dropped before the state changes and the signals go out, so listeners already see
    // the empty table.
    dropRows();
    state_ = state;
    noteReset();
    noteCurrent();
}

void RowTable::dropRows()
{
    // Swapping with empty containers gives the memory of a large table back.
    std::vector<CellColumn>(fields_.size()).swap(columns_);
    std::vector<int>().swap(slots_);
    std::vector<int>().swap(freeSlots_);
    slotCount_ = 0;
    std::vector<QString>().swap(buffer_);
    std::deque<Change>().swap(log_);
    std::vector<FieldValue>().swap(logValues_);
    std::vector<QString>().swap(spares_);
    rowCount_ = 0;
    held_ = heldBeside_ = -1;
    invalidateVisible();
    current_ = -1;
    // bof and eof both true mark the absence of a current row.
    bof_ = eof_ = true;
}

int RowTable::fieldIndex(QStringView name) const
{
    // Linear scan; with duplicate names the first one wins.
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (QStringView(fields_[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// --- cursor ------------------------------------------------------------------

int RowTable::recordCount() const
{
    // Without a filter every stored row counts; with one, the mutable visible_ cache is rebuilt on
    // demand even in this const method.
    if (!filter_)
        return rowCount_;
    ensureVisible();
    return int(visible_.size());
}

int RowTable::recNo() const
{
    if (state_ == State::Inactive || current_ < 0)
        return 0;
    if (!filter_)
        return current_ + 1;
    // In insert state current_ is where the new row goes: the rows before it count.
    ensureVisible();
    // Example: visible_ = {2, 5, 9} and current_ = 5 gives index 1, so recNo 2; an insert at
    // current_ = 6 gives index 2, so recNo 3.
    return int(std::lower_bound(visible_.begin(), visible_.end(), current_) - visible_.begin()) + 1;
}

// Every move posts the pending row first and tells of a new current row (or
// of the state the post left) once, after the move.
template <class Move> bool RowTable::moveCursor(Move move)
{
    if (state_ == State::Inactive)
        return false;
    const int oldRow = current_;
    const State oldState = state_;
    // postPending() can change state_ and current_, which is why both were captured first; a post
    // without a move still signals.
    postPending();
    const bool moved = move();
    if (current_ != oldRow || state_ != oldState)
        noteCurrent();
    return moved;
}

bool RowTable::first()
{
    return moveCursor([this] {
        // first() always sets bof; eof is set only when no row is visible.
        current_ = firstVisibleFrom(0);
        bof_ = true;
        eof_ = current_ < 0;
        return current_ >= 0;
    });
}

bool RowTable::last()
{
    return moveCursor([this] {
        current_ = lastVisibleBefore(rowCount_);
        eof_ = true;
        bof_ = current_ < 0;
        return current_ >= 0;
    });
}

bool RowTable::next()
{
    return moveCursor([this] {
        // With no current row, next() fails and marks both ends.
        if (current_ < 0) {
            bof_ = eof_ = true;
            return false;
        }
        bof_ = false;
        // At the end, current_ stays on its row and only eof is set.
        const int row = firstVisibleFrom(current_ + 1);
        eof_ = row < 0;
        if (row < 0)
            return false;
        current_ = row;
        return true;
    });
}

bool RowTable::prior()
{
    return moveCursor([this] {
        if (current_ < 0) {
            bof_ = eof_ = true;
            return false;
        }
        eof_ = false;
        const int row = lastVisibleBefore(current_);
        bof_ = row < 0;
        if (row < 0)
            return false;
        current_ = row;
        return true;
    });
}

bool RowTable::moveTo(int recNo)
{
    return moveCursor([this, recNo] {
        // An out-of-range number leaves the cursor and the flags as they were.
        const int row = rowOfRecNo(recNo);
        if (row < 0)
            return false;
        current_ = row;
        bof_ = eof_ = false;
        return true;
    });
}

bool RowTable::moveToRow(int row)
{
    return moveCursor([this, row] {
        if (row < 0 || row >= rowCount_)
            return false;
        current_ = row;
        bof_ = eof_ = false;
        // A hidden row is held so that passes() accepts it while it is current.
        if (filter_ && !isVisible(row))
            holdRows(row, -1);
        return true;
    });
}

// --- values ------------------------------------------------------------------

const QString& RowTable::value(int field) const
{
    if (field < 0 || field >= fieldCount())
        return kNoValue;
    // In Insert state current_ is not yet a stored row, so the buffer is the only source of
    // values.
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_[size_t(field)];
    if (state_ == State::Inactive || current_ < 0)
        return kNoValue;
    return cell(current_, field);
}

const QString& RowTable::value(QStringView name) const
{
    return value(fieldIndex(name));
}

// Stores a value into a slot whose cells are all empty (a new or a freed one).
void RowTable::storeCell(int slot, int field, QString&& v)
{
    // Skipping null values relies on columns growing only as far as their last non-empty slot.
    if (v.isNull())
        return; // an empty cell holds the null value already
    CellColumn& column = columns_[size_t(field)];
    if (size_t(slot) == column.size()) {
        column.push_back(std::move(v)); // a new last slot, as every row of a load is
        return;
    }
    // Growing past the end fills the slots in between with null values, which read as empty cells.
    if (size_t(slot) > column.size())
        column.resize(size_t(slot) + 1);
    column[size_t(slot)] = std::move(v);
}

int RowTable::takeSlot()
{
    // Freed slots are reused last-in first-out before slotCount_ grows.
    if (freeSlots_.empty())
        return slotCount_++;
    const int slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

// A value moved out of `v`, cut to its field's size when it is longer.
QString RowTable::fitted(int field, QString& v) const
{
    const int size = fields_[size_t(field)].size;
    // The value is moved when it fits, and copied in part through cut() when it is too long.
    return size > 0 && v.size() > size ? cut(field, v) : std::move(v);
}

void RowTable::setValue(int field, const QString& v)
{
    if (field < 0 || field >= fieldCount())
        return;
    if (state_ == State::Browse) {
        if (current_ < 0)
            return;
        // A value set in Browse state starts an edit, and the state change is signalled before the
        // value lands.
        beginEdit();
        noteCurrent();
    }
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    buffer_[size_t(field)] = cut(field, v);
    // valueChanged is suppressed while controls are disabled.
    if (disabled_ == 0)
        emit valueChanged(field);
}

void RowTable::setValue(QStringView name, const QString& v)
{
    setValue(fieldIndex(name), v);
}

QString RowTable::cut(int field, const QString& v) const
{
    const int size = fields_[size_t(field)].size;
    if (size <= 0 || v.size() <= size)
        return v;
    qsizetype keep = size;
    // Example: with a size of 5 and a high surrogate at index 4, four characters are kept, one
    // fewer than the size.
    if (v.at(keep - 1).isHighSurrogate())
        --keep; // never leave half of a surrogate pair behind
    return v.left(keep);
}

// --- changes -----------------------------------------------------------------

void RowTable::append()
{
    if (state_ == State::Inactive)
        return;
    postPending();
    buffer_.assign(fields_.size(), QString());
    state_ = State::Insert;
    // The insert index is one past the last row, where append() puts the new row.
    current_ = rowCount_;
    bof_ = false;
    eof_ = true;
    noteCurrent();
}

void RowTable::insert()
{
    if (state_ == State::Inactive)
        return;
    postPending();
    // With no current row, the new row goes at the end.
    const int at = current_ >= 0 ? current_ : rowCount_;
    buffer_.assign(fields_.size(), QString());
    state_ = State::Insert;
    current_ = at;
    bof_ = eof_ = false;
    noteCurrent();
}

void RowTable::insertAt(int row)
{
    if (state_ == State::Inactive)
        return;
    postPending();
    buffer_.assign(fields_.size(), QString());
    state_ = State::Insert;
    // Example with 10 rows: insertAt(-3) inserts at 0, and insertAt(15) inserts at 10 with eof
    // set.
    current_ = std::clamp(row, 0, rowCount_);
    bof_ = false;
    eof_ = current_ == rowCount_;
    noteCurrent();
}

void RowTable::edit()
{
    if (state_ != State::Browse || current_ < 0)
        return;
    beginEdit();
    noteCurrent();
}

void RowTable::beginEdit()
{
    // Requires a valid current_: the buffer starts as a copy of the stored values.
    buffer_.resize(fields_.size());
    for (size_t f = 0; f < fields_.size(); ++f)
        buffer_[f] = cell(current_, int(f));
    state_ = State::Edit;
    emit editStarted();
}

void RowTable::post()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    postPending();
    noteCurrent();
}

void RowTable::postPending()
{
    if (state_ == State::Edit) {
        const int row = current_;
        // Any previously held row is released; with holdPosted_ and a filter, the posted row
        // becomes the held one, so it stays current even when its new values fail the filter.
        releaseHeldRow();
        if (holdPosted_ && filter_)
            held_ = row;
        const bool reset = replaceCells(row, buffer_); // buffer_ now holds the old values
        // Compares the old watched value, now in buffer_, with the newly stored one, so an
        // unchanged value does not fire the watch.
        const bool touched = watched(watchField_) && size_t(watchField_) < buffer_.size()
                             && buffer_[size_t(watchField_)] != cell(row, watchField_);
        // buffer_ is moved into the log as the values for undo, then cleared for the next edit.
        log_.push_back(Change{Change::Modified, row, std::move(buffer_)});
        buffer_.clear();
        state_ = State::Browse;
        noteReplaced(row, reset);
        if (touched)
            noteWatched();
    } else if (state_ == State::Insert) {
        const int row = current_;
        insertCells(row, std::move(buffer_));
        buffer_.clear();
        // No values are logged: undoing an insert only removes the row.
        log_.push_back(Change{Change::Inserted, row, {}});
        state_ = State::Browse;
        if (holdPosted_ && filter_)
            holdRows(row, -1); // the new row stays in sight as an edited one does
        setCurrentVisible(row);
        noteRows(&RowTable::rowInserted, row);
        noteWatched();
    }
}

void RowTable::cancel()
{
    if (state_ == State::Edit) {
        buffer_.clear();
        state_ = State::Browse;
        // Stored cells are untouched, because the edit lived only in buffer_.
        noteCurrent();
    } else if (state_ == State::Insert) {
        buffer_.clear();
        state_ = State::Browse;
        // The row that was current before the insert sits at the insert index.
        setCurrentVisible(current_);
        noteCurrent();
    }
}

void RowTable::appendRow(const QStringList& values)
{
    if (state_ == State::Inactive)
        return;
    postPending();
    const int slot = newLastSlot();
    // Values past the field count are ignored; missing ones are never stored and so stay empty.
    const size_t given = std::min(fields_.size(), size_t(values.size()));
    for (size_t f = 0; f < given; ++f)
        storeCell(slot, int(f), cut(int(f), values[qsizetype(f)]));
    finishLastRow(true);
}

void RowTable::loadRow(std::span<QString> values)
{
    if (state_ == State::Inactive)
        return;
    postPending();
    const int slot = newLastSlot();
    const size_t given = std::min(fields_.size(), values.size());
    for (size_t f = 0; f < given; ++f)
        storeCell(slot, int(f), fitted(int(f), values[f]));
    // No log entry and no watch call, as befits a load.
    finishLastRow(false);
}

// The slot of a new row after the last one; its cells are stored next, and
// finishLastRow() then counts the row in.
int RowTable::newLastSlot()
{
    // The slot may be a freed one, whose cells dropRows() or removal left empty, as storeCell()
    // requires.
    const int slot = takeSlot();
    slots_.push_back(slot);
    return slot;
}

void RowTable::finishLastRow(bool logged)
{
    const int row = rowCount_++;
    // visible_ is extended only while it is valid; an invalid cache is rebuilt in full later.
    // passes() also accepts held rows.
    if (filter_ && visibleValid_ && passes(row))
        visible_.push_back(row);
    if (logged)
        log_.push_back(Change{Change::Inserted, row, {}});
    setCurrentVisible(row);
    noteRows(&RowTable::rowInserted, row);
    noteCurrent();
    if (logged)
        noteWatched();
}

void RowTable::loadValue(int row, int field, const QString& v)
{
    if (field < 0 || field >= fieldCount())
        return;
    FieldValue value{field, v};
    // A single unlogged FieldValue; the replaced value comes back into `value` and is dropped.
    storeAt(row, std::span<FieldValue>(&value, 1), false);
}

void RowTable::storeAt(int row, std::span<FieldValue> values, bool logged)
{
    if (state_ == State::Inactive)
        return;
    postPending();
    // The row is checked only after the post, because posting an insert shifts row indices.
    if (row < 0 || row >= rowCount_)
        return;
    const size_t slot = size_t(slots_[size_t(row)]);
    int replaced = 0;
    bool touched = false;
    for (FieldValue& v : values) {
        if (v.field < 0 || v.field >= fieldCount())
            continue;
        CellColumn& column = columns_[size_t(v.field)];
        if (slot >= column.size()) {
            // A null value into a slot beyond the column end is already in place.
            if (v.value.isNull())
                continue; // stays empty
            column.resize(slot + 1);
        }
        const int size = fields_[size_t(v.field)].size;
        if (size > 0 && v.value.size() > size)
            v.value = cut(v.field, v.value);
        std::swap(v.value, column[slot]); // v now holds the replaced value
        // touched is set only for a logged store that really changes the watched field.
        if (logged && watched(v.field) && v.value != column[slot])
            touched = true;
        if (logged) {
            // The replaced value moves into logValues_, and v is reset to null rather than left
            // holding the old value.
            logValues_.push_back({v.field, std::move(v.value)});
            v.value = QString();
            ++replaced;
        }
    }
    if (logged) {
        Change change{Change::Modified, row, {}};
        change.stored = true;
        // The entry counts its values at the tail of logValues_ so that undo knows how many to
        // take back.
        change.logged = replaced;
        log_.push_back(std::move(change));
    }
    // A row that became shown or hidden needs a full reset; otherwise one rowChanged is enough.
    if (refreshVisible(row))
        noteReset();
    else
        noteRows(&RowTable::rowChanged, row);
    if (touched)
        noteWatched();
}

void RowTable::insertRows(std::vector<NewRow> rows)
{
    if (state_ == State::Inactive)
        return;
    postPending();
    if (rows.empty())
        return;
    std::vector<int> order;
    order.reserve(slots_.size() + rows.size());
    int current = -1;
    int held = -1;
    int heldBeside = -1;
    size_t next = 0;
    // Starting at row -1 places rows with after == -1 above row 0. At the last row, every
    // remaining new row is placed, so an after past the end appends. Example with 3 rows and
    // afters {-1, 1, 1, 7}: new, r0, r1, new, new, r2, new. With no rows at all, row -1 is also
    // the last row, so every new row is placed there.
    for (int row = -1; row < rowCount_; ++row) {
        if (row >= 0) {
            // The current and held rows are remapped to their positions in the new order.
            if (row == current_)
                current = int(order.size());
            if (row == held_)
                held = int(order.size());
            if (row == heldBeside_)
                heldBeside = int(order.size());
            order.push_back(slots_[size_t(row)]);
        }
        for (; next < rows.size() && (rows[next].after <= row || row == rowCount_ - 1); ++next) {
            std::vector<QString>& values = rows[next].values;
            values.resize(fields_.size());
            const int slot = takeSlot();
            for (size_t f = 0; f < values.size(); ++f)
                storeCell(slot, int(f), fitted(int(f), values[f]));
            // The log records each new row's index in the final order.
            log_.push_back(Change{Change::Inserted, int(order.size()), {}});
            order.push_back(slot);
        }
    }
    slots_.swap(order);
    rowCount_ = int(slots_.size());
    held_ = held;
    heldBeside_ = heldBeside;
    // Every row index may have shifted, so the visible cache is invalidated and a full reset is
    // sent.
    invalidateVisible();
    setCurrentVisible(current);
    noteReset();
    noteCurrent();
    noteWatched();
}

void RowTable::deleteRow(int note)
{
    if (state_ == State::Inactive)
        return;
    const State oldState = state_;
    // A pending row is posted and then deleted itself, even when the filter
    // would hide it after the post.
    const int target = current_;
    postPending();
    const int row = oldState == State::Browse ? current_ : target;
    // When there is nothing to delete, a signal is sent only if the post changed the state.
    if (row < 0 || row >= rowCount_) {
        if (oldState != state_)
            noteCurrent();
        return;
    }
    // removeCells() returns the row's values, which are kept for undo.
    Change change{Change::Deleted, row, removeCells(row)};
    change.note = note;
    log_.push_back(std::move(change));
    // The row now at the deleted index becomes the candidate for the new current row.
    setCurrentVisible(row);
    noteRows(&RowTable::rowRemoved, row);
    noteCurrent();
    noteWatched();
}

QString RowTable::shiftField(int field, int first, int last, Shift direction, int note)
{
    if (state_ == State::Inactive)
        return {};
    postPending();
    // The range is checked after the post, against the rows as they stand then.
    if (field < 0 || field >= fieldCount() || first < 0 || last >= rowCount_ || first > last)
        return {};
    const bool down = direction == Shift::Down;
    // A null value enters the emptied end, and the value pushed out is returned.
    QString left = moveCells(field, first, last, down, QString());
    Change change{Change::Shifted, first, {left}};
    change.field = field;
    change.lastRow = last;
    change.down = down;
    change.note = note;
    log_.push_back(std::move(change));
    noteRange(first, last);
    if (watched(field))
        noteWatched();
    return left;
}

void RowTable::watchField(int field, std::function<void()> changed)
{
    // A new watch replaces any earlier one; an empty function makes watched() false for every
    // field.
    watchField_ = field;
    watchChanged_ = std::move(changed);
}

} // namespace sarvo
