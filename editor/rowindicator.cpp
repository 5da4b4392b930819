/*
 * Replaces a grid's row header with a narrow fixed-width column. The column draws the plain header
 * background for each row, and a black triangle on the row the model reports as current. The
 * constructor repaints the column whenever the table's current row changes. InstallRowIndicator
 * swaps the column in, keeps the old header's row height, and gives the column titles a proxy
 * style with a one-pixel margin.
 */
#include "editor/rowindicator.h"

#include "platform/rowtable.h"
#include "platform/rowtablemodel.h"

#include <QPainter>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTableView>

namespace sarvo {

RowIndicator::RowIndicator(RowTableModel* model, QWidget* parent) : QHeaderView(Qt::Vertical, parent), model_(model)
{
    setObjectName(QStringLiteral("RowIndicator"));
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedWidth(kWidth);
    // The triangle follows the table's cursor, whoever moves it.
    if (RowTable* table = model->table())
        connect(table, &RowTable::currentChanged, viewport(), qOverload<>(&QWidget::update));
}

int RowIndicator::markedRow() const
{
    return model_->currentModelRow();
}

QSize RowIndicator::sizeHint() const
{
    // Reports the same width that setFixedWidth enforces, so the grid's layout reserves exactly
    // kWidth pixels.
    return {kWidth, QHeaderView::sizeHint().height()};
}

void RowIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // Clearing the text drops the row numbers and leaves only the section frame.
    option.text.clear();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    // A markedRow of -1 matches no section, so nothing is marked.
    if (logicalIndex != markedRow())
        return;
    // A small black triangle pointing at the row, centred in the section.
    const int half = std::min(4, std::max(2, (rect.height() - 4) / 2));
    const QPoint centre = rect.center();
    const QPolygon triangle({QPoint(centre.x() - half / 2, centre.y() - half),
                             QPoint(centre.x() - half / 2, centre.y() + half),
                             QPoint(centre.x() + (half + 1) / 2 + 1, centre.y())});
    // Saving and restoring keeps the black brush and empty pen out of the other sections'
    // painting.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    painter->drawPolygon(triangle);
    painter->restore();
}

namespace {

// The platform's style with one pixel of margin beside a column title.
class NarrowTitleMargins final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_HeaderMargin)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

RowIndicator* InstallRowIndicator(QTableView* grid, RowTableModel* model)
{
    QHeaderView* titles = grid->horizontalHeader();
    // Building from the grid's style name copies the platform style. Parenting the proxy to the
    // titles deletes it along with the header.
    auto* style = new NarrowTitleMargins(QStyleFactory::create(grid->style()->name()));
    style->setParent(titles);
    titles->setStyle(style);

    // Read before the swap, because the new header starts with its own default size.
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    auto* indicator = new RowIndicator(model, grid);
    grid->setVerticalHeader(indicator);
    indicator->setDefaultSectionSize(rowHeight);
    indicator->show();
    return indicator;
}

} // namespace sarvo
