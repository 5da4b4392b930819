#pragma once

// What the tests of the second subtitle's column do as a user: click and
// right-click its cells, choose from its menus, answer the boxes, drag a
// second text; and a program with a folder of subtitle files.
#include "editorclicks.h"
#include "programfixture.h"
#include "whenmodal.h"

#include "editor/fileneve.h"
#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringEncoder>
#include <QTableView>
#include <QTemporaryDir>

namespace sarvo::test {

inline QByteArray Cp(const char* utf8)
{
    // The files are Windows-1250; the test's texts are written in UTF-8.
    QStringEncoder encoder("windows-1250");
    return encoder.encode(QString::fromUtf8(utf8));
}

inline QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QStringList Column(TFelirat* editor, int field)
{
    QStringList out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out << t.valueAt(row, field);
    return out;
}

inline QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

inline QPoint CellCentre(TFelirat* editor, int recNo, int column)
{
    const QModelIndex cell = editor->ds->index(recNo - 1, column);
    editor->racs->scrollTo(cell);
    return editor->racs->visualRect(cell).center();
}

inline void ClickCell(TFelirat* editor, int recNo, int column)
{
    QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {}, CellCentre(editor, recNo, column));
    ASSERT_EQ(editor->cds.table.recNo(), recNo);
}

// A right click on a cell of the grid: the cell becomes current, then the
// grid is asked for its menu. Returns whether the cell menu opened.
inline bool RightClickCell(TFelirat* editor, int recNo, int column)
{
    QWidget* grid = editor->racs->viewport();
    const QPoint at = CellCentre(editor, recNo, column);
    QTest::mouseClick(grid, Qt::RightButton, {}, at);
    EXPECT_EQ(editor->cds.table.recNo(), recNo);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &event);
    return QTest::qWaitFor([editor] { return editor->BeTorlesPM->isVisible(); }, 300);
}

inline void ClickMenuItem(QMenu* menu, QAction* item)
{
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
}

inline void CellMenu(TFelirat* editor, int recNo, QAction* item)
{
    ASSERT_TRUE(RightClickCell(editor, recNo, 4));
    ClickMenuItem(editor->BeTorlesPM, item);
}

// Answers the next plain message or question with a button and keeps its text.
inline void AnswerBox(QMessageBox::StandardButton answer, QString* seen = nullptr)
{
    WhenModalOpens([answer, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        if (seen)
            *seen = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

// Answers the save-as dialog with a name and the confirmation after it.
inline void NameAndConfirm(const char* name, BoxSeen* confirmation)
{
    WhenModalOpens([name, confirmation](QWidget* modal) {
        auto* dialog = qobject_cast<TFileneve*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->e1->clear();
        QTest::keyClicks(dialog->e1, QString::fromLatin1(name));
        WhenModalOpens([confirmation](QWidget* box) {
            auto* message = qobject_cast<TKiszoveg*>(box);
            ASSERT_NE(message, nullptr);
            *confirmation = {message->windowTitle(), message->szoveg->text(), message->szoveg2->text()};
            Click(message->Bok);
        });
        Click(dialog->Bok);
    });
}

inline void MoveWithLeftHeld(QWidget* grid, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
}

// Drags the second text of one row onto the main text of another and drops it.
inline void DragSecondText(TFelirat* editor, int fromRecNo, int ontoRecNo)
{
    QWidget* grid = editor->racs->viewport();
    const QPoint from = CellCentre(editor, fromRecNo, 4);
    const QPoint onto = CellCentre(editor, ontoRecNo, 3);
    QTest::mousePress(grid, Qt::LeftButton, {}, from);
    MoveWithLeftHeld(grid, from + QPoint(3, 0));
    EXPECT_EQ(editor->DragSource, "Sz2");
    EXPECT_EQ(grid->cursor().shape(), Qt::DragCopyCursor);
    MoveWithLeftHeld(grid, onto);
    EXPECT_EQ(editor->cds.table.recNo(), fromRecNo); // the grid did not follow the drag
    QTest::mouseRelease(grid, Qt::LeftButton, {}, onto);
    EXPECT_NE(grid->cursor().shape(), Qt::DragCopyCursor);
}

/// A main subtitle of five rows and a second one of four, the second
/// entry of two lines.
const char* const kMain = "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                          "2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n\r\n"
                          "3\r\n00:00:05,000 --> 00:00:06,000\r\nHárom\r\n\r\n"
                          "4\r\n00:00:07,000 --> 00:00:08,000\r\nNégy\r\n\r\n"
                          "5\r\n00:00:09,000 --> 00:00:10,000\r\nÖt";
const char* const kSecond = "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                            "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\nlines\r\n\r\n"
                            "3\r\n00:00:05,000 --> 00:00:06,000\r\nThree\r\n\r\n"
                            "4\r\n00:00:07,000 --> 00:00:08,000\r\nFour";

/// A program whose subtitle folder is a temporary folder of its own.
class SecondSubtitleFiles : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        App().SubtitleDir = dir_.path();
    }

    /// Writes a file of the folder in Windows-1250.
    void Write(const char* name, const char* utf8)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp(utf8));
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    /// Loads a second subtitle through the open-file window.
    static void LoadSecond(TFelirat* editor, const char* name = "masodik.srt")
    {
        editor->Masikfelirat->trigger();
        QListWidget* list = Kereses->filelistbox;
        const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        Click(Kereses->megnyitas);
    }

    QTemporaryDir dir_;
};

} // namespace sarvo::test
