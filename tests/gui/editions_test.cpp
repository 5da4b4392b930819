// The two programs side by side: this source is built into both, walks the
// same roads through them as a user does (the translation, then opening,
// editing with the row commands and tools, saving, the CD split and join and
// the close question) and expects the same rows and file bytes in both; then
// it reads each difference between the editions, with the value expected of
// the program it was built into.
#include "editorclicks.h"
#include "filewindows.h"

#include "../unit/testavi.h"
#include "editor/filebrowser.h"
#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "subtitle/filetext.h"
#include "tools/atfedes.h"
#include "tools/aviki.h"
#include "tools/cdjoin_ui.h"
#include "tools/fpsvaltas.h"
#include "tools/reszletes.h"
#include "translation/fordelott.h"
#include "translation/forditas.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

namespace sarvo::test {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // As in the other tests, an unreadable file reads as "<missing>".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray Cp1250(const char16_t* text)
{
    return EncodeFileText(QString::fromUtf16(text));
}

// The subtitle of the first road: the third row starts where the second
// ends, and the second has a blank before its "!".
const QByteArray kRoadFile = Cp1250(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                    u"2\r\n00:00:03,000 --> 00:00:05,000\r\nKettő !\r\n\r\n"
                                    u"3\r\n00:00:05,000 --> 00:00:06,000\r\nHárom\r\n\r\n"
                                    u"4\r\n00:00:08,000 --> 00:00:09,000\r\nNégy\r\nnégy\r\n\r\n"
                                    u"5\r\n00:00:10,000 --> 00:00:12,000\r\nÖt");

// The original of the second road.
const QByteArray kOriginal = "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n"
                             "2\r\n00:00:03,000 --> 00:00:04,000\r\nBye\r\n";

/// A file's text as it reads, for messages that show what differs.
std::string Text(const QByteArray& bytes)
{
    // Each CRLF is shown as the visible text \r\n followed by a real newline, so a failure message
    // lists the file line by line with its line ends in view.
    return DecodeFileText(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n\n")).toStdString();
}

/// The file holds exactly the expected bytes; a difference shows as text.
void ExpectFile(const QString& path, const QByteArray& expected)
{
    const QByteArray actual = Bytes(path);
    // The decoded texts are compared first, and the raw bytes only when those agree. A difference
    // is therefore reported once: as text when the texts differ, and as bytes only when the text
    // is the same.
    EXPECT_EQ(Text(actual), Text(expected)) << path.toStdString();
    if (Text(actual) == Text(expected)) {
        EXPECT_EQ(actual, expected) << path.toStdString();
    }
}

/// Runs start, answers the plain message it shows with OK and returns its text.
QString PlainMessageOf(const std::function<void()>& start)
{
    QString text;
    InModal<QMessageBox>(start, [&text](QMessageBox* box) {
        text = box->text();
        Click(box->button(QMessageBox::Ok));
    });
    return text;
}

/// Runs start, answers the program's box with OK and returns its first line.
QString BoxLineOf(const std::function<void()>& start)
{
    QString line;
    InModal<TKiszoveg>(start, [&line](TKiszoveg* box) {
        line = box->szoveg->text();
        Click(box->Bok);
    });
    return line;
}

/// One step of the first road: what the user does in the editor, and the
/// rows and current row it leaves.
struct RoadStep {
    const char* what;
    std::function<void(TFelirat*)> act;
    // The rows as Rows(editor) formats them, "start-end text" with "|" between a row's lines;
    // recNo is the current row counted from 1.
    std::vector<std::string> rows;
    int recNo;
};

const std::vector<RoadStep>& RoadSteps()
{
    // Built once. The join at the end compares its rows with the last step's rows, so the steps,
    // in this order, also make up what kSaved holds.
    static const std::vector<RoadStep> steps = {
        {"edit panel: text typed, start stored",
         [](TFelirat* editor) {
             // Row 1 is selected, End puts "!" after "Egy", and the start typed into kezdes takes
             // effect only through Bertek.
             ClickRow(editor, 1);
             editor->szoveg->setFocus();
             QTest::keyClick(editor->szoveg, Qt::Key_End);
             QTest::keyClicks(editor->szoveg, "!");
             Retype(editor->kezdes, QStringLiteral("00:00:00,500"));
             Click(editor->Bertek);
         },
         {"00:00:00,500-00:00:02,000 Egy!", "00:00:03,000-00:00:05,000 Kettő !", "00:00:05,000-00:00:06,000 Három",
          "00:00:08,000-00:00:09,000 Négy|négy", "00:00:10,000-00:00:12,000 Öt"},
         1},
        {"row at the end, typed",
         [](TFelirat* editor) {
             // From the last row, Bbeszuras adds a row that starts at 12,000, where "Öt" ends, and
             // lasts one second; the text is typed straight into the edit box.
             Click(editor->Bbeszuras);
             QTest::keyClicks(editor->szoveg, "Hat");
         },
         {"00:00:00,500-00:00:02,000 Egy!", "00:00:03,000-00:00:05,000 Kettő !", "00:00:05,000-00:00:06,000 Három",
          "00:00:08,000-00:00:09,000 Négy|négy", "00:00:10,000-00:00:12,000 Öt", "00:00:12,000-00:00:13,000 Hat"},
         6},
        {"row deleted after the question",
         [](TFelirat* editor) {
             // Btorles asks first. Yes removes the current row, the added one, and leaves the last
             // remaining row, 5, current. The next step merges row 5 into row 4, giving
             // 8,000–12,000.
             QString asked;
             InModal<QMessageBox>([editor] { Click(editor->Btorles); },
                                  [&asked](QMessageBox* box) {
                                      asked = box->text();
                                      Click(box->button(QMessageBox::Yes));
                                  });
             EXPECT_EQ(asked, "Tényleg törölni akarja a sort?");
         },
         {"00:00:00,500-00:00:02,000 Egy!", "00:00:03,000-00:00:05,000 Kettő !", "00:00:05,000-00:00:06,000 Három",
          "00:00:08,000-00:00:09,000 Négy|négy", "00:00:10,000-00:00:12,000 Öt"},
         5},
        {"merged into the previous row",
         [](TFelirat* editor) { Click(editor->Bov); },
         {"00:00:00,500-00:00:02,000 Egy!", "00:00:03,000-00:00:05,000 Kettő !", "00:00:05,000-00:00:06,000 Három",
          "00:00:08,000-00:00:12,000 Négy|négy|Öt"},
         4},
        {"\"2-2\" halves the previous row",
         [](TFelirat* editor) {
             // With row 2 current, B22 moves the boundary between rows 1 and 2 to the middle of
             // row 1: (0,500 + 2,000) / 2 = 1,250 becomes row 1's end and row 2's start.
             ClickRow(editor, 2);
             Click(editor->B22);
         },
         {"00:00:00,500-00:00:01,250 Egy!", "00:00:01,250-00:00:05,000 Kettő !", "00:00:05,000-00:00:06,000 Három",
          "00:00:08,000-00:00:12,000 Négy|négy|Öt"},
         2},
        {"clean-up: blank before the punctuation",
         [](TFelirat* editor) {
             // Bapkf removes the blank before "!" in "Kettő !" and reports one find.
             EXPECT_EQ(PlainMessageOf([editor] { Click(qobject_cast<QPushButton*>(editor->Component("Bapkf"))); }),
                       "Ennyit találtam: 1\nTovábbi információt a \"Lista\" gomb alatt találsz!");
         },
         {"00:00:00,500-00:00:01,250 Egy!", "00:00:01,250-00:00:05,000 Kettő!", "00:00:05,000-00:00:06,000 Három",
          "00:00:08,000-00:00:12,000 Négy|négy|Öt"},
         2},
        {"detailed shift down from the fourth row",
         [](TFelirat* editor) {
             // From row 4, 00:00:01,000 in Emodositas2 and Bmodok move row 4 and the rows after it
             // one second later: 8,000–12,000 becomes 9,000–13,000, while rows 1 to 3 keep their
             // times.
             ClickRow(editor, 4);
             InModal<TReszletes>([editor] { Click(editor->Breszletes); },
                                 [](TReszletes* window) {
                                     Retype(window->Emodositas2, QStringLiteral("00:00:01,000"));
                                     Click(window->Bmodok);
                                 });
         },
         {"00:00:00,500-00:00:01,250 Egy!", "00:00:01,250-00:00:05,000 Kettő!", "00:00:05,000-00:00:06,000 Három",
          "00:00:09,000-00:00:13,000 Négy|négy|Öt"},
         4},
        {"FPS conversion from 25 to 24",
         [](TFelirat* editor) {
             InModal<TFpsValtas>([editor] { Click(editor->Batvaltas); },
                                 [](TFpsValtas* window) {
                                     // Every time is multiplied by 24/25: 0,500 becomes 0,480,
                                     // 1,250 becomes 1,200, 5,000 becomes 4,800, and 13,000
                                     // becomes 12,480. The current row goes back to 1.
                                     window->cb1->setCurrentText(QStringLiteral("25"));
                                     window->cb2->setCurrentIndex(window->cb2->findText(QStringLiteral("24")));
                                     EXPECT_EQ(BoxLineOf([window] { Click(window->Button1); }),
                                               "Az átváltás megtörtént!");
                                 });
         },
         {"00:00:00,480-00:00:01,200 Egy!", "00:00:01,200-00:00:04,800 Kettő!", "00:00:04,800-00:00:05,760 Három",
          "00:00:08,640-00:00:12,480 Négy|négy|Öt"},
         1},
        {"overlap check with repair",
         [](TFelirat* editor) {
             editor->BAtfedes->trigger();
             // The window is reached through the global Atfedes and waited for, not handled as a
             // modal. After the conversion, rows 2 and 3 start exactly where the row before them
             // ends (1,200 and 4,800). The repair moves each start one millisecond later, to 1,201
             // and 4,801, which makes the 2 in the message. Escape then hides the window.
             TAtfedes* window = Atfedes;
             ASSERT_NE(window, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
             QTest::keyClick(window->Binditas, Qt::Key_F2);
             EXPECT_EQ(PlainMessageOf([window] { Click(window->Binditas); }),
                       "Ennyi átfedést javítottam ki: 2\r\nTovábbi információt a \"Lista\" gomb alatt találsz!");
             QTest::keyClick(window->Binditas, Qt::Key_Escape);
             EXPECT_FALSE(window->isVisible());
         },
         {"00:00:00,480-00:00:01,200 Egy!", "00:00:01,201-00:00:04,800 Kettő!", "00:00:04,801-00:00:05,760 Három",
          "00:00:08,640-00:00:12,480 Négy|négy|Öt"},
         1},
        {"frame rate of an AVI file by a double click",
         [](TFelirat* editor) {
             InModal<TAviKi>([editor] { Click(editor->BFPS); },
                             [](TAviKi* window) {
                                 // The AVI window shows Bmegnyitas and hides BopenFilm.
                                 // Double-clicking pal.avi, written in SetUp, sets the frame rate
                                 // box to 25 and leaves every row as it was.
                                 EXPECT_FALSE(window->BopenFilm->isVisible());
                                 EXPECT_TRUE(window->Bmegnyitas->isVisible());
                                 DoubleClickLine(window->filelistbox2, QStringLiteral("pal.avi"));
                             });
             EXPECT_EQ(editor->cbFps->currentText(), "25");
         },
         {"00:00:00,480-00:00:01,200 Egy!", "00:00:01,201-00:00:04,800 Kettő!", "00:00:04,801-00:00:05,760 Három",
          "00:00:08,640-00:00:12,480 Négy|négy|Öt"},
         1},
    };
    return steps;
}

// The first road's file after the steps, saved under its own name.
const QByteArray kSaved = Cp1250(u"1\r\n00:00:00,480 --> 00:00:01,200\r\nEgy!\r\n\r\n"
                                 u"2\r\n00:00:01,201 --> 00:00:04,800\r\nKettő!\r\n\r\n"
                                 u"3\r\n00:00:04,801 --> 00:00:05,760\r\nHárom\r\n\r\n"
                                 u"4\r\n00:00:08,640 --> 00:00:12,480\r\nNégy\r\nnégy\r\nÖt");

class Editions : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        // Every test gets the road file, the translation's original and the AVI file used for its
        // frame rate.
        Write("road.srt", kRoadFile);
        Write("eredeti.srt", kOriginal);
        Write("pal.avi", Avi(25, 1));
        App().SubtitleDir = files_.path();
    }

    void Write(const char* name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString Path(const char* name) const { return files_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir files_;
};

// Road 2, the translation with an empty translated side saved under a new
// name, then Road 1 from the same main menu.
TEST_F(Editions, BothRoadsGiveTheSameRowsAndFiles)
{
    // Road 2 starts from BitBtn4 on the main menu.
    ShowMainMenu();
    BoxSeen translationSaved;
    UiScript road2;
    road2.OnModal<TForditas>([](TForditas* window) { Click(window->BitBtn3); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->K1); })
        .OnModal<TKereses>([](TKereses* window) {
            ClickLine(window->filelistbox, QStringLiteral("eredeti.srt"));
            Click(window->megnyitas);
        })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            Click(dialog->Ferb2);
            Click(dialog->BFetovabb);
        })
        .OnModal<TForditas>([](TForditas* window) {
            // The translation tables hold 3 records for the 2-row original. Index 2 starts at
            // 3,000 and is empty on the translated side, so indexes 0 and 2 take the two typed
            // texts.
            ASSERT_EQ(window->E.rows.table.recordCount(), 3);
            ASSERT_EQ(window->F.rows.table.recordCount(), 3);
            EXPECT_EQ(window->F.rows.table.valueAt(2, kKezdes), "00:00:03,000");
            EXPECT_EQ(window->F.rows.table.valueAt(2, kSzoveg), "");
            for (const auto& [row, text] : {std::pair{0, "Szia"}, std::pair{2, "Pa"}}) {
                // Each text is typed by clicking the text cell (column 2) of the F grid, typing
                // the first letter into the grid and the rest into edit box 2, then Return.
                QTest::mouseClick(window->F.grid->viewport(), Qt::LeftButton, {},
                                  window->F.grid->visualRect(window->F.model->index(row, 2)).center());
                TypeText(window->F.grid, QString::fromLatin1(text).left(1));
                TypeText(window->F.edits[2], QString::fromLatin1(text).mid(1));
                QTest::keyClick(window->F.edits[2], Qt::Key_Return);
            }
            Click(window->F.save);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "forditas");
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &translationSaved))
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    road2.Run([] { Click(FoForm->BitBtn4); }, 20000);

    // Road 2 must write forditas.srt with the two typed texts and the original's timings, leave
    // the original untouched, and return to the main menu without ending the program.
    EXPECT_EQ(translationSaved.line1, "A Feliratot elmentettem");
    ExpectFile(Path("forditas.srt"), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nSzia\r\n\r\n"
                                                "2\r\n00:00:03,000 --> 00:00:04,000\r\nPa\r\n"));
    ExpectFile(Path("eredeti.srt"), kOriginal);
    ASSERT_TRUE(FoForm->isVisible());
    ASSERT_FALSE(FoForm->ended());

    // The editor's own boxes and dialogs are answered by scripts of their
    // own while the editor's step runs.
    BoxSeen split;
    BoxSeen joined;
    BoxSeen closeQuestion;
    UiScript road1;
    road1
        .OnModal<TKereses>([](TKereses* window) {
            ClickLine(window->filelistbox, QStringLiteral("road.srt"));
            Click(window->megnyitas);
        })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            // The road file opens with 5 rows and saving disabled. After each step, the rows and
            // the current row must match, saving must be enabled and the program must not be busy;
            // SCOPED_TRACE names the step in any failure.
            ASSERT_EQ(editor->cds.table.recordCount(), 5);
            EXPECT_FALSE(editor->Bmentes->isEnabled());
            for (const RoadStep& step : RoadSteps()) {
                SCOPED_TRACE(step.what);
                step.act(editor);
                EXPECT_EQ(Rows(editor), step.rows);
                EXPECT_EQ(editor->cds.table.recNo(), step.recNo);
                EXPECT_TRUE(editor->Bmentes->isEnabled());
                EXPECT_FALSE(App().Busy);
            }
            // Every row is shown: the row filter is "Összes sor".
            EXPECT_EQ(editor->CBszures->currentText(), "Összes sor");
            EXPECT_EQ(editor->ds->rowCount(), 4);

            editor->Mentes1->trigger(); // its own name: no box
            EXPECT_FALSE(editor->Bmentes->isEnabled());

            // "1 CD -> 2 CD" at the third row, the second disc from zero.
            Click(editor->RB12);
            // Clicking column 3 of index 2 makes row 3 the split point. Its start, 4,801 after the
            // repair, appears in E4kezdo, and the second disc's new start is 0.
            QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                              editor->racs->visualRect(editor->ds->index(2, 3)).center());
            EXPECT_EQ(editor->E4kezdo->text(), "00:00:04,801");
            EXPECT_EQ(editor->E4kezdouj->text(), "00:00:00,000");
            UiScript splitting;
            splitting.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &split));
            // The split's success box is answered by a script of its own, run inside the editor's
            // step; afterwards the current row is back at 1.
            splitting.Run([editor] { Click(editor->Bvegrehajt); });
            EXPECT_EQ(editor->cds.table.recNo(), 1);

            // "2 CD -> 1 CD" of the two halves, the second from the row's start.
            Click(editor->RB12cd2);
            UiScript choosing;
            // The halves are picked by double click, in order. Edit2 gets row 3's old start,
            // 4,801, so the second disc's times move back: 0,000 to 4,801, 0,959 to 5,760, 3,839
            // to 8,640.
            choosing.OnModal<TCd2cd1>([](TCd2cd1* dialog) {
                DoubleClickLine(dialog->filelistbox, QStringLiteral("road cd1.srt"));
                DoubleClickLine(dialog->filelistbox, QStringLiteral("road cd2.srt"));
                Click(dialog->Bervenyesit);
            });
            choosing
                .OnModal<TErtek2cd>([](TErtek2cd* dialog) {
                    Retype(dialog->Edit2, QStringLiteral("00:00:04,801"));
                    Click(dialog->Btalloz);
                })
                .OnModal<TFileneve>([](TFileneve* dialog) {
                    QTest::keyClicks(dialog->e1, "egyben");
                    Click(dialog->Bok);
                })
                .OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->B2ervenyesit); });
            choosing.Run([editor] { Click(editor->Bfileki); });
            // Choosing ends with the name "egyben"; the join itself runs only on Bvegre21, which
            // must be enabled by then.
            ASSERT_TRUE(editor->Bvegre21->isEnabled());
            UiScript joining;
            joining.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &joined));
            joining.Run([editor] { Click(editor->Bvegre21); });
            // The join saves egyben.srt and keeps it open: the rows equal the last road step's
            // rows again, and saving is disabled.
            EXPECT_EQ(editor->Efilenev->text(), "egyben.srt");
            EXPECT_EQ(Rows(editor), RoadSteps().back().rows);
            EXPECT_FALSE(editor->Bmentes->isEnabled());

            // A last change, saved by "Igen" to the close question.
            ClickRow(editor, 4);
            editor->szoveg->setFocus();
            QTest::keyClick(editor->szoveg, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(editor->szoveg, "?");
            UiScript closing;
            closing.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &closeQuestion));
            closing.Run([editor] { Click(editor->Bki); });
        });
    road1.Run([] { Click(FoForm->BitBtn3); }, 60000);

    // road.srt holds kSaved from the save before the split. egyben.srt holds the same rows with
    // the "?" appended at the very end, since the saved file has no line end after its last line.
    ExpectFile(Path("road.srt"), kSaved);
    EXPECT_EQ(split.caption, "Sikeres szétválasztás!");
    ExpectFile(Path("road cd1.srt"), Cp1250(u"1\r\n00:00:00,480 --> 00:00:01,200\r\nEgy!\r\n\r\n"
                                            u"2\r\n00:00:01,201 --> 00:00:04,800\r\nKettő!\r\n\r\n"));
    // The second half starts at 0: 5,760 − 4,801 = 959, 8,640 − 4,801 = 3,839, and 12,480 − 4,801
    // = 7,679.
    ExpectFile(Path("road cd2.srt"), Cp1250(u"1\r\n00:00:00,000 --> 00:00:00,959\r\nHárom\r\n\r\n"
                                            u"2\r\n00:00:03,839 --> 00:00:07,679\r\nNégy\r\nnégy\r\nÖt\r\n\r\n"));
    EXPECT_EQ(joined.line1, "A file-t elmentettem!");
    EXPECT_EQ(closeQuestion.line1, "A felirat módosítva lett!");
    QByteArray last = kSaved;
    last.append('?');
    ExpectFile(Path("egyben.srt"), last);
    EXPECT_TRUE(FoForm->ended());
    // Once the program has ended, the editor holds no sound-imitation window.
    EXPECT_EQ(Felirat->Hangutanzo, nullptr);
}

// What differs between the two programs, each read in a fresh program with a
// new subtitle in the editor (this binary runs on a 1280 x 1024 screen).
struct Difference {
    const char* what;
    const char* full;
    const char* tx;
    // full is the value expected when built as the full edition and tx the value otherwise; read
    // returns what the running program shows.
    std::function<QString(TFelirat*)> read;
};

QString Shown(const QWidget* widget)
{
    return widget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

QString Rect(const QRect& r)
{
    // Written as "x,y wxh", e.g. "194,47 606x274".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

/// Switches the editor to the 800x600 layout, answering "Igen".
void To800(TFelirat* editor)
{
    InModal<TKiszoveg>([editor] { editor->Felbonts1->trigger(); }, [](TKiszoveg* box) { Click(box->Bigen); });
}

/// Where "Vissza a főmenübe" leads: back to the main menu, or nowhere.
QString BackTo(TFelirat* editor, const std::function<void()>& click)
{
    // The row count is taken first, so the test can check that leaving does not change the table
    // while the table is still active.
    const int rows = editor->cds.table.recordCount();
    editor->Cbki->setChecked(true); // no save question on the way
    click();
    EXPECT_EQ(editor->cds.table.isActive() ? editor->cds.table.recordCount() : rows, rows);
    // An editor that is still visible means the command did nothing; otherwise the main menu's
    // visibility tells a return from a close.
    if (editor->isVisible())
        return QStringLiteral("stays");
    return FoForm->isVisible() ? QStringLiteral("main menu") : QStringLiteral("closed");
}

const Difference kDifferences[] = {
    {"main window caption", "Sarvo v6.784", "Sarvo v6.784 TX", [](TFelirat*) { return FoForm->windowTitle(); }},
    {"about window's year", "Készült: 2006", "Készült: 2007",
     [](TFelirat* editor) {
         QString year;
         InModal<TInfo>([editor] { editor->Info2->trigger(); },
                        [&year](TInfo* info) {
                            year = info->PInfo->findChild<QLabel*>(QStringLiteral("Label5"))->text();
                            Click(info->Button1);
                        });
         return year;
     }},
    {"1024x768 layout: window height", "772", "775",
     [](TFelirat* editor) { return QString::number(editor->frameGeometry().height()); }},
    {"800x600 layout: window height and grid", "574 192,48 609x273", "578 194,47 606x274",
     [](TFelirat* editor) {
         To800(editor);
         return QString::number(editor->frameGeometry().height()) + u' ' + Rect(editor->racs->geometry());
     }},
    {"800x600 layout: grid with the film panel shown", "456,48 345x273", "194,47 606x274",
     [](TFelirat* editor) {
         To800(editor);
         // Fshow may be absent; then the grid is read as it is.
         if (auto* panel = editor->findChild<QAction*>(QStringLiteral("Fshow")))
             panel->trigger();
         return Rect(editor->racs->geometry());
     }},
    {"1024x768 layout: grid and \"G\" with the film panel shown, then hidden",
     "224,290 745x254 G408 | 224,32 745x513 G220", "224,33 745x513 G260 | 224,33 745x513 G260",
     [](TFelirat* editor) {
         auto* panel = editor->findChild<QAction*>(QStringLiteral("Fshow"));
         QStringList states;
         // The film panel action is triggered before each of the two reads, so the second state is
         // taken after switching back. Each state records the grid and the y of Bvegelso.
         for (int i = 0; i < 2; ++i) {
             if (panel)
                 panel->trigger();
             states << Rect(editor->racs->geometry()) + QStringLiteral(" G") + QString::number(editor->Bvegelso->y());
         }
         return states.join(QStringLiteral(" | "));
     }},
    {"film view components", "wmp1 GBAdatok IdoFrame Bfilm Film1 Timer2 SBplay SBSub SBNonSub Szamlalo Lszures", "",
     [](TFelirat* editor) {
         QStringList found;
         // Each name found as a child of the editor is kept in the listed order, so the value is
         // empty when none of them exists.
         for (const char* name : {"wmp1", "GBAdatok", "IdoFrame", "Bfilm", "Film1", "Timer2", "SBplay", "SBSub",
                                  "SBNonSub", "Szamlalo", "Lszures"}) {
             if (editor->findChild<QObject*>(QLatin1String(name)))
                 found << QLatin1String(name);
         }
         return found.join(u' ');
     }},
    {"row filter box", "shown", "hidden", [](TFelirat* editor) { return Shown(editor->CBszures); }},
    {"sound-imitation marks through the filter box's menu", "menu", "none",
     [](TFelirat* editor) {
         // Without the filter box there is no menu to open. Otherwise the menu is opened as in the
         // clean-up test and hidden again.
         if (!editor->CBszures->isVisible())
             return QStringLiteral("none");
         QWidget* box = editor->CBszures->lineEdit();
         QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, box->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(box, &event);
         const bool shown = QTest::qWaitFor([editor] { return editor->HangPM->isVisible(); }, 2000);
         editor->HangPM->hide();
         return shown ? QStringLiteral("menu") : QStringLiteral("none");
     }},
    {"writer option CBn", "shown", "hidden", [](TFelirat* editor) { return Shown(editor->CBn); }},
    {"\"Vissza a főmenübe\" button", "main menu", "stays",
     [](TFelirat* editor) {
         EXPECT_TRUE(editor->Bvissza->isVisible());
         EXPECT_TRUE(editor->Bvissza->isEnabled());
         return BackTo(editor, [editor] { Click(editor->Bvissza); });
     }},
    {"\"Vissza a Főmenübe\" menu item", "main menu", "stays",
     [](TFelirat* editor) {
         EXPECT_TRUE(editor->VisszaaFmenbe1->isEnabled());
         return BackTo(editor, [editor] { editor->VisszaaFmenbe1->trigger(); });
     }},
    // Without a film the full edition's double click has nothing to move
    // either; the film tests show it moving an open film.
    {"grid double click without a film", "stays", "stays",
     [](TFelirat* editor) {
         // Double-clicks the start cell of the first row. The rows must stay the same and the
         // editor must remain the active modal window; the short wait gives any reaction time to
         // happen.
         const std::vector<std::string> before = Rows(editor);
         const QRect cell = editor->racs->visualRect(editor->ds->index(0, 3));
         QTest::mouseDClick(editor->racs->viewport(), Qt::LeftButton, {}, cell.center());
         QTest::qWait(30);
         const bool same = Rows(editor) == before && QApplication::activeModalWidget() == editor;
         return same ? QStringLiteral("stays") : QStringLiteral("changed");
     }},
};

TEST_F(Editions, DifferOnlyWhereListed)
{
    for (const Difference& d : kDifferences) {
        SCOPED_TRACE(d.what);
        // Each difference is read in a fresh program. TearDown and SetUp rebuild it and write the
        // three files again, and TUjFelirat's Button1 opens the editor on a new subtitle. The
        // editor is closed, with Cbki checked, only if the read left it open.
        TearDown();
        SetUp();
        ShowMainMenu();
        QString value;
        UiScript script;
        script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                value = d.read(editor);
                if (editor->isVisible()) {
                    editor->Cbki->setChecked(true);
                    Click(editor->Bki);
                }
            });
        script.Run([] { Click(FoForm->BitBtn2); });
        // kFullEdition chooses which of the two expected values applies to this binary.
        EXPECT_EQ(value, QString::fromUtf8(kFullEdition ? d.full : d.tx));
    }
}

} // namespace
} // namespace sarvo::test
