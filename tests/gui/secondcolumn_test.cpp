// The second subtitle's column, driven in the editor as a user does it: the
// cell menu, the memo, cutting, merging, dragging a second text onto the main
// text column, and both saves checked byte for byte.
#include "editorclicks.h"
#include "programfixture.h"
#include "whenmodal.h"

#include "editor/fileneve.h"
#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/edition.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringEncoder>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

namespace sarvo::test {
namespace {

QByteArray Cp(const char* utf8)
{
    // The files are Windows-1250; the test's texts are written in UTF-8.
    QStringEncoder encoder("windows-1250");
    return encoder.encode(QString::fromUtf8(utf8));
}

const char* const kMain = "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                          "2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n\r\n"
                          "3\r\n00:00:05,000 --> 00:00:06,000\r\nHárom\r\n\r\n"
                          "4\r\n00:00:07,000 --> 00:00:08,000\r\nNégy\r\n\r\n"
                          "5\r\n00:00:09,000 --> 00:00:10,000\r\nÖt";
const char* const kSecond = "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                            "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\nlines\r\n\r\n"
                            "3\r\n00:00:05,000 --> 00:00:06,000\r\nThree\r\n\r\n"
                            "4\r\n00:00:07,000 --> 00:00:08,000\r\nFour";

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Column(TFelirat* editor, int field)
{
    QStringList out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out << t.valueAt(row, field);
    return out;
}

QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

QPoint CellCentre(TFelirat* editor, int recNo, int column)
{
    const QModelIndex cell = editor->ds->index(recNo - 1, column);
    editor->racs->scrollTo(cell);
    return editor->racs->visualRect(cell).center();
}

void ClickCell(TFelirat* editor, int recNo, int column)
{
    QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {}, CellCentre(editor, recNo, column));
    ASSERT_EQ(editor->cds.table.recNo(), recNo);
}

// A right click on a cell of the grid: the cell becomes current, then the
// grid is asked for its menu. Returns whether the cell menu opened.
bool RightClickCell(TFelirat* editor, int recNo, int column)
{
    QWidget* grid = editor->racs->viewport();
    const QPoint at = CellCentre(editor, recNo, column);
    QTest::mouseClick(grid, Qt::RightButton, {}, at);
    EXPECT_EQ(editor->cds.table.recNo(), recNo);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid, &event);
    return QTest::qWaitFor([editor] { return editor->BeTorlesPM->isVisible(); }, 300);
}

void ClickMenuItem(QMenu* menu, QAction* item)
{
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000));
}

void CellMenu(TFelirat* editor, int recNo, QAction* item)
{
    ASSERT_TRUE(RightClickCell(editor, recNo, 4));
    ClickMenuItem(editor->BeTorlesPM, item);
}

// Answers the next plain message or question with a button and keeps its text.
void AnswerBox(QMessageBox::StandardButton answer, QString* seen = nullptr)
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
void NameAndConfirm(const char* name, BoxSeen* confirmation)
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

void MoveWithLeftHeld(QWidget* grid, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
}

// Drags the second text of one row onto the main text of another and drops it.
void DragSecondText(TFelirat* editor, int fromRecNo, int ontoRecNo)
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

class SecondColumn : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        Write("fo.srt", kMain);
        Write("masodik.srt", kSecond);
        App().SubtitleDir = dir_.path();
    }

    void Write(const char* name, const char* utf8)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Cp(utf8));
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    /// Loads the second subtitle through the open-file window.
    static void LoadSecond(TFelirat* editor)
    {
        editor->Masikfelirat->trigger();
        QListWidget* list = Kereses->filelistbox;
        const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("masodik.srt"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        Click(Kereses->megnyitas);
    }

    /// Opens the main file at start and runs the steps in the editor, which
    /// closes afterwards without the save question.
    void InEditor(const std::function<void(TFelirat*)>& steps)
    {
        App().StartFile = Path("fo.srt");
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(Column(editor, kSzoveg), Texts({"Egy", "Kettő", "Három", "Négy", "Öt"}));
            steps(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); });
    }

    QTemporaryDir dir_;
};

TEST_F(SecondColumn, CellCommandsDragAndBothSaves)
{
    InEditor([this](TFelirat* editor) {
        QTextEdit* memo = editor->szoveg2;
        LoadSecond(editor);
        ASSERT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two|lines", "Three", "Four", ""}));
        EXPECT_EQ(editor->cds.secondTextRows, 4);
        EXPECT_TRUE(editor->ds->isColumnVisible(4));
        EXPECT_TRUE(editor->Mov->isVisible());
        EXPECT_TRUE(memo->isVisible());
        EXPECT_FALSE(SaveEnabled(editor));

        // A new cell at row 2, typed into; the cell of row 4 deleted.
        QString said;
        AnswerBox(QMessageBox::Ok, &said);
        CellMenu(editor, 2, editor->BeszurPMB);
        EXPECT_EQ(said, "Beszúrtam a sort!");
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "", "Two|lines", "Three", "Four"}));
        EXPECT_EQ(editor->cds.secondTextRows, 5);
        memo->setFocus();
        TypeText(memo, QStringLiteral("Új"));
        EXPECT_EQ(editor->cds.table.value(kSzoveg2), "Új");
        EXPECT_EQ(editor->sordarab2->text(), "2 betű");
        AnswerBox(QMessageBox::No, &said);
        CellMenu(editor, 4, editor->TorlesPMB);
        EXPECT_EQ(said, "Tényleg törölni akarja a sort?");
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "Új", "Two|lines", "Three", "Four"}));
        AnswerBox(QMessageBox::Yes);
        CellMenu(editor, 4, editor->TorlesPMB);
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "Új", "Two|lines", "Four", ""}));
        EXPECT_EQ(editor->cds.secondTextRows, 4);

        // Italic on and off and on again; Ctrl+U takes the last one back.
        CellMenu(editor, 1, editor->doltSz2);
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "<i>One</i>");
        ASSERT_TRUE(RightClickCell(editor, 1, 4));
        EXPECT_TRUE(editor->doltSz2->isChecked());
        ClickMenuItem(editor->BeTorlesPM, editor->doltSz2);
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "One");
        CellMenu(editor, 1, editor->doltSz2);
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "<i>One</i>");

        // The second line of row 3 cut into a new cell below.
        ClickCell(editor, 3, 4);
        EXPECT_EQ(memo->toPlainText(), "Two\nlines");
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(4);
        cursor.setPosition(9, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        QContextMenuEvent menuAt(QContextMenuEvent::Mouse, {5, 5}, memo->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(memo->viewport(), &menuAt);
        ClickMenuItem(editor->PMSz2, editor->Kivgs1);
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"<i>One</i>", "Új", "Two", "lines", "Four"}));
        EXPECT_EQ(editor->cds.table.recNo(), 4);
        EXPECT_EQ(editor->cds.secondTextRows, 5);

        // "MÖV-" on row 2, "MÖV" on row 3.
        ClickCell(editor, 2, 4);
        Click(editor->movm);
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        ClickCell(editor, 3, 4);
        Click(editor->Mov);
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"- <i>One</i>|- Új", "Two|lines", "Four", "", ""}));
        EXPECT_EQ(editor->cds.secondTextRows, 3);
        EXPECT_EQ(editor->cds.table.recNo(), 2);
        EXPECT_FALSE(SaveEnabled(editor)); // the column's commands leave the main subtitle saved

        // Past the second subtitle's rows the column offers no menu.
        EXPECT_FALSE(RightClickCell(editor, 5, 4));

        // "Two|lines" dragged onto row 4's text, inserted after it.
        ClickCell(editor, 1, 4);
        DragSecondText(editor, 2, 4);
        ClickMenuItem(editor->Athuzas, editor->Beszrsasorutn1);
        EXPECT_EQ(Column(editor, kSzoveg), Texts({"Egy", "Kettő", "Három", "Négy", "Two|lines", "Öt"}));
        EXPECT_EQ(editor->cds.table.valueAt(4, kKezdes), "00:00:07,000");
        EXPECT_EQ(editor->cds.table.valueAt(4, kBefejezes), "00:00:07,000");
        EXPECT_EQ(editor->cds.table.recNo(), 5);
        EXPECT_TRUE(SaveEnabled(editor)); // a new main row is a change to save

        BoxSeen confirmation;
        NameAndConfirm("masik_ki", &confirmation);
        editor->MentesMF->trigger();
        EXPECT_EQ(confirmation.line1, "A file-t elmentettem!");
        EXPECT_TRUE(SaveEnabled(editor)); // the main subtitle is still unsaved
        EXPECT_EQ(Bytes(Path("masik_ki.srt")), Cp("1\r\n00:00:01,000 --> 00:00:02,000\r\n- <i>One</i>\r\n- Új\r\n\r\n"
                                                  "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\nlines\r\n\r\n"
                                                  "3\r\n00:00:05,000 --> 00:00:06,000\r\nFour\r\n\r\n"
                                                  "4\r\n00:00:07,000 --> 00:00:08,000\r\n\r\n\r\n"
                                                  "5\r\n00:00:07,000 --> 00:00:07,000\r\n\r\n\r\n"
                                                  "6\r\n00:00:09,000 --> 00:00:10,000\r\n\r\n"));

        editor->Mentes1->trigger(); // the main subtitle under its own name, no box
        EXPECT_FALSE(SaveEnabled(editor));
        EXPECT_EQ(Bytes(Path("fo.srt")), Cp("1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                            "2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n\r\n"
                                            "3\r\n00:00:05,000 --> 00:00:06,000\r\nHárom\r\n\r\n"
                                            "4\r\n00:00:07,000 --> 00:00:08,000\r\nNégy\r\n\r\n"
                                            "5\r\n00:00:07,000 --> 00:00:07,000\r\nTwo\r\nlines\r\n\r\n"
                                            "6\r\n00:00:09,000 --> 00:00:10,000\r\nÖt"));

        // The full edition's CBn: ticking it is a change to save, and the
        // second subtitle is written without timing lines under a numbered name.
        if (editor->CBn->isVisible()) {
            Click(editor->CBn);
            EXPECT_TRUE(SaveEnabled(editor));
            NameAndConfirm("masik_cb", &confirmation);
            editor->MentesMF->trigger();
            EXPECT_EQ(confirmation.line1, "A file-t elmentettem!");
            EXPECT_EQ(Bytes(Path("masik_cb2.srt")),
                      Cp("1\r\n- <i>One</i>\r\n- Új\r\n\r\n2\r\nTwo\r\nlines\r\n\r\n3\r\nFour\r\n\r\n"
                         "4\r\n\r\n\r\n5\r\n\r\n\r\n6\r\n\r\n"));
            EXPECT_FALSE(QFile::exists(Path("masik_cb.srt")));
        } else {
            EXPECT_FALSE(kFullEdition);
        }
    });
}

TEST_F(SecondColumn, EmptySecondSubtitleRefusalsAndTheUnsavedMark)
{
    InEditor([this](TFelirat* editor) {
        // The main subtitle has an unsaved change: nothing of the second
        // column takes that mark away.
        editor->szoveg->setFocus();
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        TypeText(editor->szoveg, QStringLiteral("!"));
        ASSERT_TRUE(SaveEnabled(editor));

        editor->resmsikfelirat1->trigger();
        EXPECT_TRUE(editor->ds->isColumnVisible(4));
        EXPECT_TRUE(editor->szoveg2->isVisible());
        EXPECT_TRUE(editor->MentesMF->isEnabled());
        EXPECT_FALSE(editor->Mov->isVisible());
        EXPECT_TRUE(SaveEnabled(editor));
        EXPECT_EQ(editor->cds.secondTextRows, 0);
        EXPECT_FALSE(RightClickCell(editor, 1, 4)); // no second subtitle rows: no menu
        editor->szoveg2->setFocus();
        TypeText(editor->szoveg2, QStringLiteral("kézzel"));
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "kézzel");

        // A second subtitle read over the typed text asks first; "Nem"
        // lets the text go.
        QString asked;
        WhenModalOpens([&asked](QWidget* modal) {
            auto* question = qobject_cast<TKiszoveg*>(modal);
            ASSERT_NE(question, nullptr);
            asked = question->szoveg->text();
            Click(question->Bmegse);
        });
        LoadSecond(editor);
        EXPECT_EQ(asked, "A másik felirat módosítva lett!");
        EXPECT_TRUE(SaveEnabled(editor));

        // "MÖV" on the first row says why it does nothing.
        ASSERT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two|lines", "Three", "Four", ""}));
        ClickCell(editor, 1, 4);
        QString said;
        AnswerBox(QMessageBox::Ok, &said);
        Click(editor->Mov);
        EXPECT_EQ(said, "Csak a 2. sortól lehet ilyen műveletet végrehajtani!");

        // With a text in the last row a new cell would push it out: refused.
        ClickCell(editor, 5, 4);
        editor->szoveg2->setFocus();
        TypeText(editor->szoveg2, QStringLiteral("Vége"));
        said.clear();
        AnswerBox(QMessageBox::Ok, &said);
        CellMenu(editor, 2, editor->BeszurPMB);
        EXPECT_TRUE(said.startsWith("Az utolsó sor másik feliratának nem maradna helye!")) << said.toStdString();
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two|lines", "Three", "Four", "Vége"}));

        // A cell deleted and taken back with Ctrl+U, count included.
        AnswerBox(QMessageBox::Yes);
        CellMenu(editor, 1, editor->TorlesPMB);
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"Two|lines", "Three", "Four", "", "Vége"}));
        EXPECT_EQ(editor->cds.secondTextRows, 3);
        editor->utsomod->trigger();
        EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two|lines", "Three", "Four", "Vége"}));
        EXPECT_EQ(editor->cds.secondTextRows, 4);
        EXPECT_TRUE(SaveEnabled(editor));
    });
}

// Main rows deleted, merged and inserted beside a second subtitle: its texts
// move with their rows and Ctrl+U gives its column back whole, count
// included, so that its own cell commands reach every text again. A row
// command marks it unsaved: after the main subtitle's Ctrl+S the close
// question asks about it, and "Igen" saves an entry for every main row.
TEST_F(SecondColumn, RowCommandsAndTheirUndoKeepTheSecondSubtitleInStep)
{
    App().StartFile = Path("fo.srt");
    BoxSeen question;
    UiScript script;
    script
        .OnModal<TFelirat>([&](TFelirat* editor) {
            LoadSecond(editor);
            const QStringList mains = Texts({"Egy", "Kettő", "Három", "Négy", "Öt"});
            const QStringList seconds = Texts({"One", "Two|lines", "Three", "Four", ""});
            ASSERT_EQ(Column(editor, kSzoveg2), seconds);

            // A row deleted after its question, and taken back.
            ClickCell(editor, 2, 3);
            AnswerBox(QMessageBox::Yes);
            Click(editor->Btorles);
            EXPECT_EQ(Column(editor, kSzoveg), Texts({"Egy", "Három", "Négy", "Öt"}));
            EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "Three", "Four", ""}));
            editor->utsomod->trigger();
            EXPECT_EQ(Column(editor, kSzoveg), mains);
            EXPECT_EQ(Column(editor, kSzoveg2), seconds);
            EXPECT_EQ(editor->cds.secondTextRows, 4);

            // "ÖV" on the last row holding a second text, and back: two changes.
            ClickCell(editor, 4, 3);
            Click(editor->Bov);
            EXPECT_EQ(Column(editor, kSzoveg), Texts({"Egy", "Kettő", "Három|Négy", "Öt"}));
            EXPECT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two|lines", "Three", ""}));
            editor->utsomod->trigger();
            editor->utsomod->trigger();
            EXPECT_EQ(Column(editor, kSzoveg), mains);
            EXPECT_EQ(Column(editor, kSzoveg2), seconds);
            EXPECT_EQ(editor->cds.secondTextRows, 4);

            // The column's own delete moves every text up, the last one too.
            AnswerBox(QMessageBox::Yes);
            CellMenu(editor, 1, editor->TorlesPMB);
            EXPECT_EQ(Column(editor, kSzoveg2), Texts({"Two|lines", "Three", "Four", "", ""}));
            BoxSeen confirmation;
            NameAndConfirm("masik_1", &confirmation);
            editor->MentesMF->trigger();
            EXPECT_EQ(confirmation.line1, "A file-t elmentettem!");

            // A row inserted before row 2, then the main subtitle saved.
            ClickCell(editor, 2, 3);
            QTest::mousePress(editor->Belemoge, Qt::LeftButton);
            ClickMenuItem(editor->PopupMenuEM, editor->pmsorele);
            EXPECT_EQ(Column(editor, kSzoveg), Texts({"Egy", "", "Kettő", "Három", "Négy", "Öt"}));
            EXPECT_EQ(Column(editor, kSzoveg2), Texts({"Two|lines", "", "Three", "Four", "", ""}));
            editor->Mentes1->trigger();
            EXPECT_FALSE(SaveEnabled(editor));
            editor->Kilepes1->trigger();
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &question))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            dialog->e1->clear();
            QTest::keyClicks(dialog->e1, "masik_2");
            Click(dialog->Bok);
        });
    script.Run([this] { ShowMainMenu(); });

    EXPECT_FALSE(Felirat->isVisible());
    EXPECT_EQ(question.line1, "A másik felirat módosítva lett!");
    EXPECT_EQ(Bytes(Path("masik_1.srt")), Cp("1\r\n00:00:01,000 --> 00:00:02,000\r\nTwo\r\nlines\r\n\r\n"
                                             "2\r\n00:00:03,000 --> 00:00:04,000\r\nThree\r\n\r\n"
                                             "3\r\n00:00:05,000 --> 00:00:06,000\r\nFour\r\n\r\n"
                                             "4\r\n00:00:07,000 --> 00:00:08,000\r\n\r\n\r\n"
                                             "5\r\n00:00:09,000 --> 00:00:10,000\r\n\r\n"));
    EXPECT_EQ(Bytes(Path("fo.srt")), Cp("1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                        "2\r\n00:00:03,000 --> 00:00:03,000\r\n\r\n\r\n"
                                        "3\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n\r\n"
                                        "4\r\n00:00:05,000 --> 00:00:06,000\r\nHárom\r\n\r\n"
                                        "5\r\n00:00:07,000 --> 00:00:08,000\r\nNégy\r\n\r\n"
                                        "6\r\n00:00:09,000 --> 00:00:10,000\r\nÖt"));
    EXPECT_EQ(Bytes(Path("masik_2.srt")), Cp("1\r\n00:00:01,000 --> 00:00:02,000\r\nTwo\r\nlines\r\n\r\n"
                                             "2\r\n00:00:03,000 --> 00:00:03,000\r\n\r\n\r\n"
                                             "3\r\n00:00:03,000 --> 00:00:04,000\r\nThree\r\n\r\n"
                                             "4\r\n00:00:05,000 --> 00:00:06,000\r\nFour\r\n\r\n"
                                             "5\r\n00:00:07,000 --> 00:00:08,000\r\n\r\n\r\n"
                                             "6\r\n00:00:09,000 --> 00:00:10,000\r\n\r\n"));
}

// Answers the next boxes: "Igen" where the box asks, "OK" otherwise; each
// box seen is kept.
void AnswerBoxes(int left, std::vector<BoxSeen>* seen)
{
    if (left == 0)
        return;
    WhenModalOpens([left, seen](QWidget* box) {
        auto* message = qobject_cast<TKiszoveg*>(box);
        ASSERT_NE(message, nullptr);
        seen->push_back({message->windowTitle(), message->szoveg->text(), message->szoveg2->text()});
        AnswerBoxes(left - 1, seen);
        Click(message->Bigen->isVisible() ? message->Bigen : message->Bok);
    });
}

// Answers the save-as dialog with a name, then the boxes after it.
void NameAndBoxes(const char* name, int boxes, std::vector<BoxSeen>* seen)
{
    WhenModalOpens([name, boxes, seen](QWidget* modal) {
        auto* dialog = qobject_cast<TFileneve*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->e1->clear();
        QTest::keyClicks(dialog->e1, QString::fromLatin1(name));
        AnswerBoxes(boxes, seen);
        Click(dialog->Bok);
    });
}

// A second subtitle with more entries than the table has rows fills the rows
// and leaves the rest of its file out: that file is never written over by
// "Másik felirat mentése", while another name takes the texts.
TEST_F(SecondColumn, ASecondSubtitleLongerThanTheTableKeepsItsOwnFile)
{
    Write("fo.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                    "2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő");
    const char* const three = "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                              "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo\r\n\r\n"
                              "3\r\n00:00:05,000 --> 00:00:06,000\r\nThree\r\n";
    Write("masodik.srt", three);
    App().StartFile = Path("fo.srt");
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        ASSERT_EQ(Column(editor, kSzoveg), Texts({"Egy", "Kettő"}));
        LoadSecond(editor);
        ASSERT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two"}));
        ClickCell(editor, 2, 4);
        editor->szoveg2->setFocus();
        QTest::keyClick(editor->szoveg2, Qt::Key_End);
        TypeText(editor->szoveg2, QStringLiteral("!"));
        ASSERT_EQ(Column(editor, kSzoveg2), Texts({"One", "Two!"}));

        // Its own name: the overwrite question, then the refusal.
        std::vector<BoxSeen> seen;
        NameAndBoxes("masodik", 2, &seen);
        editor->MentesMF->trigger();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1].caption, "Mentés");
        EXPECT_EQ(seen[1].line1, "Ezt a file-t csak részben tudtam betölteni!");
        EXPECT_EQ(seen[1].line2, "Nem írom felül, kérem adjon meg más nevet!");
        EXPECT_EQ(Bytes(Path("masodik.srt")), Cp(three));

        // Another name works.
        seen.clear();
        NameAndBoxes("masik_ki", 1, &seen);
        editor->MentesMF->trigger();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].line1, "A file-t elmentettem!");
        EXPECT_EQ(Bytes(Path("masik_ki.srt")), Cp("1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                                                  "2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo!"));
        EXPECT_EQ(Bytes(Path("masodik.srt")), Cp(three));
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });
}

} // namespace
} // namespace sarvo::test
