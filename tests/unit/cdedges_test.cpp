// The CD split and join at the edges of what they may write: times past
// the end of the day, rows that a move would take past what a row holds or
// squash at zero, a SubViewer-style second disc, and a half the system will
// not let be replaced.
#include "tools/cdjoin.h"
#include "tools/cdsplit.h"

#include "immutablefile.h"
#include "subtitle/filetext.h"
#include "testsinks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace sarvo;
using namespace sarvo::test;

namespace {

class CdEdgeFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// The second half's times are kept whole past the end of the day, up to
// 99:59:59,999; a split that would take a row past it, or move a row that
// has a length below zero, where it stops with none, is stopped naming the
// row. A row stopped at zero with some length left, and a row that ended
// before it started already, are written.
TEST(CdSplit, SecondHalfValuesStopTheSplitOnlyWhereARowCannotHoldThem)
{
    const std::vector<Row> times = {{"00:00:01,000", "00:00:02,000", "a"},
                                    {"23:59:59,000", "30:00:00,000", "b"},
                                    {"30:00:01,000", "30:00:02,000", "c"},
                                    {"23:00:00,000", "23:00:01,000", "d"},
                                    {"23:59:00,000", "23:58:00,000", "e"}};
    const std::vector<Row> frames = {{"10", "20", "a"}, {"100", "150", "b"}, {"50", "60", "c"}, {"70", "60", "d"}};
    struct Case {
        TimeMode mode;
        const char* typed;
        std::optional<const char*> line1;
    } cases[] = {
        {TimeMode::Time, "20:00:00,000", std::nullopt},
        {TimeMode::Time, "93:59:58,000", "A 3. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!"},
        {TimeMode::Time, "93:59:59,000", "A 2. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!"},
        {TimeMode::Time, "00:00:00,000", "A 4. sor hossza nulla lenne, mert a kezdő értéke 00:00:00,000 alá kerülne!"},
        {TimeMode::Time, "00:59:59,000", std::nullopt}, // 23:00:00 becomes 00:00:00,000-00:00:01,000
        {TimeMode::Frame, "0", "A 3. sor hossza nulla lenne, mert a kezdő értéke 0 alá kerülne!"},
        {TimeMode::Frame, "45", std::nullopt}, // 50-60 becomes 0-5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SubtitleRows rows;
        Fill(rows, c.mode == TimeMode::Time ? times : frames);
        const auto shift = CdShift(c.mode, rows.table.valueAt(1, kKezdes), QString::fromUtf8(c.typed));
        ASSERT_TRUE(shift);
        const std::optional<Message> stopped = CheckCdSecondHalf(rows.table, 1, c.mode, *shift);
        ASSERT_EQ(stopped.has_value(), c.line1.has_value());
        if (stopped) {
            EXPECT_EQ(stopped->caption, "Hiba!");
            EXPECT_EQ(stopped->line1, QString::fromUtf8(*c.line1));
            EXPECT_EQ(stopped->line2, "Nem változtattam semmit!");
        }
    }
    SubtitleRows rows;
    Fill(rows, times);
    const auto shift = CdShift(TimeMode::Time, u"23:59:59,000", u"20:00:00,000");
    EXPECT_EQ(CdTimeText(rows.table, 1, 3, shift), "1\r\n20:00:00,000 --> 26:00:01,000\r\nb\r\n\r\n"
                                                   "2\r\n26:00:02,000 --> 26:00:03,000\r\nc\r\n\r\n");
    EXPECT_EQ(CdTimeText(rows.table, 3, 5, CdShift(TimeMode::Time, u"23:59:59,000", u"00:59:59,000")),
              "1\r\n00:00:00,000 --> 00:00:01,000\r\nd\r\n\r\n2\r\n00:59:00,000 --> 00:58:00,000\r\ne\r\n\r\n");
}

// A half whose target the system will not let be replaced stops the split
// before either half is written: both old files stay, no new file is left
// beside them, and the box speaks of the split.
TEST_F(CdEdgeFiles, SplitChecksBothTargetsBeforeWritingEither)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:01,000", "00:00:02,000", "a"},
                {"00:00:03,000", "00:00:04,000", "b"},
                {"00:00:05,000", "00:00:06,000", "c"},
                {"00:20:00,000", "00:20:02,000", "d"},
                {"00:20:03,000", "00:20:04,000", "e"}});
    for (const TimeMode mode : {TimeMode::Time, TimeMode::Frame}) {
        SCOPED_TRACE(TimeModeText(mode).toStdString());
        const QString name = mode == TimeMode::Time ? "a.srt" : "a.sub";
        const CdPaths paths = CdSplitPaths(Path(name), name, mode);
        WriteBytes(paths.cd1, "régi 1");
        WriteBytes(paths.cd2, "régi 2");
        ImmutableFile locked(paths.cd2);
        if (!locked.ok())
            GTEST_SKIP() << "no immutable files here";
        const CdSplitResult refused = WriteCdHalves(rows.table, 3, paths, mode, 0);
        EXPECT_FALSE(refused.cd1Written);
        EXPECT_FALSE(refused.cd2Written);
        EXPECT_EQ(FileBytes(paths.cd1), "régi 1");
        EXPECT_EQ(FileBytes(paths.cd2), "régi 2");
        EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral(".sarvo-*")}, QDir::Files | QDir::Hidden), QStringList());
        const Message box = CdSplitResultMessage(refused, paths);
        EXPECT_EQ(box.caption, "Nem cserélhető file!");
        EXPECT_EQ(box.line1, "A rendszer nem engedi felülírni a következő file-t: " + paths.cd2);
        EXPECT_EQ(box.line2, "A kért szétválasztás nem sikerült!");
    }

    // When the second half could not take its place after the first took
    // its own (the disk filled up, say), the box says which half is written.
    const CdPaths paths = CdSplitPaths(Path("b.srt"), "b.srt", TimeMode::Time);
    CdSplitResult halfWay;
    halfWay.cd1Written = true;
    halfWay.failed.path = paths.cd2;
    halfWay.failed.failure = WriteFailure::DiskFull;
    const Message box = CdSplitResultMessage(halfWay, paths);
    EXPECT_EQ(box.caption, "Betelt a lemez!");
    EXPECT_EQ(box.line1, "Nincs elég hely a lemezen a következő file-hoz: b cd2.srt");
    EXPECT_EQ(box.line2, "A szétválasztás félbemaradt! Csak ez a file készült el: b cd1.srt");
}

// A time-based second disc moved to its typed start keeps its times whole
// past the end of the day. A start that would take a row past
// 99:59:59,999, or move a row that has a length below zero, where it stops
// with none, refuses the join before the table is touched, naming the row
// of the second file.
TEST_F(CdEdgeFiles, JoinKeepsTimesPastTheDayAndStopsWhereARowCannotHoldThem)
{
    const QByteArray first = EncodeFileText(u"1\r\n23:59:00,000 --> 23:59:30,000\r\nElső\r\n");
    const QByteArray second = EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
                                             u"2\r\n00:30:00,000 --> 00:30:01,000\r\nB\r\n\r\n"
                                             u"3\r\n00:00:00,500 --> 00:00:00,900\r\nC\r\n");
    WriteBytes(Path("a cd1.srt"), first);
    WriteBytes(Path("a cd2.srt"), second);
    struct Case {
        const char* start;
        std::optional<const char*> line1;
        std::vector<Row> rows;
    } cases[] = {
        {"23:59:31,000",
         std::nullopt,
         {{"23:59:00,000", "23:59:30,000", "Első"},
          {"23:59:31,000", "23:59:32,000", "A"},
          {"24:29:30,000", "24:29:31,000", "B"},
          {"23:59:30,500", "23:59:30,900", "C"}}},
        {"99:40:00,000", "A második file 2. sorának értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!", {}},
        {"00:00:00,000",
         "A második file 3. sorának hossza nulla lenne, mert a kezdő értéke 00:00:00,000 alá kerülne!",
         {}},
        {"00:00:00,600",
         std::nullopt,
         {{"23:59:00,000", "23:59:30,000", "Első"},
          {"00:00:00,600", "00:00:01,600", "A"},
          {"00:29:59,600", "00:30:00,600", "B"},
          {"00:00:00,100", "00:00:00,500", "C"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SubtitleRows rows;
        Fill(rows, {{"1", "2", "marad"}});
        RecordingSinks sinks;
        const CdJoinResult result =
            JoinCdFiles(Path("a cd1.srt"), Path("a cd2.srt"), QString::fromUtf8(c.start), rows, sinks.all());
        SubtitleRows held;
        const CdJoinResult inMemory = JoinCdData(first, second, QString::fromUtf8(c.start), held, {});
        ASSERT_EQ(result.refusal.has_value(), c.line1.has_value());
        ASSERT_EQ(inMemory.refusal.has_value(), c.line1.has_value());
        if (c.line1) {
            EXPECT_EQ(result.refusal->caption, "Hiba!");
            EXPECT_EQ(result.refusal->line1, QString::fromUtf8(*c.line1));
            EXPECT_EQ(result.refusal->line2, "Nem változtattam semmit!");
            EXPECT_EQ(inMemory.refusal->line1, QString::fromUtf8(*c.line1));
            EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{"1", "2", "marad"}}));
        } else {
            EXPECT_EQ(Rows(rows.table), c.rows);
            EXPECT_EQ(Rows(held.table), c.rows);
        }
    }
}

// Every row the second disc's reader makes moves with it: a SubViewer-style
// disc as a time-based one, and a row whose missing timing line the reader
// mends with the last end read.
TEST_F(CdEdgeFiles, JoinMovesEveryRowOfTheSecondDisc)
{
    struct Case {
        const char* name;
        const char16_t* first;
        const char16_t* second;
        const char* start;
        std::vector<Row> rows;
    } cases[] = {
        {"SubViewer-style",
         u"00:00:59.00,00:01:00.00\r\nElső\r\n\r\n",
         u"00:00:01.00,00:00:03.00\r\nMásodik[br]sor\r\n\r\n00:00:04.50,00:00:05.00\r\nHarmadik\r\n",
         "00:01:01,000",
         {{"00:00:59,000", "00:01:00,000", "Első"},
          {"00:01:01,000", "00:01:03,000", "Második|sor"},
          {"00:01:04,500", "00:01:05,000", "Harmadik"}}},
        {"SubViewer-style, a value of no time",
         u"00:00:59.00,00:01:00.00\r\nElső\r\n\r\n",
         u"00:00:01.00,00:00:03.00\r\nMásodik\r\n\r\n00:0x:04.50,00:00:05.00\r\nHarmadik\r\n",
         "00:01:01,000",
         {{"00:00:59,000", "00:01:00,000", "Első"},
          {"00:01:01,000", "00:01:03,000", "Második"},
          {"00:0x:04,500", "00:00:05,000", "Harmadik"}}},
        {"time-based, a timing line missing",
         u"1\r\n00:00:59,000 --> 00:01:00,000\r\nElső\r\n",
         u"1\r\n00:00:01,000 --> 00:00:02,000\r\nMásodik\r\n\r\n2\r\nidő nélkül\r\n\r\n"
         u"3\r\n00:00:04,000 --> 00:00:05,000\r\nHarmadik\r\n",
         "00:10:00,000",
         {{"00:00:59,000", "00:01:00,000", "Első"},
          {"00:10:00,000", "00:10:01,000", "Második"},
          {"00:10:01,000", "00:10:01,000", "idő nélkül"},
          {"00:10:03,000", "00:10:04,000", "Harmadik"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        RecordingSinks sinks;
        const CdJoinResult result = JoinCdData(EncodeFileText(c.first), EncodeFileText(c.second),
                                               QString::fromUtf8(c.start), rows, sinks.all());
        ASSERT_FALSE(result.refusal);
        EXPECT_EQ(result.timing, TimeMode::Time);
        EXPECT_EQ(Rows(rows.table), c.rows);
    }
    // A start that would take a SubViewer-style row past what a row holds
    // refuses the join.
    SubtitleRows rows;
    const CdJoinResult refused = JoinCdData("00:00:59.00,00:01:00.00\r\nA\r\n\r\n",
                                            "00:00:01.00,00:00:03.00\r\nB\r\n\r\n00:01:00.00,00:01:01.00\r\nC\r\n",
                                            QStringLiteral("99:59:00,000"), rows, {});
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->line1, "A második file 2. sorának értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!");
}

} // namespace
