// A box with no row behind it takes no typing: where the grid shows no row
// (a filter that shows none, an editor with nothing read, a translation side
// whose rows are all deleted), the text boxes and the start and end boxes
// take nothing, by the keys, a paste or a drop, so that nothing typed is lost
// without a word. Once a row stands behind them, they take text again.
#include "editorclicks.h"
#include "translationfixture.h"
#include "whenmodal.h"

#include "shell/edition.h"
#include "shell/listwindows.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTextEdit>

namespace sarvo::test {
namespace {

// The ways text can reach a box: "XYZ" typed, pasted with Ctrl+V, dropped.
struct Way {
    const char* what;
    std::function<void(QWidget* box)> put;
};

const Way kWays[] = {
    {"typed", [](QWidget* box) { QTest::keyClicks(box, QStringLiteral("12XYZ")); }},
    {"pasted",
     [](QWidget* box) {
         QGuiApplication::clipboard()->setText(QStringLiteral("12XYZ"));
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
     }},
    {"dropped",
     [](QWidget* box) {
         auto* area = qobject_cast<QAbstractScrollArea*>(box);
         QWidget* target = area ? area->viewport() : box;
         QMimeData data;
         data.setText(QStringLiteral("12XYZ"));
         const QPoint at = target->rect().center();
         QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(target, &enter);
         QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(target, &move);
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(target, &drop);
     }},
};

QString TextOf(QWidget* box)
{
    if (auto* memo = qobject_cast<QTextEdit*>(box))
        return memo->toPlainText();
    return qobject_cast<QLineEdit*>(box)->text();
}

bool AnyRowHolds(const RowTable& table, const QString& text)
{
    for (int row = 0; row < table.totalRowCount(); ++row)
        for (int field = 0; field < table.fieldCount(); ++field)
            if (table.valueAt(row, field).contains(text))
                return true;
    return false;
}

// Tries every way on every box: none takes anything, no row gets it, and
// nothing waits to be stored.
void ExpectNothingTaken(TFelirat* editor, std::initializer_list<QWidget*> boxes)
{
    for (QWidget* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (const Way& way : kWays) {
            SCOPED_TRACE(way.what);
            const QString before = TextOf(box);
            box->setFocus();
            way.put(box);
            QTest::qWait(20);
            EXPECT_EQ(TextOf(box), before);
            EXPECT_FALSE(AnyRowHolds(editor->cds.table, QStringLiteral("XYZ")));
            EXPECT_FALSE(editor->Bertek->isEnabled());
        }
    }
}

using NoRowBoxes = Translation;

// The first path: a frame-based file opened under the threshold
// filter shows no row; a row that comes into view takes text again.
TEST_F(NoRowBoxes, AFilterThatShowsNoRow)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    Write("hosszu.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nEz a sor hosszabb, mint harminchét betű bizony\r\n");
    Write("kocka.sub", "{10}{20}Egy\r\n{30}{40}Kettő\r\n");
    App().StartFile = Path("hosszu.srt");
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        editor->CBszures->showPopup(); // the threshold item takes its number
        editor->CBszures->hidePopup();
        editor->CBszures->setCurrentIndex(4);
        ASSERT_EQ(editor->ds->rowCount(), 1);
        editor->Megnyit1->trigger();
        ASSERT_TRUE(QTest::qWaitFor([] { return Kereses->isVisible(); }, 2000));
        Choose(Kereses, "kocka.sub");
        ASSERT_EQ(editor->cds.table.totalRowCount(), 2);
        ASSERT_EQ(editor->ds->rowCount(), 0) << "no row of the frame-based file passes the threshold filter";
        ExpectNothingTaken(editor, {editor->szoveg, editor->kezdes, editor->befejezes});
        EXPECT_FALSE(editor->Bmentes->isEnabled());

        // "Összes sor": the first row stands behind the boxes again.
        editor->CBszures->setCurrentIndex(0);
        ASSERT_EQ(editor->cds.table.currentRow(), 0);
        editor->szoveg->setFocus();
        QTest::keyClicks(editor->szoveg, QStringLiteral("XYZ"));
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), QStringLiteral("XYZEgy"));
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); }, 30000);
}

// The second path: "Üres másik felirat" on an editor with nothing
// read opens a second text box, which takes nothing either.
TEST_F(NoRowBoxes, AnEditorWithNothingRead)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { Click(window->Button1); });
    script.OnModal<TFelirat>([](TFelirat* editor) {
        ASSERT_EQ(editor->cds.table.totalRowCount(), 0);
        editor->resmsikfelirat1->trigger();
        ASSERT_TRUE(editor->szoveg2->isVisible());
        ExpectNothingTaken(editor, {editor->szoveg2, editor->szoveg});
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([] { Click(FoForm->BitBtn3); }, 30000);
}

// The translation window's boxes: a side whose rows are all deleted.
TEST_F(NoRowBoxes, ATranslationSideWithNoRow)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            TranslationPane& side = window->E;
            ASSERT_GT(side.rows.table.totalRowCount(), 0);
            for (int n = 0; n < 10 && side.rows.table.totalRowCount() > 0; ++n)
                Click(side.remove);
            ASSERT_EQ(side.rows.table.totalRowCount(), 0);
            for (QLineEdit* box : side.edits) {
                SCOPED_TRACE(box->objectName().toStdString());
                ASSERT_TRUE(box->isVisible());
                QTest::mouseClick(box, Qt::LeftButton);
                for (const Way& way : kWays) {
                    SCOPED_TRACE(way.what);
                    way.put(box);
                    EXPECT_EQ(box->text(), QString());
                }
                QTest::keyClick(box, Qt::Key_Return);
            }
            ClickCell(window->F, 0, 0); // leaving the side stores nothing anywhere
            EXPECT_EQ(side.rows.table.totalRowCount(), 0);
            EXPECT_FALSE(AnyRowHolds(side.rows.table, QStringLiteral("XYZ")));
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn4); }, 30000);
}

// Pictures of the boxes with no row behind them, for looking the window over
// under X (SARVO_SHOTS names the folder): the whole screen, frames included.
TEST_F(NoRowBoxes, Screenshots)
{
    const QString folder = qEnvironmentVariable("SARVO_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "SARVO_SHOTS not set";
    ShowMainMenu();
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { Click(window->Button1); });
    script.OnModal<TFelirat>([&folder](TFelirat* editor) {
        editor->resmsikfelirat1->trigger();
        editor->szoveg2->setFocus();
        QTest::keyClicks(editor->szoveg2, QStringLiteral("XYZ"));
        QTest::qWait(500);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(folder
                                                                         + QStringLiteral("/%1-norow-%2x%3.png")
                                                                               .arg(kFullEdition ? "sarvo" : "sarvo-tx")
                                                                               .arg(screen.width())
                                                                               .arg(screen.height())));
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([] { Click(FoForm->BitBtn3); }, 30000);
}

} // namespace
} // namespace sarvo::test
