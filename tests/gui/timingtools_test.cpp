// The detailed shift, the FPS conversion and the overlap check, driven from
// the editor as a user does it.
#include "editorclicks.h"
#include "programfixture.h"

#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/listwindows.h"
#include "tools/atfedes.h"
#include "tools/fpsvaltas.h"
#include "tools/reszletes.h"
#include "shell/edition.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>

namespace sarvo::test {
namespace {

// The fixture's rows: the third starts where the second ends.
const QStringList kTimes = {"00:00:01,000-00:00:02,000", "00:00:10,000-00:00:13,000", "00:00:13,000-00:00:15,000",
                            "00:00:16,000-00:00:17,000", "00:00:20,000-00:00:22,000"};

QStringList Times(const TFelirat* editor)
{
    QStringList out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out << t.valueAt(row, kKezdes) + u'-' + t.valueAt(row, kBefejezes);
    return out;
}

/// Clicks a button that shows the program's box, answers it with OK and
/// returns its first line.
QString ClickForBox(QAbstractButton* button)
{
    QString line;
    InModal<TKiszoveg>([button] { Click(button); },
                       [&line](TKiszoveg* box) {
                           line = box->szoveg->text();
                           Click(box->Bok);
                       });
    return line;
}

/// Clicks a button that shows two boxes one after the other and answers
/// both; returns their first lines.
QStringList ClickForTwoBoxes(QAbstractButton* button)
{
    QStringList lines;
    auto answer = [&lines](TKiszoveg* box) {
        lines << box->szoveg->text();
        Click(box->Bok);
    };
    UiScript script;
    script.OnModal<TKiszoveg>(answer).OnModal<TKiszoveg>(answer);
    script.Run([button] { Click(button); });
    return lines;
}

/// Clicks a button that shows a plain message, answers it and returns its text.
QString ClickForPlainMessage(QAbstractButton* button)
{
    QString text;
    InModal<QMessageBox>([button] { Click(button); },
                         [&text](QMessageBox* box) {
                             text = box->text();
                             Click(box->button(QMessageBox::Ok));
                         });
    return text;
}

class TimingTools : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/sorok.srt"), files_.filePath("sorok.srt")));
        App().SubtitleDir = files_.path();
    }

    /// Opens the fixture in the editor and runs the steps on it; the editor
    /// is closed without the save question afterwards.
    void InEditor(const std::function<void(TFelirat*)>& steps)
    {
        ShowMainMenu();
        UiScript script;
        script.OnModal<TKereses>([](TKereses* window) { OpenFromList(window, QStringLiteral("sorok.srt")); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                ASSERT_EQ(Times(editor), kTimes);
                ASSERT_FALSE(SaveEnabled(editor));
                steps(editor);
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            });
        script.Run([] { Click(FoForm->BitBtn3); }, 30000);
    }

    /// Writes a file of the given bytes beside the fixture, opens it in the
    /// editor and runs the steps on it.
    void InEditorOn(const char* name, const QByteArray& bytes, const std::function<void(TFelirat*)>& steps)
    {
        QFile file(files_.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        App().StartFile = file.fileName(); // opened as the command line opens it
        UiScript script;
        script.OnModal<TFelirat>([&](TFelirat* editor) {
            steps(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); }, 30000);
    }

    QTemporaryDir files_;
};

/// Runs the FPS conversion from one rate to another (typed into the target
/// box where the list has no such rate) and returns the box's first line.
QString ConvertFpsInWindow(TFelirat* editor, const QString& from, const QString& to)
{
    QString line;
    InModal<TFpsValtas>([editor] { Click(editor->Batvaltas); },
                        [&](TFpsValtas* window) {
                            window->cb1->setCurrentIndex(window->cb1->findText(from));
                            window->cb2->setCurrentText(to);
                            line = ClickForBox(window->Button1);
                            if (window->isVisible())
                                Click(window->Button2);
                        });
    return line;
}

TEST_F(TimingTools, DetailedShiftDownFromTheCurrentRow)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 2);
        InModal<TReszletes>([editor] { Click(editor->Breszletes); },
                            [](TReszletes* window) {
                                EXPECT_EQ(window->windowTitle(), "Részletes módosítás");
                                EXPECT_EQ(window->Emodositas2->text(), "00:00:00,000");
                                EXPECT_EQ(window->Edit4->text(), "00:00:10,000");
                                EXPECT_TRUE(window->Lefele->isChecked());
                                EXPECT_TRUE(window->RB3->isChecked());
                                EXPECT_FALSE(window->GBF->isEnabled());

                                // A zero amount is refused, and the window keeps the choices.
                                Click(window->Felfele);
                                EXPECT_EQ(ClickForBox(window->Bmodok), "0-val nem lenne értelme módosítani!");
                                EXPECT_TRUE(window->isVisible());
                                EXPECT_TRUE(window->Felfele->isChecked());
                                Click(window->Lefele);

                                Retype(window->Emodositas2, QStringLiteral("00:00:05,000"));
                                Click(window->Bmodok);
                            });
        EXPECT_EQ(Times(editor), (QStringList{kTimes[0], "00:00:15,000-00:00:18,000", "00:00:18,000-00:00:20,000",
                                              "00:00:21,000-00:00:22,000", "00:00:25,000-00:00:27,000"}));
        EXPECT_EQ(editor->cds.table.recNo(), 2);
        EXPECT_EQ(editor->kezdes->text(), "00:00:15,000");
        EXPECT_TRUE(SaveEnabled(editor));
        EXPECT_FALSE(App().Busy);
        EXPECT_FALSE(Reszletes->isVisible());
    });
}

TEST_F(TimingTools, DetailedShiftUpByACountOfEnds)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 4);
        InModal<TReszletes>([editor] { Click(editor->Breszletes); },
                            [](TReszletes* window) {
                                Click(window->Felfele);
                                Click(window->RB2);
                                EXPECT_TRUE(window->Edit1->isEnabled());
                                // A zero amount and no count: two boxes.
                                EXPECT_EQ(ClickForTwoBoxes(window->Bmodok),
                                          (QStringList{"0-val nem lenne értelme módosítani!",
                                                       "Kérem nagyobb számot üssön be a darabhoz!"}));
                                Retype(window->Emodositas2, QStringLiteral("00:00:00,500"));
                                // No count: refused.
                                EXPECT_EQ(ClickForBox(window->Bmodok), "Kérem nagyobb számot üssön be a darabhoz!");
                                QTest::keyClicks(window->Edit1, QStringLiteral("2x"));
                                EXPECT_EQ(window->Edit7->text(), "2");
                                window->CbPMR->setCurrentIndex(1);
                                Click(window->cbKezdo);
                                Click(window->cbBefejezo);
                                EXPECT_FALSE(window->Bmodok->isEnabled());
                                Click(window->cbBefejezo);
                                Click(window->Bmodok);
                            });
        EXPECT_EQ(Times(editor), (QStringList{kTimes[0], kTimes[1], "00:00:13,000-00:00:14,500",
                                              "00:00:16,000-00:00:16,500", kTimes[4]}));
        EXPECT_EQ(editor->cds.table.recNo(), 4);
    });
}

TEST_F(TimingTools, FpsConversion)
{
    InEditor([](TFelirat* editor) {
        InModal<TFpsValtas>([editor] { Click(editor->Batvaltas); },
                            [](TFpsValtas* window) {
                                EXPECT_EQ(window->windowTitle(), "Fps átváltása");
                                EXPECT_TRUE(window->cb1->currentText().isEmpty());
                                EXPECT_EQ(window->cb2->count(), 0);
                                // No rates: refused, nothing changes.
                                EXPECT_EQ(ClickForBox(window->Button1), "Adja meg mindkét FPS értéket!");
                                window->cb1->setCurrentText(QStringLiteral("25"));
                                EXPECT_EQ(window->cb2->count(), 6);
                                EXPECT_EQ(window->cb2->currentText(), "15");
                                window->cb2->setCurrentText(QStringLiteral("0"));
                                EXPECT_EQ(ClickForBox(window->Button1), "Hibás FPS érték: 0");
                                window->cb2->setCurrentIndex(window->cb2->findText(QStringLiteral("24")));
                                EXPECT_EQ(ClickForBox(window->Button1), "Az átváltás megtörtént!");
                                EXPECT_FALSE(window->isVisible());
                            });
        EXPECT_EQ(Times(editor).first(), "00:00:00,960-00:00:01,920");
        EXPECT_EQ(Times(editor).last(), "00:00:19,200-00:00:21,120");
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        EXPECT_TRUE(SaveEnabled(editor));

        // The next showing starts empty again.
        InModal<TFpsValtas>([editor] { Click(editor->Batvaltas); },
                            [](TFpsValtas* window) {
                                EXPECT_TRUE(window->cb1->currentText().isEmpty());
                                Click(window->Button2);
                            });
    });
}

// A conversion whose result a row or its file cannot hold is refused, naming
// the row, and changes nothing. Frames of more than six digits are kept and
// shown whole in the edit panel, where "Értékek beállítása" stores them whole.
TEST_F(TimingTools, FpsConversionKeepsToWhatAFileHolds)
{
    InEditorOn("hosszu.srt",
               "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
               "2\r\n23:01:00,000 --> 23:01:55,200\r\nKetto\r\n\r\n",
               [](TFelirat* editor) {
                   const QStringList before = Times(editor);
                   EXPECT_EQ(ConvertFpsInWindow(editor, "15", "201000"),
                             "A 2. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!");
                   EXPECT_EQ(Times(editor), before);
                   EXPECT_FALSE(SaveEnabled(editor));
                   // Past a day but within two hour digits: kept whole.
                   EXPECT_EQ(ConvertFpsInWindow(editor, "15", "60"), "Az átváltás megtörtént!");
                   EXPECT_EQ(Times(editor).last(), "92:04:00,000-92:07:40,800");
               });
}

TEST_F(TimingTools, FpsConversionFramesShowWholeInTheEditPanel)
{
    InEditorOn("kocka.sub", "{999998}{999999}Egy\r\n", [](TFelirat* editor) {
        EXPECT_EQ(ConvertFpsInWindow(editor, "15", "30"), "Az átváltás megtörtént!");
        EXPECT_EQ(Times(editor), QStringList({"1999996-1999998"}));
        ClickRow(editor, 1);
        EXPECT_EQ(editor->kezdes->text(), "1999996");
        EXPECT_EQ(editor->befejezes->text(), "1999998");
        Retype(editor->befejezes, QStringLiteral("2000000"));
        ASSERT_TRUE(editor->Bertek->isEnabled());
        Click(editor->Bertek);
        EXPECT_EQ(Times(editor), QStringList({"1999996-2000000"}));
    });
}

TEST_F(TimingTools, OverlapCheckThenRepair)
{
    InEditor([](TFelirat* editor) {
        ClickRow(editor, 3);
        editor->BAtfedes->trigger();
        TAtfedes* window = Atfedes;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
        EXPECT_FALSE(window->Blista->isEnabled());
        EXPECT_FALSE(window->Stat->isEnabled());

        // Check only: listed, nothing changed.
        EXPECT_EQ(ClickForPlainMessage(window->Binditas), "Ennyi átfedést/hibát találtam összesen: 1/0\r\n"
                                                          "További információt a \"Lista\" gomb alatt találsz!");
        EXPECT_EQ(Times(editor), kTimes);
        EXPECT_FALSE(SaveEnabled(editor));
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        ASSERT_TRUE(window->Blista->isEnabled());
        ASSERT_TRUE(window->Stat->isEnabled());
        QStringList listed;
        QString caption;
        InModal<THibaki>([window] { Click(window->Blista); },
                         [&](THibaki* list) {
                             caption = list->windowTitle();
                             const QAbstractItemModel* lines = list->LBhiba->model();
                             for (int i = 0; i < lines->rowCount(); ++i)
                                 listed << lines->index(i, 0).data().toString();
                             Click(list->Button1);
                         });
        EXPECT_EQ(caption, "Az átfedés vizsgálatának eredménye");
        EXPECT_EQ(listed, (QStringList{"", "Sor száma: 2      Érték: 00:00:10,000-->00:00:13,000",
                                       "Sor száma: 3      Érték: 00:00:13,000-->00:00:15,000", "Átfedés"}));
        EXPECT_EQ(ClickForPlainMessage(window->Stat), "0 mp alatt: 0\r\n0 - 0.249 mp: 0\r\n0.250 - 0.499 mp: 0");

        // F2: repair with the lengthening.
        QTest::keyClick(window->Binditas, Qt::Key_F2);
        EXPECT_TRUE(window->RBV->isChecked());
        EXPECT_TRUE(window->CB5->isChecked());
        EXPECT_EQ(ClickForPlainMessage(window->Binditas), "Ennyi átfedést javítottam ki: 1\r\n"
                                                          "További információt a \"Lista\" gomb alatt találsz!");
        EXPECT_EQ(Times(editor)[2], "00:00:13,001-00:00:15,000");
        EXPECT_TRUE(SaveEnabled(editor));
        EXPECT_FALSE(App().Busy);

        // Nothing left to find; Esc closes the window.
        EXPECT_EQ(ClickForPlainMessage(window->Binditas), "Nem találtam átfedést/hibát!");
        EXPECT_FALSE(window->Blista->isEnabled());
        QTest::keyClick(window->Binditas, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    });
}

/// Makes a window the active one, as a click on it does; a window manager
/// that keeps the focus where it is for a program's own request is overruled
/// the way its click would.
void Activate(QWidget* window)
{
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000))
        QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
}

// Coming back to the overlap window from the editor, where rows may have
// changed, leaves "Lista" and "Statisztika" off until the next run; the
// window's own summary and list do not.
TEST_F(TimingTools, OverlapListWaitsForANewRunAfterTheEditor)
{
    InEditor([](TFelirat* editor) {
        editor->BAtfedes->trigger();
        TAtfedes* window = Atfedes;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
        (void)ClickForPlainMessage(window->Binditas);
        QTest::qWait(50);
        ASSERT_TRUE(window->Blista->isEnabled()) << "after its own summary";
        InModal<THibaki>([window] { Click(window->Blista); }, [](THibaki* list) { Click(list->Button1); });
        QTest::qWait(50);
        Activate(window);
        EXPECT_TRUE(window->Blista->isEnabled()) << "after its own list";
        EXPECT_TRUE(window->Stat->isEnabled());

        // A while later, to the editor, to another row, and back.
        QTest::qWait(1200);
        Activate(editor);
        ClickRow(editor, 2);
        Activate(window);
        EXPECT_FALSE(window->Blista->isEnabled());
        EXPECT_FALSE(window->Stat->isEnabled());

        (void)ClickForPlainMessage(window->Binditas);
        EXPECT_TRUE(window->Stat->isEnabled()) << "a new run enables them again";
        window->hide();
    });
}

// The overlap window's keys are its own: the editor's keys, while it is
// open beside the editor, leave its options alone.
TEST_F(TimingTools, OverlapKeysStayInTheirWindow)
{
    InEditor([](TFelirat* editor) {
        editor->BAtfedes->trigger();
        TAtfedes* window = Atfedes;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
        ASSERT_TRUE(window->RbCsak->isChecked());
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3})
            QTest::keyClick(editor->racs, key);
        EXPECT_TRUE(window->RbCsak->isChecked());
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window->Binditas, Qt::Key_F2);
        EXPECT_TRUE(window->RBV->isChecked());
        EXPECT_TRUE(window->CB5->isChecked());
        QTest::keyClick(window->Binditas, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    });
}

// The overlap window works on the editor's rows: it closes with the editor,
// and with no editor its run does nothing.
TEST_F(TimingTools, OverlapWindowClosesWithTheEditor)
{
    ShowMainMenu();
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { OpenFromList(window, QStringLiteral("sorok.srt")); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            editor->BAtfedes->trigger();
            ASSERT_TRUE(QTest::qWaitFor([] { return Atfedes && Atfedes->isVisible(); }, 2000));
            editor->Cbki->setChecked(true);
            // "Vissza a főmenübe" where the program has it, else "Kilépés".
            Click(kFullEdition ? editor->Bvissza : editor->Bki);
        });
    script.Run([] { Click(FoForm->BitBtn3); }, 30000);
    ASSERT_NE(Atfedes, nullptr);
    EXPECT_FALSE(Atfedes->isVisible());
    if (kFullEdition) {
        EXPECT_TRUE(FoForm->isVisible());
    }

    bool boxSeen = false;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&boxSeen] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxSeen = true;
            box->accept();
        }
    });
    answer.start();
    Atfedes->BinditasClick();
    QTest::qWait(50);
    EXPECT_FALSE(boxSeen) << "no run on a closed subtitle";
}

// Every modeless tool window that works on the editor's rows (the detailed
// search, the overlap check, the sound-imitation marks) closes with the
// editor, whichever way the editor is closed.
struct EditorExit {
    const char* name;
    bool fullOnly; ///< "Vissza a főmenübe" does nothing in the text-only program
    std::function<void(TFelirat*)> leave;
};

std::ostream& operator<<(std::ostream& out, const EditorExit& exit)
{
    return out << exit.name;
}

class ToolWindowsWithTheEditor : public TimingTools, public testing::WithParamInterface<EditorExit> {};

TEST_P(ToolWindowsWithTheEditor, CloseWithIt)
{
    const EditorExit& exit = GetParam();
    if (exit.fullOnly && !kFullEdition)
        GTEST_SKIP() << "the text-only program has no way back from the editor";
    QList<QPointer<QWidget>> tools;
    ShowMainMenu();
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { OpenFromList(window, QStringLiteral("sorok.srt")); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            Click(editor->BKreszletes);
            editor->BAtfedes->trigger();
            // Reached through the row filter's pop-up menu, which only the
            // full program shows.
            if (kFullEdition)
                editor->HangMegad->trigger();
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != editor && window != FoForm && window->windowType() != Qt::Popup)
                    tools << window;
            }
            ASSERT_EQ(tools.size(), kFullEdition ? 3 : 2);
            editor->Cbki->setChecked(true);
            exit.leave(editor);
        });
    script.Run([] { Click(FoForm->BitBtn3); }, 30000);
    EXPECT_FALSE(Felirat->isVisible());
    for (const QPointer<QWidget>& tool : tools) {
        if (tool != nullptr) {
            EXPECT_FALSE(tool->isVisible()) << tool->windowTitle().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, ToolWindowsWithTheEditor,
    testing::Values(EditorExit{"VisszaButton", true, [](TFelirat* editor) { Click(editor->Bvissza); }},
                    EditorExit{"VisszaMenuItem", true, [](TFelirat* editor) { editor->VisszaaFmenbe1->trigger(); }},
                    EditorExit{"KilepesButton", false, [](TFelirat* editor) { Click(editor->Bki); }},
                    EditorExit{"KilepesMenuItem", false, [](TFelirat* editor) { editor->Kilepes1->trigger(); }},
                    EditorExit{"EscInTheGrid", false,
                               [](TFelirat* editor) { QTest::keyClick(editor->racs, Qt::Key_Escape); }},
                    EditorExit{"TitleBarClose", false, [](TFelirat* editor) { editor->close(); }}),
    [](const testing::TestParamInfo<EditorExit>& info) { return std::string(info.param.name); });

// Without a subtitle ("Megnyitás", then "<<< Vissza" in the open-file
// window) the overlap check's "Indítás" does nothing, quietly.
TEST_F(TimingTools, OverlapCheckWithoutASubtitleDoesNothing)
{
    ShowMainMenu();
    bool boxSeen = false;
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { Click(window->Button1); })
        .OnModal<TFelirat>([&boxSeen](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.totalRowCount(), 0);
            editor->BAtfedes->trigger();
            ASSERT_TRUE(QTest::qWaitFor([] { return Atfedes && Atfedes->isVisible(); }, 2000));
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(&answer, &QTimer::timeout, [&boxSeen] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal != nullptr && modal != Felirat) {
                    boxSeen = true;
                    modal->close();
                }
            });
            answer.start();
            Click(Atfedes->Binditas);
            QTest::qWait(100);
            answer.stop();
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([] { Click(FoForm->BitBtn3); }, 30000);
    EXPECT_FALSE(boxSeen) << "a box about a subtitle that is not there";
}

} // namespace
} // namespace sarvo::test
