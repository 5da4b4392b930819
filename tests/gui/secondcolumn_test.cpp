// The second subtitle's column, driven in the editor as a user does it: the
// cell menu, the memo, cutting, merging, dragging a second text onto the main
// text column, and both saves checked byte for byte.
#include "secondcolumnclicks.h"

#include "editor/fileneve.h"
#include "shell/edition.h"

#include <QCheckBox>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

namespace sarvo::test {
namespace {

class SecondColumn : public SecondSubtitleFiles {
protected:
    void SetUp() override
    {
        SecondSubtitleFiles::SetUp();
        Write("fo.srt", kMain);
        Write("masodik.srt", kSecond);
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

// Answers the save-as dialog with a name that is refused: the refusal is
// the only box, the dialog stays open and is left with "<<< Vissza".
void RefusedName(const char* name, std::vector<BoxSeen>* seen)
{
    WhenModalOpens([name, seen](QWidget* modal) {
        auto* dialog = qobject_cast<TFileneve*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->e1->clear();
        QTest::keyClicks(dialog->e1, QString::fromLatin1(name));
        AnswerBoxes(1, seen);
        Click(dialog->Bok);
        EXPECT_TRUE(dialog->isVisible());
        Click(dialog->Button1);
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

        // Its own name: refused at once, before any overwrite question, by
        // what the file holds; the dialog stays open for another name.
        std::vector<BoxSeen> seen;
        RefusedName("masodik", &seen);
        editor->MentesMF->trigger();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, "Mentés");
        EXPECT_EQ(seen[0].line1, "Ebben a file-ban több felirat van, mint ahány sora a táblázatnak!");
        EXPECT_EQ(seen[0].line2, "Felülírva a többi elveszne; kérem adjon meg más nevet!");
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

// The main and the second subtitle are each saved to its own file: neither
// save takes the other's file (the table holds both unchanged, so nothing
// would ask on closing), refused before the overwrite question.
TEST_F(SecondColumn, NeitherSubtitleIsSavedOverTheOthersFile)
{
    InEditor([this](TFelirat* editor) {
        LoadSecond(editor);
        ClickCell(editor, 2, 4);
        editor->szoveg2->setFocus();
        QTest::keyClick(editor->szoveg2, Qt::Key_End, Qt::ControlModifier);
        TypeText(editor->szoveg2, QStringLiteral("!"));
        std::vector<BoxSeen> seen;
        RefusedName("fo", &seen);
        editor->MentesMF->trigger();
        RefusedName("masodik", &seen);
        Click(editor->BMMN);
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].caption, "Mentés");
        EXPECT_EQ(seen[0].line1, "Ez a file a betöltött felirat file-ja!");
        EXPECT_EQ(seen[0].line2, "Egyik felirat sem menthető a másik file-jába; kérem adjon meg más nevet!");
        EXPECT_EQ(seen[1].line1, "Ez a file a másik felirat file-ja!");
        EXPECT_EQ(Bytes(Path("fo.srt")), Cp(kMain));
        EXPECT_EQ(Bytes(Path("masodik.srt")), Cp(kSecond));
        // Each its own file: asked about, written over.
        seen.clear();
        NameAndBoxes("masodik", 2, &seen);
        editor->MentesMF->trigger();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].line1, "Már létezik a file!");
        EXPECT_EQ(seen[1].line1, "A file-t elmentettem!");
        EXPECT_TRUE(Bytes(Path("masodik.srt")).contains("Two\r\nlines!"));
    });
}

} // namespace
} // namespace sarvo::test
