// Row commands, jumps, the quick search, format tags and the row-text
// clipboard, driven in the editor as a user does it.
#include "editorclicks.h"
#include "programfixture.h"
#include "rowshown.h"
#include "whenmodal.h"

#include "editor/filebrowser.h"
#include "editor/filmview.h"
#include "shell/edition.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "subtitle/filetext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTextCursor>
#include <QTextEdit>

#include <string>
#include <vector>

namespace sarvo::test {
namespace {

// The fixture's rows: the second has a line longer than 37 letters, the
// fourth three lines.
const std::vector<std::string> kRows = {
    "00:00:01,000-00:00:02,000 Első",
    "00:00:10,000-00:00:13,000 Ez egy nagyon hosszú sor, több mint harminchét betű",
    "00:00:13,000-00:00:15,000 <i>Árvíztűrő</i>",
    "00:00:16,000-00:00:17,000 egy|kettő|három",
    "00:00:20,000-00:00:22,000 ŐSZI|tükörfúrógép",
};

void ChooseFromGrid(TFelirat* editor, QAction* item)
{
    const QModelIndex cell = editor->ds->index(editor->cds.table.recNo() - 1, 3);
    ChooseFromMenu(editor->racs->viewport(), editor->RacsPM, item, editor->racs->visualRect(cell).center());
}

void AnswerQuestion(QMessageBox::StandardButton answer, QString* seen = nullptr)
{
    WhenModalOpens([answer, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        if (seen)
            *seen = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

void AnswerBox(BoxSeen* seen)
{
    WhenModalOpens([seen](QWidget* modal) {
        auto* box = qobject_cast<TKiszoveg*>(modal);
        ASSERT_NE(box, nullptr);
        *seen = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
        QTest::mouseClick(box->Bok, Qt::LeftButton);
    });
}

void Search(TFelirat* editor, const QString& query)
{
    editor->Ekereses->clear();
    TypeText(editor->Ekereses, query);
    QTest::keyClick(editor->Ekereses, Qt::Key_Return);
}

class RowCommands : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/sorok.srt"), files_.filePath("sorok.srt")));
        App().SubtitleDir = files_.path();
    }

    /// Opens the fixture in the editor and runs the steps on it; the editor
    /// is closed without the save question afterwards.
    void InEditor(const std::function<void(TFelirat*)>& steps)
    {
        ShowMainMenu();
        UiScript script;
        script.OnModal<TKereses>([](TKereses* window) { OpenFromList(window, QStringLiteral("sorok.srt")); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                EXPECT_EQ(Rows(editor), kRows);
                EXPECT_FALSE(SaveEnabled(editor));
                EXPECT_EQ(editor->cds.counters, (MarkCounters{1, 1}));
                steps(editor);
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            });
        script.Run([] { Click(FoForm->BitBtn3); }, 20000);
    }

    QTemporaryDir files_;
};

TEST_F(RowCommands, InsertAtTheEndBeforeAndAfter)
{
    InEditor([](TFelirat* editor) {
        Click(editor->Bbeszuras);
        EXPECT_EQ(Rows(editor).back(), "00:00:22,000-00:00:23,000 ");
        EXPECT_EQ(editor->cds.table.recNo(), 6);
        EXPECT_EQ(editor->kezdes->text(), "00:00:22,000");
        EXPECT_TRUE(SaveEnabled(editor));

        // Before row 2, from the button's own menu.
        ClickRow(editor, 2);
        QTest::mousePress(editor->Belemoge, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->PopupMenuEM->isVisible(); }, 2000));
        QMenu* menu = editor->PopupMenuEM;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(editor->pmsorele).center());
        EXPECT_EQ(Rows(editor)[1], "00:00:10,000-00:00:10,000 ");
        EXPECT_EQ(Rows(editor)[2], kRows[1]);
        EXPECT_EQ(editor->cds.table.recNo(), 2);

        // After row 4 (not the last): both times take its end.
        ClickRow(editor, 4);
        ChooseFromGrid(editor, editor->sormogeRacs);
        EXPECT_EQ(Rows(editor)[4], "00:00:15,000-00:00:15,000 ");
        EXPECT_EQ(editor->cds.table.recNo(), 5);

        // "Beszúráskor: üres sor": start, end and text stay empty.
        Click(editor->cburessor);
        ChooseFromGrid(editor, editor->soreleRacs);
        EXPECT_EQ(Rows(editor)[4], "- ");
        Click(editor->Bbeszuras);
        EXPECT_EQ(Rows(editor).back(), "- ");
        EXPECT_EQ(editor->cds.table.recordCount(), 10);
        EXPECT_EQ(editor->cds.counters, (MarkCounters{1, 1}));
    });
}

TEST_F(RowCommands, DeleteAsksCountsAndEmptiesTheTable)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 2);
        QString question;
        AnswerQuestion(QMessageBox::No, &question);
        Click(editor->Btorles);
        EXPECT_EQ(question, "Tényleg törölni akarja a sort?");
        EXPECT_EQ(Rows(editor), kRows);
        EXPECT_FALSE(SaveEnabled(editor));

        AnswerQuestion(QMessageBox::Yes);
        Click(editor->Btorles);
        EXPECT_EQ(editor->cds.table.recordCount(), 4);
        EXPECT_EQ(Rows(editor)[1], kRows[2]);
        EXPECT_EQ(editor->cds.counters, (MarkCounters{0, 1}));
        EXPECT_EQ(editor->Lbetu->text(), "(0)");
        EXPECT_EQ(editor->Lsor->text(), "(1)");
        EXPECT_TRUE(SaveEnabled(editor));

        // Without the question, down to an empty table.
        Click(editor->CBdelete);
        for (int left = 4; left > 0; --left)
            Click(editor->Btorles);
        EXPECT_EQ(editor->cds.table.recordCount(), 0);
        EXPECT_EQ(editor->cds.counters, (MarkCounters{0, 0}));
        EXPECT_FALSE(editor->Btorles->isEnabled());
        EXPECT_FALSE(editor->Belemoge->isEnabled());

        BoxSeen seen;
        AnswerBox(&seen);
        editor->SorTorlese->trigger();
        EXPECT_EQ(seen.caption, "Sor törlése");
        EXPECT_EQ(seen.line1, "Nincs több sor a file-ban, ezért nem tud törölni!");
        EXPECT_FALSE(editor->Masikfelirat->isEnabled());

        // The first row of the empty table is unsaved work: saving stays on.
        Click(editor->Bbeszuras);
        EXPECT_EQ(Rows(editor), (std::vector<std::string>{"00:00:00,000-00:00:01,000 "}));
        EXPECT_TRUE(SaveEnabled(editor));
        EXPECT_TRUE(editor->Btorles->isEnabled());
        EXPECT_TRUE(editor->Belemoge->isEnabled());
        EXPECT_TRUE(editor->Belso->isVisible());
    });
}

TEST_F(RowCommands, SplitAndEndToStartAtBothEndsOfTheTable)
{
    InEditor([](TFelirat* editor) {
        // Jump to row 3 by number, then "2-2" halves row 2's span.
        TypeText(editor->Eugras, QStringLiteral("3"));
        QTest::keyClick(editor->Eugras, Qt::Key_Return);
        EXPECT_EQ(editor->cds.table.recNo(), 3);
        Click(editor->B22);
        EXPECT_EQ(Rows(editor)[1], "00:00:10,000-00:00:11,500 " + kRows[1].substr(26));
        EXPECT_EQ(Rows(editor)[2], "00:00:11,500-00:00:15,000 <i>Árvíztűrő</i>");
        EXPECT_EQ(editor->cds.table.recNo(), 3);
        EXPECT_EQ(editor->focusWidget(), editor->racs);
        EXPECT_TRUE(SaveEnabled(editor));
        Click(editor->B12);
        EXPECT_EQ(Rows(editor)[1].substr(0, 25), "00:00:10,000-00:00:10,500");
        Click(editor->B21);
        EXPECT_EQ(Rows(editor)[1].substr(0, 25), "00:00:10,000-00:00:10,333");

        // On the first row "1-2" divides the first row's span with the
        // second row, which becomes current.
        Click(editor->Belso);
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        Click(editor->B12);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:01,333 Első");
        EXPECT_EQ(Rows(editor)[1].substr(0, 25), "00:00:01,333-00:00:10,333");
        EXPECT_EQ(editor->cds.table.recNo(), 2);
        EXPECT_EQ(editor->kezdes->text(), "00:00:01,333");

        // "G" on the last row: its own start takes its end.
        Click(editor->Butolso);
        EXPECT_EQ(editor->cds.table.recNo(), 5);
        Click(editor->Bvegelso);
        EXPECT_EQ(Rows(editor)[4], "00:00:22,000-00:00:22,000 ŐSZI|tükörfúrógép");
        EXPECT_EQ(editor->cds.table.recNo(), 5);
        EXPECT_EQ(editor->kezdes->text(), "00:00:22,000");

        // "G" from row 3: row 4 starts where row 3 ends.
        editor->Eugras->clear();
        TypeText(editor->Eugras, QStringLiteral("3"));
        Click(editor->Bugras);
        Click(editor->Bvegelso);
        EXPECT_EQ(Rows(editor)[3].substr(0, 25), "00:00:15,000-00:00:17,000");
        EXPECT_EQ(editor->cds.table.recNo(), 4);

        // A number beyond the table goes to the last row.
        editor->Eugras->clear();
        TypeText(editor->Eugras, QStringLiteral("9999x"));
        EXPECT_EQ(editor->Eugras->text(), "9999");
        Click(editor->Bugras);
        EXPECT_EQ(editor->cds.table.recNo(), 5);
    });
}

TEST_F(RowCommands, MergeIntoThePreviousRow)
{
    InEditor([](TFelirat* editor) {
        QString said;
        AnswerQuestion(QMessageBox::Ok, &said);
        Click(editor->Bov);
        EXPECT_EQ(said, "Csak a 2. sortól lehet ilyen műveletet végrehajtani!");
        EXPECT_EQ(Rows(editor), kRows);

        ClickRow(editor, 3);
        Click(editor->Bov); // the long row takes the italic one
        EXPECT_EQ(editor->cds.table.recordCount(), 4);
        EXPECT_EQ(Rows(editor)[1], "00:00:10,000-00:00:15,000 " + kRows[1].substr(26) + "|<i>Árvíztűrő</i>");
        EXPECT_EQ(editor->cds.table.recNo(), 2);
        EXPECT_EQ(editor->szoveg->toPlainText(), QString::fromStdString(kRows[1].substr(26)) + "\n<i>Árvíztűrő</i>");

        ClickRow(editor, 4);
        Click(editor->Bovm); // the three-line row takes the last one, as dialogue
        EXPECT_EQ(Rows(editor).back(), "00:00:16,000-00:00:22,000 - egy|kettő|három|- ŐSZI|tükörfúrógép");
        EXPECT_EQ(editor->cds.table.recNo(), 3);
        EXPECT_EQ(editor->cds.counters, (MarkCounters{1, 1}));
        EXPECT_EQ(editor->cds.counters, CountMarks(editor->cds.table));
        EXPECT_TRUE(SaveEnabled(editor));
    });
}

// A merge that would leave the previous row ending before it starts shows
// the box naming that row and changes nothing: the rows, the current row,
// the unsaved state and the change log are as they were, so Ctrl+U takes
// back the change made before it.
TEST_F(RowCommands, AMergeThatWouldEndBeforeItStartsChangesNothing)
{
    InEditor([](TFelirat* editor) {
        // Row 3 retimed to run before row 2 (10-13 s).
        ClickRow(editor, 3);
        Retype(editor->kezdes, QStringLiteral("00:00:05,000"));
        Retype(editor->befejezes, QStringLiteral("00:00:06,000"));
        Click(editor->Bertek);
        std::vector<std::string> retimed = kRows;
        retimed[2] = "00:00:05,000-00:00:06,000 <i>Árvíztűrő</i>";
        ASSERT_EQ(Rows(editor), retimed);
        const int changes = editor->cds.table.changeCount();

        for (QPushButton* button : {editor->Bovm, editor->Bov}) {
            SCOPED_TRACE(button->text().toStdString());
            BoxSeen seen;
            AnswerBox(&seen);
            Click(button);
            EXPECT_EQ(seen.caption, "Hiba!");
            EXPECT_EQ(seen.line1, "A 2. sor befejező értéke kisebb lenne, mint a kezdő értéke!");
            EXPECT_EQ(seen.line2, "Nem változtattam semmit!");
            EXPECT_EQ(Rows(editor), retimed);
            EXPECT_EQ(editor->cds.table.recNo(), 3);
            EXPECT_EQ(editor->kezdes->text(), "00:00:05,000");
            EXPECT_EQ(editor->szoveg->toPlainText(), "<i>Árvíztűrő</i>");
            EXPECT_EQ(editor->cds.table.changeCount(), changes);
        }

        // Ctrl+U takes back the retiming, not a part of a merge (the editor
        // is the active window again, as after a click on it).
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->racs, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(Rows(editor), kRows);
    });
}

TEST_F(RowCommands, QuickSearch)
{
    InEditor([](TFelirat* editor) {
        Search(editor, QStringLiteral("TÜKÖR")); // accented capitals fold
        EXPECT_EQ(editor->cds.table.recNo(), 5);
        EXPECT_EQ(editor->szoveg->toPlainText(), "ŐSZI\ntükörfúrógép");

        BoxSeen seen;
        AnswerBox(&seen);
        Click(editor->Bkeresok); // from the last row: nothing more
        EXPECT_EQ(seen.caption, "Információ");
        EXPECT_EQ(seen.line1, "Nincs (több) ilyen: ");
        EXPECT_EQ(seen.line2, "TÜKÖR");
        EXPECT_EQ(editor->cds.table.recNo(), 5);

        Click(editor->Belso);
        seen = {};
        AnswerBox(&seen);
        Search(editor, QStringLiteral("kettő három"));
        EXPECT_EQ(editor->cds.table.recNo(), 1); // the line break is between them
        EXPECT_EQ(seen.line2, "kettő három");

        Click(editor->CBsortores);
        Click(editor->CBugras);
        Search(editor, QStringLiteral("kettő három"));
        EXPECT_EQ(editor->cds.table.recNo(), 4);
        seen = {};
        AnswerBox(&seen);
        Search(editor, QStringLiteral("hosszú")); // the search goes on from the hit: no wrap
        EXPECT_EQ(seen.line2, "hosszú");
        EXPECT_EQ(editor->cds.table.recNo(), 4);

        Click(editor->Belso);
        Search(editor, QStringLiteral("KETT"));
        EXPECT_EQ(editor->cds.table.recNo(), 4);
        EXPECT_EQ(editor->focusWidget(), editor->szoveg);
        EXPECT_EQ(editor->szoveg->textCursor().selectedText(), "kett");

        QString refusal;
        AnswerQuestion(QMessageBox::Ok, &refusal);
        Search(editor, QStringLiteral("a|b"));
        EXPECT_EQ(refusal, "Ha be van kapcsolva a \"Sortörés figyelmen kívül hagyása\" gomb\n"
                           "akkor nem használhatja ezt a jelet: \"|\"");
        EXPECT_EQ(editor->cds.table.recNo(), 4);
        EXPECT_FALSE(SaveEnabled(editor));

        editor->BMKeres->trigger();
        EXPECT_EQ(editor->focusWidget(), editor->Ekereses);
    });
}

TEST_F(RowCommands, GridTagsAndClipboard)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 1);
        ChooseFromGrid(editor, editor->dolt);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:02,000 <i>Első</i>");
        EXPECT_TRUE(SaveEnabled(editor));
        ChooseFromGrid(editor, editor->dolt); // checked now: the tags go
        EXPECT_EQ(Rows(editor)[0], kRows[0]);
        ChooseFromGrid(editor, editor->dolt2);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:02,000 <i>Első");
        ChooseFromGrid(editor, editor->dolt2);
        EXPECT_EQ(Rows(editor)[0], kRows[0]);
        ChooseFromGrid(editor, editor->Vastagitott);
        ChooseFromGrid(editor, editor->Alahuzott);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:02,000 <u><b>Első</b></u>");
        ChooseFromGrid(editor, editor->osszesel);
        EXPECT_EQ(Rows(editor)[0], kRows[0]);

        EXPECT_FALSE(editor->Beillesztes->isEnabled());
        ClickRow(editor, 3);
        ChooseFromGrid(editor, editor->Kivagas);
        EXPECT_EQ(Rows(editor)[2], "00:00:13,000-00:00:15,000 ");
        EXPECT_EQ(App().RowClipboard, "<i>Árvíztűrő</i>");
        ClickRow(editor, 1);
        ChooseFromGrid(editor, editor->Beillesztes);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:02,000 <i>Árvíztűrő</i>");
        ClickRow(editor, 2);
        ChooseFromGrid(editor, editor->Masolas);
        EXPECT_EQ(Rows(editor)[1], kRows[1]);
        ClickRow(editor, 3);
        ChooseFromGrid(editor, editor->Beillesztes);
        EXPECT_EQ(Rows(editor)[2], "00:00:13,000-00:00:15,000 " + kRows[1].substr(26));
        EXPECT_EQ(editor->cds.counters, (MarkCounters{2, 1})); // the pasted long line is marked
        EXPECT_EQ(editor->Lbetu->text(), "(2)");
    });
}

// Selects a part of the memo's text by positions.
void SelectInMemo(QTextEdit* memo, int from, int to)
{
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

TEST_F(RowCommands, MemoSelectionCutPasteAndTags)
{
    InEditor([](TFelirat* editor) {
        QTextEdit* memo = editor->szoveg;
        ClickRow(editor, 4);
        // Nothing selected, nothing in the clipboard: only the menu opens.
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, memo->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(memo->viewport(), &event);
        ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->SzovegPop->isVisible(); }, 2000));
        for (QAction* item : {editor->SzPK1B, editor->SzPK, editor->SzPM, editor->SzPB, editor->kszd})
            EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        editor->SzovegPop->hide();

        // Lines two and three of "egy|kettő|három" cut: the first line keeps
        // no trailing break.
        SelectInMemo(memo, 3, 15);
        ChooseFromMenu(memo->viewport(), editor->SzovegPop, editor->SzPK);
        EXPECT_EQ(App().RowClipboard, "|kettő|három");
        EXPECT_EQ(Rows(editor)[3], "00:00:16,000-00:00:17,000 egy");
        EXPECT_EQ(editor->cds.counters, (MarkCounters{1, 0}));
        EXPECT_TRUE(SaveEnabled(editor));

        ClickRow(editor, 1);
        SelectInMemo(memo, 4, 4);
        ChooseFromMenu(memo->viewport(), editor->SzovegPop, editor->SzPB);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:02,000 Első|kettő|három");
        EXPECT_EQ(editor->cds.counters, (MarkCounters{1, 1}));

        // Tag a selection.
        SelectInMemo(memo, 5, 10);
        ChooseFromMenu(memo->viewport(), editor->SzovegPop, editor->kszv);
        EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:02,000 Első|<b>kettő</b>|három");

        // Cut the last word into a new row right after.
        ClickRow(editor, 5);
        SelectInMemo(memo, 5, 17);
        ChooseFromMenu(memo->viewport(), editor->SzovegPop, editor->SzPK1B);
        EXPECT_EQ(editor->cds.table.recordCount(), 6);
        EXPECT_EQ(Rows(editor)[4], "00:00:20,000-00:00:22,000 ŐSZI");
        EXPECT_EQ(Rows(editor)[5], "00:00:22,000-00:00:23,000 tükörfúrógép");
        EXPECT_EQ(editor->cds.table.recNo(), 6);

        // Cutting the start of an italic row leaves no dangling closing tag.
        ClickRow(editor, 3);
        SelectInMemo(memo, 0, 6);
        ChooseFromMenu(memo->viewport(), editor->SzovegPop, editor->SzPK);
        EXPECT_EQ(Rows(editor)[2], "00:00:13,000-00:00:15,000 íztűrő");
    });
}

// Twelve rows, each from second 2n-1 to 2n; rows 4 and 11 have three lines,
// so "2 sornál hosszabb sorok" shows only them.
QString TwelveRows()
{
    QString out;
    for (int n = 1; n <= 12; ++n) {
        const QString text = n == 4    ? QStringLiteral("Egy\r\nKettő\r\nHárom")
                             : n == 11 ? QStringLiteral("d\r\ne\r\nf")
                                       : QStringLiteral("r%1").arg(n);
        out += QStringLiteral("%1\r\n00:00:%2,000 --> 00:00:%3,000\r\n%4\r\n\r\n")
                   .arg(n)
                   .arg(2 * n - 1, 2, 10, QChar(u'0'))
                   .arg(2 * n, 2, 10, QChar(u'0'))
                   .arg(text);
    }
    return out;
}

/// Clicks the text cell of a stored row (0-based) that the grid shows.
void ClickStoredRow(TFelirat* editor, int row)
{
    const int modelRow = editor->ds->modelRowOf(row);
    ASSERT_GE(modelRow, 0) << "row " << row + 1 << " is not in the grid";
    ClickRow(editor, modelRow + 1);
}

class RowCommandsFiltered : public RowCommands {
protected:
    /// Opens the twelve rows with "2 sornál hosszabb sorok" chosen and runs
    /// the steps; the editor is left without the save question.
    void InFilteredEditor(const std::function<void(TFelirat*)>& steps)
    {
        QFile file(files_.filePath("tizenketto.srt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeFileText(TwelveRows()));
        file.close();
        App().StartFile = file.fileName();
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 12);
            editor->CBszures->setCurrentText(QStringLiteral("2 sornál hosszabb sorok"));
            ASSERT_EQ(editor->ds->rowCount(), 2);
            steps(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); }, 30000);
    }
};

// Under a row filter each command that pairs the current row with the next
// or the previous one takes its neighbour in the table, hidden or not. The
// rows it changes or makes stay in the grid, the panel, the indicator and
// the highlight show the current row, Ctrl+U takes the command back, and a
// move lets the filter hide the rows again.
TEST_F(RowCommandsFiltered, CommandsTakeTheNeighbourInTheTable)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    struct Case {
        const char* name;
        int row; // stored row, 0-based, shown by the filter
        std::function<void(TFelirat*)> command;
        int undos;
        int rowsAfter;
        std::vector<std::pair<int, std::string>> changed; // stored row after the command -> row
        int current;
    };
    const Case cases[] = {
        {"G", 3, [](TFelirat* e) { Click(e->Bvegelso); }, 1, 12, {{4, "00:00:08,000-00:00:10,000 r5"}}, 4},
        {"2-2",
         10,
         [](TFelirat* e) { Click(e->B22); },
         2,
         12,
         {{9, "00:00:19,000-00:00:19,500 r10"}, {10, "00:00:19,500-00:00:22,000 d|e|f"}},
         10},
        {"1-2",
         10,
         [](TFelirat* e) { Click(e->B12); },
         2,
         12,
         {{9, "00:00:19,000-00:00:19,333 r10"}, {10, "00:00:19,333-00:00:22,000 d|e|f"}},
         10},
        {"2-1",
         10,
         [](TFelirat* e) { Click(e->B21); },
         2,
         12,
         {{9, "00:00:19,000-00:00:19,666 r10"}, {10, "00:00:19,666-00:00:22,000 d|e|f"}},
         10},
        {"ÖV", 10, [](TFelirat* e) { Click(e->Bov); }, 2, 11, {{9, "00:00:19,000-00:00:22,000 r10|d|e|f"}}, 9},
        {"ÖV-", 10, [](TFelirat* e) { Click(e->Bovm); }, 2, 11, {{9, "00:00:19,000-00:00:22,000 - r10|- d|e|f"}}, 9},
        {"after",
         3,
         [](TFelirat* e) { ChooseFromGrid(e, e->sormogeRacs); },
         1,
         13,
         {{4, "00:00:08,000-00:00:08,000 "}, {5, "00:00:09,000-00:00:10,000 r5"}},
         4},
        {"after the last shown row",
         10,
         [](TFelirat* e) { ChooseFromGrid(e, e->sormogeRacs); },
         1,
         13,
         {{11, "00:00:22,000-00:00:22,000 "}, {12, "00:00:23,000-00:00:24,000 r12"}},
         11},
        {"before",
         10,
         [](TFelirat* e) { ChooseFromGrid(e, e->soreleRacs); },
         1,
         13,
         {{10, "00:00:21,000-00:00:21,000 "}, {11, "00:00:21,000-00:00:22,000 d|e|f"}},
         10},
        {"at the end", 3, [](TFelirat* e) { Click(e->Bbeszuras); }, 1, 13, {{12, "00:00:24,000-00:00:25,000 "}}, 12},
    };
    InFilteredEditor([&cases](TFelirat* editor) {
        const std::vector<std::string> original = Rows(editor);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ClickStoredRow(editor, c.row);
            c.command(editor);
            const std::vector<std::string> rows = Rows(editor);
            ASSERT_EQ(int(rows.size()), c.rowsAfter);
            for (const auto& [row, want] : c.changed)
                EXPECT_EQ(rows[size_t(row)], want) << row + 1;
            // The rows the command changed or made are in sight.
            for (int row = 0; row < c.rowsAfter; ++row) {
                const bool changed = row < int(original.size()) ? rows[size_t(row)] != original[size_t(row)] : true;
                const bool shifted = c.rowsAfter != int(original.size()) && row > c.current;
                if (changed && !shifted) {
                    EXPECT_GE(editor->ds->modelRowOf(row), 0) << "row " << row + 1 << " is out of sight";
                }
            }
            EXPECT_EQ(editor->cds.table.currentRow(), c.current);
            ExpectOneRowShown(editor);
            EXPECT_TRUE(SaveEnabled(editor));

            ASSERT_TRUE(QTest::qWaitForWindowActive(editor)); // after a pop-up menu too
            for (int i = 0; i < c.undos; ++i)
                QTest::keyClick(editor->racs, Qt::Key_U, Qt::ControlModifier);
            EXPECT_EQ(Rows(editor), original);
            ExpectOneRowShown(editor);

            ClickStoredRow(editor, 3); // the user moves: the filter decides again
            EXPECT_EQ(editor->ds->rowCount(), 2);
            ExpectOneRowShown(editor);
        }

        // The merge as saved: row 10 takes row 11, rows 4 and 12 as they were.
        ClickStoredRow(editor, 10);
        Click(editor->Bov);
        editor->Mentes1->trigger();
        QFile saved(App().SubtitlePath);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_TRUE(
            bytes.contains("10\r\n00:00:19,000 --> 00:00:22,000\r\nr10\r\nd\r\ne\r\nf\r\n\r\n11\r\n00:00:23,000"));
        EXPECT_TRUE(bytes.contains(
            EncodeFileText(u"4\r\n00:00:07,000 --> 00:00:08,000\r\nEgy\r\nKettő\r\nHárom\r\n\r\n5\r\n")));
    });
}

// "Kivágás + 1 sor beszúrása + beillesztés" under a filter: the cut text goes
// into a new row right after its own row, not before the next shown row.
TEST_F(RowCommandsFiltered, CutIntoANewRowRightAfterItsRow)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    InFilteredEditor([](TFelirat* editor) {
        const std::vector<std::string> original = Rows(editor);
        ClickStoredRow(editor, 3);
        QTextEdit* memo = editor->szoveg;
        ASSERT_EQ(memo->toPlainText(), QStringLiteral("Egy\nKettő\nHárom"));
        SelectInMemo(memo, 10, 15);
        ChooseFromMenu(memo->viewport(), editor->SzovegPop, editor->SzPK1B);
        const std::vector<std::string> rows = Rows(editor);
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_EQ(rows[3], "00:00:07,000-00:00:08,000 Egy|Kettő");
        EXPECT_EQ(rows[4], "00:00:08,000-00:00:08,000 Három");
        EXPECT_EQ(rows[5], original[4]);
        EXPECT_EQ(rows[11], original[10]);
        EXPECT_EQ(editor->cds.table.currentRow(), 4);
        EXPECT_GE(editor->ds->modelRowOf(3), 0); // the row cut from stays in sight too
        ExpectOneRowShown(editor);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor)); // back from the pop-up menu: Ctrl+U reaches the editor
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(editor->racs, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(Rows(editor), original);
        ExpectOneRowShown(editor);
    });
}

// A film whose controls are shown: records what the row commands ask of
// its time cache.
class RecordingFilm final : public FilmView {
public:
    RecordingFilm(QWidget* picture, QStringList* calls) : picture_(picture), calls_(calls) {}
    QWidget* widget() override { return picture_; }
    bool isOpen() const override { return true; }
    void stop() override {}
    void stopOverlay() override {}
    void pause() override {}
    void rewriteClock(TimeMode) override {}
    bool controlsShown() const override { return true; }
    void CacheRowStart(int recNo) override { *calls_ << QStringLiteral("start %1").arg(recNo); }
    void CacheRowEnd(int recNo) override { *calls_ << QStringLiteral("end %1").arg(recNo); }
    void RecacheTimesFrom(int recNo, bool pauseOverlay) override
    {
        *calls_ << QStringLiteral("recache %1%2").arg(recNo).arg(pauseOverlay ? " paused" : "");
    }
    void ShowOverlayRow(int recNo, bool force) override
    {
        *calls_ << QStringLiteral("overlay %1%2").arg(recNo).arg(force ? " now" : "");
    }

private:
    QWidget* picture_;
    QStringList* calls_;
};

TEST_F(RowCommands, FilmTimeCacheFollowsTheRows)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "no film in the text-only edition";
    QStringList calls;
    InEditor([&](TFelirat* editor) {
        editor->film = std::make_unique<RecordingFilm>(editor->film->widget(), &calls);
        Click(editor->CBdelete);
        Click(editor->Bbeszuras); // row 6
        ClickRow(editor, 3);
        ChooseFromGrid(editor, editor->soreleRacs);  // new row 3
        ChooseFromGrid(editor, editor->sormogeRacs); // new row 4
        Click(editor->Btorles);                      // row 4 again
        Click(editor->B22);                          // rows 3 and 4
        ClickRow(editor, 1);
        Click(editor->Bvegelso); // row 2 starts
        Click(editor->Bov);      // into row 1
        Click(editor->B21);      // rows 1 and 2, from the first row
        Click(editor->Butolso);
        Click(editor->Bvegelso); // the last row starts at its end
    });
    EXPECT_EQ(calls, QStringList({"start 6", "end 6", "recache 3 paused", "recache 4 paused", "recache 4", "end 3",
                                  "start 4", "start 2", "recache 1", "overlay 1 now", "end 1", "start 2", "start 6"}));
}

} // namespace
} // namespace sarvo::test
