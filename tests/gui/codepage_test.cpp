// Letters the code page lacks (a UTF-8 file's) in the editor's other saves
// and readers: every reader lists the rows that hold them, and every save
// asks before it writes them as substitutes; "Nem" writes nothing.
#include "editorclicks.h"
#include "filewindows.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "shell/changelist.h"
#include "shell/listwindows.h"
#include "subtitle/filetext.h"
#include "tools/cdjoin_ui.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

namespace sarvo::test {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", so a comparison with expected bytes fails
    // with a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Put before the UTF-8 bytes of each file these tests write as UTF-8.
const QByteArray kMark = "\xEF\xBB\xBF";

// The UTF-8 bytes of a text.
QByteArray Utf8(const char16_t* text)
{
    return QString::fromUtf16(text).toUtf8();
}

// The lines of the list window as the user reads them.
QStringList ListLines(THibaki* list)
{
    QStringList lines;
    const QAbstractItemModel* model = list->LBhiba->model();
    for (int i = 0; i < model->rowCount(); ++i)
        lines << model->index(i, 0).data().toString();
    return lines;
}

QStringList Listed(int row, const QString& letters)
{
    // The four lines shown for one row: an empty line, the reason, the row counted from 1, and the
    // lacking letters with single blanks between them. Row 3 of kFourRows gives "Ș ș".
    return {QString(), QStringLiteral("Hiba oka: a kódlapban nem szereplő karakter"),
            QStringLiteral("Ebben a sorban fordult elő a hiba: ") + QString::number(row),
            QStringLiteral("A kódlapban nem szereplő karakterek: ") + letters};
}

class CodePage : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        App().SubtitleDir = files_.path();
    }

    void Write(const char* name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        // A file that cannot be opened for writing fails the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString Path(const char* name) const { return files_.filePath(QString::fromUtf8(name)); }

    static std::function<void(THibaki*)> ReadList(QStringList* lines)
    {
        // Keeps the list window's lines in *lines and closes it with Button1, so the run can go
        // on.
        return [lines](THibaki* list) {
            *lines = ListLines(list);
            Click(list->Button1);
        };
    }

    QTemporaryDir files_;
};

// Four rows of which only the third is listed as holding letters the code page lacks.
const char16_t* const kFourRows = u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                  u"2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n\r\n"
                                  u"3\r\n00:00:05,000 --> 00:00:06,000\r\nȘtefan ș\r\n\r\n"
                                  u"4\r\n00:00:07,000 --> 00:00:08,000\r\nNégy";

// "1 CD -> 2 CD" asks once, before either half is written.
TEST_F(CodePage, TheCdSplitAsksBeforeWritingEitherHalf)
{
    Write("utf8.srt", kMark + Utf8(kFourRows));
    App().StartFile = Path("utf8.srt");
    QStringList listed;
    BoxSeen no, yes, split;
    // Each flag starts at its failing value, so a step that never ran cannot pass.
    bool halvesAfterNo = true;
    UiScript script;
    script.OnModal<THibaki>(ReadList(&listed)).OnModal<TFelirat>([&](TFelirat* editor) {
        ASSERT_EQ(editor->cds.table.valueAt(2, kSzoveg), QStringLiteral("Ștefan ș"));
        // RB12 selects the split, and ClickRow makes row 3 the split point; the same row is picked
        // again for the second try.
        Click(editor->RB12);
        ClickRow(editor, 3);
        ASSERT_TRUE(editor->Bvegrehajt->isEnabled());
        Click(editor->Bvegrehajt); // "Nem"
        // Checked right after the declined question: neither half may exist yet, because the
        // question comes before either file is written.
        halvesAfterNo = QFile::exists(Path("utf8 cd1.srt")) || QFile::exists(Path("utf8 cd2.srt"));
        ClickRow(editor, 3);
        Click(editor->Bvegrehajt); // "Igen"
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    // The three boxes are answered in turn: Bmegse to the first question, Bigen to the second,
    // then Bok to the success box.
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &no))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &yes))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &split));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(listed, Listed(3, QStringLiteral("Ș ș")));
    EXPECT_EQ(no.caption, "Nem menthető karakter!");
    EXPECT_EQ(no.line1, "A file-ba nem írható karakter van a következő sorban: 3.");
    EXPECT_FALSE(halvesAfterNo);
    EXPECT_EQ(yes.line1, no.line1);
    EXPECT_EQ(split.caption, "Sikeres szétválasztás!");
    // The first half holds rows 1 and 2 unchanged. The second half starts from zero: row 3 moves
    // from 5,000–6,000 to 0,000–1,000 and row 4 from 7,000–8,000 to 2,000–3,000, with each lacking
    // letter written as one substitute byte.
    EXPECT_EQ(Bytes(Path("utf8 cd1.srt")), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                                          u"2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n\r\n"));
    EXPECT_EQ(Bytes(Path("utf8 cd2.srt")), QByteArray("1\r\n00:00:00,000 --> 00:00:01,000\r\n\x1Atefan \x1A\r\n\r\n"
                                                      "2\r\n00:00:02,000 --> 00:00:03,000\r\nN\xE9gy\r\n\r\n"));
}

// "2 CD -> 1 CD" lists the second disc's rows as rows of the joined table,
// and its save asks before it writes them.
TEST_F(CodePage, TheCdJoinListsTheSecondDiscAndAsksBeforeTheSave)
{
    // The main file and the first disc are written in the code page. Only the second disc, written
    // as UTF-8, holds lacking letters, in its second row.
    Write("fo.srt", EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nFő"));
    Write("j cd1.srt", EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                      u"2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n"));
    Write("j cd2.srt", kMark
                           + Utf8(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nHárom\r\n\r\n"
                                  u"2\r\n00:00:03,000 --> 00:00:04,000\r\nПривет ☺\r\n"));
    App().StartFile = Path("fo.srt");
    QStringList listed;
    BoxSeen asked;
    bool savedAfterNo = true;
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        Click(editor->RB12);
        // RB12cd2 selects the join, and Bfileki opens the disc chooser that the script answers
        // below; Bvegre21 then runs the join.
        Click(editor->RB12cd2);
        Click(editor->Bfileki);
        Click(editor->Bvegre21);
        // The joined table has four rows, and the second disc's second row becomes index 3, which
        // is why the list and the question name row 4.
        ASSERT_EQ(editor->cds.table.recordCount(), 4);
        EXPECT_EQ(editor->cds.table.valueAt(3, kSzoveg), QStringLiteral("Привет ☺"));
        // Checked after the declined save: the save button must still be enabled.
        savedAfterNo = !editor->Bmentes->isEnabled();
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    script.OnModal<TCd2cd1>([](TCd2cd1* dialog) {
        DoubleClickLine(dialog->filelistbox, QStringLiteral("j cd1.srt"));
        DoubleClickLine(dialog->filelistbox, QStringLiteral("j cd2.srt"));
        Click(dialog->Bervenyesit);
    });
    script
        .OnModal<TErtek2cd>([](TErtek2cd* dialog) {
            dialog->Edit2->clear();
            // The second disc's offset is typed as one minute, and Btalloz then asks for the
            // joined file's name, "j".
            QTest::keyClicks(dialog->Edit2, "00:01:00,000");
            Click(dialog->Btalloz);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, "j");
            Click(dialog->Bok);
        })
        .OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->B2ervenyesit); })
        .OnModal<THibaki>(ReadList(&listed))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &asked));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(listed, Listed(4, QStringLiteral("П р и в е т ☺")));
    EXPECT_EQ(asked.caption, "Nem menthető karakter!");
    EXPECT_EQ(asked.line1, "A file-ba nem írható karakter van a következő sorban: 4.");
    EXPECT_FALSE(savedAfterNo);
    // Declining the question writes no joined file.
    EXPECT_FALSE(QFile::exists(Path("j.srt")));
}

// The second subtitle's read lists its rows, and "Másik felirat mentése"
// asks before it writes them.
TEST_F(CodePage, TheSecondSubtitleListsAndAsks)
{
    // The main file is in the code page. The second subtitle is UTF-8, and its second row consists
    // only of letters the code page lacks.
    Write("fo.srt", EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                   u"2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő"));
    Write("masodik.srt", kMark
                             + Utf8(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                                    u"2\r\n00:00:03,000 --> 00:00:04,000\r\nПривет"));
    App().StartFile = Path("fo.srt");
    QStringList listed;
    BoxSeen no, yes, saved;
    bool writtenAfterNo = true;
    const auto name = [](TFileneve* dialog) {
        QTest::keyClicks(dialog->e1, "ki");
        Click(dialog->Bok);
    };
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        // Masikfelirat opens the Kereses window, where masodik.srt is opened as the second
        // subtitle; its texts land in kSzoveg2.
        editor->Masikfelirat->trigger();
        ClickLine(Kereses->filelistbox, QStringLiteral("masodik.srt"));
        Click(Kereses->megnyitas);
        ASSERT_EQ(editor->cds.table.valueAt(1, kSzoveg2), QStringLiteral("Привет"));
        editor->MentesMF->trigger(); // "Nem"
        writtenAfterNo = QFile::exists(Path("ki.srt"));
        editor->MentesMF->trigger(); // "Igen"
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    });
    // Each MentesMF first asks for a name, here "ki", and only then asks about the letters. The
    // second time, Bigen lets the save reach its success box.
    script.OnModal<THibaki>(ReadList(&listed))
        .OnModal<TFileneve>(name)
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bmegse, &no))
        .OnModal<TFileneve>(name)
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen, &yes))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saved));
    script.Run([this] { ShowMainMenu(); });

    EXPECT_EQ(listed, Listed(2, QStringLiteral("П р и в е т")));
    EXPECT_EQ(no.line1, "A file-ba nem írható karakter van a következő sorban: 2.");
    EXPECT_FALSE(writtenAfterNo);
    EXPECT_EQ(yes.caption, "Nem menthető karakter!");
    EXPECT_EQ(saved.line1, "A file-t elmentettem!");
    // The first row is written unchanged, and each of the six letters of "Привет" is written as
    // one substitute byte.
    EXPECT_EQ(Bytes(Path("ki.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\n\r\n"
                                                "2\r\n00:00:03,000 --> 00:00:04,000\r\n\x1A\x1A\x1A\x1A\x1A\x1A"));
}

} // namespace
} // namespace sarvo::test
