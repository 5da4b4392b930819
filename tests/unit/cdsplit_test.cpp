// The CD split and join rules: names, checks, the halves' bytes, and a split
// joined back.
#include "tools/cdjoin.h"
#include "tools/cdsplit.h"

#include "subtitle/filetext.h"
#include "subtitle/paths.h"
#include "testsinks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace sarvo;
using namespace sarvo::test;

namespace {

// Builds a row's time text from minutes, seconds and milliseconds by way of MsToTimeText. The
// 1000LL literal widens the product to 64 bits before the milliseconds are added. For example,
// T(20, 2, 500) is (20 * 60 + 2) * 1000 + 500 = 1,202,500 ms.
QString T(int minutes, int seconds, int ms = 0)
{
    return MsToTimeText((minutes * 60 + seconds) * 1000LL + ms);
}

// The halves keep the subtitle's folder and stem, add " cd1" or " cd2", and take the notation's
// extension. A matching extension keeps its own case ("A.SRT" stays .SRT), and a mismatched one is
// replaced. Only the last dot counts, so "a b.c.srt" keeps "a b.c". A name with no extension gets
// the notation's.
TEST(CdSplit, HalvesAreNamedAfterTheSubtitleWithTheNotationsExtension)
{
    struct Case {
        const char* path;
        const char* name;
        TimeMode mode;
        const char* cd1;
        const char* cd2;
    };
    const Case cases[] = {
        {"/f/film.srt", "film.srt", TimeMode::Time, "/f/film cd1.srt", "/f/film cd2.srt"},
        {"/f/film.sub", "film.sub", TimeMode::Frame, "/f/film cd1.sub", "/f/film cd2.sub"},
        {"/f/A.SRT", "A.SRT", TimeMode::Time, "/f/A cd1.SRT", "/f/A cd2.SRT"},
        // The other notation's extension: the halves take the notation's.
        {"/f/a.sub", "a.sub", TimeMode::Time, "/f/a cd1.srt", "/f/a cd2.srt"},
        {"/f/a.srt", "a.srt", TimeMode::Frame, "/f/a cd1.sub", "/f/a cd2.sub"},
        {"/f/a b.c.srt", "a b.c.srt", TimeMode::Time, "/f/a b.c cd1.srt", "/f/a b.c cd2.srt"},
        {"/f/film", "film", TimeMode::Time, "/f/film cd1.srt", "/f/film cd2.srt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const CdPaths paths = CdSplitPaths(QString::fromUtf8(c.path), QString::fromUtf8(c.name), c.mode);
        EXPECT_EQ(paths.cd1, QString::fromUtf8(c.cd1));
        EXPECT_EQ(paths.cd2, QString::fromUtf8(c.cd2));
        // cd1Name must be cd1 with its folder removed, because the messages show bare names.
        EXPECT_EQ(paths.cd1Name, StripDirectory(paths.cd1));
    }
}

// A .sub name in Time mode gives an Info box, and the extension test ignores case. A .srt name in
// Frame mode gives a Question box instead. A matching extension, or an empty name, gives no box at
// all.
TEST(CdSplit, ExtensionOfTheOtherNotationIsPointedOut)
{
    struct Case {
        const char* name;
        TimeMode mode;
        std::optional<MessageKind> kind;
    };
    const Case cases[] = {
        {"a.sub", TimeMode::Time, MessageKind::Info},      {"a.SUB", TimeMode::Time, MessageKind::Info},
        {"a.srt", TimeMode::Frame, MessageKind::Question}, {"a.srt", TimeMode::Time, std::nullopt},
        {"a.sub", TimeMode::Frame, std::nullopt},          {"", TimeMode::Time, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = CdExtensionMismatch(QString::fromUtf8(c.name), c.mode);
        // Both the presence of a box and its kind are checked, because the two mismatches differ
        // only in kind.
        ASSERT_EQ(box.has_value(), c.kind.has_value());
        if (box) {
            EXPECT_EQ(box->caption, "Eltérés!");
            EXPECT_EQ(box->kind, *c.kind);
            EXPECT_EQ(box->line2, "Következmény: javítom az eltérést!");
        }
    }
}

// After the "Eltérés!" box the subtitle's own name takes the notation's
// extension.
TEST(CdSplit, MismatchedExtensionIsRepaired)
{
    // Only a mismatched extension is swapped. The new one is written in lower case even when the
    // old one was upper case ("FILM.SUB" becomes "FILM.srt"). A path with no extension and an
    // empty path come back unchanged.
    struct Case {
        const char* path;
        TimeMode mode;
        const char* want;
    };
    const Case cases[] = {
        {"/f/film.sub", TimeMode::Time, "/f/film.srt"},  {"/f/FILM.SUB", TimeMode::Time, "/f/FILM.srt"},
        {"/f/film.srt", TimeMode::Frame, "/f/film.sub"}, {"/f/film.srt", TimeMode::Time, "/f/film.srt"},
        {"/f/film", TimeMode::Time, "/f/film"},          {"", TimeMode::Frame, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(WithNotationExtension(QString::fromUtf8(c.path), c.mode), QString::fromUtf8(c.want));
    }
}

// The shift is the chosen row's value minus the typed one, in ms or in frames. For example,
// 00:20:00,000 chosen and 00:00:00,000 typed gives 1,200,000. A typed value later than the chosen
// one gives a negative shift. In Time mode, hours run up to 99. A minute of 60 and a one-digit
// hour are rejected. In Frame mode, an empty entry, a leading zero or a non-digit is rejected, but
// a lone "0" is accepted.
TEST(CdSplit, StartValueChecksAndShift)
{
    struct Case {
        TimeMode mode;
        const char* chosen;
        const char* typed;
        bool accepted;
        std::optional<std::int64_t> shift;
    };
    const Case cases[] = {
        {TimeMode::Time, "00:20:00,000", "00:00:00,000", true, 1'200'000},
        {TimeMode::Time, "00:00:01,000", "00:45:00,000", true, -2'699'000},
        // The second disc starts wherever a row's value may: hours up to 99.
        {TimeMode::Time, "00:20:00,000", "24:00:00,000", true, 1'200'000 - 86'400'000},
        {TimeMode::Time, "00:00:00,000", "99:59:59,999", true, -359'999'999},
        {TimeMode::Time, "00:20:00,000", "30:60:00,000", false, std::nullopt},
        {TimeMode::Time, "00:20:00,000", "0:00:00,000", false, std::nullopt},
        {TimeMode::Time, "", "00:00:00,000", true, std::nullopt},
        {TimeMode::Frame, "50000", "100", true, 49'900},
        {TimeMode::Frame, "25", "70000", true, -69'975},
        {TimeMode::Frame, "50000", "", false, std::nullopt},
        {TimeMode::Frame, "50000", "0100", false, std::nullopt},
        {TimeMode::Frame, "50000", "1x0", false, std::nullopt}, // pasted past the key filter
        {TimeMode::Frame, "50000", "0", true, 50'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " -> " + c.typed);
        // CheckCdStart returns a message only when it rejects, so an empty result means the typed
        // start is accepted.
        EXPECT_EQ(!CheckCdStart(c.mode, QString::fromUtf8(c.typed)).has_value(), c.accepted);
        if (c.accepted) {
            // CdShift is only asked about accepted starts. An empty chosen value still yields no
            // shift, even though the typed start passes.
            EXPECT_EQ(CdShift(c.mode, QString::fromUtf8(c.chosen), QString::fromUtf8(c.typed)), c.shift);
        }
    }
}

// Ten rows, each two seconds long, start at minutes 2, 8, 14 and so on up to 56. Row 3 falls at
// minute 20 and is overwritten to end at 00:20:02,500 with a two-line text. This gives the second
// half a first row whose length and line break can be checked after a shift.
void FillTenTimeRows(SubtitleRows& rows)
{
    std::vector<Row> values;
    for (int i = 0; i < 10; ++i)
        values.push_back({T(2 + 6 * i, 0), T(2 + 6 * i, 2), QStringLiteral("Sor %1").arg(i + 1)});
    values[3] = {T(20, 0), T(20, 2, 500), "Negyedik|két sor"};
    Fill(rows, values);
}

// The end index is exclusive, and entries are numbered from 1 in each half. A row with an empty
// start or end is left out, and the numbering closes over the gap. A '|' becomes a CR LF line
// break. A trailing '|' adds no empty line, but an inner "||" keeps one. An empty text still
// writes its empty line before the blank separator.
TEST(CdSplit, TimeHalvesNumberFromOneAndEndEveryEntryWithAnEmptyLine)
{
    SubtitleRows rows;
    Fill(rows, {{T(0, 1), T(0, 2), "Egy|kettő"},
                {T(0, 3), T(0, 4), ""},
                {"", T(0, 5), "kimarad"},
                {T(0, 6), T(0, 7), "vég|"},
                {T(20, 0), T(20, 2), "Második|lemez"},
                {T(20, 3), "", "kimarad"},
                {T(21, 0), T(21, 1, 250), ""},
                {T(22, 0), T(22, 1), "a||b"}});
    EXPECT_EQ(CdTimeText(rows.table, 0, 4, std::nullopt), "1\r\n00:00:01,000 --> 00:00:02,000\r\nEgy\r\nkettő\r\n\r\n"
                                                          "2\r\n00:00:03,000 --> 00:00:04,000\r\n\r\n\r\n"
                                                          "3\r\n00:00:06,000 --> 00:00:07,000\r\nvég\r\n\r\n");
    // The shift is subtracted from both values. With 1,200,000, 00:20:00,000 becomes 00:00:00,000
    // and 00:21:00,000 becomes 00:01:00,000.
    EXPECT_EQ(CdTimeText(rows.table, 4, 8, 1'200'000), "1\r\n00:00:00,000 --> 00:00:02,000\r\nMásodik\r\nlemez\r\n\r\n"
                                                       "2\r\n00:01:00,000 --> 00:01:01,250\r\n\r\n\r\n"
                                                       "3\r\n00:02:00,000 --> 00:02:01,000\r\na\r\n\r\nb\r\n\r\n");
    // A value moved before the start stops there; past the end of the day
    // it is kept whole.
    EXPECT_EQ(CdTimeText(rows.table, 4, 5, 1'200'001),
              "1\r\n00:00:00,000 --> 00:00:01,999\r\nMásodik\r\nlemez\r\n\r\n");
    // A negative shift adds time. 22:00 is 1,320,000 ms, and adding 86,000,000 gives 87,320,000
    // ms, which is written whole as 24:15:20,000 rather than wrapping to the next day.
    EXPECT_EQ(CdTimeText(rows.table, 7, 8, -86'000'000), "1\r\n24:15:20,000 --> 24:15:21,000\r\na\r\n\r\nb\r\n\r\n");
}

// The frame notation writes "{start}{end}text" with '|' left as it is, and ends every row with CR
// LF. A row with an empty end is skipped. Values are lowered by the shift and stopped at zero.
TEST(CdSplit, FrameHalvesMoveTheValuesAndStopAtZero)
{
    SubtitleRows rows;
    Fill(rows, {{"10", "20", "első"},
                {"30", "", "kimarad"},
                {"50000", "50005", "kezdet|két sor"},
                {"50010", "50040", ""},
                {"49000", "50001", "korábbi"}});
    EXPECT_EQ(CdFrameText(rows.table, 0, 2, 0), "{10}{20}első\r\n");
    // With a shift of 49,900, 50000 becomes 100. 49000 would fall to -900, so it stops at 0, while
    // its end of 50001 becomes 101.
    EXPECT_EQ(CdFrameText(rows.table, 2, 5, 49'900), "{100}{105}kezdet|két sor\r\n{110}{140}\r\n{0}{101}korábbi\r\n");
    // A negative shift of -20 raises the frames by 20.
    EXPECT_EQ(CdFrameText(rows.table, 2, 3, -20), "{50020}{50025}kezdet|két sor\r\n");
}

// A typed start far past the chosen row's would take the second half's
// frames past 12 digits, which a file cannot hold: the split is stopped,
// naming the row.
TEST(CdSplit, SecondHalfFramesPastWhatAFileHoldsStopIt)
{
    // The check starts at row 1, the first row of the second half, and names rows counting from 1.
    // The frame limit is 999999999999. A row with an empty end (index 3) is not checked, just as
    // the writer leaves it out. Taking 50 - 999,999,999,960 as the shift, that row's start of 90
    // would reach 1,000,000,000,000, yet the message names row 5, whose 95 reaches
    // 1,000,000,000,005.
    SubtitleRows rows;
    Fill(rows, {{"10", "20", "a"}, {"50", "60", "b"}, {"70", "80", "c"}, {"90", "", "d"}, {"95", "99", "e"}});
    struct Case {
        TimeMode mode;
        std::int64_t shift;
        std::optional<const char*> line1;
    } cases[] = {
        {TimeMode::Frame, 50 - 999'999'999'999, "A 2. sor értéke kívül esne ezen: 0 - 999999999999!"},
        {TimeMode::Frame, 50 - 999'999'999'960, "A 5. sor értéke kívül esne ezen: 0 - 999999999999!"},
        {TimeMode::Frame, 50 - 999'999'999'950, std::nullopt}, // 99 becomes the last frame
        {TimeMode::Frame, 40, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        // The first case fails on row 2 because its end of 60 goes 10 past the limit, while its
        // start of 50 lands exactly on it. In the third case, 99 lands exactly on 999999999999 and
        // is allowed.
        const std::optional<Message> stopped = CheckCdSecondHalf(rows.table, 1, c.mode, c.shift);
        ASSERT_EQ(stopped.has_value(), c.line1.has_value());
        if (stopped) {
            EXPECT_EQ(stopped->caption, "Hiba!");
            EXPECT_EQ(stopped->line1, QString::fromUtf8(*c.line1));
            EXPECT_EQ(stopped->line2, "Nem változtattam semmit!");
        }
    }
}

// Each test gets its own temporary folder, which is removed when the fixture is destroyed. Path
// builds a file path inside that folder.
class CdFiles : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// The question lists only the halves that already exist, using bare names and a singular or plural
// wording. A name starting with a dot is still found.
TEST_F(CdFiles, ExistingHalvesAreAskedAboutHiddenOnesToo)
{
    const CdPaths hidden = CdSplitPaths(Path(".rejtett.srt"), ".rejtett.srt", TimeMode::Time);
    const CdPaths plain = CdSplitPaths(Path("film.srt"), "film.srt", TimeMode::Time);
    EXPECT_FALSE(ExistingCdFilesQuestion(plain));
    WriteBytes(hidden.cd2, "x");
    auto one = ExistingCdFilesQuestion(hidden);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->caption, "Létező file!");
    EXPECT_EQ(one->line1, "Már létezik a file: .rejtett cd2.srt");
    EXPECT_EQ(one->line2, "Felülírjam?");
    WriteBytes(hidden.cd1, "x");
    auto both = ExistingCdFilesQuestion(hidden);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->caption, "Létező file-ok!");
    EXPECT_EQ(both->line1, "Már létezik a 2 file: .rejtett cd1.srt, .rejtett cd2.srt");
    EXPECT_EQ(both->line2, "Felülírjam őket?");
    // Existing files are not folders, so no folder refusal is given here.
    EXPECT_FALSE(CdFolderRefusal(hidden));
    // A folder of that name is no file to overwrite: no question, the split
    // is refused naming it.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("film cd1.srt")));
    // An existing folder under a half's name does not count as an existing file to ask about. It
    // is refused separately by CdFolderRefusal.
    EXPECT_FALSE(ExistingCdFilesQuestion(plain));
    const auto folder = CdFolderRefusal(plain);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->caption, "Mappa!");
    EXPECT_EQ(folder->line1, "Ez a név egy mappáé, nem file-é: film cd1.srt");
}

// The first half receives rows 0 to 2 unshifted, and the second receives rows 3 to 9 moved by the
// shift. The bytes on disk must equal the encoded CdTimeText of each range.
TEST_F(CdFiles, SplitWritesBothHalvesAndReportsTheFirstFailure)
{
    SubtitleRows rows;
    FillTenTimeRows(rows);
    const CdPaths paths = CdSplitPaths(Path("a.srt"), "a.srt", TimeMode::Time);
    RecordingSinks sinks;
    const CdSplitResult done = WriteCdHalves(rows.table, 3, paths, TimeMode::Time, 1'200'000, &sinks);
    EXPECT_TRUE(done.cd1Written && done.cd2Written);
    EXPECT_EQ(FileBytes(paths.cd1), EncodeFileText(CdTimeText(rows.table, 0, 3, std::nullopt)));
    EXPECT_EQ(FileBytes(paths.cd2), EncodeFileText(CdTimeText(rows.table, 3, 10, 1'200'000)));
    // 00:20:00,000 to 00:20:02,500 minus 1,200,000 gives the second file's first entry 0 to 2,500
    // ms, with its '|' split into two lines.
    EXPECT_TRUE(FileBytes(paths.cd2).startsWith(
        EncodeFileText(u"1\r\n00:00:00,000 --> 00:00:02,500\r\nNegyedik\r\nkét sor\r\n\r\n2\r\n")));
    const Message success = CdSplitResultMessage(done, paths);
    EXPECT_EQ(success.caption, "Sikeres szétválasztás!");
    EXPECT_EQ(success.line2, "a cd1.srt, a cd2.srt");

    // The first half cannot be written: the second is not tried.
    const CdPaths blocked = CdSplitPaths(Path("b.srt"), "b.srt", TimeMode::Time);
    WriteBytes(blocked.cd1, "régi");
    // Leaving only the owner's read permission makes the existing first half unwritable, so the
    // write fails before the second half is tried.
    ASSERT_TRUE(QFile::setPermissions(blocked.cd1, QFileDevice::ReadOwner));
    const CdSplitResult failed = WriteCdHalves(rows.table, 3, blocked, TimeMode::Time, 0);
    EXPECT_FALSE(failed.cd1Written);
    // The second half must not even be created when the first fails, and the old first half keeps
    // its bytes.
    EXPECT_FALSE(QFile::exists(blocked.cd2));
    const Message box = CdSplitResultMessage(failed, blocked);
    EXPECT_EQ(box.caption, "Írásvédett file!");
    EXPECT_EQ(box.line1, "Írásvédett a következő file: b cd1.srt");
    EXPECT_EQ(box.line2, "A kért szétválasztás nem sikerült!");
    EXPECT_EQ(FileBytes(blocked.cd1), "régi");

    // A folder in the second half's place: the box says so, and neither
    // half is written.
    const CdPaths folder = CdSplitPaths(Path("c.srt"), "c.srt", TimeMode::Time);
    // A folder under the second half's name is found before anything is written, so the first half
    // is not created either.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("c cd2.srt")));
    const CdSplitResult stopped = WriteCdHalves(rows.table, 3, folder, TimeMode::Time, 0);
    EXPECT_FALSE(stopped.cd1Written);
    EXPECT_FALSE(stopped.cd2Written);
    EXPECT_FALSE(QFile::exists(folder.cd1));
    EXPECT_EQ(CdSplitResultMessage(stopped, folder).line1, "Ez a név egy mappáé, nem file-é: c cd2.srt");
    EXPECT_EQ(CdSplitResultMessage(stopped, folder).line2, "A kért szétválasztás nem sikerült!");
}

// A round trip: the split moves the second half so its first row starts at zero, and the join
// moves it back by typing the original start. The rows must come back unchanged, including odd
// milliseconds and the "{y:i}" text in the frame case.
TEST_F(CdFiles, SplitAndJoinGiveBackTheRowsInBothNotations)
{
    struct Case {
        TimeMode mode;
        std::vector<Row> rows;
        int splitRow;
        QString cd2Start;
    };
    const Case cases[] = {
        {TimeMode::Time,
         {{T(0, 1), T(0, 2), "Egy|kettő"},
          {T(0, 3), T(0, 4, 5), "Harom"},
          {T(44, 59), T(45, 0), "Vége"},
          {T(45, 1), T(45, 3), "Második|lemez"},
          {T(50, 0), T(50, 1), "Utolsó"}},
         3,
         T(45, 1)},
        {TimeMode::Frame,
         {{"1", "20", "Egy|kettő"},
          {"30", "40", "{y:i}Dőlt"},
          {"70000", "70010", "Második"},
          {"70011", "70099", "Utolsó"}},
         2,
         "70000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TimeModeText(c.mode).toStdString());
        SubtitleRows rows;
        Fill(rows, c.rows);
        const QString name = c.mode == TimeMode::Time ? "film.srt" : "film.sub";
        const CdPaths paths = CdSplitPaths(Path(name), name, c.mode);
        // The shift from the split row's own start to zero. For the Time case this is T(45, 1), so
        // the shift is 2,701,000 ms, and cd2 starts at 00:00:00,000.
        const auto zeroShift = CdShift(c.mode, c.rows[size_t(c.splitRow)].start,
                                       c.mode == TimeMode::Time ? kZeroTime : QStringLiteral("0"));
        ASSERT_TRUE(zeroShift);
        // Only cd2Written is asserted, because a false cd1Written always comes with an unwritten
        // cd2.
        ASSERT_TRUE(WriteCdHalves(rows.table, c.splitRow, paths, c.mode, *zeroShift).cd2Written);

        SubtitleRows joined;
        RecordingSinks sinks;
        const CdJoinResult result = JoinCdFiles(paths.cd1, paths.cd2, c.cd2Start, joined, sinks.all());
        ASSERT_FALSE(result.refusal);
        EXPECT_EQ(result.timing, c.mode);
        EXPECT_EQ(Rows(joined.table), c.rows);
    }
}

// The second file is moved so its first row starts at the typed value, and every later row keeps
// its distance from it. 00:00:01,000 to 00:45:00,000 adds 44:59, so 00:10:00,000 becomes
// 00:54:59,000. The frame file has no final line end.
TEST_F(CdFiles, JoinMovesTheSecondFileToTheTypedStart)
{
    WriteBytes(Path("a cd1.srt"), EncodeFileText(u"1\r\n00:44:58,000 --> 00:44:59,000\r\nElső\r\n\r\n"));
    WriteBytes(Path("a cd2.srt"), EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\nMásodik\r\n\r\n"
                                                 u"2\r\n00:10:00,000 --> 00:10:01,000\r\nHarmadik\r\n"));
    WriteBytes(Path("a cd1.sub"), EncodeFileText(u"{10}{20}Első\r\n"));
    // Frames move by 70000 - 25 = 69975, so 100 becomes 70075. A typed start of 20 is below 25, so
    // these frames are left as they are.
    WriteBytes(Path("a cd2.sub"), EncodeFileText(u"{25}{30}Második\r\n{100}{110}Harmadik"));
    struct Case {
        const char* first;
        const char* second;
        const char* start;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"a cd1.srt",
         "a cd2.srt",
         "00:45:00,000",
         {{T(44, 58), T(44, 59), "Első"}, {T(45, 0), T(45, 1), "Második"}, {T(54, 59), T(55, 0), "Harmadik"}}},
        {"a cd1.sub",
         "a cd2.sub",
         "70000",
         {{"10", "20", "Első"}, {"70000", "70005", "Második"}, {"70075", "70085", "Harmadik"}}},
        // A start at or below the file's own leaves its frames as they are.
        {"a cd1.sub", "a cd2.sub", "20", {{"10", "20", "Első"}, {"25", "30", "Második"}, {"100", "110", "Harmadik"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SubtitleRows rows;
        RecordingSinks sinks;
        const CdJoinResult result =
            JoinCdFiles(Path(c.first), Path(c.second), QString::fromUtf8(c.start), rows, sinks.all());
        ASSERT_FALSE(result.refusal);
        EXPECT_EQ(Rows(rows.table), c.rows);
    }
}

// Files whose lines end in a CR alone join as those ending in CR LF.
TEST_F(CdFiles, JoinReadsLinesEndingInCrAlone)
{
    // Lines here end in a lone CR. Time: cd2's 00:00:01,000 is moved to 00:01:00,000, so
    // 00:00:03,000 becomes 00:01:02,000. Frame: 1 becomes 100, so 3 becomes 102.
    WriteBytes(Path("cr cd1.srt"), EncodeFileText(u"1\r00:00:01,000 --> 00:00:02,000\rElső\rsor\r\r"));
    WriteBytes(Path("cr cd2.srt"), EncodeFileText(u"1\r00:00:01,000 --> 00:00:02,000\rMásodik\r\r"
                                                  u"2\r00:00:03,000 --> 00:00:04,000\rHarmadik\r"));
    WriteBytes(Path("cr cd1.sub"), EncodeFileText(u"{10}{20}Első\r{30}{40}Második"));
    WriteBytes(Path("cr cd2.sub"), EncodeFileText(u"{1}{2}Harmadik\r{3}{4}Negyedik\r"));
    struct Case {
        const char* first;
        const char* second;
        const char* start;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"cr cd1.srt",
         "cr cd2.srt",
         "00:01:00,000",
         {{T(0, 1), T(0, 2), "Első|sor"}, {T(1, 0), T(1, 1), "Második"}, {T(1, 2), T(1, 3), "Harmadik"}}},
        {"cr cd1.sub",
         "cr cd2.sub",
         "100",
         {{"10", "20", "Első"}, {"30", "40", "Második"}, {"100", "101", "Harmadik"}, {"102", "103", "Negyedik"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        SubtitleRows rows;
        RecordingSinks sinks;
        const CdJoinResult result =
            JoinCdFiles(Path(c.first), Path(c.second), QString::fromUtf8(c.start), rows, sinks.all());
        ASSERT_FALSE(result.refusal);
        // stoppedEarly must stay false: a lone CR must not end the reading before the last row.
        EXPECT_FALSE(result.stoppedEarly);
        EXPECT_EQ(Rows(rows.table), c.rows);
    }
}

// Every case here is refused, whatever caption it carries. A time file paired with a frame file is
// a style mismatch, and so is an unreadable first file paired with a time file. Two unreadable
// files, or a missing second file, give "Hiba". In every case the table keeps its one row, and no
// notation reaches the sinks.
TEST_F(CdFiles, JoinRefusesWithoutTouchingTheTable)
{
    WriteBytes(Path("time.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nIdő\r\n");
    WriteBytes(Path("frame.srt"), "{1}{2}Képkocka\r\n");
    WriteBytes(Path("semmi1.srt"), "nem felirat\r\n");
    WriteBytes(Path("semmi2.srt"), "");
    struct Case {
        const char* first;
        const char* second;
        const char* caption;
    };
    const Case cases[] = {
        {"time.srt", "frame.srt", "Stílushiba!"},
        {"semmi1.srt", "time.srt", "Stílushiba!"},
        {"semmi1.srt", "semmi2.srt", "Hiba"},
        {"time.srt", "nincs.srt", "Hiba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + std::string(" + ") + c.second);
        SubtitleRows rows;
        Fill(rows, {{"1", "2", "marad"}});
        RecordingSinks sinks;
        // A start of "0" is passed for every case, since each one is refused before any start is
        // used.
        const CdJoinResult result = JoinCdFiles(Path(c.first), Path(c.second), "0", rows, sinks.all());
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.refusal->caption, c.caption);
        EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{"1", "2", "marad"}}));
        EXPECT_TRUE(sinks.notations.empty());
    }
    EXPECT_EQ(StyleMismatchMessage().line1, "A két file eltérő stílusú/Frame,Time/!");
}

// The second disc's frames raised to the typed start would leave 12 digits:
// the join is refused before the table is touched, naming the row of the
// second file.
TEST_F(CdFiles, JoinRefusesFramesPastWhatAFileHolds)
{
    // The frames move by the typed start minus 25. With 999999999999, row 1's end of 30 passes the
    // limit. With 999999999960, row 2 ends at 999,999,999,985, but row 3's 70 reaches
    // 1,000,000,000,005. With 999999999954, 70 lands on exactly 999999999999.
    WriteBytes(Path("a cd1.sub"), "{1}{2}Egy\r\n");
    WriteBytes(Path("a cd2.sub"), "{25}{30}Ketto\r\n{40}{50}Harom\r\n{60}{70}Negy\r\n");
    struct Case {
        const char* start;
        std::optional<const char*> line1;
    } cases[] = {
        {"999999999999", "A második file 1. sorának értéke kívül esne ezen: 0 - 999999999999!"},
        {"999999999960", "A második file 3. sorának értéke kívül esne ezen: 0 - 999999999999!"},
        {"999999999954", std::nullopt}, // 70 becomes the last frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SubtitleRows rows;
        Fill(rows, {{"1", "2", "marad"}});
        RecordingSinks sinks;
        const CdJoinResult result =
            JoinCdFiles(Path("a cd1.sub"), Path("a cd2.sub"), QString::fromUtf8(c.start), rows, sinks.all());
        ASSERT_EQ(result.refusal.has_value(), c.line1.has_value());
        if (c.line1) {
            EXPECT_EQ(result.refusal->caption, "Hiba!");
            EXPECT_EQ(result.refusal->line1, QString::fromUtf8(*c.line1));
            EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{"1", "2", "marad"}}));
        } else {
            // Table row 3 is the second file's last row, placed after the first file's single row.
            EXPECT_EQ(rows.table.valueAt(3, kBefejezes), "999999999999");
        }
        // The same over files held in memory.
        SubtitleRows held;
        // JoinCdData joins the same two files from bytes in memory, and must refuse exactly where
        // the file-based join does.
        const CdJoinResult inMemory = JoinCdData("{1}{2}Egy\r\n", "{25}{30}Ketto\r\n{40}{50}Harom\r\n{60}{70}Negy\r\n",
                                                 QString::fromUtf8(c.start), held, {});
        EXPECT_EQ(inMemory.refusal.has_value(), c.line1.has_value());
        // A UTF-8 file with its mark and LF line ends is read alike.
        SubtitleRows marked;
        // The byte-order mark and LF line ends must give the same refusal and the same message as
        // CR LF without a mark.
        const CdJoinResult utf8 = JoinCdData("\xEF\xBB\xBF{1}{2}Egy\n", "\xEF\xBB\xBF{25}{30}A\n{40}{50}B\n{60}{70}C\n",
                                             QString::fromUtf8(c.start), marked, {});
        ASSERT_EQ(utf8.refusal.has_value(), c.line1.has_value());
        if (c.line1) {
            EXPECT_EQ(utf8.refusal->line1, QString::fromUtf8(*c.line1));
        }
    }
}

// Each file has one long line, one three-line entry (the first file through '|' plus a line
// break), and one entry without a number line. These are added up over the joined table.
TEST(CdJoin, MarksCountersAndProblemsCoverBothFiles)
{
    const QByteArray first = EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\n"
                                            u"Ez egy nagyon hosszú sor, több mint harminchét betűvel\r\n\r\n"
                                            u"00:00:03,000 --> 00:00:04,000\r\negy|kettő\r\nhárom\r\n");
    const QByteArray second = EncodeFileText(u"1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\nb\r\nc\r\n\r\n"
                                             u"2\r\n00:00:03,000 --> 00:00:04,000\r\n"
                                             u"Ez is egy nagyon hosszú sor, több mint harminchét betűvel\r\n\r\n"
                                             u"00:00:05,000 --> 00:00:06,000\r\nx\r\n");
    SubtitleRows rows;
    RecordingSinks sinks;
    const CdJoinResult result = JoinCdData(first, second, QStringLiteral("00:10:00,000"), rows, sinks.all());
    ASSERT_FALSE(result.refusal);
    ASSERT_EQ(rows.table.totalRowCount(), 5);
    // The counters must match a fresh count over the whole joined table, not just over one file.
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
    EXPECT_EQ(rows.counters.longLineRows, 2);
    EXPECT_EQ(rows.counters.threeLineRows, 2);
    EXPECT_TRUE(result.problemsFound);
    // A missing entry number in each file, reported with the joined row numbers.
    std::vector<QString> numbered;
    // The problems are read from the sinks, keeping only the missing-number ones.
    for (const QStringList& entry : sinks.problems)
        if (entry.value(0) == "Hiba oka: sorszámprobléma")
            numbered.push_back(entry.value(1));
    // The second file's problem is reported at joined row 5, because its rows are shifted by the
    // first file's two.
    EXPECT_EQ(numbered,
              (std::vector<QString>{"Ebben a sorban fordult elő a hiba: 2", "Ebben a sorban fordult elő a hiba: 5"}));
    // Row 2 is the second file's first row, moved to the typed start of 00:10:00,000.
    EXPECT_EQ(rows.table.valueAt(2, kKezdes), "00:10:00,000");
}

// A filter that shows only rows with empty text hides two of the four rows. Split and join must
// still work over all rows.
TEST(CdJoin, AFilterDoesNotHideRowsFromTheSplitOrTheJoin)
{
    SubtitleRows rows;
    Fill(rows, {{"1", "2", ""}, {"3", "4", "szöveg"}, {"5", "6", ""}, {"7", "8", "még"}});
    const RowTable::Filter emptyOnly = [](const RowTable& table, int row) {
        return table.valueAt(row, kSzoveg).isEmpty();
    };
    rows.table.setFilter(emptyOnly);
    ASSERT_EQ(rows.table.recordCount(), 2);
    // Indices 0 to 2 cover the hidden "szöveg" row too, so the split counts all rows rather than
    // only the visible ones.
    EXPECT_EQ(CdFrameText(rows.table, 0, 2, 0), "{1}{2}\r\n{3}{4}szöveg\r\n");
    // With a shift of 5, 5 becomes 0 and 8 becomes 3.
    EXPECT_EQ(CdFrameText(rows.table, 2, 4, 5), "{0}{1}\r\n{2}{3}még\r\n");

    RecordingSinks sinks;
    const CdJoinResult result =
        JoinCdData("{1}{2}\r\n{3}{4}a", "{5}{6}b\r\n{7}{8}", QStringLiteral("0"), rows, sinks.all());
    ASSERT_FALSE(result.refusal);
    // The join replaces all four rows, the filter stays set, and it now shows the two rows left
    // with empty text.
    EXPECT_EQ(Rows(rows.table), (std::vector<Row>{{"1", "2", ""}, {"3", "4", "a"}, {"5", "6", "b"}, {"7", "8", ""}}));
    EXPECT_TRUE(rows.table.filtered());
    EXPECT_EQ(rows.table.recordCount(), 2);
}

// The duplicate message names the other slot: true speaks of the first file, false of the second.
TEST(CdJoin, FileChoiceRules)
{
    EXPECT_EQ(DuplicateFileMessage(false).line1, "Ezt a feliratot már betöltötte a második file-hoz!");
    EXPECT_EQ(DuplicateFileMessage(true).line1, "Ezt a feliratot már betöltötte az első file-hoz!");
    EXPECT_EQ(DuplicateFileMessage(true).caption, "Duplikáció");
    struct Case {
        const char* first;
        const char* second;
        bool sameKind;
        std::optional<TimeMode> mode;
    };
    // The extension must match exactly, case included, for the files to count as the same kind.
    // The notation is still read regardless of case, so .srt with .SRT is refused yet reads as
    // Time, while .srt with .sub gives no notation.
    const Case cases[] = {
        {"/a cd1.srt", "/a cd2.srt", true, TimeMode::Time}, {"/a cd1.sub", "/a cd2.sub", true, TimeMode::Frame},
        {"/a cd1.SRT", "/a cd2.SRT", true, TimeMode::Time}, {"/a cd1.srt", "/a cd2.SRT", false, TimeMode::Time},
        {"/a cd1.srt", "/a cd2.sub", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        const auto refused = DifferentKindMessage(QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        EXPECT_EQ(!refused.has_value(), c.sameKind);
        if (refused) {
            EXPECT_EQ(refused->line1, "Csak azonos típusú file-t lehet kiválasztani!");
        }
        EXPECT_EQ(JoinNotationOfNames(QString::fromUtf8(c.first), QString::fromUtf8(c.second)), c.mode);
    }
    // The preset start is zero in each notation's own form.
    EXPECT_EQ(JoinStartPreset(TimeMode::Time), "00:00:00,000");
    EXPECT_EQ(JoinStartPreset(TimeMode::Frame), "0");
}

} // namespace
