// The questions around leaving the editor and saving, answered as a user
// does: by a button, or by closing the question's window.
#include "editorclicks.h"
#include "filewindows.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "platform/rowtablemodel.h"
#include "shell/edition.h"
#include "shell/listwindows.h"
#include "subtitle/filetext.h"
#include "tools/cdjoin_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGuiApplication>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

namespace sarvo::test {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray kMain =
    EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő");
const QByteArray kSecond =
    EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo");

/// Closes a window as the window manager does: under X by Alt+F4 to the
/// active window, offscreen (no window manager) by the same close request.
void CloseLikeTheWindowManager(QWidget* window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The window manager makes the window the active one first, so that
        // the key reaches it and not the window behind it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const QString id = QString::number(window->winId());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id}),
                  0);
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")}), 0);
        // The window manager's close request arrives later: the next step
        // must not find this window still open.
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, 5000));
    } else {
        window->close();
    }
}

class SaveQuestions : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(films_.isValid());
        Write("film.srt", kMain);
        Write("masik.srt", kSecond);
        App().SubtitleDir = films_.path();
    }

    QString Film(const char* name) const { return films_.filePath(QString::fromUtf8(name)); }
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Film(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// The editor opens on a file, as from its command line.
    void StartWith(const char* name) { App().StartFile = Film(name); }

    /// Adds the editing of a row's text to a step: the row's text box gets
    /// a "!" at its end.
    static void EditRow(TFelirat* editor, int recNo)
    {
        ClickRow(editor, recNo);
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        QTest::keyClicks(editor->szoveg, "!");
        ASSERT_TRUE(SaveEnabled(editor));
    }

    /// "Másik felirat beolvasása" with masik.srt, then a "?" typed at the
    /// end of the first row's second text.
    static void LoadAndTypeSecond(UiScript& script, const std::function<void(TFelirat*)>& then)
    {
        script.OnModal<TFelirat>([then](TFelirat* editor) {
            // The open-file window opens beside the editor, not over it.
            editor->Masikfelirat->trigger();
            ASSERT_TRUE(Kereses->isVisible());
            OpenFromList(Kereses, QStringLiteral("masik.srt"));
            ASSERT_TRUE(editor->ds->isColumnVisible(4));
            ASSERT_FALSE(SaveEnabled(editor));
            ClickRow(editor, 1);
            ASSERT_EQ(editor->szoveg2->toPlainText(), "One");
            QTest::keyClick(editor->szoveg2, Qt::Key_End);
            QTest::keyClicks(editor->szoveg2, "?");
            ASSERT_EQ(editor->cds.table.valueAt(0, kSzoveg2), "One?");
            then(editor);
        });
    }

    QTemporaryDir films_;
};

// What the edit panel shows of a row: number, start, difference, end, text.
QStringList Panel(const TFelirat* editor)
{
    return {editor->Esorszam->text(), editor->kezdes->text(), editor->kulonbseg->text(), editor->befejezes->text(),
            editor->szoveg->toPlainText()};
}

// While a save's boxes and dialogs are up (the name dialog, its
// confirmation, the notation mismatch), the panel keeps showing the current
// row: emptied boxes look like lost text.
TEST_F(SaveQuestions, ThePanelKeepsShowingTheRowWhileASavesBoxIsUp)
{
    StartWith("film.srt");
    QStringList shown;
    int checked = 0;
    const auto same = [&shown, &checked] {
        EXPECT_EQ(Panel(Felirat), shown);
        ++checked;
    };
    UiScript script;
    script
        .OnModal<TFelirat>([&](TFelirat* editor) {
            ClickRow(editor, 2);
            shown = Panel(editor);
            ASSERT_EQ(shown.last(), "Kettő");
            ASSERT_FALSE(shown[1].isEmpty());
            Click(editor->BMMN); // "Mentés Más Néven"
        })
        .OnModal<TFileneve>([&](TFileneve* dialog) {
            same();
            QTest::keyClicks(dialog->e1, "uj");
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>([&](TKiszoveg* box) {
            EXPECT_EQ(box->szoveg->text(), "A file-t elmentettem!");
            same();
            Click(box->Bok);
        })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            EXPECT_EQ(Panel(editor), shown);
            // A frame-based subtitle under a time-based name: the save says
            // so, then asks for a name.
            editor->beosztas->setCurrentText(QStringLiteral("Frame"));
            emit editor->beosztas->activated(editor->beosztas->currentIndex());
            ClickRow(editor, 2);
            shown = Panel(editor);
            ASSERT_EQ(shown.last(), "Kettő");
            editor->Mentes1->trigger();
        })
        .OnModal<TKiszoveg>([&](TKiszoveg* box) {
            EXPECT_EQ(box->windowTitle(), "Eltérés!");
            same();
            Click(box->Bok);
        })
        .OnModal<TFileneve>([&](TFileneve* dialog) {
            same();
            Click(dialog->Button1); // "<<< Vissza"
        })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            EXPECT_EQ(Panel(editor), shown);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(checked, 4);
}

// The notation switch's refusal comes up over a panel that shows the row.
TEST_F(SaveQuestions, ThePanelKeepsShowingTheRowWhileTheSwitchRefuses)
{
    // Frame 999999999999 is past 99:59:59,999 at every rate.
    Write("nagy.sub", EncodeFileText(u"{0}{10}Egy\r\n{999999999999}{999999999999}Nagy"));
    StartWith("nagy.sub");
    QStringList shown;
    bool refused = false;
    UiScript script;
    script
        .OnModal<TFelirat>([&shown](TFelirat* editor) {
            ClickRow(editor, 2);
            shown = Panel(editor);
            ASSERT_EQ(shown.last(), "Nagy");
            editor->beosztas->setCurrentText(QStringLiteral("Time"));
            emit editor->beosztas->activated(editor->beosztas->currentIndex());
        })
        .OnModal<TKiszoveg>([&](TKiszoveg* box) {
            refused = true;
            EXPECT_EQ(Panel(Felirat), shown) << box->szoveg->text().toStdString();
            Click(box->Bok);
        })
        .OnModal<TFelirat>([&shown](TFelirat* editor) {
            EXPECT_EQ(editor->beosztas->currentText(), "Frame");
            EXPECT_EQ(Panel(editor), shown);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_TRUE(refused);
}

// The close question closed by the window manager instead of a button leaves
// the editor open with its changes; "Nem" afterwards discards them.
TEST_F(SaveQuestions, CloseQuestionClosedWithoutAnswerKeepsTheEditorOpen)
{
    StartWith("film.srt");
    BoxSeen question;
    bool stayed = false;
    UiScript script;
    script
        .OnModal<TFelirat>([&](TFelirat* editor) {
            EditRow(editor, 1);
            editor->Kilepes1->trigger(); // Ctrl+E
            stayed = editor->isVisible();
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(SaveEnabled(editor));
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Egy!");
            EXPECT_EQ(Bytes(App().SubtitlePath), kMain);
            // Asked again once the first question is over, "Nem" discards.
            UiScript again;
            again.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse));
            again.Run([editor] { editor->Kilepes1->trigger(); });
        })
        .OnModal<TKiszoveg>([&](TKiszoveg* box) {
            question = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
            CloseLikeTheWindowManager(box);
        });
    script.Run([this] { ShowMainMenu(); });

    EXPECT_TRUE(stayed);
    EXPECT_EQ(question.caption, "A felirat mentése!");
    EXPECT_EQ(question.line1, "A felirat módosítva lett!");
    EXPECT_EQ(Bytes(Film("film.srt")), kMain);
    EXPECT_FALSE(Felirat->isVisible());
}

// Every way of leaving the editor asks about a typed second text; "Igen"
// saves it through "Másik felirat mentése", "Nem" lets it go.
TEST_F(SaveQuestions, LeavingTheEditorAsksAboutSecondSubtitleEdits)
{
    struct Case {
        const char* name;
        std::function<void(TFelirat*)> leave;
        bool yes;
    };
    std::vector<Case> cases = {
        {"Ctrl+E", [](TFelirat* e) { e->Kilepes1->trigger(); }, true},
        {"Esc in the grid", [](TFelirat* e) { QTest::keyClick(e->racs, Qt::Key_Escape); }, true},
        {"Kilépés", [](TFelirat* e) { Click(e->Bki); }, false},
    };
    if constexpr (kFullEdition)
        cases.push_back({"Vissza a főmenübe", [](TFelirat* e) { Click(e->Bvissza); }, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        QFile::remove(Film("masodik.srt"));
        StartWith("film.srt");
        BoxSeen question;
        UiScript script;
        LoadAndTypeSecond(script, [&c](TFelirat* editor) { c.leave(editor); });
        script.OnModal<TKiszoveg>(Answer(c.yes ? &TKiszoveg::Bigen : &TKiszoveg::Bmegse, &question));
        if (c.yes) {
            script.OnModal<TFileneve>([](TFileneve* dialog) {
                QTest::keyClicks(dialog->e1, "masodik");
                Click(dialog->Bok);
            });
        }
        script.Run([this] { ShowMainMenu(); });

        EXPECT_EQ(question.line1, "A másik felirat módosítva lett!");
        EXPECT_EQ(question.line2, "Elmenti?");
        EXPECT_FALSE(Felirat->isVisible());
        EXPECT_EQ(Bytes(Film("film.srt")), kMain);
        if (c.yes) {
            EXPECT_EQ(Bytes(Film("masodik.srt")), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nOne?\r\n\r\n"
                                                                 u"2\r\n00:00:03,000 --> 00:00:04,000\r\nTwo"));
        } else {
            EXPECT_FALSE(QFile::exists(Film("masodik.srt")));
        }
        EXPECT_EQ(Bytes(Film("masik.srt")), kSecond);
    }
}

// Both subtitles changed: one question names both, and "Igen" saves both.
TEST_F(SaveQuestions, OneQuestionSavesBothSubtitles)
{
    StartWith("film.srt");
    BoxSeen question;
    UiScript script;
    LoadAndTypeSecond(script, [](TFelirat* editor) {
        EditRow(editor, 2);
        editor->Kilepes1->trigger();
    });
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &question)).OnModal<TFileneve>([](TFileneve* dialog) {
        QTest::keyClicks(dialog->e1, "masodik");
        Click(dialog->Bok);
    });
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(question.line1, "A felirat és a másik felirat is módosítva lett!");
    EXPECT_FALSE(Felirat->isVisible());
    EXPECT_TRUE(Bytes(Film("film.srt")).endsWith(EncodeFileText(u"Kettő!")));
    EXPECT_TRUE(Bytes(Film("masodik.srt")).contains("One?"));
}

// A join replaces the table: a typed second text is asked about first.
TEST_F(SaveQuestions, JoinAsksAboutSecondSubtitleEdits)
{
    Write("x cd1.srt", kMain);
    Write("x cd2.srt", kMain);
    StartWith("film.srt");
    BoxSeen question;
    UiScript script;
    LoadAndTypeSecond(script, [](TFelirat* editor) {
        Click(editor->RB12);
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        ASSERT_TRUE(editor->Bvegre21->isEnabled());
        Click(editor->Bvegre21);
        EXPECT_EQ(editor->cds.table.recordCount(), 4);
        Click(editor->Bki);
    });
    script
        .OnModal<TCd2cd1>([](TCd2cd1* dialog) {
            DoubleClickLine(dialog->filelistbox, "x cd1.srt");
            DoubleClickLine(dialog->filelistbox, "x cd2.srt");
            Click(dialog->Bervenyesit);
        })
        .OnModal<TErtek2cd>([](TErtek2cd* dialog) {
            dialog->Edit2->clear();
            QTest::keyClicks(dialog->Edit2, "00:01:00,000");
            Click(dialog->Btalloz);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "x");
            Click(dialog->Bok);
        })
        .OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->B2ervenyesit); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &question))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "masodik");
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok)); // "A file-t elmentettem!" of the join
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(question.line1, "A másik felirat módosítva lett!");
    EXPECT_TRUE(Bytes(Film("masodik.srt")).contains("One?"));
    EXPECT_TRUE(QFile::exists(Film("x.srt")));
}

// Rows without times are left out of the file only after a question that
// names them; "Nem" keeps the old file and the unsaved mark.
TEST_F(SaveQuestions, SavingAsksBeforeRowsWithoutTimesAreLeftOut)
{
    const QByteArray stray =
        EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n2\r\n\r\nárva\r\n\r\n3\r\n00:00:03,000 --> "
                       u"00:00:04,000\r\nHárom");
    Write("film.srt", stray);
    StartWith("film.srt");
    BoxSeen refused;
    BoxSeen accepted;
    UiScript script;
    script.OnModal<THibaki>([](THibaki* list) { Click(list->Button1); })
        .OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 3);
            EXPECT_EQ(editor->ds->rowCount(), 3) << "the grid shows the row without times";
            EXPECT_EQ(editor->cds.table.valueAt(1, kKezdes), "");
            EditRow(editor, 3);
            editor->Mentes1->trigger();
            EXPECT_TRUE(SaveEnabled(editor));
            editor->Mentes1->trigger();
            EXPECT_FALSE(SaveEnabled(editor));
            Click(editor->Bki);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &refused))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &accepted));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(refused.caption, "Kimaradó sorok!");
    EXPECT_EQ(refused.line1, "Kezdő vagy befejező idő nélkül nem kerül a file-ba a következő sor: 2.");
    EXPECT_EQ(accepted.line1, refused.line1);
    EXPECT_EQ(Bytes(Film("film.srt")), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                                      u"2\r\n00:00:03,000 --> 00:00:04,000\r\nHárom!"));
}

// A NUL byte inside a line is a character of the line like any other: the
// rest of the line is shown and saved.
TEST_F(SaveQuestions, ANulByteKeepsTheRestOfItsLine)
{
    const QByteArray timing1 = "1\r\n00:00:01,000 --> 00:00:02,000\r\nE";
    const QByteArray timing2 = "\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nKetto";
    const QByteArray withNul = timing1 + '\0' + "gy" + timing2;
    Write("film.srt", withNul);
    StartWith("film.srt");
    QString shown;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        ClickRow(editor, 1);
        shown = editor->szoveg->toPlainText();
        EXPECT_EQ(editor->ds->index(0, 3).data().toString().size(), 4);
        EditRow(editor, 2);
        editor->Mentes1->trigger();
        ClickRow(editor, 1);
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        QTest::keyClicks(editor->szoveg, "!");
        editor->Mentes1->trigger();
        Click(editor->Bki);
    });
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(shown.size(), 4);
    EXPECT_EQ(Bytes(Film("film.srt")), timing1 + '\0' + "gy!" + timing2 + '!');
}

// The read of this frame-based file stops at its third line, which is no
// frame line: the table holds the first two rows only.
const QByteArray kStopsAtThirdRow = EncodeFileText(u"{1}{2}Egy\r\n{3}{4}Kettő\r\nHárom\r\n{5}{6}Négy\r\n");

// A subtitle read only in part is never written over its own file: Ctrl+S
// and the close question's "Igen" ask for another name and refuse the
// file's own before asking whether to overwrite it, and "Mentés Más Néven"
// writes another file.
TEST_F(SaveQuestions, APartlyLoadedSubtitleIsSavedOnlyUnderAnotherName)
{
    Write("csonka.sub", kStopsAtThirdRow);
    StartWith("csonka.sub");
    BoxSeen stopped;
    BoxSeen why;
    BoxSeen refused;
    BoxSeen saved;
    auto typeName = [](const char* name) {
        return [name](TFileneve* dialog) {
            dialog->e1->clear();
            QTest::keyClicks(dialog->e1, name);
            Click(dialog->Bok);
        };
    };
    UiScript script;
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &stopped))
        .OnModal<TFelirat>([&](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 2);
            EditRow(editor, 2);
            editor->Mentes1->trigger(); // Ctrl+S
            EXPECT_TRUE(SaveEnabled(editor));
            EXPECT_EQ(Bytes(Film("csonka.sub")), kStopsAtThirdRow);
            editor->Kilepes1->trigger();
            EXPECT_TRUE(editor->isVisible());
            EXPECT_TRUE(SaveEnabled(editor));
            EXPECT_EQ(Bytes(Film("csonka.sub")), kStopsAtThirdRow);
            Click(editor->BMMN);
            EXPECT_FALSE(SaveEnabled(editor));
            EXPECT_EQ(editor->Efilenev->text(), "egesz.sub");
            Click(editor->Bki);
        })
        // Ctrl+S: why a name is asked for; the file's own name is refused at
        // once, before any overwrite question, and the dialog stays open.
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &why))
        .OnModal<TFileneve>(typeName("csonka"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &refused))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        // The close question's "Igen": the same box, then back from the name.
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        // "Mentés Más Néven" under another name.
        .OnModal<TFileneve>(typeName("egesz"))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved));
    script.Run([this] { ShowMainMenu(); }, 20000);

    EXPECT_EQ(stopped.line2, "Csak eddig tudtam betölteni a file-t!");
    EXPECT_EQ(why.caption, "Mentés");
    EXPECT_EQ(why.line1, "A file-t csak részben tudtam betölteni,");
    EXPECT_EQ(why.line2, "ezért csak más néven mentheti el!");
    EXPECT_EQ(refused.caption, "Mentés");
    EXPECT_EQ(refused.line1, "Ezt a file-t csak részben tudtam betölteni!");
    EXPECT_EQ(refused.line2, "Nem írom felül, kérem adjon meg más nevet!");
    EXPECT_EQ(saved.line1, "A file-t elmentettem!");
    EXPECT_EQ(Bytes(Film("csonka.sub")), kStopsAtThirdRow);
    EXPECT_EQ(Bytes(Film("egesz.sub")), EncodeFileText(u"{1}{2}Egy\r\n{3}{4}Kettő!"));
    EXPECT_FALSE(Felirat->isVisible());
}

// Another second subtitle over a typed second text: the close question
// first. "Igen" saves the text through "Másik felirat mentése", "Nem" lets
// it go, and closing the question loads nothing and keeps the text.
TEST_F(SaveQuestions, AnotherSecondSubtitleAsksTheCloseQuestionFirst)
{
    enum class Reply { Yes, No, Closed };
    const QByteArray third = EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nUno\r\n\r\n"
                                            u"2\r\n00:00:03,000 --> 00:00:04,000\r\nDos");
    struct Case {
        const char* name;
        Reply reply;
        const char* firstSecondText;
    };
    const Case cases[] = {
        {"Igen", Reply::Yes, "Uno"},
        {"Nem", Reply::No, "Uno"},
        {"closed", Reply::Closed, "One?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        QFile::remove(Film("masodik.srt"));
        Write("harmadik.srt", third);
        StartWith("film.srt");
        BoxSeen question;
        QString firstSecondText;
        UiScript script;
        LoadAndTypeSecond(script, [&](TFelirat* editor) {
            editor->Masikfelirat->trigger();
            ASSERT_TRUE(Kereses->isVisible());
            OpenFromList(Kereses, QStringLiteral("harmadik.srt"));
            firstSecondText = editor->cds.table.valueAt(0, kSzoveg2);
            EXPECT_EQ(App().SubtitlePath, Film("film.srt"));
            EXPECT_FALSE(SaveEnabled(editor));
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        if (c.reply == Reply::Closed) {
            script.OnModal<TKiszoveg>([&question](TKiszoveg* box) {
                question = {box->windowTitle(), box->szoveg->text(), box->szoveg2->text()};
                CloseLikeTheWindowManager(box);
            });
        } else {
            script.OnModal<TKiszoveg>(
                Answer(c.reply == Reply::Yes ? &TKiszoveg::Bigen : &TKiszoveg::Bmegse, &question));
        }
        if (c.reply == Reply::Yes) {
            script.OnModal<TFileneve>([](TFileneve* dialog) {
                QTest::keyClicks(dialog->e1, "masodik");
                Click(dialog->Bok);
            });
        }
        script.Run([this] { ShowMainMenu(); });

        EXPECT_EQ(question.caption, "A felirat mentése!");
        EXPECT_EQ(question.line1, "A másik felirat módosítva lett!");
        EXPECT_EQ(firstSecondText, QString::fromUtf8(c.firstSecondText));
        EXPECT_EQ(QFile::exists(Film("masodik.srt")), c.reply == Reply::Yes);
        if (c.reply == Reply::Yes) {
            EXPECT_TRUE(Bytes(Film("masodik.srt")).contains("One?"));
        }
        EXPECT_EQ(Bytes(Film("film.srt")), kMain);
        EXPECT_EQ(Bytes(Film("masik.srt")), kSecond);
        EXPECT_EQ(Bytes(Film("harmadik.srt")), third);
    }
}

} // namespace
} // namespace sarvo::test
