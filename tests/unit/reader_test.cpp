/*
 * Tests the subtitle reader by reading fixture files or in-memory text and checking the table
 * rows, the problem reports and messages caught by RecordingSinks, and the flags of ReadResult.
 * ReadSubtitleFile takes a path. ReadText encodes a QString with EncodeFileText and passes the
 * bytes to ReadSubtitleData, so inline cases go through the same decoding as files. Each test
 * builds a fresh SubtitleRows, sometimes prefilled with Fill, and reads once with ReadOptions that
 * choose the main or second subtitle and the 2-CD join. The results are compared as Row triples of
 * start, end and text, with '|' between the text lines of an entry. The helpers build the exact
 * report lines the reader must send, so any change to a message's wording has to be mirrored here.
 */
#include "subtitle/reader.h"

#include "testsinks.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace sarvo;
using namespace sarvo::test;

namespace {

// Shared second line of most reports, followed by the 1-based table row; reports about timing
// order name the rows in other lines instead.
const QString kRowLine = QStringLiteral("Ebben a sorban fordult elő a hiba: ");

// Expected report for a timing line that had no entry number before it; timing is the timing line
// as read. For example, time_missing_number.srt expects NumberProblem(2, "00:00:03,000 -->
// 00:00:04,000") for its second row.
QStringList NumberProblem(int row, const QString& timing)
{
    return {QStringLiteral("Hiba oka: sorszámprobléma"), kRowLine + QString::number(row),
            QStringLiteral("Ezelőtt a sor előtt nem volt sorszám: ") + timing};
}

// Expected report for a text line that starts with a space: the bad line is fixed with one space
// put back in front. Only one space is removed per report, so row 2 of time_leading_blank.srt is
// read with two spaces, reported as BlankProblem(2, " Kettő"), and keeps " Kettő".
QStringList BlankProblem(int row, const QString& fixed)
{
    return {QStringLiteral("Hiba oka: sor elején space van->törölve a space"),
            kRowLine + QString::number(row),
            QStringLiteral("A hibás sor:"),
            QStringLiteral(" ") + fixed,
            QStringLiteral("Új sor:"),
            fixed};
}

// Expected report for a time that was read out of range and rewritten. For example, 00:75:00,000
// carries 60 of the 75 minutes into the hours and becomes 01:15:00,000.
QStringList TimeProblem(int row, const QString& read, const QString& fixed)
{
    return {QStringLiteral("Hiba oka: időeltérés"), kRowLine + QString::number(row),
            QStringLiteral("Beolvasott idő: ") + read, QStringLiteral("Javított idő:      ") + fixed};
}

// One fixture file, the notation the reader must detect in it, the rows the table must hold
// afterwards, and the reports in the order they are sent. An empty problems list means
// problemsFound must be false.
struct FixtureCase {
    const char* file;
    FormatCode format;
    std::vector<Row> rows;
    std::vector<QStringList> problems;
};

// Whole-second time texts from 1 to 4 seconds, shared by most cases as ordinary timings.
const QString k1 = QStringLiteral("00:00:01,000");
const QString k2 = QStringLiteral("00:00:02,000");
const QString k3 = QStringLiteral("00:00:03,000");
const QString k4 = QStringLiteral("00:00:04,000");

// In time_bad_order.srt, row 1 (5,000 to 4,000) is reported for its start being later than its end
// but is kept as read. Row 2 starts at 4,500, after row 1's end of 4,000, so it is not reported.
// Row 3 starts at 5,000, before row 2's end of 6,000, and that report names both rows.
// time_75_minutes.srt yields two reports for one row, one per time. The non-subtitle and empty
// files give FormatCode::None and no rows, yet still count as opened.
std::vector<FixtureCase> FixtureCases()
{
    return {
        {"time_plain.srt",
         FormatCode::Time,
         {{k1, "00:00:02,500", "Árvíztűrő tükörfúrógép|őrült ütő"},
          {k3, k4, "<i>Második</i>"},
          {"00:00:05,000", "00:00:06,000", "Harmadik"}},
         {}},
        {"time_missing_number.srt",
         FormatCode::Time,
         {{k1, k2, "Egy"}, {k3, k4, "Kettő"}},
         {NumberProblem(2, "00:00:03,000 --> 00:00:04,000")}},
        // The second timing line closes the first entry: nothing is reported.
        {"time_no_blank_no_number.srt", FormatCode::Time, {{k1, k2, "Egy"}, {k3, k4, "Kettő"}}, {}},
        // The number's blank line loses no text, and the start is not compared
        // with the previous end.
        {"time_number_then_blank.srt",
         FormatCode::Time,
         {{"00:00:05,000", "00:00:06,000", "Egy"}, {k3, k4, "Kettő"}},
         {NumberProblem(2, "00:00:03,000 --> 00:00:04,000")}},
        {"time_inner_blank.srt",
         FormatCode::Time,
         {{k1, k2, "a||b"}, {k3, k4, "|c"}},
         {{QStringLiteral("Hiba oka: sorelválasztó probléma"), kRowLine + "2", QStringLiteral("A sor: |c")}}},
        {"time_leading_blank.srt",
         FormatCode::Time,
         {{k1, k2, "Egy"}, {k3, k4, " Kettő"}},
         {BlankProblem(1, "Egy"), BlankProblem(2, " Kettő")}},
        {"time_bad_order.srt",
         FormatCode::Time,
         {{"00:00:05,000", k4, "Egy"},
          {"00:00:04,500", "00:00:06,000", "Kettő"},
          {"00:00:05,000", "00:00:07,000", "Három"}},
         {{QStringLiteral("Hiba oka: a kezdő idő nagyobb mint a befejező idő"), kRowLine + "1",
           QStringLiteral("A hibás sor: 00:00:05,000 --> 00:00:04,000")},
          {QStringLiteral("Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje"),
           QStringLiteral("A/Az 2. sor Befejező ideje: 00:00:06,000"),
           QStringLiteral("A/Az 3. sor Kezdő ideje:     00:00:05,000")}}},
        {"time_75_minutes.srt",
         FormatCode::Time,
         {{"01:15:00,000", "01:15:02,000", "Egy"}},
         {TimeProblem(1, "00:75:00,000", "01:15:00,000"), TimeProblem(1, "00:75:02,000", "01:15:02,000")}},
        // A bad timing line becomes the row's first text line; its times are
        // the last end read (zero at the start).
        {"time_bad_timing_first.srt",
         FormatCode::Time,
         {{"00:00:00,000", "00:00:00,000", "0:00:01,000 --> 0:00:02,000|Egy"}, {k3, k4, "Kettő"}},
         {{QStringLiteral("Hiba oka: számformátumhiba"), kRowLine + "1",
           QStringLiteral("Ezelőtt a sor előtt rossz volt a számformátum/Pl.:0:00:01,135/: "
                          "0:00:01,000 --> 0:00:02,000"),
           QStringLiteral("Javítás utáni sor így néz ki: 00:00:00,000 --> 00:00:00,000")}}},
        // A bare entry number at the end keeps the previous row's text.
        {"time_ends_with_number.srt", FormatCode::Time, {{k1, k2, "Egy"}}, {}},
        {"time_number_after_text.srt", FormatCode::Time, {{k1, k2, "Egy|2"}, {k3, k4, "Kettő"}}, {}},
        {"time_colon_ms.srt", FormatCode::Time, {{k1, "00:00:02,500", "Egy"}}, {}},
        {"time_bom.srt", FormatCode::Time, {{k1, k2, "Egy"}, {k3, k4, "Kettő"}}, {}},
        {"time_blank_spaces.srt", FormatCode::Time, {{k1, k2, "Egy két,|három "}, {k3, k4, "Kettő"}}, {}},
        {"frame_basic.sub",
         FormatCode::Frame,
         {{"10", "20", "Első|sor"}, {"30", "40", "Második"}, {"50", "60", ""}, {"70", "", ""}, {"", "", ""}},
         {}},
        {"subviewer_basic.sub",
         FormatCode::SubViewer,
         {{"00:00:01,500", "00:00:03,000", "Egy|Kettő"}, {"00:01:02,340", "00:01:04,000", "Három"}},
         {}},
        {"not_subtitle.txt", FormatCode::None, {}, {}},
        {"empty.srt", FormatCode::None, {}, {}},
    };
}

// Runs every fixture through the same checks: none may stop early or send a message, and the table
// must be back in Browse state after the read.
TEST(Reader, FixturesGiveRowsAndProblems)
{
    for (const FixtureCase& c : FixtureCases()) {
        // Names the fixture in any failure message, since all fixtures share one test.
        SCOPED_TRACE(c.file);
        SubtitleRows rows;
        RecordingSinks sinks;
        // Fixture() turns the bare file name into the fixture's path.
        const ReadResult result = ReadSubtitleFile(Fixture(c.file), rows, {}, sinks.all());
        // Asserted rather than expected, because every later check would be meaningless on a file
        // that did not open.
        ASSERT_TRUE(result.file.ok) << result.file.error.toStdString();
        EXPECT_EQ(result.format, c.format);
        EXPECT_EQ(Rows(rows.table), c.rows);
        EXPECT_EQ(sinks.problems, c.problems);
        EXPECT_EQ(result.problemsFound, !c.problems.empty());
        EXPECT_FALSE(result.stoppedEarly);
        EXPECT_TRUE(sinks.messages.empty());
        EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
        // Every non-empty start of a time-based or SubViewer row must have the time text shape, so
        // no repair may leave a malformed time. Frame rows hold frame numbers and are skipped, and
        // rows without times have empty starts.
        for (int i = 0; i < rows.table.totalRowCount(); ++i) {
            const QString start = rows.table.valueAt(i, kKezdes);
            if (c.format != FormatCode::Frame && !start.isEmpty()) {
                EXPECT_TRUE(IsTimeTextShape(start)) << start.toStdString();
            }
        }
    }
}

// Each read of a main subtitle reports its notation exactly once. SubViewer reports
// TimeMode::Time, and a file that is not a subtitle reports nothing.
TEST(Reader, NotationIsReportedForTheMainSubtitle)
{
    struct Case {
        const char* file;
        std::vector<TimeMode> notations;
    } cases[] = {
        {"time_plain.srt", {TimeMode::Time}},
        {"frame_basic.sub", {TimeMode::Frame}},
        {"subviewer_basic.sub", {TimeMode::Time}},
        {"not_subtitle.txt", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SubtitleRows rows;
        RecordingSinks sinks;
        ReadSubtitleFile(Fixture(c.file), rows, {}, sinks.all());
        EXPECT_EQ(sinks.notations, c.notations);
    }
}

// A line the detected notation cannot take ends the read there. The rows before it stay, exactly
// one StoppedEarlyMessage is sent, and fatalText is empty for the frame file but set for the
// SubViewer file. format is still the detected one, never None.
TEST(Reader, StopsAtALineItCannotTakeAndKeepsTheRowsBefore)
{
    struct Case {
        const char* file;
        std::vector<Row> rows;
        QString fatalText;
    } cases[] = {
        {"frame_bad_line.sub", {{"10", "20", "Egy"}, {"30", "40", "Kettő"}}, {}},
        {"subviewer_missing_gap.sub",
         {{"00:00:01,500", "00:00:03,000", "Egy"}},
         QStringLiteral("Az idő intervalluma rosszul van megadva a sorban!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SubtitleRows rows;
        RecordingSinks sinks;
        const ReadResult result = ReadSubtitleFile(Fixture(c.file), rows, {}, sinks.all());
        EXPECT_TRUE(result.stoppedEarly);
        EXPECT_NE(result.format, FormatCode::None);
        EXPECT_EQ(result.fatalText, c.fatalText);
        EXPECT_EQ(Rows(rows.table), c.rows);
        ASSERT_EQ(sinks.messages.size(), 1u);
        EXPECT_EQ(sinks.messages[0], StoppedEarlyMessage());
        // The message's second line is also compared as literal text, which pins its wording.
        EXPECT_EQ(sinks.messages[0].line2, QStringLiteral("Csak eddig tudtam betölteni a file-t!"));
    }
}

// A file that cannot be opened gives file.ok false with an error text and leaves the prefilled row
// untouched. Default sinks are passed, so a read must work with nothing recorded.
TEST(Reader, MissingFileIsAnErrorAndLeavesTheTable)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "Marad"}});
    const ReadResult result = ReadSubtitleFile(Fixture("nincs_ilyen.srt"), rows, {}, {});
    EXPECT_FALSE(result.file.ok);
    EXPECT_FALSE(result.file.error.isEmpty());
    EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{k1, k2, "Marad"}}));
}

// Only a regular file is read: a device or a pipe would never end (or never
// start), a folder holds no lines.
TEST(Reader, OnlyARegularFileIsRead)
{
    // All three paths end in .srt, so the name alone cannot keep them out. The check needs POSIX
    // mkfifo and a /dev/zero device, and the temporary directory removes them when it goes out of
    // scope.
    QTemporaryDir dir;
    const QString zero = dir.filePath("zero.srt");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString fifo = dir.filePath("pipe.srt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("mappa.srt");
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const QString& path : {zero, fifo, folder}) {
        SCOPED_TRACE(path.toStdString());
        SubtitleRows rows;
        Fill(rows, {{k1, k2, "Marad"}});
        RecordingSinks sinks;
        const ReadResult result = ReadSubtitleFile(path, rows, {}, sinks.all());
        EXPECT_FALSE(result.file.ok);
        EXPECT_EQ(result.file.error, QStringLiteral("Ez nem közönséges file, hanem mappa, eszköz vagy csővezeték."));
        EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{k1, k2, "Marad"}}));
        // A clears count of zero shows the table was never cleared before the file was refused.
        EXPECT_EQ(sinks.clears, 0);
    }
}

// Reads text as if it were file bytes. Without a RecordingSinks pointer it passes default
// ReadSinks, so nothing is recorded.
ReadResult ReadText(const QString& text, SubtitleRows& rows, const ReadOptions& options = {},
                    RecordingSinks* sinks = nullptr)
{
    return ReadSubtitleData(EncodeFileText(text), rows, options, sinks ? sinks->all() : ReadSinks{});
}

// A 1000-character text is stored in full. The row is marked in kBetu38 with "t" and counted in
// longLineRows.
TEST(Reader, LongTextsAreNeverCut)
{
    const QString longText(1000, u'x');
    SubtitleRows rows;
    ReadText("1\n00:00:01,000 --> 00:00:02,000\n" + longText + "\n", rows);
    ASSERT_EQ(rows.table.totalRowCount(), 1);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), longText);
    EXPECT_EQ(rows.table.valueAt(0, kBetu38), QStringLiteral("t"));
    EXPECT_EQ(rows.counters.longLineRows, 1);
}

// Counters preset to {5, 5} must restart from zero, so each read counts only its own rows. The
// 38-character row and the three-line row give one in each counter, the short row gives none, and
// a fresh count with CountMarks must agree.
TEST(Reader, MarksAreCountedAndRestartAtEveryRead)
{
    SubtitleRows rows;
    rows.counters = {5, 5};
    ReadText("{1}{2}" + QString(38, u'a') + "\n{3}{4}a|b|c\n{5}{6}rövid\n", rows);
    EXPECT_EQ(rows.counters, (MarkCounters{1, 1}));
    EXPECT_EQ(CountMarks(rows.table), rows.counters);
}

// With dropLeadingBreaks set, the empty line right after the timing line is dropped without a
// report. Without it, an inner blank line gives "a||b" as in time_inner_blank.srt.
TEST(Reader, LeadingBreaksAreDroppedWhenAsked)
{
    SubtitleRows rows;
    rows.dropLeadingBreaks = true;
    RecordingSinks sinks;
    ReadText("1\n00:00:01,000 --> 00:00:02,000\n\nszöveg\n", rows, {}, &sinks);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), QStringLiteral("szöveg"));
    EXPECT_TRUE(sinks.problems.empty());
}

// One line moves no gauge. In the 250-line input, built as {0}{5}, {10}{15} and so on, the
// percents must never fall and must end at exactly 100.
TEST(Reader, GaugeMovesOnlyFromAHundredLines)
{
    QString small = "{1}{2}a\n";
    QString big;
    for (int i = 0; i < 250; ++i)
        big += QStringLiteral("{%1}{%2}szöveg\n").arg(i * 10).arg(i * 10 + 5);
    SubtitleRows rows;
    RecordingSinks sinks;
    ReadText(small, rows, {}, &sinks);
    EXPECT_TRUE(sinks.percents.empty());
    SubtitleRows rows2;
    RecordingSinks sinks2;
    ReadText(big, rows2, {}, &sinks2);
    ASSERT_FALSE(sinks2.percents.empty());
    EXPECT_EQ(sinks2.percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(sinks2.percents.begin(), sinks2.percents.end()));
}

// Stray entry numbers and blank lines never move a text into another row or
// empty one that was read.
TEST(Reader, StrayNumbersKeepEveryText)
{
    // In the third case, text with no timing line before it becomes its own row with empty times,
    // and its text starts with two separators: "||árva".
    struct Case {
        const char* name;
        QString file;
        std::vector<Row> rows;
    } cases[] = {
        {"number and two blank lines before the timing line",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\n\n00:00:03,000 --> 00:00:04,000\nKettő\n",
         {{k1, k2, "Egy"}, {k3, k4, "Kettő"}}},
        {"a number without an entry, then the next entry",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\n3\n00:00:03,000 --> 00:00:04,000\nKettő\n",
         {{k1, k2, "Egy"}, {k3, k4, "Kettő"}}},
        {"text before any timing line",
         "1\n\nárva\n\n2\n00:00:03,000 --> 00:00:04,000\nKettő\n",
         {{"", "", "||árva"}, {k3, k4, "Kettő"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        ReadText(c.file, rows);
        EXPECT_EQ(Rows(rows.table), c.rows);
    }
}

// Expected report for text that belongs to no timing line; text is the row's text as stored,
// leading separators included, for example "||stray".
QStringList StrayTextProblem(int row, const QString& text)
{
    return {QStringLiteral("Hiba oka: időzítés nélküli szöveg"), kRowLine + QString::number(row),
            QStringLiteral("A szöveg idők nélkül, külön sorba került: ") + text};
}

// Text that belongs to no timing line gets a row of its own, without times,
// and is listed; the rows read before it keep their texts.
TEST(Reader, StrayTextGetsItsOwnRowAndIsListed)
{
    // The stray text's row takes a row number, so the next timed row is 3. When the timing line
    // after the stray text follows a blank line, it also lacks its number and gets a NumberProblem
    // of its own. In the order cases, row 1 ends at 5,000 and row 3 starts at 2,000, so the report
    // names rows 1 and 3 and skips row 2.
    struct Case {
        const char* name;
        QString file;
        std::vector<Row> rows;
        std::vector<QStringList> problems;
    } cases[] = {
        {"stray text between two numbered entries",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\nstray\n\n3\n00:00:03,000 --> 00:00:04,000\nHarom\n",
         {{k1, k2, "Egy"}, {"", "", "||stray"}, {k3, k4, "Harom"}},
         {StrayTextProblem(2, "||stray")}},
        {"stray text followed directly by a timing line",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\nstray\n00:00:03,000 --> 00:00:04,000\nHarom\n",
         {{k1, k2, "Egy"}, {"", "", "||stray"}, {k3, k4, "Harom"}},
         {StrayTextProblem(2, "||stray")}},
        {"stray text at the end of the file",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\nstray\n",
         {{k1, k2, "Egy"}, {"", "", "||stray"}},
         {StrayTextProblem(2, "||stray")}},
        {"stray text before a timing line after a blank",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\nstray\n\n00:00:03,000 --> 00:00:04,000\nHarom\n",
         {{k1, k2, "Egy"}, {"", "", "||stray"}, {k3, k4, "Harom"}},
         {StrayTextProblem(2, "||stray"), NumberProblem(3, "00:00:03,000 --> 00:00:04,000")}},
        {"text before any timing line",
         "1\n\nárva\n\n2\n00:00:03,000 --> 00:00:04,000\nKettő\n",
         {{"", "", "||árva"}, {k3, k4, "Kettő"}},
         {StrayTextProblem(1, "||árva")}},
        // A row without times is passed over: the row after it is compared
        // with the last row that has times, and that row is named.
        {"the row after stray text starts before the last end",
         "1\n00:00:01,000 --> 00:00:05,000\nEgy\n\n2\n\nstray\n\n3\n00:00:02,000 --> 00:00:06,000\nHarom\n",
         {{k1, "00:00:05,000", "Egy"}, {"", "", "||stray"}, {k2, "00:00:06,000", "Harom"}},
         {StrayTextProblem(2, "||stray"),
          {QStringLiteral("Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje"),
           QStringLiteral("A/Az 1. sor Befejező ideje: 00:00:05,000"),
           QStringLiteral("A/Az 3. sor Kezdő ideje:     00:00:02,000")}}},
        {"stray text followed directly by an earlier timing line",
         "1\n00:00:01,000 --> 00:00:05,000\nEgy\n\n2\n\nstray\n00:00:02,000 --> 00:00:06,000\nHarom\n",
         {{k1, "00:00:05,000", "Egy"}, {"", "", "||stray"}, {k2, "00:00:06,000", "Harom"}},
         {StrayTextProblem(2, "||stray"),
          {QStringLiteral("Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje"),
           QStringLiteral("A/Az 1. sor Befejező ideje: 00:00:05,000"),
           QStringLiteral("A/Az 3. sor Kezdő ideje:     00:00:02,000")}}},
        {"the row after stray text starts after the last end",
         "1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n\nstray\n\n3\n00:00:03,000 --> 00:00:06,000\nHarom\n",
         {{k1, k2, "Egy"}, {"", "", "||stray"}, {k3, "00:00:06,000", "Harom"}},
         {StrayTextProblem(2, "||stray")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        RecordingSinks sinks;
        ReadText(c.file, rows, {}, &sinks);
        EXPECT_EQ(Rows(rows.table), c.rows);
        EXPECT_EQ(sinks.problems, c.problems);
    }
}

// A UTF-8 file may hold characters the code page has not: the rows that hold
// them are listed, and the characters stay for the user to see.
TEST(Reader, CharactersOutsideTheCodePageAreListed)
{
    // Expected report listing, for one row, the characters the code page lacks.
    const auto problem = [](int row, const QString& chars) {
        return QStringList{QStringLiteral("Hiba oka: a kódlapban nem szereplő karakter"),
                           kRowLine + QString::number(row),
                           QStringLiteral("A kódlapban nem szereplő karakterek: ") + chars};
    };
    // In the first case, ő and € stay unlisted, so only 漢 and ✓ count as outside the code page for
    // row 1. Row 2 lists nothing, and row 3 lists its single character. The frame case shows that
    // a value, not only the text, is checked. The third case, named as a code-page file, has no
    // leading bytes like the others and lists nothing.
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<Row> rows;
        std::vector<QStringList> problems;
    } cases[] = {
        {"time-based",
         "\xEF\xBB\xBF"
         "1\n00:00:01,000 --> 00:00:02,000\na \xC5\x91 \xE6\xBC\xA2 \xE2\x82\xAC \xE2\x9C\x93\n\n"
         "2\n00:00:03,000 --> 00:00:04,000\nKett\xC5\x91\n\n"
         "3\n00:00:05,000 --> 00:00:06,000\n\xF0\x9F\x98\x80\n",
         {{k1, k2, QStringLiteral("a ő 漢 € ✓")},
          {k3, k4, QStringLiteral("Kettő")},
          {"00:00:05,000", "00:00:06,000", QString::fromUtf8("\xF0\x9F\x98\x80")}},
         {problem(1, QStringLiteral("漢 ✓")), problem(3, QString::fromUtf8("\xF0\x9F\x98\x80"))}},
        {"frame-based values",
         "\xEF\xBB\xBF{1}{2\xE2\x9C\x93}a\n",
         {{"1", QStringLiteral("2✓"), "a"}},
         {problem(1, QStringLiteral("✓"))}},
        {"a code-page file has none",
         "1\n00:00:01,000 --> 00:00:02,000\nKett\xF5\n",
         {{k1, k2, QStringLiteral("Kettő")}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        RecordingSinks sinks;
        const ReadResult result = ReadSubtitleData(c.bytes, rows, {}, sinks.all());
        EXPECT_EQ(Rows(rows.table), c.rows);
        EXPECT_EQ(sinks.problems, c.problems);
        EXPECT_EQ(result.problemsFound, !c.problems.empty());
    }
}

// The second subtitle's entries have "x" as their timing lines, since this read takes only the
// texts into kSzoveg2. Row 1's text has no listed characters, so only row 2 is reported.
TEST(Reader, CharactersOutsideTheCodePageInASecondSubtitleAreListed)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "A"}, {k3, k4, "B"}});
    ReadOptions options;
    options.target = SubtitleTarget::Second;
    RecordingSinks sinks;
    ReadSubtitleData("\xEF\xBB\xBF"
                     "1\nx\nj\xC3\xB3\n\n2\nx\n\xE6\xBC\xA2\n",
                     rows, options, sinks.all());
    EXPECT_EQ(rows.table.valueAt(1, kSzoveg2), QStringLiteral("漢"));
    EXPECT_EQ(sinks.problems,
              (std::vector<QStringList>{{QStringLiteral("Hiba oka: a kódlapban nem szereplő karakter"), kRowLine + "2",
                                         QStringLiteral("A kódlapban nem szereplő karakterek: 漢")}}));
}

// Both times are repaired differently. For the start, the minutes and seconds over 59 are held to
// 59, giving 99:59:59,999. For the end, 61 seconds carry into a minute, giving 00:01:01,000. "2"
// and "x" follow with no blank line and "x" is no timing line, so both join row 1's text as
// "Egy|2|x".
TEST(Reader, RepairedTimesAreAlwaysTimeTexts)
{
    SubtitleRows rows;
    RecordingSinks sinks;
    ReadText("1\n99:99:99,999 --> 00:00:61,000\nEgy\n2\nx\n", rows, {}, &sinks);
    EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{"99:59:59,999", "00:01:01,000", "Egy|2|x"}}));
    ASSERT_EQ(sinks.problems.size(), 3u);
    // The first report is the start's repair, and its fourth line is the repaired time.
    EXPECT_EQ(sinks.problems[0][3], QStringLiteral("Javított idő:      99:59:59,999"));
}

// --- second subtitle --------------------------------------------------------

struct SecondCase {
    const char* name;
    QString file;
    std::vector<QString> expected;
    int secondTextRows;
    bool leftOver = false; // entries past the last row stay out of the table
};

// Each case prefills kSzoveg2 with "előző". Every row must be overwritten, and rows past the
// file's entries become empty, while the main text and the start stay as filled. A trailing
// whitespace-only line makes no entry, a textless entry still takes its row, and with no rows at
// all any entry is left over. No notation is reported for a second subtitle.
TEST(Reader, SecondSubtitleFillsTheRowsInOrder)
{
    const QString three = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB|b\n\n"
                          "3\n00:00:05,000 --> 00:00:06,000\nC\n";
    const SecondCase cases[] = {
        {"time, more entries than rows", three, {"A", "B|b"}, 2, true},
        {"time, as many entries as rows", three + "\n \n", {"A", "B|b", "C"}, 3},
        {"time, an entry without a blank line before it",
         "1\nx\nA\n00:00:03,000 --> 00:00:04,000\nB\n",
         {"A"},
         1,
         true},
        {"time, fewer entries than rows", "1\nx\nA\n\n2\nx\n B\n", {"A", "B", "", ""}, 2},
        {"time, a textless entry keeps its row", "1\nx\n\n2\nx\nB\n", {"", "B", "", ""}, 2},
        {"frame", "{1}{2}A\n{3}{4}B\n{5}{6}C\n", {"A", "B", "C"}, 3},
        {"frame, more entries than rows", "{1}{2}A\n{3}{4}B\n\n{5}{6}C\n", {"A", "B"}, 2, true},
        {"subviewer", "00:00:01.00,00:00:02.00\nA[br]a\n\n00:00:03.00,00:00:04.00\nB\n", {"A|a", "B", ""}, 2},
        {"subviewer, more entries than rows",
         "00:00:01.00,00:00:02.00\nA\n\n00:00:03.00,00:00:04.00\nB\n",
         {"A"},
         1,
         true},
        {"nothing readable", "szöveg\n", {"", ""}, 0},
        {"no rows to fill", "{1}{2}A\n", {}, 0, true},
    };
    for (const SecondCase& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        std::vector<Row> start;
        for (size_t i = 0; i < c.expected.size(); ++i)
            start.push_back({k1, k2, QStringLiteral("régi ") + QString::number(i)});
        Fill(rows, start);
        // moveTo counts rows from 1, while valueAt counts from 0.
        for (int i = 0; i < rows.table.totalRowCount(); ++i) {
            rows.table.moveTo(i + 1);
            rows.table.setValue(kSzoveg2, QStringLiteral("előző"));
            rows.table.post();
        }
        RecordingSinks sinks;
        ReadOptions options;
        options.target = SubtitleTarget::Second;
        const ReadResult result = ReadText(c.file, rows, options, &sinks);
        std::vector<QString> second;
        for (int i = 0; i < rows.table.totalRowCount(); ++i) {
            second.push_back(rows.table.valueAt(i, kSzoveg2));
            EXPECT_EQ(rows.table.valueAt(i, kSzoveg), QStringLiteral("régi ") + QString::number(i));
            EXPECT_EQ(rows.table.valueAt(i, kKezdes), k1);
        }
        EXPECT_EQ(second, c.expected);
        EXPECT_EQ(rows.secondTextRows, c.secondTextRows);
        EXPECT_EQ(result.entriesLeftOver, c.leftOver);
        EXPECT_FALSE(result.stoppedEarly);
        EXPECT_TRUE(sinks.notations.empty());
    }
}

// A filter of the grid hides no row from a second subtitle's read: its texts
// go into the rows by their place among all rows, and the filter stays.
TEST(Reader, SecondSubtitleFillsEveryRowUnderAFilter)
{
    // Under a filter, texts still go into rows by their place among all rows. Five rows take four
    // entries and leave the fifth empty. Three rows take three and leave one over, so
    // secondTextRows is 3.
    const QString four = "1\nx\nA\n\n2\nx\nB\n\n3\nx\nC\n\n4\nx\nD\n";
    const struct {
        const char* name;
        RowTable::Filter filter;
        int rows;
        std::vector<QString> expected;
        bool leftOver;
    } cases[] = {
        {"every other row hidden",
         [](const RowTable&, int row) { return row % 2 == 1; },
         5,
         {"A", "B", "C", "D", ""},
         false},
        {"every row hidden", [](const RowTable&, int) { return false; }, 3, {"A", "B", "C"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, std::vector<Row>(size_t(c.rows), Row{k1, k2, QStringLiteral("szöveg")}));
        for (int i = 0; i < c.rows; ++i)
            rows.table.loadValue(i, kSzoveg2, QStringLiteral("előző"));
        // Installed after the values are loaded, so the filter cannot affect the prefill.
        rows.table.setFilter(c.filter);
        ReadOptions options;
        options.target = SubtitleTarget::Second;
        const ReadResult result = ReadText(four, rows, options);
        std::vector<QString> second;
        for (int i = 0; i < rows.table.totalRowCount(); ++i)
            second.push_back(rows.table.valueAt(i, kSzoveg2));
        EXPECT_EQ(second, c.expected);
        EXPECT_EQ(rows.secondTextRows, 4 - (c.leftOver ? 1 : 0));
        EXPECT_EQ(result.entriesLeftOver, c.leftOver);
        EXPECT_TRUE(rows.table.filtered());
    }
}

// A read is not an undoable change: it leaves no change-log entry, in any of
// its kinds.
TEST(Reader, ReadsLeaveNoChangeLog)
{
    // Each kind of read starts from a table whose change count has been merged away, so any change
    // entry afterwards can only come from the read itself.
    const QString time = "1\n00:00:01,000 --> 00:00:02,000\nA\n\n2\n00:00:03,000 --> 00:00:04,000\nB\n";
    struct Case {
        const char* name;
        QString file;
        SubtitleTarget target;
        bool join;
    } cases[] = {
        {"time", time, SubtitleTarget::Main, false},
        {"frame", "{1}{2}A\n{3}{4}B\n", SubtitleTarget::Main, false},
        {"subviewer", "00:00:01.00,00:00:02.00\nA\n\n00:00:03.00,00:00:04.00\nB\n", SubtitleTarget::Main, false},
        {"second subtitle", time, SubtitleTarget::Second, false},
        {"second subtitle, fewer texts", "1\nx\nA\n", SubtitleTarget::Second, false},
        {"join", time, SubtitleTarget::Main, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, {{k1, k2, "A"}, {k3, k4, "B"}, {k3, k4, "C"}});
        for (int i = 1; i <= 3; ++i) {
            rows.table.moveTo(i);
            rows.table.setValue(kSzoveg2, QStringLiteral("régi"));
        }
        rows.table.post();
        // mergeChangeLog folds the prefill's edits in, bringing the change count to zero before
        // the read.
        rows.table.mergeChangeLog();
        rows.table.first();
        ReadOptions options;
        options.target = c.target;
        // The join options are set in every case, but the reader uses them only when join2cd is
        // true.
        options.join2cd = c.join;
        options.cd2Start = QStringLiteral("00:00:10,000");
        ReadText(c.file, rows, options);
        EXPECT_GT(rows.table.totalRowCount(), 2);
        EXPECT_EQ(rows.table.changeCount(), 0);
    }
}

// The texts read share blocks of memory; each still changes alone, also
// after the table that held them is gone.
TEST(Reader, TextsReadChangeAlone)
{
    SubtitleRows rows;
    ReadText("1\n00:00:01,000 --> 00:00:02,000\nEgy\n\n2\n00:00:03,000 --> 00:00:04,000\nKettő\n", rows);
    ASSERT_EQ(rows.table.totalRowCount(), 2);
    // These copies come from the table and are then changed. The table's rows must still compare
    // equal to what was read.
    QString start = rows.table.valueAt(0, kKezdes);
    QString end = rows.table.valueAt(0, kBefejezes);
    QString text = rows.table.valueAt(0, kSzoveg);
    text.append(QStringLiteral(" és még"));
    start[0] = u'9';
    EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{k1, k2, "Egy"}, {k3, k4, "Kettő"}}));
    rows.table.moveTo(1);
    rows.table.setValue(kSzoveg, QStringLiteral("Első"));
    rows.table.post();
    EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{k1, k2, "Első"}, {k3, k4, "Kettő"}}));
    // Emptying the table and releasing loadBlock drop the other holders of the shared memory. The
    // copies must still read and change correctly afterwards.
    rows.table.emptyTable();
    rows.loadBlock = QString();
    end.append(QStringLiteral("|x"));
    end.prepend(u'<');
    EXPECT_EQ(start, QStringLiteral("90:00:01,000"));
    EXPECT_EQ(end, QStringLiteral("<00:00:02,000|x"));
    EXPECT_EQ(text, QStringLiteral("Egy és még"));
    EXPECT_EQ(QStringView(end.utf16()).size(), end.size()); // ends with a zero
}

// --- 2 CD join ---------------------------------------------------------------

TEST(Reader, JoinMovesTheSecondFileToTheTypedStart)
{
    // The joined file's rows are appended after the first CD's row, and every time is shifted by
    // one offset. The first start, 00:00:02,000, moves to 00:10:00,000, an offset of 9:58. That
    // turns 3,500 into 10:01,500 and 5,250 into 10:03,250.
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "Első CD"}});
    ReadOptions options;
    options.join2cd = true;
    options.cd2Start = QStringLiteral("00:10:00,000");
    ReadText("1\n00:00:02,000 --> 00:00:03,500\nA\n\n2\n00:00:05,250 --> 00:00:06,000\nB\n", rows, options);
    EXPECT_EQ(Rows(rows.table),
              (std::vector<Row>{
                  {k1, k2, "Első CD"}, {"00:10:00,000", "00:10:01,500", "A"}, {"00:10:03,250", "00:10:04,000", "B"}}));
}

// The first joined row moves to 1,500, which is before the first CD's last end of 2,000, so it is
// reported against that row. Row 2 moves to 6,500 and is not reported.
TEST(Reader, JoinComparesTheFirstRowWithTheFirstCdsLastRow)
{
    SubtitleRows rows;
    Fill(rows, {{k1, k2, "Első CD"}});
    rows.table.first();
    ReadOptions options;
    options.join2cd = true;
    options.cd2Start = QStringLiteral("00:00:01,500");
    RecordingSinks sinks;
    ReadText("1\n00:00:00,000 --> 00:00:01,000\nA\n\n2\n00:00:05,000 --> 00:00:06,000\nB\n", rows, options, &sinks);
    ASSERT_EQ(sinks.problems.size(), 1u);
    EXPECT_EQ(sinks.problems[0],
              (QStringList{QStringLiteral("Hiba oka: a kezdő idő kevesebb mint az előző sor befejező ideje"),
                           QStringLiteral("A/Az 1. sor Befejező ideje: 00:00:02,000"),
                           QStringLiteral("A/Az 2. sor Kezdő ideje:     00:00:01,500")}));
}

// With a typed start of 1000, the offset is 1000 - 100 = 900, giving 1000, 1010 and 1020. A typed
// start of 50 is below the first frame of 100, so nothing moves. The non-numeric "x" is kept as
// read in both cases.
TEST(Reader, JoinRaisesFramesButNeverLowersThem)
{
    struct Case {
        QString start;
        std::vector<Row> rows;
    } cases[] = {
        {"1000", {{"1000", "1010", "A"}, {"1020", "x", "B"}}},
        {"50", {{"100", "110", "A"}, {"120", "x", "B"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toStdString());
        SubtitleRows rows;
        ReadOptions options;
        options.join2cd = true;
        options.cd2Start = c.start;
        ReadText("{100}{110}A\n{120}{x}B\n", rows, options);
        EXPECT_EQ(Rows(rows.table), c.rows);
    }
}

// A line ends at LF, at CR LF and at a CR alone, and CR CR LF (a CR LF file
// converted once more) is one line end too: the same file with any of them
// gives the same rows and the same problems, in every notation, for the main
// and for the second subtitle.
TEST(Reader, EveryLineEndReadsAlike)
{
    // The time-based case has no final line end. Its blank line inside the third entry gives
    // "a||b", and its one report comes from the leading space of " Kettő".
    const struct {
        const char* name;
        QString file;
        std::vector<Row> rows;
        int problems;
    } cases[] = {
        {"time-based",
         "1\n00:00:01,000 --> 00:00:02,000\nElső\nsor\n\n2\n00:00:03,000 --> 00:00:04,000\n Kettő\n\n"
         "3\n00:00:05,000 --> 00:00:06,000\na\n\nb",
         {{k1, k2, "Első|sor"}, {k3, k4, "Kettő"}, {"00:00:05,000", "00:00:06,000", "a||b"}},
         1},
        {"frame-based", "{10}{20}Első|sor\n\n{30}{40}Kettő\n", {{"10", "20", "Első|sor"}, {"30", "40", "Kettő"}}, 0},
        {"SubViewer-style",
         "[INFORMATION]\n00:00:01.00,00:00:02.00\nElső[br]sor\n\n00:00:03.00,00:00:04.00\nKettő\n",
         {{k1, k2, "Első|sor"}, {k3, k4, "Kettő"}},
         0},
    };
    for (const auto& c : cases) {
        for (const QString& end : {QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\r"),
                                   QStringLiteral("\r\r\n"), QStringLiteral("\r\r\r\n")}) {
            // Shows the line end as CR and LF words, since raw control characters would be
            // unreadable in the failure output.
            SCOPED_TRACE(testing::Message()
                         << c.name << ", " << end.toLatin1().replace("\r", "CR ").replace("\n", "LF").toStdString());
            QString file = c.file;
            // Every LF in the case becomes the line end under test, blank lines included.
            file.replace(u'\n', end);
            SubtitleRows rows;
            RecordingSinks sinks;
            const ReadResult result = ReadText(file, rows, {}, &sinks);
            EXPECT_EQ(Rows(rows.table), c.rows);
            EXPECT_EQ(int(sinks.problems.size()), c.problems);
            EXPECT_FALSE(result.stoppedEarly);

            SubtitleRows second;
            // Four rows take the second subtitle. texts is padded with empty strings to four, so
            // rows the file has no entry for must compare as empty. Only the first three rows are
            // checked.
            Fill(second, {{k1, k2, "a"}, {k3, k4, "b"}, {k1, k2, "c"}, {k3, k4, "d"}});
            ReadOptions options;
            options.target = SubtitleTarget::Second;
            ReadText(file, second, options);
            std::vector<QString> texts;
            for (const Row& row : c.rows)
                texts.push_back(row.text);
            texts.resize(4);
            EXPECT_EQ(Rows(second.table, kSzoveg2)[0].text, texts[0]);
            EXPECT_EQ(Rows(second.table, kSzoveg2)[1].text, texts[1]);
            EXPECT_EQ(Rows(second.table, kSzoveg2)[2].text, texts[2]);
        }
    }
}

// A CR inside a line ends it: what follows is the next line, never dropped.
// A time-based entry gets it as a text line of its own; a frame-based file
// stops there with its box (the rest of the file is not in the table, and
// the rule of a file read in part keeps it from being saved over).
TEST(Reader, TextAfterALoneCrIsNeverDropped)
{
    // The lone CR splits "Első" from "REJTETT", and both stay in the entry as two text lines.
    SubtitleRows time;
    ReadText("1\r\n00:00:01,000 --> 00:00:02,000\r\nElső\rREJTETT\r\n", time);
    EXPECT_EQ(Rows(time.table), (std::vector<Row>{{k1, k2, "Első|REJTETT"}}));

    SubtitleRows frame;
    RecordingSinks sinks;
    // In frame notation, the line after the lone CR is not a frame line, so the read stops there.
    // Only row 1 is kept, and one StoppedEarlyMessage is sent.
    const ReadResult result = ReadText("{1}{2}Első\rREJTETT\r\n{3}{4}Kettő\r\n", frame, {}, &sinks);
    EXPECT_TRUE(result.stoppedEarly);
    EXPECT_EQ(Rows(frame.table), (std::vector<Row>{{"1", "2", "Első"}}));
    ASSERT_EQ(sinks.messages.size(), 1u);
    EXPECT_EQ(sinks.messages[0], StoppedEarlyMessage());
}

// A frame value longer than the table's 12 characters is never cut to
// another frame: the row keeps its text with that value empty, and the
// value read is listed with the row.
TEST(Reader, AFrameValueTheTableCannotHoldIsListed)
{
    const QString big = QStringLiteral("1234567890123");
    // Expected report for a frame value longer than 12 digits; which names the start or the end
    // value in the message.
    const auto problem = [](int row, const char* which, const QString& value) {
        return QStringList{QStringLiteral("Hiba oka: a táblázatba nem férő érték"), kRowLine + QString::number(row),
                           QStringLiteral("Beolvasott ") + QString::fromUtf8(which) + QStringLiteral(" érték: ")
                               + value,
                           QStringLiteral("Legfeljebb 12 jegyű érték fér el, ezért az érték üresen maradt.")};
    };
    // The ReadOptions fields are given in order: target, join2cd, cd2Start. In the join case, the
    // offset is 3 - 1 = 2, so 999999999998 becomes the thirteen-digit 1000000000000. Both values
    // of that row stay empty and are reported, while row 1 becomes 3 and 4.
    const struct {
        const char* name;
        QString file;
        ReadOptions options;
        std::vector<Row> rows;
        std::vector<QStringList> problems;
    } cases[] = {
        {"twelve digits fit", "{999999999999}{999999999999}A\n", {}, {{"999999999999", "999999999999", "A"}}, {}},
        {"a thirteen-digit end",
         "{1}{2}A\n{999999999999}{" + big + "}B\n{3}{4}C\n",
         {},
         {{"1", "2", "A"}, {"999999999999", "", "B"}, {"3", "4", "C"}},
         {problem(2, "befejező", big)}},
        {"both values",
         "{" + big + "}{" + big + "0}B\n",
         {},
         {{"", "", "B"}},
         {problem(1, "kezdő", big), problem(1, "befejező", big + "0")}},
        {"a join's offset makes the value too long",
         "{1}{2}A\n{999999999998}{999999999999}B\n",
         {SubtitleTarget::Main, true, QStringLiteral("3")},
         {{"3", "4", "A"}, {"", "", "B"}},
         {problem(2, "kezdő", "1000000000000"), problem(2, "befejező", "1000000000001")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        RecordingSinks sinks;
        const ReadResult result = ReadText(c.file, rows, c.options, &sinks);
        EXPECT_EQ(Rows(rows.table), c.rows);
        EXPECT_EQ(sinks.problems, c.problems);
        EXPECT_EQ(result.problemsFound, !c.problems.empty());
        EXPECT_FALSE(result.stoppedEarly);
    }
}

// What a line holds beyond the values and the text a notation takes is
// listed, never dropped unseen: characters after a brace that is never
// closed, and a SubViewer-style line between two cues that is not empty.
TEST(Reader, CharactersNoRowTakesAreListed)
{
    // Expected report for a line cut at an unclosed brace. rowLine is kRowLine with the row number
    // when the line still made a row, or a fixed sentence when it made none.
    const auto cut = [](const char* rowLine, const QString& line) {
        return QStringList{QStringLiteral("Hiba oka: hiányzó kapcsos zárójel"), QString::fromUtf8(rowLine),
                           QStringLiteral("A file sora: ") + line,
                           QStringLiteral("A zárójel nélküli rész nem került a táblázatba.")};
    };
    // Expected report for a SubViewer-style line between cues that was skipped; row is the cue
    // before it.
    const auto skipped = [](int row, const QString& line) {
        return QStringList{QStringLiteral("Hiba oka: kihagyott sor"), kRowLine + QString::number(row),
                           QStringLiteral("A kihagyott sor: ") + line};
    };
    // "{70}" and "{}" lose no characters, so they are not reported. A SubViewer line holding only
    // a space between cues is not reported either, while one with text is, for the main and the
    // second subtitle alike.
    const struct {
        const char* name;
        QString file;
        SubtitleTarget target;
        std::vector<QStringList> problems;
    } cases[] = {
        {"nothing lost", "{1}{2}A\n{70}\n{}\n", SubtitleTarget::Main, {}},
        {"an end without its brace",
         "{1}{2}A\n{3}{4 Rejtett\n",
         SubtitleTarget::Main,
         {cut("Ebben a sorban fordult elő a hiba: 2", "{3}{4 Rejtett")}},
        {"a start without its brace",
         "{1}{2}A\n{Rejtett\n",
         SubtitleTarget::Main,
         {cut("Ebből a sorból nem lett sor a táblázatban.", "{Rejtett")}},
        {"a second subtitle's line",
         "{1}{2}A\n{3}Rejtett\n{5}{6}B\n",
         SubtitleTarget::Second,
         {cut("Ebből a sorból nem lett sor a táblázatban.", "{3}Rejtett")}},
        {"SubViewer-style, blank between cues",
         "00:00:01.00,00:00:02.00\nA\n \n00:00:03.00,00:00:04.00\nB\n",
         SubtitleTarget::Main,
         {}},
        {"SubViewer-style, text between cues",
         "00:00:01.00,00:00:02.00\nA\nRejtett\n00:00:03.00,00:00:04.00\nB\n",
         SubtitleTarget::Main,
         {skipped(1, "Rejtett")}},
        {"SubViewer-style second subtitle",
         "00:00:01.00,00:00:02.00\nA\nRejtett\n00:00:03.00,00:00:04.00\nB\n",
         SubtitleTarget::Second,
         {skipped(1, "Rejtett")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        // A second subtitle needs rows to fill, so three are prefilled for those cases.
        if (c.target == SubtitleTarget::Second)
            Fill(rows, {{k1, k2, "a"}, {k3, k4, "b"}, {k1, k2, "c"}});
        ReadOptions options;
        options.target = c.target;
        RecordingSinks sinks;
        const ReadResult result = ReadText(c.file, rows, options, &sinks);
        EXPECT_EQ(sinks.problems, c.problems);
        EXPECT_EQ(result.problemsFound, !c.problems.empty());
        EXPECT_FALSE(result.stoppedEarly);
    }
}

// A NUL byte is a character of its line like any other: the rest of the line
// is read, and a save writes it back.
TEST(Reader, ANulByteKeepsTheRestOfItsLine)
{
    // Built as a one-byte array, because a NUL inside a string literal would end the literal
    // there. Joining with + keeps the byte.
    const QByteArray nul(1, '\0');
    struct Case {
        const char* name;
        QByteArray file;
        QString text;
    } cases[] = {
        {"time-based", "1\r\n00:00:01,000 --> 00:00:02,000\r\nE" + nul + "gy\r\nk" + nul + "et",
         QStringLiteral("E") + QChar(0) + "gy|k" + QChar(0) + "et"},
        {"frame-based", "{1}{2}E" + nul + "gy|" + nul, QStringLiteral("E") + QChar(0) + "gy|" + QChar(0)},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:02,000\r\n"
             + nul + "\xC5\x91",
         QString(QChar(0)) + u'ő'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        ReadSubtitleData(c.file, rows, {}, {});
        ASSERT_EQ(rows.table.totalRowCount(), 1);
        EXPECT_EQ(rows.table.valueAt(0, kSzoveg), c.text);
    }
    // The second subtitle must keep the NUL and the rest of its line too.
    SubtitleRows second;
    Fill(second, {{k1, k2, "A"}});
    ReadOptions options;
    options.target = SubtitleTarget::Second;
    ReadSubtitleData("1\nx\nj" + nul + "o\n", second, options, {});
    EXPECT_EQ(second.table.valueAt(0, kSzoveg2), QStringLiteral("j") + QChar(0) + "o");
}

// A read brings the second subtitle's texts from its file (or takes them
// away with the rows): nothing of them is unsaved after it.
TEST(Reader, EveryReadLeavesTheSecondSubtitleSaved)
{
    // secondTextsChanged is set before each read, and both a main and a second read must clear it.
    for (const SubtitleTarget target : {SubtitleTarget::Main, SubtitleTarget::Second}) {
        SubtitleRows rows;
        Fill(rows, {{k1, k2, "A"}});
        rows.secondTextsChanged = true;
        ReadOptions options;
        options.target = target;
        ReadText("1\n00:00:01,000 --> 00:00:02,000\nB\n", rows, options);
        EXPECT_FALSE(rows.secondTextsChanged);
    }
}

} // namespace
