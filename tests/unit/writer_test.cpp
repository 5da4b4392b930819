#include "subtitle/writer.h"

#include "subtitle/paths.h"
#include "testsinks.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace sarvo;
using namespace sarvo::test;

namespace {

const QString k1 = QStringLiteral("00:00:01,000");
const QString k2 = QStringLiteral("00:00:02,000");
const QString k3 = QStringLiteral("00:00:03,000");
const QString k4 = QStringLiteral("00:00:04,000");

struct TextCase {
    const char* name;
    std::vector<Row> rows;
    QString expected;
};

TEST(Writer, TimeBasedLayout)
{
    const TextCase cases[] = {
        {"last line without a line end", {{k1, k2, "a|b"}, {k3, k4, "c"}},
         "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\nb\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nc"},
        {"empty last text ends with a line end", {{k1, k2, ""}}, "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n"},
        {"last text ending in a bar ends with a line end", {{k1, k2, "a|"}},
         "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n"},
        {"empty line inside a text", {{k1, k2, "a||b"}}, "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\nb"},
        {"rows without start or end take no number",
         {{k1, k2, "a"}, {"", k2, "kimarad"}, {k3, k4, "b"}, {k3, "", "kimarad"}},
         "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nb\r\n"},
        {"nothing to write", {{"", "", "x"}}, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.rows);
        EXPECT_EQ(TimeFileText(rows.table, kSzoveg, true), c.expected);
    }
}

TEST(Writer, TimeBasedWithoutTimingLines)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "a"}, {k3, k4, "b|c"}});
    EXPECT_EQ(TimeFileText(rows.table, kSzoveg, false), QStringLiteral("1\r\na\r\n\r\n2\r\nb\r\nc"));
}

TEST(Writer, FrameBasedLayout)
{
    const TextCase cases[] = {
        {"lines and last line", {{"1234", "1300", "Első|Második"}, {"1400", "1500", ""}},
         "{1234}{1300}Első|Második\r\n{1400}{1500}"},
        {"skipped last row leaves a line end", {{"10", "20", "a"}, {"30", "", "b"}}, "{10}{20}a\r\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.rows);
        EXPECT_EQ(FrameFileText(rows.table, kSzoveg), c.expected);
    }
}

TEST(Writer, SecondSubtitleWritesItsOwnTexts)
{
    SubtitleRows rows;
    rows.table.appendRow({"10", "20", "main", "second"});
    EXPECT_EQ(FrameFileText(rows.table, kSzoveg2), QStringLiteral("{10}{20}second"));
}

TEST(Writer, WritesEveryRowWhateverTheFilter)
{
    SubtitleRows rows;
    Fill(rows, {{"1", "2", "a"}, {"3", "4", "b"}});
    rows.table.setFilter([](const RowTable& t, int row) { return t.valueAt(row, kSzoveg) == "a"; });
    EXPECT_EQ(FrameFileText(rows.table, kSzoveg), QStringLiteral("{1}{2}a\r\n{3}{4}b"));
}

class WriterFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(WriterFiles, ReadWriteReadIsStableAndByteIdentical)
{
    for (const char* name : {"time_plain.srt", "frame_plain.sub"}) {
        SCOPED_TRACE(name);
        SubtitleRows rows;
        const ReadResult read = ReadSubtitleFile(Fixture(name), rows, {}, {});
        const QString out = path(name);
        const WriteResult written = read.format == FormatCode::Time
                                        ? WriteTimeFile(rows, out, SubtitleTarget::Main, true)
                                        : WriteFrameFile(rows, out, SubtitleTarget::Main);
        ASSERT_TRUE(written.ok) << written.error.toStdString();
        EXPECT_EQ(FileBytes(out), FileBytes(Fixture(name)));
        SubtitleRows again;
        ReadSubtitleFile(out, again, {}, {});
        EXPECT_EQ(Rows(again.table), Rows(rows.table));
    }
}

// Saving and reading back settles: a read takes one leading blank off a text
// and a save whose last row was skipped ends with a line break, so after the
// second save nothing changes any more.
TEST_F(WriterFiles, RepairedFilesSettleAfterTwoSaves)
{
    const QStringList names = QDir(Fixture("")).entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QString in = Fixture("") + name;
        QByteArray saved[3];
        for (QByteArray& bytes : saved) {
            SubtitleRows rows;
            const ReadResult read = ReadSubtitleFile(in, rows, {}, {});
            const QString out = dir.filePath(QStringLiteral("saved_") + name);
            const WriteResult written = read.timing == TimeMode::Time
                                            ? WriteTimeFile(rows, out, SubtitleTarget::Main, true)
                                            : WriteFrameFile(rows, out, SubtitleTarget::Main);
            ASSERT_TRUE(written.ok);
            bytes = FileBytes(out);
            in = out;
        }
        EXPECT_EQ(saved[2], saved[1]);
    }
}

TEST_F(WriterFiles, EveryCodePageByteSurvivesAReadAndAWrite)
{
    QByteArray text;
    for (int b = 0; b < 0x100; ++b)
        if (b != '\r' && b != '\n')
            text += char(b);
    const QByteArray file = "{1}{2}" + text + "\r\n{3}{4}x";
    const QString in = path("bytes.sub");
    WriteBytes(in, file);
    SubtitleRows rows;
    ReadSubtitleFile(in, rows, {}, {});
    const QString out = path("bytes_out.sub");
    ASSERT_TRUE(WriteFrameFile(rows, out, SubtitleTarget::Main).ok);
    EXPECT_EQ(FileBytes(out), file);
}

TEST_F(WriterFiles, ATimeBasedSaveMergesTheChangeLogAFrameBasedSaveKeepsIt)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "a"}, {k3, k4, "b"}});
    ASSERT_GT(rows.table.changeCount(), 0);
    ASSERT_TRUE(WriteFrameFile(rows, path("a.sub"), SubtitleTarget::Main).ok);
    EXPECT_GT(rows.table.changeCount(), 0);
    EXPECT_EQ(rows.table.recNo(), 1);
    ASSERT_TRUE(WriteTimeFile(rows, path("a.srt"), SubtitleTarget::Main, true).ok);
    EXPECT_EQ(rows.table.changeCount(), 0);
}

TEST_F(WriterFiles, WithoutTimingLinesTheNumberedFileIsWritten)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "a"}});
    const WriteResult result = WriteTimeFile(rows, path("film.srt"), SubtitleTarget::Main, false);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.path, path("film1.srt"));
    EXPECT_EQ(FileBytes(path("film1.srt")), QByteArray("1\r\na"));
    EXPECT_FALSE(QFile::exists(path("film.srt")));
    EXPECT_EQ(NumberedPath("b.srt", SubtitleTarget::Second), QStringLiteral("b2.srt"));
}

TEST_F(WriterFiles, FailedWritesAreReportedAndTheOldFileStays)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});

    const QString readOnly = path("readonly.srt");
    WriteBytes(readOnly, "régi");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    WriteResult result = WriteTimeFile(rows, readOnly, SubtitleTarget::Main, true);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(FileBytes(readOnly), QByteArray("régi"));
    EXPECT_GT(rows.table.changeCount(), 0) << "a failed save must stay undoable";

    result = WriteFrameFile(rows, path("nincs/ilyen/mappa.sub"), SubtitleTarget::Main);
    EXPECT_FALSE(result.ok);

    EXPECT_FALSE(WriteFrameFile(rows, dir.path(), SubtitleTarget::Main).ok);
}

// A write that breaks off half-way (here: the file size limit) must not leave
// a half-written subtitle in place of the old one.
TEST_F(WriterFiles, AWriteThatBreaksOffLeavesTheOldFile)
{
    SubtitleRows rows;
    for (int i = 0; i < 2000; ++i)
        rows.table.appendRow({k1, k2, QStringLiteral("hosszú szöveg %1").arg(i)});
    const QString target = path("old.srt");
    WriteBytes(target, "1\r\n00:00:01,000 --> 00:00:02,000\r\nrégi");

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const WriteResult result = WriteTimeFile(rows, target, SubtitleTarget::Main, true);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(FileBytes(target), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nrégi"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.srt"});
}

TEST(Writer, FailureMessage)
{
    const Message m = WriteFailedMessage("film.srt");
    EXPECT_EQ(m.caption, QStringLiteral("Írásvédett file!"));
    EXPECT_EQ(m.kind, MessageKind::Error);
    EXPECT_EQ(m.line1, QStringLiteral("Írásvédett a következő file: film.srt"));
    EXPECT_EQ(m.line2, QStringLiteral("A kért mentés nem sikerült!"));
}

TEST(Paths, StripDirectoryAndFileName)
{
    struct Case {
        QString path, directory, name;
    } cases[] = {
        {"/home/a/film.srt", "/home/a/", "film.srt"},
        {"film.srt", "film.srt", "film.srt"},
        {"/film.srt", "/", "film.srt"},
        {"/home/a/", "/home/a/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(StripFileName(c.path), c.directory);
        EXPECT_EQ(StripDirectory(c.path), c.name);
    }
}

} // namespace
