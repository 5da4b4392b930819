// The editor's grid as a user meets it: colouring and the letter threshold,
// the row filter, Ctrl+U, the notation switch and the whole shift, in both
// programs. Each test opens tests/fixtures/editor/racs.srt from the command
// line: a short row, a row with a 46-letter line, a three-line row, a row of
// sound imitation and a three-line row with a 59-letter line.
#include "programfixture.h"
#include "rowshown.h"

#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/edition.h"
#include "shell/newsubtitle.h"
#include "subtitle/subtitlerow.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>

#include <cmath>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo::test {
namespace {

const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

/// The background of each grid row, the same in every column; "-" for the
/// grid's own colours.
QStringList Colours(const TFelirat* editor)
{
    QStringList out;
    const RowTableModel* model = editor->ds;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant first = model->data(model->index(row, 0), Qt::BackgroundRole);
        for (int column = 1; column < model->columnCount(); ++column)
            EXPECT_EQ(model->data(model->index(row, column), Qt::BackgroundRole), first) << row;
        const QColor colour = first.value<QColor>();
        out << (!first.isValid()    ? "-"
                : colour == kSilver ? "silver"
                : colour == kRed    ? "red"
                : colour == kGreen  ? "green"
                                    : colour.name());
    }
    return out;
}

/// Row number column and start of each grid row: "1 00:00:01,000".
QStringList Rows(const TFelirat* editor)
{
    QStringList out;
    const RowTableModel* model = editor->ds;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->data(model->index(row, 0)).toString() + u' ' + model->data(model->index(row, 1)).toString();
    return out;
}

QString Times(const TFelirat* editor, int row)
{
    return editor->cds.table.valueAt(row, kKezdes) + u'-' + editor->cds.table.valueAt(row, kBefejezes);
}

void ClickRow(TFelirat* editor, int row)
{
    QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                      editor->racs->visualRect(editor->ds->index(row, 3)).center());
}

/// Chooses an item of a combo box with the keyboard, as a user does.
void ChooseItem(QComboBox* box, int index)
{
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

class GridView : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/racs.srt"), dir_.filePath("racs.srt")));
        App().StartFile = dir_.filePath("racs.srt");
    }

    /// Opens the fixture in the editor, runs the steps there and leaves
    /// without saving; `more` adds the windows the steps open.
    void InEditor(const std::function<void(TFelirat*)>& steps, const std::function<void(UiScript&)>& more = {})
    {
        UiScript script;
        script.OnModal<TFelirat>([steps](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 5);
            steps(editor);
            editor->Cbki->setChecked(true); // leave without the save question
            Click(editor->Bki);
        });
        if (more)
            more(script);
        script.Run([this] { ShowMainMenu(); });
    }

    QTemporaryDir dir_;
};

TEST_F(GridView, ColouringAndTheLetterThreshold)
{
    InEditor([](TFelirat* editor) {
        EXPECT_FALSE(editor->Bmentes->isEnabled());
        EXPECT_EQ(Colours(editor), QStringList({"silver", "-", "-", "-", "-"}));
        EXPECT_TRUE(editor->Cbtobb->isEnabled());
        EXPECT_EQ(editor->Szinezes38->text(), "Színezés 37 betű felett");

        Click(editor->Cbtobb);
        EXPECT_EQ(Colours(editor), QStringList({"silver", "red", "-", "-", "red"}));
        EXPECT_TRUE(editor->Lbetu->isVisible());
        EXPECT_EQ(editor->Lbetu->text(), "(2)");
        EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->racs));

        editor->Szinezes3->trigger(); // F4
        EXPECT_TRUE(editor->CB3sor->isChecked());
        EXPECT_EQ(Colours(editor), QStringList({"silver", "red", "green", "-", "green"})); // green wins
        EXPECT_EQ(editor->Lsor->text(), "(2)");
        EXPECT_TRUE(editor->Lsor->isVisible());

        // The threshold from 37 to 50: the 46-letter line is no longer long.
        editor->SEbetu->setFocus();
        QTest::keyClick(editor->SEbetu, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->SEbetu, "50");
        EXPECT_EQ(editor->SEbetu->value(), 50);
        EXPECT_EQ(editor->cds.table.valueAt(1, kBetu38), "");
        EXPECT_EQ(editor->cds.table.valueAt(4, kBetu38), "t");
        EXPECT_EQ(editor->Lbetu->text(), "(1)");
        EXPECT_EQ(Colours(editor), QStringList({"silver", "-", "green", "-", "green"}));
        EXPECT_FALSE(editor->Bmentes->isEnabled()); // marks are not part of the file
        EXPECT_FALSE(editor->Fszazalek->isVisible());

        editor->Szinezes38->trigger(); // F3 unticks
        EXPECT_FALSE(editor->Cbtobb->isChecked());
        EXPECT_FALSE(editor->Lbetu->isVisible());
        Click(editor->CB3sor);
        EXPECT_FALSE(editor->Lsor->isVisible());
        EXPECT_EQ(Colours(editor), QStringList({"silver", "-", "-", "-", "-"}));
    });
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The current row keeps its colour, and its text stays readable on it: the
// text's strongest pixel stands out from the row's colour at least 4.5:1.
TEST_F(GridView, CurrentColouredRowIsReadable)
{
    InEditor([](TFelirat* editor) {
        Click(editor->Cbtobb);
        Click(editor->CB3sor);
        struct Case {
            int row;
            const char* name;
            QColor colour;
        };
        const Case cases[] = {{0, "silver", kSilver}, {1, "red", kRed}, {2, "green", kGreen}};
        for (const Case& c : cases) {
            ClickRow(editor, c.row);
            QTest::qWait(5);
            ASSERT_EQ(editor->cds.table.recNo(), c.row + 1) << c.name;
            ASSERT_EQ(Colours(editor)[c.row], c.name);
            const QImage picture = editor->racs->viewport()->grab().toImage();
            const QRect cell = editor->racs->visualRect(editor->ds->index(c.row, 3)).adjusted(3, 3, -3, -3);
            double best = 1;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    best = std::max(best, Contrast(QColor(picture.pixel(x, y)), c.colour));
            EXPECT_GE(best, 4.5) << c.name;
        }
    });
}

TEST_F(GridView, RowFilterChoices)
{
    InEditor([](TFelirat* editor) {
        QComboBox* filter = editor->CBszures;
        if (!kFullEdition) {
            EXPECT_FALSE(filter->isVisible()); // the text-only program has no row filter
            return;
        }
        EXPECT_EQ(filter->currentText(), "Összes sor");
        EXPECT_EQ(Rows(editor).first(), "1 00:00:01,000");
        Click(editor->Cbtobb);

        ChooseItem(filter, 3);
        EXPECT_EQ(filter->currentText(), "2 sornál hosszabb sorok");
        EXPECT_EQ(Rows(editor), QStringList({" 00:00:05,000", " 00:00:11,000"})); // no row numbers
        // The current row went where the filters showed rows: now the last one.
        EXPECT_EQ(editor->szoveg->toPlainText(),
                  "Ez a sor ötvenöt betűnél is hosszabb, és még három sora van\nkettő\nhárom");
        EXPECT_EQ(editor->Esorszam->text(), "");

        // The threshold item takes the threshold when the list opens.
        EXPECT_EQ(filter->itemText(4), "Küszöbszám feletti sorok");
        filter->showPopup();
        filter->hidePopup();
        EXPECT_EQ(filter->itemText(4), "Küszöbszám/37/ feletti sorok");
        ChooseItem(filter, 4);
        EXPECT_EQ(Rows(editor), QStringList({" 00:00:02,000", " 00:00:11,000"}));
        EXPECT_EQ(Colours(editor), QStringList({"red", "red"}));

        ChooseItem(filter, 2);
        EXPECT_EQ(Rows(editor), QStringList({" 00:00:08,000"})); // "[" and "]"
        App().SoundMarkOpen = "(";
        App().SoundMarkClose = ")";
        ChooseItem(filter, 1);
        EXPECT_EQ(editor->ds->rowCount(), 0); // no empty rows
        ChooseItem(filter, 2);
        EXPECT_EQ(Rows(editor), QStringList({" 00:00:05,000"}));

        // A typed text is no filter expression: it switches filtering off.
        filter->lineEdit()->selectAll();
        TypeText(filter->lineEdit(), "Üres sorok' OR SZOVEG LIKE '%");
        EXPECT_EQ(filter->count(), 5); // nothing typed becomes an item
        EXPECT_FALSE(editor->cds.table.filtered());
        EXPECT_EQ(editor->ds->rowCount(), 5);
        EXPECT_EQ(Rows(editor).last(), "5 00:00:11,000");

        ChooseItem(filter, 0);
        EXPECT_EQ(filter->currentText(), "Összes sor");
        EXPECT_EQ(editor->ds->rowCount(), 5);
        EXPECT_FALSE(editor->Bmentes->isEnabled());
    });
}

TEST_F(GridView, CtrlUTakesBackOneChangeAtATime)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 0);
        editor->Mentes1->trigger(); // a saved start: nothing to take back
        EXPECT_FALSE(editor->Bmentes->isEnabled());
        QTest::keyClick(editor->racs, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Rövid");
        EXPECT_FALSE(editor->Bmentes->isEnabled());

        QMenu* menu = editor->findChild<QMenu*>("Belltsok1");
        menu->popup(editor->mapToGlobal(QPoint(10, 10)));
        EXPECT_FALSE(editor->utsomod->isEnabled()); // the log is empty
        menu->hide();

        Click(editor->Cbtobb);
        ClickRow(editor, 0);
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        QTest::keyClicks(editor->szoveg, "abc");
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Rövidabc");
        menu->popup(editor->mapToGlobal(QPoint(10, 10)));
        EXPECT_TRUE(editor->utsomod->isEnabled());
        menu->hide();
        editor->Mentes1->trigger();
        EXPECT_FALSE(editor->Bmentes->isEnabled());

        // Ctrl+U in the text box: its own key releases post the row again,
        // and still each press takes back one more letter.
        QTest::keyClick(editor->szoveg, Qt::Key_End); // the save showed the row again
        QTest::keyClicks(editor->szoveg, "de");
        for (const char* want : {"Rövidabcd", "Rövidabc", "Rövidabc"}) {
            QTest::keyClick(editor->szoveg, Qt::Key_U, Qt::ControlModifier);
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), want);
            EXPECT_EQ(editor->szoveg->toPlainText(), want);
            EXPECT_TRUE(editor->Bmentes->isEnabled()); // the undo is an unsaved change
            EXPECT_TRUE(editor->Mentes1->isEnabled());
        }

        // A row made long and taken back: the counter follows.
        ClickRow(editor, 3);
        EXPECT_EQ(editor->Lbetu->text(), "(2)");
        editor->szoveg->selectAll();
        TypeText(editor->szoveg, QString(40, u'x'));
        EXPECT_EQ(editor->cds.counters.longLineRows, 3);
        EXPECT_EQ(Colours(editor)[3], "red");
        editor->utsomod->trigger(); // 39 letters: still long
        EXPECT_EQ(editor->Lbetu->text(), "(3)");
        for (int i = 0; i < 39; ++i)
            editor->utsomod->trigger();
        EXPECT_EQ(editor->cds.table.valueAt(3, kSzoveg), "[zene]");
        EXPECT_EQ(editor->Lbetu->text(), "(2)");
        EXPECT_EQ(Colours(editor)[3], "-");

        // A deleted row comes back (the table's own delete stands in for the
        // row command here).
        const int rows = editor->cds.table.recordCount();
        ClickRow(editor, 2);
        editor->cds.table.deleteRow();
        EXPECT_EQ(editor->cds.table.recordCount(), rows - 1);
        QTest::keyClick(editor->racs, Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(editor->cds.table.recordCount(), rows);
        EXPECT_EQ(editor->cds.table.recNo(), 3);
        EXPECT_EQ(editor->kezdes->text(), "00:00:05,000");
    });
}

TEST_F(GridView, GridKeys)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 1);
        editor->racs->setFocus();
        QTest::keyClick(editor->racs, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->kezdes));
        editor->racs->setFocus();
        QTest::keyClick(editor->racs, Qt::Key_Return); // in the text column
        EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->szoveg));
        editor->racs->setCurrentIndex(editor->ds->index(1, 1));
        editor->racs->setFocus();
        QTest::keyClick(editor->racs, Qt::Key_Return); // in the start column: nothing
        EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->racs));
    });
}

// The Delete key on an empty table asks its question and then says that
// there is nothing to delete, as the grid's pop-up item does.
TEST_F(GridView, DeleteKeyOnAnEmptyTable)
{
    QString question;
    BoxSeen nothing;
    InEditor(
        [](TFelirat* editor) {
            Click(editor->CBdelete);
            for (int i = 0; i < 5; ++i)
                Click(editor->Btorles);
            ASSERT_TRUE(editor->cds.table.isEmpty());
            Click(editor->CBdelete);
            editor->racs->setFocus();
            QTest::keyClick(editor->racs, Qt::Key_Delete);
        },
        [&](UiScript& script) {
            script
                .OnModal<QMessageBox>([&question](QMessageBox* box) {
                    question = box->text();
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                })
                .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &nothing));
        });
    EXPECT_EQ(question, "Tényleg törölni akarja a sort?");
    EXPECT_EQ(nothing.caption, "Sor törlése");
    EXPECT_EQ(nothing.line1, "Nincs több sor a file-ban, ezért nem tud törölni!");
}

// A new subtitle's counts stand beside the colouring options at once, not
// the counts of the subtitle before it.
TEST_F(GridView, NewSubtitleShowsItsOwnRowCounts)
{
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        Click(editor->Cbtobb);
        Click(editor->CB3sor);
        EXPECT_EQ(editor->Lbetu->text(), "(2)");
        EXPECT_EQ(editor->Lsor->text(), "(2)");
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });
    App().StartFile.clear();
    ShowMainMenu();
    UiScript fresh;
    fresh.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            EXPECT_EQ(editor->cds.table.recordCount(), 1);
            EXPECT_EQ(editor->Lbetu->text(), "(0)");
            EXPECT_EQ(editor->Lsor->text(), "(0)");
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    fresh.Run([] { Click(FoForm->BitBtn2); });
}

// A row that an edit took out of the filter's view: whatever moves the
// cursor next, the panel, the row indicator and the highlight show one row.
TEST_F(GridView, PanelIndicatorAndHighlightShowOneRowAfterAHeldRow)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    struct Case {
        const char* name;
        std::function<void(TFelirat*)> move;
    };
    const Case cases[] = {
        {"Down in the grid", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_Down); }},
        {"Up in the grid", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_Up); }},
        {"click on the other row", [](TFelirat* e) { ClickRow(e, e->ds->rowCount() - 1); }},
        {"Ctrl+Down in the text box",
         [](TFelirat* e) { QTest::keyClick(e->szoveg, Qt::Key_Down, Qt::ControlModifier); }},
        {"Első sor", [](TFelirat* e) { Click(e->Belso); }},
        {"Utolsó sor", [](TFelirat* e) { Click(e->Butolso); }},
        {"Mentés", [](TFelirat* e) { e->Mentes1->trigger(); }},
        {"threshold", [](TFelirat* e) { e->SEbetu->setValue(40); }},
        {"Ctrl+U", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_U, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        QFile::remove(dir_.filePath("racs.srt")); // the saves write it
        SetUp();
        InEditor([&c](TFelirat* editor) {
            ChooseItem(editor->CBszures, 3); // rows 3 and 5
            ASSERT_EQ(editor->ds->rowCount(), 2);
            ClickRow(editor, 0);
            editor->szoveg->selectAll();
            TypeText(editor->szoveg, QStringLiteral("egy sor"));
            ASSERT_EQ(editor->cds.table.valueAt(2, kSzoveg), "egy sor");
            EXPECT_EQ(editor->ds->rowCount(), 2); // held in sight
            ExpectOneRowShown(editor);
            editor->racs->setFocus();
            c.move(editor);
            ExpectOneRowShown(editor);
        });
    }
}

// In a grid narrower than its columns (800x600), a click on a text cell
// leaves the row's number and times in sight, also with a second subtitle.
TEST_F(GridView, ClickOnATextCellKeepsTheNumberAndTimesInSight)
{
    InEditor(
        [](TFelirat* editor) {
            editor->Felbonts1->trigger();
            ASSERT_EQ(App().ScreenMode, "800x600");
            // The columns fit the grid: a click has nothing to scroll sideways to.
            EXPECT_EQ(editor->racs->horizontalScrollBar()->maximum(), 0);
            for (const bool second : {false, true}) {
                SCOPED_TRACE(second ? "with a second subtitle" : "one subtitle");
                if (second)
                    editor->resmsikfelirat1->trigger();
                for (const int row : {1, 3, 0}) {
                    ClickRow(editor, row);
                    QTest::qWait(QApplication::doubleClickInterval() + 200); // the view's delayed scroll
                    EXPECT_EQ(editor->racs->horizontalScrollBar()->value(), 0);
                    EXPECT_EQ(editor->racs->columnViewportPosition(0), 0);
                }
            }
        },
        [](UiScript& script) { script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen)); });
}

TEST_F(GridView, NotationSwitchAndWholeShift)
{
    BoxSeen zero;
    BoxSeen squashed;
    InEditor(
        [](TFelirat* editor) {
            ChooseItem(editor->cbFps, editor->cbFps->findText("25"));
            ClickRow(editor, 2);
            Click(editor->Cbtobb);
            ChooseItem(editor->beosztas, 0); // "Frame"
            EXPECT_EQ(App().CurrentTiming, "Frame");
            EXPECT_EQ(Times(editor, 0), "25-35");
            EXPECT_EQ(Times(editor, 4), "275-325");
            EXPECT_EQ(editor->cds.table.recNo(), 1);
            EXPECT_EQ(editor->kezdes->text(), "25");
            EXPECT_EQ(editor->kezdes->maxLength(), 12); // a stored value shows whole
            EXPECT_EQ(editor->befejezes->maxLength(), 12);
            EXPECT_EQ(editor->Emodositas->maxLength(), 6);
            EXPECT_EQ(editor->Emodositas->text(), "0");
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            EXPECT_TRUE(editor->Mentes1->isEnabled());
            EXPECT_FALSE(editor->Cbtobb->isChecked());
            for (QWidget* off : std::initializer_list<QWidget*>{editor->Cbtobb, editor->CB3sor, editor->SEbetu,
                                                                editor->B12, editor->B22, editor->B21})
                EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
            EXPECT_FALSE(editor->Szinezes38->isEnabled());
            EXPECT_EQ(Colours(editor), QStringList({"-", "-", "-", "-", "-"})); // no silver in frames

            QTest::keyClicks(editor->beosztas, "T"); // typing is refused
            EXPECT_EQ(editor->beosztas->currentText(), "Frame");

            // The whole shift in frames.
            editor->Emodositas->setText("10");
            Click(editor->Bmodok);
            EXPECT_EQ(Times(editor, 0), "35-45");
            EXPECT_EQ(Times(editor, 4), "285-335");
            EXPECT_EQ(editor->Emodositas->text(), "0");
            EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->racs));
            Click(editor->Bmodok); // by zero: the box, nothing else
            EXPECT_EQ(Times(editor, 0), "35-45");

            ChooseItem(editor->beosztas, 1); // back to "Time"
            EXPECT_EQ(Times(editor, 0), "00:00:01,400-00:00:01,800");
            EXPECT_EQ(editor->Emodositas->text(), "00:00:00,000");
            EXPECT_TRUE(editor->Cbtobb->isEnabled());
            EXPECT_FALSE(editor->Cbtobb->isChecked());
            Click(editor->Cbtobb);
            EXPECT_EQ(editor->Lbetu->text(), "(2)");
            EXPECT_EQ(Colours(editor), QStringList({"silver", "red", "-", "-", "red"}));

            // Earlier by five seconds: the first row would lose all its
            // length at zero, so nothing moves.
            ChooseItem(editor->CbPM, 1);
            editor->Emodositas->setFocus();
            editor->Emodositas->selectAll();
            QTest::keyClicks(editor->Emodositas, "00:00:05,000");
            QTest::keyClick(editor->Emodositas, Qt::Key_Return);
            EXPECT_EQ(Times(editor, 0), "00:00:01,400-00:00:01,800");
            EXPECT_EQ(Times(editor, 4), "00:00:11,400-00:00:13,400");
            // Earlier by 1,5 seconds: the first start stops at zero, its
            // end after it.
            editor->Emodositas->setFocus();
            editor->Emodositas->selectAll();
            QTest::keyClicks(editor->Emodositas, "00:00:01,500");
            QTest::keyClick(editor->Emodositas, Qt::Key_Return);
            EXPECT_EQ(Times(editor, 0), "00:00:00,000-00:00:00,300");
            EXPECT_EQ(Times(editor, 2), "00:00:03,900-00:00:05,900");
            EXPECT_EQ(Times(editor, 4), "00:00:09,900-00:00:11,900");
            EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->racs));
            EXPECT_EQ(Colours(editor)[0], "silver");
        },
        [&zero, &squashed](UiScript& script) {
            script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &zero))
                .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &squashed));
        });
    EXPECT_EQ(zero.caption, "Felhívás");
    EXPECT_EQ(zero.line1, "0-val nem lenne értelme módosítani!");
    EXPECT_EQ(squashed.caption, "Hiba!");
    EXPECT_EQ(squashed.line1, "A 1. sor hossza 0 lenne, mert elérné a határt (00:00:00,000 - 99:59:59,999)!");
    EXPECT_EQ(squashed.line2, "Nem változtattam semmit!");
}

// Frames whose times a row cannot hold (100 hours or more) stop the switch:
// the row is named and nothing changes. Times past a day are kept whole.
TEST_F(GridView, NotationSwitchKeepsToWhatARowHolds)
{
    QFile file(dir_.filePath("nagy.sub"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{10}{20}Egy\r\n{1296000}{1296015}Ketto\r\n{5399985}{5400000}Harom\r\n");
    file.close();
    App().StartFile = file.fileName();
    BoxSeen stopped;
    UiScript script;
    script.OnModal<TFelirat>([](TFelirat* editor) {
        ASSERT_EQ(App().CurrentTiming, "Frame");
        ASSERT_EQ(editor->cbFps->currentText(), "15");
        editor->beosztas->setFocus();
        QTest::keyClick(editor->beosztas, Qt::Key_Down); // "Time"
        EXPECT_EQ(editor->beosztas->currentText(), "Frame");
        EXPECT_EQ(App().CurrentTiming, "Frame");
        EXPECT_EQ(Times(editor, 1), "1296000-1296015");
        EXPECT_EQ(Times(editor, 2), "5399985-5400000");
        EXPECT_FALSE(editor->Bmentes->isEnabled());

        editor->CBdelete->setChecked(true);
        ClickRow(editor, 2);
        Click(editor->Btorles);
        ChooseItem(editor->beosztas, 1);
        EXPECT_EQ(App().CurrentTiming, "Time");
        EXPECT_EQ(Times(editor, 1), "24:00:00,000-24:00:01,000");
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &stopped));
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(stopped.caption, "Hiba!");
    EXPECT_EQ(stopped.line1, "A 3. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!");
    EXPECT_EQ(stopped.line2, "Nem változtattam semmit!");
}

TEST_F(GridView, LettersMoveNothingAndTheIndicatorMarksTheCurrentRow)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 0);
        // Rows 2 and 5 start with "Ez": the grid looks for no row by letters.
        QTest::keyClicks(editor->racs, "Ez");
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        EXPECT_FALSE(editor->Bmentes->isEnabled());

        QHeaderView* indicator = editor->racs->verticalHeader();
        ASSERT_TRUE(indicator->isVisible());
        // The grid's lines keep their height beside the indicator.
        EXPECT_EQ(editor->racs->rowHeight(0), 18);
        // Every column title is whole within its column and margins.
        QHeaderView* titles = editor->racs->horizontalHeader();
        const int margins = 2 * titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
        for (int column = 0; column < 4; ++column) {
            const QString title = editor->ds->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(QFontMetrics(titles->font()).horizontalAdvance(title) + margins, titles->sectionSize(column))
                << title.toStdString();
        }
        EXPECT_GT(indicator->width(), 0);
        EXPECT_LT(indicator->width(), 20);
        ClickRow(editor, 2);
        const QImage shot = indicator->viewport()->grab().toImage();
        const auto dark = [&shot, indicator](int row) {
            const int middle = indicator->sectionViewportPosition(row) + indicator->sectionSize(row) / 2;
            return qGray(shot.pixel(shot.width() / 2, middle)) < 80;
        };
        EXPECT_FALSE(dark(0));
        EXPECT_TRUE(dark(2));
        EXPECT_FALSE(dark(3));
    });
}

// Before anything is read (the open-file window left with "Vissza") F3 and
// F4 do nothing; a new subtitle has the states of a load in its notation:
// in the time-based one they colour, in the frame-based one they do nothing.
TEST_F(GridView, ColouringKeysDoNothingBeforeALoad)
{
    struct Case {
        const char* what;
        int start; // 0: nothing read, 1: a new time-based subtitle, 2: a new frame-based one
        bool colours;
    };
    const Case cases[] = {
        {"nothing read", 0, false},
        {"a new time-based subtitle", 1, true},
        {"a new frame-based subtitle", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramTest::TearDown();
        ProgramTest::SetUp();
        ShowMainMenu();
        UiScript script;
        if (c.start == 0)
            script.OnModal<TKereses>([](TKereses* window) { Click(window->Button1); });
        else
            script.OnModal<TUjFelirat>(
                [&c](TUjFelirat* dialog) { Click(c.start == 1 ? dialog->Button1 : dialog->Button2); });
        script.OnModal<TFelirat>([&c](TFelirat* editor) {
            editor->activateWindow(); // the keys reach the menu
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            editor->racs->setFocus();
            QTest::keyClick(editor, Qt::Key_F3);
            QTest::keyClick(editor, Qt::Key_F4);
            EXPECT_EQ(editor->Cbtobb->isChecked(), c.colours);
            EXPECT_EQ(editor->CB3sor->isChecked(), c.colours);
            EXPECT_EQ(editor->Lbetu->isVisible(), c.colours);
            EXPECT_EQ(editor->Lsor->isVisible(), c.colours);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([&c] { Click(c.start == 0 ? FoForm->BitBtn3 : FoForm->BitBtn2); });
    }
}

// With SARVO_GRID_SHOTS naming a folder, the editor is photographed with each
// colouring (for looking at, under a real X server); otherwise skipped.
TEST_F(GridView, Screenshots)
{
    const QString folder = qEnvironmentVariable("SARVO_GRID_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "SARVO_GRID_SHOTS not set";
    InEditor([&folder](TFelirat* editor) {
        const QString prefix = folder
                               + QStringLiteral("/%1-%2x%3-")
                                     .arg(kFullEdition ? "sarvo" : "sarvo-tx")
                                     .arg(editor->width())
                                     .arg(editor->height());
        auto shoot = [&](const char* name) {
            QTest::qWait(200);
            EXPECT_TRUE(editor->grab().save(prefix + QLatin1String(name) + ".png"));
        };
        ClickRow(editor, 3);
        shoot("silver");
        Click(editor->Cbtobb);
        ClickRow(editor, 3);
        shoot("red");
        Click(editor->CB3sor);
        ClickRow(editor, 4);
        shoot("green");
    });
}

} // namespace
} // namespace sarvo::test
