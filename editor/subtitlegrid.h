#pragma once

#include <QScrollBar>
#include <QTableView>

namespace sarvo {

/// The editor's grid. A move to a cell that is already in sight, by a click
/// or by the keys, scrolls only up or down: in a grid narrower than its
/// columns (the 800x600 layout) the row's number and times stay in sight
/// beside a text cell wider than the grid. A cell out of sight sideways is
/// still brought into view.
class SubtitleGrid final : public QTableView {
public:
    using QTableView::QTableView;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override
    {
        const QRect cell = visualRect(index);
        const bool inSight = cell.right() >= 0 && cell.left() < viewport()->width();
        const int sideways = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        if (inSight)
            horizontalScrollBar()->setValue(sideways);
    }
};

} // namespace sarvo
