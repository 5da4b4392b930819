// The edit panel as a user meets it: edits under a row filter, the end value
// retyped in part, the row-text clipboard of the grid, the selected place of
// the text box's commands, the leading-break option of the clean-up buttons
// and a row far too long for the text box.
#include "editorclicks.h"
#include "programfixture.h"
#include "whenmodal.h"

#include "editor/panellogic.h"
#include "shell/newsubtitle.h"
#include "subtitle/filetext.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTextEdit>

#include <string>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo::test {
namespace {

/// A time-based file of one-second rows, one text each ("|" between lines).
QString TimeFile(const QStringList& texts)
{
    QString file;
    for (int i = 0; i < texts.size(); ++i) {
        QString text = texts[i];
        text.replace(u'|', QStringLiteral("\r\n"));
        file += QStringLiteral("%1\r\n00:00:%2,000 --> 00:00:%2,900\r\n%3\r\n\r\n")
                    .arg(i + 1)
                    .arg(2 * i + 1, 2, 10, QLatin1Char('0'))
                    .arg(text);
    }
    return file;
}

std::vector<std::string> Texts(const TFelirat* editor)
{
    std::vector<std::string> out;
    const RowTable& t = editor->cds.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out.push_back(t.valueAt(row, kSzoveg).toStdString());
    return out;
}

/// Chooses an item of the row filter box from its list (the threshold item
/// takes its text when the list opens) and clicks the first row shown.
void ChooseFilter(TFelirat* editor, int index)
{
    QComboBox* box = editor->CBszures;
    box->showPopup();
    box->setCurrentIndex(index);
    box->hidePopup();
    ClickRow(editor, 1);
}

/// Enter, sent where the keyboard focus is, as the keyboard does.
void PressEnter(QWidget* expected)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, expected) << (focus ? focus->objectName().toStdString() : "no focus");
    QTest::keyClick(focus, Qt::Key_Return);
}

/// Double-clicks the characters of a value box before position `at`, which
/// selects the group of digits there, as a mouse does.
void DoubleClickAt(QLineEdit* edit, int at)
{
    int x = 0;
    while (x < edit->width() && edit->cursorPositionAt(QPoint(x, edit->height() / 2)) < at)
        ++x;
    QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(x - 2, edit->height() / 2));
}

class EditPanel : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        App().SubtitleDir = dir_.path();
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// Starts the program with a file on the command line, runs the steps in
    /// the editor and leaves without saving.
    void InEditor(const char* name, const QString& text, const std::function<void(TFelirat*)>& steps)
    {
        Write(name, EncodeFileText(text));
        App().StartFile = Path(name);
        UiScript script;
        script.OnModal<TFelirat>([steps](TFelirat* editor) {
            steps(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
        script.Run([this] { ShowMainMenu(); }, 60000);
    }

    QTemporaryDir dir_;
};

// --- edits under a row filter ----------------------------------------------------

const QString kLongA = QString(38, u'A');
const QString kFourth = QStringLiteral("Első sor|") + QString(40, u'B') + QStringLiteral("|Harmadik sor");

TEST_F(EditPanel, AnEditStaysWithTheRowItWasTypedInto)
{
    struct Case {
        const char* what;
        QStringList texts;
        int filter; // item of the filter box
        std::function<void(TFelirat*)> edit;
        std::vector<std::string> want;
    };
    const auto backspaces = [](int count) {
        return [count](TFelirat* editor) {
            QTest::keyClick(editor->szoveg, Qt::Key_End, Qt::ControlModifier);
            for (int i = 0; i < count; ++i)
                QTest::keyClick(editor->szoveg, Qt::Key_Backspace);
        };
    };
    const Case cases[] = {
        {"long line shortened",
         {kLongA, "Rövid", "Más", kFourth},
         4,
         backspaces(2),
         {QString(36, u'A').toStdString(), "Rövid", "Más", kFourth.toStdString()}},
        {"third line taken away",
         {"Egy|Kettő|H", "Rövid", "Három|sora|van"},
         3,
         backspaces(2),
         {"Egy|Kettő", "Rövid", "Három|sora|van"}},
        {"empty row typed into",
         {"Első", "", "Harmadik", ""},
         1,
         [](TFelirat* editor) { QTest::keyClicks(editor->szoveg, "abc"); },
         {"Első", "abc", "Harmadik", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        ProgramTest::SetUp();
        App().SubtitleDir = dir_.path();
        InEditor("szures.srt", TimeFile(c.texts), [&c](TFelirat* editor) {
            ChooseFilter(editor, c.filter);
            ASSERT_TRUE(editor->cds.table.filtered());
            const int edited = editor->cds.table.currentRow();
            c.edit(editor);
            EXPECT_EQ(Texts(editor), c.want);
            EXPECT_EQ(editor->cds.table.currentRow(), edited);
            EXPECT_EQ(MemoTextToBar(editor->szoveg->toPlainText()).toStdString(), c.want[size_t(edited)]);
        });
    }
}

TEST_F(EditPanel, TimesSetUnderARowFilterGoToTheRowShown)
{
    InEditor("szures.srt", TimeFile({kLongA, "Rövid", "Más", kFourth}), [](TFelirat* editor) {
        ChooseFilter(editor, 4);
        QTest::keyClick(editor->szoveg, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(editor->szoveg, Qt::Key_Backspace);
        Retype(editor->kezdes, QStringLiteral("00:00:03,100"));
        Click(editor->Bertek);
        EXPECT_EQ(Rows(editor),
                  (std::vector<std::string>{"00:00:03,100-00:00:01,900 " + QString(37, u'A').toStdString(),
                                            "00:00:03,000-00:00:03,900 Rövid", "00:00:05,000-00:00:05,900 Más",
                                            "00:00:07,000-00:00:07,900 " + kFourth.toStdString()}));

        // Moving on lets the filter take the row out of the grid.
        QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(editor->cds.table.recordCount(), 1);
        EXPECT_EQ(editor->cds.table.currentRow(), 3);
        EXPECT_EQ(editor->kezdes->text(), "00:00:07,000");
        EXPECT_EQ(MemoTextToBar(editor->szoveg->toPlainText()), kFourth);
    });
}

// --- the end value retyped in part -----------------------------------------------

TEST_F(EditPanel, AnEndChangedInPartIsStored)
{
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> change;
    };
    const Case cases[] = {
        {"typed over the selection", [](QLineEdit* edit) { QTest::keyClicks(edit, "500"); }},
        {"pasted over the selection",
         [](QLineEdit* edit) {
             QGuiApplication::clipboard()->setText(QStringLiteral("500"));
             QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        ProgramTest::SetUp();
        App().SubtitleDir = dir_.path();
        InEditor("vege.srt", TimeFile({"Első", "Második"}), [&c](TFelirat* editor) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor)); // keys go to the active window
            QLineEdit* end = editor->befejezes;
            ASSERT_EQ(end->text(), "00:00:01,900");
            end->setFocus();
            DoubleClickAt(end, 11);
            ASSERT_EQ(end->selectedText(), "900");
            c.change(end);
            EXPECT_EQ(end->text(), "00:00:01,500");
            EXPECT_TRUE(editor->Bertek->isEnabled());
            PressEnter(end);
            PressEnter(editor->Bertek);
            EXPECT_EQ(Rows(editor)[0], "00:00:01,000-00:00:01,500 Első");
            EXPECT_FALSE(editor->Bertek->isEnabled());
            EXPECT_TRUE(SaveEnabled(editor));
        });
    }
}

// --- the grid's row-text clipboard ---------------------------------------------------

TEST_F(EditPanel, GridPasteIsOfferedOnlyAfterACutOrACopy)
{
    const auto check = [](TFelirat* editor) {
        EXPECT_FALSE(editor->Beillesztes->isEnabled());
        const QString before = editor->cds.table.value(kSzoveg);
        editor->Beillesztes->trigger();
        EXPECT_EQ(editor->cds.table.value(kSzoveg), before);
        EXPECT_FALSE(SaveEnabled(editor));

        editor->Masolas->trigger();
        EXPECT_TRUE(editor->Beillesztes->isEnabled());
    };

    // A file on the command line.
    InEditor("sorok.srt", TimeFile({"Első", "Második"}), [&check](TFelirat* editor) {
        check(editor);
        QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier);
        editor->Beillesztes->trigger();
        EXPECT_EQ(Texts(editor), (std::vector<std::string>{"Első", "Első"}));
    });

    // The first new subtitle after the start.
    TearDown();
    ProgramTest::SetUp();
    ShowMainMenu();
    UiScript script;
    script.OnModal<TUjFelirat>([](TUjFelirat* dialog) { Click(dialog->Button1); })
        .OnModal<TFelirat>([&check](TFelirat* editor) {
            editor->Bmentes->setEnabled(false); // a new subtitle counts as changed
            editor->Mentes1->setEnabled(false);
            check(editor);
            editor->Cbki->setChecked(true);
            Click(editor->Bki);
        });
    script.Run([] { Click(FoForm->BitBtn2); });
}

// --- the text box's commands act on the selected place -----------------------------

TEST_F(EditPanel, SelectionCommandsActWhereTheSelectionIs)
{
    struct Case {
        QAction* TFelirat::*item;
        const char* want;
    };
    const Case cases[] = {
        {&TFelirat::kszd, "alma körte <i>alma</i>"},
        {&TFelirat::kszv, "alma körte <b>alma</b>"},
        {&TFelirat::ksza, "alma körte <u>alma</u>"},
        {&TFelirat::SzPK, "alma körte "},
    };
    InEditor("alma.srt", TimeFile({"alma körte alma"}), [&cases](TFelirat* editor) {
        for (const Case& c : cases) {
            QAction* item = editor->*c.item;
            SCOPED_TRACE(item->text().toStdString());
            QTextCursor cursor = editor->szoveg->textCursor();
            cursor.setPosition(11);
            cursor.setPosition(15, QTextCursor::KeepAnchor);
            editor->szoveg->setTextCursor(cursor);
            ChooseFromMenu(editor->szoveg->viewport(), editor->SzovegPop, item);
            EXPECT_EQ(Texts(editor), std::vector<std::string>{c.want});
            editor->utsomod->trigger();
            ASSERT_EQ(Texts(editor), std::vector<std::string>{"alma körte alma"});
        }
    });
}

// --- the leading-break option of the clean-up buttons -------------------------------

TEST_F(EditPanel, CleanUpFollowsTheLeadingBreakOptionAsItIsNow)
{
    // The option is set, a key is released in another row (which stores that
    // row with the option), then the option is set otherwise and a clean-up
    // button runs.
    struct Case {
        bool atKeyRelease;
        bool atCommand;
        const char* want;
    };
    const Case cases[] = {
        {false, true, "Szia, te"},
        {true, false, "|Szia, te"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atCommand);
        TearDown();
        ProgramTest::SetUp();
        App().SubtitleDir = dir_.path();
        InEditor("tores.sub", QStringLiteral("{0}{10}|Szia,te\r\n{20}{30}Masodik"), [&c](TFelirat* editor) {
            ASSERT_EQ(Texts(editor), (std::vector<std::string>{"|Szia,te", "Masodik"}));
            editor->CBfosortores->setChecked(c.atKeyRelease);
            QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(editor->szoveg, Qt::Key_End);
            editor->CBfosortores->setChecked(c.atCommand);
            editor->cds.table.first();
            WhenModalOpens([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            Click(qobject_cast<QPushButton*>(editor->Component("Bvesszopont")));
            EXPECT_EQ(Texts(editor), (std::vector<std::string>{c.want, "Masodik"}));
        });
    }
}

// --- a row too long for the text box --------------------------------------------------

TEST_F(EditPanel, ARowTooLongForTheTextBoxIsKeptWhole)
{
    // A SubViewer-style cue of 20000 lines, far beyond what a subtitle holds.
    constexpr int kLines = 20000;
    QString cue;
    for (int i = 0; i < kLines; ++i)
        cue += QStringLiteral("ab[br]");
    const QString file = QStringLiteral("[INFORMATION]\r\n00:00:01.00,00:00:02.00\r\n") + cue
                         + QStringLiteral("\r\n\r\n00:00:03.00,00:00:04.00\r\nMasodik\r\n");
    QString whole;
    for (int i = 0; i < kLines; ++i)
        whole += QStringLiteral("ab|");
    InEditor("hosszu.srt", file, [&whole](TFelirat* editor) {
        ASSERT_EQ(editor->cds.table.recordCount(), 2);
        ASSERT_EQ(editor->cds.table.valueAt(0, kSzoveg), whole);
        // The box gets none of the text to lay out: it says why.
        EXPECT_TRUE(editor->szoveg->isReadOnly());
        EXPECT_LT(editor->szoveg->document()->characterCount(), 200);
        EXPECT_LT(editor->sordarab->text().size(), 80);
        EXPECT_TRUE(editor->sordarab->text().startsWith(QString::number(2 * kLines) + QStringLiteral(" betű")))
            << editor->sordarab->text().left(80).toStdString();
        // Nor does the grid's cell.
        EXPECT_LT(editor->ds->data(editor->ds->index(0, 3)).toString().size(), 2000);

        // Keys in the box leave the row as it was.
        QTest::keyClicks(editor->szoveg, "x");
        QTest::keyClick(editor->szoveg, Qt::Key_Backspace);
        EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), whole);

        // The next row is edited as usual, and the long one is saved whole.
        QTest::keyClick(editor->szoveg, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_FALSE(editor->szoveg->isReadOnly());
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        QTest::keyClicks(editor->szoveg, "!");
        EXPECT_EQ(editor->cds.table.valueAt(1, kSzoveg), "Masodik!");
        editor->Mentes1->trigger();
        EXPECT_FALSE(SaveEnabled(editor));
    });
    QFile saved(Path("hosszu.srt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString text = DecodeFileText(saved.readAll());
    EXPECT_EQ(text.count(QStringLiteral("\r\nab\r\n")), kLines); // overlapping: every line
    EXPECT_TRUE(text.contains(QStringLiteral("Masodik!")));
}

// The start and end boxes take a frame number as long as a row holds: Enter
// takes eleven digits as typed (a time text's completion is for times only)
// and "Értékek beállítása" stores the values whole.
TEST_F(EditPanel, FrameNumbersOfTwelveDigitsAreTypedWhole)
{
    InEditor("kocka.sub", QStringLiteral("{10}{20}Egy\r\n"), [](TFelirat* editor) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        editor->kezdes->setFocus();
        Retype(editor->kezdes, QStringLiteral("12345678901"));
        PressEnter(editor->kezdes);
        EXPECT_EQ(editor->kezdes->text(), "12345678901");
        EXPECT_EQ(editor->focusWidget(), static_cast<QWidget*>(editor->befejezes));
        Retype(editor->befejezes, QStringLiteral("123456789012"));
        EXPECT_EQ(editor->befejezes->text(), "123456789012");
        ASSERT_TRUE(editor->Bertek->isEnabled());
        Click(editor->Bertek);
        EXPECT_EQ(Rows(editor)[0], "12345678901-123456789012 Egy");
    });
}

} // namespace
} // namespace sarvo::test
