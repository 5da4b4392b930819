// The editor's keys, marks and states as a user meets them: Enter on
// buttons, pasting, the save mark, and what each load leaves enabled.
#include "programfixture.h"

#include "editor/filebrowser.h"
#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "subtitle/filetext.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>

namespace sarvo::test {
namespace {

// Fixture whose tests each get a fresh temporary folder holding copies of three fixture subtitles,
// with the program's subtitle folder pointed at it; the helpers write extra files there and pick
// files from the open-file window.
class EditorState : public ProgramTest {
protected:
    void SetUp() override
    {
        // The program fixture is set up before App() is used below, and the copies are made before
        // SubtitleDir points at the folder.
        ProgramTest::SetUp();
        ASSERT_TRUE(films_.isValid());
        // QFile::copy does not overwrite an existing file, so each copy only succeeds because
        // films_ is a new, empty folder for every test.
        for (const char* name : {"film.srt", "hibas.srt", "masik.srt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/") + name, Film(name)));
        App().SubtitleDir = films_.path();
    }

    // Builds a path inside the temporary folder without checking that the file exists, so it also
    // names files that a test has not written, such as nincs.srt.
    QString Film(const char* name) const { return films_.filePath(QString::fromLatin1(name)); }

    // Opens with WriteOnly, which creates the file or truncates it, and writes the text as
    // EncodeFileText encodes it rather than as raw UTF-16.
    void Write(const char* name, const QString& text) const
    {
        QFile file(Film(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeFileText(text));
    }

    /// A time-based file of `rows` one-line rows.
    void WriteRows(const char* name, int rows) const
    {
        // Each row becomes number, time line, text and a blank line; for example, i = 3 gives
        // "3\r\n00:00:03,000 --> 00:00:03,500\r\nSor 3\r\n\r\n".
        QString text;
        for (int i = 1; i <= rows; ++i)
            text += QStringLiteral("%1\r\n00:00:%2,000 --> 00:00:%2,500\r\nSor %1\r\n\r\n")
                        .arg(i)
                        .arg(i, 2, 10, QLatin1Char('0'));
        // With 16 or 20 rows, as the tests use, the second .arg fills both %2 places with a
        // two-digit second, padded with zeros.
        Write(name, text);
    }

    // Like OpenFromList, but it scrolls the item into view first, because visualItemRect of a row
    // outside the viewport would give a point the click cannot reach.
    static void Choose(TKereses* window, const char* name)
    {
        const QList<QListWidgetItem*> found =
            window->filelistbox->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        // The name must match exactly one list entry; the name is printed when it does not.
        ASSERT_EQ(found.size(), 1) << name;
        QListWidget* list = window->filelistbox;
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        // Clicking megnyitas opens the selected file, so the item click above must come first.
        Click(window->megnyitas);
    }

    // Deleted with the fixture, so nothing written by one test is seen by the next.
    QTemporaryDir films_;
};

/// Enter, sent where the keyboard focus is, as the keyboard does.
void PressEnter(QWidget* expected)
{
    // Checks the real focus first, so a test fails when focus is elsewhere instead of sending
    // Enter straight to the widget it expects.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, expected) << (focus ? focus->objectName().toStdString() : "no focus");
    QTest::keyClick(focus, Qt::Key_Return);
}

void ReplaceText(QLineEdit* edit, const char* text)
{
    // Focus is set before Ctrl+A so the select-all and the typed text go to this box, and the
    // typing replaces the selection.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

void PasteWith(QWidget* widget, const QString& clipboard, QKeyCombination keys)
{
    // The clipboard is filled first and then the key combination is sent, so the widget pastes
    // through its own key handling; QKeyCombination carries the key and the modifiers together, as
    // in Qt::CTRL | Qt::Key_V.
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(widget, keys.key(), keys.keyboardModifiers());
}

TEST_F(EditorState, EnterPressesTheFocusedButtonInEveryWindow)
{
    ShowMainMenu();
    // The main window is activated and awaited first, because keys go to the active window and
    // BitBtn2 must hold the focus when Enter is pressed.
    FoForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FoForm));
    FoForm->BitBtn2->setFocus();
    UiScript script;
    // Keys go to the active window: under a window manager a window becomes
    // active a little after it is shown.
    script
        .OnModal<TUjFelirat>([](TUjFelirat* dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            dialog->Button1->setFocus();
            PressEnter(dialog->Button1); // "Time"
        })
        .OnModal<TFelirat>([](TFelirat* editor) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            ASSERT_EQ(editor->beosztas->currentText(), "Time");
            ReplaceText(editor->kezdes, "00:00:05,000");
            PressEnter(editor->kezdes);
            // The box reads "00:00:07,5", Backspace removes the 5 and "50" is typed, so the box
            // holds "00:00:07,50" while the stored end value is expected to read "00:00:07,500".
            ReplaceText(editor->befejezes, "00:00:07,5");
            QTest::keyClick(editor->befejezes, Qt::Key_Backspace);
            QTest::keyClicks(editor->befejezes, "50");
            PressEnter(editor->befejezes);
            // Enter on Bertek applies the typed start and end to the current row, after which
            // Bertek is expected to be disabled.
            PressEnter(editor->Bertek);
            EXPECT_EQ(editor->cds.table.value(kKezdes), "00:00:05,000");
            EXPECT_EQ(editor->cds.table.value(kBefejezes), "00:00:07,500");
            EXPECT_FALSE(editor->Bertek->isEnabled());

            editor->Cbki->setChecked(true);
            editor->Bki->setFocus();
            PressEnter(editor->Bki);
            EXPECT_FALSE(editor->isVisible());
        });
    // The whole chain, new-subtitle dialog, editor and close, is started by Enter on BitBtn2;
    // ended() then shows that the main window finished as well.
    script.Run([] { PressEnter(FoForm->BitBtn2); });
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(EditorState, EnterAnswersTheMessageBoxWithTheFocusedButton)
{
    ShowMainMenu();
    // Filled from the message box in the handler below, so the question can be checked after Run
    // returns.
    BoxSeen question;
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            QTest::keyClicks(editor->szoveg, "x");
            Click(editor->Bki);
            EXPECT_TRUE(editor->isVisible()); // the save was cancelled in the name dialog
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>([&](TKiszoveg* box) {
            // The caption and both text lines are copied before the box is answered, while its
            // widgets still exist.
            question = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            box->Bigen->setFocus();
            PressEnter(box->Bigen);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); });
    script.Run([] { Click(FoForm->BitBtn2); });
    // The first line of the message box must report that the subtitle was changed.
    EXPECT_EQ(question.line1, "A felirat módosítva lett!");
}

TEST_F(EditorState, KeysThatTypeNothingLeaveTheSubtitleUnchanged)
{
    // With StartFile set, ShowMainMenu opens masik.srt straight into the editor, so no
    // new-subtitle dialog appears.
    App().StartFile = Film("masik.srt");
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        // A freshly loaded file has nothing to save, so every key below starts from a clean state.
        ASSERT_FALSE(editor->Bmentes->isEnabled());
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Key quiet[] = {{Qt::Key_Insert, {}},
                             {Qt::Key_F12, {}},
                             {Qt::Key_Alt, Qt::AltModifier},
                             {Qt::Key_Right, {}},
                             {Qt::Key_Shift, Qt::ShiftModifier},
                             {Qt::Key_F12, Qt::ShiftModifier},
                             {Qt::Key_Control, Qt::ControlModifier},
                             {Qt::Key_CapsLock, {}},
                             {Qt::Key_End, {}},
                             {Qt::Key_Delete, {}}}; // at the end: nothing to delete
        // Each key that changes no text must leave both save commands disabled; the key code is
        // printed when a check fails.
        for (const Key& key : quiet) {
            QTest::keyClick(editor->szoveg, key.key, key.modifiers);
            EXPECT_FALSE(editor->Bmentes->isEnabled()) << key.key;
            EXPECT_FALSE(editor->Mentes1->isEnabled()) << key.key;
        }
        EXPECT_EQ(editor->cds.table.value(kSzoveg), "First");
        // Home then Delete removes a real character, "First" becoming "irst", which must update
        // the row and enable both save commands.
        QTest::keyClick(editor->szoveg, Qt::Key_Home);
        QTest::keyClick(editor->szoveg, Qt::Key_Delete);
        EXPECT_EQ(editor->cds.table.value(kSzoveg), "irst");
        EXPECT_TRUE(editor->Bmentes->isEnabled());
        EXPECT_TRUE(editor->Mentes1->isEnabled());
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });
}

TEST_F(EditorState, PastedValuesGoThroughTheKeyFilter)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            // The same three steps run for the start, end and shift boxes, and SCOPED_TRACE names
            // the box that failed.
            for (QLineEdit* edit : {editor->kezdes, editor->befejezes, editor->Emodositas}) {
                SCOPED_TRACE(edit->objectName().toStdString());
                edit->setFocus();
                // Ctrl+A selects what the box already holds, so the paste replaces it rather than
                // adding to it.
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                PasteWith(edit, QStringLiteral("ab:cd"), Qt::CTRL | Qt::Key_V);
                // Only the colon of "ab:cd" passes the filter; likewise "x01:02:03,4y" keeps
                // "01:02:03,4", losing the letters at both ends.
                EXPECT_EQ(edit->text(), ":");
                edit->clear();
                PasteWith(edit, QStringLiteral("x01:02:03,4y"), Qt::SHIFT | Qt::Key_Insert);
                EXPECT_EQ(edit->text(), "01:02:03,4");

                // A dropped text is filtered in the same way.
                edit->clear();
                QMimeData mime;
                mime.setText(QStringLiteral("1a2"));
                const QPointF at(edit->rect().center());
                // The drag-enter event is sent before the drop, as a real drag would send it, so
                // the box handles the drop that follows.
                QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
                QApplication::sendEvent(edit, &enter);
                QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
                QApplication::sendEvent(edit, &drop);
                EXPECT_EQ(edit->text(), "12");
            }
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([] { Click(FoForm->BitBtn2); });
}

TEST_F(EditorState, FrameValuesTakeOnlyDigitsFromAPaste)
{
    ShowMainMenu();
    UiScript script;
    // Button2 picks frame timing, as the Frame check below confirms.
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button2); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            ASSERT_EQ(editor->beosztas->currentText(), "Frame");
            editor->befejezes->clear();
            // In frame mode the colon is filtered out as well, so "12:34" becomes "1234".
            PasteWith(editor->befejezes, QStringLiteral("12:34"), Qt::CTRL | Qt::Key_V);
            EXPECT_EQ(editor->befejezes->text(), "1234");
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([] { Click(FoForm->BitBtn2); });
}

TEST_F(EditorState, CharactersOutsideTheCodePageNeverReachARowUnseen)
{
    ShowMainMenu();
    BoxSeen dropped;
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            // 漢 and ✓ are dropped while the spaces around them stay, giving "a ő  € "; the same
            // filter applies to input-method text, where "✓é" adds only "é".
            TypeText(editor->szoveg, QStringLiteral("a ő 漢 € ✓"));
            EXPECT_EQ(editor->szoveg->toPlainText(), "a ő  € ");
            EXPECT_EQ(editor->cds.table.value(kSzoveg), "a ő  € ");
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("✓é"));
            QApplication::sendEvent(editor->szoveg, &composed);
            EXPECT_EQ(editor->szoveg->toPlainText(), "a ő  € é");
            QTest::keyClick(editor->szoveg, Qt::Key_Backspace);
            EXPECT_EQ(editor->cds.table.value(kSzoveg), "a ő  € ");

            QTest::keyClick(editor->szoveg, Qt::Key_End);
            // Pasted at the end of the text, "x漢y✓z\n2" keeps xyz and 2; the row stores the
            // newline as "|", giving "a ő  € xyz|2".
            PasteWith(editor->szoveg, QStringLiteral("x漢y✓z\n2"), Qt::CTRL | Qt::Key_V);
            EXPECT_EQ(editor->cds.table.value(kSzoveg), "a ő  € xyz|2");
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &dropped));
    script.Run([] { Click(FoForm->BitBtn2); });
    EXPECT_EQ(dropped.line2, "漢✓");
}

TEST_F(EditorState, ReadingASecondSubtitleKeepsTheMainSaveState)
{
    ShowMainMenu();
    UiScript script;
    // BitBtn3 opens the file window first, and choosing masik.srt loads it into the editor.
    script.OnModal<TKereses>([](TKereses* window) { Choose(window, "masik.srt"); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            EXPECT_TRUE(editor->MentM1->isEnabled());
            EXPECT_FALSE(editor->MentesMF->isEnabled());
            ASSERT_FALSE(editor->Bmentes->isEnabled());
            QTest::keyClick(editor->szoveg, Qt::Key_End);
            QTest::keyClicks(editor->szoveg, "!");
            ASSERT_TRUE(editor->Bmentes->isEnabled());

            // Masikfelirat reads a second subtitle into the kSzoveg2 column; it must leave the
            // unsaved main change and enable MentesMF.
            editor->Masikfelirat->trigger();
            Choose(Kereses, "masik.srt");
            EXPECT_EQ(editor->cds.table.valueAt(1, kSzoveg2), "Second");
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            EXPECT_TRUE(editor->Mentes1->isEnabled());
            EXPECT_TRUE(editor->MentesMF->isEnabled());
            EXPECT_TRUE(editor->MentM1->isEnabled());

            // A main subtitle read takes the second one away.
            editor->Cbki->setChecked(true);
            // A read through Btallozas replaces the main subtitle and so clears the second one;
            // Cbki is checked first, as the tests do before closing the editor.
            Click(editor->Btallozas);
            Choose(Kereses, "film.srt");
            EXPECT_FALSE(editor->MentesMF->isEnabled());
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse)) // the first subtitle is not saved
        .OnModal<THibaki>([](THibaki* list) { Click(list->Button1); });
    script.Run([] { Click(FoForm->BitBtn3); });
    // Equal file sizes show that masik.srt was not written back, because the close was answered
    // with Bmegse.
    EXPECT_EQ(QFile(Film("masik.srt")).size(), QFile(QStringLiteral(SARVO_FIXTURES "/editor/masik.srt")).size());
}

TEST_F(EditorState, EachReadSetsTheShiftValueAndEmptiesTheProblemList)
{
    // A two-row frame-based file that is expected to read with no problems.
    Write("keret.sub", QStringLiteral("{0}{10}Egy\r\n{20}{30}Ketto"));
    // Before any load, the shift box starts out disabled.
    EXPECT_FALSE(Felirat->Emodositas->isEnabled());
    App().StartFile = Film("film.srt");
    UiScript script;
    script
        .OnModal<THibaki>([](THibaki* list) {
            // The load of film.srt must list problems, so the later empty list proves that the
            // next read cleared it.
            EXPECT_GT(list->LBhiba->model()->rowCount(), 0);
            Click(list->Button1);
        })
        .OnModal<TFelirat>([](TFelirat* editor) {
            EXPECT_EQ(editor->Emodositas->text(), "00:00:00,000");
            editor->Cbki->setChecked(true);
            Click(editor->Btallozas);
            Choose(Kereses, "keret.sub");
            // Reading a frame file switches the timing to Frame and resets the shift value from
            // "00:00:00,000" to "0".
            EXPECT_EQ(editor->beosztas->currentText(), "Frame");
            EXPECT_EQ(editor->Emodositas->text(), "0");
            EXPECT_EQ(Hibaki->LBhiba->model()->rowCount(), 0); // a clean read lists nothing
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([this] { ShowMainMenu(); });
}

TEST_F(EditorState, CountLabelsFollowTheMarksAndTheThreshold)
{
    // Row 1 has a 40-letter line, row 2 three lines, row 3 neither.
    Write("jelek.srt", QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\n%1\r\n\r\n"
                                      "2\r\n00:00:03,000 --> 00:00:04,000\r\na\r\nb\r\nc\r\n\r\n"
                                      "3\r\n00:00:05,000 --> 00:00:06,000\r\nTizenegy betu")
                           .arg(QString(40, u'x')));
    App().StartFile = Film("jelek.srt");
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        // Only row 1 has a line of 40 letters and only row 2 has three lines, so each count starts
        // at one.
        EXPECT_EQ(editor->Lbetu->text(), "(1)");
        EXPECT_EQ(editor->Lsor->text(), "(1)");
        Click(editor->Cbtobb);
        EXPECT_TRUE(editor->Lbetu->isVisible());
        // With the threshold at 10, row 3 (index 2) also counts, giving "(2)"; at 37 only the
        // 40-letter row is still over it.
        editor->SEbetu->setValue(10); // "Tizenegy betu" is 13 letters
        EXPECT_EQ(editor->Lbetu->text(), "(2)");
        EXPECT_EQ(editor->cds.table.valueAt(2, kBetu38), "t");
        editor->SEbetu->setValue(37);
        EXPECT_EQ(editor->Lbetu->text(), "(1)");

        // Typing a fourth line into row 3 makes it a three-line row.
        editor->cds.table.moveTo(3);
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        for (const char* line : {"b", "c"}) {
            QTest::keyClick(editor->szoveg, Qt::Key_Return);
            QTest::keyClicks(editor->szoveg, line);
        }
        EXPECT_EQ(editor->Lsor->text(), "(2)");
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });
}

TEST_F(EditorState, LeadingBreakOptionCountsFromTheStartOfARead)
{
    // Both rows start with break marks ("||" and "|"), which the leading-break option is expected
    // to remove on reading.
    Write("torores.sub", QStringLiteral("{0}{10}||Szia\r\n{20}{30}|Ketto"));
    ShowMainMenu();
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button2); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            // The option is turned on in an empty new subtitle, before any read, so the check
            // shows that it still applies to the later read.
            Click(editor->CBfosortores);
            ASSERT_TRUE(editor->CBfosortores->isChecked());
            editor->Cbki->setChecked(true);
            Click(editor->Btallozas);
            Choose(Kereses, "torores.sub");
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Szia");
            EXPECT_EQ(editor->cds.table.valueAt(1, kSzoveg), "Ketto");
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse)); // the new subtitle is not saved
    script.Run([] { Click(FoForm->BitBtn2); });
}

TEST_F(EditorState, AFailedLoadLeavesNothingStaleOnThePanelOrTheGrid)
{
    // Twenty rows are enough for the grid to need a scroll bar, as the first checks confirm.
    WriteRows("hosszu.srt", 20);
    App().StartFile = Film("hosszu.srt");
    BoxSeen failure;
    UiScript script;
    script
        .OnModal<TFelirat>([](TFelirat* editor) {
            editor->cds.table.moveTo(4);
            EXPECT_EQ(editor->Esorszam->text(), "4");
            EXPECT_TRUE(editor->racs->verticalScrollBar()->isVisible());
            editor->Cbki->setChecked(true);
            Click(editor->Btallozas);
            // hibas.srt fails to load; the table must be empty and the row panel cleared, with the
            // letter count reading "0=0 betű".
            Choose(Kereses, "hibas.srt");
            EXPECT_TRUE(editor->cds.table.isEmpty());
            for (QLineEdit* edit : {editor->Esorszam, editor->kezdes, editor->befejezes, editor->kulonbseg})
                EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
            EXPECT_EQ(editor->szoveg->toPlainText(), "");
            EXPECT_EQ(editor->sordarab->text(), "0=0 betű");
            // The scroll bar left over from the twenty-row file must go once the grid is empty.
            EXPECT_FALSE(editor->racs->verticalScrollBar()->isVisible());
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure));
    script.Run([this] { ShowMainMenu(); });
    // The failed load is reported in a box whose caption is "Hiba".
    EXPECT_EQ(failure.caption, "Hiba");
}

TEST_F(EditorState, ASaveHidesTheScrollBarOfAShortGrid)
{
    // Sixteen rows show the scroll bar, but thirteen fit without one.
    WriteRows("hosszu.srt", 16);
    App().StartFile = Film("hosszu.srt");
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        EXPECT_TRUE(editor->racs->verticalScrollBar()->isVisible());
        for (int i = 0; i < 3; ++i) // as the row deletion does, which leaves the bar
            editor->cds.table.deleteRow();
        // The rows are removed straight from the table, so the save commands are enabled by name
        // before the save is triggered.
        editor->SetEnabled({"Bmentes", "Mentes1"}, true);
        editor->Mentes1->trigger();
        EXPECT_EQ(editor->cds.table.recordCount(), 13);
        // After the save the grid has 13 rows and must hide its scroll bar.
        EXPECT_FALSE(editor->racs->verticalScrollBar()->isVisible());
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });
}

TEST_F(EditorState, AFileThatCannotBeOpenedIsExplainedInHungarian)
{
    // A folder named like a subtitle file, so opening it must fail with the folder message.
    ASSERT_TRUE(QDir(films_.path()).mkdir(QStringLiteral("mappa.srt")));
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"nincs.srt", "A file nem létezik!"},
        {"mappa.srt", "Ez egy mappa, nem file!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts only the program fixture; EditorState::SetUp is not called again
        // because its copies would fail on the files already in films_.
        TearDown();
        ProgramTest::SetUp();
        App().StartFile = Film(c.name);
        BoxSeen failure;
        UiScript script;
        // The error box is expected before the editor, which then opens with no file name.
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure)).OnModal<TFelirat>([](TFelirat* editor) {
            EXPECT_TRUE(editor->Efilenev->text().isEmpty());
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); });
        EXPECT_EQ(failure.caption, "Hiba");
        // The first line names the file and the second gives the reason, decoded with fromUtf8
        // because it contains accented letters.
        EXPECT_EQ(failure.line1, QStringLiteral("Nem tudom megnyitni a file-t: ") + c.name);
        EXPECT_EQ(failure.line2, QString::fromUtf8(c.reason));
    }
}

} // namespace
} // namespace sarvo::test
