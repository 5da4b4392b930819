// The aggressive line break, the detailed search and the search and replace,
// driven in the editor as a user does it.
#include "editorclicks.h"
#include "programfixture.h"
#include "whenmodal.h"

#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "tools/search_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <string>
#include <vector>

namespace sarvo::test {
namespace {

// Drives the subtitle editor through the main menu as a user would, checking the aggressive line
// break, the detailed search window and the search and replace window. Each test hands InEditor
// its cues and a lambda of steps. InEditor writes the cues to a windows-1250 .srt file in a
// temporary directory, scripts the modal windows that open in turn, runs the steps inside the
// editor and then closes it. A box raised during the steps is answered in advance through
// WhenModalOpens, by AnswerPlain, AnswerBox or an inline lambda, so that call must come before the
// action that opens the box. Results are read back from the editor's row table, its Rows view, the
// change list lines and the saved file.
QString u8(const char* text)
{
    // Test texts hold Hungarian letters as UTF-8 literals, and this turns them into QString so
    // they compare equal to widget texts.
    return QString::fromUtf8(text);
}

// Collects the text column of every row, from index 0 to totalRowCount, as UTF-8 std::string, so a
// whole table can be compared against one vector literal.
std::vector<std::string> Texts(TFelirat* editor)
{
    std::vector<std::string> out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out.push_back(t.valueAt(row, kSzoveg).toStdString());
    return out;
}

// The line break and the replace all write what they changed into this list, and the tests compare
// slices of its lines.
QStringList ListLines()
{
    return ProgramChangeList().lines();
}

// Answers the next plain message with OK and keeps its text.
void AnswerPlain(QString* seen)
{
    WhenModalOpens([seen](QWidget* modal) {
        // The assert fails the test when the next modal is not a QMessageBox, for example when it
        // is one of the program's own boxes.
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        *seen = box->text();
        // Clicking OK closes the box and lets the call that opened it return, so the text is
        // already stored when that call comes back.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// Answers the next box of the program with OK and keeps what it said.
void AnswerBox(BoxSeen* seen)
{
    // Works like AnswerPlain, but for the program's own box type, and keeps its caption and both
    // text lines.
    WhenModalOpens([seen](QWidget* modal) {
        auto* box = qobject_cast<TKiszoveg*>(modal);
        ASSERT_NE(box, nullptr);
        *seen = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
        QTest::mouseClick(box->Bok, Qt::LeftButton);
    });
}

void ClearAndType(QLineEdit* edit, const QString& text)
{
    // Clearing first makes the typed text replace the old text instead of being added at the
    // cursor.
    edit->clear();
    TypeText(edit, text);
}

// One subtitle: start and end times in the .srt form HH:MM:SS,mmm, and the text, where the tests
// use | in the places the editor's rows show a line break.
struct Cue {
    const char* start;
    const char* end;
    const char* text;
};

// Each test owns a temporary directory, and that directory becomes the program's subtitle
// directory for the run.
class SearchTools : public ProgramTest {
protected:
    /// Writes the rows as a time-based file, opens it in the editor, runs
    /// the steps and closes the editor without the save question.
    void InEditor(const std::vector<Cue>& cues, const std::function<void(TFelirat*)>& steps,
                  QStringList* problems = nullptr)
    {
        // Without the temporary directory there is no place to write the file the editor must
        // open.
        ASSERT_TRUE(files_.isValid());
        QString text;
        int number = 1;
        for (const Cue& cue : cues)
            text += QStringLiteral("%1\r\n%2 --> %3\r\n%4\r\n\r\n")
                        .arg(number++)
                        .arg(u8(cue.start), u8(cue.end), u8(cue.text));
        QFile file(files_.filePath(QStringLiteral("proba.srt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is written in windows-1250, the same encoding the save check uses later when it
        // looks for expected bytes.
        QStringEncoder encode("windows-1250");
        file.write(encode(text));
        file.close();
        // Points the program at the temporary directory so its file chooser lists proba.srt.
        App().SubtitleDir = files_.path();

        ShowMainMenu();
        // One handler for each modal window type the run opens: the chooser, the problem list when
        // asked for, and the editor.
        UiScript script;
        script.OnModal<TKereses>([](TKereses* window) { OpenFromList(window, QStringLiteral("proba.srt")); });
        // A file with rows the reader lists shows the list before the editor.
        if (problems)
            script.OnModal<THibaki>([problems](THibaki* list) {
                // Copies every row of the reader's problem list into the caller's list, then
                // Button1 closes it so the editor can open.
                for (int i = 0; i < list->LBhiba->model()->rowCount(); ++i)
                    *problems << list->LBhiba->model()->index(i, 0).data().toString();
                Click(list->Button1);
            });
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            // Every cue must have been read as a row, otherwise the steps would run against a
            // table the test did not intend.
            ASSERT_EQ(int(Texts(editor).size()), int(cues.size()));
            // The user goes on once the editor is back in front.
            editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            steps(editor);
            // Ticking Cbki before Bki is what lets the editor close even when the steps left
            // unsaved changes.
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        // The click on the main form's BitBtn3 opens the first modal window, and the handlers take
        // over from there.
        script.Run([] { Click(FoForm->BitBtn3); }, 20000);
    }

    QTemporaryDir files_;
};

// Eight nine-letter words joined by seven blanks make 8*9+7 = 79 characters, too long for one row,
// so the line break divides it.
const char* const kLong79 = "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh";

TEST_F(SearchTools, AggressiveLineBreakDividesBreaksAndLists)
{
    InEditor({{"00:00:10,000", "00:00:14,000", kLong79},
              {"00:00:15,000", "00:00:16,000", "Rövid"},
              {"00:00:20,000", "00:00:21,000", "aaaaaaaaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbbbbbb"},
              {"00:00:22,000", "00:00:23,000", "Egy|kettő|három"}},
             [this](TFelirat* editor) {
                 // Row 2 is made current so the test can check which row number is current after
                 // rows are inserted above it.
                 ClickRow(editor, 2);
                 EXPECT_TRUE(editor->agressziv->isEnabled());
                 EXPECT_FALSE(SaveEnabled(editor));
                 QString message;
                 AnswerPlain(&message);
                 // The trigger returns only once the answered message box has closed.
                 editor->agressziv->trigger();
                 // The long row counts both its lines broken and its division.
                 EXPECT_EQ(message, u8("Ennyi sort módosítottam: \nEgysoros: 4\nKétsoros: 0\nHáromsoros: 1\n"
                                       "További információ a Lista gomb alatt!"));
                 // The 10 to 14 s row is split at 12 s into two 2-second rows, each with two words
                 // per line. The comma row is broken after its comma, the three-line row is joined
                 // into one line with blanks, and the short row is left alone.
                 EXPECT_EQ(Rows(editor),
                           (std::vector<std::string>{
                               "00:00:10,000-00:00:12,000 aaaaaaaaa bbbbbbbbb|ccccccccc ddddddddd ",
                               "00:00:12,000-00:00:14,000 eeeeeeeee fffffffff|ggggggggg hhhhhhhhh",
                               "00:00:15,000-00:00:16,000 Rövid",
                               "00:00:20,000-00:00:21,000 aaaaaaaaaaaaaaaaaaaaaaaa,|bbbbbbbbbbbbbbbbbbbbbbbb",
                               "00:00:22,000-00:00:23,000 Egy kettő három",
                           }));
                 EXPECT_TRUE(SaveEnabled(editor));
                 // Row number 2 now holds the second half of the divided row, not the short row
                 // that was current before the run.
                 EXPECT_EQ(editor->cds.table.recNo(), 2) << "back on the row number that was current";
                 EXPECT_EQ(editor->cds.counters, (MarkCounters{0, 0}));
                 const QStringList lines = ListLines();
                 // The size is checked first so the slice below cannot run past the end.
                 ASSERT_GE(lines.size(), 7);
                 // The list starts with an empty line and then holds an entry for each changed
                 // row; the entry for row 5 is the joined row.
                 EXPECT_EQ(lines.mid(0, 4), (QStringList{QString(), u8("Javítás jellege: 1 soros"),
                                                         u8("Melyik sorban volt: 1"), u8("Miből:")}));
                 EXPECT_TRUE(lines.contains(u8("Melyik sorban volt: 5")));

                 // Saved as the rows now stand.
                 editor->Mentes1->trigger();
                 EXPECT_FALSE(editor->Bmentes->isEnabled());
                 QFile saved(files_.filePath(QStringLiteral("proba.srt")));
                 ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
                 const QByteArray bytes = saved.readAll();
                 QStringEncoder encoder("windows-1250");
                 // Expected texts are turned into the same windows-1250 bytes the file holds, so
                 // the check compares byte for byte.
                 auto encode = [&encoder](const QString& text) { return QByteArray(encoder(text)); };
                 EXPECT_TRUE(bytes.contains(encode(u8("2\r\n00:00:12,000 --> 00:00:14,000\r\n"
                                                      "eeeeeeeee fffffffff\r\nggggggggg hhhhhhhhh\r\n\r\n"
                                                      "3\r\n00:00:15,000 --> 00:00:16,000\r\nRövid\r\n"))))
                     << bytes.toStdString();
                 EXPECT_TRUE(bytes.contains(encode(u8("5\r\n00:00:22,000 --> 00:00:23,000\r\nEgy kettő három"))));

                 // A second run finds nothing more to do.
                 AnswerPlain(&message);
                 editor->agressziv->trigger();
                 EXPECT_EQ(message, u8("Nem találtam módosítani való sort!"));
                 EXPECT_EQ(editor->cds.table.recordCount(), 5);
             });
}

// A row divided without a line broken is in none of the counts; the run
// still says it changed rows, and the change can be saved.
TEST_F(SearchTools, AggressiveLineBreakReportsADivisionItDoesNotCount)
{
    // A 10-second row with three lines, the middle one 45 characters long; the run divides it into
    // three rows without breaking a line, so every count stays at zero.
    const std::string text = "Rövid|" + std::string(45, 'x') + "|vége";
    InEditor({{"00:00:00,000", "00:00:10,000", text.c_str()}}, [](TFelirat* editor) {
        ASSERT_FALSE(SaveEnabled(editor));
        QString message;
        AnswerPlain(&message);
        editor->agressziv->trigger();
        EXPECT_EQ(message, u8("Ennyi sort módosítottam: \nEgysoros: 0\nKétsoros: 0\nHáromsoros: 0\n"
                              "További információ a Lista gomb alatt!"));
        EXPECT_EQ(editor->cds.table.recordCount(), 3);
        EXPECT_TRUE(SaveEnabled(editor));
    });
}

// A row that ends before it starts (the reader lists it and keeps it) cannot
// share its time span: the line break leaves it as it is, the change list
// names it with the reason, and the closing message counts it.
TEST_F(SearchTools, AggressiveLineBreakListsARowItCannotDivide)
{
    // Passing this list makes InEditor expect the reader's problem list before the editor opens.
    QStringList problems;
    InEditor(
        {{"00:00:10,000", "00:00:11,000", "Rövid"}, {"00:00:20,000", "00:00:19,000", kLong79}},
        [](TFelirat* editor) {
            // The rows are kept so the test can show the run left the row whose end comes before
            // its start exactly as it was.
            const std::vector<std::string> before = Rows(editor);
            QString message;
            AnswerPlain(&message);
            editor->agressziv->trigger();
            EXPECT_EQ(message, u8("Ennyi sort módosítottam: \nEgysoros: 0\nKétsoros: 0\nHáromsoros: 0\n"
                                  "Fel nem osztott sor: 1\nTovábbi információ a Lista gomb alatt!"));
            EXPECT_EQ(Rows(editor), before);
            EXPECT_EQ(ListLines(),
                      (QStringList{QString(), u8("Javítás jellege: 1 soros"), u8("Melyik sorban volt: 2"), u8("Miből:"),
                                   u8("00:00:20,000-->00:00:19,000"), u8(kLong79),
                                   u8("Nem osztottam fel, mert a befejező értéke kisebb, mint a kezdő értéke!")}));
        },
        &problems);
    // The problem list was read while the file opened, before the steps ran.
    EXPECT_TRUE(problems.contains(u8("A hibás sor: 00:00:20,000 --> 00:00:19,000")));
}

TEST_F(SearchTools, DetailedSearchFindsAndKeepsTheTypedText)
{
    InEditor({{"00:00:01,000", "00:00:02,000", "Első sor"},
              {"00:00:03,000", "00:00:04,000", "alma al"},
              {"00:00:05,000", "00:00:06,000", "jó|reggelt"},
              {"00:00:07,000", "00:00:08,000", "ANNA"},
              {"00:00:09,000", "00:00:10,000", "vége"}},
             [](TFelirat* editor) {
                 // Text typed into the quick search is what the detailed window starts with.
                 TypeText(editor->Ekereses, u8("vég"));
                 Click(editor->BKreszletes);
                 // The detailed window is not modal, so the test waits for it to show instead of
                 // scripting it through WhenModalOpens.
                 TReszletesK* window = ReszletesK;
                 ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
                 EXPECT_FALSE(window->isModal());
                 EXPECT_EQ(window->windowTitle(), u8("Részletes keresés"));
                 EXPECT_EQ(window->ERkereses->text(), u8("vég")) << "the quick search's text is taken";

                 ClearAndType(window->ERkereses, u8("anna"));
                 // Return runs the search; lowercase anna finds the row ANNA because letter case
                 // is folded.
                 QTest::keyClick(window->ERkereses, Qt::Key_Return);
                 EXPECT_EQ(editor->cds.table.recNo(), 4) << "letter case folded";
                 EXPECT_EQ(editor->szoveg->toPlainText(), u8("ANNA"));

                 // Nothing further: the box, the row stays, the text typed here stays.
                 // The window manager hands the activation back to the editor
                 // some time after the box has closed: the window stays open.
                 ClearAndType(window->ERkereses, u8("semmi"));
                 BoxSeen seen;
                 // Besides answering the box, the handler hands activation back to the editor 30
                 // ms later, the way a window manager might. The 200 ms wait further down lets
                 // that happen before the test checks that the window is still open.
                 WhenModalOpens([&seen, editor](QWidget* modal) {
                     auto* box = qobject_cast<TKiszoveg*>(modal);
                     ASSERT_NE(box, nullptr);
                     seen = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
                     QTest::mouseClick(box->Bok, Qt::LeftButton);
                     QTimer::singleShot(30, editor, [editor] { editor->activateWindow(); });
                 });
                 Click(window->Bkeresok);
                 EXPECT_EQ(seen.caption, u8("Információ"));
                 EXPECT_EQ(seen.line1, u8("Nincs (több) ilyen: "));
                 EXPECT_EQ(seen.line2, u8("semmi"));
                 EXPECT_EQ(editor->cds.table.recNo(), 4);
                 QTest::qWait(200);
                 EXPECT_TRUE(window->isVisible());
                 EXPECT_EQ(window->ERkereses->text(), u8("semmi"));

                 // An empty search text finds nothing.
                 window->ERkereses->clear();
                 AnswerBox(&seen);
                 QTest::keyClick(window->ERkereses, Qt::Key_Return);
                 EXPECT_EQ(seen.line1, u8("Nincs (több) ilyen: "));
                 EXPECT_EQ(editor->cds.table.recNo(), 4);

                 // Backwards, line breaks as blanks.
                 Click(window->cbvissza);
                 Click(window->CBsortores2);
                 ClearAndType(window->ERkereses, u8("jó reggelt"));
                 QTest::keyClick(window->ERkereses, Qt::Key_Return);
                 EXPECT_EQ(editor->cds.table.recNo(), 3);

                 // Whole words: 'al' stands inside 'alma' first.
                 Click(window->CBsortores2);
                 Click(window->cbteljes);
                 ClearAndType(window->ERkereses, u8("al"));
                 AnswerBox(&seen);
                 QTest::keyClick(window->ERkereses, Qt::Key_Return);
                 EXPECT_EQ(seen.line2, u8("al"));
                 EXPECT_EQ(editor->cds.table.recNo(), 3);

                 // Esc closes; Ctrl+R shows it again with the quick search's text.
                 QTest::keyClick(window->ERkereses, Qt::Key_Escape);
                 EXPECT_FALSE(window->isVisible());
                 // The editor is made active before the Ctrl+R action runs; the window then shows
                 // the quick search text "vég" again, not the last text typed into it.
                 editor->activateWindow();
                 QTest::qWait(30);
                 editor->BMReszker->trigger();
                 ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
                 EXPECT_EQ(window->ERkereses->text(), u8("vég"));
                 EXPECT_TRUE(window->cbteljes->isChecked()) << "the options stay";

                 // A click into the editor closes it.
                 ClickRow(editor, 2);
                 EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 2000));

                 // So does the editor's return from a modal window it opened.
                 editor->BMReszker->trigger();
                 ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
                 // The replace window is closed with Button4 at once, and the detailed window must
                 // be hidden once the editor is back.
                 WhenModalOpens([](QWidget* modal) {
                     auto* replace = qobject_cast<TKeresesCsere*>(modal);
                     ASSERT_NE(replace, nullptr);
                     Click(replace->Button4);
                 });
                 editor->Mkercsere->trigger();
                 EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 2000));
             });
}

TEST_F(SearchTools, SearchAndReplace)
{
    InEditor({{"00:00:01,000", "00:00:02,000", "Első"},
              {"00:00:03,000", "00:00:04,000", "anna és Anna"},
              {"00:00:05,000", "00:00:06,000", "Ő Ma"},
              {"00:00:07,000", "00:00:08,000", "Ma este"},
              {"00:00:09,000", "00:00:10,000", "a"}},
             [](TFelirat* editor) {
                 ClickRow(editor, 1);
                 // The replace window is modal, so all of its steps run in this handler, and the
                 // trigger near the end of the test returns only after Button4 closes it.
                 WhenModalOpens([editor](QWidget* modal) {
                     auto* window = qobject_cast<TKeresesCsere*>(modal);
                     ASSERT_NE(window, nullptr);
                     // The focus checks below need the window to be the active one
                     // (under a window manager the editor may hold the activation
                     // a moment longer).
                     ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000));
                     EXPECT_EQ(window->windowTitle(), u8("Keresés és csere"));
                     // Replace stays disabled until a find succeeds, and the list button stays
                     // disabled until a replace all has run.
                     EXPECT_FALSE(window->Bcsere->isEnabled());
                     EXPECT_FALSE(window->Blistaa->isEnabled());
                     EXPECT_TRUE(window->Emit->hasFocus());

                     // A case-sensitive find, then the replacement of what it found.
                     TypeText(window->Emit, u8("Anna"));
                     // Return in the search field moves the focus to the replacement field, and
                     // Return there moves it to the find button; neither runs a search.
                     QTest::keyClick(window->Emit, Qt::Key_Return);
                     EXPECT_TRUE(window->Emire->hasFocus());
                     TypeText(window->Emire, u8("Béla"));
                     QTest::keyClick(window->Emire, Qt::Key_Return);
                     EXPECT_TRUE(window->Bkskereses->hasFocus());
                     EXPECT_EQ(editor->cds.table.recNo(), 1) << "Enter only moves the focus";
                     // With case sensitivity on, the find lands on the capital Anna in row 2, so
                     // the replacement leaves the lowercase anna before it alone.
                     Click(window->CBknb);
                     Click(window->Bkskereses);
                     EXPECT_EQ(editor->cds.table.recNo(), 2);
                     EXPECT_TRUE(window->Bcsere->isEnabled());
                     Click(window->Bcsere);
                     EXPECT_EQ(Texts(editor)[1], "anna és Béla");
                     EXPECT_TRUE(SaveEnabled(editor));

                     // At the start of the row only.
                     Click(window->CBknb);
                     Click(window->CBelsok);
                     ClearAndType(window->Emit, u8("ma"));
                     Click(window->Bkskereses);
                     EXPECT_EQ(editor->cds.table.recNo(), 4);
                     BoxSeen seen;
                     AnswerBox(&seen);
                     // No later row starts with "ma", so the box shows and replace is disabled
                     // again.
                     Click(window->Bkskereses);
                     EXPECT_EQ(seen.line2, u8("ma"));
                     EXPECT_FALSE(window->Bcsere->isEnabled());
                     Click(window->CBelsok);

                     // Esc does not close this window.
                     QTest::keyClick(window->Emit, Qt::Key_Escape);
                     EXPECT_TRUE(window->isVisible());

                     // Replace all; the replacement holds the search text.
                     ClearAndType(window->Emit, u8("a"));
                     ClearAndType(window->Emire, u8("ba"));
                     QString message;
                     AnswerPlain(&message);
                     Click(window->Bosszes);
                     EXPECT_EQ(message, u8("Ennyit találtam és cseréltem le: 6\n"
                                           "A lista gomb alatt megnézheti, hogy mi változott meg!"));
                     EXPECT_EQ(Texts(editor),
                               (std::vector<std::string>{"Első", "bannba és Bélba", "Ő Mba", "Mba este", "ba"}));
                     EXPECT_EQ(editor->cds.table.recNo(), 4) << "back on the row that was current";
                     EXPECT_TRUE(window->Blistaa->isEnabled());
                     const QStringList lines = ListLines();
                     // Each replacement writes its own four-line entry: an empty line, the row,
                     // the text before and the text after. So 6 replacements give 24 lines, and
                     // the first entry shows row 2 after only its first replacement.
                     ASSERT_EQ(lines.size(), 24);
                     EXPECT_EQ(lines.mid(0, 4), (QStringList{QString(), u8("Melyik sorban volt: 2"),
                                                             u8("Miből: anna és Béla"), u8("Mire  : banna és Béla")}));
                     EXPECT_EQ(lines.mid(20, 4),
                               (QStringList{QString(), u8("Melyik sorban volt: 5"), u8("Miből: a"), u8("Mire  : ba")}));

                     // The list button opens the shared Hibaki list window with its own title, and
                     // its Button1 closes it.
                     WhenModalOpens([](QWidget* list) {
                         EXPECT_EQ(list, Hibaki);
                         EXPECT_EQ(list->windowTitle(), u8("Keresés és csere végeredménye"));
                         EXPECT_FALSE(Hibaki->Label1->isVisible());
                         Click(Hibaki->Button1);
                     });
                     Click(window->Blistaa);

                     // A search text that appears nowhere changes nothing and only gives the
                     // message.
                     AnswerPlain(&message);
                     ClearAndType(window->Emit, u8("nincs ilyen"));
                     Click(window->Bosszes);
                     EXPECT_EQ(message, u8("Nem találtam semmit a megadott szó alapján!"));

                     Click(window->Button2);
                     EXPECT_EQ(editor->cds.table.recNo(), 1);
                     Click(window->Button4);
                 });
                 // Opens the modal replace window, and the handler above runs inside this call.
                 editor->Mkercsere->trigger();
                 EXPECT_FALSE(KeresesCsere->isVisible());

                 // The menu opens it emptied.
                 WhenModalOpens([](QWidget* modal) {
                     auto* window = qobject_cast<TKeresesCsere*>(modal);
                     ASSERT_NE(window, nullptr);
                     EXPECT_TRUE(window->Emit->text().isEmpty());
                     EXPECT_TRUE(window->Emire->text().isEmpty());
                     EXPECT_FALSE(window->Blistaa->isEnabled());
                     Click(window->Button4);
                 });
                 editor->Mkercsere->trigger();
             });
}

} // namespace
} // namespace sarvo::test
