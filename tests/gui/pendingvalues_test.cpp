// A start and an end typed into the edit panel and not stored yet: every
// command stores them first, as "Értékek beállítása" does, or does not run
// when their check refuses them; the button is offered only while the boxes
// differ from the row; and what the mouse puts into the second text box
// reaches its cell.
#include "editorclicks.h"
#include "programfixture.h"

#include "editor/kereses.h"
#include "shell/edition.h"
#include "subtitle/filetext.h"
#include "tools/reszletes.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo::test {
namespace {

const QString kFile = QStringLiteral("1\r\n00:00:01,000 --> 00:00:01,900\r\nElső\r\n\r\n"
                                     "2\r\n00:00:03,000 --> 00:00:03,900\r\nMásodik\r\n\r\n"
                                     "3\r\n00:00:05,000 --> 00:00:05,900\r\nHarmadik");
const std::string kRow1 = "00:00:01,000-00:00:01,900 Első";
const std::string kRow2 = "00:00:03,000-00:00:03,900 Második";
const std::string kRow3 = "00:00:05,000-00:00:05,900 Harmadik";
const QString kStart = QStringLiteral("00:00:01,777");
const QString kEnd = QStringLiteral("00:00:02,888");
const std::string kTyped1 = "00:00:01,777-00:00:02,888 Első";

// Answers every modal window that comes up while it lives, except the
// editor: the program's message box with "Igen" (a question) or OK, a plain
// message with OK, any other dialog (a tool's window, the name dialog) by
// closing it. Keeps what each was: "caption: line1" or the class name.
class ModalAnswerer {
public:
    ModalAnswerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || qobject_cast<TFelirat*>(modal) != nullptr || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<TKiszoveg*>(modal)) {
                seen << box->windowTitle() + QStringLiteral(": ") + box->szoveg->text();
                Click(box->Bigen->isVisible() ? box->Bigen : box->Bok);
            } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                seen << message->text();
                message->accept();
            } else {
                seen << QString::fromLatin1(modal->metaObject()->className());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer_.start();
    }
    QStringList seen;

private:
    QTimer timer_;
};

QPushButton* NamedButton(TFelirat* editor, const char* name)
{
    return qobject_cast<QPushButton*>(editor->Component(name));
}

class PendingValues : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        App().SubtitleDir = dir_.path();
    }

    QString Path() const { return dir_.filePath(QStringLiteral("ertekek.srt")); }

    QByteArray Bytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Starts the program with the file on the command line, runs the steps
    /// in the editor and leaves it without the question when it is still open.
    void InEditor(const std::function<void(TFelirat*)>& steps) { InEditorOn(kFile, steps); }

    /// The same with a file of the given text.
    void InEditorOn(const QString& text, const std::function<void(TFelirat*)>& steps)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeFileText(text));
        file.close();
        App().StartFile = Path();
        UiScript script;
        script.OnModal<TFelirat>([steps](TFelirat* editor) {
            // Keys and shortcuts go to the active window: under a window
            // manager a window becomes active a little after it is shown.
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            steps(editor);
            if (editor->isVisible()) {
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            }
        });
        script.Run([this] { ShowMainMenu(); }, 60000);
    }

    void Restart()
    {
        TearDown();
        ProgramTest::SetUp();
        App().SubtitleDir = dir_.path();
    }

    QTemporaryDir dir_;
};

/// Types a start and an end into the panel of a row, as the keys do.
void TypeValues(TFelirat* editor, int recNo, const QString& start, const QString& end)
{
    ClickRow(editor, recNo);
    Retype(editor->kezdes, start);
    Retype(editor->befejezes, end);
    ASSERT_TRUE(editor->Bertek->isEnabled());
}

// --- every command stores the typed values first ------------------------------------

TEST_F(PendingValues, EveryCommandStoresTheTypedValuesFirst)
{
    struct Case {
        const char* what;
        std::function<void(TFelirat*)> run;
        std::vector<std::string> want; // empty: only the typed row's values are checked
        int typedRow = 1;
        bool fullOnly = false;
    };
    const auto click = [](const char* name) { return [name](TFelirat* editor) { Click(NamedButton(editor, name)); }; };
    const auto item = [](QAction* TFelirat::*action) {
        return [action](TFelirat* editor) { (editor->*action)->trigger(); };
    };
    const std::vector<Case> cases = {
        {"a click on another row", [](TFelirat* editor) { ClickRow(editor, 2); }, {kTyped1, kRow2, kRow3}},
        {"Ctrl+Down in the text box",
         [](TFelirat* editor) { QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier); },
         {kTyped1, kRow2, kRow3}},
        {"a row at the end", click("Bbeszuras"), {kTyped1, kRow2, kRow3, "00:00:05,900-00:00:06,900 "}},
        {"a row before", item(&TFelirat::soreleRacs), {"00:00:01,777-00:00:01,777 ", kTyped1, kRow2, kRow3}},
        {"a row after", item(&TFelirat::sormogeRacs), {kTyped1, "00:00:02,888-00:00:02,888 ", kRow2, kRow3}},
        {"the row deleted, then taken back",
         [](TFelirat* editor) {
             editor->CBdelete->setChecked(true);
             Click(NamedButton(editor, "Btorles"));
             ASSERT_EQ(editor->cds.table.totalRowCount(), 2);
             editor->utsomod->trigger();
         },
         {kTyped1, kRow2, kRow3}},
        {"G", click("Bvegelso"), {kTyped1, "00:00:02,888-00:00:03,900 Második", kRow3}},
        {"1-2 on the first row",
         click("B12"),
         {"00:00:01,777-00:00:02,147 Első", "00:00:02,147-00:00:03,900 Második", kRow3}},
        {"ÖV", click("Bov"), {"00:00:01,000-00:00:04,888 Első|Második", kRow3}, 2},
        {"the jump to a row",
         [](TFelirat* editor) {
             editor->Eugras->setText(QStringLiteral("3"));
             Click(editor->Bugras);
         },
         {kTyped1, kRow2, kRow3}},
        {"Utolsó sor", click("Butolso"), {kTyped1, kRow2, kRow3}},
        {"the quick search",
         [](TFelirat* editor) {
             editor->Ekereses->setText(QStringLiteral("Harmadik"));
             Click(editor->Bkeresok);
         },
         {kTyped1, kRow2, kRow3}},
        {"Dőlt", item(&TFelirat::dolt), {"00:00:01,777-00:00:02,888 <i>Első</i>", kRow2, kRow3}},
        {"Kivágás", item(&TFelirat::Kivagas), {"00:00:01,777-00:00:02,888 ", kRow2, kRow3}},
        {"Ctrl+U takes back the store",
         [](TFelirat* editor) { QTest::keyClick(editor->kezdes, Qt::Key_U, Qt::ControlModifier); },
         {kRow1, kRow2, kRow3}},
        {"the whole shift",
         [](TFelirat* editor) {
             editor->Emodositas->setText(QStringLiteral("00:00:01,000"));
             Click(editor->Bmodok);
         },
         {"00:00:02,777-00:00:03,888 Első", "00:00:04,000-00:00:04,900 Második", "00:00:06,000-00:00:06,900 Harmadik"}},
        {"the aggressive line break", item(&TFelirat::agressziv), {kTyped1, kRow2, kRow3}},
        {"the detailed search",
         [](TFelirat* editor) {
             Click(editor->BKreszletes);
             QTest::qWait(50);
             qobject_cast<QWidget*>(editor->findChild<QDialog*>(QStringLiteral("ReszletesK")))->close();
         },
         {kTyped1, kRow2, kRow3}},
        {"the search and replace", item(&TFelirat::Mkercsere), {kTyped1, kRow2, kRow3}},
        {"the detailed shift", click("Breszletes"), {kTyped1, kRow2, kRow3}},
        {"the FPS conversion", click("Batvaltas"), {kTyped1, kRow2, kRow3}},
        {"the overlap check",
         [](TFelirat* editor) {
             editor->BAtfedes->trigger();
             QTest::qWait(50);
             editor->findChild<QDialog*>(QStringLiteral("Atfedes"))->hide();
         },
         {kTyped1, kRow2, kRow3}},
        {"Ctrl+O",
         [](TFelirat* editor) {
             QTest::keyClick(editor->befejezes, Qt::Key_O, Qt::ControlModifier);
             ASSERT_TRUE(QTest::qWaitFor([] { return Kereses->isVisible(); }, 2000));
             Click(Kereses->Button1);
         },
         {kTyped1, kRow2, kRow3}},
        {"Ctrl+M",
         [](TFelirat* editor) {
             QTest::keyClick(editor->befejezes, Qt::Key_M, Qt::ControlModifier);
             ASSERT_TRUE(QTest::qWaitFor([] { return Kereses->isVisible(); }, 2000));
             Click(Kereses->Button1);
         },
         {kTyped1, kRow2, kRow3}},
        {"Üres másik felirat", item(&TFelirat::resmsikfelirat1), {kTyped1, kRow2, kRow3}},
        {"Mentés Más Néven, the name not given", click("BMMN"), {kTyped1, kRow2, kRow3}},
        {"X CD -> X CD", [](TFelirat* editor) { Click(editor->RB12); }, {kTyped1, kRow2, kRow3}},
        {"a filter", [](TFelirat* editor) { editor->CBszures->setCurrentIndex(2); }, {kTyped1, kRow2, kRow3}, 1, true},
        {"the notation switch",
         [](TFelirat* editor) {
             editor->cbFps->setCurrentText(QStringLiteral("25"));
             editor->beosztas->setCurrentIndex(editor->beosztas->findText(QStringLiteral("Frame")));
             emit editor->beosztas->activated(editor->beosztas->currentIndex());
         },
         {"44-72 Első", "75-97 Második", "125-147 Harmadik"}},
    };
    // Each clean-up button: the typed values are in the row it works on.
    const char* cleanUps[] = {"Bfelezes", "Busor",   "Bhangutanzo", "Bapkf",   "Bvonal", "Bvesszopont",
                              "Bangoli",  "Bekezet", "Bkisbetu",    "BOsszes", "L05",    "Boh"};
    std::vector<Case> all = cases;
    for (const char* name : cleanUps)
        all.push_back({name, click(name), {}});

    for (const Case& c : all) {
        if (c.fullOnly && !kFullEdition)
            continue;
        SCOPED_TRACE(c.what);
        Restart();
        InEditor([&c](TFelirat* editor) {
            const QString start = c.typedRow == 1 ? kStart : QStringLiteral("00:00:03,777");
            const QString end = c.typedRow == 1 ? kEnd : QStringLiteral("00:00:04,888");
            TypeValues(editor, c.typedRow, start, end);
            ModalAnswerer answerer;
            c.run(editor);
            QTest::qWait(20);
            if (c.want.empty()) {
                EXPECT_EQ(editor->cds.table.valueAt(c.typedRow - 1, kKezdes), start);
                EXPECT_EQ(editor->cds.table.valueAt(c.typedRow - 1, kBefejezes), end);
            } else {
                EXPECT_EQ(Rows(editor), c.want) << answerer.seen.join(u'\n').toStdString();
            }
            // The panel shows the row as stored, and there is nothing to store.
            EXPECT_FALSE(editor->Bertek->isEnabled());
            if (editor->kezdes->isVisible()) {
                EXPECT_EQ(editor->kezdes->text(), editor->cds.table.value(kKezdes));
                EXPECT_EQ(editor->befejezes->text(), editor->cds.table.value(kBefejezes));
            }
            EXPECT_TRUE(SaveEnabled(editor));
        });
    }
}

// --- saving and leaving --------------------------------------------------------------

TEST_F(PendingValues, SavesAndLeavesTakeTheTypedValues)
{
    struct Case {
        const char* what;
        std::function<void(TFelirat*)> leave;
        bool question; // the close question comes up (and "Igen" saves)
        bool fullOnly = false;
    };
    const Case cases[] = {
        {"Ctrl+S", [](TFelirat* editor) { QTest::keyClick(editor->befejezes, Qt::Key_S, Qt::ControlModifier); }, false},
        {"Kilépés", [](TFelirat* editor) { Click(editor->Bki); }, true},
        {"Vissza a főmenübe", [](TFelirat* editor) { Click(editor->Bvissza); }, true, true},
    };
    for (const Case& c : cases) {
        if (c.fullOnly && !kFullEdition)
            continue;
        SCOPED_TRACE(c.what);
        Restart();
        QStringList seen;
        InEditor([&c, &seen](TFelirat* editor) {
            // The typed values are the only change.
            ASSERT_FALSE(editor->Bmentes->isEnabled());
            TypeValues(editor, 1, kStart, kEnd);
            ModalAnswerer answerer;
            c.leave(editor);
            QTest::qWait(20);
            seen = answerer.seen;
        });
        EXPECT_EQ(seen.contains(QStringLiteral("A felirat mentése!: A felirat módosítva lett!")), c.question)
            << seen.join(u'\n').toStdString();
        const QString want = QString(kFile).replace(QStringLiteral("00:00:01,000 --> 00:00:01,900"),
                                                    QStringLiteral("00:00:01,777 --> 00:00:02,888"));
        EXPECT_EQ(DecodeFileText(Bytes()), want);
    }
}

// --- a refused check -------------------------------------------------------------------

TEST_F(PendingValues, ARefusedCheckKeepsTheCommandFromRunning)
{
    struct Case {
        const char* what;
        std::function<void(TFelirat*)> run;
    };
    const Case cases[] = {
        {"a click on another row",
         [](TFelirat* editor) {
             QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                               editor->racs->visualRect(editor->ds->index(1, 3)).center());
         }},
        {"Ctrl+Down in the text box",
         [](TFelirat* editor) { QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier); }},
        {"G", [](TFelirat* editor) { Click(editor->Bvegelso); }},
        {"Ctrl+S", [](TFelirat* editor) { QTest::keyClick(editor->befejezes, Qt::Key_S, Qt::ControlModifier); }},
        {"Kilépés", [](TFelirat* editor) { Click(editor->Bki); }},
        {"a clean-up button", [](TFelirat* editor) { Click(NamedButton(editor, "Bvesszopont")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        QStringList seen;
        InEditor([&c, &seen](TFelirat* editor) {
            TypeValues(editor, 1, QStringLiteral("00:60:00,000"), kEnd);
            ModalAnswerer answerer;
            c.run(editor);
            QTest::qWait(50);
            seen = answerer.seen;
            // The check said why; nothing changed, and the typed values wait.
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->cds.table.recNo(), 1);
            EXPECT_EQ(editor->racs->currentIndex().row(), 0);
            EXPECT_EQ(Rows(editor), (std::vector<std::string>{kRow1, kRow2, kRow3}));
            EXPECT_EQ(editor->kezdes->text(), "00:60:00,000");
            EXPECT_EQ(editor->befejezes->text(), kEnd);
            EXPECT_TRUE(editor->Bertek->isEnabled());
        });
        EXPECT_EQ(seen.join(u'\n'), QStringLiteral("Hiba!: Hiba az első értékben!"));
        EXPECT_EQ(Bytes(), EncodeFileText(kFile));
    }
}

// --- every value a row holds ------------------------------------------------------------

// A row the program makes itself (an insert at the end after 23:59:59,500)
// and a file's row past the day: their values are typed again as any other.
const QString kPastDay = QStringLiteral("1\r\n23:59:59,500 --> 24:00:00,500\r\nElső\r\n\r\n"
                                        "2\r\n30:00:00,000 --> 30:00:03,000\r\nMásodik");

// The panel takes every value the table holds, hours 00 to 99, in both boxes,
// on every path that stores typed values; the box the user never touched is
// not refused.
TEST_F(PendingValues, EveryHourARowHoldsIsTakenInBothBoxes)
{
    struct Case {
        const char* what;
        std::function<void(TFelirat*)> store;
        bool question;  // the close question comes up (and "Igen" saves)
        bool saved;     // the file holds the typed value afterwards
        bool takenBack; // Ctrl+U: stored, then taken back
        bool fullOnly = false;
    };
    const Case cases[] = {
        {"Értékek beállítása", [](TFelirat* editor) { Click(editor->Bertek); }, false, false, false},
        {"a click on another row", [](TFelirat* editor) { ClickRow(editor, 2); }, false, false, false},
        {"Ctrl+S", [](TFelirat* editor) { QTest::keyClick(editor->befejezes, Qt::Key_S, Qt::ControlModifier); }, false,
         true, false},
        {"Ctrl+U", [](TFelirat* editor) { QTest::keyClick(editor->kezdes, Qt::Key_U, Qt::ControlModifier); }, false,
         false, true},
        {"Kilépés", [](TFelirat* editor) { Click(editor->Bki); }, true, true, false},
        {"the title bar's close", [](TFelirat* editor) { editor->close(); }, true, true, false},
        {"Vissza a főmenübe", [](TFelirat* editor) { Click(editor->Bvissza); }, true, true, false, true},
    };
    for (const Case& c : cases) {
        if (c.fullOnly && !kFullEdition)
            continue;
        for (const bool endBox : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (endBox ? ", the end" : ", the start"));
            Restart();
            QStringList seen;
            std::vector<std::string> rows;
            InEditorOn(kPastDay, [&](TFelirat* editor) {
                // Only one box is typed into: the other keeps the row's value.
                if (endBox)
                    Retype(editor->befejezes, QStringLiteral("31:00:00,000"));
                else
                    Retype(editor->kezdes, QStringLiteral("23:59:59,600"));
                ASSERT_TRUE(editor->Bertek->isEnabled());
                ModalAnswerer answerer;
                c.store(editor);
                QTest::qWait(20);
                seen = answerer.seen;
                rows = Rows(editor);
            });
            EXPECT_EQ(seen.filter(QStringLiteral("Hiba!")), QStringList()) << seen.join(u'\n').toStdString();
            EXPECT_EQ(seen.contains(QStringLiteral("A felirat mentése!: A felirat módosítva lett!")), c.question);
            const std::string typed = endBox ? "23:59:59,500-31:00:00,000 Első" : "23:59:59,600-24:00:00,500 Első";
            if (!c.question && !c.takenBack) {
                EXPECT_EQ(rows.front(), typed);
            }
            if (c.takenBack) {
                EXPECT_EQ(rows.front(), "23:59:59,500-24:00:00,500 Első");
            }
            const QString file = DecodeFileText(Bytes());
            EXPECT_EQ(file.contains(endBox ? QStringLiteral("23:59:59,500 --> 31:00:00,000")
                                           : QStringLiteral("23:59:59,600 --> 24:00:00,500")),
                      c.saved);
        }
    }
}

// A refused value names the box it is in; nothing is stored, and the typed
// values wait in their boxes.
TEST_F(PendingValues, ARefusalNamesItsBox)
{
    struct Case {
        const char* start;
        const char* end;
        const char* seen;
    };
    const Case cases[] = {
        {"30:00:00,000", "30:00:60,000", "Hiba!: Hiba a második értékben!"},
        {"99:60:00,000", "99:59:59,999", "Hiba!: Hiba az első értékben!"},
        {"30:00:00,00", "31:00:00,000", "Hiba!: Hiba az első értékben!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seen);
        Restart();
        QStringList seen;
        InEditorOn(kPastDay, [&](TFelirat* editor) {
            TypeValues(editor, 2, QString::fromLatin1(c.start), QString::fromLatin1(c.end));
            ModalAnswerer answerer;
            Click(editor->Bertek);
            QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                              editor->racs->visualRect(editor->ds->index(0, 3)).center());
            QTest::qWait(20);
            seen = answerer.seen;
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            EXPECT_EQ(Rows(editor)[1], "30:00:00,000-30:00:03,000 Második");
            EXPECT_EQ(editor->kezdes->text(), QString::fromLatin1(c.start));
            EXPECT_EQ(editor->befejezes->text(), QString::fromLatin1(c.end));
        });
        EXPECT_EQ(seen, QStringList({QString::fromUtf8(c.seen), QString::fromUtf8(c.seen)}));
    }
}

// --- the button is offered while the boxes differ from the row ----------------------------

TEST_F(PendingValues, ValuesButtonIsOfferedOnlyWhileTheBoxesDiffer)
{
    InEditor([](TFelirat* editor) {
        EXPECT_FALSE(editor->Bertek->isEnabled());
        Retype(editor->befejezes, kEnd);
        EXPECT_TRUE(editor->Bertek->isEnabled());
        // Typed back to the stored value: nothing to store.
        Retype(editor->befejezes, QStringLiteral("00:00:01,900"));
        EXPECT_FALSE(editor->Bertek->isEnabled());
        // A key that changes nothing offers nothing.
        editor->befejezes->setCursorPosition(12);
        QTest::keyClick(editor->befejezes, Qt::Key_Delete);
        EXPECT_FALSE(editor->Bertek->isEnabled());
        // Stored: nothing left; the next row shows with nothing to store.
        Retype(editor->befejezes, kEnd);
        Click(editor->Bertek);
        EXPECT_FALSE(editor->Bertek->isEnabled());
        ClickRow(editor, 2);
        EXPECT_FALSE(editor->Bertek->isEnabled());
        EXPECT_EQ(editor->cds.table.valueAt(0, kBefejezes), kEnd);
    });
}

// --- what the mouse puts into a text box ---------------------------------------------------------

// Both text boxes take a middle-button paste and a drop, each into its own
// cell, as typed text; a letter the file cannot hold is left out with the
// paste's message.
TEST_F(PendingValues, TextPutIntoEitherTextBoxByTheMouseReachesItsCell)
{
    struct Case {
        const char* what;
        std::function<bool(QTextEdit*, const QString&)> put; // false: not possible here
    };
    const Case cases[] = {
        {"middle-button paste",
         [](QTextEdit* box, const QString& text) {
             QClipboard* clipboard = QGuiApplication::clipboard();
             if (!clipboard->supportsSelection())
                 return false;
             clipboard->setText(text, QClipboard::Selection);
             QTest::qWait(50);
             const QPoint at = box->cursorRect(box->textCursor()).center();
             QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, at);
             return true;
         }},
        {"drop",
         [](QTextEdit* box, const QString& text) {
             QMimeData data;
             data.setText(text);
             const QPoint at = box->cursorRect(box->textCursor()).center();
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(box->viewport(), &enter);
             QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(box->viewport(), &move);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
             QApplication::sendEvent(box->viewport(), &drop);
             return true;
         }},
    };
    const struct {
        const char* what;
        bool second;
        QString text;
        QString stored;
    } boxes[] = {
        {"the first box", false, QStringLiteral("beillesztve"), QStringLiteral("beillesztve")},
        {"the first box, a letter the file cannot hold", false, QString::fromUtf8("beil\u263Alesztve"),
         QStringLiteral("beillesztve")},
        {"the second box", true, QStringLiteral("beillesztve"), QStringLiteral("beillesztve")},
    };
    for (const auto& b : boxes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(b.what);
            SCOPED_TRACE(c.what);
            Restart();
            QStringList seen;
            bool tried = false;
            InEditor([&](TFelirat* editor) {
                if (b.second)
                    editor->resmsikfelirat1->trigger();
                QTextEdit* box = b.second ? editor->szoveg2 : editor->szoveg;
                ASSERT_TRUE(box->isVisible());
                box->setFocus();
                if (!b.second) {
                    box->selectAll();
                    QTest::keyClick(box, Qt::Key_Delete);
                    ASSERT_EQ(editor->cds.table.valueAt(0, kSzoveg), "");
                }
                ModalAnswerer answerer;
                if (!c.put(box, b.text))
                    return; // no selection clipboard offscreen: the X run tries it
                ASSERT_TRUE(QTest::qWaitFor([&] { return box->toPlainText() == b.stored; }, 2000))
                    << box->toPlainText().toStdString();
                QTest::qWait(20);
                EXPECT_EQ(editor->cds.table.valueAt(0, b.second ? kSzoveg2 : kSzoveg), b.stored);
                EXPECT_EQ((b.second ? editor->sordarab2 : editor->sordarab)->text(), "11 betű");
                if (!b.second) {
                    EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "");
                    EXPECT_TRUE(SaveEnabled(editor));
                }
                seen = answerer.seen;
                tried = true;
            });
            if (tried) {
                EXPECT_EQ(seen.isEmpty(), b.text == b.stored) << seen.join(u'\n').toStdString();
            }
        }
    }
}

// --- the letter count label is as wide as its text ---------------------------------------------

TEST_F(PendingValues, LetterCountShowsWholeOnEveryPath)
{
    const auto whole = [](const QLabel* label) {
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << label->text().toStdString();
    };
    // Rows and the text box: each count after a shorter one.
    InEditor([&whole](TFelirat* editor) {
        ClickRow(editor, 1);
        ClickRow(editor, 3);
        whole(editor->sordarab);
        editor->szoveg->selectAll();
        QTest::keyClick(editor->szoveg, Qt::Key_Delete);
        EXPECT_EQ(editor->sordarab->text(), "0 betű");
        whole(editor->sordarab);
    });
    if (!kFullEdition)
        return; // "Vissza a főmenübe" is the full program's

    // Back to the main menu, "Megnyitás", then "<<< Vissza" in the open-file
    // window: the editor's empty panel.
    Restart();
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(EncodeFileText(kFile));
    file.close();
    App().StartFile = Path();
    UiScript script;
    script
        .OnModal<TFelirat>([](TFelirat* editor) {
            ClickRow(editor, 1);
            ASSERT_EQ(editor->sordarab->text(), "4 betű");
            QTimer::singleShot(50, [] { Click(FoForm->BitBtn3); });
            Click(editor->Bvissza);
        })
        .OnModal<TKereses>([](TKereses* window) { Click(window->Button1); })
        .OnModal<TFelirat>([&whole](TFelirat* editor) {
            EXPECT_EQ(editor->sordarab->text(), "0=0 betű");
            whole(editor->sordarab);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([this] { ShowMainMenu(); }, 60000);
}

} // namespace
} // namespace sarvo::test
