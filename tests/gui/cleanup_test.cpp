// The edit panel's text clean-up buttons, their menu items, the change list
// and the sound-imitation marks, driven in the editor as a user does it.
#include "editorclicks.h"
#include "programfixture.h"
#include "whenmodal.h"

#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/changelist.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "tools/hangutanzo_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTextEdit>

#include <ostream>
#include <string>
#include <vector>

namespace sarvo::test {
namespace {

// The six row texts of the fixture takaritas.srt in row order, with "|" between a row's lines. The
// second InEditor asserts the loaded table equals them, so each case below can name its row by
// index: row 4 is the long single line and row 5 the one with a leading dash.
const std::vector<std::string> kTexts = {
    "JOHN: Gyere ide!", "Hol vagy|mi ?", "(nevet)", "Egy--kettő", "Ez egy elég hosszú sor ami két részre kell",
    "-Igen|l'm here",
};

// Walks rows 0 to totalRowCount() - 1 in table order and reads the kSzoveg column of each; an
// empty table gives an empty vector.
std::vector<std::string> Texts(TFelirat* editor)
{
    std::vector<std::string> out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out.push_back(t.valueAt(row, kSzoveg).toStdString());
    return out;
}

QPushButton* Button(TFelirat* editor, const char* name)
{
    // qobject_cast yields null when the component is not a QPushButton, and the callers use the
    // result directly.
    return qobject_cast<QPushButton*>(editor->Component(name));
}

// Clicks a clean-up button, answers its message with OK and returns what it said.
QString Press(TFelirat* editor, const char* name)
{
    QString said;
    // The handler is set up before the click, so it is in place when the command's box opens. It
    // fails the test unless the modal is a QMessageBox, and copies the text before it answers OK.
    WhenModalOpens([&said](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        said = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Click(Button(editor, name));
    return said;
}

// Opens the change list through a button or menu item and returns its lines.
QStringList ShowChanges(const std::function<void()>& open)
{
    QStringList lines;
    // Every change list must open as the Hibaki window with this title and both labels hidden. Its
    // lines are read from column 0 of the list model before Button1 closes it.
    WhenModalOpens([&lines](QWidget* modal) {
        ASSERT_EQ(modal, Hibaki);
        EXPECT_EQ(Hibaki->windowTitle(), QStringLiteral("A módosítás végeredménye"));
        EXPECT_FALSE(Hibaki->Label1->isVisible());
        EXPECT_FALSE(Hibaki->Label2->isVisible());
        const QAbstractItemModel* model = Hibaki->LBhiba->model();
        for (int i = 0; i < model->rowCount(); ++i)
            lines << model->index(i, 0).data().toString();
        QTest::mouseClick(Hibaki->Button1, Qt::LeftButton);
    });
    open();
    return lines;
}

class Cleanup : public ProgramTest {
protected:
    void SetUp() override
    {
        // The fixture is copied into a fresh temporary directory, so commands that change the file
        // never touch the shared copy. SubtitleDir points the program's file list at that copy.
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/takaritas.srt"), files_.filePath("takaritas.srt")));
        App().SubtitleDir = files_.path();
    }

    void InEditor(const QString& file, const std::function<void(TFelirat*)>& steps)
    {
        ShowMainMenu();
        UiScript script;
        // One editor session: BitBtn3 on the main menu leads to the file list, the file is opened
        // there, the steps run, and the editor is closed with Cbki checked, so no save question
        // stops the close.
        script.OnModal<TKereses>([file](TKereses* window) { OpenFromList(window, file); })
            .OnModal<TFelirat>([&](TFelirat* editor) {
                steps(editor);
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            });
        script.Run([] { Click(FoForm->BitBtn3); }, 20000);
    }

    void InEditor(const std::function<void(TFelirat*)>& steps)
    {
        // Every case starts from the unchanged fixture: the texts equal kTexts and saving is
        // disabled, so a save that is enabled later can only come from the steps.
        InEditor(QStringLiteral("takaritas.srt"), [&](TFelirat* editor) {
            ASSERT_EQ(Texts(editor), kTexts);
            ASSERT_FALSE(SaveEnabled(editor));
            steps(editor);
        });
    }

    QTemporaryDir files_;
};

TEST_F(Cleanup, ButtonsCarryTheirHints)
{
    InEditor([](TFelirat* editor) {
        EXPECT_EQ(Button(editor, "Bfelezes")->toolTip(),
                  QStringLiteral("38 és 72 betű között elfelezi a sort(ha 1 soros volt a sor)"));
        EXPECT_EQ(Button(editor, "Busor")->toolTip(), QStringLiteral("Üres sorok törlése"));
        EXPECT_EQ(Button(editor, "Bhangutanzo")->toolTip(),
                  QStringLiteral("Hangutánzó szavak és nagybetűs nevek törlése ami után \":\" jel van"));
        EXPECT_TRUE(Button(editor, "Blista")->toolTip().isEmpty());
        // Blista alone has no hint. Every listed button must be enabled, and the streamed name
        // tells which one failed.
        for (const char* name : {"Bfelezes", "Bvonal", "Bangoli", "Busor", "Bvesszopont", "Bapkf", "Bekezet",
                                 "Bkisbetu", "L05", "Boh", "Blista", "Bhangutanzo", "BOsszes"})
            EXPECT_TRUE(Button(editor, name)->isEnabled()) << name;
    });
}

// One CleanupCommand case: the button to press, the Texts index compared afterwards, that row's
// expected text, and the expected start of the message.
struct CommandCase {
    const char* button;
    int row; // index of the row to check
    const char* text;
    const char* message;
};

// gtest prints a parameter through PrintTo, so a failing case is named by its button.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.button;
}

class CleanupCommand : public Cleanup, public testing::WithParamInterface<CommandCase> {};

TEST_P(CleanupCommand, ChangesItsRowsListsThemAndEnablesSaving)
{
    const CommandCase& c = GetParam();
    InEditor([&](TFelirat* editor) {
        const QString said = Press(editor, c.button);
        // Only the prefix is compared, because some messages go on after the count; the BOsszes
        // message is checked up to the count itself.
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.message))) << said.toStdString();
        EXPECT_EQ(Texts(editor)[size_t(c.row)], c.text);
        // A message that starts with "Nem" means nothing was changed, as for Bvesszopont. Then
        // saving must stay disabled and the change list empty; otherwise saving is enabled and the
        // list is not empty.
        const bool changed = !said.startsWith(QStringLiteral("Nem"));
        EXPECT_EQ(SaveEnabled(editor), changed);
        EXPECT_EQ(ProgramChangeList().isEmpty(), !changed);
        // Every command ends on the first row, and the edit box shows its text with each "|"
        // turned into a line break; for Bhangutanzo that text is "- Gyere ide!".
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        EXPECT_EQ(editor->szoveg->toPlainText(), QString::fromStdString(Texts(editor)[0]).replace(u'|', u'\n'));
        // The stored counters must equal a fresh CountMarks over the changed table.
        EXPECT_EQ(editor->cds.counters, CountMarks(editor->cds.table));
    });
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, CleanupCommand,
    testing::Values(CommandCase{"Bfelezes", 4, "Ez egy elég hosszú|sor ami két részre kell", "Ennyit találtam: 1\n"},
                    CommandCase{"Bvonal", 5, "Igen|l'm here", "Ennyit találtam: 2\n"},
                    CommandCase{"Bangoli", 5, "-Igen|I'm here", "Ennyit találtam: 1\n"},
                    CommandCase{"Bvesszopont", 0, "JOHN: Gyere ide!", "Nem találtam módosítani való sort!"},
                    CommandCase{"Bapkf", 1, "Hol vagy|mi?", "Ennyit találtam: 1\n"},
                    CommandCase{"Boh", 1, "Hol vagy mi ?", "Ennyit találtam: 1\n"},
                    CommandCase{"Bhangutanzo", 0, "- Gyere ide!", "Ennyit módosítottam: 2\nNem volt kritikus sor!\n"},
                    CommandCase{"BOsszes", 3, "Egy... kettő", "Ennyit találtam: "}));

TEST_F(Cleanup, ListaAndF5ShowWhatTheLastCommandLeft)
{
    InEditor([](TFelirat* editor) {
        // Before any command the list holds what the load left: nothing.
        EXPECT_TRUE(ShowChanges([editor] { Click(Button(editor, "Blista")); }).isEmpty());
        Press(editor, "Bangoli");
        // The list for one change has four lines: a blank, the row counted from 1 (index 5 is
        // "6"), the text before and the text after. The button and the F5 item must both show it.
        const QStringList expected{"", "Melyik sorban volt: 6", "Miből: -Igen|l'm here", "Mire:   -Igen|I'm here"};
        EXPECT_EQ(ShowChanges([editor] { Click(Button(editor, "Blista")); }), expected);
        EXPECT_EQ(editor->Lista1->shortcut(), QKeySequence(Qt::Key_F5));
        EXPECT_EQ(ShowChanges([editor] { editor->Lista1->trigger(); }), expected);
        // Once the list closes, the grid has the focus, unless the editor window is not active at
        // all.
        EXPECT_TRUE(editor->racs->hasFocus() || !editor->isActiveWindow());
    });
}

TEST_F(Cleanup, EmptyRowsGoAndTheRowCountFollows)
{
    InEditor([](TFelirat* editor) {
        // cburessor is clicked once before the inserts and once after the save. The two Bbeszuras
        // clicks add the two empty rows: 6 + 2 = 8.
        Click(editor->cburessor);
        Click(editor->Bbeszuras);
        Click(editor->Bbeszuras);
        ASSERT_EQ(editor->cds.table.recordCount(), 8);
        editor->Mentes1->trigger(); // a save: the command's own change enables saving again
        Click(editor->cburessor);
        // Busor removes just the two inserted rows. The table and the view model both go back to
        // 6, the current row ends on the last row (6), and the deletion enables saving again after
        // the save. A second press finds nothing.
        EXPECT_EQ(Press(editor, "Busor"), QStringLiteral("Ennyi üres sort töröltem: 2"));
        EXPECT_EQ(editor->cds.table.recordCount(), 6);
        EXPECT_EQ(editor->ds->rowCount(), 6);
        EXPECT_EQ(editor->cds.table.recNo(), 6);
        EXPECT_TRUE(SaveEnabled(editor));
        EXPECT_EQ(Press(editor, "Busor"), QStringLiteral("Nem volt üres sor!"));
    });
}

TEST_F(Cleanup, LettersEndOnTheFirstRowAndKeepTheList)
{
    InEditor([](TFelirat* editor) {
        // Bangoli first puts one change into the list, so the test can check that Bekezet and
        // Bkisbetu leave the list's size as it was.
        Press(editor, "Bangoli");
        const int lines = ProgramChangeList().size();
        // Starting from the last row shows that the commands themselves move back to row 1.
        editor->cds.table.last();
        EXPECT_EQ(Press(editor, "Bekezet"), QStringLiteral("Kész!"));
        // Bekezet takes the accents off row 4 ("elég" becomes "eleg"), and Bkisbetu lowercases row
        // 0; each reports "Kész!".
        EXPECT_EQ(Texts(editor)[4], "Ez egy eleg hosszu sor ami ket reszre kell");
        EXPECT_EQ(Press(editor, "Bkisbetu"), QStringLiteral("Kész!"));
        EXPECT_EQ(Texts(editor)[0], "john: gyere ide!");
        EXPECT_EQ(editor->cds.table.recNo(), 1);
        EXPECT_EQ(ProgramChangeList().size(), lines);
        EXPECT_TRUE(SaveEnabled(editor)) << "both save commands, the menu item too";
    });
}

TEST_F(Cleanup, HalfSecondRowsAreListedInWholeMilliseconds)
{
    InEditor([](TFelirat* editor) {
        // L05 only lists. Row 3, "(nevet)", from 5,000 to 5,500 ms, is reported with whole
        // milliseconds, and because no text changed, saving stays disabled.
        EXPECT_EQ(Press(editor, "L05"),
                  QStringLiteral("Ennyit találtam: 1\nA \"Lista\" gomb alatt több információt találsz!"));
        EXPECT_EQ(ProgramChangeList().lines(),
                  (QStringList{"", "Sor száma: 3", "00:00:05,000-->00:00:05,500", "0,5 mp-es sor"}));
        EXPECT_FALSE(SaveEnabled(editor));
    });
}

TEST_F(Cleanup, HalfSecondIsNotOfferedInTheFrameNotation)
{
    // A two-row file in the braced frame notation. The editor must show "Frame" as its timing,
    // disable L05 and keep Bfelezes enabled.
    QFile frames(files_.filePath("keret.sub"));
    ASSERT_TRUE(frames.open(QIODevice::WriteOnly));
    frames.write("{0}{12}Egy\r\n{20}{32}Ketto");
    frames.close();
    InEditor(QStringLiteral("keret.sub"), [](TFelirat* editor) {
        EXPECT_EQ(editor->beosztas->currentText(), "Frame");
        EXPECT_FALSE(Button(editor, "L05")->isEnabled());
        EXPECT_TRUE(Button(editor, "Bfelezes")->isEnabled());
    });
}

TEST_F(Cleanup, SoundMarksAreTypedInTheMarkerWindow)
{
    // The other edition hides the filter box, so the test checks only that and stops.
    if (!kFullEdition) {
        InEditor([](TFelirat* editor) { EXPECT_FALSE(editor->CBszures->isVisible()); });
        return;
    }
    InEditor([](TFelirat* editor) {
        QWidget* box = editor->CBszures->lineEdit();
        // The context menu is opened by sending the event straight to the box's line edit at 5,5,
        // with the matching global position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->HangPM->isVisible(); }, 2000));
        EXPECT_EQ(editor->HangMegad->text(), QStringLiteral("Hangutánzó jel megadása"));
        // The item is clicked at the centre of its own geometry inside the popup.
        QTest::mouseClick(editor->HangPM, Qt::LeftButton, {},
                          editor->HangPM->actionGeometry(editor->HangMegad).center());
        THangutanzo* window = editor->Hangutanzo;
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, 2000));
        EXPECT_FALSE(window->isModal());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Hangutánzó szavak megadása"));
        EXPECT_EQ(window->frameGeometry().size(), QSize(387, 210));
        TypeText(window->Ehk, QStringLiteral("("));
        TypeText(window->Ehb, QStringLiteral(")"));
        // Button1 hides the window without storing the marks, so SoundMarkOpen stays empty.
        Click(window->Button1);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(App().SoundMarkOpen, QString()) << "\"Vissza\" keeps the marks";

        editor->HangMegad->trigger();
        // The second opening must reuse the same THangutanzo, which still holds the "(" typed
        // before. Button2 then stores both marks and hides the window.
        EXPECT_EQ(editor->Hangutanzo, window) << "one window for the whole run";
        EXPECT_EQ(window->Ehk->text(), QStringLiteral("("));
        Click(window->Button2);
        EXPECT_EQ(App().SoundMarkOpen, QStringLiteral("("));
        EXPECT_EQ(App().SoundMarkClose, QStringLiteral(")"));
        EXPECT_FALSE(window->isVisible());
    });
}

} // namespace
} // namespace sarvo::test
