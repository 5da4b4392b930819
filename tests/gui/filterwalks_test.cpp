// Every command that walks the table, under each row filter of the grid:
// it works on every row of the subtitle, hidden or not, exactly as it does
// with no filter, and the editor shows one row everywhere afterwards. Each
// case is run in the real window twice, once under the filter and once with
// "Összes sor" from the same row, and the rows, the messages, the change
// list and the files written must be the same.
#include "filewindows.h"
#include "rowshown.h"
#include "secondcolumnclicks.h"

#include "shell/changelist.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "tools/atfedes.h"
#include "tools/cdjoin_ui.h"
#include "tools/fpsvaltas.h"
#include "tools/reszletes.h"
#include "tools/search_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <map>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo::test {
namespace {

// Twenty rows. "Üres sorok" shows rows 3, 9 and 19, "Hangutánzó sorok" rows 4,
// 10 and 20, "2 sornál hosszabb sorok" rows 2, 4, 11, 13, 18 and 20, the
// threshold item (37) rows 5, 13 and 14. Each clean-up, the line break, the
// shifts and the overlap check have something to do in rows of every filter
// and outside them.
const char* const kTwenty =
    "1\r\n00:00:01,000 --> 00:00:02,500\r\nJOHN: Gyere ide!\r\n\r\n"
    "2\r\n00:00:04,000 --> 00:00:05,500\r\nElső sor\r\nmásodik sor\r\nharmadik ?\r\n\r\n"
    "3\r\n00:00:07,000 --> 00:00:08,500\r\n\r\n\r\n"
    "4\r\n00:00:10,000 --> 00:00:11,500\r\n[nevet]\r\nHol vagy ?\r\nItt vagyok\r\n\r\n"
    "5\r\n00:00:13,000 --> 00:00:14,500\r\nEz egy elég hosszú sor ami két részre kell\r\n\r\n"
    "6\r\n00:00:16,000 --> 00:00:17,500\r\nl'm here,ok\r\n\r\n"
    "7\r\n00:00:19,000 --> 00:00:20,500\r\n-Igen\r\n\r\n"
    "8\r\n00:00:22,000 --> 00:00:23,500\r\nÁrvíztűrő Tükörfúrógép\r\n\r\n"
    "9\r\n00:00:25,000 --> 00:00:26,500\r\n\r\n\r\n"
    "10\r\n00:00:28,000 --> 00:00:29,500\r\n[zene]\r\n\r\n"
    "11\r\n00:00:31,000 --> 00:00:32,500\r\nEgy\r\nKettő\r\nHárom ?\r\n\r\n"
    "12\r\n00:00:34,000 --> 00:00:34,500\r\nRövid\r\nkét sor\r\n\r\n"
    "13\r\n00:00:37,000 --> 00:00:38,500\r\nEz a harmadik sor hosszabb mint harminchét betű\r\nkettő\r\nhárom\r\n\r\n"
    "14\r\n00:00:40,000 --> 00:00:41,500\r\nNagyon hosszú sor, amelyben jóval több betű áll, mint "
    "amennyi egy sorba fér, hogy az agresszív sortörés is dolgozzon\r\n\r\n"
    "15\r\n00:00:43,000 --> 00:00:43,300\r\nRövid idő\r\n\r\n"
    "16\r\n00:00:43,200 --> 00:00:45,000\r\nÁtfedés vagyok\r\n\r\n"
    "17\r\n00:00:46,000 --> 00:00:47,500\r\nSzia ?\r\n\r\n"
    "18\r\n00:00:49,000 --> 00:00:50,500\r\nMARY: Egy\r\nkettő\r\nhárom\r\n\r\n"
    "19\r\n00:00:52,000 --> 00:00:53,500\r\n\r\n\r\n"
    "20\r\n00:00:55,000 --> 00:00:56,500\r\n[kopog]\r\nKi az ?\r\nÉn vagyok";

// A second subtitle of twenty entries, "M01" to "M20".
QByteArray SecondSubtitle()
{
    QString text;
    for (int n = 1; n <= 20; ++n)
        text += QStringLiteral("%1\r\n00:00:%2,000 --> 00:00:%3,000\r\nM%4\r\n\r\n")
                    .arg(n)
                    .arg(n * 2, 2, 10, QChar(u'0'))
                    .arg(n * 2 + 1, 2, 10, QChar(u'0'))
                    .arg(n, 2, 10, QChar(u'0'));
    return Cp(text.toUtf8().constData());
}

struct Filter {
    const char* name;
    int item;     // 0 for "Összes sor"
    int startRow; // the row (0-based among all rows) the command runs from
};

const Filter kFilters[] = {
    {"Üres sorok", 1, 2},
    {"Hangutánzó sorok", 2, 3},
    {"2 sornál hosszabb sorok", 3, 3},
    {"the threshold item", 4, 4},
};

// Answers the program's boxes, the plain messages and the problem list while
// it lives, and keeps what each said: "Igen" to a question, OK otherwise.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<TKiszoveg*>(modal)) {
                seen << box->windowTitle() + u'|' + box->szoveg->text() + u'|' + box->szoveg2->text();
                Click(box->Bigen->isVisible() ? box->Bigen : box->Bok);
            } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                seen << message->text();
                if (QAbstractButton* yes = message->button(QMessageBox::Yes))
                    Click(yes);
                else
                    message->accept();
            } else if (auto* list = qobject_cast<THibaki*>(modal)) {
                seen << list->windowTitle();
                Click(list->Button1);
            }
        });
        timer_.start();
    }
    QStringList seen;

private:
    QTimer timer_;
};

// Gives the save-as dialog a name (its confirmation is the answerer's).
void NameTheFile(const char* name)
{
    WhenModalOpens([name](QWidget* modal) {
        auto* dialog = qobject_cast<TFileneve*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->e1->clear();
        QTest::keyClicks(dialog->e1, QString::fromLatin1(name));
        Click(dialog->Bok);
    });
}

QPushButton* NamedButton(TFelirat* editor, const char* name)
{
    return qobject_cast<QPushButton*>(editor->Component(name));
}

struct Command {
    const char* name;
    std::function<void(TFelirat*)> run;
    std::vector<QString> files = {}; // files the command writes, compared byte for byte
    bool endsOnFoundRow = false;
};

void PrintTo(const Command& command, std::ostream* os)
{
    *os << command.name;
}

// What a command left: every row with its second text, the boxes' words,
// the change list, the files written, and for a search the row it found.
struct Outcome {
    QStringList rows;
    QStringList seen;
    QStringList changes;
    std::map<QString, QByteArray> files;
    int current = -1;
};

std::vector<Command> Commands()
{
    const auto click = [](const char* name) { return [name](TFelirat* editor) { Click(NamedButton(editor, name)); }; };
    std::vector<Command> commands = {
        {"SecondSubtitleReadAndSaved",
         [](TFelirat* editor) {
             editor->Masikfelirat->trigger();
             QListWidget* list = Kereses->filelistbox;
             const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("masik.srt"), Qt::MatchExactly);
             ASSERT_EQ(found.size(), 1);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
             Click(Kereses->megnyitas);
             NameTheFile("masik_uj");
             editor->MentesMF->trigger();
         },
         {QStringLiteral("masik_uj.srt")}},
        {"MentesMasNeven",
         [](TFelirat* editor) {
             NameTheFile("mentett");
             Click(editor->BMMN);
         },
         {QStringLiteral("mentett.srt")}},
        {"AggressiveLineBreak", [](TFelirat* editor) { editor->agressziv->trigger(); }},
        {"ReplaceAll",
         [](TFelirat* editor) {
             InModal<TKeresesCsere>([editor] { editor->Mkercsere->trigger(); },
                                    [](TKeresesCsere* window) {
                                        window->Emit->setText(QStringLiteral("sor"));
                                        window->Emire->setText(QStringLiteral("SOR"));
                                        Click(window->Bosszes);
                                        Click(window->Button4);
                                    });
         }},
        {"SearchOfTheReplaceWindow",
         [](TFelirat* editor) {
             InModal<TKeresesCsere>([editor] { editor->Mkercsere->trigger(); },
                                    [](TKeresesCsere* window) {
                                        window->Emit->setText(QStringLiteral("vagyok"));
                                        Click(window->Bkskereses);
                                        Click(window->Button4);
                                    });
         },
         {},
         true},
        {"DetailedSearch",
         [](TFelirat* editor) {
             Click(editor->BKreszletes);
             ASSERT_TRUE(QTest::qWaitFor([] { return ReszletesK->isVisible(); }, 2000));
             ReszletesK->ERkereses->setText(QStringLiteral("kettő"));
             Click(ReszletesK->Bkeresok);
             ReszletesK->close();
         },
         {},
         true},
        {"QuickSearch",
         [](TFelirat* editor) {
             editor->Ekereses->setText(QStringLiteral("vagyok"));
             Click(editor->Bkeresok);
         },
         {},
         true},
        {"WholeShift",
         [](TFelirat* editor) {
             editor->Emodositas->setText(QStringLiteral("00:00:01,000"));
             Click(editor->Bmodok);
         }},
        {"DetailedShift",
         [](TFelirat* editor) {
             InModal<TReszletes>([editor] { Click(editor->Breszletes); },
                                 [](TReszletes* window) {
                                     Retype(window->Emodositas2, QStringLiteral("00:00:05,000"));
                                     Click(window->Bmodok);
                                 });
         }},
        {"FpsConversion",
         [](TFelirat* editor) {
             InModal<TFpsValtas>([editor] { Click(editor->Batvaltas); },
                                 [](TFpsValtas* window) {
                                     window->cb1->setCurrentIndex(window->cb1->findText(QStringLiteral("25")));
                                     window->cb2->setCurrentText(QStringLiteral("24"));
                                     Click(window->Button1);
                                     if (window->isVisible())
                                         Click(window->Button2);
                                 });
         }},
        {"NotationSwitch",
         [](TFelirat* editor) {
             editor->cbFps->setCurrentText(QStringLiteral("25"));
             editor->beosztas->setCurrentIndex(editor->beosztas->findText(QStringLiteral("Frame")));
             emit editor->beosztas->activated(editor->beosztas->currentIndex());
         }},
        {"OverlapRepair",
         [](TFelirat* editor) {
             editor->BAtfedes->trigger();
             ASSERT_TRUE(QTest::qWaitFor([] { return Atfedes && Atfedes->isVisible(); }, 2000));
             Click(Atfedes->RBV);
             Click(Atfedes->Binditas);
             Atfedes->hide();
         }},
        {"CdSplit",
         [](TFelirat* editor) {
             const int row = editor->cds.table.currentRow();
             Click(editor->RB12);
             ClickRow(editor, editor->ds->modelRowOf(row) + 1);
             ASSERT_TRUE(editor->Bvegrehajt->isEnabled());
             Click(editor->Bvegrehajt);
         },
         {QStringLiteral("husz cd1.srt"), QStringLiteral("husz cd2.srt")}},
        {"CdSplitThenJoin",
         [](TFelirat* editor) {
             const int row = editor->cds.table.currentRow();
             const QString start = editor->cds.table.valueAt(row, kKezdes);
             Click(editor->RB12);
             ClickRow(editor, editor->ds->modelRowOf(row) + 1);
             Click(editor->Bvegrehajt);
             UiScript join;
             join.OnModal<TCd2cd1>([](TCd2cd1* dialog) {
                     DoubleClickLine(dialog->filelistbox, QStringLiteral("husz cd1.srt"));
                     DoubleClickLine(dialog->filelistbox, QStringLiteral("husz cd2.srt"));
                     Click(dialog->Bervenyesit);
                 })
                 .OnModal<TErtek2cd>([start](TErtek2cd* dialog) {
                     dialog->Edit2->clear();
                     QTest::keyClicks(dialog->Edit2, start);
                     Click(dialog->Btalloz);
                 })
                 .OnModal<TFileneve>([](TFileneve* dialog) {
                     QTest::keyClicks(dialog->e1, QStringLiteral("egyben"));
                     Click(dialog->Bok);
                 })
                 .OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->B2ervenyesit); });
             join.Run([editor] {
                 Click(editor->RB12cd2);
                 Click(editor->Bfileki);
             });
             ASSERT_TRUE(editor->Bvegre21->isEnabled());
             Click(editor->Bvegre21);
         },
         {QStringLiteral("husz cd1.srt"), QStringLiteral("husz cd2.srt"), QStringLiteral("egyben.srt")}},
    };
    for (const char* name : {"Bfelezes", "Busor", "Bhangutanzo", "Bapkf", "Bvonal", "Bvesszopont", "Bangoli", "Bekezet",
                             "Bkisbetu", "BOsszes", "L05", "Boh"})
        commands.push_back({name, click(name), {}});
    return commands;
}

class FilterWalks : public SecondSubtitleFiles, public testing::WithParamInterface<Command> {
protected:
    Outcome RunFrom(const Command& command, int filterItem, int startRow)
    {
        TearDown();
        SecondSubtitleFiles::SetUp();
        for (const QString& file : command.files)
            QFile::remove(dir_.filePath(file)); // each run writes them anew
        Write("husz.srt", kTwenty);
        QFile second(Path("masik.srt"));
        EXPECT_TRUE(second.open(QIODevice::WriteOnly));
        second.write(SecondSubtitle());
        second.close();
        App().StartFile = Path("husz.srt");
        Outcome outcome;
        UiScript script;
        // The read lists the overlap of rows 15 and 16.
        script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); });
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.totalRowCount(), 20);
            if (filterItem > 0) {
                editor->CBszures->showPopup(); // the threshold item takes its number
                editor->CBszures->hidePopup();
                editor->CBszures->setCurrentIndex(filterItem);
                ASSERT_TRUE(editor->cds.table.filtered());
            }
            const int modelRow = editor->ds->modelRowOf(startRow);
            ASSERT_GE(modelRow, 0);
            ClickRow(editor, modelRow + 1);
            ASSERT_EQ(editor->cds.table.currentRow(), startRow);
            {
                BoxAnswerer answerer;
                command.run(editor);
                QTest::qWait(30);
                outcome.seen = answerer.seen;
            }
            const RowTable& table = editor->cds.table;
            for (int row = 0; row < table.totalRowCount(); ++row)
                outcome.rows << table.valueAt(row, kKezdes) + u'-' + table.valueAt(row, kBefejezes) + u' '
                                    + table.valueAt(row, kSzoveg) + QStringLiteral(" / ")
                                    + table.valueAt(row, kSzoveg2);
            outcome.changes = ProgramChangeList().lines();
            outcome.current = table.currentRow();
            if (filterItem > 0) {
                EXPECT_TRUE(table.filtered()) << "the filter stays";
                if (table.currentRow() >= 0 && editor->GB1->isVisible()) {
                    ExpectOneRowShown(editor);
                }
            }
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); }, 60000);
        for (const QString& file : command.files)
            outcome.files[file] = Bytes(dir_.filePath(file));
        return outcome;
    }
};

TEST_P(FilterWalks, EveryRowAsWithoutAFilter)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    const Command& command = GetParam();
    std::map<int, Outcome> unfiltered;
    for (const Filter& filter : kFilters) {
        SCOPED_TRACE(filter.name);
        if (!unfiltered.count(filter.startRow))
            unfiltered[filter.startRow] = RunFrom(command, 0, filter.startRow);
        const Outcome& want = unfiltered[filter.startRow];
        const Outcome got = RunFrom(command, filter.item, filter.startRow);
        EXPECT_EQ(got.rows, want.rows);
        EXPECT_EQ(got.seen, want.seen);
        EXPECT_EQ(got.changes, want.changes);
        for (const auto& [file, bytes] : want.files) {
            EXPECT_NE(bytes, "<missing>") << file.toStdString();
            EXPECT_EQ(got.files.at(file), bytes) << file.toStdString();
        }
        if (command.endsOnFoundRow) {
            EXPECT_EQ(got.current, want.current) << "the row found";
        }
    }
}

std::string CaseName(const testing::TestParamInfo<Command>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Commands, FilterWalks, testing::ValuesIn(Commands()), CaseName);

// --- moving off a row held in sight ---------------------------------------------------

class HeldRow : public SecondSubtitleFiles {
protected:
    /// Opens the twenty rows under "2 sornál hosszabb sorok", makes row 4
    /// current and runs "G" there: row 5 becomes current and is held in
    /// sight, with row 4 beside it; then the steps.
    void OnHeldRow(const std::function<void(TFelirat*)>& steps)
    {
        Write("husz.srt", kTwenty);
        App().StartFile = Path("husz.srt");
        UiScript script;
        script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); });
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            // Back from the read's list: the wheel's arrows go to the active window.
            editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            editor->CBszures->setCurrentIndex(3);
            ASSERT_EQ(editor->ds->rowCount(), 6); // rows 2, 4, 11, 13, 18 and 20
            ClickRow(editor, 2);
            ASSERT_EQ(editor->cds.table.currentRow(), 3);
            Click(NamedButton(editor, "Bvegelso"));
            ASSERT_EQ(editor->cds.table.currentRow(), 4);
            ASSERT_EQ(editor->ds->rowCount(), 7) << "row 5 is held in sight";
            ASSERT_EQ(editor->ds->tableRowOf(2), 4);
            ExpectOneRowShown(editor);
            editor->racs->setFocus();
            steps(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); }, 60000);
    }
};

QPoint CellOfModelRow(TFelirat* editor, int modelRow)
{
    return editor->racs->visualRect(editor->ds->index(modelRow, 3)).center();
}

bool UnderX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A click or a double click as the window system sends it: under X the
// pointer really moves and clicks (the press, the release and the second
// press come as X events); elsewhere the same events are given to the grid.
void ClickGrid(TFelirat* editor, int modelRow, bool twice)
{
    QWidget* grid = editor->racs->viewport();
    const QPoint at = CellOfModelRow(editor, modelRow);
    if (UnderX()) {
        const QPoint global = grid->mapToGlobal(at);
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                                     QString::number(global.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                                     twice ? QStringLiteral("2") : QStringLiteral("1"), QStringLiteral("--delay"),
                                     QStringLiteral("80"), QStringLiteral("1")}),
                  0);
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        return;
    }
    QTest::mouseClick(grid, Qt::LeftButton, {}, at);
    if (twice) {
        // Widgets get a second press as the double click itself.
        QTest::mouseDClick(grid, Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, at);
    }
}

// Every way of moving off a row held in sight: the rows move, and the panel,
// the indicator and the highlight show the row the user went to.
TEST_F(HeldRow, EveryMoveOffItShowsTheRowGoneTo)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    struct Case {
        const char* what;
        std::function<void(TFelirat*)> move;
        int row; // the row (0-based among all rows) that ends current
        bool doubleClick = false;
    };
    const auto wheel = [](TFelirat* editor, int notches) {
        QWidget* grid = editor->racs->viewport();
        const QPoint at = grid->rect().center();
        QWheelEvent turn(at, grid->mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton, {}, Qt::NoScrollPhase,
                         false);
        QApplication::sendEvent(grid, &turn);
    };
    // Shown after "G": row 2, row 4, row 5 (held, current), rows 11, 13, 18, 20.
    const Case cases[] = {
        {"a click on the row below", [](TFelirat* e) { ClickGrid(e, 3, false); }, 10},
        {"a click two rows below", [](TFelirat* e) { ClickGrid(e, 4, false); }, 12},
        {"a click on the last row", [](TFelirat* e) { ClickGrid(e, 6, false); }, 19},
        {"a click on the row above", [](TFelirat* e) { ClickGrid(e, 1, false); }, 3},
        {"a click on the first row", [](TFelirat* e) { ClickGrid(e, 0, false); }, 1},
        {"a double click on the row below", [](TFelirat* e) { ClickGrid(e, 3, true); }, 10, true},
        {"a double click two rows below", [](TFelirat* e) { ClickGrid(e, 4, true); }, 12, true},
        {"Down", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_Down); }, 10},
        {"Down twice",
         [](TFelirat* e) {
             QTest::keyClick(e->racs, Qt::Key_Down);
             QTest::keyClick(e->racs, Qt::Key_Down);
         },
         12},
        {"Up", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_Up); }, 3},
        {"Page Down", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_PageDown); }, 19},
        {"Ctrl+End", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_End, Qt::ControlModifier); }, 19},
        {"the wheel, two notches down", [wheel](TFelirat* e) { wheel(e, 2); }, 12},
        {"the wheel, a notch up", [wheel](TFelirat* e) { wheel(e, -1); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        OnHeldRow([&c](TFelirat* editor) {
            int doubleClicked = -2;
            QObject::connect(editor->racs, &QAbstractItemView::doubleClicked, editor,
                             [&] { doubleClicked = editor->cds.table.currentRow(); });
            c.move(editor);
            QTest::qWait(20);
            EXPECT_EQ(editor->cds.table.currentRow(), c.row);
            ExpectOneRowShown(editor);
            if (c.doubleClick) {
                EXPECT_EQ(doubleClicked, c.row) << "the film goes to the row double-clicked";
            }
            QObject::disconnect(editor->racs, &QAbstractItemView::doubleClicked, editor, nullptr);
        });
    }
}

// A row command that keeps a hidden neighbour in sight ("1-2" on row 11 keeps
// row 10 beside it): Up goes onto that row, which stays in sight while it
// is current and leaves at the next move.
TEST_F(HeldRow, UpOntoTheRowKeptBesideShowsIt)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    Write("husz.srt", kTwenty);
    App().StartFile = Path("husz.srt");
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); });
    script.OnModal<TFelirat>([](TFelirat* editor) {
        editor->CBszures->setCurrentIndex(3);
        ClickRow(editor, 3);
        ASSERT_EQ(editor->cds.table.currentRow(), 10);
        Click(NamedButton(editor, "B12"));
        ASSERT_EQ(editor->cds.table.currentRow(), 10);
        ASSERT_EQ(editor->ds->rowCount(), 7) << "row 10 is kept in sight beside row 11";
        editor->racs->setFocus();
        QTest::keyClick(editor->racs, Qt::Key_Up);
        EXPECT_EQ(editor->cds.table.currentRow(), 9);
        ExpectOneRowShown(editor);
        QTest::keyClick(editor->racs, Qt::Key_Up);
        EXPECT_EQ(editor->cds.table.currentRow(), 3);
        ExpectOneRowShown(editor);
        EXPECT_EQ(editor->ds->rowCount(), 6) << "row 10 leaves at the next move";
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); }, 60000);
}

// Pictures of the grid after a click below a held row, for looking the
// window over under X (SARVO_SHOTS names the folder).
TEST_F(HeldRow, Screenshots)
{
    const QString folder = qEnvironmentVariable("SARVO_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "SARVO_SHOTS not set";
    OnHeldRow([&folder](TFelirat* editor) {
        ClickGrid(editor, 3, false);
        QTest::qWait(500);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(
            folder + QStringLiteral("/sarvo-heldrow-%1x%2.png").arg(screen.width()).arg(screen.height())));
    });
}

// The path to the end: the click below the held row, then Delete and
// "Igen" delete the row the highlight is on, which is the row clicked.
TEST_F(HeldRow, DeleteAfterAClickBelowTakesTheRowClicked)
{
    if constexpr (!kFullEdition)
        GTEST_SKIP() << "the row filter is in the full program only";
    OnHeldRow([](TFelirat* editor) {
        ClickGrid(editor, 3, false);
        ASSERT_EQ(editor->cds.table.currentRow(), 10);
        const QModelIndexList highlighted = editor->racs->selectionModel()->selectedIndexes();
        ASSERT_FALSE(highlighted.isEmpty());
        EXPECT_EQ(editor->ds->tableRowOf(highlighted.front().row()), 10);
        const QString clicked = editor->cds.table.valueAt(10, kSzoveg);
        const QString next = editor->cds.table.valueAt(12, kSzoveg);
        BoxAnswerer answerer;
        QTest::keyClick(editor->racs, Qt::Key_Delete);
        QTest::qWait(30);
        ASSERT_EQ(editor->cds.table.totalRowCount(), 19);
        EXPECT_EQ(editor->cds.table.valueAt(10, kSzoveg), QStringLiteral("Rövid|két sor")) << "row 11 is gone";
        EXPECT_EQ(editor->cds.table.valueAt(11, kSzoveg), next);
        EXPECT_FALSE(Column(editor, kSzoveg).contains(clicked));
        ExpectOneRowShown(editor);
    });
}

} // namespace
} // namespace sarvo::test
