/*
 * Checks the subtitle writers: the text builders for time-based notation (numbered blocks with
 * arrow timing lines) and frame-based notation ({start}{end}text), the file writers that put that
 * text on disk, and the messages and questions a failed or doubtful save produces. Text cases fill
 * a SubtitleRows table with Fill and compare TimeFileText or FrameFileText output with literal
 * strings. The WriterFiles fixture gives each test a fresh QTemporaryDir, so the files written,
 * read back and counted there are only that test's own. The failure tests make writes break off in
 * several ways: they lower RLIMIT_FSIZE, take write permission from a folder, or mount a tiny
 * tmpfs in a forked child. Each then checks that the old file keeps its bytes and that nothing
 * else is left beside it. The last tests cover the path helpers SameFile, NumberedPath,
 * StripFileName and StripDirectory.
 */
#include "subtitle/writer.h"

#include "subtitle/paths.h"
#include "testsinks.h"

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sarvo;
using namespace sarvo::test;

namespace {

// Fixed timestamps shared by the time-based cases; the frame-based cases use bare frame numbers
// instead.
const QString k1 = QStringLiteral("00:00:01,000");
const QString k2 = QStringLiteral("00:00:02,000");
const QString k3 = QStringLiteral("00:00:03,000");
const QString k4 = QStringLiteral("00:00:04,000");

// One table-driven text case: name feeds SCOPED_TRACE, rows go through Fill, and expected is the
// whole text the builder must return.
struct TextCase {
    const char* name;
    std::vector<Row> rows;
    QString expected;
};

TEST(Writer, TimeBasedLayout)
{
    // Blocks are separated by a blank CRLF line, and each bar in a text becomes a CRLF line break.
    // The file's last line gets no line end unless the last text is empty or ends in a bar. A row
    // missing its start or end is dropped and takes no number, so in the fifth case the third
    // input row becomes block 2. Because the dropped row comes last there, the output keeps the
    // CRLF that followed "b". A table whose only row has no times gives an empty text.
    const TextCase cases[] = {
        {"last line without a line end",
         {{k1, k2, "a|b"}, {k3, k4, "c"}},
         "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\nb\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nc"},
        {"empty last text ends with a line end", {{k1, k2, ""}}, "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n"},
        {"last text ending in a bar ends with a line end",
         {{k1, k2, "a|"}},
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
        // The true argument asks for the arrow timing lines; the next test passes false.
        EXPECT_EQ(TimeFileText(rows.table, kSzoveg, true), c.expected);
    }
}

TEST(Writer, TimeBasedWithoutTimingLines)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "a"}, {k3, k4, "b|c"}});
    // With false, each block is only its number and its text lines. The blank line between blocks
    // and the bar-to-CRLF split stay as they are.
    EXPECT_EQ(TimeFileText(rows.table, kSzoveg, false), QStringLiteral("1\r\na\r\n\r\n2\r\nb\r\nc"));
}

TEST(Writer, FrameBasedLayout)
{
    // Each row is one line of {start}{end} followed by the text, with any bar kept as written.
    // Rows are joined by CRLF and the last line gets no line end, even when its text is empty. A
    // row with an empty end is dropped, but the CRLF written before it stays, so the second case
    // ends in "a\r\n".
    const TextCase cases[] = {
        {"lines and last line",
         {{"1234", "1300", "Első|Második"}, {"1400", "1500", ""}},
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
    // The row carries a fourth value. Passing kSzoveg2 to the builder selects the column holding
    // "second", so "main" does not appear in the output.
    rows.table.appendRow({"10", "20", "main", "second"});
    EXPECT_EQ(FrameFileText(rows.table, kSzoveg2), QStringLiteral("{10}{20}second"));
}

TEST(Writer, WritesEveryRowWhateverTheFilter)
{
    SubtitleRows rows;
    Fill(rows, {{"1", "2", "a"}, {"3", "4", "b"}});
    // The filter accepts only the row whose text is "a", yet both rows are expected in the output.
    // The writer goes by all the table's rows, not by the filtered view.
    rows.table.setFilter([](const RowTable& t, int row) { return t.valueAt(row, kSzoveg) == "a"; });
    EXPECT_EQ(FrameFileText(rows.table, kSzoveg), QStringLiteral("{1}{2}a\r\n{3}{4}b"));
}

// Each test gets its own temporary folder, which is removed together with the fixture. path joins
// a name onto that folder, so entryList checks see only what the test itself wrote.
class WriterFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

// Each fixture, read and then written back in the notation the read reported, must reproduce the
// source bytes exactly. Reading that output again must give the same rows as the first read.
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
    // entryList on Fixture("") lists every fixture file. The list is asserted non-empty because an
    // empty one would let the loop pass without checking anything.
    const QStringList names = QDir(Fixture("")).entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QString in = Fixture("") + name;
        // Three generations of saved bytes per fixture. The first two may still change the file;
        // the third must equal the second.
        QByteArray saved[3];
        for (QByteArray& bytes : saved) {
            SubtitleRows rows;
            const ReadResult read = ReadSubtitleFile(in, rows, {}, {});
            const QString out = dir.filePath(QStringLiteral("saved_") + name);
            // The writer is picked by read.timing, and the in = out step at the end of each round
            // makes the next round read the file this round wrote.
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
    // The text holds every byte value from 0x00 to 0xFF except CR and LF, 254 bytes in all. CR and
    // LF are left out because they would end the row.
    QByteArray text;
    for (int b = 0; b < 0x100; ++b)
        if (b != '\r' && b != '\n')
            text += char(b);
    // The second row keeps the byte row from being the file's last line, so it is followed by the
    // CRLF the writer puts between rows. The read-and-write round trip must then give back the
    // same bytes for every code page value.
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
    // Fill leaves changes pending in the table. The frame-based save keeps them and leaves the
    // current record at 1, while the time-based save brings changeCount to 0.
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
    // With timing lines turned off, the writer does not use the given name: it puts the target's
    // number before the extension. Main turns film.srt into film1.srt, which result.path reports,
    // and film.srt is never created. Second gives the suffix 2, as NumberedPath shows for b.srt.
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
    // The owner may only read the file, so it exists but cannot be opened for writing. The save
    // fails, the old bytes and the pending changes stay, and the error text is not empty.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    WriteResult result = WriteTimeFile(rows, readOnly, SubtitleTarget::Main, true);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(FileBytes(readOnly), QByteArray("régi"));
    EXPECT_GT(rows.table.changeCount(), 0) << "a failed save must stay undoable";

    // Neither a folder chain that does not exist nor a target that is the folder itself can be
    // written.
    result = WriteFrameFile(rows, path("nincs/ilyen/mappa.sub"), SubtitleTarget::Main);
    EXPECT_FALSE(result.ok);

    EXPECT_FALSE(WriteFrameFile(rows, dir.path(), SubtitleTarget::Main).ok);
}

// A write that breaks off half-way (here: the file size limit) must not leave
// a half-written subtitle in place of the old one.
TEST_F(WriterFiles, AWriteThatBreaksOffLeavesTheOldFile)
{
    SubtitleRows rows;
    // 2000 rows of roughly fifty bytes each go far beyond the 4096-byte limit set below, so the
    // write is cut partway through.
    for (int i = 0; i < 2000; ++i)
        rows.table.appendRow({k1, k2, QStringLiteral("hosszú szöveg %1").arg(i)});
    const QString target = path("old.srt");
    WriteBytes(target, "1\r\n00:00:01,000 --> 00:00:02,000\r\nrégi");

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // While SIGXFSZ is ignored, a write past the limit fails with an error instead of ending the
    // test process. The limit and the handler are both restored before any assertion runs.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const WriteResult result = WriteTimeFile(rows, target, SubtitleTarget::Main, true);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(FileBytes(target), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nrégi"));
    // Only old.srt may remain: whatever the writer created beside the target must be gone after
    // the failure.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.srt"});
}

// Runs a write under a file size limit: the write breaks off where the limit
// cuts, as it would on a full disk.
template <class Write> WriteResult UnderSizeLimit(rlim_t limit, Write write)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // The previous handler is kept and put back after the write, and the soft limit is restored
    // too, so later file work in the test is not cut.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    const WriteResult result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

// A save reports success only when every byte is on the disk. Files smaller
// than a 16 KB device buffer (the small file here is 15 KB as time-based),
// and a last piece of that size, reach the disk only when the file is
// closed: a write cut there must fail as well.
TEST_F(WriterFiles, AWriteCutShortAtAnySizeFailsAndLeavesTheOldFile)
{
    struct Case {
        const char* name;
        // The time and frame counts can differ, so that each notation's text reaches a chosen
        // size.
        int timeRows, frameRows; // a table for each notation
        qint64 limit;            // below 0: that many bytes before the end
    };
    // The cases cut the write before the first byte, early, in the middle and near the end. Each
    // is run for a file that fits within one device buffer and for a much larger one, so both a
    // cut during writing and a cut at close are covered.
    const Case cases[] = {
        {"small file, nothing fits", 280, 280, 0},
        {"small file, cut at 100 bytes", 280, 280, 100},
        {"small file, cut at 10 KB", 280, 280, 10 * 1024},
        {"big file, nothing fits", 24000, 24000, 0},
        {"big file, cut at 100 bytes", 24000, 24000, 100},
        {"big file, cut at 10 KB", 24000, 24000, 10 * 1024},
        {"big file, cut at 20 KB", 24000, 24000, 20 * 1024},
        {"big file, cut at 100 KB", 24000, 24000, 100 * 1024},
        {"just over a megabyte, cut 2 KB before the end", 17680, 21780, -2048},
        {"big file, cut 2 KB before the end", 24000, 24000, -2048},
    };
    // One table per distinct row count, built once and shared by every case that uses that count.
    // A table is only extended from its current totalRowCount up to the count, so a count that
    // several cases use is filled once.
    std::map<int, SubtitleRows> tables;
    for (const Case& c : cases) {
        for (const int count : {c.timeRows, c.frameRows}) {
            SubtitleRows& rows = tables[count];
            for (int i = rows.table.totalRowCount(); i < count; ++i)
                rows.table.appendRow({k1, k2, QStringLiteral("hosszú szöveg %1").arg(i)});
        }
    }
    const QByteArray old = "1\r\n00:00:01,000 --> 00:00:02,000\r\nrégi";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool time : {true, false}) {
            SCOPED_TRACE(time ? "time-based" : "frame-based");
            SubtitleRows& rows = tables[time ? c.timeRows : c.frameRows];
            const qint64 size =
                time ? TimeFileText(rows.table, kSzoveg, true).size() : FrameFileText(rows.table, kSzoveg).size();
            // A negative limit counts back from the text's size. For example, a text of 1,100,000
            // bytes with -2048 gives a limit of 1,097,952.
            const qint64 limit = c.limit < 0 ? size + c.limit : c.limit;
            // More than 1 KB must lie past the limit, so that the write is really cut and does not
            // end just at the limit.
            ASSERT_GT(size, limit + 1024) << "the limit must cut the file";
            const QString target = path(time ? "old.srt" : "old.sub");
            WriteBytes(target, old);
            const WriteResult result = UnderSizeLimit(rlim_t(limit), [&] {
                return time ? WriteTimeFile(rows, target, SubtitleTarget::Main, true)
                            : WriteFrameFile(rows, target, SubtitleTarget::Main);
            });
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.error.isEmpty());
            EXPECT_EQ(FileBytes(target), old);
            // QDir::Hidden also lists dot-files, so a hidden temporary file left behind would fail
            // the check.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{target.section('/', -1)});
            // Removing the target lets the next case start with an empty folder.
            QFile::remove(target);
        }
    }
}

// The longest names a folder holds, 249 to 255 bytes, also with letters of
// two and three bytes: a save creates them and writes over them.
TEST_F(WriterFiles, TheLongestFileNamesCanBeSavedAndSavedOver)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    // The ú is written as the single byte 0xFA, so the expected bytes are in the code page, not
    // UTF-8.
    const QByteArray expected = "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xFAj";
    for (const char* letter : {"a", "ő", "漢"}) {
        for (int bytes = 249; bytes <= 255; ++bytes) {
            QByteArray name;
            // The letter is repeated while it still fits in bytes minus four, the rest is padded
            // with 'x', and ".srt" is added. With the three-byte 漢 and 249 bytes, 245 bytes hold
            // 81 letters (243 bytes) and 2 'x'. With 250 bytes, 246 bytes hold exactly 82 letters.
            while (name.size() + qsizetype(std::strlen(letter)) <= bytes - 4)
                name += letter;
            name = name.leftJustified(bytes - 4, 'x') + ".srt";
            ASSERT_EQ(name.size(), bytes);
            const QString target = dir.filePath(QString::fromUtf8(name));
            // Each name is first written new and then written over an existing file, whose old
            // bytes must be fully replaced.
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(std::string(letter) + " " + std::to_string(bytes) + (existing ? " over" : " new"));
                if (existing)
                    WriteBytes(target, "régi");
                const WriteResult result = WriteTimeFile(rows, target, SubtitleTarget::Main, true);
                EXPECT_TRUE(result.ok) << result.error.toStdString();
                EXPECT_EQ(FileBytes(target), expected);
                // Exactly one file must be left: anything the writer creates beside a target at
                // the 255-byte edge must be gone after the save.
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
            }
            QFile::remove(target);
        }
    }
}

TEST_F(WriterFiles, ANameLongerThanTheSystemAllowsIsSaidPlainly)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "a"}});
    // 252 'a's plus ".srt" make a 256-byte name, one byte past the 255 the previous test writes.
    // The open fails as NameTooLong and nothing is created.
    const WriteResult result =
        WriteTimeFile(rows, dir.filePath(QString(252, u'a') + ".srt"), SubtitleTarget::Main, true);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, WriteFailure::NameTooLong);
    const Message m = WriteFailedMessage(result, "x.srt");
    EXPECT_EQ(m.caption, QStringLiteral("Túl hosszú filenév!"));
    EXPECT_EQ(m.line2, QStringLiteral("A kért mentés nem sikerült!"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // A default-constructed result gives the same message as the overload that takes only a name.
    WriteResult readOnly;
    EXPECT_EQ(WriteFailedMessage(readOnly, "x.srt"), WriteFailedMessage("x.srt"));
}

// A character outside the code page is written as 0x1A only after the
// question about the rows that hold it has been answered "yes"; "no" keeps
// the old file. Without a question the result still names the rows.
TEST_F(WriterFiles, CharactersTheCodePageLacksAreAskedAboutFirst)
{
    SubtitleRows rows;
    // Row 1's ő is in the code page and becomes 0xF5, and the € in row 2 becomes 0x80. Row 2's 漢
    // and ✓ and row 4's ✓ become 0x1A. Row 3 has no end and is dropped, so its 漢 is not counted.
    // That leaves two rows, reported as 2 and 4.
    Fill(rows, {{"1", "2", "rendben ő"}, {"3", "4", "a ő 漢 € ✓"}, {"5", "", "漢 kimarad"}, {"6", "7", "x|✓"}});
    const QByteArray old = "{1}{2}régi";
    const QByteArray substituted = "{1}{2}rendben \xF5\r\n{3}{4}a \xF5 \x1A \x80 \x1A\r\n{6}{7}x|\x1A";
    struct Case {
        const char* name;
        std::optional<bool> answer; // no value: no question
        bool written;
    } cases[] = {{"no question", std::nullopt, true}, {"yes", true, true}, {"no", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path("film.sub");
        WriteBytes(target, old);
        std::vector<UnencodableRows> asked;
        ConfirmUnencodable confirm;
        if (c.answer)
            confirm = [&](const UnencodableRows& concerned) {
                asked.push_back(concerned);
                return *c.answer;
            };
        const WriteResult result = WriteFrameFile(rows, target, SubtitleTarget::Main, nullptr, confirm);
        EXPECT_EQ(result.ok, c.written);
        EXPECT_EQ(result.refused, !c.written);
        // The count and the row list are filled whatever the answer, and the question is asked at
        // most once per save.
        EXPECT_EQ(result.unencodable.count, 2);
        EXPECT_EQ(result.unencodable.first, (QList<int>{2, 4}));
        EXPECT_EQ(asked.size(), c.answer ? 1u : 0u);
        EXPECT_EQ(FileBytes(target), c.written ? substituted : old);
        // Only film.sub remains, so a refused save leaves no temporary file either.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"film.sub"});
    }

    // The time-based writer names the same rows; a clean table asks nothing.
    bool askedAgain = false;
    // The lambda records that it was called and returns true, the value of the assignment, so the
    // time-based save goes ahead. The clean table's Hungarian letters and „” quotes are all in the
    // code page, so they must not call it.
    const auto never = [&](const UnencodableRows&) { return askedAgain = true; };
    WriteResult result = WriteTimeFile(rows, path("film.srt"), SubtitleTarget::Main, true, nullptr, never);
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(result.unencodable.first, (QList<int>{2, 4}));
    askedAgain = false;
    SubtitleRows clean;
    Fill(clean, {{k1, k2, "Árvíztűrő „tükörfúrógép”"}});
    result = WriteTimeFile(clean, path("clean.srt"), SubtitleTarget::Main, true, nullptr, never);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(askedAgain);
    EXPECT_EQ(result.unencodable.count, 0);
}

// A save that writes several files asks once before the first: the rows it
// names without writing are those a writer names while writing.
TEST_F(WriterFiles, RowsWithCharactersTheCodePageLacksAreFoundWithoutWriting)
{
    SubtitleRows rows;
    // The invisible character in row 4's start cell is not counted, while the ✓ in row 5's end
    // cell is, so time cells are looked at as well as texts. Row 3 has no end and is dropped.
    Fill(rows, {{"1", "2", "rendben ő „idézet”"},
                {"3", "4", "a ✓"},
                {"5", "", "漢 kimarad"},
                {"6\u200B", "7", "láthatatlan jel"},
                {"8", "9✓", "x"},
                {"10", "11", "x|\U0001F600"}});
    const UnencodableRows found = UnencodableRowsOf(rows.table, kSzoveg);
    EXPECT_EQ(found.count, 3);
    EXPECT_EQ(found.first, (QList<int>{2, 5, 6}));
    const WriteResult written = WriteFrameFile(rows, path("film.sub"), SubtitleTarget::Main);
    EXPECT_EQ(written.unencodable.count, found.count);
    EXPECT_EQ(written.unencodable.first, found.first);
    // Three 0x1A bytes for three unencodable characters: the emoji outside the basic plane gives a
    // single substitute, not two.
    EXPECT_EQ(FileBytes(path("film.sub")).count('\x1A'), 3);
    // The second subtitle's texts are looked at for it.
    rows.table.moveTo(1);
    rows.table.setValue(kSzoveg2, QStringLiteral("Привет"));
    rows.table.post();
    EXPECT_EQ(UnencodableRowsOf(rows.table, kSzoveg2).first, (QList<int>{1, 5}));
}

// Two paths name one file through a link or another spelling; a file not
// there yet is named by its folder and its name.
TEST_F(WriterFiles, SameFileSeesThroughLinksAndSpellings)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    WriteBytes(path("a.srt"), "a");
    WriteBytes(path("sub/b.srt"), "b");
    // A link to the file, a link to the folder, and a dangling link whose target does not exist
    // yet.
    ASSERT_TRUE(QFile::link(path("a.srt"), path("link.srt")));
    ASSERT_TRUE(QFile::link(path("sub"), path("folderlink")));
    ASSERT_TRUE(QFile::link(path("missing.srt"), path("dangling.srt")));
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"a.srt", "a.srt", true},
        {"a.srt", "link.srt", true},
        {"a.srt", "./a.srt", true},
        {"a.srt", "sub/../a.srt", true},
        {"a.srt", "sub//../a.srt", true},
        {"sub/b.srt", "folderlink/b.srt", true},
        {"sub/new.srt", "folderlink/new.srt", true},
        {"missing.srt", "dangling.srt", true},
        {"a.srt", "sub/b.srt", false},
        {"a.srt", "A.srt", false},
        {"new1.srt", "new2.srt", false},
        {"sub/new.srt", "new.srt", false},
        {"a.srt", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const QString b = *c.b ? path(c.b) : QString();
        EXPECT_EQ(SameFile(path(c.a), b), c.same);
        EXPECT_EQ(SameFile(b, path(c.a)), c.same);
    }
    EXPECT_FALSE(SameFile(QString(), QString()));
    // A file read only in part is found under every name it has, and a new
    // name is never taken for it.
    EXPECT_TRUE(WritesOverPartlyLoadedFile(path("a.srt"), path("link.srt")));
    QFile::remove(path("a.srt"));
    EXPECT_FALSE(WritesOverPartlyLoadedFile(path("a.srt"), path("other.srt")));
}

TEST_F(WriterFiles, ManyRowsWithCharactersTheCodePageLacksAreCounted)
{
    SubtitleRows rows;
    for (int i = 0; i < 300; ++i)
        rows.table.appendRow({k1, k2, i % 3 == 1 ? QStringLiteral("漢字 %1").arg(i) : QStringLiteral("sor %1").arg(i)});
    const WriteResult result = WriteTimeFile(rows, path("many.srt"), SubtitleTarget::Main, true);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.unencodable.count, 100);
    EXPECT_EQ(result.unencodable.first, (QList<int>{2, 5, 8, 11, 14}));
}

TEST(Writer, TheQuestionNamesTheRows)
{
    struct Case {
        int count;
        QList<int> first;
        const char* line1;
    } cases[] = {
        {1, {7}, "A file-ba nem írható karakter van a következő sorban: 7."},
        {2, {2, 4}, "A file-ba nem írható karakter van a következő sorokban: 2. és 4."},
        {3, {1, 10, 100}, "A file-ba nem írható karakter van a következő sorokban: 1., 10. és 100."},
        {45,
         {2, 5, 8, 11, 14},
         "A file-ba nem írható karakter van a következő sorokban: 2., 5., 8., 11., 14. és még 40 sor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        const Message m = UnencodableQuestion({c.count, c.first});
        EXPECT_EQ(m.caption, QStringLiteral("Nem menthető karakter!"));
        EXPECT_EQ(m.kind, MessageKind::Question);
        EXPECT_EQ(m.line1, QString::fromUtf8(c.line1));
        EXPECT_EQ(m.line2, QStringLiteral("Elmenti így? A helyükre helyettesítő jel kerül."));
    }
}

TEST(Writer, FailureMessage)
{
    // The overload that takes only a name always says the file is write-protected.
    const Message m = WriteFailedMessage("film.srt");
    EXPECT_EQ(m.caption, QStringLiteral("Írásvédett file!"));
    EXPECT_EQ(m.kind, MessageKind::Error);
    EXPECT_EQ(m.line1, QStringLiteral("Írásvédett a következő file: film.srt"));
    EXPECT_EQ(m.line2, QStringLiteral("A kért mentés nem sikerült!"));
}

// Rows without a start or an end have no place in either notation: the
// writer names them and asks first; "no" keeps the old file.
TEST_F(WriterFiles, RowsWithoutTimesAreAskedAboutFirst)
{
    // Each notation is run with yes, no, and no callback; no callback behaves like yes.
    struct Case {
        const char* name;
        bool time;
        std::optional<bool> answer; // no value: no question
    } cases[] = {{"time, yes", true, true},   {"time, no", true, false},   {"time, no question", true, std::nullopt},
                 {"frame, yes", false, true}, {"frame, no", false, false}, {"frame, no question", false, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        // The empty row (no time, no text) is left out without a word.
        if (c.time)
            Fill(rows, {{k1, k2, "Egy"}, {"", "", "árva"}, {k3, "", "fél"}, {"", "", ""}, {k3, k4, "Négy"}});
        else
            Fill(rows, {{"1", "2", "Egy"}, {"", "", "árva"}, {"3", "", "fél"}, {"", "", ""}, {"3", "4", "Négy"}});
        const QString target = path(c.time ? "film.srt" : "film.sub");
        WriteBytes(target, "régi");
        std::vector<RowsLeftOut> asked;
        ConfirmRowsLeftOut confirm;
        if (c.answer)
            confirm = [&](const RowsLeftOut& concerned) {
                asked.push_back(concerned);
                return *c.answer;
            };
        const WriteResult result = c.time
                                       ? WriteTimeFile(rows, target, SubtitleTarget::Main, true, nullptr, {}, confirm)
                                       : WriteFrameFile(rows, target, SubtitleTarget::Main, nullptr, {}, confirm);
        // An empty answer writes, just as "yes" does; "no" sets refused and keeps the old bytes.
        const bool written = c.answer.value_or(true);
        EXPECT_EQ(result.ok, written);
        EXPECT_EQ(result.refused, !written);
        EXPECT_EQ(result.leftOut.count, 2);
        EXPECT_EQ(result.leftOut.first, (QList<int>{2, 3}));
        ASSERT_EQ(asked.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(asked.front().first, (QList<int>{2, 3}));
        }
        // EncodeFileText turns the expected text into file bytes, since Négy holds a letter that
        // is one byte in the code page.
        const QByteArray expected = c.time ? EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\n\r\n"
                                                            u"2\r\n00:00:03,000 --> 00:00:04,000\r\nNégy")
                                           : EncodeFileText(u"{1}{2}Egy\r\n{3}{4}Négy");
        EXPECT_EQ(FileBytes(target), written ? expected : QByteArray("régi"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{target.section('/', -1)});
        // Leaving rows out of the file never deletes them from the table.
        EXPECT_EQ(rows.table.totalRowCount(), 5) << "the rows stay in the table";
        QFile::remove(target);
    }

    // A table whose every row has times asks nothing.
    SubtitleRows full;
    Fill(full, {{k1, k2, "Egy"}});
    bool askedAtAll = false;
    const WriteResult result = WriteTimeFile(full, path("teljes.srt"), SubtitleTarget::Main, true, nullptr, {},
                                             [&](const RowsLeftOut&) { return askedAtAll = true; });
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(askedAtAll);
}

TEST(Writer, TheLeftOutQuestionNamesTheRows)
{
    const Message one = RowsLeftOutQuestion({1, {2}});
    EXPECT_EQ(one.caption, QStringLiteral("Kimaradó sorok!"));
    EXPECT_EQ(one.kind, MessageKind::Question);
    EXPECT_EQ(one.line1, QStringLiteral("Kezdő vagy befejező idő nélkül nem kerül a file-ba a következő sor: 2."));
    EXPECT_EQ(one.line2, QStringLiteral("Elmenti nélkülük?"));
    // A single row uses the singular wording. For eight rows, five are listed and the remaining 8
    // - 5 = 3 are counted.
    EXPECT_EQ(RowsLeftOutQuestion({8, {1, 2, 3, 4, 5}}).line1,
              QStringLiteral("Kezdő vagy befejező idő nélkül nem kerülnek a file-ba a következő sorok: "
                             "1., 2., 3., 4., 5. és még 3 sor"));
}

// What a failed step of a write means for the user, by the system's error.
TEST(Writer, WhatAFailedWriteMeans)
{
    using enum WriteStage;
    using F = WriteFailure;
    // The same error means different things at different stages. EACCES at Open names the folder,
    // at Replace the file that cannot be replaced, and at Write it counts as Other. ENOSPC and
    // EDQUOT always mean a full disk. EFBIG, the error a file size limit gives, counts as Other.
    struct Case {
        int error;
        WriteStage stage;
        WriteFailure failure;
    } cases[] = {
        {ENOSPC, Open, F::DiskFull},
        {ENOSPC, Write, F::DiskFull},
        {EDQUOT, Write, F::DiskFull},
        {EACCES, Open, F::FolderNotWritable},
        {EPERM, Open, F::FolderNotWritable},
        {EACCES, Replace, F::NotReplaceable},
        {EPERM, Replace, F::NotReplaceable},
        {EROFS, Open, F::ReadOnlyFile},
        {ENAMETOOLONG, Open, F::NameTooLong},
        {ENOENT, Open, F::Other},
        {EIO, Write, F::Other},
        {EFBIG, Write, F::Other},
        {EACCES, Write, F::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        EXPECT_EQ(WriteFailureOf(c.error, c.stage), c.failure);
    }
}

// Only a file that is write-protected is said to be: a folder that takes no
// new file and a full disk each get their own words.
TEST(Writer, FailureMessagesSayWhy)
{
    // The folder message names the directory of result.path, while the disk-full message uses the
    // display name. ReadOnlyFile and Other fall back to the write-protected message that takes
    // only a name.
    const auto failed = [](WriteFailure failure) {
        WriteResult result;
        result.path = QStringLiteral("/home/a/filmek/film.srt");
        result.failure = failure;
        return WriteFailedMessage(result, QStringLiteral("film.srt"));
    };
    EXPECT_EQ(failed(WriteFailure::ReadOnlyFile), WriteFailedMessage("film.srt"));
    EXPECT_EQ(failed(WriteFailure::Other), WriteFailedMessage("film.srt"));

    const Message folder = failed(WriteFailure::FolderNotWritable);
    EXPECT_EQ(folder.caption, QStringLiteral("Nem írható mappa!"));
    EXPECT_EQ(folder.kind, MessageKind::Error);
    EXPECT_EQ(folder.line1, QStringLiteral("Ebbe a mappába nem lehet új file-t írni: /home/a/filmek"));
    EXPECT_EQ(folder.line2, QStringLiteral("A mentéshez írható mappa kell; a régi file változatlan maradt."));

    const Message full = failed(WriteFailure::DiskFull);
    EXPECT_EQ(full.caption, QStringLiteral("Betelt a lemez!"));
    EXPECT_EQ(full.line1, QStringLiteral("Nincs elég hely a lemezen a következő file-hoz: film.srt"));
    EXPECT_EQ(full.line2, QStringLiteral("A kért mentés nem sikerült; a régi file változatlan maradt."));
    for (const Message& m : {folder, full})
        EXPECT_FALSE((m.caption + m.line1 + m.line2).contains(QStringLiteral("Írásvédett")));
}

// Runs a check in a child process and returns its exit code: what the child
// changes (its user, its mounts) stays there.
template <class Check> int InChild(Check check)
{
    // The child exits with whatever check returns, and the parent waits for it. -1 means the child
    // did not exit normally, for example because a signal ended it.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(check());
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The exit code a child returns when the case cannot be set up here; the parent turns it into
// GTEST_SKIP.
constexpr int kSkipped = 77;

// 0 when a write of the table to target failed as `expected` and left the
// file's bytes `old` with nothing else in its folder; a code for what went
// wrong otherwise.
int ExpectFailedWrite(SubtitleRows& rows, const QString& target, const QByteArray& old, WriteFailure expected)
{
    // Each kind of problem returns its own code: 10 for a write that succeeded, 20 plus the
    // failure's value for the wrong failure, 30 for changed bytes, and 40 for anything else left
    // in the folder.
    const WriteResult result = WriteTimeFile(rows, target, SubtitleTarget::Main, true);
    if (result.ok)
        return 10;
    if (result.failure != expected)
        return 20 + int(result.failure);
    if (FileBytes(target) != old)
        return 30;
    if (QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden)
        != QStringList{QFileInfo(target).fileName()})
        return 40;
    return 0;
}

// A writable file in a folder that takes no new file: the save is refused
// with the folder named, and the file stays whole. Root may write any
// folder, so the write is made as another user.
TEST(WriterFolders, AFolderThatTakesNoNewFileIsSaidPlainly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("film.srt");
    WriteBytes(target, "régi");
    // The file itself may be written by anyone, but the folder is set to 0555, so only a write
    // that needs a new entry in the folder can fail.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                                  | QFileDevice::WriteOther));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "új"}});
    const int outcome = InChild([&] {
        // setgid must come before setuid, because once the user ID is dropped the process can no
        // longer change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return kSkipped;
        return ExpectFailedWrite(rows, target, "régi", WriteFailure::FolderNotWritable);
    });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    if (outcome == kSkipped)
        GTEST_SKIP() << "no other user to write as";
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(FileBytes(target), QByteArray("régi"));
}

// A disk that fills up during the save: its own message, the old file whole.
// The small disk is a memory file system mounted where only the child sees it.
TEST(WriterFolders, AFullDiskIsSaidPlainly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    const int outcome = InChild([&] {
        // unshare gives the child its own mount table. Remounting / as private keeps the tmpfs
        // from reaching the parent, and the 64 KB tmpfs then covers the temporary folder. If any
        // of these steps fails, for example without the needed privilege, the case is skipped.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=64k") != 0)
            return kSkipped;
        const QString target = dir.filePath("film.srt");
        WriteBytes(target, "régi");
        SubtitleRows rows;
        // 5000 rows of roughly fifty bytes each are several times the 64 KB the tmpfs holds, so
        // the write runs out of space partway.
        for (int i = 0; i < 5000; ++i)
            rows.table.appendRow({k1, k2, QStringLiteral("hosszú szöveg %1").arg(i)});
        return ExpectFailedWrite(rows, target, "régi", WriteFailure::DiskFull);
    });
    if (outcome == kSkipped)
        GTEST_SKIP() << "no memory file system can be mounted here";
    EXPECT_EQ(outcome, 0);
}

TEST(Paths, StripDirectoryAndFileName)
{
    // StripFileName keeps the trailing slash of the directory. A path with no slash comes back
    // whole from both functions, and a path ending in a slash has an empty name.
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
