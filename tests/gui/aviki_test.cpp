// The AVI window: a film's frame rate read into the editor's FPS box, and the
// window's film role, driven as a user does it.
#include "editorclicks.h"
#include "programfixture.h"
#include "whenmodal.h"

#include "../unit/testavi.h"
#include "editor/filebrowser.h"
#include "editor/kereses.h"
#include "tools/aviki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace sarvo::test {
namespace {

QStringList BoxItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

const QStringList kFpsItems = {"15", "20", "23,976", "24", "25", "29,976", "30"};

// Finds the item by exact name and asserts there is exactly one, then clicks its centre in the
// list's viewport; with twice, a double click follows at the same point. A failed assert only
// returns from this helper, so the caller's later checks still run.
void ClickFile(TAviKi* window, const QString& name, bool twice = false)
{
    const QList<QListWidgetItem*> found = window->filelistbox2->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QListWidget* list = window->filelistbox2;
    const QPoint at = list->visualItemRect(found.front()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Each test gets a fresh temporary folder holding one subtitle and ten .avi files built by
// Avi(rate, scale), and the program is pointed at that folder.
class AviWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(SARVO_FIXTURES "/editor/sorok.srt"), files_.filePath("sorok.srt")));
        // 30000/1001 is about 29.97, a rate that is not among kFpsItems.
        ASSERT_TRUE(WriteFile(files_.filePath("ntsc.avi"), Avi(30000, 1001)));
        // 24000/1001 is about 23.976, which matches the box's "23,976" item.
        ASSERT_TRUE(WriteFile(files_.filePath("film.avi"), Avi(24000, 1001)));
        ASSERT_TRUE(WriteFile(files_.filePath("pal.avi"), Avi(25, 1)));
        ASSERT_TRUE(WriteFile(files_.filePath("ötven.avi"), Avi(50, 1)));
        // The cases below cannot be given an FPS: 8 is a single digit, 1000000000 and 0xFFFFFFFF
        // do not fit whole in the box, and 25/0xFFFFFFFF comes to nearly 0.
        ASSERT_TRUE(WriteFile(files_.filePath("lassu.avi"), Avi(8, 1)));
        ASSERT_TRUE(WriteFile(files_.filePath("milliard.avi"), Avi(1000000000, 1)));
        ASSERT_TRUE(WriteFile(files_.filePath("legtobb.avi"), Avi(0xFFFFFFFF, 1)));
        ASSERT_TRUE(WriteFile(files_.filePath("nulla.avi"), Avi(25, 0xFFFFFFFF)));
        // Only the first 70 bytes are kept, so the header is cut short.
        ASSERT_TRUE(WriteFile(files_.filePath("csonka.avi"), Avi(25, 1).first(70)));
        ASSERT_TRUE(WriteFile(files_.filePath("szoveg.avi"), "1\r\n00:00:01,000 --> x\r\n"));
        // Both the open-file window and the AVI window list this folder. That is why sorok.srt can
        // be chosen and why ten .avi files are counted.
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
                steps(editor);
                // Cbki is checked before Bki is clicked; this is what closes the editor without
                // the save question.
                editor->Cbki->setChecked(true);
                Click(editor->Bki);
            });
        script.Run([] { Click(FoForm->BitBtn3); }, 30000);
    }

    /// Opens the AVI window from the editor's button and runs the steps in it.
    static void InAviWindow(TFelirat* editor, const std::function<void(TAviKi*)>& steps)
    {
        // If BFPS were disabled, the click would open nothing and the script would wait for a
        // modal window that never comes.
        ASSERT_TRUE(editor->BFPS->isEnabled());
        UiScript script;
        script.OnModal<TAviKi>(steps);
        script.Run([editor] { Click(editor->BFPS); });
        // Whether the steps read a file, double-clicked or pressed Esc, the window must be closed
        // once they end.
        EXPECT_FALSE(AviKi->isVisible());
    }

    QTemporaryDir files_;
};

TEST_F(AviWindowTest, ReadsTheRateIntoTheFpsBox)
{
    InEditor([](TFelirat* editor) {
        // 30000/1001 is not in the box: it is added as "29,97" and shown.
        InAviWindow(editor, [](TAviKi* window) {
            EXPECT_EQ(window->windowTitle(), "Fps érték kinyerése Avi file-ból");
            EXPECT_TRUE(window->Bmegnyitas->isVisible());
            EXPECT_FALSE(window->Bmegnyitas->isEnabled());
            EXPECT_FALSE(window->BopenFilm->isVisible());
            // The count covers all ten fixture files with the .avi suffix, including the cut and
            // text ones; sorok.srt is left out.
            EXPECT_EQ(window->filelistbox2->count(), 10); // the .avi files only
            EXPECT_TRUE(window->e11->text().isEmpty());
            ClickFile(window, "ntsc.avi");
            EXPECT_EQ(window->e11->text(), "ntsc.avi");
            ASSERT_TRUE(window->Bmegnyitas->isEnabled());
            Click(window->Bmegnyitas);
        });
        // 29.97002 is rounded to hundredths as "29,97" and appended as an eighth item after the
        // seven standard ones.
        EXPECT_EQ(BoxItems(editor->cbFps), kFpsItems + QStringList{"29,97"});
        EXPECT_EQ(editor->cbFps->currentText(), "29,97");
        EXPECT_EQ(FpsText, "29,97");

        // A double click reads the file at once.
        InAviWindow(editor, [](TAviKi* window) { ClickFile(window, "film.avi", true); });
        // Reading film.avi selects an existing item, so no ninth item appears.
        EXPECT_EQ(editor->cbFps->currentText(), "23,976");
        EXPECT_EQ(FpsText, "23,976");

        // A rate of two characters outside the list leaves the box, and the
        // window closes.
        InAviWindow(editor, [](TAviKi* window) {
            ClickFile(window, "ötven.avi");
            Click(window->Bmegnyitas);
        });
        EXPECT_EQ(editor->cbFps->currentText(), "23,976");
        // Still eight items: the rate 50 was neither added nor selected.
        EXPECT_EQ(BoxItems(editor->cbFps).size(), 8);

        InAviWindow(editor, [](TAviKi* window) {
            ClickFile(window, "pal.avi");
            Click(window->Bmegnyitas);
        });
        EXPECT_EQ(editor->cbFps->currentText(), "25");
        EXPECT_EQ(FpsText, "25");
    });
}

TEST_F(AviWindowTest, AFileWithoutARateKeepsTheWindowAndTheBox)
{
    InEditor([](TFelirat* editor) {
        const QString before = editor->cbFps->currentText();
        // FpsText is set to a marker value. The check at the end then shows that lassu.avi wrote
        // the box's text back while the unreadable files left it alone.
        FpsText = QStringLiteral("előző");
        struct Bad {
            const char* file;
            const char* line1;
            const char* line2;
        } bad[] = {
            {"csonka.avi", "Hiba a file megnyitásakor!", "Valami nincs rendben a file-lal!"},
            {"szoveg.avi", "Hiba a file megnyitásakor!", "Valami nincs rendben a file-lal!"},
            {"lassu.avi", "Ehhez a file-hoz nem tudok FPS-t rendelni!", ""},
            // Rates the box cannot hold whole, and one that comes to 0.
            {"milliard.avi", "Ehhez a file-hoz nem tudok FPS-t rendelni!", ""},
            {"legtobb.avi", "Ehhez a file-hoz nem tudok FPS-t rendelni!", ""},
            {"nulla.avi", "Ehhez a file-hoz nem tudok FPS-t rendelni!", ""},
        };
        for (const Bad& b : bad) {
            SCOPED_TRACE(b.file);
            InAviWindow(editor, [&](TAviKi* window) {
                ClickFile(window, QString::fromUtf8(b.file));
                BoxSeen seen;
                UiScript answer;
                // The failure box is answered with its Bok button, and its caption and two lines
                // are recorded in seen.
                answer.OnModal<TKiszoveg>(ProgramTest::Answer(&TKiszoveg::Bok, &seen));
                answer.Run([window] { Click(window->Bmegnyitas); });
                EXPECT_EQ(seen.caption, "Sikertlen kísérlet!");
                EXPECT_EQ(seen.line1, QString::fromUtf8(b.line1));
                EXPECT_EQ(seen.line2, QString::fromUtf8(b.line2));
                // The short wait gives a wrongly closing window time to close before its
                // visibility is checked.
                QTest::qWait(20);
                EXPECT_TRUE(window->isVisible());
                EXPECT_TRUE(window->Bmegnyitas->isEnabled());
                // Esc closes the window.
                QTest::keyClick(window->filelistbox2, Qt::Key_Escape);
            });
            EXPECT_EQ(editor->cbFps->currentText(), before);
        }
        // The unreadable files left FpsText alone; the one-digit rate took
        // the box's text.
        EXPECT_EQ(FpsText, before);
    });
}

TEST_F(AviWindowTest, FilmRoleHandsTheChosenFileOver)
{
    InEditor([this](TFelirat*) {
        QStringList opened;
        // The film command is replaced so the chosen path is recorded instead of a film being
        // opened. Closing the window ends the modal step.
        AviWindow()->openFilm = [&opened] {
            opened << AviKi->ChosenPath();
            AviKi->close();
        };
        UiScript script;
        script.OnModal<TAviKi>([](TAviKi* window) {
            EXPECT_EQ(window->windowTitle(), "Film megnyitása");
            EXPECT_TRUE(window->BopenFilm->isVisible());
            EXPECT_FALSE(window->BopenFilm->isEnabled());
            EXPECT_FALSE(window->Bmegnyitas->isVisible());
            ClickFile(window, "pal.avi");
            EXPECT_TRUE(window->BopenFilm->isEnabled());
            Click(window->BopenFilm);
        });
        script.Run(
            [this] { ShowAviWindow(QStringLiteral("megnyitas"), QStringLiteral("Film megnyitása"), files_.path()); });
        EXPECT_EQ(opened, QStringList{files_.filePath("pal.avi")});

        // A double click runs the same command.
        script.OnModal<TAviKi>([](TAviKi* window) { ClickFile(window, "film.avi", true); });
        // This time no folder is passed, yet film.avi is still listed, and its full path inside
        // the fixture folder is what gets handed over.
        script.Run([] { ShowAviWindow(QStringLiteral("megnyitas"), QStringLiteral("Film megnyitása"), {}); });
        EXPECT_EQ(opened.size(), 2);
        EXPECT_EQ(opened.back(), files_.filePath("film.avi"));
        // The hook captures the local opened list by reference, so it is cleared before that list
        // goes out of scope.
        AviKi->openFilm = nullptr;
    });
}

} // namespace
} // namespace sarvo::test
