// The translation workbench's window as a whole: what a side whose load
// stopped early may be saved over, the save question before a side is
// replaced, the resolution switch of the open window, and the grids' row
// indicator, record delete, search and clock.
#include "translationfixture.h"

#include "editor/rowindicator.h"
#include "shell/listwindows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace sarvo::test {
namespace {

// The load of this file stops at the third entry, whose number is followed
// by a blank: the side holds the first two entries only.
const QByteArray kStopsAtThirdEntry = "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                      "2\r\n00:00:03,000 --> 00:00:04,000\r\nKetto\r\n\r\n"
                                      "12 \r\n00:00:05,000 --> 00:00:06,000\r\nHarom\r\n";

// Loads kStopsAtThirdEntry as the original, edits its last loaded row, and checks every way of
// saving it. The first save is abandoned in the name dialog. A second save types the file's own
// name, which is refused. The menu save then writes to a new name. The partly read file never
// changes on disk.
TEST_F(Translation, APartlyLoadedSideIsSavedOnlyUnderAnotherName)
{
    Write("csonka.srt", kStopsAtThirdEntry);
    ShowMainMenu();
    BoxSeen stopped;
    BoxSeen why;
    BoxSeen refused;
    BoxSeen saved;
    // Builds a name-dialog step that types a bare name and confirms it. The expected "egesz.srt"
    // shows that the dialog's side adds the extension.
    auto typeName = [](const char* name) {
        return [name](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, name);
            Click(dialog->Bok);
        };
    };
    UiScript script;
    // Each OnModal step handles the next modal window or box that opens, in the order given. A box
    // the script does not expect therefore falls on the wrong step.
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "csonka.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &stopped))
        .OnModal<TForditas>([](TForditas* window) {
            // Each text line is a row, and a blank row separates entries. The two loaded entries
            // of one line each give Egy, the blank row and Ketto: 2 x 2 - 1 = 3 records. The "12 "
            // entry is not among them.
            ASSERT_EQ(window->E.rows.table.recordCount(), 3);
            EXPECT_TRUE(window->E.save->isEnabled());
            // Row 2 is the third row, Ketto's. The typed "Ketto!" is what the new file must hold
            // for the second entry.
            TypeText(window->E, 2, QStringLiteral("Ketto!"));
            // This first save shows the reason box and then the name dialog. Button1 leaves the
            // dialog, so nothing is written and the next step is back in the window.
            Click(window->E.save);
        })
        // The side goes under another name; going back writes nothing.
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &why))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->E.save); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        // Its own file is refused at once, before any overwrite question;
        // the dialog stays for another name.
        .OnModal<TFileneve>(typeName("csonka"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        .OnModal<TForditas>([](TForditas* window) { ChooseFromMenuBar(window, window->E.saveItem); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        .OnModal<TFileneve>(typeName("egesz"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved))
        // Saved: leaving asks nothing.
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    // The load's stop box, the reason box, the refusal of the own name and the save's confirmation
    // are checked after the run, from what each answered box showed.
    EXPECT_EQ(stopped.line1, "Hiba a file-ban! Csak eddig tudtam betölteni a file-t!");
    EXPECT_EQ(why.caption, "Mentés");
    EXPECT_EQ(why.line1, "A file-t csak részben tudtam betölteni,");
    EXPECT_EQ(why.line2, "ezért csak más néven mentheti el!");
    EXPECT_EQ(refused.caption, "Mentés");
    EXPECT_EQ(refused.line1, "Ezt a file-t csak részben tudtam betölteni!");
    EXPECT_EQ(saved.line1, "A Feliratot elmentettem");
    // Neither the abandoned save nor the refused one touched the partly read file, byte for byte.
    EXPECT_EQ(Bytes(Path("csonka.srt")), kStopsAtThirdEntry);
    // The new file holds only the two loaded entries, with CRLF line ends and no blank line after
    // the last entry. The unread third entry is not carried over.
    EXPECT_EQ(Bytes(Path("egesz.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                                   "2\r\n00:00:03,000 --> 00:00:04,000\r\nKetto!\r\n"));
    EXPECT_TRUE(FoForm->isVisible());
}

// A UTF-8 file with a byte-order mark loaded as the translated side shows
// whole; its rows holding letters the code page lacks are listed as the
// editor lists them, and no save writes such a letter (as 0x1A) without the
// user's "Igen": neither that side's, nor one a letter was pasted into, nor
// the save of the close question.
TEST_F(Translation, LettersTheCodePageLacksAreListedAndAskedAboutBeforeASave)
{
    // The standard UTF-8 byte-order mark is followed by text that mixes Hungarian letters with
    // letters outside the code page. The expected list further down names only the smiley and the
    // Cyrillic letters, so the Hungarian accents fit the code page.
    const QByteArray utf8 = "\xEF\xBB\xBF"
                            + QStringLiteral("1\r\n00:00:01,000 --> 00:00:02,000\r\nárvíztűrő ☺ Привет\r\n\r\n"
                                             "2\r\n00:00:03,000 --> 00:00:04,000\r\nRendben\r\n")
                                  .toUtf8();
    Write("utf8.srt", utf8);
    ShowMainMenu();
    QStringList listed;
    BoxSeen translatedNo, originalNo, originalYes, saved, closeQuestion, onClose;
    QByteArray translatedAfterNo, originalAfterNo;
    bool stayed = false;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "utf8.srt"); })
        .OnModal<THibaki>([&](THibaki* list) {
            // The check of the loaded file opens this list window before the workbench takes
            // control back.
            EXPECT_EQ(list->windowTitle(), "Hibák észelelése");
            // Collects every line of the list in order. The expected list begins with an empty
            // line, then the cause, the 1-based row and the letters that did not fit.
            for (int i = 0; i < list->LBhiba->model()->rowCount(); ++i)
                listed << list->LBhiba->model()->index(i, 0).data().toString();
            Click(list->Button1);
        })
        .OnModal<TForditas>([](TForditas* window) {
            // The table and the edit box both keep the full Unicode text, so the letters are only
            // lost on a save.
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), QStringLiteral("árvíztűrő ☺ Привет"));
            EXPECT_EQ(window->F.edits[2]->text(), QStringLiteral("árvíztűrő ☺ Привет"));
            Click(window->F.save);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &translatedNo))
        .OnModal<TForditas>([&](TForditas* window) {
            // Read right after the "Nem" answer, to prove that refusing wrote nothing at that
            // moment, not just by the end of the run.
            translatedAfterNo = Bytes(Path("utf8.srt"));
            // "Ștefan ș" pasted into the original's first row.
            QGuiApplication::clipboard()->setText(QStringLiteral(" Ștefan ș"));
            ClickCell(window->E, 0, 2);
            // Return on the grid opens the cell for editing, with the row's current text in the
            // text box.
            QTest::keyClick(window->E.grid, Qt::Key_Return);
            QLineEdit* box = window->E.edits[2];
            EXPECT_EQ(box->text(), "Hello");
            // End puts the cursor after "Hello", so Ctrl+V appends, and Return stores the result
            // into the row.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(window->E.rows.table.valueAt(0, kSzoveg), QStringLiteral("Hello Ștefan ș"));
            Click(window->E.save);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &originalNo))
        .OnModal<TForditas>([&](TForditas* window) {
            originalAfterNo = Bytes(Path("eredeti.srt"));
            // This time the menu item saves the original. "Igen" to the character question writes
            // the file, and a confirmation box follows.
            ChooseFromMenuBar(window, window->E.saveItem);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &originalYes))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved))
        // Such a letter typed into the translation: the close question's
        // "Igen" asks about it too, and "Nem" keeps the window and the file.
        .OnModal<TForditas>([](TForditas* window) {
            // Row 2 of the translation is its second entry's text. Together with row 0 it gives
            // the "1. és 3." of the close-time question, since the messages count rows from 1.
            TypeText(window->F, 2, QStringLiteral("Jó ☺"));
            // Going back asks the close question first. Its "Igen" leads to the character
            // question, whose "Nem" keeps the window open.
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &closeQuestion))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &onClose))
        .OnModal<TForditas>([&](TForditas* window) {
            stayed = window->isVisible();
            // The second try at going back is answered "Nem" to its box, so the translation's file
            // keeps its original UTF-8 bytes.
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(listed, (QStringList{QString(), QStringLiteral("Hiba oka: a kódlapban nem szereplő karakter"),
                                   QStringLiteral("Ebben a sorban fordult elő a hiba: 1"),
                                   QStringLiteral("A kódlapban nem szereplő karakterek: ☺ П р и в е т")}));
    EXPECT_EQ(translatedNo.caption, "Nem menthető karakter!");
    EXPECT_EQ(translatedNo.line1, "A file-ba nem írható karakter van a következő sorban: 1.");
    EXPECT_EQ(translatedAfterNo, utf8);
    EXPECT_EQ(closeQuestion.line1, "A fordított felirat módosítva lett!");
    EXPECT_EQ(onClose.line1, "A file-ba nem írható karakter van a következő sorokban: 1. és 3.");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Bytes(Path("utf8.srt")), utf8);
    EXPECT_EQ(originalNo.line1, "A file-ba nem írható karakter van a következő sorban: 1.");
    EXPECT_EQ(originalAfterNo, kOriginal);
    EXPECT_EQ(originalYes.caption, "Nem menthető karakter!");
    EXPECT_EQ(saved.line1, "A Feliratot elmentettem");
    // Only the two letters missing from the code page became the byte 0x1A. The rest of the
    // original, CRLFs included, is as loaded.
    EXPECT_EQ(Bytes(Path("eredeti.srt")),
              QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nHello \x1Atefan \x1A\r\nworld\r\n\r\n"
                         "2\r\n00:00:03,000 --> 00:00:04,000\r\nBye\r\n"));
    EXPECT_TRUE(FoForm->isVisible());
}

// One file is never both sides: a project from "orig300.srt" with "Üres
// felirat" does not save the translation over the original, by its name or
// through a link to it; the refusal comes before any overwrite question and
// the dialog stays for another name. A link to the original is not loaded as
// the translation either.
TEST_F(Translation, TheTranslationIsNeverSavedOverTheOriginalsFile)
{
    Write("orig300.srt", kOriginal);
    // QFile::link makes a symbolic link here. The second name reaches the same file, so a check
    // that compares names alone would miss it.
    ASSERT_TRUE(QFile::link(Path("orig300.srt"), Path("link300.srt")));
    ShowMainMenu();
    BoxSeen duplicate, byName, byLink, saved;
    // Unlike the first test's name step, this one clears the box first, because the dialog stays
    // open with the refused name still in it.
    auto typeName = [](const char* name) {
        return [name](TFileneve* dialog) {
            dialog->e1->clear();
            QTest::keyClicks(dialog->e1, name);
            Click(dialog->Bok);
        };
    };
    UiScript script;
    // A new project: K1 picks the original, and Ferb2 with BFetovabb builds the translated side
    // without a file of its own.
    script.OnModal<TForditas>([](TForditas* window) { Click(window->BitBtn3); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->K1); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "orig300.srt"); })
        .OnModal<TFordElott>([](TFordElott* dialog) {
            Click(dialog->Ferb2);
            Click(dialog->BFetovabb);
        })
        .OnModal<TForditas>([](TForditas* window) {
            // The empty translation gets one row for each row of the original, timings included.
            ASSERT_EQ(window->F.rows.table.recordCount(), window->E.rows.table.recordCount());
            // The link is refused as already loaded. Button1 leaves the open-file window, and the
            // side keeps its empty rows.
            Click(window->F.open);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "link300.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &duplicate))
        .OnModal<TKereses>([](TKereses* window) { Click(window->Button1); })
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "");
            // The side has no file, so the save asks for a name. The names are tried in order: the
            // original's name, its link, then a new one.
            Click(window->F.save);
        })
        .OnModal<TFileneve>(typeName("orig300"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &byName))
        .OnModal<TFileneve>(typeName("link300"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &byLink))
        .OnModal<TFileneve>(typeName("uj"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved))
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(duplicate.caption, "Duplikáció");
    EXPECT_EQ(duplicate.line1, "Ezt a feliratot már betöltötte a \"Eredeti felirat\"-hoz!");
    EXPECT_EQ(byName.caption, "Mentés");
    EXPECT_EQ(byName.line1, "Ez a file az \"Eredeti felirat\" file-ja!");
    EXPECT_EQ(byName.line2, "Egyik felirat sem menthető a másik file-jába; kérem adjon meg más nevet!");
    EXPECT_EQ(byLink.line1, byName.line1);
    EXPECT_EQ(saved.line1, "A Feliratot elmentettem");
    EXPECT_EQ(Bytes(Path("orig300.srt")), kOriginal);
    // The new file keeps the original's timings with empty texts. After the first timing come
    // three CRLFs: two empty lines where the original has Hello and world, then the separator.
    EXPECT_EQ(Bytes(Path("uj.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n\r\n\r\n"
                                                "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n"));
}

// Nor is the original saved over the translation's file: a partly read
// original asks for a name, and the translation's name is refused.
TEST_F(Translation, TheOriginalIsNeverSavedOverTheTranslationsFile)
{
    Write("csonka.srt", kStopsAtThirdEntry);
    // Taken from disk, not from kTranslated, because SetUp wrote the translation through
    // EncodeFileText.
    const QByteArray translated = Bytes(Path("forditas.srt"));
    ShowMainMenu();
    BoxSeen refused;
    UiScript script;
    // The partly read original can only be saved under another name. After the reason box, the
    // translation's own name is typed and refused, and Button1 gives up the save.
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "csonka.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->E.save); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "forditas");
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(refused.caption, "Mentés");
    EXPECT_EQ(refused.line1, "Ez a file a \"Fordított felirat\" file-ja!");
    // Neither file changed: the refusal came before any write.
    EXPECT_EQ(Bytes(Path("forditas.srt")), translated);
    EXPECT_EQ(Bytes(Path("csonka.srt")), kStopsAtThirdEntry);
}

TEST_F(Translation, ReloadingASideOrANewProjectAsksAboutItsChanges)
{
    // A frame-based file with one line per entry. Its save further down must keep this format.
    Write("keret.sub", "{1}{2}A\r\n{3}{4}B\r\n");
    ShowMainMenu();
    BoxSeen askedF;
    BoxSeen askedE;
    BoxSeen emptyField;
    QStringList askedProject;
    auto record = [&askedProject](TKiszoveg* box) {
        askedProject << box->szoveg->text();
        Click(box->Bigen);
    };
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "keret.sub"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            // Row 3 is Viszlát's row: Szia, világ, the blank separator, then Viszlát.
            TypeText(window->F, 3, QStringLiteral("Pa"));
            Click(window->F.open);
        })
        // "Nem": the translation is read again and the change is gone.
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &askedF))
        .OnModal<TForditas>([](TForditas* window) {
            // The "Nem" answer let the reload discard the typed "Pa", so the row is back to its
            // text from the file.
            EXPECT_EQ(window->F.rows.table.valueAt(3, kSzoveg), "Viszlát");
            // A frame row without values fails the save's check: the
            // original stays as it is and is not read again.
            window->E.rows.table.moveTo(1);
            window->E.rowBefore->trigger();
            // "Igen" tries the save, the check reports "Üres mező!", and the reload does not take
            // place. The original keeps its three records and its current row.
            Click(window->E.open);
        })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "keret.sub"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &askedE))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &emptyField))
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_EQ(window->E.rows.table.recordCount(), 3);
            EXPECT_EQ(window->E.rows.table.recNo(), 1);
            // Removes the inserted empty row, so the original is back to its two frame entries
            // before "Alma" replaces A.
            Click(window->E.remove);
            TypeText(window->E, 0, QStringLiteral("Alma"));
            TypeText(window->F, 0, QStringLiteral("Szia!"));
            // The project's dialog picks both files. Both sides were changed, so two questions
            // follow, the original's first. record answers each with "Igen" and keeps its text.
            Click(window->BitBtn3);
        })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->K1); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "keret.sub"); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->K2); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TFordElott>([](TFordElott* dialog) { Click(dialog->BFetovabb); })
        // A new project replaces both sides: "Igen" saves each first.
        .OnModal<TKiszoveg>(record)
        .OnModal<TKiszoveg>(record)
        .OnModal<TForditas>([](TForditas* window) {
            // The new project reads the files just saved, so the typed values come back from disk.
            EXPECT_EQ(window->E.rows.table.valueAt(0, kSzoveg), "Alma");
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "Szia!");
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(askedF.caption, "A felirat mentése!");
    EXPECT_EQ(askedF.line1, "A fordított felirat módosítva lett!");
    EXPECT_EQ(askedF.line2, "Elmenti?");
    EXPECT_EQ(askedE.line1, "Az eredeti felirat módosítva lett!");
    EXPECT_EQ(emptyField.line1, "Üres mező!");
    EXPECT_EQ(askedProject, QStringList({"Az eredeti felirat módosítva lett!", "A fordított felirat módosítva lett!"}));
    // The frame format is kept: only A became Alma.
    EXPECT_EQ(Bytes(Path("keret.sub")), QByteArray("{1}{2}Alma\r\n{3}{4}B\r\n"));
    QByteArray translated = EncodeFileText(QString::fromUtf8(kTranslated));
    // Only the first row's text changed in the translation. The file is compared in the encoding
    // SetUp wrote it in.
    translated.replace("Szia\r\n", "Szia!\r\n");
    EXPECT_EQ(Bytes(Path("forditas.srt")), translated);
    EXPECT_TRUE(FoForm->isVisible());
}

// The window has the outer size and stands centred on the screen (a window
// manager may take a moment to place it).
void ExpectCentred(QWidget* window, QSize outer)
{
    // The available area leaves out panels, so centring is measured within what windows may use.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer halves of the free space. For example, an area of 1920x1080 at (0,0) and an outer
    // size of 681x565 give the top-left (619, 257).
    const QRect want(
        QPoint(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2), outer);
    (void)QTest::qWaitFor([&] { return window->frameGeometry() == want; }, 2000);
    EXPECT_EQ(window->frameGeometry(), want);
}

// Switches the open window to the other layout and back. It stays the main menu's modal window
// with its loaded rows, and a later opening starts again from its reset state.
TEST_F(Translation, ResolutionSwitchLaysTheOpenWindowOutInPlace)
{
    Write("keret.sub", "{1}{2}A\r\n{3}{4}B\r\n");
    ShowMainMenu();
    BoxSeen asked;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "keret.sub"); })
        .OnModal<TForditas>([](TForditas* window) {
            // Row 1 is the second record. The check after the switch shows that the current record
            // survives the relayout.
            ClickCell(window->E, 1, 2);
            ChooseFromMenuBar(window, window->felbonts11);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &asked))
        .OnModal<TForditas>([](TForditas* window) {
            // Still the main menu's modal window, with what the load set.
            EXPECT_FALSE(FoForm->isVisible());
            // The 800x600 layout: outer size, the lower grid's place and the back button's place
            // are all fixed numbers.
            ExpectCentred(window, QSize(681, 565));
            EXPECT_EQ(window->F.grid->geometry(), QRect(0, 288, 673, 159));
            EXPECT_EQ(window->Bfvissza->pos(), QPoint(8, 476));
            EXPECT_TRUE(window->E.bar->isVisible());
            EXPECT_TRUE(window->E.italic->isEnabled());
            EXPECT_TRUE(window->E.rowBefore->isEnabled());
            EXPECT_EQ(window->E.rows.table.recordCount(), 2);
            EXPECT_EQ(window->E.rows.table.recNo(), 2);
            // The item of the layout in use is disabled, and only the other one can be chosen.
            EXPECT_FALSE(window->felbonts11->isEnabled());
            EXPECT_TRUE(window->felbonts22->isEnabled());
            // Switching back asks its own question. The application's ScreenMode checked after the
            // run shows the result.
            ChooseFromMenuBar(window, window->felbonts22);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_FALSE(FoForm->isVisible());
            ExpectCentred(window, QSize(678, 616));
            EXPECT_EQ(window->F.grid->geometry(), QRect(0, 312, 673, 185));
            EXPECT_TRUE(window->E.bar->isVisible());
            EXPECT_TRUE(window->E.italic->isEnabled());
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_EQ(asked.line1, "Biztos át akar térni a 800x600-as programbéli felbontásra?");
    EXPECT_EQ(App().ScreenMode, "1024x768");
    ASSERT_TRUE(FoForm->isVisible());
    // Forditas is the window's shared instance, hidden once Bfvissza has returned to the main
    // menu.
    EXPECT_FALSE(Forditas->isVisible());

    // The main menu takes clicks again: the window opens anew with its
    // opening reset, and "Kilépés" ends the program.
    bool opened = false;
    UiScript again;
    // The window's load state does not carry over: the format bar is hidden and the italic item
    // disabled when it opens again.
    again.OnModal<TForditas>([&opened](TForditas* window) {
        opened = true;
        EXPECT_FALSE(window->E.bar->isVisible());
        EXPECT_FALSE(window->E.italic->isEnabled());
        Click(window->BfKilepes);
    });
    // Called without the timeout argument given to the other runs.
    again.Run([] { Click(FoForm->BitBtn4); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(FoForm->ended());
}

// Dark pixels in the indicator's section of a model row.
int DarkPixelsAt(RowIndicator* indicator, int row)
{
    // Renders the indicator into an image and takes the row's section top in viewport coordinates.
    const QImage image = indicator->grab().toImage();
    const int top = indicator->sectionViewportPosition(row);
    int dark = 0;
    // The y range is clamped to the image, so a section scrolled partly out of view counts only
    // its visible pixels. Gray below 60 counts as dark.
    for (int y = std::max(0, top); y < std::min(image.height(), top + indicator->sectionSize(row)); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
    return dark;
}

TEST_F(Translation, GridsMarkTheRowAskBeforeTheirRecordDeleteAndSearchAccentsExactly)
{
    ShowMainMenu();
    QString question;
    BoxSeen notFound;
    UiScript script;
    // Builds a step for the record delete's QMessageBox. It keeps the question's text for the end,
    // checks the title and presses the given button.
    auto answer = [&question](QMessageBox::StandardButton button) {
        return [&question, button](QMessageBox* box) {
            question = box->text();
            EXPECT_EQ(box->windowTitle(), "Sor törlése");
            Click(box->button(button));
        };
    };
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            for (TranslationPane* pane : {&window->E, &window->F}) {
                // The grid's vertical header must be the RowIndicator. qobject_cast gives null for
                // any other header, and the ASSERT catches that.
                auto* indicator = qobject_cast<RowIndicator*>(pane->grid->verticalHeader());
                ASSERT_NE(indicator, nullptr);
                EXPECT_TRUE(indicator->isVisible());
                EXPECT_EQ(indicator->width(), RowIndicator::kWidth);
            }
            ClickCell(window->E, 2, 1);
            auto* upper = qobject_cast<RowIndicator*>(window->E.grid->verticalHeader());
            auto* lower = qobject_cast<RowIndicator*>(window->F.grid->verticalHeader());
            EXPECT_EQ(upper->markedRow(), 2);
            // The grids are linked in a new window, so the click on the upper grid moves the lower
            // one to the same row.
            EXPECT_EQ(lower->markedRow(), 2); // the translation follows
            // More than four dark pixels counts as a drawn mark. The first row's section must have
            // none.
            EXPECT_GT(DarkPixelsAt(upper, 2), 4);
            EXPECT_EQ(DarkPixelsAt(upper, 0), 0);
            EXPECT_GT(DarkPixelsAt(lower, 2), 4);
            // The grid's own record delete asks first; "Mégse" keeps the row.
            QTest::keyClick(window->E.grid, Qt::Key_Delete, Qt::ControlModifier);
        })
        .OnModal<QMessageBox>(answer(QMessageBox::Cancel))
        .OnModal<TForditas>([](TForditas* window) {
            // "Mégse" kept all four rows: Hello, world, the separator and Bye.
            EXPECT_EQ(window->E.rows.table.recordCount(), 4);
            QTest::keyClick(window->E.grid, Qt::Key_Delete, Qt::ControlModifier);
        })
        .OnModal<QMessageBox>(answer(QMessageBox::Ok))
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_EQ(window->E.rows.table.recordCount(), 3);
            // The separator at row 2 went, so Bye moved up from row 3 to row 2.
            EXPECT_EQ(window->E.rows.table.valueAt(2, kSzoveg), "Bye");
            // In the lower grid one row goes, after the question.
            ClickCell(window->F, 0, 2);
            QTest::keyClick(window->F.grid, Qt::Key_Delete, Qt::ControlModifier);
        })
        .OnModal<QMessageBox>(answer(QMessageBox::Ok))
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_EQ(window->F.rows.table.recordCount(), 3);
            // Szia's row went, and világ moved up to row 0.
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "világ");
            // Delete alone still deletes the lower grid's row at once.
            QTest::keyClick(window->F.grid, Qt::Key_Delete);
            // Delete alone asks nothing and takes világ as well, leaving the separator at row 0
            // and Viszlát at row 1.
            ASSERT_EQ(window->F.rows.table.recordCount(), 2);
            EXPECT_EQ(window->F.rows.table.valueAt(0, kSzoveg), "");

            // The search folds A to Z only: accented letters match exactly.
            window->E.rows.table.first();
            window->E.searchText->setText(QStringLiteral("BYE"));
            Click(window->E.search);
            // "BYE" finds Bye at record 3, because A to Z fold to one case.
            EXPECT_EQ(window->E.rows.table.recNo(), 3);
            window->F.rows.table.first();
            window->F.searchText->setText(QStringLiteral("VISZLáT"));
            Click(window->F.search);
            // The lowercase á in "VISZLáT" equals the row's á, so the second record matches.
            EXPECT_EQ(window->F.rows.table.recNo(), 2);
            window->F.rows.table.first();
            window->F.searchText->setText(QStringLiteral("VISZLÁT"));
            // Uppercase Á does not fold to á. The search reports that nothing was found, and the
            // record stays at 1.
            Click(window->F.search);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &notFound))
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_EQ(window->F.rows.table.recNo(), 1);
            // Both sides lost rows, so each asks about its changes. The two "Nem" answers leave
            // the files as they were.
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    EXPECT_EQ(question, "Törli a sort?");
    EXPECT_EQ(notFound.line1, "Nincs (több) ilyen: ");
    EXPECT_EQ(notFound.line2, "VISZLÁT");
    EXPECT_EQ(Bytes(Path("eredeti.srt")), kOriginal);
}

// A time-based file of count entries of one line each: 2 x count - 1 rows.
QByteArray ManyEntries(int count, const char* word)
{
    QByteArray bytes;
    // Formats seconds as minutes and seconds of the first hour, which holds for entries up to 29
    // minutes.
    auto time = [](int seconds) {
        return QStringLiteral("00:%1:%2,000")
            .arg(seconds / 60, 2, 10, QChar(u'0'))
            .arg(seconds % 60, 2, 10, QChar(u'0'));
    };
    // Entry n runs from second 2n to 2n+1 and its text is the word and n. For n = 30 this gives
    // 00:01:00,000 --> 00:01:01,000 and "Sor 30".
    for (int n = 1; n <= count; ++n)
        bytes += QStringLiteral("%1\r\n%2 --> %3\r\n%4 %1\r\n\r\n")
                     .arg(n)
                     .arg(time(2 * n), time(2 * n + 1), QString::fromLatin1(word))
                     .toLatin1();
    return bytes;
}

// The current row of a grid stands whole between its edges.
bool CurrentRowInView(TranslationPane& pane)
{
    // Lets pending scrolls and layouts take effect before the geometry is read.
    QCoreApplication::processEvents();
    // With no current row this is negative. The row >= 0 test below turns that into false rather
    // than reading a rect.
    const int row = pane.model->currentModelRow();
    const QRect cell = pane.grid->visualRect(pane.model->index(row, 2));
    // The whole cell must lie inside the viewport; a row only partly visible counts as out of
    // view.
    return row >= 0 && cell.isValid() && pane.grid->viewport()->rect().contains(cell);
}

struct LastRowCommand {
    const char* name;
    bool lower; ///< on the translation's grid
    std::function<void(TForditas*, TranslationPane&)> command;
    // +1 for an insert and -1 for a delete. The record number after the command is expected to
    // move by the same amount.
    int rowsAdded;
};

// Every row command on a side's last row leaves the current row in view,
// in both grids.
TEST_F(Translation, CommandsOnTheLastRowKeepTheCurrentRowInView)
{
    // 30 entries give 59 rows on each side.
    Write("sok.srt", ManyEntries(30, "Sor"));
    Write("sok2.srt", ManyEntries(30, "Row"));
    const LastRowCommand commands[] = {
        {"Sor beillesztése az aktuális sor után", false,
         [](TForditas*, TranslationPane& p) { p.insertAfter->trigger(); }, 1},
        {"its twin on the translation", true, [](TForditas*, TranslationPane& p) { p.insertAfter->trigger(); }, 1},
        {"Egy sor beszúrása az aktuális sor mögé", false, [](TForditas*, TranslationPane& p) { p.rowAfter->trigger(); },
         1},
        {"Sor törlése", false, [](TForditas*, TranslationPane& p) { Click(p.remove); }, -1},
        {"Sor törlése of the translation", true, [](TForditas*, TranslationPane& p) { Click(p.remove); }, -1},
        {"Delete in the lower grid", true,
         [](TForditas*, TranslationPane& p) { QTest::keyClick(p.grid, Qt::Key_Delete); }, -1},
        {"the lower grid's pop-up Sor törlése", true, [](TForditas* w, TranslationPane&) { w->Sortrlse1->trigger(); },
         -1},
    };
    ShowMainMenu();
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "sok.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "sok2.srt"); })
        .OnModal<TForditas>([&commands](TForditas* window) {
            for (const LastRowCommand& c : commands) {
                SCOPED_TRACE(c.name);
                TranslationPane& pane = c.lower ? window->F : window->E;
                // Read anew in each pass, because every command changes the side's count.
                const int rows = pane.rows.table.recordCount();
                // Both grids go to the top first, so moving to the last row really scrolls each of
                // them.
                ClickCell(window->F, 0, 2);
                ClickCell(window->E, 0, 2);
                // The lower grid's last-row button moves the linked upper grid too, so either
                // side's pane stands on its last record.
                Click(window->F.lastRow);
                ASSERT_EQ(pane.rows.table.recNo(), rows);
                ASSERT_TRUE(CurrentRowInView(window->E));
                ASSERT_TRUE(CurrentRowInView(window->F));
                c.command(window, pane);
                ASSERT_EQ(pane.rows.table.recordCount(), rows + c.rowsAdded);
                // An insert after the last row leaves the new last row current. A delete leaves
                // the row before it current, which is now the last one.
                EXPECT_EQ(pane.rows.table.recNo(), rows + c.rowsAdded);
                EXPECT_TRUE(CurrentRowInView(window->E));
                EXPECT_TRUE(CurrentRowInView(window->F));
            }
            // Both sides changed, so two change questions follow, and both are answered "Nem".
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);
    EXPECT_TRUE(FoForm->isVisible());
}

// Counts the showings of a window.
class Shown : public QObject {
public:
    // Counts Show events of the watched window. It returns the base filter's result, so the window
    // still gets every event.
    explicit Shown(QWidget* window) { window->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A side that was never loaded but got a row: with nothing in it closing
// asks nothing; with a text in it "Igen" asks for a name and saves it.
TEST_F(Translation, ANeverLoadedSideIsAskedAboutOnlyWithSomethingInIt)
{
    ShowMainMenu();
    UiScript first;
    // Loads the original in a first opening of the window. The next opening finds the upper grid
    // empty, as a side never loaded.
    first.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "eredeti.srt"); })
        .OnModal<TForditas>([](TForditas* window) { Click(window->Bfvissza); });
    first.Run([] { Click(FoForm->BitBtn4); });

    // The upper grid is empty; "Kivágás" gives it an empty row.
    Shown boxes(Kiszoveg);
    UiScript empty;
    empty.OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            ASSERT_TRUE(window->E.rows.table.isEmpty());
            ASSERT_TRUE(window->E.cut->isEnabled());
            // On an empty grid the cut item leaves one empty row, a change with nothing in it.
            window->E.cut->trigger();
            ASSERT_EQ(window->E.rows.table.recordCount(), 1);
            Click(window->Bfvissza);
        });
    empty.Run([] { Click(FoForm->BitBtn4); }, 5000);
    EXPECT_EQ(boxes.count, 0);
    EXPECT_TRUE(FoForm->isVisible());

    BoxSeen asked;
    UiScript pasted;
    pasted.OnModal<TForditas>([](TForditas* window) { Click(window->F.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "forditas.srt"); })
        .OnModal<TForditas>([](TForditas* window) {
            // Cut gives the empty row, then the translation's current row (Szia) is copied and
            // pasted into it.
            window->E.cut->trigger();
            window->F.copy->trigger();
            window->E.paste->trigger();
            ASSERT_EQ(window->E.rows.table.valueAt(0, kSzoveg), "Szia");
            Click(window->Bfvissza);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &asked))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "uj");
            Click(dialog->Bok);
        });
    pasted.Run([] { Click(FoForm->BitBtn4); });
    EXPECT_EQ(asked.line1, "Az eredeti felirat módosítva lett!");
    // The row has no number or timing, so the file holds its text line alone.
    EXPECT_EQ(Bytes(Path("uj.srt")), QByteArray("Szia\r\n"));
    EXPECT_TRUE(FoForm->isVisible());
}

TEST_F(Translation, ClockShowsTheShortDateAndTheLongTime)
{
    // A default QLocale follows the system locale, as the clock's text is expected to.
    const QLocale locale;
    auto clockAt = [&locale](const QDateTime& at) {
        return locale.toString(at.date(), QLocale::ShortFormat) + u' '
               + locale.toString(at.time(), QLocale::LongFormat);
    };
    // The clock ticks every second: it shows this second or one just gone.
    QTest::qWait(1100);
    const QDateTime now = QDateTime::currentDateTime();
    const QString shown = Forditas->ido1->text();
    // Allows for the tick and the read landing in different seconds, up to two seconds behind.
    EXPECT_TRUE(shown == clockAt(now) || shown == clockAt(now.addSecs(-1)) || shown == clockAt(now.addSecs(-2)))
        << shown.toStdString() << " at " << clockAt(now).toStdString();
}

// Ends the test program when the window hangs (a read of /dev/zero, an open
// of a pipe nobody writes), instead of hanging the whole suite.
class HangGuard {
public:
    // The watcher thread waits until the destructor sets over_ or the limit runs out. On a timeout
    // it ends the process with std::_Exit, which skips destructors and atexit handlers.
    explicit HangGuard(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              // The predicate form of wait_for returns false only when the time ran out with over_
              // still false, so spurious wakeups do not end the wait.
              if (!done_.wait_for(lock, limit, [this] { return over_; })) {
                  std::fputs("The window hung: ended by the test's guard\n", stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangGuard()
    {
        {
            // over_ is set under the mutex, so the watcher cannot test it between this write and
            // the notify.
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    // Members start in declaration order, so the mutex, the condition variable and over_ exist
    // before the thread's lambda uses them.
    std::thread thread_; // last: it starts once the rest is set up
};

// A device or a pipe chosen in the open-file window: the side gets the
// editor's box ("Ez nem közönséges file!") at once and stays empty, and the
// window goes on. The link "z.srt" to /dev/zero is in the list; "p.srt" is a
// plain file when it is clicked and a pipe nobody writes when "Megnyitás"
// is.
TEST_F(Translation, ADeviceOrAPipeIsRefusedAtOnce)
{
    // The symbolic link gives /dev/zero an .srt name, so the open-file window lists it like any
    // subtitle.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("z.srt")));
    Write("p.srt", kOriginal);
    // Guards the whole test body; its destructor at the end of the test stops the watcher.
    const HangGuard guard(std::chrono::seconds(90));
    ShowMainMenu();
    BoxSeen device;
    BoxSeen pipe;
    UiScript script;
    script.OnModal<TForditas>([](TForditas* window) { Click(window->E.open); })
        .OnModal<TKereses>([](TKereses* window) { Choose(window, "z.srt"); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &device))
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_TRUE(window->E.rows.table.isEmpty());
            Click(window->F.open);
        })
        .OnModal<TKereses>([this](TKereses* window) {
            const QList<QListWidgetItem*> found = window->filelistbox->findItems("p.srt", Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            QListWidget* list = window->filelistbox;
            // The click selects p.srt while it is still a plain file, so the list accepts it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
            ASSERT_TRUE(QFile::remove(Path("p.srt")));
            // Replaces the file with a FIFO under the same name. Opening a FIFO that nobody writes
            // can block, and the guard covers that.
            ASSERT_EQ(::mkfifo(QFile::encodeName(Path("p.srt")).constData(), 0600), 0);
            Click(window->megnyitas);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &pipe))
        .OnModal<TForditas>([](TForditas* window) {
            EXPECT_TRUE(window->F.rows.table.isEmpty());
            Click(window->Bfvissza);
        });
    script.Run([] { Click(FoForm->BitBtn4); }, 20000);

    for (const BoxSeen* seen : {&device, &pipe})
        EXPECT_EQ(seen->line2, "Ez nem közönséges file!");
    EXPECT_EQ(device.line1, "Nem tudom megnyitni a file-t: z.srt");
    EXPECT_EQ(pipe.line1, "Nem tudom megnyitni a file-t: p.srt");
    EXPECT_TRUE(FoForm->isVisible());
}

} // namespace
} // namespace sarvo::test
