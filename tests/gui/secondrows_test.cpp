// The second subtitle beside the commands that add or remove main rows,
// driven in the editor as a user does it: its texts move with their rows,
// Ctrl+U gives its column back whole, and every such command leaves it
// unsaved, so that leaving the editor and reading another second subtitle
// ask about it first.
#include "secondcolumnclicks.h"

#include "editor/fileneve.h"

#include <QCheckBox>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <vector>

namespace sarvo::test {
namespace {

class SecondRows : public SecondSubtitleFiles {
protected:
    void SetUp() override
    {
        SecondSubtitleFiles::SetUp();
        Write("fo.srt", kMain);
        Write("masodik.srt", kSecond);
    }
};

// Main rows deleted, merged and inserted beside a second subtitle: its texts
// move with their rows and Ctrl+U gives its column back whole, count
// included, so that its own cell commands reach every text again. A row
// command marks it unsaved: after the main subtitle's Ctrl+S the close
// question asks about it, and "Igen" saves an entry for every main row.
TEST_F(SecondRows, DeleteMergeInsertAndTheirUndoKeepTheColumnInStep)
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
// A row of the main subtitle: the text cell of a record, current after a click.
void ClickText(TFelirat* editor, int recNo)
{
    ClickCell(editor, recNo, 3);
}

// Clicks a button of the editor that ends with a plain message, and answers it.
void Press(TFelirat* editor, const char* name)
{
    AnswerBox(QMessageBox::Ok);
    Click(qobject_cast<QPushButton*>(editor->Component(name)));
}

// Saves the second subtitle under a name of its own.
void SaveSecond(TFelirat* editor, const char* name)
{
    BoxSeen confirmation;
    NameAndConfirm(name, &confirmation);
    editor->MentesMF->trigger();
    ASSERT_EQ(confirmation.line1, "A file-t elmentettem!");
}

// Every command that adds or removes main rows leaves the second subtitle
// unsaved, also once the main subtitle is saved: reading another second
// subtitle asks about it first.
TEST_F(SecondRows, EveryRowCommandLeavesTheSecondSubtitleUnsaved)
{
    const char* const rows = "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                             "2\r\n00:00:03,000 --> 00:00:04,000\r\n(nevetés)\r\n\r\n"
                             "3\r\n00:00:05,000 --> 00:00:09,000\r\n"
                             "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh\r\n\r\n"
                             "4\r\n00:00:10,000 --> 00:00:11,000\r\n<font color=red>Négy</font>\r\n\r\n"
                             "5\r\n00:00:12,000 --> 00:00:13,000\r\nÖt";
    struct Case {
        const char* name;
        // What comes before the command, its changes saved after it.
        std::function<void(TFelirat*)> before;
        std::function<void(TFelirat*)> command;
        int wantRows;
    };
    const auto nothing = [](TFelirat*) {};
    const Case cases[] = {
        {"insert at the end", nothing, [](TFelirat* e) { Click(e->Bbeszuras); }, 6},
        {"insert after the current row", nothing,
         [](TFelirat* e) {
             ClickText(e, 2);
             QTest::mousePress(e->Belemoge, Qt::LeftButton);
             ClickMenuItem(e->PopupMenuEM, e->pmsormoge);
         },
         6},
        {"delete without the question", nothing,
         [](TFelirat* e) {
             Click(e->CBdelete);
             ClickText(e, 3);
             Click(e->Btorles);
         },
         4},
        {"the grid's Delete key", nothing,
         [](TFelirat* e) {
             ClickText(e, 2);
             AnswerBox(QMessageBox::Yes);
             QTest::keyClick(e->racs, Qt::Key_Delete);
         },
         4},
        {"ÖV-", nothing,
         [](TFelirat* e) {
             ClickText(e, 2);
             Click(e->Bovm);
         },
         4},
        {"ŰST",
         [](TFelirat* e) {
             Click(e->cburessor);
             Click(e->Bbeszuras);
             Click(e->cburessor);
         },
         [](TFelirat* e) { Press(e, "Busor"); }, 5},
        {"N", nothing, [](TFelirat* e) { Press(e, "Bhangutanzo"); }, 4},
        {"the all-in-one clean-up", nothing, [](TFelirat* e) { Press(e, "BOsszes"); }, 4},
        {"the aggressive line break", nothing,
         [](TFelirat* e) {
             AnswerBox(QMessageBox::Ok);
             e->agressziv->trigger();
         },
         6},
        {"cut + insert + paste", nothing,
         [](TFelirat* e) {
             ClickText(e, 1);
             QTextCursor cursor = e->szoveg->textCursor();
             cursor.setPosition(1);
             cursor.setPosition(3, QTextCursor::KeepAnchor);
             e->szoveg->setTextCursor(cursor);
             ChooseFromMenu(e->szoveg->viewport(), e->SzovegPop, e->SzPK1B);
         },
         6},
        {"a second text dropped on the main text", nothing,
         [](TFelirat* e) {
             ClickCell(e, 1, 4);
             DragSecondText(e, 1, 3);
             ClickMenuItem(e->Athuzas, e->Beszrsasorutn1);
         },
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Write("fo.srt", rows);
        Write("harmadik.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nUno");
        QFile::remove(Path("masik_elotte.srt"));
        App().StartFile = Path("fo.srt");
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            LoadSecond(editor);
            c.before(editor);
            editor->Mentes1->trigger();
            SaveSecond(editor, "masik_elotte");
            ASSERT_FALSE(editor->cds.secondTextsChanged);

            c.command(editor);
            EXPECT_EQ(editor->cds.table.totalRowCount(), c.wantRows);
            editor->Mentes1->trigger();
            EXPECT_FALSE(SaveEnabled(editor));

            BoxSeen question;
            WhenModalOpens([&question](QWidget* modal) {
                auto* box = qobject_cast<TKiszoveg*>(modal);
                ASSERT_NE(box, nullptr);
                question = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
                Click(box->Bmegse);
            });
            LoadSecond(editor, "harmadik.srt");
            EXPECT_EQ(question.line1, "A másik felirat módosítva lett!");
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "Uno");
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); });
    }
}

} // namespace
} // namespace sarvo::test
