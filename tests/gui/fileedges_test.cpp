// Files at the edges of what the system and the formats allow, through the
// windows as a user meets them: lines ending in a CR alone, a join over a
// half read only in part, a folder where a file is to go, a path too long
// to open, a file that may not be replaced, and the owner a save keeps.
#include "filewindows.h"

#include "../unit/immutablefile.h"

#include "editor/fileneve.h"
#include "editor/kereses.h"
#include "editor/filebrowser.h"
#include "platform/rowtablemodel.h"
#include "shell/listwindows.h"
#include "subtitle/filetext.h"
#include "subtitle/writer.h"
#include "tools/cdjoin_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sarvo::test {
namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileEdges : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(films_.isValid());
        App().SubtitleDir = films_.path();
    }

    QString Film(const char* name) const { return films_.filePath(QString::fromUtf8(name)); }
    void Write(const char* name, QStringView text) const { WriteBytes(Film(name), EncodeFileText(text)); }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void ClickRow(TFelirat* editor, int row)
    {
        QTest::mouseClick(editor->racs->viewport(), Qt::LeftButton, {},
                          editor->racs->visualRect(editor->ds->index(row, 3)).center());
    }
    /// Adds a letter to the end of a row's text, as typed.
    static void AddToRow(TFelirat* editor, int row, const char* letters)
    {
        ClickRow(editor, row);
        QTest::keyClick(editor->szoveg, Qt::Key_End);
        QTest::keyClicks(editor->szoveg, QString::fromUtf8(letters));
    }
    static void Leave(TFelirat* editor)
    {
        editor->Cbki->setChecked(true);
        Click(editor->Bki);
    }

    QTemporaryDir films_;
};

// A file whose lines end in a CR alone opens with every row, the text after a
// CR inside a line included, and Ctrl+S writes them all back (with CR LF).
TEST_F(FileEdges, AFileWithCrLineEndsOpensWithItsRowsAndASaveKeepsThem)
{
    Write("cr.srt", u"1\r00:00:01,000 --> 00:00:02,000\rElső\rREJTETT\r\r"
                    u"2\r00:00:03,000 --> 00:00:04,000\rKettő\r");
    ShowMainMenu();
    UiScript script;
    script
        .OnModal<TKereses>([](TKereses* window) {
            ClickLine(window->filelistbox, QStringLiteral("cr.srt"));
            Click(window->megnyitas);
        })
        .OnModal<TFelirat>([](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 2);
            EXPECT_EQ(editor->cds.table.valueAt(0, kSzoveg), "Első|REJTETT");
            EXPECT_EQ(editor->cds.table.valueAt(1, kKezdes), "00:00:03,000");
            EXPECT_EQ(editor->cds.table.valueAt(1, kSzoveg), "Kettő");
            AddToRow(editor, 1, "!");
            editor->Mentes1->trigger();
            EXPECT_FALSE(editor->Bmentes->isEnabled());
            Leave(editor);
        });
    script.Run([] { Click(FoForm->BitBtn3); });
    EXPECT_EQ(Bytes(Film("cr.srt")), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\r\nREJTETT\r\n\r\n"
                                                    u"2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő!"));
}

// A frame value longer than the table holds is listed at open with its
// row, and the row keeps its text with that value empty: never a cut frame.
TEST_F(FileEdges, AFrameValueTheTableCannotHoldIsListedAtOpen)
{
    Write("nagy.sub", u"{1}{2}Egy\r\n{999999999999}{1234567890123}Kettő\r\n{3}{4}Három\r\n");
    App().StartFile = Film("nagy.sub");
    QStringList problems;
    UiScript script;
    script
        .OnModal<THibaki>([&](THibaki* list) {
            for (int i = 0; i < list->LBhiba->model()->rowCount(); ++i)
                problems << list->LBhiba->model()->index(i, 0).data().toString();
            Click(list->Button1);
        })
        .OnModal<TFelirat>([](TFelirat* editor) {
            ASSERT_EQ(editor->cds.table.recordCount(), 3);
            EXPECT_EQ(editor->cds.table.valueAt(1, kKezdes), "999999999999");
            EXPECT_EQ(editor->cds.table.valueAt(1, kBefejezes), "");
            EXPECT_EQ(editor->cds.table.valueAt(1, kSzoveg), "Kettő");
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            Leave(editor);
        });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_TRUE(problems.contains("Hiba oka: a táblázatba nem férő érték"));
    EXPECT_TRUE(problems.contains("Ebben a sorban fordult elő a hiba: 2"));
    EXPECT_TRUE(problems.contains("Beolvasott befejező érték: 1234567890123"));
}

// "2 CD -> 1 CD" with a first half read only up to its faulty line and the
// joined file named as that half: the save says it goes under another name
// and asks for one; "<<< Vissza" writes nothing, and the half stays whole.
TEST_F(FileEdges, AJoinNeverSavesOverAHalfReadOnlyInPart)
{
    const QByteArray bad = EncodeFileText(u"{10}{20}Egy\r\nhibás sor\r\n{30}{40}Kettő\r\n");
    WriteBytes(Film("fbad.sub"), bad);
    Write("x cd2.sub", u"{1}{2}Más\r\n");
    Write("alap.sub", u"{1}{2}Alap\r\n");
    App().StartFile = Film("alap.sub");
    BoxSeen stopped, partly;
    UiScript script;
    script
        .OnModal<TFelirat>([&](TFelirat* editor) {
            Click(editor->RB12);
            Click(editor->RB12cd2);
            Click(editor->Bfileki);
            ASSERT_TRUE(editor->Bvegre21->isEnabled());
            Click(editor->Bvegre21);
            ASSERT_EQ(editor->cds.table.recordCount(), 2);
            EXPECT_EQ(editor->cds.table.valueAt(1, kKezdes), "100");
            EXPECT_TRUE(editor->Bmentes->isEnabled()); // the joined rows are not on the disk
            // Ctrl+S too keeps them off the half.
            editor->Mentes1->trigger();
            Leave(editor);
        })
        .OnModal<TCd2cd1>([](TCd2cd1* dialog) {
            dialog->FilterComboBox1->setCurrentIndex(1);
            emit dialog->FilterComboBox1->activated(1);
            DoubleClickLine(dialog->filelistbox, QStringLiteral("fbad.sub"));
            DoubleClickLine(dialog->filelistbox, QStringLiteral("x cd2.sub"));
            Click(dialog->Bervenyesit);
        })
        .OnModal<TErtek2cd>([](TErtek2cd* dialog) {
            dialog->Edit2->clear();
            QTest::keyClicks(dialog->Edit2, QStringLiteral("100"));
            Click(dialog->Btalloz);
        })
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, QStringLiteral("fbad"));
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bigen)) // "Már létezik a file!"
        .OnModal<TErtek2cd>([](TErtek2cd* dialog) { Click(dialog->B2ervenyesit); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &stopped))
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &partly))
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok)) // Ctrl+S: the same box
        .OnModal<TFileneve>([](TFileneve* dialog) { Click(dialog->Button1); });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(stopped.line2, "Csak eddig tudtam betölteni a file-t!");
    EXPECT_EQ(partly.caption, PartlyLoadedSaveMessage().caption);
    EXPECT_EQ(partly.line1, PartlyLoadedSaveMessage().line1);
    EXPECT_EQ(Bytes(Film("fbad.sub")), bad);
}

// A folder called as a half of the CD split, or as the name typed in the
// save-as dialog, is said to be a folder: no overwrite question, nothing
// written, the folder as it was.
TEST_F(FileEdges, AFolderWhereAFileIsToGoIsSaidToBeOne)
{
    Write("x.srt", u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nKettő\r\n");
    ASSERT_TRUE(QDir(films_.path()).mkdir(QStringLiteral("x cd1.srt")));
    ASSERT_TRUE(QDir(films_.path()).mkdir(QStringLiteral("mappa.srt")));
    App().StartFile = Film("x.srt");
    BoxSeen split, saveAs;
    UiScript script;
    script
        .OnModal<TFelirat>([&](TFelirat* editor) {
            Click(editor->RB12);
            ClickRow(editor, 1);
            ASSERT_TRUE(editor->Bvegrehajt->isEnabled());
            Click(editor->Bvegrehajt);
            Click(editor->BMMN);
            Leave(editor);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &split))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            QTest::keyClicks(dialog->e1, QStringLiteral("mappa"));
            Click(dialog->Bok);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &saveAs))
        .OnModal<TFileneve>([](TFileneve* dialog) {
            EXPECT_TRUE(dialog->isVisible()); // the dialog waits for another name
            Click(dialog->Button1);
        });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(split.caption, "Mappa!");
    EXPECT_EQ(split.line1, "Ez a név egy mappáé, nem file-é: x cd1.srt");
    EXPECT_EQ(saveAs.caption, "Mappa!");
    EXPECT_EQ(saveAs.line1, "Ez a név egy mappáé, nem file-é: mappa.srt");
    EXPECT_TRUE(QFileInfo(Film("x cd1.srt")).isDir());
    EXPECT_FALSE(QFile::exists(Film("x cd2.srt")));
    EXPECT_TRUE(QFileInfo(Film("mappa.srt")).isDir());
}

// A file whose path is longer than the system takes: the box says the path
// is too long, not that the file is missing.
TEST_F(FileEdges, APathTooLongToOpenIsSaidToBeSo)
{
    // Made a folder at a time, each under the last: the whole path is never
    // handed to the system.
    const QString folder = QString(200, u'm');
    int fd = ::open(QFile::encodeName(films_.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    QString path = films_.path();
    int depth = 0;
    for (; path.size() < 4200; ++depth) {
        ASSERT_EQ(::mkdirat(fd, QFile::encodeName(folder).constData(), 0700), 0);
        const int inner = ::openat(fd, QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(fd);
        ASSERT_GE(inner, 0);
        fd = inner;
        path += u'/' + folder;
    }
    const int file = ::openat(fd, "a.srt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n", 36), 36);
    ::close(file);
    ::close(fd);
    path += QStringLiteral("/a.srt");

    App().StartFile = path;
    BoxSeen failure;
    UiScript script;
    script.OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure)).OnModal<TFelirat>([](TFelirat* editor) {
        EXPECT_TRUE(editor->Efilenev->text().isEmpty());
        Leave(editor);
    });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(failure.line1, "Nem tudom megnyitni a file-t: a.srt");
    EXPECT_EQ(failure.line2, "Túl hosszú az útvonal! (A file neve legfeljebb 255 bájt lehet, az útvonala 4095.)");

    // The deep folders go the way they came, from the inside out.
    fd = ::open(QFile::encodeName(films_.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<int> chain{fd};
    for (int i = 0; i < depth; ++i)
        chain.push_back(::openat(chain.back(), QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY));
    ::unlinkat(chain.back(), "a.srt", 0);
    for (int i = depth; i > 0; --i) {
        ::close(chain[size_t(i)]);
        ::unlinkat(chain[size_t(i - 1)], QFile::encodeName(folder).constData(), AT_REMOVEDIR);
    }
    ::close(fd);
}

// Ctrl+S over a file the system will not let be replaced (immutable): the
// box names the file and says it cannot be replaced, not that its folder is
// not writable; the file stays and the subtitle stays unsaved.
TEST_F(FileEdges, AFileThatMayNotBeReplacedIsNamed)
{
    const QByteArray old = EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy");
    WriteBytes(Film("zart.srt"), old);
    if (!SetImmutable(Film("zart.srt"), true))
        GTEST_SKIP() << "no immutable files here";
    SetImmutable(Film("zart.srt"), false);
    App().StartFile = Film("zart.srt");
    BoxSeen failure;
    UiScript script;
    script
        .OnModal<TFelirat>([&](TFelirat* editor) {
            AddToRow(editor, 0, "!");
            ASSERT_TRUE(SetImmutable(Film("zart.srt"), true));
            editor->Mentes1->trigger();
            SetImmutable(Film("zart.srt"), false);
            EXPECT_TRUE(editor->Bmentes->isEnabled());
            Leave(editor);
        })
        .OnModal<TKiszoveg>(Answer(&TKiszoveg::Bok, &failure));
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(failure.caption, "Nem cserélhető file!");
    EXPECT_EQ(failure.line1, "A rendszer nem engedi felülírni a következő file-t: " + Film("zart.srt"));
    EXPECT_EQ(Bytes(Film("zart.srt")), old);
}

// A file of another user and group, opened, changed and saved by root: it
// stays theirs, with its mode.
TEST_F(FileEdges, ASaveKeepsTheFilesOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    WriteBytes(Film("masee.srt"), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy"));
    const QByteArray local = QFile::encodeName(Film("masee.srt"));
    ASSERT_EQ(::chown(local.constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(local.constData(), 0640), 0);
    App().StartFile = Film("masee.srt");
    UiScript script;
    script.OnModal<TFelirat>([&](TFelirat* editor) {
        AddToRow(editor, 0, "!");
        editor->Mentes1->trigger();
        EXPECT_FALSE(editor->Bmentes->isEnabled());
        Leave(editor);
    });
    script.Run([this] { ShowMainMenu(); });
    EXPECT_EQ(Bytes(Film("masee.srt")), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy!"));
    struct stat st {};
    ASSERT_EQ(::stat(local.constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

} // namespace
} // namespace sarvo::test
