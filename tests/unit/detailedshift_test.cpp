/*
 * Tests the detailed shift, which moves the start values, the end values or both by a time or a
 * frame amount over a run of rows. The run starts at the current row and goes up or down, either
 * to the table's end or over a given count that includes the current row. CheckDetailedShift
 * checks the amount and the count first and returns messages, and RunDetailedShift changes nothing
 * when it refuses or when a value to be moved cannot be read. Moved values are clamped at zero and
 * at a frame maximum, each moved row is one undo step, and the current row and any filter stay as
 * they were.
 */
#include "tools/detailedshift.h"

#include "timingrows.h"

#include <gtest/gtest.h>

namespace sarvo {
namespace {

using namespace sarvo::test;
using Status = TimingOutcome::Status;

// Ten rows: row n runs from n s to n s + 500 ms.
QStringList TenTimeRows()
{
    QStringList rows;
    for (int n = 1; n <= 10; ++n)
        rows << MsToTimeText(n * 1000) + u'-' + MsToTimeText(n * 1000 + 500);
    return rows;
}

// The rows whose values differ from TenTimeRows(), as record numbers.
QList<int> MovedRows(const RowTable& table)
{
    // Compares by position, so the table must hold at least as many rows as it had at the start; i
    // + 1 turns the index into a record number.
    const QStringList before = TenTimeRows();
    const QStringList after = Times(table);
    QList<int> moved;
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            moved << i + 1;
    return moved;
}

TEST(DetailedShift, CoversTheRunFromTheCurrentRow)
{
    struct Case {
        const char* name;
        int current;
        bool up;
        bool countGiven;
        const char* count;
        QList<int> moved;
    } cases[] = {
        {"down, all", 4, false, false, "", {4, 5, 6, 7, 8, 9, 10}},
        {"up, all", 4, true, false, "", {1, 2, 3, 4}},
        {"up, three", 7, true, true, "3", {5, 6, 7}},
        {"down, three", 7, false, true, "3", {7, 8, 9}},
        {"up past the first", 3, true, true, "30", {1, 2, 3}},
        {"down past the last", 9, false, true, "00030", {9, 10}},
        {"one", 5, false, true, "1", {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        FillTimes(rows, TenTimeRows());
        rows.table.moveTo(c.current);
        DetailedShift shift;
        shift.amount = QStringLiteral("00:00:05,000");
        shift.up = c.up;
        shift.countGiven = c.countGiven;
        shift.count = QString::fromUtf8(c.count);
        const TimingOutcome outcome = RunDetailedShift(rows, shift);
        EXPECT_EQ(outcome.status, Status::Done);
        EXPECT_EQ(MovedRows(rows.table), c.moved);
        EXPECT_EQ(outcome.changedRows, c.moved.size());
        // The run does not change which row is current.
        EXPECT_EQ(rows.table.recNo(), c.current);
        // One undo step per moved row, so the steps match the list of moved rows.
        EXPECT_EQ(rows.table.changeCount(), c.moved.size());
    }
}

// The grid's filter hides rows from the grid, not from the run: it counts
// every row from the current one (also a hidden one held in sight), which
// stays current, and the filter stays.
TEST(DetailedShift, CoversTheRunOfEveryRowUnderAFilter)
{
    struct Case {
        const char* name;
        int current;
        bool up;
        const char* count;
        QList<int> moved;
    } cases[] = {
        {"down, all", 4, false, "", {4, 5, 6, 7, 8, 9, 10}},
        {"up, three", 7, true, "3", {5, 6, 7}},
        {"down, three, from a shown row", 4, false, "3", {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        FillTimes(rows, TenTimeRows());
        // The filter shows the rows with zero-based indexes 0, 3, 6 and 9, that is records 1, 4, 7
        // and 10; all ten rows still count for the run.
        rows.table.setFilter([](const RowTable&, int row) { return row % 3 == 0; });
        // moveToRow takes a zero-based index, so record 7 is index 6.
        rows.table.moveToRow(c.current - 1);
        DetailedShift shift;
        shift.amount = QStringLiteral("00:00:05,000");
        shift.up = c.up;
        // A count is given exactly when its text is not empty.
        shift.countGiven = *c.count != 0;
        shift.count = QString::fromUtf8(c.count);
        const TimingOutcome outcome = RunDetailedShift(rows, shift);
        EXPECT_EQ(outcome.status, Status::Done);
        EXPECT_EQ(MovedRows(rows.table), c.moved);
        // currentRow is zero-based, hence the minus one.
        EXPECT_EQ(rows.table.currentRow(), c.current - 1);
        EXPECT_TRUE(rows.table.filtered());
    }
}

TEST(DetailedShift, MovesTheChosenValuesAndClampsThem)
{
    struct Case {
        const char* name;
        TimeMode mode;
        const char* amount;
        bool add;
        bool start, end;
        QStringList before, after;
    } cases[] = {
        {"time later",
         TimeMode::Time,
         "00:00:05,000",
         true,
         true,
         true,
         {"00:00:10,000-00:00:12,000"},
         {"00:00:15,000-00:00:17,000"}},
        {"time earlier, below zero",
         TimeMode::Time,
         "00:00:02,000",
         false,
         true,
         true,
         {"00:00:01,000-00:00:03,500"},
         {"00:00:00,000-00:00:01,500"}},
        {"time past the day, kept whole",
         TimeMode::Time,
         "01:00:00,000",
         true,
         true,
         true,
         {"23:30:00,000-23:59:00,000"},
         {"24:30:00,000-24:59:00,000"}},
        {"a time already past the day is never pulled back to it",
         TimeMode::Time,
         "00:00:01,000",
         false,
         true,
         true,
         {"30:00:00,000-30:00:03,000"},
         {"29:59:59,000-30:00:02,000"}},
        {"ends only",
         TimeMode::Time,
         "00:00:01,000",
         true,
         false,
         true,
         {"00:00:10,000-00:00:12,000"},
         {"00:00:10,000-00:00:13,000"}},
        {"starts only",
         TimeMode::Time,
         "00:00:01,000",
         true,
         true,
         false,
         {"00:00:10,000-00:00:12,000"},
         {"00:00:11,000-00:00:12,000"}},
        {"an empty time stays empty",
         TimeMode::Time,
         "00:00:05,000",
         true,
         true,
         true,
         {"-", "00:00:01,000-"},
         {"-", "00:00:06,000-"}},
        {"an empty time earlier stays empty",
         TimeMode::Time,
         "00:00:05,000",
         false,
         true,
         true,
         {"-00:00:07,000"},
         {"-00:00:02,000"}},
        {"an empty value that is not moved stays empty",
         TimeMode::Time,
         "00:00:05,000",
         true,
         true,
         false,
         {"-", "00:00:01,000-"},
         {"-", "00:00:06,000-"}},
        {"frames earlier, below zero", TimeMode::Frame, "50", false, true, true, {"20-80"}, {"0-30"}},
        {"frames past six digits", TimeMode::Frame, "5", true, true, true, {"999998-999999"}, {"1000003-1000004"}},
        {"frames held at the last",
         TimeMode::Frame,
         "5",
         true,
         true,
         true,
         {"999999999990-999999999996"},
         {"999999999995-999999999999"}},
        {"an empty frame stays empty",
         TimeMode::Frame,
         "5",
         true,
         true,
         true,
         {"-10", "10-", "-"},
         {"-15", "15-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        FillTimes(rows, c.before);
        DetailedShift shift;
        shift.mode = c.mode;
        shift.amount = QString::fromUtf8(c.amount);
        shift.add = c.add;
        shift.start = c.start;
        shift.end = c.end;
        EXPECT_EQ(RunDetailedShift(rows, shift).status, Status::Done);
        EXPECT_EQ(Times(rows.table), c.after);
    }
}

TEST(DetailedShift, RefusesBadValuesBeforeAnyChange)
{
    struct Case {
        const char* name;
        TimeMode mode;
        const char* amount;
        bool countGiven;
        const char* count;
        // CheckDetailedShift returns its messages in a fixed order, so a zero amount is reported
        // before a missing count, and a wrong form before zero.
        QStringList lines; // first line of each box, in order
    } cases[] = {
        {"zero time", TimeMode::Time, "00:00:00,000", false, "", {"0-val nem lenne értelme módosítani!"}},
        {"zero frames", TimeMode::Frame, "0", false, "", {"0-val nem lenne értelme módosítani!"}},
        {"empty count", TimeMode::Time, "00:00:01,000", true, "", {"Kérem nagyobb számot üssön be a darabhoz!"}},
        {"zero count", TimeMode::Frame, "5", true, "0", {"Kérem nagyobb számot üssön be a darabhoz!"}},
        {"zero and no count",
         TimeMode::Frame,
         "0",
         true,
         "",
         {"0-val nem lenne értelme módosítani!", "Kérem nagyobb számot üssön be a darabhoz!"}},
        {"time of the wrong form", TimeMode::Time, "5", false, "", {"Hiba az /egyik/ intervallumban!"}},
        {"time zero of the wrong form",
         TimeMode::Time,
         "0",
         false,
         "",
         {"Hiba az /egyik/ intervallumban!", "0-val nem lenne értelme módosítani!"}},
        {"frames not a number", TimeMode::Frame, "1,5", false, "", {"Hiba az értékben!"}},
        {"empty amount", TimeMode::Frame, "", false, "", {"Hiba az értékben! Nem ütött be semmit!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetailedShift shift;
        shift.mode = c.mode;
        shift.amount = QString::fromUtf8(c.amount);
        shift.countGiven = c.countGiven;
        shift.count = QString::fromUtf8(c.count);
        QStringList lines;
        // Only each message's first line is compared.
        for (const Message& m : CheckDetailedShift(shift))
            lines << m.line1;
        EXPECT_EQ(lines, c.lines);

        SubtitleRows rows;
        // Each mode gets rows in its own form, so the refusal can come only from the shift's
        // settings.
        FillTimes(rows, c.mode == TimeMode::Time ? TenTimeRows() : QStringList{"10-20", "30-40"});
        const QStringList before = Times(rows.table);
        // A refused shift leaves every value as it was and records no undo step.
        EXPECT_NE(RunDetailedShift(rows, shift).status, Status::Done);
        EXPECT_EQ(Times(rows.table), before);
        EXPECT_EQ(rows.table.changeCount(), 0);
    }
}

TEST(DetailedShift, AnUnreadableValueInTheRunChangesNothing)
{
    SubtitleRows rows;
    FillTimes(rows, {"00:00:01,000-00:00:02,000", "00:00:03,000-00:00:04,000", "hiba-00:00:06,000",
                     "00:00:07,000-00:00:08,000"});
    const QStringList before = Times(rows.table);
    DetailedShift shift;
    shift.amount = QStringLiteral("00:00:01,000");
    const TimingOutcome outcome = RunDetailedShift(rows, shift);
    EXPECT_EQ(outcome.status, Status::BadRow);
    // The message names the bad row by its record number, 3.
    EXPECT_EQ(outcome.message.line1, "Hibás kezdő- vagy befejezőérték ebben a sorban: 3");
    EXPECT_EQ(Times(rows.table), before);

    // Outside the run, or in a value that does not move, it does not matter.
    shift.start = false;
    EXPECT_EQ(RunDetailedShift(rows, shift).status, Status::Done);
    rows.table.moveTo(4);
    shift.start = true;
    EXPECT_EQ(RunDetailedShift(rows, shift).status, Status::Done);
    // Row 4's end moved twice (08,000 → 09,000 → 10,000) and its start once (07,000 → 08,000).
    EXPECT_EQ(Times(rows.table).last(), "00:00:08,000-00:00:10,000");
}

TEST(DetailedShift, EachMovedRowIsOneUndoStep)
{
    SubtitleRows rows;
    FillTimes(rows, TenTimeRows());
    // A run down from row 8 moves rows 8, 9 and 10, three steps.
    rows.table.moveTo(8);
    DetailedShift shift;
    shift.amount = QStringLiteral("00:00:01,000");
    ASSERT_EQ(RunDetailedShift(rows, shift).status, Status::Done);
    EXPECT_EQ(rows.table.changeCount(), 3);
    // Undoing until nothing is left brings every row back to its first value.
    while (rows.table.undoLastChange()) {}
    EXPECT_EQ(Times(rows.table), TenTimeRows());
}

} // namespace
} // namespace sarvo
