// The CD split and join at the edges of what they may write, through the
// CD panel as a user drives it: times past the end of the day, a
// SubViewer-style second disc, a half the system will not let be replaced,
// a row without times, and the panel with its radio after the join's
// dialogs.
#include "cdpanel.h"

#include "../unit/immutablefile.h"

namespace sarvo::test {
namespace {

// A row past the end of the day is split and joined with its times whole:
// the second disc starting at 20:00:00,000 holds 26:00:01,000 and
// 26:00:02,000-26:00:03,000, and joined back at 23:59:59,000 it gives the
// original file, byte for byte.
TEST_F(CdPanel, SplitAndJoinKeepTimesPastTheEndOfTheDay)
{
    Write("nap.srt", u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                     u"2\r\n23:59:59,000 --> 30:00:00,000\r\nKettő\r\n\r\n"
                     u"3\r\n30:00:01,000 --> 30:00:02,000\r\nHárom");
    StartWith("nap.srt");
    BoxSeen splitBox;
    BoxSeen savedBox;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        ClickRow(editor, 1);
        ASSERT_EQ(editor->E4kezdo->text(), "23:59:59,000");
        Retype(editor->E4kezdouj, QStringLiteral("20:00:00,000"));
        Click(editor->Bvegrehajt);
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        ASSERT_TRUE(editor->Bvegre21->isEnabled());
        Click(editor->Bvegre21);
        EXPECT_EQ(editor->cds.table.valueAt(2, kBefejezes), "30:00:02,000");
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &splitBox));
    ChooseFiles(script, "nap cd1.srt", "nap cd2.srt", false);
    StartAndName(script, "00:00:00,000", "23:59:59,000", "egesz");
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &savedBox));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(splitBox.caption, "Sikeres szétválasztás!");
    EXPECT_EQ(Bytes(Film("nap cd2.srt")), EncodeFileText(u"1\r\n20:00:00,000 --> 26:00:01,000\r\nKettő\r\n\r\n"
                                                         u"2\r\n26:00:02,000 --> 26:00:03,000\r\nHárom\r\n\r\n"));
    EXPECT_EQ(savedBox.line1, "A file-t elmentettem!");
    EXPECT_EQ(Bytes(Film("egesz.srt")), Bytes(Film("nap.srt")));
}

// A second disc that would go past 99:59:59,999 refuses the split and the
// join, naming the row; nothing is written and the table stays.
TEST_F(CdPanel, SplitAndJoinPastWhatARowHoldsChangeNothing)
{
    Write("vege.srt", u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                      u"2\r\n90:00:00,000 --> 90:00:02,000\r\nKettő\r\n\r\n"
                      u"3\r\n99:00:00,000 --> 99:00:01,000\r\nHárom");
    Write("x cd1.srt", u"1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n");
    Write("x cd2.srt", u"1\r\n00:00:01,000 --> 00:00:02,000\r\nB\r\n\r\n2\r\n10:00:00,000 --> 10:00:01,000\r\nC\r\n");
    StartWith("vege.srt");
    BoxSeen split;
    BoxSeen join;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        ClickRow(editor, 1);
        Retype(editor->E4kezdouj, QStringLiteral("91:00:00,000"));
        Click(editor->Bvegrehajt);
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled()); // a smaller start may be typed
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        Click(editor->Bvegre21);
        EXPECT_EQ(editor->cds.table.recordCount(), 3);
        EXPECT_EQ(editor->cds.table.valueAt(2, kSzoveg), "Három");
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &split));
    ChooseFiles(script, "x cd1.srt", "x cd2.srt", false);
    StartAndName(script, "00:00:00,000", "90:00:00,000", "x");
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &join));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(split.line1, "A 3. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!");
    EXPECT_FALSE(QFile::exists(Film("vege cd1.srt")));
    EXPECT_FALSE(QFile::exists(Film("vege cd2.srt")));
    EXPECT_EQ(join.line1, "A második file 2. sorának értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!");
    EXPECT_FALSE(QFile::exists(Film("x.srt")));
}

// A SubViewer-style second disc moves to the typed start as a time-based
// one does, whether the files are named ".srt" or ".sub": their start is a
// time, as the files hold.
TEST_F(CdPanel, JoinMovesASubViewerStyleSecondDisc)
{
    for (const bool sub : {false, true}) {
        SCOPED_TRACE(sub ? ".sub" : ".srt");
        TearDown();
        SetUp();
        const QString ext = sub ? QStringLiteral(".sub") : QStringLiteral(".srt");
        Write(sub ? "sv cd1.sub" : "sv cd1.srt", u"00:00:59.00,00:01:00.00\r\nElső\r\n\r\n");
        Write(sub ? "sv cd2.sub" : "sv cd2.srt",
              u"00:00:01.00,00:00:03.00\r\nMásodik[br]sor\r\n\r\n00:00:04.50,00:00:05.00\r\nHarmadik\r\n");
        StartWith("cd.srt");
        BoxSeen saved;
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            Click(editor->RB12);
            Click(editor->RB12cd2);
            Click(editor->Bfileki);
            ASSERT_TRUE(editor->Bvegre21->isEnabled());
            Click(editor->Bvegre21);
            EXPECT_EQ(editor->beosztas->currentText(), "Time");
            Click(editor->Bki);
        });
        ChooseFiles(script, "sv cd1" + ext, "sv cd2" + ext, sub);
        StartAndName(script, "00:00:00,000", "00:01:01,000", sub ? "sv2" : "sv1");
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved));
        script.Run([this] { ShowMainMenu(); });

        EXPECT_EQ(saved.line1, "A file-t elmentettem!");
        EXPECT_EQ(Bytes(Film(sub ? "sv2.srt" : "sv1.srt")),
                  EncodeFileText(u"1\r\n00:00:59,000 --> 00:01:00,000\r\nElső\r\n\r\n"
                                 u"2\r\n00:01:01,000 --> 00:01:03,000\r\nMásodik\r\nsor\r\n\r\n"
                                 u"3\r\n00:01:04,500 --> 00:01:05,000\r\nHarmadik"));
    }
}

// Whichever way the join's dialogs are left, and whatever window then
// returns to the editor ("Leírás", "Info"), the panel shown is the one of
// the ticked radio button, and a click on the other one switches.
TEST_F(CdPanel, ThePanelShownIsTheOneOfTheTickedRadio)
{
    enum class Back { FirstDialog, SecondThenFirst, Completed };
    struct Window {
        const char* name;
        Qt::Key key;
        std::function<void(UiScript&)> close;
    };
    const Window windows[] = {
        {"Leírás", Qt::Key_L,
         [](UiScript& script) { script.OnModal<TLeiras>([](TLeiras* window) { Click(window->Bleiras); }); }},
        {"Info", Qt::Key_I,
         [](UiScript& script) { script.OnModal<TInfo>([](TInfo* window) { Click(window->Button1); }); }},
    };
    // The user's key goes to the editor window, once it is the active one.
    const auto press = [](TFelirat* editor, Qt::Key key) {
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        QTest::keyClick(editor->racs, key, Qt::ControlModifier);
    };
    QFile::copy(Film("cd.srt"), Film("x cd1.srt"));
    QFile::copy(Film("cd.srt"), Film("x cd2.srt"));
    for (const Back back : {Back::FirstDialog, Back::SecondThenFirst, Back::Completed}) {
        for (const Window& window : windows) {
            SCOPED_TRACE(std::string(window.name) + " after way " + std::to_string(int(back)));
            StartWith("cd.srt");
            UiScript script;
            script.OnModal<TFelirat>([&](TFelirat* editor) {
                Click(editor->RB12);
                Click(editor->RB12cd2);
                Click(editor->Bfileki);
                QTest::qWait(50); // the editor's activation after the dialogs
                EXPECT_TRUE(editor->RB12->isChecked());
                EXPECT_TRUE(editor->RB12cd2->isChecked());
                EXPECT_TRUE(editor->GB12->isVisible());
                EXPECT_FALSE(editor->GB1->isVisible());
                EXPECT_EQ(editor->Bvegre21->isEnabled(), back == Back::Completed);

                Click(editor->RB1);
                ASSERT_TRUE(editor->GB1->isVisible());
                press(editor, window.key);
                QTest::qWait(50);
                EXPECT_TRUE(editor->RB1->isChecked());
                EXPECT_FALSE(editor->RB12->isChecked());
                EXPECT_TRUE(editor->GB1->isVisible());
                EXPECT_FALSE(editor->GB12->isVisible());

                Click(editor->RB12);
                EXPECT_TRUE(editor->GB12->isVisible());
                EXPECT_FALSE(editor->GB1->isVisible());
                // From the CD panel too the window leaves a panel that
                // matches its radio.
                press(editor, window.key);
                QTest::qWait(50);
                EXPECT_EQ(editor->GB1->isVisible(), editor->RB1->isChecked());
                EXPECT_EQ(editor->GB12->isVisible(), editor->RB12->isChecked());
                EXPECT_NE(editor->RB1->isChecked(), editor->RB12->isChecked());
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            });
            switch (back) {
            case Back::FirstDialog:
                script.OnModal<TCd2cd1>([](TCd2cd1* dialog) { Click(dialog->Button2); });
                break;
            case Back::SecondThenFirst:
                ChooseFiles(script, "x cd1.srt", "x cd2.srt", false);
                script.OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->Button2); });
                script.OnModal<TCd2cd1>([](TCd2cd1* dialog) { Click(dialog->Button2); });
                break;
            case Back::Completed:
                ChooseFiles(script, "x cd1.srt", "x cd2.srt", false);
                StartAndName(script, "00:00:00,000", "01:00:00,000", "x");
                break;
            }
            window.close(script);
            window.close(script);
            script.Run([this] { ShowMainMenu(); });
            TearDown();
            SetUp();
            QFile::copy(Film("cd.srt"), Film("x cd1.srt"));
            QFile::copy(Film("cd.srt"), Film("x cd2.srt"));
        }
    }
}

// A half the system will not let be replaced stops the split before either
// half is written; the box speaks of the split, and "Végrehajtás" stays
// ready with the chosen row and the typed start: once the file may be
// replaced, the split runs.
TEST_F(CdPanel, ASplitThatCannotReplaceAHalfWritesNeither)
{
    QFile::copy(Film("cd.srt"), Film("a.srt"));
    Write("a cd2.srt", u"régi");
    std::optional<ImmutableFile> locked(std::in_place, Film("a cd2.srt"));
    if (!locked->ok())
        GTEST_SKIP() << "no immutable files here";
    StartWith("a.srt");
    BoxSeen existing;
    BoxSeen refused;
    BoxSeen again;
    BoxSeen done;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        ClickRow(editor, 3);
        Retype(editor->E4kezdouj, QStringLiteral("00:00:05,000"));
        Click(editor->Bvegrehajt);
        EXPECT_FALSE(QFile::exists(Film("a cd1.srt")));
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
        EXPECT_EQ(editor->cds.table.currentRow(), 3);
        EXPECT_EQ(editor->E4kezdo->text(), "00:20:00,000");
        EXPECT_EQ(editor->E4kezdouj->text(), "00:00:05,000");
        locked.reset();
        Click(editor->Bvegrehajt);
        EXPECT_EQ(editor->cds.table.currentRow(), 0);
        EXPECT_FALSE(editor->Bvegrehajt->isEnabled());
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &existing))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &again))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &done));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(existing.line1, "Már létezik a file: a cd2.srt");
    EXPECT_EQ(refused.caption, "Nem cserélhető file!");
    EXPECT_EQ(refused.line1, "A rendszer nem engedi felülírni a következő file-t: " + Film("a cd2.srt"));
    EXPECT_EQ(refused.line2, "A kért szétválasztás nem sikerült!");
    EXPECT_EQ(done.caption, "Sikeres szétválasztás!");
    EXPECT_TRUE(Bytes(Film("a cd2.srt")).startsWith("1\r\n00:00:05,000 --> 00:00:07,000\r\n"));
    EXPECT_TRUE(Bytes(Film("a cd1.srt")).startsWith("1\r\n00:00:01,000 --> 00:00:02,500\r\n"));
}

// A row without a start or an end cannot be chosen: a click on it, also on
// it as the current row, gets the box at once, and the panel keeps the
// chosen row's start and the typed one.
TEST_F(CdPanel, ARowWithoutTimesCannotBeChosen)
{
    StartWith("cd.srt");
    BoxSeen clicked;
    BoxSeen clickedAgain;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->cburessor);
        Click(editor->Bbeszuras); // row 7, without times
        ASSERT_EQ(editor->cds.table.recordCount(), 7);
        Click(editor->RB12);
        ClickRow(editor, 5);
        Retype(editor->E4kezdouj, QStringLiteral("00:00:09,000"));
        ClickRow(editor, 6);
        WaitForBox(clicked);
        ClickRow(editor, 6);
        WaitForBox(clickedAgain);
        EXPECT_EQ(editor->E4kezdo->text(), "00:21:00,000");
        EXPECT_EQ(editor->E4kezdouj->text(), "00:00:09,000");
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &clicked))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &clickedAgain));
    script.Run([this] { ShowMainMenu(); });

    for (const BoxSeen* box : {&clicked, &clickedAgain}) {
        EXPECT_EQ(box->caption, "Információ");
        EXPECT_EQ(box->line1, "Ezt a sort nem választhatja ki, mert nincs a sorban adat!");
    }
}

} // namespace
} // namespace sarvo::test
