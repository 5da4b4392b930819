#pragma once

#include <QHeaderView>

class QTableView;

namespace sarvo {

class RowTableModel;

/// The narrow column at the left of a grid bound to a table: it marks the
/// table's current row with a triangle and shows nothing else.
class RowIndicator : public QHeaderView {
    Q_OBJECT
public:
    /// The column's width in pixels.
    static constexpr int kWidth = 11;

    RowIndicator(RowTableModel* model, QWidget* parent);

    /// The model row the triangle marks; -1 when none is marked.
    int markedRow() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sizeHint() const override;

private:
    RowTableModel* model_;
};

/// Gives a grid the row indicator in place of its row header, and column
/// titles drawn with a narrow margin, so that a title as wide as its column
/// ("Sorszám" over 44 pixels) is whole.
RowIndicator* InstallRowIndicator(QTableView* grid, RowTableModel* model);

} // namespace sarvo
