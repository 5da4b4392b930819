// A new subtitle made through the main menu, the dialog and the editor,
// driven with clicks and key presses.
#include "editorclicks.h"
#include "programfixture.h"

#include "shell/edition.h"
#include "shell/newsubtitle.h"

#include <QFile>
#include <QTemporaryDir>

#include <QAction>
#include <QCheckBox>
#include <QTableView>
#include <QWheelEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

namespace sarvo::test {
namespace {

using NewSubtitle = ProgramTest;

QString Cell(TFelirat* editor, int field)
{
    return editor->cds.table.value(field);
}

// Selecting everything first makes the typed text replace the whole box rather than go in at the
// cursor. The text is read as Latin-1, so callers pass plain ASCII here.
void Retype(QLineEdit* edit, const char* text)
{
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
}

TEST_F(NewSubtitle, StartsWithTheMainMenu)
{
    ShowMainMenu();
    EXPECT_EQ(FoForm->windowTitle(), ProgramCaption());
    // The main menu is expected at exactly 265 by 321, so any change to its fixed size shows up
    // here.
    EXPECT_EQ(FoForm->size(), QSize(265, 321)) << "the background picture's size";
    EXPECT_EQ(App().NavFlag, "be");
    EXPECT_EQ(App().ScreenMode, "1024x768");
    EXPECT_EQ(App().MidasPresent, 1);
    EXPECT_FALSE(Felirat->Felbonts2->isEnabled());
    EXPECT_TRUE(Felirat->Felbonts1->isEnabled());
    EXPECT_FALSE(FoForm->ended());
}

// Drives one full round: the new-subtitle dialog, the editor, a refused value and the close
// question. Each box's caption and lines are checked only after the script has finished.
TEST_F(NewSubtitle, NewTimeSubtitleIsTypedAndStored)
{
    ShowMainMenu();
    BoxSeen refusal;
    BoxSeen question;
    UiScript script;
    // Button1 of the dialog gives the time-based notation, as the editor's "Time" checks below
    // show. Of the two TKiszoveg handlers, the first takes the refusal raised by the check and the
    // second takes the close question raised by Bki.
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            // An ASSERT inside the lambda returns only from this handler, so a missing row stops
            // the editor checks but not the script.
            ASSERT_EQ(editor->cds.table.recordCount(), 1);
            EXPECT_EQ(Cell(editor, kKezdes), "00:00:00,000");
            EXPECT_EQ(Cell(editor, kBefejezes), "00:00:01,000");
            EXPECT_EQ(editor->beosztas->currentText(), "Time");
            EXPECT_EQ(App().CurrentTiming, "Time");
            EXPECT_EQ(editor->Emodositas->text(), "00:00:00,000");
            EXPECT_EQ(editor->kezdes->text(), "00:00:00,000");
            EXPECT_EQ(editor->kulonbseg->text(), "00:00:01,000");
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            EXPECT_EQ(editor->focusWidget(), editor->szoveg);

            QTest::keyClicks(editor->szoveg, "Hello");
            QTest::keyClick(editor->szoveg, Qt::Key_Return);
            TypeText(editor->szoveg, QStringLiteral("világ"));
            // The Return between the two words is stored as the "|" separator in the text field.
            EXPECT_EQ(Cell(editor, kSzoveg), "Hello|világ");
            // The counter shows the letters per line and their sum: "Hello" is 5, "világ" is 5, so
            // "5+5=10 betű".
            EXPECT_EQ(editor->sordarab->text(), "5+5=10 betű");

            // Eleven characters and Enter: completed, and the later start
            // becomes the end too.
            Retype(editor->kezdes, "00:00:02,50");
            QTest::keyClick(editor->kezdes, Qt::Key_Return);
            // "00:00:02,50" is eleven characters; Return pads it to the full twelve with a
            // trailing 0.
            EXPECT_EQ(editor->kezdes->text(), "00:00:02,500");
            EXPECT_EQ(editor->befejezes->text(), "00:00:02,500");
            EXPECT_TRUE(editor->Bertek->isEnabled());
            // After the start is completed, focus moves on to the end box so the end can be typed
            // next.
            EXPECT_EQ(editor->focusWidget(), editor->befejezes);

            QTest::keyClicks(editor->befejezes, "x"); // refused, not inserted
            EXPECT_EQ(editor->befejezes->text(), "00:00:02,500");
            Retype(editor->befejezes, "00:00:04,000");
            // Bertek stores both boxes into the row at once.
            Click(editor->Bertek);
            EXPECT_EQ(Cell(editor, kKezdes), "00:00:02,500");
            EXPECT_EQ(Cell(editor, kBefejezes), "00:00:04,000");
            // The difference is end minus start: 00:00:04,000 - 00:00:02,500 = 00:00:01,500.
            EXPECT_EQ(editor->kulonbseg->text(), "00:00:01,500");
            // Once the values are stored, Bertek stays disabled until a box is edited again.
            EXPECT_FALSE(editor->Bertek->isEnabled());

            // A minute of 60 is refused with the check's message naming the
            // box; nothing is stored.
            Retype(editor->kezdes, "00:60:00,000");
            // This click raises the refusal box; the first TKiszoveg handler answers it with Bok
            // and records its lines.
            Click(editor->Bertek);
            EXPECT_EQ(Cell(editor, kKezdes), "00:00:02,500");
            // The box keeps the refused text, so the row and the box now differ.
            EXPECT_EQ(editor->kezdes->text(), "00:60:00,000");

            // The refused start would keep the editor open: Esc puts the
            // stored one back.
            QTest::keyClick(editor->kezdes, Qt::Key_Escape);
            EXPECT_EQ(editor->kezdes->text(), "00:00:02,500");
            // The text was changed, so closing asks the save question; the second TKiszoveg
            // handler answers Bmegse.
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refusal))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &question));
    // Run opens the new-subtitle dialog from the main menu, and the handlers above take each modal
    // window as it appears.
    script.Run([] { Click(FoForm->BitBtn2); });

    EXPECT_EQ(refusal.caption, "Hiba!");
    EXPECT_EQ(refusal.line1, "Hiba az első értékben!");
    EXPECT_EQ(refusal.line2, "A perc időintervalluma: 0-59!");
    EXPECT_EQ(question.caption, "A felirat mentése!");
    EXPECT_EQ(question.line1, "A felirat módosítva lett!");
    EXPECT_EQ(question.line2, "Elmenti?");
    // Leaving through Bki ends the program: the flag becomes "ki", the main form reports ended and
    // the editor's table is closed.
    EXPECT_EQ(App().NavFlag, "ki");
    EXPECT_TRUE(FoForm->ended());
    EXPECT_FALSE(Felirat->cds.table.isActive());
}

TEST_F(NewSubtitle, NewFrameSubtitleRefusesLettersAndChecksBothValues)
{
    ShowMainMenu();
    BoxSeen refusal;
    UiScript script;
    // Button2 gives the frame-based notation, where start and end are plain frame numbers.
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button2); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            // A new frame-based row starts at frame 0 and ends at frame 10, so the difference box
            // shows 10.
            EXPECT_EQ(Cell(editor, kKezdes), "0");
            EXPECT_EQ(Cell(editor, kBefejezes), "10");
            EXPECT_EQ(editor->beosztas->currentText(), "Frame");
            EXPECT_EQ(editor->Emodositas->text(), "0");
            EXPECT_EQ(editor->kulonbseg->text(), "10");

            Retype(editor->kezdes, "25");
            QTest::keyClicks(editor->kezdes, "a"); // a letter brings the stored start back
            EXPECT_EQ(editor->kezdes->text(), "0");
            // The letter put "0" back, so the start has to be typed again before the end.
            Retype(editor->kezdes, "25");
            Retype(editor->befejezes, "50");
            Click(editor->Bertek);
            EXPECT_EQ(Cell(editor, kKezdes), "25");
            EXPECT_EQ(Cell(editor, kBefejezes), "50");
            // The difference is 50 - 25 = 25 frames.
            EXPECT_EQ(editor->kulonbseg->text(), "25");

            editor->kezdes->selectAll();
            // An empty start still enables Bertek; the click is refused with the "nothing typed"
            // message, and the row keeps 25.
            QTest::keyClick(editor->kezdes, Qt::Key_Backspace);
            EXPECT_TRUE(editor->Bertek->isEnabled());
            Click(editor->Bertek);
            EXPECT_EQ(Cell(editor, kKezdes), "25");
            editor->Cbki->setChecked(true); // leave without the question
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refusal));
    script.Run([] { Click(FoForm->BitBtn2); });

    // Only the first line of the frame-notation refusal is checked.
    EXPECT_EQ(refusal.line1, "Hiba az első értékben! Nem ütött be semmit!");
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(NewSubtitle, MalformedStartAndEnterShowsTheCheckInsteadOfFailing)
{
    ShowMainMenu();
    BoxSeen refusal;
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            // The text is twelve characters long but has its separators in the wrong places.
            // Return must show the check's refusal and leave the end at its default 00:00:01,000.
            Retype(editor->kezdes, "00:0:,:00000");
            QTest::keyClick(editor->kezdes, Qt::Key_Return);
            EXPECT_EQ(editor->befejezes->text(), "00:00:01,000");
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refusal));
    script.Run([] { Click(FoForm->BitBtn2); });
    EXPECT_EQ(refusal.caption, "Hiba!");
}

// The close question: what each answer does with the editor and its rows.
TEST_F(NewSubtitle, CloseQuestionOutcomes)
{
    // Each case sets whether Cbki is ticked, how the question is answered and whether the stubbed
    // save succeeds; closes is the expected result.
    struct Case {
        const char* name;
        bool tickNoQuestion;
        bool answerYes;
        bool saveSucceeds;
        bool closes;
    };
    const Case cases[] = {
        {"no question when ticked", true, false, false, true},
        {"Nem discards", false, false, false, true},
        {"Igen saves, then closes", false, true, true, true},
        {"Igen with a failed save keeps the editor", false, true, false, false},
    };
    // The program ends in every case, so each round rebuilds the fixture with TearDown and SetUp
    // before opening the main menu again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ShowMainMenu();
        int saves = 0;
        bool askedName = false;
        bool stayedOpen = false;
        // The real save is replaced by a stub that counts its calls, records whether a name was
        // asked for, and returns the case's result.
        Felirat->saveForClose = [&](bool askName) {
            ++saves;
            askedName = askName;
            return c.saveSucceeds;
        };
        UiScript script;
        script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                // Typing marks the subtitle as changed, so Bki asks the question unless Cbki is
                // ticked.
                QTest::keyClicks(editor->szoveg, "kept");
                editor->Cbki->setChecked(c.tickNoQuestion);
                Click(editor->Bki);
                // Whether the editor is still visible right after Bki tells whether the close went
                // through.
                stayedOpen = editor->isVisible();
                // Only a failed save gets here. The typed row and the enabled save button must
                // survive, and the tick then closes without a second question.
                if (stayedOpen) {
                    EXPECT_TRUE(editor->Bmentes->isEnabled());
                    EXPECT_EQ(Cell(editor, kSzoveg), "kept");
                    editor->Cbki->setChecked(true);
                    Click(editor->Bki);
                }
            });
        // The question handler is added only when a question is expected: Bigen is the yes answer
        // and Bmegse the no.
        if (!c.tickNoQuestion)
            script.OnModal<TKiszoveg>(Answer(c.answerYes ? &TKiszoveg::Bigen : &TKiszoveg::Bmegse));
        script.Run([] { Click(FoForm->BitBtn2); });

        // The save runs once for a yes answer and never otherwise, including the failed-save
        // case's second close.
        EXPECT_EQ(saves, c.answerYes ? 1 : 0);
        EXPECT_EQ(askedName, c.answerYes); // a new subtitle has no name yet
        EXPECT_EQ(stayedOpen, !c.closes);
        EXPECT_TRUE(FoForm->ended());
    }
}

// --- the states of the notation ------------------------------------------------------------

// What works in one notation only, enabled or not.
QString NotationStates(TFelirat* editor)
{
    QString states;
    // Builds one string such as "B12+ B22- …", listing for each named component whether it is
    // enabled. A component that cannot be found is reported by EXPECT_NE and counted as disabled.
    for (const char* name : {"B12", "B22", "B21", "Cbtobb", "CB3sor", "SEbetu", "Szinezes38", "Szinezes3", "BAtfedes",
                             "agressziv", "L05"}) {
        QObject* component = editor->Component(name);
        EXPECT_NE(component, nullptr) << name;
        states += QString::fromLatin1(name) + (component && component->property("enabled").toBool() ? "+ " : "- ");
    }
    return states;
}

// A new subtitle gets the states a load in its notation leaves, whatever
// came before it, and a load after a new subtitle those of its own.
TEST_F(NewSubtitle, ANewSubtitleHasTheStatesOfALoadInItsNotation)
{
    // The temporary directory and both files in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the file's path even if opening it failed; the failure is still recorded by
    // EXPECT_TRUE.
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // One-cue files: a time-based SRT with CRLF line ends and a frame-based one of the form
    // {start}{end}text.
    const QString timeFile = write("ido.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n");
    const QString frameFile = write("kocka.sub", "{10}{20}Egy\r\n");

    // What a load in each notation leaves.
    QString loaded[2];
    // loaded is indexed by the bool, so loaded[true] holds the time notation and loaded[false] the
    // frame notation.
    for (const bool time : {true, false}) {
        TearDown();
        SetUp();
        // With a start file set, showing the main menu leads straight to the editor with that
        // file, so the script expects TFelirat without the dialog.
        App().StartFile = time ? timeFile : frameFile;
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            loaded[time] = NotationStates(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); });
    }
    // If both notations left the same states, the comparisons below could not tell them apart.
    ASSERT_NE(loaded[true], loaded[false]);

    struct Case {
        const char* what;
        const char* before; // "time", "frame", "new time", "new frame" or "" for a fresh program
        bool time;
        bool fullOnly; // "Vissza a főmenübe" leads back to the main menu in the full program only
    };
    const Case cases[] = {
        {"a new time-based subtitle", "", true, false},
        {"a new frame-based subtitle", "", false, false},
        {"a new frame-based subtitle after a new time-based one", "new time", false, true},
        {"a new time-based subtitle after a new frame-based one", "new frame", true, true},
        {"a new frame-based subtitle after a time-based load", "time", false, true},
        {"a new time-based subtitle after a frame-based load", "frame", true, true},
    };
    for (const Case& c : cases) {
        // Cases that go back to the main menu first are skipped when kFullEdition is false.
        if (c.fullOnly && !kFullEdition)
            continue;
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const QString before = QString::fromLatin1(c.before);
        // Ticking Cbki first lets Bvissza leave without the save question.
        const auto leaveForTheMainMenu = [](TFelirat* editor) {
            editor->Cbki->setChecked(true);
            Click(editor->Bvissza);
        };
        // before picks the first step: a load through a start file, a new subtitle through the
        // dialog, or nothing for a fresh program.
        if (before == u"time" || before == u"frame") {
            App().StartFile = before == u"time" ? timeFile : frameFile;
            UiScript first;
            first.OnModal<TFelirat>(leaveForTheMainMenu);
            first.Run([this] { ShowMainMenu(); });
        } else if (!before.isEmpty()) {
            ShowMainMenu();
            UiScript first;
            first
                .OnModal<TUjFelirat>(
                    [before](TUjFelirat* dialog) { Click(before == u"new time" ? dialog->Button1 : dialog->Button2); })
                .OnModal<TFelirat>(leaveForTheMainMenu);
            first.Run([] { Click(FoForm->BitBtn2); });
        } else {
            ShowMainMenu();
        }
        // The second round needs the main menu back on screen, or clicking BitBtn2 would not open
        // the dialog.
        ASSERT_TRUE(FoForm->isVisible());
        QString states;
        UiScript script;
        script.OnModal<TUjFelirat>([&c](TUjFelirat* dialog) { Click(c.time ? dialog->Button1 : dialog->Button2); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                states = NotationStates(editor);
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            });
        script.Run([] { Click(FoForm->BitBtn2); });
        EXPECT_EQ(states, loaded[c.time]);
    }

    // A load after a new subtitle: the load's own notation.
    for (const bool time : {true, false}) {
        SCOPED_TRACE(time ? "a time-based load after a new frame-based subtitle"
                          : "a frame-based load after a new time-based subtitle");
        TearDown();
        SetUp();
        // Pointing the subtitle folder at the temporary directory lets the search list offer the
        // two files written above.
        App().SubtitleDir = dir.path();
        ShowMainMenu();
        QString states;
        UiScript script;
        // The new subtitle is made in the other notation: Button2 (frame) before a time-based
        // load, and Button1 (time) before a frame-based one.
        script.OnModal<TUjFelirat>([time](TUjFelirat* dialog) { Click(time ? dialog->Button2 : dialog->Button1); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                editor->Megnyit1->trigger();
                // Megnyit1 shows the Kereses form; the wait allows up to 2000 ms for it to appear.
                ASSERT_TRUE(QTest::qWaitFor([] { return Kereses->isVisible(); }, 2000));
                OpenFromList(Kereses, time ? QStringLiteral("ido.srt") : QStringLiteral("kocka.sub"));
                states = NotationStates(editor);
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            })
            .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse)); // the new subtitle is not kept
        script.Run([] { Click(FoForm->BitBtn2); });
        // After the load, the states must match those of a plain load of the same file, not those
        // of the new subtitle.
        EXPECT_EQ(states, loaded[time]);
    }
}

TEST_F(NewSubtitle, BackToTheMainMenu)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            editor->Cbki->setChecked(true);
            Click(editor->Bvissza);
            if constexpr (!kFullEdition) {
                EXPECT_TRUE(editor->isVisible()); // no action in this edition
                Click(editor->Bki);
            }
        });
    script.Run([] { Click(FoForm->BitBtn2); });
    // In the full edition Bvissza returns to a running main menu with the flag back at "be";
    // otherwise Bki has ended the program.
    if constexpr (kFullEdition) {
        EXPECT_FALSE(FoForm->ended());
        EXPECT_TRUE(FoForm->isVisible());
        EXPECT_EQ(App().NavFlag, "be");
    } else {
        EXPECT_TRUE(FoForm->ended());
    }
}

TEST_F(NewSubtitle, DialogEscReturnsAndTitleBarEnds)
{
    ShowMainMenu();
    UiScript back;
    // Esc on the dialog returns to the main menu without ending the program.
    back.OnModal<TUjFelirat>([](TUjFelirat* dialog) { QTest::keyClick(dialog->Button2, Qt::Key_Escape); });
    back.Run([] { Click(FoForm->BitBtn2); });
    EXPECT_TRUE(FoForm->isVisible());
    EXPECT_FALSE(FoForm->ended());
    EXPECT_EQ(App().NavFlag, "be");

    UiScript end;
    // Closing the dialog by its title bar ends the program, setting the flag to "ki".
    end.OnModal<TUjFelirat>([](TUjFelirat* dialog) { dialog->close(); });
    end.Run([] { Click(FoForm->BitBtn2); });
    EXPECT_EQ(App().NavFlag, "ki");
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(NewSubtitle, TextMemoKeys)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            // A second row is appended, and first() goes back to row 1, whose start the box still
            // shows.
            editor->cds.table.appendRow({"00:00:02,000", "00:00:03,000", "second", "", "", ""});
            editor->cds.table.first();
            EXPECT_EQ(editor->kezdes->text(), "00:00:00,000");
            // Before the key is sent, the table's change count is noted so the test can check that
            // releasing the key posts exactly one change.
            const int changes = editor->cds.table.changeCount();
            QTest::keyClick(editor->szoveg, Qt::Key_Left); // a release posts the row
            EXPECT_EQ(editor->cds.table.changeCount(), changes + 1);
            // Ctrl+Down moves to the next row, loads its text into the memo and puts focus on the
            // grid.
            QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier);
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            EXPECT_EQ(editor->szoveg->toPlainText(), "second");
            EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->racs));
            editor->szoveg->clear();
            // Backspace in the emptied memo refreshes the counter to "0 betű".
            QTest::keyClick(editor->szoveg, Qt::Key_Backspace);
            EXPECT_EQ(editor->sordarab->text(), "0 betű");
            QTest::keyClick(editor->szoveg, Qt::Key_Escape); // closes, with the question
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn2); });
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(NewSubtitle, WheelTurnsAreArrowKeysAndTheClockRuns)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            // While the editor is open, its timer runs and the clock box is filled; Bki stops the
            // timer.
            EXPECT_TRUE(editor->Timer1->isActive());
            EXPECT_FALSE(editor->ido->text().isEmpty());
            editor->cds.table.appendRow({"00:00:02,000", "00:00:03,000", "second", "", "", ""});
            editor->cds.table.first();
            editor->racs->setFocus();
            // The wheel event goes to the focused widget if there is one, otherwise to the grid.
            QWidget* target =
                QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(editor->racs);
            // A vertical angle delta of -120 is one notch toward the user and acts like Down: row
            // 1 becomes row 2.
            QWheelEvent towardsUser(QPointF(5, 5), editor->racs->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &towardsUser);
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            // A fine wheel's half notches add up to one arrow.
            editor->cds.table.appendRow({"00:00:04,000", "00:00:05,000", "third", "", "", ""});
            editor->cds.table.moveTo(2);
            // A -60 delta is half a notch. The first one leaves the row at 2; the second brings
            // the total to -120 and moves to row 3.
            QWheelEvent half(QPointF(5, 5), editor->racs->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -60), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &half);
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            QApplication::sendEvent(target, &half);
            EXPECT_EQ(editor->cds.table.recNo(), 3);

            editor->atlatszo->setChecked(true);
            // Ticking atlatszo sets the opacity to 210/255, about 0.82; unticking it restores 1.0.
            EXPECT_NEAR(editor->windowOpacity(), 210.0 / 255.0, 0.01);
            editor->atlatszo->setChecked(false);
            EXPECT_EQ(editor->windowOpacity(), 1.0);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
            EXPECT_FALSE(editor->Timer1->isActive());
        });
    script.Run([] { Click(FoForm->BitBtn2); });
}

} // namespace
} // namespace sarvo::test
