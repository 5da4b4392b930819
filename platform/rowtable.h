#pragma once

#include "platform/cellcolumn.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sarvo {

/// One string field of a table. A size of 0 means any length; a longer value
/// is cut to a positive size when stored.
struct FieldDef {
    QString name;
    int size = 0;
};

/// In-memory table of string fields, the store under the editor's and the
/// translation window's grids.
///
/// Rows have no key: they stay in the order in which they were appended or
/// inserted. A cursor names the current row; record numbers are 1-based and
/// count only the rows that pass the filter. Changes go through a small
/// state machine (browse, edit, insert) and every post and every delete is
/// recorded in the change log, which keeps the change itself (position and
/// the values before it), never a copy of the table.
class RowTable : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Filter = std::function<bool(const RowTable&, int row)>;

    explicit RowTable(QObject* parent = nullptr);
    ~RowTable() override;

    /// Defines the fields and opens an empty table (any previous rows and
    /// change log are dropped).
    void create(std::vector<FieldDef> fields);
    /// Closes the table: no rows, no change log, state Inactive.
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    /// Removes every row and clears the change log; the fields stay.
    void emptyTable();

    int fieldCount() const { return int(fields_.size()); }
    /// Index of a field by name, ignoring case; -1 when there is none.
    int fieldIndex(QStringView name) const;
    const FieldDef& field(int index) const { return fields_[size_t(index)]; }

    // --- cursor -----------------------------------------------------------
    /// Rows that pass the filter (all rows without one).
    int recordCount() const;
    /// Every stored row, filter or not.
    int totalRowCount() const { return rowCount_; }
    /// 1-based position of the current row among the visible rows; 0 when
    /// the table is empty.
    int recNo() const;
    /// Index of the current row among all stored rows; -1 when there is none.
    /// While a row is being inserted, the index where it will be stored.
    int currentRow() const { return current_; }
    bool isEmpty() const { return recordCount() == 0; }
    /// Each move posts a pending edit or insert first. The moves return
    /// false when they could not move (bof/eof set as the class library did).
    bool first();
    bool last();
    bool next();
    bool prior();
    /// Moves to a 1-based record number among the visible rows.
    bool moveTo(int recNo);
    /// Moves to a stored row (index among all rows). A row the filter hides
    /// is shown while it is current, as a held row is (see
    /// setHoldPostedRow()): a command that works on the row next to the
    /// current one in the table takes that row, shown or not, and leaves it
    /// in sight. Returns false when there is no such row.
    bool moveToRow(int row);
    /// Keeps a stored row shown beside the current row, whatever the filter
    /// says, until the cursor leaves the current row (a second row that a
    /// command changed stays in sight with the first).
    void keepShownWithCurrent(int row);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }

    // --- values -----------------------------------------------------------
    /// Value of a field of the current row; the edit buffer while editing or
    /// inserting; empty when there is no current row.
    /// The reference is valid until the table changes.
    const QString& value(int field) const;
    const QString& value(QStringView name) const;
    /// Stored value at an index among all rows.
    const QString& valueAt(int row, int field) const
    {
        if (row < 0 || row >= rowCount_ || field < 0 || field >= fieldCount())
            return kNoValue;
        return cell(row, field);
    }
    /// Sets a field of the current row. In browse state the row is put into
    /// edit state first. Values are cut to the field's size when it is > 0.
    void setValue(int field, const QString& v);
    void setValue(QStringView name, const QString& v);

    // --- changes ----------------------------------------------------------
    /// Starts a new empty row after the last row (posted by post()).
    void append();
    /// Starts a new empty row before the current row (at the end when empty).
    void insert();
    /// Starts a new empty row at a stored index: before the row there, or
    /// after the last row when the index is the row count.
    void insertAt(int row);
    /// Puts the current row into edit state (nothing when there is none).
    void edit();
    /// Stores the edit buffer: one change-log entry. Nothing in browse state.
    void post();
    /// Drops the edit buffer; an inserted row that was not posted disappears.
    void cancel();
    /// Appends a whole row in one step (values in field order, missing ones
    /// empty) and makes it current: one change-log entry.
    void appendRow(const QStringList& values);
    /// Appends a whole row as a load does: the values are moved in (missing
    /// ones empty, cut to their field's size) and the row becomes current,
    /// but no change-log entry is made (a load is not undoable).
    void loadRow(std::span<QString> values);
    /// Sets one stored value as a load does, without a change-log entry and
    /// without moving the cursor. A pending edit or insert is posted first.
    void loadValue(int row, int field, const QString& v);
    /// A value for storeAt().
    struct FieldValue {
        int field;
        QString value;
    };
    /// Stores values into a stored row (index among all rows) in one step,
    /// without the edit buffer and without moving the cursor. With `logged`
    /// the replaced values become one change-log entry, which takes the row
    /// back as undoing a post of it would; without, nothing is logged and
    /// each given value comes back holding the value it replaced, so a pass
    /// over many rows can write the next row's values into those strings.
    /// A pending edit or insert is posted first.
    void storeAt(int row, std::span<FieldValue> values, bool logged);
    /// A row for insertRows(): the stored row it goes after (index among all
    /// rows before the call; -1 puts it at the top) and its values in field
    /// order (missing ones empty, each cut to its field's size).
    struct NewRow {
        int after;
        std::vector<QString> values;
    };
    /// Inserts rows in one pass over the table, whatever their number: each
    /// goes after the row it names, rows naming the same row in their given
    /// order (the rows must come sorted by `after`). Each new row gets the
    /// change-log entry that inserting the rows one by one from the top
    /// would make. A pending edit or insert is posted first; the current row
    /// stays current.
    void insertRows(std::vector<NewRow> rows);
    /// Deletes the current row: one change-log entry, which keeps `note` (a
    /// number of the caller's, reported back by lastChange()). The following
    /// row becomes current, or the new last row when the deleted one was last.
    void deleteRow(int note = 0);
    /// Moves the stored values of one field in the rows first..last (indices
    /// among all rows) by one row, in one step: down, each value goes to the
    /// next row, first becomes empty and the value of last leaves the table;
    /// up, each goes to the previous row, last becomes empty and the value
    /// of first leaves. The other fields and the cursor stay. One change-log
    /// entry, which keeps the value that left and `note` (a number of the
    /// caller's, reported back by lastChange()); taking it back moves the
    /// values back. Returns the value that left. Costs one move per row of
    /// the range. A pending edit or insert is posted first.
    enum class Shift { Down, Up };
    QString shiftField(int field, int first, int last, Shift direction, int note = 0);
    State state() const { return state_; }

    // --- filter -----------------------------------------------------------
    /// Shows only the rows the predicate accepts (set it again when its outcome
    /// changes). The current row stays when shown, else the next shown row, or
    /// the last one, becomes current.
    void setFilter(Filter filter);
    void clearFilter();
    bool filtered() const { return bool(filter_); }
    /// The predicate in force; empty without a filter.
    const Filter& filter() const { return filter_; }
    /// Whether a stored row passes the filter.
    bool isVisible(int row) const;
    /// While on, a row that a post of its edit takes out of the filter's view
    /// (or a posted new row that the filter would hide) stays shown and
    /// current until the cursor leaves it, so that whoever edits it goes on
    /// editing that row; the filter then hides it. So does the row that an
    /// undo takes back. Off by default: the cursor moves on to the next shown
    /// row at once.
    void setHoldPostedRow(bool on);
    /// Index among all rows of the visible row with the given 1-based number.
    int rowOfRecNo(int recNo) const;
    /// 1-based record number of a stored row; 0 when it does not pass the filter.
    int recNoOfRow(int row) const;

    // --- controls ---------------------------------------------------------
    /// While disabled (a counter: every disable needs an enable) no change
    /// signal is sent; the enable that brings the counter to 0 sends
    /// tableReset() when something changed meanwhile, and currentChanged().
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

    // --- change log -------------------------------------------------------
    int changeCount() const { return int(log_.size()); }
    /// What the last logged change did and to which row (index among all
    /// rows at the time of the change); nullopt when the log is empty.
    struct ChangeInfo {
        enum class Kind { Modified, Inserted, Deleted, Shifted } kind;
        int row;
        /// A post that stored the values the row already had.
        bool changedNothing = false;
        /// Shifted: the last row of the range. Shifted and Deleted: the
        /// caller's number.
        int lastRow = -1;
        int note = 0;
    };
    std::optional<ChangeInfo> lastChange() const;
    /// Takes back the last logged change; the row it concerned becomes
    /// current (for an undone insert, the row now at its place, or the last
    /// row). Returns false when the log is empty.
    bool undoLastChange();
    /// Accepts every change: the log is emptied, the rows stay.
    void mergeChangeLog();
    /// A short string that the change log held and no one else shares, kept
    /// when the log was emptied; a pass that writes a value into every row
    /// writes into it (its buffer is reused) instead of allocating one.
    /// The null string when none is left.
    QString takeSpareString();

    // --- watch ------------------------------------------------------------
    /// Calls `changed` after every logged change, and every undo, that adds
    /// or removes a row or changes a stored value of `field`: a post or store
    /// that leaves the field's value as it was, a load and an unlogged store
    /// do not count. One call per change, whatever the number of rows. The
    /// watch outlives create() and close(); an empty function ends it.
    void watchField(int field, std::function<void()> changed);

signals:
    /// Rows were added, removed or replaced wholesale (load, empty, filter).
    /// While a filter is set, it also stands for any row added or removed and
    /// for a changed row that became shown or hidden.
    void tableReset();
    /// A stored row's values changed (post, undo). Index among all rows.
    void rowChanged(int row);
    /// A row was stored at an index among all rows.
    void rowInserted(int row);
    /// The stored values of the rows first..last changed (a field shift and
    /// its undo). Indices among all rows.
    void rowsChanged(int first, int last);
    /// The row at an index among all rows was removed.
    void rowRemoved(int row);
    /// The cursor moved or the state changed.
    void currentChanged();
    /// A stored row is being put into edit state (by edit() or by a value
    /// set in browse state), before any value of it changes.
    void editStarted();
    /// A field of the row being edited or inserted got a value (the edit
    /// buffer; stored values report through rowChanged).
    void valueChanged(int field);

private:
    struct Change {
        enum Kind { Modified, Inserted, Deleted, Shifted } kind;
        int row;
        std::vector<QString> before; // Modified, Deleted: the row's values;
                                     // Shifted: the value that left
        // Modified by storeAt() (`before` stays empty): the number of
        // replaced values it keeps at the end of logValues_.
        bool stored = false;
        int logged = 0;
        // Shifted: the field, the range's last row, the direction and the note.
        int field = -1;
        int lastRow = -1;
        bool down = false;
        int note = 0;
    };

    // A value replaced by storeAt(), kept in the change log.
    struct LoggedValue {
        int field;
        int length; // -1: the null value
        size_t at;  // where its characters start in logChars_
    };

    // Written out here: the writers and the grid ask for every cell.
    const QString& cell(int row, int field) const
    {
        const CellColumn& column = columns_[size_t(field)];
        const size_t slot = size_t(slots_[size_t(row)]);
        return slot < column.size() ? column[slot] : kNoValue;
    }
    static const QString kNoValue; // the value of an empty cell
    void restart(State state);
    template <class Move> bool moveCursor(Move move);
    void storeCell(int slot, int field, QString&& v);
    int takeSlot();
    QString fitted(int field, QString& v) const;
    int newLastSlot();
    void finishLastRow(bool logged);
    bool refreshVisible(int row);
    bool passes(int row) const { return row == held_ || row == heldBeside_ || filter_(*this, row); }
    void releaseHeldRow();
    void holdRows(int row, int beside);
    void postPending();
    void beginEdit();
    void dropRows();
    void insertCells(int row, std::vector<QString>&& values);
    std::vector<QString> removeCells(int row);
    bool replaceCells(int row, std::vector<QString>& values);
    bool restoreLogged(int row, int count, bool& touched);
    QStringView loggedText(const LoggedValue& v) const;
    QString moveCells(int field, int first, int last, bool down, QString&& entering);
    void noteRange(int first, int last);
    void setCurrentVisible(int row);
    int firstVisibleFrom(int row) const;
    int lastVisibleBefore(int row) const;
    void ensureVisible() const;
    void rebuildVisible() const;
    void invalidateVisible();
    void noteReset();
    void noteRows(void (RowTable::*signal)(int), int row);
    void noteReplaced(int row, bool reset);
    void noteCurrent();
    QString cut(int field, const QString& v) const;
    bool watched(int field) const { return field == watchField_ && watchChanged_; }
    void noteWatched() const
    {
        if (watchChanged_)
            watchChanged_();
    }

    std::vector<FieldDef> fields_;
    // One column per field, indexed by slot. A column holds the cells of its
    // first slots only: the slots after its end hold the empty value, so a
    // field that stays empty in most rows (a second text, a mark) costs next
    // to nothing.
    std::vector<CellColumn> columns_;
    // Rows name their slot in the columns, so a row inserted or removed
    // anywhere moves only the slot numbers after it. A freed slot is left
    // empty for the next row.
    std::vector<int> slots_; // the slot of each row, in row order
    std::vector<int> freeSlots_;
    int slotCount_ = 0;
    int rowCount_ = 0;
    std::vector<QString> buffer_;
    std::deque<Change> log_;
    // The replaced values of storeAt()'s entries, in log order, their
    // characters copied into one buffer: a pass that stores into every row
    // logs without a container or a string per row, and the replaced
    // strings are freed at once, for the next row's values to take.
    std::vector<FieldValue> logValues_;
    std::vector<QString> spares_; // see takeSpareString()
    Filter filter_;
    mutable std::vector<int> visible_; // rows passing the filter, when one is set
    mutable bool visibleValid_ = false;
    bool holdPosted_ = false;
    // A row kept shown after a post took it out of the filter's view; -1 when
    // none is. It is the current row until the cursor leaves it.
    int held_ = -1;
    // A second row kept shown while held_ is (keepShownWithCurrent()).
    int heldBeside_ = -1;
    State state_ = State::Inactive;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    int disabled_ = 0;
    bool changedWhileDisabled_ = false;
    int watchField_ = -1;
    std::function<void()> watchChanged_;
};

} // namespace sarvo
