// The save-as dialog: what can be typed, the name from the list, the
// hand-over to each caller and the overwrite question.
#include "filewindows.h"

#include "editor/filebrowser.h"
#include "editor/fileneve.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

namespace sarvo::test {
namespace {

// Each test starts from the editor as caller, with target subtitle "1", an old path
// "/régi/film.srt", editor notation "Time" and MentM1 off. That way a cancelled dialog can be seen
// leaving the path and the menu item as they were, and an accepted one can be seen changing both.
class SaveAsDialog : public FileWindowsTest {
protected:
    void SetUp() override
    {
        FileWindowsTest::SetUp();
        App().NameDialogCaller = QStringLiteral("Felirat");
        App().TargetSubtitle = QStringLiteral("1");
        App().SubtitlePath = QStringLiteral("/régi/film.srt");
        Felirat->beosztas->setCurrentText(QStringLiteral("Time"));
        Felirat->MentM1->setEnabled(false);
    }

    /// Asks for a name in notation, running step inside the dialog, and
    /// returns AskName's result.
    static bool Ask(const QString& notation, const std::function<void(TFileneve*)>& step)
    {
        // Starts true, so an expectation of false passes only when AskName itself returned false.
        bool result = true;
        UiScript script;
        // The step has to be registered before Run, because AskName opens the dialog modally and
        // only the script can act inside it.
        script.OnModal<TFileneve>(step);
        script.Run([&] { result = Fileneve->AskName(notation); });
        return result;
    }

    static void Type(TFileneve* dialog, const QString& text)
    {
        // Clearing first makes the typed text replace a name left by a list click. keyClicks sends
        // the text through the same input filtering that a user's typing meets, which setText
        // would bypass.
        dialog->e1->clear();
        QTest::keyClicks(dialog->e1, text);
    }
};

TEST_F(SaveAsDialog, ShowsTheDirectoryAndFiltersByNotation)
{
    struct Case {
        const char* notation;
        const char* filter;
        QStringList files;
    };
    // Order matters: the empty notation follows "Frame", so it shows that an unrecognised notation
    // keeps the *.sub filter from the case before it. The lists show that matching ignores case
    // (B.SRT) and leaves out the hidden file, notes.txt and files in subdirectories.
    const Case cases[] = {
        {"Time", "Feliratok (*.srt)", {"a.srt", "B.SRT"}},
        {"Frame", "Feliratok (*.sub)", {"c.sub"}},
        {"", "Feliratok (*.sub)", {"c.sub"}}, // any other value keeps the last filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notation);
        const bool taken = Ask(QString::fromLatin1(c.notation), [&](TFileneve* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "File nevének megadása");
            EXPECT_EQ(dialog->frameGeometry().size(), QSize(511, 424));
            EXPECT_EQ(dialog->flb->geometry(), QRect(247, 24, 218, 241));
            EXPECT_EQ(dialog->Bok->geometry(), QRect(208, 344, 75, 25));
            // SaveCancelled is already true while the dialog waits, so every way out other than an
            // accepted name leaves it set.
            EXPECT_TRUE(App().SaveCancelled);
            EXPECT_FALSE(dialog->Edit1->isVisible());
            EXPECT_EQ(dialog->Edit1->text(), c.notation);
            EXPECT_EQ(dialog->fcb->currentText(), c.filter);
            EXPECT_EQ(dialog->flb->Directory(), Dir());
            EXPECT_EQ(Texts(dialog->flb), c.files);
            EXPECT_EQ(dialog->e1->text(), "");
            EXPECT_FALSE(dialog->Bok->isEnabled());
            Click(dialog->Button1);
        });
        EXPECT_FALSE(taken);
    }
}

// Separators and dots typed one by one are dropped: "a.b/c\\d" becomes "abcd", and that is enough
// to enable Ok.
TEST_F(SaveAsDialog, NameStaysInsideTheDirectory)
{
    Ask(QStringLiteral("Time"), [](TFileneve* dialog) {
        QTest::keyClicks(dialog->e1, "a.b/c\\d");
        EXPECT_EQ(dialog->e1->text(), "abcd");
        EXPECT_TRUE(dialog->Bok->isEnabled());

        // Pasted text with a separator or a dot does not get in either.
        for (const char* pasted : {"../x", "y.srt", "p\\q"}) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
            dialog->e1->selectAll();
            QTest::keyClick(dialog->e1, Qt::Key_V, Qt::ControlModifier);
            // A character-by-character filter would have left "x", "ysrt" or "pq". The expected
            // text stays "abcd", so a paste that holds a forbidden character is refused whole.
            EXPECT_EQ(dialog->e1->text(), "abcd") << pasted;
        }

        dialog->e1->selectAll();
        QTest::keyClick(dialog->e1, Qt::Key_Delete);
        EXPECT_FALSE(dialog->Bok->isEnabled());
        QTest::keyClicks(dialog->e1, "   ");
        EXPECT_FALSE(dialog->Bok->isEnabled()); // blanks alone are no name
        // Escape leaves the dialog, and afterwards the cancel flag and the old path must both be
        // unchanged.
        QTest::keyClick(dialog->e1, Qt::Key_Escape);
    });
    EXPECT_TRUE(App().SaveCancelled);
    EXPECT_EQ(App().SubtitlePath, "/régi/film.srt");
}

TEST_F(SaveAsDialog, ListClickGivesTheNameWithoutExtension)
{
    // The file is made before Ask, so it is already in the list when the dialog reads the
    // directory.
    QFile dotted(Path("Film.2024.hu.srt"));
    ASSERT_TRUE(dotted.open(QIODevice::WriteOnly));
    dotted.close();
    Ask(QStringLiteral("Time"), [this](TFileneve* dialog) {
        ClickLine(dialog->flb, "B.SRT");
        // Only the extension is cut, whatever its case: "B.SRT" gives "B".
        EXPECT_EQ(dialog->e1->text(), "B");
        EXPECT_TRUE(dialog->Bok->isEnabled());

        // A double click in the directory list empties the name.
        DoubleClickLine(dialog->dlb, "alpha");
        EXPECT_EQ(dialog->e1->text(), "");
        EXPECT_FALSE(dialog->Bok->isEnabled());
        // Double clicking the directory's own name in dlb brings the file list back to Dir(), so
        // the later click finds the dotted file.
        DoubleClickLine(dialog->dlb, QFileInfo(Dir()).fileName());
        EXPECT_EQ(dialog->flb->Directory(), Dir());

        // A listed name keeps its dots and stays editable; typed dots are swallowed.
        ClickLine(dialog->flb, "Film.2024.hu.srt");
        // Only the last dot's part is cut: "Film.2024.hu.srt" gives "Film.2024.hu".
        EXPECT_EQ(dialog->e1->text(), "Film.2024.hu");
        QTest::keyClick(dialog->e1, Qt::Key_End);
        QTest::keyClick(dialog->e1, Qt::Key_Backspace);
        QTest::keyClicks(dialog->e1, ".x");
        // Backspace removes "u", the typed "." is swallowed and "x" is kept, giving
        // "Film.2024.hx".
        EXPECT_EQ(dialog->e1->text(), "Film.2024.hx");
        Click(dialog->Button1);
    });
}

TEST_F(SaveAsDialog, OkHandsThePathToTheCaller)
{
    struct Case {
        const char* caller;
        const char* target;
        const char* editorNotation;
        const char* notation;
        const char* expected; // path handed over, under the directory
        QString AppState::*path;
        QString AppState::*fileName;
    };
    // The extension follows the notation passed to AskName, not the editor's: "Forditas" with
    // editor "Time" gets .sub, and "dupla" with editor "Frame" gets .srt. The "dupla" caller has
    // null member pointers because its path goes to takeJoinPath.
    const Case cases[] = {
        {"Felirat", "1", "Time", "Time", "uj.srt", &AppState::SubtitlePath, &AppState::SubtitleFileName},
        {"Felirat", "2", "Frame", "Frame", "uj.sub", &AppState::SecondSubtitlePath, &AppState::SecondSubtitleFileName},
        {"Forditas", "1", "Time", "Frame", "uj.sub", &AppState::SubtitlePath, &AppState::SubtitleFileName},
        {"dupla", "1", "Frame", "Time", "uj.srt", nullptr, nullptr},
    };
    QString joinPath;
    // Set once for all cases; only the case with null member pointers reads joinPath.
    Fileneve->takeJoinPath = [&](const QString& path) { joinPath = path; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        App().NameDialogCaller = QString::fromLatin1(c.caller);
        App().TargetSubtitle = QString::fromLatin1(c.target);
        Felirat->beosztas->setCurrentText(QString::fromLatin1(c.editorNotation));
        Felirat->MentM1->setEnabled(false);
        const bool taken = Ask(QString::fromLatin1(c.notation), [](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "uj");
            // The first Return in the name only moves focus to Ok; the second, on Ok, accepts the
            // name.
            QTest::keyClick(dialog->e1, Qt::Key_Return); // to "Ok"
            EXPECT_EQ(dialog->focusWidget(), dialog->Bok);
            QTest::keyClick(dialog->Bok, Qt::Key_Return);
        });
        EXPECT_TRUE(taken);
        EXPECT_FALSE(App().SaveCancelled);
        EXPECT_FALSE(Fileneve->isVisible());
        // The accepted name turns MentM1 on, which SetUp and each case had turned off.
        EXPECT_TRUE(Felirat->MentM1->isEnabled());
        if (c.path != nullptr) {
            EXPECT_EQ(App().*c.path, Path(c.expected));
            EXPECT_EQ(App().*c.fileName, c.expected);
        } else {
            EXPECT_EQ(joinPath, Path(c.expected));
        }
    }
}

TEST_F(SaveAsDialog, ExistingFileIsOverwrittenOnlyAfterIgen)
{
    BoxSeen question;
    UiScript script;
    // Steps run in order of the modals: the dialog asks, the box answers "no", the dialog shows
    // again with the name kept, and after a second Ok the box answers "yes".
    script
        .OnModal<TFileneve>([](TFileneve* dialog) {
            ClickLine(dialog->flb, "a.srt");
            // SuppressBox is set, yet the overwrite question still appears.
            App().SuppressBox = true; // the question is put even then
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &question))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            EXPECT_EQ(dialog->e1->text(), "a");
            // After "no" nothing is handed over: the old path stays, the flag stays cancelled and
            // QuestionPurpose reads "nem".
            EXPECT_EQ(App().SubtitlePath, "/régi/film.srt");
            EXPECT_TRUE(App().SaveCancelled);
            EXPECT_EQ(App().QuestionPurpose, "nem");
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen));
    bool taken = false;
    script.Run([&] { taken = Fileneve->AskName(QStringLiteral("Time")); });

    EXPECT_EQ(question.caption, "Létező file");
    EXPECT_EQ(question.line1, "Már létezik a file!");
    EXPECT_EQ(question.line2, "Felülírjam?");
    EXPECT_EQ(Kiszoveg->KerdesI->isVisibleTo(Kiszoveg), true);
    EXPECT_TRUE(taken);
    EXPECT_FALSE(Fileneve->isVisible());
    EXPECT_EQ(App().SubtitlePath, Path("a.srt"));
    EXPECT_EQ(App().SubtitleFileName, "a.srt");
    EXPECT_FALSE(App().SaveCancelled);
    EXPECT_FALSE(SaveAsCloser);
}

TEST_F(SaveAsDialog, ExistingFileIsFoundWhereTheListDoesNotShowIt)
{
    struct Case {
        const char* name;
        const char* editorNotation;
        const char* notation;
        const char* typed;
        const char* later; // made after the list was read
    };
    const Case cases[] = {
        // The filter of the last showing (*.srt) hides c.sub, the target.
        {"hidden by the filter", "Frame", "", "c", nullptr},
        {"made after the list was read", "Time", "Time", "uj", "uj.srt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This first showing, closed at once, sets the filter the next showing keeps.
        Ask(QStringLiteral("Time"), [](TFileneve* dialog) { Click(dialog->Button1); });
        Felirat->beosztas->setCurrentText(QString::fromLatin1(c.editorNotation));
        BoxSeen question;
        UiScript script;
        script
            .OnModal<TFileneve>([&](TFileneve* dialog) {
                // The file is made while the dialog is open, after its list was read; the QFile
                // closes when the block ends.
                if (c.later != nullptr) {
                    QFile file(Path(c.later));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                }
                // Neither target is in the list, so the overwrite question can only come from
                // checking the disk.
                EXPECT_EQ(dialog->flb->findItems(QStringLiteral("*.sub"), Qt::MatchWildcard).size(), 0);
                EXPECT_EQ(dialog->flb->findItems(QStringLiteral("uj.srt"), Qt::MatchExactly).size(), 0);
                Type(dialog, QString::fromLatin1(c.typed));
                Click(dialog->Bok);
            })
            .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &question))
            .OnModal<TFileneve>([](TFileneve* dialog) { QTest::keyClick(dialog->flb, Qt::Key_Escape); });
        script.Run([&] { Fileneve->AskName(QString::fromLatin1(c.notation)); });
        EXPECT_EQ(question.line1, "Már létezik a file!");
        EXPECT_TRUE(App().SaveCancelled);
        EXPECT_EQ(App().SubtitlePath, "/régi/film.srt");
    }
}

TEST_F(SaveAsDialog, LeavingWithATypedNameHandsNothingOver)
{
    struct Way {
        const char* name;
        std::function<void(TFileneve*)> close;
    };
    // Five ways out with "uj" typed, each expected to return false and hand nothing over,
    // including a close from the title bar.
    const Way ways[] = {
        {"back button", [](TFileneve* d) { Click(d->Button1); }},
        {"Esc in the name", [](TFileneve* d) { QTest::keyClick(d->e1, Qt::Key_Escape); }},
        {"Esc in the file list", [](TFileneve* d) { QTest::keyClick(d->flb, Qt::Key_Escape); }},
        {"Esc on Ok", [](TFileneve* d) { QTest::keyClick(d->Bok, Qt::Key_Escape); }},
        {"title bar", [](TFileneve* d) { d->close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const bool taken = Ask(QStringLiteral("Time"), [&](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "uj");
            way.close(dialog);
        });
        EXPECT_FALSE(taken);
        EXPECT_FALSE(Fileneve->isVisible());
        EXPECT_TRUE(App().SaveCancelled);
        EXPECT_EQ(App().SubtitlePath, "/régi/film.srt");
        EXPECT_FALSE(Felirat->MentM1->isEnabled());
    }
}

} // namespace
} // namespace sarvo::test
