/*
 * Adapts a RowTable to Qt's table model. The constructor maps each stored column to a table field
 * and connects to every table signal. Each handler then either passes on a single row change as
 * dataChanged, an insert or a removal, or falls back to a full model reset when the table's row
 * count does not match. rows_ is the count the view was last told. While beginInsertRows or
 * beginRemoveRows runs, pendingRow_ and shift_ keep tableRowOf and modelRowOf answering in the old
 * numbering. editRow_ remembers which row showed its edit buffer, so that row can be redrawn when
 * the edit ends.
 */
#include "platform/rowtablemodel.h"

#include <utility>

namespace sarvo {

RowTableModel::RowTableModel(RowTable* table, std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns))
{
    Q_ASSERT(table_);
    // Keeps only the span of calculated columns, so refreshCalculatedFrom can emit one rectangle.
    // For example, calculated columns 1 and 3 give 1..3, which also repaints the stored column 2
    // between them.
    for (int c = 0; c < int(columns_.size()); ++c) {
        if (!columns_[size_t(c)].calculate)
            continue;
        if (firstCalculated_ < 0)
            firstCalculated_ = c;
        lastCalculated_ = c;
    }
    resolveFields();
    rows_ = liveRowCount();
    // If the table is already editing, this row is remembered so onCurrentChanged redraws it with
    // its stored values once the edit ends.
    if (table_->state() == RowTable::State::Edit)
        editRow_ = table_->currentRow();

    connect(table_, &RowTable::tableReset, this, &RowTableModel::onTableReset);
    connect(table_, &RowTable::rowChanged, this, &RowTableModel::onRowChanged);
    connect(table_, &RowTable::rowsChanged, this, &RowTableModel::onRowsChanged);
    connect(table_, &RowTable::rowInserted, this, &RowTableModel::onRowInserted);
    connect(table_, &RowTable::rowRemoved, this, &RowTableModel::onRowRemoved);
    connect(table_, &RowTable::currentChanged, this, &RowTableModel::onCurrentChanged);
    connect(table_, &RowTable::valueChanged, this, &RowTableModel::onValueChanged);
}

RowTableModel::~RowTableModel() = default;

// --- model -------------------------------------------------------------------

int RowTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RowTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant RowTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes from other models, and columns past the end.
    if (!index.isValid() || index.model() != this || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const int row = tableRowOf(index.row());
        if (row < 0)
            return {};
        QString text = cellText(row, index.column());
        if (text.size() > kShownCellLength) {
            // A grid line holds far fewer characters; laying out a cell of
            // megabytes at every paint would keep the window busy.
            qsizetype keep = kShownCellLength;
            // Cutting after a high surrogate would split a pair. With a pair at 999–1000, keep
            // drops to 999, so 999 characters and the ellipsis are shown.
            if (text.at(keep - 1).isHighSurrogate())
                --keep;
            text.truncate(keep);
            text += QChar(0x2026);
        }
        return text;
    }
    case Qt::TextAlignmentRole:
        return columns_[size_t(index.column())].alignment.toInt();
    default: {
        if (!rowRoles_)
            return {};
        const int row = tableRowOf(index.row());
        if (row < 0)
            return {};
        // The row roles get the table row, not the column, so every cell of a row reads the same
        // value.
        return rowRoles_(*table_, row, role);
    }
    }
}

QVariant RowTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers come from the base class.
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= columnCount())
        return {};
    const Column& c = columns_[size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return c.title;
    case Qt::TextAlignmentRole:
        return c.titleAlignment.toInt();
    default:
        return {};
    }
}

Qt::ItemFlags RowTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// --- columns -----------------------------------------------------------------

int RowTableModel::columnOf(QStringView name) const
{
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].name == name)
            return int(c);
    }
    return -1;
}

bool RowTableModel::isColumnVisible(int column) const
{
    return column >= 0 && column < columnCount() && columns_[size_t(column)].visible;
}

void RowTableModel::setColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= columnCount() || columns_[size_t(column)].visible == visible)
        return;
    columns_[size_t(column)].visible = visible;
    emit columnVisibilityChanged(column, visible);
}

void RowTableModel::resolveFields()
{
    // This runs again on every reset, so the field indexes follow the table's current fields;
    // calculated columns stay at -1.
    fields_.assign(columns_.size(), -1);
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (!columns_[c].calculate)
            fields_[c] = table_->fieldIndex(columns_[c].name);
    }
}

QString RowTableModel::cellText(int tableRow, int column) const
{
    const Column& c = columns_[size_t(column)];
    if (c.calculate)
        return c.calculate(*table_, tableRow);
    const int field = fields_[size_t(column)];
    if (field < 0)
        return {};
    // The current row of an editing table reads its edit buffer, not the stored cells.
    if (table_->state() == RowTable::State::Edit && tableRow == table_->currentRow())
        return table_->value(field);
    return table_->valueAt(tableRow, field);
}

// --- rows --------------------------------------------------------------------

int RowTableModel::liveRowCount() const
{
    // An inactive table shows no rows.
    return table_->isActive() ? table_->recordCount() : 0;
}

int RowTableModel::tableRowOf(int modelRow) const
{
    if (modelRow < 0 || modelRow >= rows_)
        return -1;
    // With no announcement pending, model row n is record number n+1, which rowOfRecNo maps
    // through the filter.
    if (shift_ == 0)
        return table_->rowOfRecNo(modelRow + 1);
    // An unfiltered table in the middle of an announced insert or removal.
    int row = modelRow;
    // An insert announced at 2 (shift_ +1) makes old model row 2 table row 3. A removal at 2
    // (shift_ -1) makes model row 2 unanswerable and model row 3 table row 2.
    if (modelRow >= pendingRow_) {
        if (shift_ < 0 && modelRow == pendingRow_)
            return -1; // the removed row is gone already
        row += shift_;
    }
    return row < table_->totalRowCount() ? row : -1;
}

int RowTableModel::modelRowOf(int tableRow) const
{
    if (!table_->isVisible(tableRow))
        return -1;
    int modelRow = tableRow;
    // This is the inverse. During an insert at 2, table row 5 is model row 4. During a removal at
    // 2, table row 2 is model row 3.
    if (shift_ > 0 && tableRow >= pendingRow_) {
        if (tableRow == pendingRow_)
            return -1; // not announced yet
        modelRow = tableRow - 1;
    } else if (shift_ < 0 && tableRow >= pendingRow_) {
        modelRow = tableRow + 1;
    } else if (shift_ == 0) {
        modelRow = table_->recNoOfRow(tableRow) - 1;
    }
    // Table rows beyond the count the view was told have no model row yet.
    return modelRow < rows_ ? modelRow : -1;
}

int RowTableModel::currentModelRow() const
{
    const RowTable::State state = table_->state();
    if (state != RowTable::State::Browse && state != RowTable::State::Edit)
        return -1;
    return modelRowOf(table_->currentRow());
}

void RowTableModel::refreshTableRow(int tableRow)
{
    const int row = modelRowOf(tableRow);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1)); // text and row roles
}

void RowTableModel::refreshCalculatedFrom(int modelRow)
{
    // Does nothing when there are no calculated columns or when the start is past the last row; an
    // empty model returns here too.
    if (firstCalculated_ < 0 || modelRow >= rows_)
        return;
    // After an insert or removal, every row below gets a new table row number, and that number is
    // what calculate receives, so all calculated cells from here down are re-read.
    emit dataChanged(index(modelRow, firstCalculated_), index(rows_ - 1, lastCalculated_), {Qt::DisplayRole});
}

void RowTableModel::refreshCalculated()
{
    refreshCalculatedFrom(0);
}

void RowTableModel::setRowRoles(RowRoleValue roles)
{
    rowRoles_ = std::move(roles);
    refreshRowRoles();
}

void RowTableModel::refreshRowRoles()
{
    if (rows_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

// --- table signals -----------------------------------------------------------

void RowTableModel::onTableReset()
{
    // A reset also drops any pending shift and the remembered edit row; the new state needs no
    // redraw beyond the reset itself.
    beginResetModel();
    resolveFields();
    rows_ = liveRowCount();
    pendingRow_ = -1;
    shift_ = 0;
    editRow_ = -1;
    endResetModel();
}

void RowTableModel::onRowChanged(int row)
{
    // A count that no longer matches means the row numbering cannot be trusted, so the whole model
    // is reset.
    if (liveRowCount() != rows_) {
        onTableReset();
        return;
    }
    // The posted row now shows its stored values, so it is no longer the edit row.
    if (editRow_ == row)
        editRow_ = -1;
    refreshTableRow(row);
}

void RowTableModel::onRowsChanged(int first, int last)
{
    // Announced only without a filter: table rows are model rows.
    if (liveRowCount() != rows_ || table_->filtered() || first < 0 || last >= rows_ || first > last) {
        onTableReset();
        return;
    }
    if (editRow_ >= first && editRow_ <= last)
        editRow_ = -1;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void RowTableModel::onRowInserted(int row)
{
    // The table announces single rows only without a filter; anything else
    // that does not add up is taken wholesale.
    if (table_->filtered() || row < 0 || row > rows_ || liveRowCount() != rows_ + 1) {
        onTableReset();
        return;
    }
    // shift_ is set only while beginInsertRows runs, so views querying then see the old numbering.
    // rows_ grows before endInsertRows, when views read the new count.
    editRow_ = -1;
    pendingRow_ = row;
    shift_ = 1;
    beginInsertRows({}, row, row);
    pendingRow_ = -1;
    shift_ = 0;
    ++rows_;
    endInsertRows();
    // Rows from the one after the insert shift down, so their calculated text is refreshed.
    refreshCalculatedFrom(row + 1);
}

void RowTableModel::onRowRemoved(int row)
{
    if (table_->filtered() || row < 0 || row >= rows_ || liveRowCount() != rows_ - 1) {
        onTableReset();
        return;
    }
    editRow_ = -1;
    pendingRow_ = row;
    shift_ = -1;
    beginRemoveRows({}, row, row);
    pendingRow_ = -1;
    shift_ = 0;
    --rows_;
    endRemoveRows();
    // The refresh starts at row itself, which now holds the row that followed the removed one.
    refreshCalculatedFrom(row);
}

void RowTableModel::onCurrentChanged()
{
    // Also the end of a disabled stretch: the buffer may have changed unseen.
    const int editing = table_->state() == RowTable::State::Edit ? table_->currentRow() : -1;
    // When the edit ended or moved to another row, the old row is redrawn so it shows its stored
    // values again.
    if (editRow_ >= 0 && editRow_ != editing)
        refreshTableRow(editRow_); // a cancelled edit shows the stored values again
    editRow_ = editing;
    if (editing >= 0)
        refreshTableRow(editing);
}

void RowTableModel::onValueChanged(int)
{
    // In any other state the change is not shown; while editing, the current row is redrawn from
    // its buffer and remembered.
    if (table_->state() != RowTable::State::Edit)
        return; // a row being inserted is not shown
    editRow_ = table_->currentRow();
    refreshTableRow(editRow_);
}

} // namespace sarvo
