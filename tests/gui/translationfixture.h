#pragma once

// The translation workbench driven from the main menu: a fixture with an
// original and its translation on disk, and the steps a user takes in the
// window (choosing files, clicking cells, typing, the grids' pop-up menus).
#include "programfixture.h"

#include "editor/filebrowser.h"
#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "subtitle/filetext.h"
#include "translation/fordelott.h"
#include "translation/forditas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>
#include <QWheelEvent>

namespace sarvo::test {

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline const QByteArray kOriginal = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\nworld\r\n\r\n"
                                    "2\r\n00:00:03,000 --> 00:00:04,000\r\nBye\r\n";
inline const QByteArray kTranslated = "1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\nvilág\r\n\r\n"
                                      "2\r\n00:00:03,000 --> 00:00:04,000\r\nViszlát\r\n";

class Translation : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        Write("eredeti.srt", kOriginal);
        Write("forditas.srt", EncodeFileText(QString::fromUtf8(kTranslated)));
        App().SubtitleDir = files_.path();
    }

    void Write(const char* name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString Path(const char* name) const { return files_.filePath(QString::fromLatin1(name)); }

    static void Choose(TKereses* window, const QString& name)
    {
        const QList<QListWidgetItem*> found = window->filelistbox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QListWidget* list = window->filelistbox;
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        Click(window->megnyitas);
    }

    static void ClickCell(TranslationPane& pane, int row, int column)
    {
        QTest::mouseClick(pane.grid->viewport(), Qt::LeftButton, {},
                          pane.grid->visualRect(pane.model->index(row, column)).center());
    }

    /// Types characters one by one (keyClicks refuses accented letters).
    static void TypeInto(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
    }

    /// Types into the grid's text column and stores it with Enter.
    static void TypeText(TranslationPane& pane, int row, const QString& text)
    {
        ClickCell(pane, row, 2);
        TypeInto(pane.grid, text.left(1));
        TypeInto(pane.edits[2], text.mid(1));
        QTest::keyClick(pane.edits[2], Qt::Key_Return);
    }

    /// Chooses an item of a grid's pop-up menu as a user does: a right click
    /// on the current cell, then a click on the item.
    static void ChooseFromGridMenu(TranslationPane& pane, QAction* item)
    {
        const QRect cell = pane.grid->visualRect(pane.grid->currentIndex());
        QTest::mouseClick(pane.grid->viewport(), Qt::RightButton, {}, cell.center());
        // The window system follows a right click with a context menu request.
        QContextMenuEvent request(QContextMenuEvent::Mouse, cell.center(),
                                  pane.grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(pane.grid->viewport(), &request);
        ASSERT_TRUE(QTest::qWaitFor([&pane] { return pane.gridMenu->isVisible(); }));
        QTest::mouseClick(pane.gridMenu, Qt::LeftButton, {}, pane.gridMenu->actionGeometry(item).center());
        ASSERT_TRUE(QTest::qWaitFor([&pane] { return !pane.gridMenu->isVisible(); }));
    }

    /// Chooses an item of the window's menu bar as a user does: a click on
    /// the menu's title, then on the item.
    static void ChooseFromMenuBar(TForditas* window, QAction* item)
    {
        QMenuBar* bar = window->MainMenu1;
        QMenu* menu = nullptr;
        for (QAction* title : bar->actions())
            if (title->menu() != nullptr && title->menu()->actions().contains(item))
                menu = title->menu();
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    /// One notch of the mouse wheel over a widget: away from the user
    /// (positive) or towards the user (negative).
    static void Wheel(QWidget* over, int notches)
    {
        const QPointF at(5, 5);
        QWheelEvent turn(at, over->mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &turn);
    }

    QTemporaryDir files_;
};

} // namespace sarvo::test
