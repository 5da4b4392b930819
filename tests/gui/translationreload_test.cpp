// Reloading one side of the translation workbench: where the grids stand
// afterwards, and which commands a side keeps when its new file gives no row
// or no line that could be read. Also the upper side's edit boxes: what they
// hold and what they show after "Első sor" and "Utolsó sor".
#include "translationfixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace sarvo::test {
namespace {

// The fixture's steps, for the steps outside a test's body.
struct Do : Translation {
    using Translation::Choose;
};

UiScript& LoadBothSides(UiScript& script)
{
    return script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Do::Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Do::Choose(window, "forditas.srt"); });
}

// The reloaded original stands on its first row, and while "Egyidejűség" is
// ticked the translation follows it there; unticked, the translation stays.
TEST_F(Translation, AReloadedOriginalTakesTheLinkedTranslationToItsFirstRow)
{
    ShowMainMenu();
    UiScript script;
    LoadBothSides(script)
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_TRUE(window->cb1->isChecked());
            ClickCell(window->F, 3, 2);
            ASSERT_EQ(window->E.rows.table.recNo(), 4);
            ASSERT_EQ(window->F.rows.table.recNo(), 4);
            Click(window->E.open);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_EQ(window->E.rows.table.recNo(), 1);
            EXPECT_EQ(window->F.rows.table.recNo(), 1);
            EXPECT_EQ(window->F.grid->currentIndex().row(), 0);
            EXPECT_EQ(window->F.edits[2]->text(), "Szia");

            window->cb1->setChecked(false);
            ClickCell(window->F, 3, 2);
            ASSERT_EQ(window->F.rows.table.recNo(), 4);
            Click(window->E.open);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_EQ(window->E.rows.table.recNo(), 1);
            EXPECT_EQ(window->F.rows.table.recNo(), 4);
            EXPECT_EQ(window->F.edits[2]->text(), "Viszlát");
            window->cb1->setChecked(true);
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_TRUE(FoForm->isVisible());
}

struct FailedReload {
    const char* name;
    bool original;
    const char* file;
    QByteArray bytes;
    /// No line of the file could be read: its box comes, and the side's
    /// format and insert items rest. Otherwise (a file read without a row)
    /// the side keeps them.
    bool unreadable;
};

std::ostream& operator<<(std::ostream& out, const FailedReload& c)
{
    return out << c.name;
}

class ReloadWithoutRows : public Translation, public testing::WithParamInterface<FailedReload> {};

// A side whose new file gives it no row keeps the saves it had. A file read
// without a row leaves the side its grid's insert items, which add rows to
// the empty table. After a file of which no line could be read the side has
// no file of its own: a save asks for a name and writes nothing when the
// user goes back.
TEST_P(ReloadWithoutRows, KeepsTheSidesSavesAndItsInsertItemsWhenTheFileWasRead)
{
    const FailedReload& c = GetParam();
    Write(c.file, c.bytes);
    ShowMainMenu();
    BoxSeen failure;
    UiScript script;
    LoadBothSides(script)
        .OnModal<TForditas>([&c](TForditas* window) {
            TranslationPane& pane = c.original ? window->E : window->F;
            ClickCell(pane, 1, 2);
            ASSERT_TRUE(pane.rowAfter->isEnabled());
            ASSERT_TRUE(pane.save->isEnabled());
            Click(pane.open);
        })
        .OnModal<TKereses>([&c](TKereses* window) { Choose(window, QString::fromLatin1(c.file)); });
    if (c.unreadable)
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure));
    script.OnModal<TForditas>([&c](TForditas* window) {
        TranslationPane& pane = c.original ? window->E : window->F;
        ASSERT_TRUE(pane.rows.table.isEmpty());
        EXPECT_TRUE(pane.save->isEnabled());
        EXPECT_TRUE(pane.saveItem->isEnabled());
        EXPECT_TRUE(window->Pmm->isEnabled());
        for (QAction* item : {pane.italic, pane.bold, pane.underline, pane.plain, pane.rowBefore, pane.rowAfter})
            EXPECT_EQ(item->isEnabled(), !c.unreadable) << item->objectName().toStdString();
        if (c.unreadable) {
            Click(pane.save);
            return;
        }
        pane.rowAfter->trigger();
        EXPECT_EQ(pane.rows.table.recordCount(), 1);
        pane.rowBefore->trigger();
        EXPECT_EQ(pane.rows.table.recordCount(), 2);
        Click(window->Bfvissza);
    });
    BoxSeen asked;
    if (c.unreadable)
        script.OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
            .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    else // the rows added to the side's file are asked about; "Nem" lets them go
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &asked));
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    if (c.unreadable) {
        EXPECT_EQ(failure.line1, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!");
    } else {
        EXPECT_EQ(asked.caption, "A felirat mentése!");
    }
    EXPECT_EQ(Bytes(Path(c.file)), c.bytes);
    EXPECT_EQ(Bytes(Path("eredeti.srt")), kOriginal);
    EXPECT_TRUE(FoForm->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothSides, ReloadWithoutRows,
                         testing::Values(FailedReload{"OriginalReadWithoutARow", true, "egy.srt", "1\r\n", false},
                                         FailedReload{"TranslationReadWithoutARow", false, "egy.srt", "1\r\n", false},
                                         FailedReload{"OriginalWithNoLineRead", true, "semmi.srt", "semmi\r\n", true},
                                         FailedReload{"TranslationWithNoLineRead", false, "semmi.srt", "semmi\r\n",
                                                      true}),
                         [](const testing::TestParamInfo<FailedReload>& info) { return std::string(info.param.name); });

// A project whose original gives no line it could read, built without a
// translated file: both grids' format and insert items rest, the lower
// grid's first and last row buttons hide, and both sides keep their saves.
TEST_F(Translation, AProjectWithAnUnreadableOriginalKeepsTheSaves)
{
    Write("semmi.srt", "semmi\r\n");
    ShowMainMenu();
    BoxSeen failure;
    UiScript script;
    LoadBothSides(script)
        .OnModal<TForditas>([](TForditas* window) { Click(window->BitBtn3); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->K1); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "semmi.srt"); })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            Click(dialog->Ferb2);
            Click(dialog->BFetovabb);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure))
        .OnModal<TForditas>([](TForditas* window) {
            for (TranslationPane* pane : {&window->E, &window->F}) {
                SCOPED_TRACE(pane->grid->objectName().toStdString());
                EXPECT_TRUE(pane->rows.table.isEmpty());
                EXPECT_TRUE(pane->save->isEnabled());
                EXPECT_TRUE(pane->saveItem->isEnabled());
                EXPECT_FALSE(pane->firstRow->isVisible());
                EXPECT_FALSE(pane->lastRow->isVisible());
                for (QAction* item : {pane->italic, pane->rowBefore, pane->rowAfter})
                    EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
            }
            EXPECT_FALSE(window->E.edits[2]->isVisible());
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_EQ(failure.line1, "Hiba a file-ban! Lehet, hogy nem nincs a file-ban semmi!");
    EXPECT_TRUE(FoForm->isVisible());
}

// Drops a text onto a box as a drag from another program would.
void DropText(QLineEdit* box, const QString& text)
{
    QMimeData mime;
    mime.setText(text);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
}

// The original's start and end boxes take 12 characters, typed or dropped,
// as the editor's do; the text boxes and the translation's boxes have no
// such limit.
TEST_F(Translation, TheOriginalsStartAndEndBoxesHoldTwelveCharacters)
{
    ShowMainMenu();
    UiScript script;
    LoadBothSides(script).OnModal<TForditas>([](TForditas* window) {
        struct Box {
            const char* name;
            TranslationPane& pane;
            int column;
            int holds;
        };
        const Box boxes[] = {{"start", window->E, 0, 12},
                             {"end", window->E, 1, 12},
                             {"text", window->E, 2, 20},
                             {"translation's start", window->F, 0, 20}};
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.name);
            QLineEdit* box = b.pane.edits[size_t(b.column)];
            ClickCell(b.pane, 0, b.column);
            TypeInto(b.pane.grid, "1");
            TypeInto(box, "2345678901234567890");
            EXPECT_EQ(box->text().size(), b.holds);
            QTest::keyClick(box, Qt::Key_Escape);
            box->setFocus();
            box->clear();
            DropText(box, QStringLiteral("99999999999999999999"));
            EXPECT_EQ(box->text().size(), b.holds);
            QTest::keyClick(box, Qt::Key_Escape);
        }
        Click(window->Bfvissza);
    });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_EQ(Bytes(Path("eredeti.srt")), kOriginal);
}

// "Első sor" and "Utolsó sor" of the upper grid move both grids; the edit
// boxes then show the rows the grids stand on, never the row left, whose
// values Enter in a box would store into the new row.
TEST_F(Translation, TheUpperFirstAndLastRowButtonsShowTheNewRowsInTheBoxes)
{
    ShowMainMenu();
    UiScript script;
    LoadBothSides(script).OnModal<TForditas>([](TForditas* window) {
        ClickCell(window->E, 2, 2);
        Click(window->E.firstRow);
        EXPECT_EQ(window->E.rows.table.recNo(), 1);
        EXPECT_EQ(window->F.rows.table.recNo(), 1);
        EXPECT_EQ(window->E.edits[2]->text(), "Hello");
        EXPECT_EQ(window->F.edits[2]->text(), "Szia");
        EXPECT_EQ(window->E.edits[0]->text(), "00:00:01,000");

        Click(window->E.lastRow);
        EXPECT_EQ(window->E.rows.table.recNo(), 4);
        EXPECT_EQ(window->F.rows.table.recNo(), 4);
        EXPECT_EQ(window->E.edits[2]->text(), "Bye");
        EXPECT_EQ(window->F.edits[2]->text(), "Viszlát");
        Click(window->Bfvissza);
    });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_EQ(Bytes(Path("eredeti.srt")), kOriginal);
}

} // namespace
} // namespace sarvo::test
