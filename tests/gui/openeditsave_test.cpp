// Opening, editing and saving through the windows, as a user does it.
#include "filewindows.h"

#include "editor/filebrowser.h"
#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/listwindows.h"
#include "shell/newsubtitle.h"
#include "subtitle/filetext.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTextEdit>

namespace sarvo::test {
namespace {

// Reads a whole file for byte comparison; a file that cannot be opened yields the marker
// "<missing>" rather than an empty array, so an absent file never matches expected contents.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Builds expected file bytes with EncodeFileText, so the expected contents are encoded the same
// way the program encodes what it saves.
QByteArray Cp1250(const QString& text)
{
    return EncodeFileText(text);
}

// Gives each test a temporary folder that holds copies of the editor fixtures and is set as the
// program's subtitle folder before anything is opened.
class OpenEditSave : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(films_.isValid());
        // Each copy is preceded by a remove because QFile::copy does not overwrite an existing
        // target, and films_ outlives a repeated SetUp: NewSubtitleSavedThroughTheNameDialog calls
        // TearDown and SetUp again in the same folder.
        for (const char* name : {"film.srt", "hibas.srt", "masik.srt"}) {
            QFile::remove(films_.filePath(name));
            ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/") + name, films_.filePath(name)));
        }
        App().SubtitleDir = films_.path();
    }

    // The full path of a file in the temporary folder.
    QString Film(const char* name) const { return films_.filePath(QString::fromLatin1(name)); }

    /// Chooses a file in the open-file window and takes it.
    static void Choose(TKereses* window, const QString& name)
    {
        // Exactly one match is required, so a missing or duplicated name fails here and names the
        // file instead of clicking a wrong item.
        const QList<QListWidgetItem*> found = window->filelistbox->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QListWidget* list = window->filelistbox;
        // The item is scrolled into view so that its visual rectangle lies inside the viewport,
        // which receives the click. The assert on e1 confirms that the click chose the file before
        // megnyitas takes it.
        list->scrollToItem(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        ASSERT_EQ(window->e1->text(), name);
        Click(window->megnyitas);
    }

    /// Types a name into the save-as dialog and presses "Ok".
    static void Name(TFileneve* dialog, const char* name)
    {
        // Clearing first makes the typed name replace whatever the dialog proposes instead of
        // being appended to it.
        dialog->e1->clear();
        QTest::keyClicks(dialog->e1, QString::fromLatin1(name));
        Click(dialog->Bok);
    }

    QTemporaryDir films_;
};

// Opens film.srt from the main menu and dismisses the repair list. It then edits the second row
// through the grid and the text box, saves in place, and checks the repair messages and the exact
// bytes written.
TEST_F(OpenEditSave, OpenRepairEditAndSave)
{
    ShowMainMenu();
    QStringList problems;
    QString problemsCaption;
    UiScript script;
    script.OnModal<TKereses>([](TKereses* window) { Choose(window, QStringLiteral("film.srt")); })
        .OnModal<THibaki>([&](THibaki* list) {
            problemsCaption = list->windowTitle();
            for (int i = 0; i < list->LBhiba->model()->rowCount(); ++i)
                problems << list->LBhiba->model()->index(i, 0).data().toString();
            Click(list->Button1);
        })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            EXPECT_EQ(editor->Efilenev->text(), "film.srt");
            EXPECT_EQ(editor->beosztas->currentText(), "Time");
            ASSERT_EQ(editor->cds.table.recordCount(), 3);
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Árvíztűrő|tükörfúrógép");
            EXPECT_EQ(editor->cds.table.valueAt(2, kKezdes), "01:15:00,000");
            EXPECT_EQ(editor->szoveg->toPlainText(), "Árvíztűrő\ntükörfúrógép");
            EXPECT_TRUE(editor->Bmentes->isEnabled()); // the repairs count as a change
            EXPECT_EQ(editor->ds->rowCount(), 3);

            // recNo counts from 1: model row 1 is record 2. Column 3 is clicked, and that column
            // fills szoveg with the row's text.
            QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                              editor->racs->visualRect(editor->ds->index(1, 3)).center());
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            EXPECT_EQ(editor->szoveg->toPlainText(), "Kettő");
            QTest::keyClick(editor->szoveg, Qt::Key_End);
            QTest::keyClicks(editor->szoveg, "!");
            EXPECT_EQ(editor->cds.table.value(kSzoveg), "Kettő!");

            // The save must keep the current record, so recNo is still 2 afterwards rather than
            // back on the first row.
            editor->Mentes1->trigger(); // Ctrl+S: the same file, no box
            EXPECT_FALSE(editor->Bmentes->isEnabled());
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            Click(editor->Bki); // nothing unsaved: no question
        });
    // BitBtn3 leads to the open-file window first, which is why the TKereses handler is the first
    // in the script.
    script.Run([] { Click(FoForm->BitBtn3); });

    EXPECT_EQ(problemsCaption, "Hibák észelelése");
    EXPECT_TRUE(problems.contains("Hiba oka: sorszámprobléma"));
    EXPECT_TRUE(problems.contains("Hiba oka: időeltérés"));
    // The expected bytes carry the repaired numbering, rows separated by an empty CRLF line, and
    // no line end after the last row.
    EXPECT_EQ(Bytes(Film("film.srt")), Cp1250("1\r\n00:00:01,000 --> 00:00:02,000\r\nÁrvíztűrő\r\ntükörfúrógép\r\n\r\n"
                                              "2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő!\r\n\r\n"
                                              "3\r\n01:15:00,000 --> 01:15:02,000\r\nHárom"));
    EXPECT_TRUE(FoForm->ended());
}

// A new subtitle in each notation, saved through the save-as dialog: an
// existing name is asked about, "Nem" keeps the dialog, "Igen" overwrites.
TEST_F(OpenEditSave, NewSubtitleSavedThroughTheNameDialog)
{
    // Each case names a TUjFelirat button by a pointer to member, which is applied with ->* below,
    // together with the file name and the exact bytes that button's notation should produce.
    struct Case {
        QPushButton* TUjFelirat::*notation;
        const char* file;
        QByteArray expected;
    };
    const Case cases[] = {
        {&TUjFelirat::Button1, "uj.srt", "1\r\n00:00:00,000 --> 00:00:01,000\r\nHello"},
        {&TUjFelirat::Button2, "uj.sub", "{0}{10}Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Restarts the program between cases within one test; the temporary folder stays, so files
        // from the previous case are still present.
        TearDown();
        SetUp();
        // The target name is filled with "old" first, so the name dialog meets an existing file
        // and the overwrite question appears.
        QFile old(Film(c.file));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        ShowMainMenu();
        BoxSeen overwrite;
        BoxSeen confirmation;
        UiScript script;
        script.OnModal<TUjFelirat>([&](TUjFelirat* dialog) { Click(dialog->*c.notation); })
            .OnModal<TFelirat>([](TFelirat* editor) {
                QTest::keyClicks(editor->szoveg, "Hello");
                editor->Mentes1->trigger();
                // The expected name follows the notation box: "Time" gives the .srt case and
                // anything else the .sub case.
                EXPECT_EQ(editor->Efilenev->text(), editor->beosztas->currentText() == "Time" ? "uj.srt" : "uj.sub");
                EXPECT_FALSE(editor->Bmentes->isEnabled());
                Click(editor->Bki);
            })
            .OnModal<TFileneve>([](TFileneve* dialog) { Name(dialog, "uj"); })
            .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &overwrite))
            .OnModal<TFileneve>([](TFileneve* dialog) {
                EXPECT_EQ(dialog->e1->text(), "uj"); // "Nem" keeps the dialog and the name
                Click(dialog->Bok);
            })
            .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
            .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &confirmation));
        script.Run([] { Click(FoForm->BitBtn2); });

        EXPECT_EQ(overwrite.caption, "Létező file");
        EXPECT_EQ(overwrite.line1, "Már létezik a file!");
        EXPECT_EQ(confirmation.line1, "A file-t elmentettem!");
        EXPECT_EQ(Bytes(Film(c.file)), c.expected);
    }
}

TEST_F(OpenEditSave, CommandLineFileWithTheWrongExtensionAsksForAName)
{
    // A SubViewer-style fixture is copied under a .sub name, so the contents and the extension
    // disagree.
    ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/reader/subviewer_basic.sub"), Film("sv.sub")));
    App().StartFile = Film("sv.sub");
    BoxSeen mismatch;
    UiScript script;
    script
        .OnModal<TFelirat>([](TFelirat* editor) {
            EXPECT_EQ(editor->Efilenev->text(), "sv.sub");
            EXPECT_EQ(editor->beosztas->currentText(), "Time"); // SubViewer-style reads as time-based
            ASSERT_EQ(editor->cds.table.recordCount(), 2);
            // Opening the editor has consumed the command-line file, leaving StartFile empty.
            EXPECT_TRUE(App().StartFile.isEmpty());
            QTest::keyClicks(editor->szoveg, "!");
            // The save first shows the mismatch box, answered with Bok, and then the name dialog,
            // answered with "conv". Because the notation is Time, the result is conv.srt.
            editor->Mentes1->trigger();
            EXPECT_EQ(editor->Efilenev->text(), "conv.srt");
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &mismatch))
        .OnModal<TFileneve>([](TFileneve* dialog) { Name(dialog, "conv"); });
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(mismatch.caption, "Eltérés!");
    EXPECT_EQ(mismatch.line1, "A file neve nem egyezik meg a típussal!");
    EXPECT_TRUE(Bytes(Film("conv.srt")).startsWith("1\r\n00:00:01,500 --> 00:00:03,000\r\n"));
    // The source file stays identical to the fixture, so the save went only to conv.srt.
    EXPECT_EQ(Bytes(Film("sv.sub")), Bytes(QStringLiteral(SARVO_FIXTURES "/reader/subviewer_basic.sub")));
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(OpenEditSave, ReadOnlyTargetIsReportedAndStaysUnsaved)
{
    // Read permission only, for everyone, so the save cannot write. Bmentes staying enabled shows
    // that the table still counts as unsaved.
    QFile::setPermissions(Film("film.srt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray before = Bytes(Film("film.srt"));
    App().StartFile = Film("film.srt");
    BoxSeen failure;
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            editor->Mentes1->trigger();
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            // With Cbki checked, Bki leaves without the unsaved question, so the only TKiszoveg
            // answered is the failure box.
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(failure.caption, "Írásvédett file!");
    EXPECT_EQ(failure.line1, "Írásvédett a következő file: film.srt");
    EXPECT_EQ(Bytes(Film("film.srt")), before);
}

// Another subtitle over unsaved changes asks first; a file that reads as
// nothing leaves no save that could write the empty table over it.
TEST_F(OpenEditSave, RefusedLoadLeavesNothingToWriteOverIt)
{
    // The refused file's bytes are kept to prove that nothing is written over it later.
    const QByteArray refused = Bytes(Film("hibas.srt"));
    App().StartFile = Film("film.srt");
    BoxSeen question;
    BoxSeen failure;
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            Click(editor->Btallozas); // the open-file window opens beside the editor
            ASSERT_TRUE(Kereses->isVisible());
            // Choosing while the table is unsaved raises the save question, answered with Bmegse.
            // The refused load then shows the failure box and leaves an empty table with no file
            // name.
            Choose(Kereses, QStringLiteral("hibas.srt"));
            EXPECT_FALSE(Kereses->isVisible());
            EXPECT_TRUE(editor->cds.table.isEmpty());
            EXPECT_TRUE(editor->Efilenev->text().isEmpty());
            EXPECT_FALSE(editor->Mentes1->isEnabled());
            // Save is disabled at this point; triggering it anyway checks that the empty table
            // cannot reach hibas.srt by this path.
            editor->Mentes1->trigger();
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &question))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(question.line2, "Elmenti?");
    EXPECT_EQ(failure.caption, "Hiba");
    EXPECT_EQ(Bytes(Film("hibas.srt")), refused);
}

// Bigen to the close question followed by the name dialog's Button1 abandons the save, so the
// editor must stay open and still be unsaved. Cbki then lets the second Bki leave without asking.
TEST_F(OpenEditSave, CloseQuestionSaveCancelledKeepsTheEditor)
{
    ShowMainMenu();
    bool stayed = false;
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            QTest::keyClicks(editor->szoveg, "kept");
            Click(editor->Bki);
            stayed = editor->isVisible();
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); });
    script.Run([] { Click(FoForm->BitBtn2); });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(FoForm->ended());
}

TEST_F(OpenEditSave, YesBeforeAnotherSubtitleSavesTheOldOneToItsOwnFile)
{
    const QByteArray other = Bytes(Film("masik.srt"));
    App().StartFile = Film("film.srt");
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            QTest::keyClick(editor->szoveg, Qt::Key_End);
            QTest::keyClicks(editor->szoveg, "?");
            // Browsing away from the edited film.srt asks first. Bigen saves it under its own name
            // before masik.srt loads, and masik.srt must stay byte-for-byte unchanged.
            Click(editor->Btallozas);
            Choose(Kereses, QStringLiteral("masik.srt"));
            EXPECT_EQ(editor->Efilenev->text(), "masik.srt");
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "First");
            EXPECT_FALSE(editor->Bmentes->isEnabled());
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_TRUE(Bytes(Film("film.srt")).contains(Cp1250("Árvíztűrő?\r\ntükörfúrógép")));
    EXPECT_EQ(Bytes(Film("masik.srt")), other);
}

TEST_F(OpenEditSave, AfterASaveThePanelShowsTheRowAndTypingAddsToIt)
{
    App().StartFile = Film("film.srt");
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            // moveTo(2) places the cursor on record 2 directly. The save that follows must leave
            // it there, with the panel showing that row's text.
            editor->cds.table.moveTo(2);
            editor->Mentes1->trigger();
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            EXPECT_EQ(editor->szoveg->toPlainText(), "Kettő");
            QTest::keyClick(editor->szoveg, Qt::Key_End);
            QTest::keyClicks(editor->szoveg, "!");
            EXPECT_EQ(editor->cds.table.value(kSzoveg), "Kettő!");

            // The save under another name is answered by the "masolat" handler and a Bok
            // confirmation. The record and the typed "!" must still be shown afterwards.
            editor->MentM1->trigger(); // under another name, then back on the same row
            EXPECT_EQ(editor->cds.table.recNo(), 2);
            EXPECT_EQ(editor->szoveg->toPlainText(), "Kettő!");
            Click(editor->Bki);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) { Name(dialog, "masolat"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok));
    script.Run([this] { ShowMainMenu(); });
    EXPECT_TRUE(Bytes(Film("masolat.srt")).contains(Cp1250("Kettő!")));
}

TEST_F(OpenEditSave, SavingTheSecondSubtitleKeepsTheMainOneUnsaved)
{
    App().StartFile = Film("film.srt");
    BoxSeen question;
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([](TFelirat* editor) {
            editor->Mentes1->trigger();
            ASSERT_FALSE(editor->Bmentes->isEnabled());
            // Masikfelirat reads masik.srt as the second subtitle into kSzoveg2, while
            // SubtitlePath must still name film.srt.
            editor->Masikfelirat->trigger();
            Choose(Kereses, QStringLiteral("masik.srt"));
            EXPECT_EQ(editor->cds.table.valueAt(1, kSzoveg2), "Second");
            EXPECT_EQ(App().SubtitlePath, Kereses->filelistbox->PathOf("film.srt"));
            QTest::keyClicks(editor->szoveg, "x");
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            // MentesMF writes only the second subtitle, to masodik.srt. The main table's typed "x"
            // stays unsaved, so Bki asks and Bmegse answers.
            editor->MentesMF->trigger();
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            Click(editor->Bki);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) { Name(dialog, "masodik"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &question));
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(question.line1, "A felirat módosítva lett!");
    EXPECT_TRUE(Bytes(Film("masodik.srt")).startsWith("1\r\n00:00:01,000 --> 00:00:02,000\r\nFirst"));
}

// Characters the code page lacks (here from a UTF-8 file) are not written
// as substitutes unseen: every save asks first, naming the row, and "Nem"
// keeps the old file and the unsaved mark, also in the close question's save.
TEST_F(OpenEditSave, CharactersTheCodePageLacksAreAskedAboutBeforeTheSave)
{
    // A UTF-8 file with a byte order mark whose second row has no number line. Row 2's decoded
    // text is checked right after the load.
    const QByteArray old = "\xEF\xBB\xBF"
                           "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                           "00:00:03,000 --> 00:00:04,000\r\n"
                           "a \xC5\x91 \xE6\xBC\xA2 \xE2\x82\xAC \xE2\x9C\x93";
    QFile file(Film("utf8.srt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();
    App().StartFile = Film("utf8.srt");
    BoxSeen onSave, onClose, closeQuestion;
    bool keptOpen = false;
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.valueAt(1, kSzoveg), QStringLiteral("a ő 漢 € ✓"));
            // The four TKiszoveg handlers match these steps in order: the first save's character
            // question, the close question, the character question inside that close's save, and
            // the final accepted save.
            editor->Mentes1->trigger(); // "Nem"
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            EXPECT_EQ(Bytes(Film("utf8.srt")), old);
            Click(editor->Bki); // "Igen" to the close question, "Nem" to the characters
            keptOpen = editor->isVisible();
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            EXPECT_EQ(Bytes(Film("utf8.srt")), old);
            editor->Mentes1->trigger(); // "Igen"
            EXPECT_FALSE(editor->Bmentes->isEnabled());
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &onSave))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &closeQuestion))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &onClose))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(onSave.caption, "Nem menthető karakter!");
    EXPECT_EQ(onSave.line1, "A file-ba nem írható karakter van a következő sorban: 2.");
    EXPECT_EQ(closeQuestion.line2, "Elmenti?");
    EXPECT_EQ(onClose.line1, onSave.line1);
    EXPECT_TRUE(keptOpen);
    // The accepted save drops the byte order mark, numbers the second row 2, and writes through
    // the program's encoding, so the expected bytes are given literally.
    EXPECT_EQ(Bytes(Film("utf8.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                                  "2\r\n00:00:03,000 --> 00:00:04,000\r\na \xF5 \x1A \x80 \x1A"));
    EXPECT_TRUE(FoForm->ended());
}

// Closing the editor must also hide the open-file window that Btallozas opened beside it.
TEST_F(OpenEditSave, TheOpenFileWindowBesideTheEditorClosesWithIt)
{
    App().StartFile = Film("film.srt");
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); }).OnModal<TFelirat>([](TFelirat* editor) {
        Click(editor->Btallozas);
        ASSERT_TRUE(Kereses->isVisible());
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
        EXPECT_FALSE(Kereses->isVisible());
    });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_TRUE(FoForm->ended());
}

// "sarvo film.srt" typed in the subtitle's folder: "Tallózás" opens the
// open-file window in that folder, with the subtitle in its list.
TEST_F(OpenEditSave, ACommandLineFileNamedFromItsFolderOpensTheBrowserThere)
{
    // The working directory is switched to the fixture folder so that a bare file name resolves
    // there, and it is restored after Run.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(films_.path()));
    const QString folder = QDir::currentPath();
    // With SubtitleDir cleared, the open-file window's folder can only come from the start file's
    // location.
    App().SubtitleDir.clear(); // as at the program's start
    App().StartFile = QStringLiteral("film.srt");
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); }).OnModal<TFelirat>([&](TFelirat* editor) {
        EXPECT_GT(editor->cds.table.recordCount(), 0);
        Click(editor->Btallozas);
        ASSERT_TRUE(Kereses->isVisible());
        EXPECT_EQ(Kereses->filelistbox->Directory().toStdString(), folder.toStdString());
        EXPECT_TRUE(Texts(Kereses->filelistbox).contains(QStringLiteral("film.srt")))
            << Texts(Kereses->filelistbox).join(u' ').toStdString();
        // The directory list ends with the folder's own name, which shows that the list was opened
        // at that folder.
        EXPECT_EQ(Texts(Kereses->DirectoryListBox1).last().toStdString(), QFileInfo(folder).fileName().toStdString());
        Click(Kereses->Button1);
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });
    QDir::setCurrent(before);
}

} // namespace
} // namespace sarvo::test
