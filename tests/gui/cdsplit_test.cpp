// "1 CD -> 2 CD" and "2 CD -> 1 CD" through the editor's CD panel and the
// join's dialogs, as a user does it.
#include "cdpanel.h"

namespace sarvo::test {
namespace {

// Split at the fourth row with the second disc starting at zero, then join
// the halves back with the fourth row's start: the original file, byte for byte.
TEST_F(CdPanel, SplitAndJoinBackGiveTheOriginalFile)
{
    // `zero` is the start preset for the second disc in the file's notation: a time for ".srt", a
    // frame number for ".sub". `cd2Start` is what the join is given. `cd1` and `cd2` are the exact
    // bytes expected in the two halves.
    struct Case {
        const char* file;
        const char* zero;
        const char* cd2Start;
        const char* joined;
        QByteArray cd1;
        QByteArray cd2;
    };
    // The second disc starts at the fourth row, shifted so that row lands on zero. For example,
    // {30000}{30050} becomes {0}{50} and {31500} becomes {1500}; in time, 00:21:00,000 becomes
    // 00:01:00,000. Joining with cd2Start adds the same amount back.
    const Case cases[] = {
        {"cd.srt", "00:00:00,000", "00:20:00,000", "egyben.srt",
         EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,500\r\nElső sor\r\nkét sorban\r\n\r\n"
                        u"2\r\n00:00:03,000 --> 00:00:04,000\r\nMásodik\r\n\r\n"
                        u"3\r\n00:19:58,000 --> 00:19:59,000\r\nHarmadik\r\n\r\n"),
         EncodeFileText(u"1\r\n00:00:00,000 --> 00:00:02,000\r\nMásodik lemez eleje\r\n\r\n"
                        u"2\r\n00:00:03,000 --> 00:00:04,500\r\nÖtödik\r\nárvíztűrő\r\n\r\n"
                        u"3\r\n00:01:00,000 --> 00:01:01,000\r\nHatodik\r\n\r\n")},
        {"cd.sub", "0", "30000", "egyben.sub",
         EncodeFileText(u"{25}{62}Első sor|két sorban\r\n{75}{100}Második\r\n{29950}{29975}Harmadik\r\n"),
         EncodeFileText(u"{0}{50}Második lemez eleje\r\n{75}{112}Ötödik|árvíztűrő\r\n{1500}{1525}Hatodik\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case restarts the fixture. SetUp recopies cd.srt and cd.sub and points the subtitle
        // directory at the temporary folder, so one case's halves and state do not reach the next.
        TearDown();
        SetUp();
        StartWith(c.file);
        // The notation follows the extension, and ChooseFiles uses it to switch the file dialog's
        // filter to ".sub".
        const bool sub = QString::fromUtf8(c.file).endsWith(".sub");
        const QString stem = QStringLiteral("cd");
        const QString ext = sub ? QStringLiteral(".sub") : QStringLiteral(".srt");
        BoxSeen splitBox;
        BoxSeen savedBox;
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 6);
            Click(editor->RB12);
            EXPECT_TRUE(editor->GB12->isVisible());
            EXPECT_FALSE(editor->GB1->isVisible());
            EXPECT_TRUE(editor->RB12cd1->isChecked());
            // "Végrehajtás" stays disabled until a row has been chosen in the grid.
            EXPECT_FALSE(editor->Bvegrehajt->isEnabled());
            ClickRow(editor, 3);
            // Choosing a row copies its start into E4kezdo and presets the new start in E4kezdouj
            // to zero in the file's notation.
            EXPECT_EQ(editor->E4kezdo->text(), editor->cds.table.valueAt(3, kKezdes));
            EXPECT_EQ(editor->E4kezdouj->text(), c.zero);
            EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
            Click(editor->Bvegrehajt);
            EXPECT_FALSE(editor->Bvegrehajt->isEnabled());
            // recNo counts from 1, so 1 means the grid went back to its first row after the split.
            // Elsewhere, a click on row 3 gives recNo 4.
            EXPECT_EQ(editor->cds.table.recNo(), 1);
            EXPECT_EQ(App().SubtitlePath, Film(c.file)); // the subtitle's own file stays its target

            // "2 CD -> 1 CD": Bfileki runs the scripted dialogs for the two files, the start and
            // the name. Bvegre21 is enabled only once they have been completed.
            Click(editor->RB12cd2);
            Click(editor->Bfileki);
            EXPECT_TRUE(editor->GB12->isVisible());
            EXPECT_TRUE(editor->RB12cd2->isChecked());
            ASSERT_TRUE(editor->Bvegre21->isEnabled());
            Click(editor->Bvegre21);
            // The joined file's name is the one typed in TFileneve ("egyben") with the notation's
            // extension.
            EXPECT_EQ(editor->Efilenev->text(), QString::fromUtf8(c.joined));
            EXPECT_EQ(editor->cds.table.recordCount(), 6);
            // Saving is disabled because the join has just written the joined file, as the saved
            // box confirms.
            EXPECT_FALSE(editor->Bmentes->isEnabled());
            EXPECT_FALSE(editor->Bvegre21->isEnabled());
            EXPECT_TRUE(editor->GB1->isVisible());
            Click(editor->Bki);
        });
        // Modal answers are queued in the order the windows open: the split box, the join's file
        // choice, the start and the name, then the saved box.
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &splitBox));
        ChooseFiles(script, stem + " cd1" + ext, stem + " cd2" + ext, sub);
        StartAndName(script, c.zero, QString::fromUtf8(c.cd2Start), "egyben");
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &savedBox));
        script.Run([this] { ShowMainMenu(); });

        EXPECT_EQ(splitBox.caption, "Sikeres szétválasztás!");
        // The split box's second line lists both halves, separated by a comma.
        EXPECT_EQ(splitBox.line2, stem + " cd1" + ext + ", " + stem + " cd2" + ext);
        EXPECT_EQ(Bytes(films_.filePath(stem + " cd1" + ext)), c.cd1);
        EXPECT_EQ(Bytes(films_.filePath(stem + " cd2" + ext)), c.cd2);
        EXPECT_EQ(savedBox.line1, "A file-t elmentettem!");
        // This is the round trip: joining the halves back at the fourth row's original start
        // reproduces the source file.
        EXPECT_EQ(Bytes(Film(c.joined)), Bytes(Film(c.file)));
        // Bki closed the editor, and the main window has ended as well.
        EXPECT_TRUE(FoForm->ended());
    }
}

// The join replaces unsaved changes only after the close question: "Igen"
// saves them to their own file first.
TEST_F(CdPanel, JoinAsksBeforeReplacingUnsavedChanges)
{
    // Both halves are copies of the same six-row file, so the join gives 6 + 6 = 12 rows.
    QFile::copy(Film("cd.srt"), Film("x cd1.srt"));
    QFile::copy(Film("cd.srt"), Film("x cd2.srt"));
    StartWith("cd.srt");
    BoxSeen question;
    BoxSeen saved;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        ClickRow(editor, 1);
        // Typing "!" at the end of the second row's text leaves an unsaved change, which enables
        // saving.
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        QTest::keyClicks(editor->szoveg, "!");
        ASSERT_TRUE(editor->Bmentes->isEnabled());
        Click(editor->RB12);
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        Click(editor->Bvegre21);
        EXPECT_EQ(editor->cds.table.recordCount(), 12);
        // Row 6 is the second copy's first row. Its start was 00:00:01,000, and it now sits at the
        // typed start 01:00:01,000: a shift of exactly one hour.
        EXPECT_EQ(editor->cds.table.valueAt(6, kKezdes), "01:00:01,000");
        EXPECT_FALSE(editor->Bmentes->isEnabled());
        Click(editor->Bki);
    });
    ChooseFiles(script, "x cd1.srt", "x cd2.srt", false);
    StartAndName(script, "00:00:00,000", "01:00:01,000", "x");
    // "Igen" answers the close question, so the edit is saved to cd.srt before the join replaces
    // the table. The second box reports the joined file's save.
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &question)).OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(question.line2, "Elmenti?");
    EXPECT_EQ(saved.line1, "A file-t elmentettem!");
    EXPECT_TRUE(Bytes(Film("cd.srt")).contains(EncodeFileText(u"Második!")));
    // The first half is taken unchanged, so the joined file begins with its bytes.
    EXPECT_TRUE(Bytes(Film("x.srt")).startsWith(Bytes(Film("x cd1.srt"))));
}

// The joined subtitle replaces the second subtitle's column, and "MÖV" and
// "MÖV-" go with it.
TEST_F(CdPanel, JoinHidesTheSecondColumnAndItsMergeButtons)
{
    QFile::copy(Film("cd.srt"), Film("masodik.srt"));
    QFile::copy(Film("cd.srt"), Film("x cd1.srt"));
    QFile::copy(Film("cd.srt"), Film("x cd2.srt"));
    StartWith("cd.srt");
    BoxSeen saved;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        // Opening masodik.srt as the second subtitle shows column 4 ("Szoveg2") and the merge
        // buttons Mov and movm. The join must then hide them.
        editor->Masikfelirat->trigger();
        ClickLine(Kereses->filelistbox, QStringLiteral("masodik.srt"));
        Click(Kereses->megnyitas);
        ASSERT_TRUE(editor->ds->isColumnVisible(4));
        EXPECT_EQ(editor->racs->model()->headerData(4, Qt::Horizontal).toString(), "Szoveg2");
        ASSERT_TRUE(editor->Mov->isVisible());
        ASSERT_TRUE(editor->movm->isVisible());

        Click(editor->RB12);
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        Click(editor->Bvegre21);
        EXPECT_EQ(editor->cds.table.recordCount(), 12);
        // After the join, the second subtitle's column is hidden along with both merge buttons.
        EXPECT_FALSE(editor->ds->isColumnVisible(4));
        EXPECT_FALSE(editor->Mov->isVisible());
        EXPECT_FALSE(editor->movm->isVisible());
        Click(editor->Bki);
    });
    ChooseFiles(script, "x cd1.srt", "x cd2.srt", false);
    StartAndName(script, "00:00:00,000", "01:00:01,000", "x");
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved));
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(saved.line1, "A file-t elmentettem!");
}

// Refused splits write nothing: the first row, and existing halves kept with
// "Nem" (a hidden one counts too). After each, "Végrehajtás" waits for a row
// to be chosen again.
TEST_F(CdPanel, RefusedSplitsWriteNothing)
{
    // The subtitle's name starts with a dot, and its first half already exists with "old" in it.
    // Existing halves must be detected even under such a name.
    QFile::copy(Film("cd.srt"), Film(".h.srt"));
    WriteOld(Film(".h cd1.srt"));
    StartWith(".h.srt");
    BoxSeen first;
    BoxSeen existing;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        // The first row cannot be a split point. The box refuses it, and "Végrehajtás" is disabled
        // again.
        ClickRow(editor, 0);
        Click(editor->Bvegrehajt);
        EXPECT_FALSE(editor->Bvegrehajt->isEnabled());
        ClickRow(editor, 2);
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
        // Row 2 passes, but the existing ".h cd1.srt" triggers the question, which the script
        // answers with Bmegse.
        Click(editor->Bvegrehajt);
        EXPECT_FALSE(editor->Bvegrehajt->isEnabled());
        // The progress bar never shows, since no half was started.
        EXPECT_FALSE(editor->szazalek12->isVisible());
        ClickRow(editor, 2); // the same row, chosen again
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &first))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &existing));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(first.line1, "Az első sort nem jelölheted ki!");
    EXPECT_EQ(existing.caption, "Létező file!");
    EXPECT_EQ(existing.line1, "Már létezik a file: .h cd1.srt");
    // The old half keeps its bytes, and the second half was never created.
    EXPECT_EQ(Bytes(Film(".h cd1.srt")), "old");
    EXPECT_FALSE(QFile::exists(Film(".h cd2.srt")));
}

// A second disc typed to start at the last frame a file holds would take the
// rows after the chosen one past 12 digits: the split names the row that
// stops it and writes neither half.
TEST_F(CdPanel, SplitPastWhatAFrameFileHoldsWritesNothing)
{
    StartWith("cd.sub");
    BoxSeen stopped;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        // Row 3 is the chosen split point.
        ClickRow(editor, 3); // {30000}{30050}
        ASSERT_TRUE(editor->Bvegrehajt->isEnabled());
        // Worked example: with the new start at 999999999999, this row's end becomes 30050 - 30000
        // + 999999999999 = 1000000000049. That exceeds the 12-digit range, so the split stops and
        // names the 4th row, counting from 1.
        Retype(editor->E4kezdouj, QStringLiteral("999999999999"));
        // The field accepts all twelve digits, so it is the split itself that must refuse the
        // value.
        EXPECT_EQ(editor->E4kezdouj->text(), "999999999999");
        Click(editor->Bvegrehajt);
        EXPECT_FALSE(editor->szazalek12->isVisible());
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &stopped));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(stopped.caption, "Hiba!");
    EXPECT_EQ(stopped.line1, "A 4. sor értéke kívül esne ezen: 0 - 999999999999!");
    EXPECT_EQ(stopped.line2, "Nem változtattam semmit!");
    EXPECT_FALSE(QFile::exists(Film("cd cd1.sub")));
    EXPECT_FALSE(QFile::exists(Film("cd cd2.sub")));
}

// A time-based subtitle named ".sub": the "Eltérés!" box, then the
// subtitle's own name takes ".srt", saving is enabled and saves there.
TEST_F(CdPanel, ExtensionOfTheOtherNotationIsRepaired)
{
    // A time-based file under a ".sub" name; beosztas still shows "Time" because the notation
    // comes from the contents.
    QFile::copy(Film("cd.srt"), Film("ido.sub"));
    StartWith("ido.sub");
    BoxSeen mismatch;
    BoxSeen splitBox;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        ASSERT_EQ(editor->beosztas->currentText(), "Time");
        ASSERT_FALSE(SaveEnabled(editor));
        Click(editor->RB12);
        ClickRow(editor, 3);
        // The split first shows the "Eltérés!" box and renames the subtitle's own path to ".srt",
        // then writes the halves under ".srt" names.
        Click(editor->Bvegrehajt);
        EXPECT_EQ(App().SubtitlePath, Film("ido.srt"));
        EXPECT_EQ(App().SubtitleFileName, "ido.srt");
        EXPECT_EQ(editor->Efilenev->text(), "ido.srt");
        // The rename leaves the subtitle unsaved under its new name. Mentes1 writes it there,
        // which disables saving again.
        EXPECT_TRUE(SaveEnabled(editor));
        editor->Mentes1->trigger();
        EXPECT_FALSE(SaveEnabled(editor));
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &mismatch));
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &splitBox));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(mismatch.caption, "Eltérés!");
    EXPECT_EQ(mismatch.line2, "Következmény: javítom az eltérést!");
    EXPECT_EQ(splitBox.caption, "Sikeres szétválasztás!");
    EXPECT_EQ(splitBox.line2, "ido cd1.srt, ido cd2.srt");
    EXPECT_TRUE(QFile::exists(Film("ido cd1.srt")) && QFile::exists(Film("ido cd2.srt")));
    EXPECT_EQ(Bytes(Film("ido.sub")), Bytes(Film("cd.srt"))); // the file read stays as it was
    EXPECT_EQ(Bytes(Film("ido.srt")), Bytes(Film("cd.srt"))); // saved under the repaired name
}

// A move onto a row without times gets the box and chooses nothing. A half
// that cannot be written: neither is, the grid stays on the chosen row and
// the panel shows it, ready to split again; a click on another row chooses
// that one.
TEST_F(CdPanel, AfterAFailedWriteThePanelFollowsTheGrid)
{
    // A read-only "cd cd1.srt" holding "old". After the "Létező file!" question is answered
    // "Igen", the write fails with "Írásvédett file!".
    WriteOld(Film("cd cd1.srt"));
    ASSERT_TRUE(QFile::setPermissions(Film("cd cd1.srt"), QFileDevice::ReadOwner));
    StartWith("cd.srt");
    BoxSeen noTimes;
    BoxSeen existing;
    BoxSeen failed;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        // With cburessor ticked, Bbeszuras adds a row without times, making 7 rows.
        Click(editor->cburessor);
        Click(editor->Bbeszuras); // row 7, without times
        ASSERT_EQ(editor->cds.table.recordCount(), 7);
        Click(editor->RB12);
        ClickRow(editor, 5);
        EXPECT_EQ(editor->E4kezdo->text(), "00:21:00,000");
        // The box for the empty row comes only after the click, so the test waits for it. The grid
        // has moved to that row (recNo 7), but the panel keeps row 5's start.
        ClickRow(editor, 6);
        WaitForBox(noTimes);
        EXPECT_EQ(editor->cds.table.recNo(), 7);
        EXPECT_EQ(editor->E4kezdo->text(), "00:21:00,000");

        ClickRow(editor, 3);
        // The failed write leaves the grid on the chosen row (recNo 4), with its start still shown
        // and "Végrehajtás" enabled, ready to try again.
        Click(editor->Bvegrehajt);
        EXPECT_EQ(editor->cds.table.recNo(), 4);
        EXPECT_EQ(editor->E4kezdo->text(), "00:20:00,000");
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
        ExpectOneRowShown(editor);
        // A click on another row after the failure chooses that row: row 2 starts at 00:19:58,000.
        ClickRow(editor, 2);
        EXPECT_EQ(editor->E4kezdo->text(), "00:19:58,000");
        EXPECT_TRUE(editor->Bvegrehajt->isEnabled());
        // Cbki is ticked before Bki, as in the other tests here that leave the table changed.
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &noTimes));
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &existing));
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failed));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(noTimes.line1, "Ezt a sort nem választhatja ki, mert nincs a sorban adat!");
    EXPECT_EQ(existing.caption, "Létező file!");
    EXPECT_EQ(failed.caption, "Írásvédett file!");
    EXPECT_EQ(failed.line2, "A kért szétválasztás nem sikerült!");
    EXPECT_EQ(Bytes(Film("cd cd1.srt")), "old");
    EXPECT_FALSE(QFile::exists(Film("cd cd2.srt")));
}

// After a split, written or preceded by the "Eltérés!" repair of a
// frame-based file named ".srt", the grid stands on the first row; stopped
// by a half that cannot be written, it stays on the chosen row. The edit
// panel and the row indicator show the grid's row: a key typed in the text
// box goes into it.
TEST_F(CdPanel, AfterASplitThePanelShowsTheGridsRow)
{
    // A Box pairs the caption expected in order with the TKiszoveg button that answers it, given
    // as a pointer to member.
    struct Box {
        const char* caption;
        QPushButton* TKiszoveg::*button;
    };
    struct Case {
        const char* from;
        const char* file;
        const char* blocked; // a read-only half in the way
        std::vector<Box> boxes;
        // rowAfter is the row the grid must stand on after the split: 0 after a success, 3 when a
        // read-only half stops the split.
        int rowAfter;
    };
    // In the third case, the frame-based cd.sub is copied as c.srt. The "Eltérés!" repair runs
    // first, and the split still ends on row 0.
    const Case cases[] = {
        {"cd.srt", "a.srt", nullptr, {{"Sikeres szétválasztás!", &TKiszoveg::Bok}}, 0},
        {"cd.srt",
         "b.srt",
         "b cd1.srt",
         {{"Létező file!", &TKiszoveg::Bigen}, {"Írásvédett file!", &TKiszoveg::Bok}},
         3},
        {"cd.sub", "c.srt", nullptr, {{"Eltérés!", &TKiszoveg::Bok}, {"Sikeres szétválasztás!", &TKiszoveg::Bok}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        ASSERT_TRUE(QFile::copy(Film(c.from), Film(c.file)));
        if (c.blocked) {
            WriteOld(Film(c.blocked));
            ASSERT_TRUE(QFile::setPermissions(Film(c.blocked), QFileDevice::ReadOwner));
        }
        StartWith(c.file);
        std::vector<BoxSeen> seen(c.boxes.size());
        QString typedText;
        QString otherText;
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            // A second row, different from rowAfter, is recorded so the test can prove the typed
            // letter changed only the row the grid stands on.
            const int other = c.rowAfter == 0 ? 3 : 0;
            typedText = editor->cds.table.valueAt(c.rowAfter, kSzoveg);
            otherText = editor->cds.table.valueAt(other, kSzoveg);
            Click(editor->RB12);
            ClickRow(editor, 3);
            Click(editor->Bvegrehajt);
            EXPECT_EQ(editor->cds.table.currentRow(), c.rowAfter);
            ExpectOneRowShown(editor);
            Click(editor->RB1);
            ExpectOneRowShown(editor);
            // Ctrl+End moves to the end of the text box. The "x" typed there must be appended to
            // rowAfter's text in the table.
            QTest::keyClick(editor->szoveg, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(editor->szoveg, "x");
            EXPECT_EQ(editor->cds.table.valueAt(c.rowAfter, kSzoveg), typedText + "x");
            EXPECT_EQ(editor->cds.table.valueAt(other, kSzoveg), otherText);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        // One answer is queued per expected box, in order. Each one records into its own BoxSeen,
        // which the loop after Run checks by caption.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            script.OnModal<TKiszoveg>(Answer(c.boxes[i].button, &seen[i]));
        script.Run([this] { ShowMainMenu(); });
        for (size_t i = 0; i < c.boxes.size(); ++i)
            EXPECT_EQ(seen[i].caption, c.boxes[i].caption);
    }
}

// The grid's filter shows one row; the split still writes every row.
TEST_F(CdPanel, SplitUnderAFilterWritesEveryRow)
{
    // kFullEdition is a compile-time constant, so this skip is decided at build time.
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    StartWith("cd.srt");
    BoxSeen splitBox;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        editor->SEbetu->setValue(10);
        editor->CBszures->setCurrentText(QStringLiteral("Küszöbszám/10/ feletti sorok"));
        ASSERT_EQ(editor->ds->rowCount(), 1); // only "Második lemez eleje" is longer
        Click(editor->RB12);
        // Row 0 of the filtered view is the source's fourth row, as its start 00:20:00,000 shows.
        ClickRow(editor, 0);
        EXPECT_EQ(editor->E4kezdo->text(), "00:20:00,000");
        Click(editor->Bvegrehajt);
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &splitBox));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(splitBox.caption, "Sikeres szétválasztás!");
    // The first half holds the three rows before the split point, although the filter hid them.
    EXPECT_EQ(Bytes(Film("cd cd1.srt")),
              EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,500\r\nElső sor\r\nkét sorban\r\n\r\n"
                             u"2\r\n00:00:03,000 --> 00:00:04,000\r\nMásodik\r\n\r\n"
                             u"3\r\n00:19:58,000 --> 00:19:59,000\r\nHarmadik\r\n\r\n"));
    // The second half ends with the last source row, also hidden by the filter, shifted from
    // 00:21:00,000 to 00:01:00,000.
    EXPECT_TRUE(
        Bytes(Film("cd cd2.srt")).endsWith(EncodeFileText(u"3\r\n00:01:00,000 --> 00:01:01,000\r\nHatodik\r\n\r\n")));
}

// The file choice: a file twice, files of two kinds, back from the second
// dialog with both edits empty; then two ".srt" files of which one is
// frame-based: "Stílushiba!", and the table and notation stay.
TEST_F(CdPanel, FileChoiceRefusalsAndDifferentNotations)
{
    QFile::copy(Film("cd.srt"), Film("a.srt"));
    QFile::copy(Film("cd.sub"), Film("b.sub"));
    {
        QFile frames(Film("f.srt"));
        ASSERT_TRUE(frames.open(QIODevice::WriteOnly));
        // A frame-based line inside an ".srt" file. Used as the first disc, it triggers
        // "Stílushiba!" at the join.
        frames.write("{1}{2}x\r\n");
    }
    StartWith("cd.srt");
    BoxSeen duplicate;
    BoxSeen kinds;
    BoxSeen style;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        ASSERT_TRUE(editor->Bvegre21->isEnabled());
        Click(editor->Bvegre21);
        EXPECT_EQ(editor->cds.table.recordCount(), 6);
        // The table keeps a row's two lines joined with "|", and the failed join left it as it
        // was.
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Első sor|két sorban");
        EXPECT_EQ(editor->beosztas->currentText(), "Time");
        EXPECT_EQ(editor->Efilenev->text(), "cd.srt");
        EXPECT_FALSE(editor->Bvegre21->isEnabled());
        Click(editor->Bki);
    });
    script.OnModal<TCd2cd1>([](TCd2cd1* dialog) {
        DoubleClickLine(dialog->filelistbox, "a.srt");
        // A second double-click on the file already set as the first file gets the "Duplikáció"
        // box. The next double-click fills the second file.
        DoubleClickLine(dialog->filelistbox, "a.srt"); // already the first file
        DoubleClickLine(dialog->filelistbox, "cd.srt");
        EXPECT_EQ(StripDirectory(dialog->Eelsofile->text()), "a.srt");
        EXPECT_EQ(StripDirectory(dialog->Emasodikfile->text()), "cd.srt");
        // Escape does not close the file dialog; only its buttons end it.
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        Click(dialog->Bervenyesit);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &duplicate));
    // Button2 in the start dialog goes back to the file dialog, which reopens with both edits
    // emptied.
    script.OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->Button2); });
    script.OnModal<TCd2cd1>([](TCd2cd1* dialog) {
        EXPECT_TRUE(dialog->Eelsofile->text().isEmpty());
        EXPECT_TRUE(dialog->Emasodikfile->text().isEmpty());
        DoubleClickLine(dialog->filelistbox, "a.srt");
        // Switching the filter to ".sub" and picking b.sub mixes kinds, so Bervenyesit is refused
        // and the dialog stays open.
        dialog->FilterComboBox1->setCurrentIndex(1);
        emit dialog->FilterComboBox1->activated(1);
        DoubleClickLine(dialog->filelistbox, "b.sub");
        Click(dialog->Bervenyesit);
        EXPECT_TRUE(dialog->isVisible());
        dialog->FilterComboBox1->setCurrentIndex(0);
        emit dialog->FilterComboBox1->activated(0);
        // After the refusal, the next double-click fills the first file again, so f.srt becomes
        // the first disc.
        DoubleClickLine(dialog->filelistbox, "f.srt"); // first file again
        DoubleClickLine(dialog->filelistbox, "a.srt");
        Click(dialog->Bervenyesit);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &kinds));
    StartAndName(script, "00:00:00,000", "00:00:10,000", "ossze");
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &style));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(duplicate.caption, "Duplikáció");
    EXPECT_EQ(duplicate.line1, "Ezt a feliratot már betöltötte az első file-hoz!");
    EXPECT_EQ(kinds.line1, "Csak azonos típusú file-t lehet kiválasztani!");
    EXPECT_EQ(style.caption, "Stílushiba!");
    // The style error stops the join before the joined file is written.
    EXPECT_FALSE(QFile::exists(Film("ossze.srt")));
}

// A subtitle without a name yet has nothing to name the halves after.
TEST_F(CdPanel, UnnamedSubtitleIsToldToBeSavedFirst)
{
    ShowMainMenu();
    BoxSeen told;
    UiScript script;
    // Button1 of TUjFelirat starts a new subtitle that has no file name yet, opened from the main
    // window's BitBtn2.
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            Click(editor->RB12);
            ClickRow(editor, 0);
            // With no name for the halves, the split only shows the "save first" box, and the
            // subtitle path stays empty.
            Click(editor->Bvegrehajt);
            EXPECT_TRUE(App().SubtitlePath.isEmpty());
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &told));
    script.Run([] { Click(FoForm->BitBtn2); });

    EXPECT_EQ(told.line2, "Előbb mentse el a feliratot!");
    // Hidden files are counted too, so the only files present are the two fixture copies from
    // SetUp: no half was written.
    EXPECT_EQ(QDir(films_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
} // namespace sarvo::test
