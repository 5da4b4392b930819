#pragma once

// What the editor window's tests do as a user: click a grid row, retype a
// box, run the steps of a modal window; and the save commands' state.

#include "editor/felirat.h"
#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "uiscript.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace sarvo::test {

/// Clicks a file in the open-file window's list and opens it.
inline void OpenFromList(TKereses* window, const QString& name)
{
    QListWidget* list = window->filelistbox;
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    QTest::mouseClick(window->megnyitas, Qt::LeftButton);
}

/// The editor's rows as "start-end text", one string each.
inline std::vector<std::string> Rows(const TFelirat* editor)
{
    std::vector<std::string> out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out.push_back((t.valueAt(row, kKezdes) + u'-' + t.valueAt(row, kBefejezes) + u' ' + t.valueAt(row, kSzoveg))
                          .toStdString());
    return out;
}

/// Both save commands (the button and the menu item) are enabled.
inline bool SaveEnabled(const TFelirat* editor)
{
    return editor->Bmentes->isEnabled() && editor->Mentes1->isEnabled();
}

/// Clicks the text cell of a visible row (1-based) and checks it became current.
inline void ClickRow(TFelirat* editor, int recNo)
{
    QTableView* grid = editor->racs;
    const QModelIndex cell = editor->ds->index(recNo - 1, 3);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    ASSERT_EQ(editor->cds.table.recNo(), recNo);
}

/// Selects a box's text, deletes it and types the new one.
inline void Retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

/// Runs start (which opens a modal window of type W) and the steps in it.
template <class W> void InModal(const std::function<void()>& start, const std::function<void(W*)>& steps)
{
    UiScript script;
    script.OnModal<W>(steps);
    script.Run(start);
}

/// Opens a pop-up menu by a right click and clicks one of its items.
inline void ChooseFromMenu(QWidget* target, QMenu* menu, QAction* item, QPoint at = {5, 5})
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
}

} // namespace sarvo::test
