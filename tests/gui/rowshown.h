#pragma once

// Whether the editor shows one and the same row everywhere: the edit panel,
// the grid's row indicator and the grid's highlight.

#include "editor/felirat.h"
#include "editor/rowindicator.h"
#include "platform/rowtablemodel.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTextEdit>

namespace sarvo::test {

/// The edit panel, the grid's row indicator and its highlight all show the
/// table's current row, and only that row is highlighted.
inline void ExpectOneRowShown(const TFelirat* editor)
{
    const RowTable& t = editor->cds.table;
    const int row = t.currentRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(editor->kezdes->text(), t.valueAt(row, kKezdes)) << "row " << row + 1;
    EXPECT_EQ(editor->befejezes->text(), t.valueAt(row, kBefejezes)) << "row " << row + 1;
    EXPECT_EQ(editor->szoveg->toPlainText().replace(u'\n', u'|'), t.valueAt(row, kSzoveg)) << "row " << row + 1;
    EXPECT_EQ(editor->Esorszam->text(), t.filtered() ? QString() : QString::number(t.recNo()));
    const int modelRow = editor->ds->modelRowOf(row);
    ASSERT_GE(modelRow, 0) << "row " << row + 1 << " is not in the grid";
    const auto* indicator = qobject_cast<const RowIndicator*>(editor->racs->verticalHeader());
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->markedRow(), modelRow);
    EXPECT_EQ(editor->racs->currentIndex().row(), modelRow);
    const QModelIndexList selected = editor->racs->selectionModel()->selectedIndexes();
    EXPECT_FALSE(selected.isEmpty());
    for (const QModelIndex& cell : selected)
        EXPECT_EQ(cell.row(), modelRow);
}

} // namespace sarvo::test
