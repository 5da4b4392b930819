#pragma once

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <functional>

namespace sarvo {

/// The editor's grid. A move to a cell that is already in sight, by a click
/// or by the keys, scrolls only up or down: in a grid narrower than its
/// columns (the 800x600 layout) the row's number and times stay in sight
/// beside a text cell wider than the grid. A cell out of sight sideways is
/// still brought into view.
///
/// A move the grid makes for a click or a key can take rows out of the row
/// filter's view (a row held in sight is let go) while the grid is still
/// handling that click or key: the rows under the pointer are then others
/// than the ones it was pressed on. Once the grid has handled the event,
/// `rowsMoved` puts the highlight back on the current row, and a double
/// click right after such a press belongs to the row the press chose.
class SubtitleGrid final : public QTableView {
public:
    using QTableView::QTableView;

    /// Called after a click or a key of the grid's own during which the
    /// model's rows moved.
    std::function<void()> rowsMoved;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override
    {
        const QRect cell = visualRect(index);
        const bool inSight = cell.right() >= 0 && cell.left() < viewport()->width();
        const int sideways = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        if (inSight)
            horizontalScrollBar()->setValue(sideways);
    }

    void setModel(QAbstractItemModel* model) override
    {
        if (model == this->model())
            return; // the view keeps its own connections to the model it has
        if (QAbstractItemModel* old = this->model())
            disconnect(old, nullptr, this, nullptr);
        QTableView::setModel(model);
        if (!model)
            return;
        const auto moved = [this] { moved_ = true; };
        connect(model, &QAbstractItemModel::modelReset, this, moved);
        connect(model, &QAbstractItemModel::rowsInserted, this, moved);
        connect(model, &QAbstractItemModel::rowsRemoved, this, moved);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        pressMovedRows_ = Handle([&] { QTableView::mousePressEvent(event); });
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        Handle([&] { QTableView::mouseMoveEvent(event); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Handle([&] { QTableView::mouseReleaseEvent(event); });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (pressMovedRows_ && event->button() == Qt::LeftButton && currentIndex().isValid()) {
            // The press before this second one chose a row and moved the
            // rows under the pointer: the double click is that row's.
            pressMovedRows_ = false;
            emit doubleClicked(currentIndex());
            return;
        }
        pressMovedRows_ = Handle([&] { QTableView::mouseDoubleClickEvent(event); });
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        pressMovedRows_ = false;
        Handle([&] { QTableView::keyPressEvent(event); });
    }

private:
    // Runs the view's own handling of an event; when the rows moved under
    // it, the highlight goes back onto the current row. Returns whether
    // they moved.
    template <class Base> bool Handle(Base base)
    {
        const bool outer = !handling_;
        if (outer) {
            handling_ = true;
            moved_ = false;
        }
        base();
        if (!outer)
            return false;
        handling_ = false;
        if (moved_ && rowsMoved)
            rowsMoved();
        return moved_;
    }

    bool handling_ = false;
    bool moved_ = false;
    bool pressMovedRows_ = false;
};

} // namespace sarvo
