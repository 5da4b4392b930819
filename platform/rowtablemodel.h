#pragma once

#include "platform/rowtable.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

namespace sarvo {

/// The grid's view of a RowTable: one model row per visible table row (the
/// filter's rows, in table order) and a fixed list of columns, each a stored
/// field or a text calculated from the row.
///
/// The model follows every change of the table: single inserts, removals and
/// value changes row by row, anything wholesale (load, empty, filter, create,
/// close, and whatever changed while the table's controls were disabled) as
/// one reset. The row being edited shows its edit buffer. A row being inserted
/// is not shown until it is posted.
///
/// Columns are never added or removed: hiding one is the view's business.
/// The model keeps each column's visible flag and announces its changes
/// through columnVisibilityChanged(), which the grid applies to its header.
///
/// The table must outlive the model.
class RowTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    /// Text of a calculated column for a row (index among all table rows).
    using CalculatedText = std::function<QString(const RowTable& table, int row)>;
    /// Value of a whole-row role (background, foreground...) for a row (index
    /// among all table rows); an empty QVariant leaves the view's default.
    using RowRoleValue = std::function<QVariant(const RowTable& table, int row, int role)>;

    /// One grid column. With `calculate` set the column shows its result and
    /// `name` only names the column; otherwise `name` is the stored field
    /// (found ignoring case; an unknown field shows empty cells).
    struct Column {
        QString name{};
        QString title{};
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool visible = true;
        /// Pixel width the grid gives the column; 0 leaves the view's default.
        int width = 0;
        CalculatedText calculate{};
    };

    /// A cell longer than this many characters shows its beginning and "…".
    static constexpr qsizetype kShownCellLength = 1000;

    RowTableModel(RowTable* table, std::vector<Column> columns, QObject* parent = nullptr);
    ~RowTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    /// Display text (cut to kShownCellLength) and cell alignment (as an int)
    /// of a cell; any other role comes from the row roles, the same for every
    /// cell of a row.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// Title and title alignment (as an int) of a column.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Cells can be selected, never edited.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    RowTable* table() const { return table_; }
    const Column& column(int column) const { return columns_[size_t(column)]; }
    /// Column with a name, compared case-sensitively; -1 when there is none.
    int columnOf(QStringView name) const;

    bool isColumnVisible(int column) const;
    /// Shows or hides a column; columnVisibilityChanged() tells the view.
    void setColumnVisible(int column, bool visible);

    /// Index among all table rows of a model row; -1 when there is none.
    int tableRowOf(int modelRow) const;
    /// Model row of a table row; -1 when the row is not shown.
    int modelRowOf(int tableRow) const;
    /// Model row of the table's current row; -1 when there is none or while a
    /// new row is being inserted.
    int currentModelRow() const;

    /// Tells the view that every calculated cell may read differently, for
    /// calculations that depend on more than the table.
    void refreshCalculated();

    /// Sets what the whole-row roles of each row are. The value is computed
    /// from the row when a cell is drawn, never stored for the whole table.
    void setRowRoles(RowRoleValue roles);
    /// Tells the view that the row roles of every row may read differently
    /// (their rule changed, not the rows).
    void refreshRowRoles();

signals:
    void columnVisibilityChanged(int column, bool visible);

private:
    void onTableReset();
    void onRowChanged(int row);
    void onRowsChanged(int first, int last);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void onCurrentChanged();
    void onValueChanged(int field);
    void resolveFields();
    int liveRowCount() const;
    void refreshTableRow(int tableRow);
    void refreshCalculatedFrom(int modelRow);
    QString cellText(int tableRow, int column) const;

    RowTable* table_;
    std::vector<Column> columns_;
    RowRoleValue rowRoles_;
    std::vector<int> fields_; // field index of each stored column, -1 otherwise
    int firstCalculated_ = -1;
    int lastCalculated_ = -1;
    int rows_ = 0; // the row count the view was last told
    // While a row change is being announced the table already holds it: the
    // model then still answers in the old row numbering. shift_ is +1 while
    // an insert at pendingRow_ is announced and -1 while a removal is.
    int pendingRow_ = -1;
    int shift_ = 0;
    int editRow_ = -1; // table row whose edit buffer the view was last shown
};

} // namespace sarvo
