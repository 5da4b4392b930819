/*
 * Runs CheckOverlaps over subtitle timing rows written as seconds and checks what it counts, what
 * it moves and what AppendOverlapLines and SummarizeOverlaps report. Check is the shared path: it
 * turns "start-end" seconds into time texts, fills a SubtitleRows table, puts the cursor on the
 * last record, runs the check, then reads the times back. The options choose check-only or repair,
 * lengthening of rows under 0.5 s, and statistics. The cases cover touching rows, lower starts,
 * rows ending before they start, refusals at the 99:59:59,999 limit, unreadable rows and rows
 * without times.
 */
#include "tools/overlap.h"

#include "timingrows.h"

#include <gtest/gtest.h>

namespace sarvo {
namespace {

using namespace sarvo::test;
using Status = OverlapOutcome::Status;

// Times written as seconds with milliseconds, "1.5-2" for one row.
QStringList Rows(const QStringList& seconds)
{
    // Each entry must contain a "-". Each side is read as seconds and rounded with llround to
    // whole milliseconds instead of being truncated, so "1.5-2" becomes the texts of 1500 ms and
    // 2000 ms joined by "-".
    QStringList rows;
    for (const QString& pair : seconds) {
        const QStringList parts = pair.split(u'-');
        auto text = [](const QString& s) { return MsToTimeText(std::llround(s.toDouble() * 1000)); };
        rows << text(parts[0]) + u'-' + text(parts[1]);
    }
    return rows;
}

// Holds one run's outcome, the table's times after the run, and the list lines rendered from the
// outcome.
struct Result {
    OverlapOutcome outcome;
    QStringList times;
    QStringList lines;
};

Result Check(const QStringList& seconds, OverlapOptions options)
{
    SubtitleRows rows;
    FillTimes(rows, Rows(seconds));
    // Starting on the last record lets the recNo check below show that the run finishes on record
    // 1, not where it began.
    rows.table.last();
    Result run;
    run.outcome = CheckOverlaps(rows, TimeMode::Time, options);
    run.times = Times(rows.table);
    AppendOverlapLines(run.outcome, run.lines);
    EXPECT_EQ(rows.table.recNo(), 1);
    return run;
}

// The default options act as check-only: overlaps are counted and listed, but no time is moved.
OverlapOptions CheckOnly()
{
    return {};
}
OverlapOptions RepairMode()
{
    OverlapOptions options;
    options.repair = true;
    return options;
}

TEST(Overlap, TouchingRows)
{
    // End 2 equals the next start 2, and even touching counts as an overlap. Repair moves the
    // second start to 2.001, one millisecond past the first end.
    const QStringList rows = {"1-2", "2-3"};
    Result check = Check(rows, CheckOnly());
    EXPECT_EQ(check.outcome.overlaps, 1);
    EXPECT_EQ(check.times, Rows(rows));
    EXPECT_EQ(check.lines, (QStringList{"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:02,000",
                                        "Sor száma: 2      Érték: 00:00:02,000-->00:00:03,000", "Átfedés"}));
    EXPECT_EQ(SummarizeOverlaps(check.outcome).text, "Ennyi átfedést/hibát találtam összesen: 1/0\r\n"
                                                     "További információt a \"Lista\" gomb alatt találsz!");
    EXPECT_TRUE(SummarizeOverlaps(check.outcome).listEnabled);

    OverlapOptions onlyErrors = CheckOnly();
    onlyErrors.onlyErrors = true;
    // With onlyErrors the overlap is still counted, but nothing is listed.
    Result counted = Check(rows, onlyErrors);
    EXPECT_EQ(counted.outcome.overlaps, 1);
    EXPECT_TRUE(counted.lines.isEmpty());

    Result repair = Check(rows, RepairMode());
    EXPECT_EQ(repair.times, (QStringList{"00:00:01,000-00:00:02,000", "00:00:02,001-00:00:03,000"}));
    EXPECT_EQ(repair.lines.last(), "Javítás");
    // The listed line for a repaired row shows its new time.
    EXPECT_EQ(repair.lines[2], "Sor száma: 2      Érték: 00:00:02,001-->00:00:03,000");
    EXPECT_TRUE(repair.outcome.changed);
    EXPECT_EQ(SummarizeOverlaps(repair.outcome).text,
              "Ennyi átfedést javítottam ki: 1\r\nTovábbi információt a \"Lista\" gomb alatt találsz!");
}

TEST(Overlap, EachCaseOfTheComparison)
{
    struct Case {
        const char* name;
        QStringList rows;
        OverlapOptions options;
        int overlaps, lowerStarts;
        QStringList times; // after the run; empty: unchanged
        QString lastLine;  // of the list; empty: no list
    } cases[] = {
        {"lower start, check",
         {"1-3", "2-4"},
         CheckOnly(),
         0,
         1,
         {},
         "A 2. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!"},
        {"lower start, repair", {"1-3", "2-4"}, RepairMode(), 1, 0, Rows({"1-3", "3.001-4"}), "Javítás"},
        {"lower start ending before its start", {"1-3", "2-1.5"}, CheckOnly(), 0, 0, {}, ""},
        {"lower start ending at its start", {"1-3", "2-2"}, RepairMode(), 0, 0, {}, ""},
        {"start after end, check",
         {"1-2", "5-4"},
         CheckOnly(),
         1,
         0,
         {},
         "A 2. sor kezdő értéke nagyobb, mint a befejező értéke!"},
        {"start after end, repair",
         {"1-2", "5-4"},
         RepairMode(),
         1,
         0,
         {},
         "A 2. sor kezdő értéke nagyobb, mint a befejező értéke!"},
        {"apart", {"1-2", "3-4", "4.5-6"}, RepairMode(), 0, 0, {}, ""},
        {"one row", {"1-1.2"}, RepairMode(), 0, 0, {}, ""},
    };
    // In check-only mode, a start before the previous end counts as a lower start, not an overlap:
    // "1-3","2-4" gives lowerStarts 1. Repair moves that start to 3.001 and counts an overlap
    // instead. A lower-start row that ends at or before its own start (2-1.5, 2-2) is neither
    // counted nor listed. A row that starts after its own end (5-4) counts as an overlap in both
    // modes and is never moved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result run = Check(c.rows, c.options);
        EXPECT_EQ(run.outcome.status, Status::Done);
        EXPECT_EQ(run.outcome.overlaps, c.overlaps);
        EXPECT_EQ(run.outcome.lowerStarts, c.lowerStarts);
        EXPECT_EQ(run.times, c.times.isEmpty() ? Rows(c.rows) : c.times);
        EXPECT_EQ(run.lines.isEmpty() ? QString() : run.lines.last(), c.lastLine);
    }
}

// The run repairs every row it can. A row whose repair would make it end
// before it starts, or take a value past 99:59:59,999, is left as it was and
// listed as not repaired; so is a row whose lengthening to 0.5 s it, or the
// next row whose start it would move, could not take (both rows stay). The
// summary counts those rows.
TEST(Overlap, ARowThatCannotTakeItsRepairIsLeftListedAndCounted)
{
    OverlapOptions lengthen = RepairMode();
    lengthen.halfSecond = true;
    OverlapOptions checkAndLengthen = CheckOnly();
    checkAndLengthen.halfSecond = true;
    const QString more = QStringLiteral("További információt a \"Lista\" gomb alatt találsz!");
    const QString range = QStringLiteral("értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!");
    struct Case {
        const char* name;
        QStringList rows;
        OverlapOptions options;
        QStringList after;
        QString reason; // the last line of the entry of the row left as it was
        QString summary;
    } cases[] = {
        {"a row inside the previous one, and one repaired after it",
         {"1-5", "2-3", "3-4"},
         RepairMode(),
         {"1-5", "2-3", "3.001-4"},
         "Nem javítottam: a befejező értéke kisebb lenne, mint a kezdő értéke!",
         "Ennyi átfedést javítottam ki: 1\r\nEnnyi sort nem tudtam javítani: 1\r\n" + more},
        {"two short rows 0,1 s apart",
         {"10-10.2", "10.3-10.4"},
         lengthen,
         {"10-10.2", "10.3-10.4"},
         "Nem állítottam 0,5 mp-re: a következő sor befejező értéke kisebb lenne, mint a kezdő értéke!",
         "Ennyi sort nem tudtam javítani: 1\r\n" + more},
        {"a repair past the last time",
         {"359998-359999.999", "359999.5-359999.999"},
         RepairMode(),
         {"359998-359999.999", "359999.5-359999.999"},
         "Nem javítottam: az " + range,
         "Ennyi sort nem tudtam javítani: 1\r\n" + more},
        {"a lengthening past the last time",
         {"1-2", "359999.6-359999.8", "359999.9-359999.999"},
         checkAndLengthen,
         {"1-2", "359999.6-359999.8", "359999.9-359999.999"},
         "Nem állítottam 0,5 mp-re: az " + range,
         "Ennyi sort nem tudtam javítani: 1\r\n" + more},
        {"a lengthening that would move the next start past the last time",
         {"359999.499-359999.6", "359999.7-359999.999"},
         lengthen,
         {"359999.499-359999.6", "359999.7-359999.999"},
         "Nem állítottam 0,5 mp-re: a következő sor " + range,
         "Ennyi sort nem tudtam javítani: 1\r\n" + more},
        {"the rows after a row left as it was are checked and lengthened",
         {"1-1.3", "1.3-1.4", "1.35-2", "3-2.5"},
         checkAndLengthen,
         {"1-1.3", "1.3-1.8", "1.801-2.301", "3-2.5"},
         "Nem állítottam 0,5 mp-re: a következő sor befejező értéke kisebb lenne, mint a kezdő értéke!",
         "Ennyi átfedést/hibát találtam összesen: 2/0\r\nEnnyi sort nem tudtam javítani: 1\r\n" + more},
    };
    // The limit 99:59:59,999 is 359999.999 s. Repairing 359999.5 after an end of 359999.999 would
    // start it at 360000.000. Lengthening 359999.6 would end it at 360000.1. Lengthening
    // 359999.499 ends it at 359999.999 but pushes the next start to 360000.000. For
    // "10-10.2","10.3-10.4", the new end 10.5 would move the next start to 10.501, past its end
    // 10.4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result run = Check(c.rows, c.options);
        EXPECT_EQ(run.outcome.status, Status::Done);
        // In the last case, row 1 is refused because row 2 would start at 1.501, after its end
        // 1.4. Row 2 is then lengthened to 1.8, which moves row 3 to 1.801, and row 3, now under
        // 0.5 s, is lengthened to 2.301.
        EXPECT_EQ(run.times, Rows(c.after));
        EXPECT_EQ(run.outcome.notRepaired, 1);
        EXPECT_TRUE(run.lines.contains(c.reason)) << run.lines.join(u'\n').toStdString();
        EXPECT_EQ(SummarizeOverlaps(run.outcome).text, c.summary);
        EXPECT_TRUE(SummarizeOverlaps(run.outcome).listEnabled);
    }

    // The entries of the two files above, whole.
    EXPECT_EQ(Check({"1-5", "2-3"}, RepairMode()).lines,
              (QStringList{"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:05,000",
                           "Sor száma: 2      Érték: 00:00:02,000-->00:00:03,000",
                           "Nem javítottam: a befejező értéke kisebb lenne, mint a kezdő értéke!"}));
    // A refused lengthening lists both rows of the pair, as an overlap entry does.
    EXPECT_EQ(Check({"10-10.2", "10.3-10.4"}, lengthen).lines,
              (QStringList{"", "Sor száma: 1      Érték: 00:00:10,000-->00:00:10,200",
                           "Sor száma: 2      Érték: 00:00:10,300-->00:00:10,400",
                           "Nem állítottam 0,5 mp-re: a következő sor befejező értéke kisebb lenne, mint a kezdő "
                           "értéke!"}));
    // A row left as it was counts its own duration in the statistics.
    EXPECT_EQ(Check({"10-10.2", "10.3-10.4"}, lengthen).outcome.statistics, (OverlapStatistics{0, 2, 0}));

    // Up to the last time a row holds, the repair is made.
    const Result run = Check({"359998-359999", "359998.5-359999.999"}, RepairMode());
    // End 359999 plus one millisecond is 359999.001, which is inside the limit, so this repair is
    // made.
    EXPECT_EQ(run.times, Rows({"359998-359999", "359999.001-359999.999"}));
    EXPECT_EQ(run.outcome.notRepaired, 0);
}

TEST(Overlap, HalfSecondLengthening)
{
    OverlapOptions lengthen = RepairMode();
    lengthen.halfSecond = true;
    struct Case {
        const char* name;
        QStringList rows, after;
        int lengthened;
    } cases[] = {
        {"room before the next", {"1-1.3", "2-3"}, {"1-1.5", "2-3"}, 1},
        {"next starts at the new end", {"1-1.3", "1.5-3"}, {"1-1.5", "1.501-3"}, 1},
        {"next starts before the new end", {"1-1.3", "1.4-3"}, {"1-1.5", "1.501-3"}, 1},
        {"exactly half a second", {"1-1.5", "2-3"}, {"1-1.5", "2-3"}, 0},
        {"zero length", {"1-1", "2-3"}, {"1-1", "2-3"}, 0},
        {"the last row", {"1-2", "3-3.1"}, {"1-2", "3-3.1"}, 0},
    };
    // A row under 0.5 s is extended to start plus 0.5, so 1-1.3 becomes 1-1.5. A next row starting
    // at or before that new end moves to one millisecond after it, 1.501. A row of exactly 0.5 s,
    // a zero-length row and the last row stay as they are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result run = Check(c.rows, lengthen);
        EXPECT_EQ(run.times, Rows(c.after));
        EXPECT_EQ(run.outcome.lengthened, c.lengthened);
        EXPECT_EQ(run.outcome.changed, c.lengthened > 0);
    }
    const Result run = Check({"1-1.3", "2-3"}, lengthen);
    // A lengthening entry names the row once and gives its time before and after.
    EXPECT_EQ(run.lines, (QStringList{"", "Sor száma: 1", "Miről:  Érték: 00:00:01,000-->00:00:01,300",
                                      "Mire:   Érték: 00:00:01,000-->00:00:01,500", "0,5 mp-re állítás"}));
    EXPECT_EQ(SummarizeOverlaps(run.outcome).text, "Ennyi 0,5 mp alatti időt javítottam: 1");
    // The statistics count the lengthened duration.
    EXPECT_EQ(run.outcome.statistics, (OverlapStatistics{0, 0, 0}));

    // Lengthening and a repair in one run.
    const Result both = Check({"1-1.2", "1.3-2.5", "2.5-3"}, lengthen);
    // Row 1 extended to 1.5 moves row 2 to 1.501. Row 2 still ends at 2.5, touching row 3, so row
    // 3's start is repaired to 2.501, and the summary gives the lengthening its own line.
    EXPECT_EQ(both.times, Rows({"1-1.5", "1.501-2.5", "2.501-3"}));
    EXPECT_EQ(SummarizeOverlaps(both.outcome).text,
              "Ennyi átfedést javítottam ki: 1\r\nEbből ennyi 0,5mp-es változtatás: 1\r\n"
              "További információt a \"Lista\" gomb alatt találsz!");
}

// Check only repairs no overlap; "0,5 mp alatti 0,5 mp legyen" lengthens
// short rows in either mode.
TEST(Overlap, CheckOnlyRepairsNothingButLengthens)
{
    struct Case {
        const char* name;
        bool halfSecond;
        QStringList after;
        int overlaps, lowerStarts, lengthened;
        QString summary;
    } cases[] = {
        {"without lengthening", false, Rows({"1-1.3", "1.3-1.4", "1.35-2", "3-2.5"}), 2, 1, 0,
         "Ennyi átfedést/hibát találtam összesen: 2/1\r\n"
         "További információt a \"Lista\" gomb alatt találsz!"},
        // (With lengthening, the first row would reach past the second
        // row's start and move it past its own end: see above.)
        {"with lengthening", true, Rows({"1-1.5", "1.501-2.5", "1.35-2", "3-2.5"}), 1, 1, 1,
         "Ennyi átfedést/hibát találtam összesen: 1/1\r\n"
         "További információt a \"Lista\" gomb alatt találsz!"},
    };
    // Without lengthening, the two overlaps are rows 1 and 2 touching at 1.3 and row 4 starting
    // after its end. Row 3, starting at 1.35 before row 2's end 1.4, is the lower start, and
    // check-only moves nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OverlapOptions options = CheckOnly();
        options.halfSecond = c.halfSecond;
        // With lengthening, the second row runs to 2.5, so moving its start to 1.501 keeps it
        // valid. Row 3 then starts before 2.5 and stays a lower start, and row 4 is the only
        // overlap.
        const Result run = Check({"1-1.3", c.halfSecond ? "1.3-2.5" : "1.3-1.4", "1.35-2", "3-2.5"}, options);
        EXPECT_EQ(run.times, c.after);
        EXPECT_EQ(run.outcome.changed, c.lengthened > 0);
        EXPECT_EQ(run.outcome.lengthened, c.lengthened);
        EXPECT_EQ(run.outcome.overlaps, c.overlaps);
        EXPECT_EQ(run.outcome.lowerStarts, c.lowerStarts);
        EXPECT_EQ(SummarizeOverlaps(run.outcome).text, c.summary);
    }

    // Only short rows: the lengthening's own summary.
    OverlapOptions options = CheckOnly();
    options.halfSecond = true;
    // With a lengthening and no overlap, the summary is the lengthening line alone, without the
    // pointer to the list.
    const Result run = Check({"1-1.3", "2-3"}, options);
    EXPECT_EQ(run.times, Rows({"1-1.5", "2-3"}));
    EXPECT_EQ(run.lines.last(), "0,5 mp-re állítás");
    EXPECT_EQ(SummarizeOverlaps(run.outcome).text, "Ennyi 0,5 mp alatti időt javítottam: 1");
}

TEST(Overlap, Statistics)
{
    const Result run =
        Check({"0-0", "1-0.5", "2-2.1", "3-3.249", "4-4.25", "5-5.499", "6-6.5", "7-7.248"}, CheckOnly());
    EXPECT_EQ(run.outcome.statistics, (OverlapStatistics{2, 2, 2}));
    EXPECT_EQ(StatisticsText(run.outcome.statistics), "0 mp alatt: 2\r\n0 - 0.249 mp: 2\r\n0.250 - 0.499 mp: 2");
    OverlapOptions none = CheckOnly();
    none.statistics = false;
    // With statistics off, the counts stay zero even for a zero-length row and a short row.
    EXPECT_EQ(Check({"0-0", "1-1.1"}, none).outcome.statistics, OverlapStatistics{});
    EXPECT_EQ(SummarizeOverlaps(Check({"1-2"}, CheckOnly()).outcome).text, "Nem találtam átfedést/hibát!");
}

TEST(Overlap, RefusesWhatItCannotRead)
{
    SubtitleRows rows;
    // The second end has a one-digit hour, so the run stops with BadRow naming row 2. Even in
    // repair mode the table has no changes, and the readable first row is untouched.
    FillTimes(rows, {"00:00:01,000-00:00:02,000", "00:00:02,000-0:00:03,000"});
    OverlapOutcome outcome = CheckOverlaps(rows, TimeMode::Time, RepairMode());
    EXPECT_EQ(outcome.status, Status::BadRow);
    EXPECT_EQ(outcome.message.line1, "Hibás kezdő- vagy befejezőérték ebben a sorban: 2");
    EXPECT_EQ(Times(rows.table).first(), "00:00:01,000-00:00:02,000");
    EXPECT_EQ(rows.table.changeCount(), 0);

    FillTimes(rows, {"10-20", "20-30"});
    // Frame mode is refused with NotTime, and the frame values stay as they were.
    outcome = CheckOverlaps(rows, TimeMode::Frame, RepairMode());
    EXPECT_EQ(outcome.status, Status::NotTime);
    EXPECT_EQ(Times(rows.table), (QStringList{"10-20", "20-30"}));
}

// A row without times is not on the time line: the row after it is compared
// with the last row that has times, and the row itself is neither checked,
// counted nor given times.
TEST(Overlap, RowsWithoutTimesArePassedOver)
{
    const QString a = QStringLiteral("00:00:01,000-00:00:05,000");
    const QString b = QStringLiteral("00:00:02,000-00:00:06,000");
    // The second row has no times and the third has only a start, so row 4 is compared with row 1.
    const QStringList rows = {a, "-", "00:00:07,000-", b};
    SubtitleRows table;

    FillTimes(table, rows);
    OverlapOutcome check = CheckOverlaps(table, TimeMode::Time, CheckOnly());
    EXPECT_EQ(check.status, Status::Done);
    // Row 4 starts at 2 s, before row 1's end at 5 s, so it is the lower start. Both 4 s rows fall
    // outside the counted durations.
    EXPECT_EQ(check.lowerStarts, 1);
    EXPECT_EQ(check.statistics, OverlapStatistics{});
    QStringList lines;
    AppendOverlapLines(check, lines);
    EXPECT_EQ(lines, (QStringList{"", "Sor száma: 1      Érték: 00:00:01,000-->00:00:05,000",
                                  "Sor száma: 4      Érték: 00:00:02,000-->00:00:06,000",
                                  "A 4. sor kezdő értéke kisebb, mint az 1. sor befejező értéke!"}));

    FillTimes(table, rows);
    OverlapOptions repair = RepairMode();
    repair.halfSecond = true;
    OverlapOutcome repaired = CheckOverlaps(table, TimeMode::Time, repair);
    EXPECT_EQ(repaired.overlaps, 1);
    // Repair moves row 4's start to 5.001, one millisecond after row 1's end, and keeps both rows
    // without times as given.
    EXPECT_EQ(Times(table.table), (QStringList{a, "-", "00:00:07,000-", "00:00:05,001-00:00:06,000"}));

    // A short row lengthened to 0.5 s moves the next row with times.
    FillTimes(table, {"00:00:01,000-00:00:01,200", "-", "00:00:01,300-00:00:03,000"});
    CheckOverlaps(table, TimeMode::Time, repair);
    // Row 1 lengthened to 1.5 moves the next timed row, row 3, from 1.3 to 1.501, passing over the
    // row without times.
    EXPECT_EQ(Times(table.table), (QStringList{"00:00:01,000-00:00:01,500", "-", "00:00:01,501-00:00:03,000"}));
}

} // namespace
} // namespace sarvo
