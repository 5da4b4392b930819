// What the user types into a translation edit box without Enter: every way
// of leaving the box's row, saving and closing stores it as Enter does, so
// that the saves and the close and reload questions see it.
#include "translationfixture.h"

#include <QKeyEvent>

namespace sarvo::test {
namespace {

// The translation as written back with its first row's text "Hahó".
QByteArray TranslatedWithHaho()
{
    QString text = QString::fromUtf8(kTranslated);
    text.replace(QStringLiteral("Szia"), QStringLiteral("Hahó"));
    return EncodeFileText(text);
}

// What follows the way of leaving.
enum class Then {
    Stored, ///< the row holds the text; the window stays
    Saved,  ///< the save's confirmation follows, the file holds the text
    Asked,  ///< the question about the changed translation follows; "Igen" saves it
};

struct LeaveCase {
    const char* name;
    std::function<void(TForditas*)> leave;
    Then then;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c)
{
    return out << c.name;
}

class TypedText : public Translation, public testing::WithParamInterface<LeaveCase> {};

// The fixture's steps, for the table's rows.
struct Do : Translation {
    using Translation::Choose;
    using Translation::ChooseFromMenuBar;
    using Translation::ClickCell;
    using Translation::TypeInto;
    using Translation::Wheel;
};

// Loads both sides and types "Hahó" over the translation's first text
// ("Szia") without Enter: the first letter in the grid, the rest in the box.
UiScript& LoadAndType(UiScript& script, const QString& text = QStringLiteral("Hahó"))
{
    return script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Do::Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Do::Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([text](TForditas* window) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            Do::ClickCell(window->F, 0, 2);
            Do::TypeInto(window->F.grid, text.left(1));
            Do::TypeInto(window->F.edits[2], text.mid(1));
            ASSERT_EQ(window->F.edits[2]->text(), text);
            ASSERT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "Szia");
        });
}

TEST_P(TypedText, IsStoredWhenTheUserLeavesSavesOrCloses)
{
    const LeaveCase& c = GetParam();
    ShowMainMenu();
    BoxSeen seen;
    UiScript script;
    LoadAndType(script).OnModal<TForditas>([&c](TForditas* window) {
        c.leave(window);
        if (c.then == Then::Stored) {
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "Hahó");
            EXPECT_EQ(window->E.rows.table.valueAt(0, kSzoveg), "Hello");
            Click(window->Bfvissza);
        }
    });
    switch (c.then) {
    case Then::Stored:
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &seen));
        break;
    case Then::Saved:
        // Saved: leaving asks nothing more.
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &seen)).OnModal<TForditas>([](TForditas* window) {
            Click(window->Bfvissza);
        });
        break;
    case Then::Asked:
        script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &seen));
        break;
    }
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    switch (c.then) {
    case Then::Stored:
        EXPECT_EQ(seen.line1, "A fordított felirat módosítva lett!");
        EXPECT_EQ(Bytes(Path("forditas.srt")), EncodeFileText(QString::fromUtf8(kTranslated)));
        break;
    case Then::Saved:
        EXPECT_EQ(seen.line1, "A Feliratot elmentettem");
        EXPECT_EQ(Bytes(Path("forditas.srt")), TranslatedWithHaho());
        break;
    case Then::Asked:
        EXPECT_EQ(seen.caption, "A felirat mentése!");
        EXPECT_EQ(seen.line1, "A fordított felirat módosítva lett!");
        EXPECT_EQ(Bytes(Path("forditas.srt")), TranslatedWithHaho());
        break;
    }
    EXPECT_EQ(Bytes(Path("eredeti.srt")), kOriginal);
}

void Key(QWidget* widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, TypedText,
    testing::Values(
        LeaveCase{"ClickAnotherRow", [](TForditas* w) { Do::ClickCell(w->F, 2, 2); }, Then::Stored},
        LeaveCase{"ClickTheOtherGrid", [](TForditas* w) { Do::ClickCell(w->E, 3, 2); }, Then::Stored},
        // Linked grids: storing the typed text moves neither side back.
        LeaveCase{"ClickTheOtherGridLinked",
                  [](TForditas* w) {
                      w->cb1->setChecked(true);
                      Do::ClickCell(w->E, 3, 2);
                      EXPECT_EQ(w->E.rows.table.recNo(), 4);
                      EXPECT_EQ(w->F.rows.table.recNo(), 4);
                  },
                  Then::Stored},
        LeaveCase{"DownInTheOtherGridLinked",
                  [](TForditas* w) {
                      w->cb1->setChecked(true);
                      Key(w->E.grid, Qt::Key_Down);
                      EXPECT_EQ(w->E.rows.table.recNo(), 2);
                      EXPECT_EQ(w->F.rows.table.recNo(), 2);
                  },
                  Then::Stored},
        LeaveCase{"DownInTheBox", [](TForditas* w) { Key(w->F.edits[2], Qt::Key_Down); }, Then::Stored},
        LeaveCase{"UpInTheBoxOnTheFirstRow", [](TForditas* w) { Key(w->F.edits[2], Qt::Key_Up); }, Then::Stored},
        LeaveCase{"WheelInTheBox", [](TForditas* w) { Do::Wheel(w->F.edits[2], -1); }, Then::Stored},
        LeaveCase{"DownInTheGrid",
                  [](TForditas* w) {
                      Do::ClickCell(w->F, 0, 2);
                      Key(w->F.grid, Qt::Key_Down);
                  },
                  Then::Stored},
        LeaveCase{"LastRowButton", [](TForditas* w) { Click(w->F.lastRow); }, Then::Stored},
        LeaveCase{"UpperLastRowButton", [](TForditas* w) { Click(w->E.lastRow); }, Then::Stored},
        LeaveCase{"Search",
                  [](TForditas* w) {
                      w->F.searchText->setText(QStringLiteral("Viszl"));
                      Click(w->F.search);
                  },
                  Then::Stored},
        LeaveCase{"InsertRowAfter", [](TForditas* w) { w->F.rowAfter->trigger(); }, Then::Stored},
        LeaveCase{"SaveButton", [](TForditas* w) { Click(w->F.save); }, Then::Saved},
        LeaveCase{"SaveMenuItem", [](TForditas* w) { Do::ChooseFromMenuBar(w, w->F.saveItem); }, Then::Saved},
        LeaveCase{"Kilepes", [](TForditas* w) { Click(w->BfKilepes); }, Then::Asked},
        LeaveCase{"Vissza", [](TForditas* w) { Click(w->Bfvissza); }, Then::Asked},
        LeaveCase{"VisszaMenuItem", [](TForditas* w) { Do::ChooseFromMenuBar(w, w->VisszaItem); }, Then::Asked},
        LeaveCase{"TitleBarClose", [](TForditas* w) { w->close(); }, Then::Asked}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

// The reload of the translation replaces it: its question sees the typing.
TEST_F(Translation, TypedTextIsAskedAboutBeforeTheSideIsReadAgain)
{
    ShowMainMenu();
    BoxSeen asked;
    UiScript script;
    LoadAndType(script)
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &asked))
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "Hahó");
            EXPECT_EQ(window->F.edits[2]->text(), "Hahó");
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_EQ(asked.line1, "A fordított felirat módosítva lett!");
    EXPECT_EQ(Bytes(Path("forditas.srt")), TranslatedWithHaho());
}

// A time typed into the start box goes through the start's check as with
// Enter: a valid one is stored when the row is left; one the check refuses
// keeps "Kilépés" from closing the window, with the check's message.
TEST_F(Translation, TypedTimesAreCheckedAsEnterChecksThem)
{
    ShowMainMenu();
    BoxSeen refused;
    BoxSeen refusedOnMove;
    UiScript script;
    LoadAndType(script)
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& f = window->F;
            Click(f.save);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& f = window->F;
            ClickCell(f, 0, 0);
            TypeInto(f.grid, "0");
            TypeInto(f.edits[0], "0:00:00,500");
            ClickCell(f, 3, 2);
            EXPECT_EQ(f.rows.table.valueAt(0, kKezdes), "00:00:00,500");
            EXPECT_EQ(f.rows.table.recNo(), 4);
            ClickCell(f, 3, 1);
            TypeInto(f.grid, "1");
            Click(window->BfKilepes);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& f = window->F;
            // The window stays, the box keeps the value and the focus.
            EXPECT_EQ(App().NavFlag, "For");
            EXPECT_EQ(f.edits[1]->text(), "1");
            EXPECT_EQ(window->focusWidget(), f.edits[1]);
            EXPECT_EQ(f.rows.table.valueAt(3, kBefejezes), "00:00:04,000");
            // Leaving the row reports it and goes on without it.
            ClickCell(f, 1, 2);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refusedOnMove))
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& f = window->F;
            EXPECT_EQ(f.rows.table.recNo(), 2);
            EXPECT_EQ(f.rows.table.valueAt(3, kBefejezes), "00:00:04,000");
            EXPECT_EQ(f.edits[1]->text(), "");
            Click(window->BfKilepes);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(refused.caption, refusedOnMove.caption);
    EXPECT_EQ(refused.line1, refusedOnMove.line1);
    EXPECT_FALSE(refused.line1.isEmpty());
    QByteArray saved = TranslatedWithHaho();
    saved.replace("00:00:01,000 --> ", "00:00:00,500 --> ");
    EXPECT_EQ(Bytes(Path("forditas.srt")), saved);
    EXPECT_TRUE(FoForm->ended());
}

// The start and end boxes take every hour a row holds, as the editor's panel
// does (the same check): a start past the day is stored; a refused end says
// it is the end's box.
TEST_F(Translation, TypedTimesTakeEveryHourARowHolds)
{
    ShowMainMenu();
    BoxSeen refused;
    UiScript script;
    LoadAndType(script)
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& f = window->F;
            ClickCell(f, 0, 0);
            TypeInto(f.grid, "3");
            TypeInto(f.edits[0], "0:00:00,500");
            QTest::keyClick(f.edits[0], Qt::Key_Return);
            EXPECT_EQ(f.rows.table.valueAt(0, kKezdes), "30:00:00,500");
            ClickCell(f, 0, 1);
            TypeInto(f.grid, "9");
            TypeInto(f.edits[1], "9:59:60,000");
            QTest::keyClick(f.edits[1], Qt::Key_Return);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& f = window->F;
            EXPECT_EQ(f.rows.table.valueAt(0, kBefejezes), "00:00:02,000");
            f.edits[1]->setText(f.rows.table.valueAt(0, kBefejezes));
            Click(window->BfKilepes);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(refused.caption, "Hiba!");
    EXPECT_EQ(refused.line1, "Hiba a második értékben!");
    EXPECT_EQ(refused.line2, "A másodperc időintervalluma: 0-59!");
    EXPECT_TRUE(Bytes(Path("forditas.srt")).contains("30:00:00,500 --> 00:00:02,000"));
    EXPECT_TRUE(FoForm->ended());
}

} // namespace
} // namespace sarvo::test
