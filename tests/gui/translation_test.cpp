// The translation workbench driven from the main menu: the project dialog,
// the open-file window, editing in both grids and saving both sides.
#include "translationfixture.h"

namespace sarvo::test {
namespace {

TEST_F(Translation, ProjectWithBothFilesEditedAndSaved)
{
    ShowMainMenu();
    BoxSeen refused;
    BoxSeen savedF;
    BoxSeen savedE;
    UiScript script;
    script
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_FALSE(window->F.save->isEnabled());
            Click(window->BitBtn3);
        })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            EXPECT_FALSE(dialog->BFetovabb->isEnabled());
            Click(dialog->K1);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->K2); })
        // The original's file cannot be the translation too.
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            EXPECT_EQ(dialog->Eff->text().section(u'/', -1), "forditas.srt");
            EXPECT_TRUE(dialog->BFetovabb->isEnabled());
            Click(dialog->BFetovabb);
        })
        .OnModal<TForditas>([this](TForditas* window) {
            ASSERT_EQ(window->E.rows.table.recordCount(), 4);
            ASSERT_EQ(window->F.rows.table.recordCount(), 4);
            EXPECT_EQ(window->E.notation->text(), "Time");
            EXPECT_EQ(window->E.path->text(), Path("eredeti.srt"));
            EXPECT_EQ(window->F.rows.table.valueAt(1, kSzoveg), "világ");

            // Linked movement: the lower grid always leads the upper one.
            window->cb1->setChecked(false);
            ClickCell(window->E, 2, 2);
            EXPECT_EQ(window->F.rows.table.recNo(), 1);
            ClickCell(window->F, 3, 2);
            EXPECT_EQ(window->E.rows.table.recNo(), 4);
            window->cb1->setChecked(true);
            ClickCell(window->E, 1, 2);
            EXPECT_EQ(window->F.rows.table.recNo(), 2);
            EXPECT_EQ(window->F.edits[2]->text(), "világ");

            TypeText(window->F, 3, QStringLiteral("Viszlát!"));
            EXPECT_EQ(window->F.rows.table.valueAt(3, kSzoveg), "Viszlát!");
            // A letter does not start typing in a time column; a digit does.
            ClickCell(window->E, 0, 0);
            TypeInto(window->E.grid, "a");
            EXPECT_EQ(window->E.edits[0]->text(), "00:00:01,000");
            TypeInto(window->E.grid, "0");
            EXPECT_EQ(window->E.edits[0]->text(), "0");
            QTest::keyClick(window->E.edits[0], Qt::Key_Escape);
            EXPECT_EQ(window->E.edits[0]->text(), "00:00:01,000");
            TypeText(window->E, 3, QStringLiteral("Bye!"));

            Click(window->F.save);
            Click(window->E.save);
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &savedF))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &savedE));
    script.Run([] { Click(FoForm->BitBtn4); });

    EXPECT_EQ(refused.caption, "Duplikáció");
    EXPECT_EQ(refused.line1, "Ezt a feliratot már betöltötte az \"Eredeti felirat\"-hoz!");
    EXPECT_EQ(savedF.line1, "A Feliratot elmentettem");
    EXPECT_EQ(savedE.line1, "A Feliratot elmentettem");
    QByteArray translated = EncodeFileText(QString::fromUtf8(kTranslated));
    translated.replace("Viszl\xe1t\r\n", "Viszl\xe1t!\r\n");
    EXPECT_EQ(Bytes(Path("forditas.srt")), translated);
    QByteArray original = kOriginal;
    original.replace("Bye\r\n", "Bye!\r\n");
    EXPECT_EQ(Bytes(Path("eredeti.srt")), original);
    EXPECT_TRUE(FoForm->isVisible());
    EXPECT_FALSE(FoForm->ended());
}

TEST_F(Translation, EmptyTranslationIsSavedUnderANewNameNeverOverTheEarlierOne)
{
    ShowMainMenu();
    // An earlier project with a translated file, then a new one without.
    FordElott->Eef->setText(Path("eredeti.srt"));
    FordElott->Eff->setText(Path("forditas.srt"));
    BoxSeen saved;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { window->jprojectmegnyits1->trigger(); })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            // The paths stay, but each showing starts with "Betöltés" off
            // until a file is chosen.
            EXPECT_FALSE(dialog->BFetovabb->isEnabled());
            Click(dialog->K1);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->BFetovabb); })
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_EQ(window->F.rows.table.recordCount(), 4);
            Click(window->BitBtn3);
        })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            EXPECT_TRUE(dialog->Eff->text().isEmpty());
            Click(dialog->Ferb2);
            EXPECT_TRUE(dialog->BFetovabb->isEnabled());
            Click(dialog->BFetovabb);
        })
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_EQ(window->F.rows.table.recordCount(), 4);
            EXPECT_TRUE(window->F.path->text().isEmpty());
            EXPECT_EQ(window->F.rows.table.valueAt(3, kKezdes), "00:00:03,000");
            EXPECT_EQ(window->F.rows.table.valueAt(3, kSzoveg), "");
            TypeText(window->F, 0, QStringLiteral("Szia"));
            TypeText(window->F, 3, QStringLiteral("Pa"));
            // Leaving asks about the unsaved translation; "Igen" saves it
            // under the name the save-as dialog gets.
            Click(window->BfKilepes);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &saved))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "uj");
            Click(dialog->Bok);
        });
    script.Run([] { Click(FoForm->BitBtn4); });

    EXPECT_EQ(saved.line1, "A fordított felirat módosítva lett!");
    EXPECT_EQ(Bytes(Path("forditas.srt")), EncodeFileText(QString::fromUtf8(kTranslated)));
    EXPECT_EQ(Bytes(Path("uj.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n\r\n\r\n"
                                                "2\r\n00:00:03,000 --> 00:00:04,000\r\nPa\r\n"));
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(Translation, RefusedFileCannotBeSavedOverAndRowsInsertAboveThePreviousRow)
{
    Write("ures.srt", "semmi\r\n");
    ShowMainMenu();
    BoxSeen asked;
    BoxSeen failure;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_EQ(window->E.rows.table.recordCount(), 4);
            // "Sor beillesztése az aktuális sor elé" on the third row: the
            // empty row goes between the first and the second.
            ClickCell(window->E, 2, 2);
            window->E.insertBefore->trigger();
            EXPECT_EQ(window->E.rows.table.recordCount(), 5);
            EXPECT_EQ(window->E.rows.table.recNo(), 2);
            EXPECT_EQ(window->E.rows.table.valueAt(0, kSzoveg), "Hello");
            EXPECT_EQ(window->E.rows.table.valueAt(1, kSzoveg), "");
            EXPECT_EQ(window->E.rows.table.valueAt(1, kKezdes), "");
            EXPECT_EQ(window->E.rows.table.valueAt(2, kSzoveg), "world");
            EXPECT_EQ(window->E.rows.table.valueAt(4, kSzoveg), "Bye");
            window->E.rowAfter->trigger();
            EXPECT_EQ(window->E.rows.table.recordCount(), 6);
            Click(window->E.open);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "ures.srt"); })
        // The load would replace the changed original: "Nem" lets it.
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &asked))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure))
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_TRUE(window->E.rows.table.isEmpty());
            // The saves stay as they were, but the refused file is not the
            // side's: a save asks for a name.
            EXPECT_TRUE(window->E.save->isEnabled());
            EXPECT_TRUE(window->E.saveItem->isEnabled());
            Click(window->E.save);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        .OnModal<TForditas>([](TForditas* window) {
            // Closing now asks nothing.
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); });

    EXPECT_EQ(asked.line1, "Az eredeti felirat módosítva lett!");
    EXPECT_EQ(failure.line1, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!");
    EXPECT_EQ(Bytes(Path("ures.srt")), QByteArray("semmi\r\n"));
    EXPECT_TRUE(FoForm->isVisible());
}

TEST_F(Translation, ClosingWithAFailedSaveKeepsTheWindow)
{
    Write("keret.sub", "{1}{2}A\r\n{3}{4}B\r\n");
    ShowMainMenu();
    BoxSeen empty;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "keret.sub"); })
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_TRUE(window->E.bar->isVisible());
            window->E.rowBefore->trigger(); // a frame row without values fails the check
            Click(window->Bfvissza);
            EXPECT_TRUE(window->isVisible());
            window->E.rows.table.moveTo(1);
            Click(window->E.remove);
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &empty))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    script.Run([] { Click(FoForm->BitBtn4); });

    EXPECT_EQ(empty.line1, "Üres mező!");
    EXPECT_EQ(Bytes(Path("keret.sub")), QByteArray("{1}{2}A\r\n{3}{4}B\r\n"));
    EXPECT_TRUE(FoForm->isVisible());
}

TEST_F(Translation, TagsClipboardSearchAndTheBarWorkOnTheirSide)
{
    Write("keret.sub", EncodeFileText(u"{1}{2}alma\r\n{3}{4}Körte\r\n{5}{6}Alma fa\r\n"));
    ShowMainMenu();
    BoxSeen notFound;
    BoxSeen emptyField;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "keret.sub"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            RowTable& e = window->E.rows.table;
            RowTable& f = window->F.rows.table;
            ASSERT_EQ(e.recordCount(), 3);
            EXPECT_EQ(window->E.notation->text(), "Frame");
            EXPECT_TRUE(window->E.bar->isVisible());
            EXPECT_FALSE(window->F.bar->isVisible());

            // "Dőlt" twice wraps the text and takes the tags off again.
            e.moveTo(2);
            window->E.italic->trigger();
            EXPECT_EQ(e.valueAt(1, kSzoveg), "<i>Körte</i>");
            EXPECT_TRUE(window->E.italic->isChecked());
            window->E.italic->trigger();
            EXPECT_EQ(e.valueAt(1, kSzoveg), "Körte");
            EXPECT_FALSE(window->E.italic->isChecked());
            Click(window->E.bar);
            EXPECT_EQ(e.valueAt(1, kSzoveg), "Körte|");

            // One clipboard for both sides.
            window->E.copy->trigger();
            window->F.copy->trigger(); // enables the translation's paste
            f.moveTo(4);
            window->E.copy->trigger();
            window->F.paste->trigger();
            EXPECT_EQ(f.valueAt(3, kSzoveg), "Körte|");

            // The search folds A to Z; nothing more after the last match.
            e.first();
            window->E.searchText->setText(QStringLiteral("ALMA"));
            Click(window->E.search);
            EXPECT_EQ(e.recNo(), 3);
            Click(window->E.search);
            EXPECT_EQ(e.recNo(), 3);
            EXPECT_EQ(f.recNo(), 3); // the translation follows
            window->E.plain->trigger();
            window->E.rows.table.moveTo(1);
            window->E.remove->click();
            window->E.remove->click();
            window->E.remove->click();
            EXPECT_TRUE(e.isEmpty());
            window->E.remove->click(); // nothing to delete: nothing happens
            window->E.rowAfter->trigger();
            EXPECT_EQ(e.recordCount(), 1);
            window->E.save->click();
            // "Nem" to both sides' questions leaves without saving.
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &notFound))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &emptyField))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn4); });

    EXPECT_EQ(notFound.caption, "Információ");
    EXPECT_EQ(notFound.line2, "ALMA");
    EXPECT_EQ(emptyField.line1, "Üres mező!");
    EXPECT_EQ(Bytes(Path("forditas.srt")), EncodeFileText(QString::fromUtf8(kTranslated)));
    EXPECT_EQ(Bytes(Path("keret.sub")), QByteArray("{1}{2}alma\r\n{3}{4}K\xf6rte\r\n{5}{6}Alma fa\r\n"));
}

TEST_F(Translation, TextCommandsOpenTheLastClickedColumnsBoxAndTheWheelActsOnTheFocus)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            // The focus checks below need the window to be the active one.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            TranslationPane& e = window->E;
            TranslationPane& f = window->F;
            ASSERT_EQ(f.rows.table.recordCount(), 4);

            // A format item after a click in the text column: the text box
            // takes the focus and shows the changed row.
            ClickCell(f, 1, 2);
            ChooseFromGridMenu(f, f.italic);
            EXPECT_EQ(f.rows.table.valueAt(1, kSzoveg), "<i>világ</i>");
            EXPECT_EQ(QApplication::focusWidget(), f.edits[2]);
            EXPECT_EQ(f.edits[2]->text(), "<i>világ</i>");
            // The same on the other side: the click's column holds for both grids.
            ChooseFromGridMenu(e, e.cut);
            EXPECT_EQ(e.rows.table.valueAt(1, kSzoveg), "");
            EXPECT_EQ(QApplication::focusWidget(), e.edits[2]);
            EXPECT_EQ(e.edits[2]->text(), "");

            // Enter stored a box: the next commands leave the focus alone, on
            // both sides.
            TypeInto(f.edits[2], "!");
            QTest::keyClick(f.edits[2], Qt::Key_Return);
            EXPECT_EQ(f.rows.table.valueAt(1, kSzoveg), "<i>világ</i>!");
            ASSERT_EQ(QApplication::focusWidget(), f.grid);
            ChooseFromGridMenu(f, f.copy);
            ChooseFromGridMenu(f, f.paste);
            ChooseFromGridMenu(e, e.bold);
            EXPECT_EQ(e.rows.table.valueAt(1, kSzoveg), "<b></b>");
            ChooseFromGridMenu(e, e.paste);
            EXPECT_EQ(e.rows.table.valueAt(1, kSzoveg), "<i>világ</i>!");
            EXPECT_EQ(QApplication::focusWidget(), e.grid);

            // After a click in a time column the box opens only when the last
            // character typed in a grid belongs to the notation.
            ClickCell(f, 0, 1);
            TypeInto(f.grid, "x"); // refused: no box opens
            EXPECT_EQ(QApplication::focusWidget(), f.grid);
            ChooseFromGridMenu(f, f.underline);
            EXPECT_EQ(f.rows.table.valueAt(0, kSzoveg), "<u>Szia</u>");
            EXPECT_EQ(QApplication::focusWidget(), f.grid);
            TypeInto(f.grid, "2");
            EXPECT_EQ(QApplication::focusWidget(), f.edits[1]);
            EXPECT_EQ(f.edits[1]->text(), "2");
            QTest::keyClick(f.edits[1], Qt::Key_Escape);
            ChooseFromGridMenu(f, f.plain);
            EXPECT_EQ(f.rows.table.valueAt(0, kSzoveg), "Szia");
            EXPECT_EQ(QApplication::focusWidget(), f.edits[1]);
            EXPECT_EQ(f.edits[1]->text(), "00:00:02,000");

            // The wheel: a notch is an arrow key for the focused grid, wherever
            // the pointer is; the other grid follows as with the keys.
            ClickCell(f, 0, 2);
            Wheel(f.grid->viewport(), -1);
            EXPECT_EQ(f.rows.table.recNo(), 2);
            EXPECT_EQ(e.rows.table.recNo(), 2);
            Wheel(e.grid->viewport(), -1);
            EXPECT_EQ(f.rows.table.recNo(), 3);
            EXPECT_EQ(QApplication::focusWidget(), f.grid);
            Wheel(f.grid->viewport(), 1);
            EXPECT_EQ(f.rows.table.recNo(), 2);
            // In a box it is the box's Up and Down: what was typed is stored
            // as Enter stores it, the row moves, the grid takes the focus and
            // the box shows the new row.
            ClickCell(e, 2, 2);
            TypeInto(e.grid, "Q");
            ASSERT_EQ(QApplication::focusWidget(), e.edits[2]);
            Wheel(e.edits[2], -1);
            EXPECT_EQ(e.rows.table.recNo(), 4);
            EXPECT_EQ(f.rows.table.recNo(), 4);
            EXPECT_EQ(QApplication::focusWidget(), e.grid);
            EXPECT_EQ(e.edits[2]->text(), "Bye");
            EXPECT_EQ(e.rows.table.valueAt(2, kSzoveg), "Q");

            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn4); });
    EXPECT_EQ(Bytes(Path("eredeti.srt")), kOriginal);
}

} // namespace
} // namespace sarvo::test
