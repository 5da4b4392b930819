/*
 * Tests for the subtitle row commands. `Fill` builds a `SubtitleRows` table from `Row` literals
 * and leaves no recorded change, so each test sees only what the command under test records.
 * Results are read back through `Dump` as "start-end text [second]" strings, through the cursor
 * (`recNo` is 1-based among shown rows, `currentRow` is a 0-based stored index), through
 * `changeCount` for undo steps, and through `CountMarks` to check `counters`. The filter tests
 * build on `FillFiltered`, whose table keeps a posted row in sight until the cursor leaves it.
 */
#include "editor/rowcommands.h"

#include "editor/gridfilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace sarvo {
namespace {

// Converts a UTF-8 literal to a `QString`, so the non-ASCII expected messages below compare
// correctly.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Input for one row. Start and end must be given, while text and second text default to empty so
// cases can leave them out. The pointers must stay valid until `Fill` returns, which is why the
// long texts below are kept in named strings.
struct Row {
    const char* start;
    const char* end;
    const char* text = "";
    const char* second = "";
};

// A table of rows, each with its marks computed from its text, and the
// counters equal to the marks.
void Fill(SubtitleRows& rows, const std::vector<Row>& given, int secondTextRows = 0)
{
    // Recreating the table drops any earlier rows, and zeroing the counters before the loop lets
    // them match the marks of the new rows only.
    rows.table.create(SubtitleRowFields());
    rows.counters = {};
    for (const Row& row : given) {
        rows.table.append();
        rows.table.setValue(kKezdes, u8(row.start));
        rows.table.setValue(kBefejezes, u8(row.end));
        rows.table.setValue(kSzoveg, u8(row.text));
        rows.table.setValue(kSzoveg2, u8(row.second));
        // Marks are updated while the appended row is still being edited, before it is posted.
        UpdateRowMarks(rows);
        rows.table.post();
    }
    // Set from the caller rather than derived from the data, so a test can give a count that
    // differs from the rows actually holding a second text.
    rows.secondTextRows = secondTextRows;
    // After this the change count starts at zero: tests on filled tables expect 0 after a refused
    // command and 1 or 2 after a successful one.
    rows.table.mergeChangeLog();
}

// Every row as "start-end text [second]".
std::vector<std::string> Dump(const SubtitleRows& rows)
{
    std::vector<std::string> out;
    const RowTable& t = rows.table;
    // Walks every stored row, including those a filter hides, by stored index rather than by
    // moving the cursor.
    for (int row = 0; row < t.totalRowCount(); ++row) {
        QString line = t.valueAt(row, kKezdes) + u'-' + t.valueAt(row, kBefejezes) + u' ' + t.valueAt(row, kSzoveg);
        // An empty second text adds nothing, but an empty text still leaves the trailing space: a
        // new row dumps as "250-260 " and an empty row as "- ".
        if (!t.valueAt(row, kSzoveg2).isEmpty())
            line += QStringLiteral(" [") + t.valueAt(row, kSzoveg2) + u']';
        out.push_back(line.toStdString());
    }
    return out;
}

void ExpectCountersMatchMarks(const SubtitleRows& rows)
{
    // Recounting from the table catches a command that changed marks without updating the
    // counters.
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
}

// With "Frame" the new row ends at the given start and begins 10 frames earlier, never below 0: 35
// gives 25, 8 and 10 give 0. An empty or unreadable start still gets "0" and is kept as given.
// "Time" and any other notation repeat the start for both values.
TEST(NewRowTimes, Before)
{
    struct Case {
        const char* notation;
        const char* start;
        RowTimes want;
    };
    const Case cases[] = {
        {"Frame", "8", {"0", "8"}},
        {"Frame", "35", {"25", "35"}},
        {"Frame", "11", {"1", "11"}},
        {"Frame", "10", {"0", "10"}},
        {"Frame", "", {"0", ""}},
        {"Frame", "x1", {"0", "x1"}},
        {"Frame", "2000000", {"1999990", "2000000"}}, // frame numbers of 12 digits are whole
        {"Frame", "999999999999", {"999999999989", "999999999999"}},
        {"Time", "00:00:05,000", {"00:00:05,000", "00:00:05,000"}},
        {"Other", "7", {"7", "7"}},
    };
    for (const Case& c : cases) {
        // Labels each failure with its notation and input.
        SCOPED_TRACE(std::string(c.notation) + " " + c.start);
        EXPECT_EQ(NewRowTimesBefore(u8(c.notation), u8(c.start)), c.want);
    }
}

// On the last row, "Time" adds one second to the end, going past 24 hours but stopping at
// 99:59:59,999. "Frame" adds 10 frames, stopping at 999999999999. On any other row both values
// repeat the end. Unreadable input and "Other" give an empty pair.
TEST(NewRowTimes, After)
{
    struct Case {
        const char* notation;
        const char* end;
        bool isLast;
        RowTimes want;
    };
    const Case cases[] = {
        {"Time", "00:00:05,000", true, {"00:00:05,000", "00:00:06,000"}},
        {"Time", "", true, {"", "00:00:01,000"}},
        {"Time", "23:59:59,500", true, {"23:59:59,500", "24:00:00,500"}}, // one second later, past the day too
        {"Time", "25:00:00,000", true, {"25:00:00,000", "25:00:01,000"}},
        {"Time", "99:59:59,500", true, {"99:59:59,500", "99:59:59,999"}}, // the last time text
        {"Time", "99:59:59,999", true, {"99:59:59,999", "99:59:59,999"}},
        {"Time", "00:0x:05,000", true, {"", ""}}, // unreadable: nothing
        {"Time", "00:00:05,000", false, {"00:00:05,000", "00:00:05,000"}},
        {"Frame", "250", true, {"250", "260"}},
        {"Frame", "999995", true, {"999995", "1000005"}},                  // frame numbers of 12 digits are whole
        {"Frame", "999999999995", true, {"999999999995", "999999999999"}}, // never past the last frame
        {"Frame", "999999999999", true, {"999999999999", "999999999999"}}, // nor before its start
        {"Frame", "", true, {"", ""}},
        {"Frame", "12a", true, {"", ""}},
        {"Frame", "250", false, {"250", "250"}},
        {"Other", "250", false, {"", ""}},
        {"Other", "250", true, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.notation) + " " + c.end + (c.isLast ? " last" : ""));
        EXPECT_EQ(NewRowTimesAfter(u8(c.notation), u8(c.end), c.isLast), c.want);
    }
    // With a fourth argument, "Other" yields that pair instead of the empty one.
    EXPECT_EQ(NewRowTimesAfter(u"Other", u"1", true, {"a", "b"}), (RowTimes{"a", "b"}));
}

// The new row goes after the last row wherever the cursor is. It becomes the current row and takes
// times that follow the last row's end. An empty table starts at "00:00:00,000-00:00:01,000" with
// "Time" but at "0-0" with "Frame". An empty row gets no times.
TEST(InsertRow, AtTheEndFollowsTheLastRow)
{
    struct Case {
        const char* notation;
        std::vector<Row> rows;
        bool emptyRow;
        const char* want;
    };
    const Case cases[] = {
        {"Time", {{"00:00:01,000", "00:00:05,000", "a"}}, false, "00:00:05,000-00:00:06,000 "},
        {"Time", {}, false, "00:00:00,000-00:00:01,000 "},
        {"Frame", {{"200", "250", "a"}}, false, "250-260 "},
        {"Frame", {}, false, "0-0 "},
        {"Time", {{"00:00:01,000", "00:00:05,000", "a"}}, true, "- "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        SubtitleRows rows;
        Fill(rows, c.rows);
        // The cursor is put on the first row to show that the end insertion ignores it.
        rows.table.first();
        InsertRowAtEnd(rows, u8(c.notation), c.emptyRow);
        ASSERT_EQ(rows.table.recordCount(), int(c.rows.size()) + 1);
        // `recNo` counts from 1, so equal to `recordCount` means the new row is the last one.
        EXPECT_EQ(rows.table.recNo(), rows.table.recordCount());
        EXPECT_EQ(Dump(rows).back(), c.want);
        EXPECT_EQ(rows.table.changeCount(), 1);
    }
}

// Before row 2 (35-40) the new row is "25-35", as `NewRowTimesBefore` gives for 35. After row 1
// (10-20) it is "20-20", because a non-last row repeats the end. After the last row it is "60-70".
// The inserted row becomes current in every case.
TEST(InsertRow, BeforeAndAfterTheCurrentRow)
{
    const std::vector<Row> three = {{"10", "20", "a"}, {"35", "40", "b"}, {"50", "60", "c"}};
    struct Case {
        const char* name;
        int current;
        bool after;
        bool emptyRow;
        std::vector<std::string> want;
        int wantRecNo;
    };
    const Case cases[] = {
        {"before second", 2, false, false, {"10-20 a", "25-35 ", "35-40 b", "50-60 c"}, 2},
        {"before first", 1, false, false, {"0-10 ", "10-20 a", "35-40 b", "50-60 c"}, 1},
        {"after first", 1, true, false, {"10-20 a", "20-20 ", "35-40 b", "50-60 c"}, 2},
        {"after last", 3, true, false, {"10-20 a", "35-40 b", "50-60 c", "60-70 "}, 4},
        {"empty after", 2, true, true, {"10-20 a", "35-40 b", "- ", "50-60 c"}, 3},
        {"empty before", 2, false, true, {"10-20 a", "- ", "35-40 b", "50-60 c"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, three);
        rows.table.moveTo(c.current);
        if (c.after)
            InsertRowAfter(rows, u"Frame", c.emptyRow);
        else
            InsertRowBefore(rows, u"Frame", c.emptyRow);
        EXPECT_EQ(Dump(rows), c.want);
        EXPECT_EQ(rows.table.recNo(), c.wantRecNo);
        // The whole insertion is one change, so a single undo restores the three rows.
        EXPECT_EQ(rows.table.changeCount(), 1); // one undo takes the row back
        rows.table.undoLastChange();
        EXPECT_EQ(Dump(rows), (std::vector<std::string>{"10-20 a", "35-40 b", "50-60 c"}));
    }
}

TEST(InsertRow, IntoAnEmptyTable)
{
    // With no rows at all, both insert commands still make the first row and put the cursor on it.
    for (bool after : {false, true}) {
        SubtitleRows rows;
        if (after)
            InsertRowAfter(rows, u"Time", false);
        else
            InsertRowBefore(rows, u"Time", false);
        EXPECT_EQ(rows.table.recordCount(), 1);
        EXPECT_EQ(rows.table.recNo(), 1);
    }
}

// The 40-character text and the three-line text give the counters {1, 1} (checked at 224). The
// second-text count is 3: deleting a row inside it lowers it to 2, while deleting row 4, beyond
// it, keeps 3. The cursor stays at the same number except after deleting the last row, when it
// lands on the new last row.
TEST(DeleteRow, MarksCountersAndSecondTexts)
{
    const QString longLine(40, u'x');
    const std::string longText = longLine.toStdString();
    const std::vector<Row> given = {
        {"1", "2", "a", "A"}, {"3", "4", longText.c_str(), "B"}, {"5", "6", "c|d|e", "C"}, {"7", "8", "f", ""}};
    struct Case {
        int current;
        int wantSecondRows;
        std::vector<std::string> want;
        int wantRecNo;
    };
    const Case cases[] = {
        {2, 2, {"1-2 a [A]", "5-6 c|d|e [C]", "7-8 f"}, 2},
        {3, 2, {"1-2 a [A]", "3-4 " + longText + " [B]", "7-8 f"}, 3},
        {4, 3, {"1-2 a [A]", "3-4 " + longText + " [B]", "5-6 c|d|e [C]"}, 3},
        {1, 2, {"3-4 " + longText + " [B]", "5-6 c|d|e [C]", "7-8 f"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SubtitleRows rows;
        Fill(rows, given, 3);
        ASSERT_EQ(rows.counters, (MarkCounters{1, 1}));
        rows.table.moveTo(c.current);
        EXPECT_TRUE(DeleteCurrentRow(rows));
        EXPECT_EQ(Dump(rows), c.want);
        EXPECT_EQ(rows.secondTextRows, c.wantSecondRows);
        EXPECT_EQ(rows.table.recNo(), c.wantRecNo);
        ExpectCountersMatchMarks(rows);
    }
    SubtitleRows empty;
    // An empty table refuses the delete and records no change.
    EXPECT_FALSE(DeleteCurrentRow(empty));
    EXPECT_EQ(empty.table.changeCount(), 0);
}

// The new boundary is the previous row's start plus num/den of its span, cut to the millisecond.
// It becomes both the previous row's end and the current row's start. For example, 10 s to 13 s
// with 1/3 gives 11 s. A span of 1999 ms halved gives 999, so 99:59:58,000 becomes 99:59:58,999.
// The current row's end is never read for the boundary: "2" and "" stay as they are.
TEST(SplitPrevRowTime, MovesTheBoundary)
{
    struct Case {
        int num, den;
        int current;
        std::vector<Row> rows;
        bool changed;
        std::vector<std::string> want;
        int wantRecNo;
    };
    const std::vector<Row> pair = {{"00:00:10,000", "00:00:13,000", "a"}, {"00:00:13,000", "00:00:15,000", "b"}};
    const Case cases[] = {
        {1, 3, 2, pair, true, {"00:00:10,000-00:00:11,000 a", "00:00:11,000-00:00:15,000 b"}, 2},
        {1, 2, 2, pair, true, {"00:00:10,000-00:00:11,500 a", "00:00:11,500-00:00:15,000 b"}, 2},
        {2, 3, 2, pair, true, {"00:00:10,000-00:00:12,000 a", "00:00:12,000-00:00:15,000 b"}, 2},
        // Thirds of 1 s are cut to the millisecond, never rounded.
        {1,
         3,
         2,
         {{"00:00:10,000", "00:00:11,000"}, {"00:00:11,000", "00:00:12,000"}},
         true,
         {"00:00:10,000-00:00:10,333 ", "00:00:10,333-00:00:12,000 "},
         2},
        {2,
         3,
         2,
         {{"00:00:10,000", "00:00:09,000"}, {"1", "2"}},
         true,
         {"00:00:10,000-00:00:09,333 ", "00:00:09,333-2 "},
         2},
        // On the first row the first row's span is divided with the second
        // row, which becomes current.
        {1, 2, 1, pair, true, {"00:00:10,000-00:00:11,500 a", "00:00:11,500-00:00:15,000 b"}, 2},
        {2, 3, 1, pair, true, {"00:00:10,000-00:00:12,000 a", "00:00:12,000-00:00:15,000 b"}, 2},
        // A single row has no row to share its span with.
        {1, 2, 1, {{"00:00:10,000", "00:00:13,000", "a"}}, false, {"00:00:10,000-00:00:13,000 a"}, 1},
        // An empty or unreadable value of the previous row: nothing changes.
        {1,
         2,
         2,
         {{"", "00:00:13,000"}, {"00:00:13,000", "00:00:15,000"}},
         false,
         {"-00:00:13,000 ", "00:00:13,000-00:00:15,000 "},
         2},
        {1,
         2,
         2,
         {{"00:00:10,000", "0:00:13,000"}, {"00:00:13,000", "00:00:15,000"}},
         false,
         {"00:00:10,000-0:00:13,000 ", "00:00:13,000-00:00:15,000 "},
         2},
        // Past the end of the day: between the two values all the same.
        {1,
         2,
         2,
         {{"30:00:00,000", "32:00:00,000"}, {"", ""}},
         true,
         {"30:00:00,000-31:00:00,000 ", "31:00:00,000- "},
         2},
        {1,
         2,
         2,
         {{"30:00:00,000", "30:00:03,000"}, {"30:00:03,000", "30:00:03,000"}},
         true,
         {"30:00:00,000-30:00:01,500 ", "30:00:01,500-30:00:03,000 "},
         2},
        {1,
         2,
         2,
         {{"99:59:58,000", "99:59:59,999"}, {"99:59:59,999", "99:59:59,999"}},
         true,
         {"99:59:58,000-99:59:58,999 ", "99:59:58,999-99:59:59,999 "},
         2},
    };
    for (const Case& c : cases) {
        // Labels a case by its first expected row and the row the cursor started on.
        SCOPED_TRACE(c.want.front() + " from row " + std::to_string(c.current));
        SubtitleRows rows;
        Fill(rows, c.rows);
        rows.table.moveTo(c.current);
        // On success each edited row is posted separately, hence two changes.
        EXPECT_EQ(SplitPrevRowTime(rows, c.num, c.den), c.changed);
        EXPECT_EQ(Dump(rows), c.want);
        EXPECT_EQ(rows.table.recNo(), c.wantRecNo);
        EXPECT_EQ(rows.table.changeCount(), c.changed ? 2 : 0);
    }
}

// "1-2", "2-2", "2-1" and "G" leave no row ending before it starts where it
// did not: the row that would is named and nothing changes.
TEST(RowTimeCommands, ARowThatWouldEndBeforeItStartsStopsThem)
{
    // Row 2 ends at 10,800, but every tested boundary (11,000, 11,500 or 12,000) falls after that,
    // so each split is refused.
    const std::vector<Row> nested = {{"00:00:10,000", "00:00:13,000", "a"}, {"00:00:10,500", "00:00:10,800", "b"}};
    for (auto [num, den] : {std::pair{1, 3}, std::pair{1, 2}, std::pair{2, 3}}) {
        // The label packs the fraction as num*10+den, e.g. 13 for 1/3.
        SCOPED_TRACE(num * 10 + den);
        SubtitleRows rows;
        Fill(rows, nested);
        rows.table.moveTo(2);
        Message refusal;
        // On refusal the message goes into the out-parameter and the table stays untouched.
        EXPECT_FALSE(SplitPrevRowTime(rows, num, den, &refusal));
        EXPECT_EQ(Dump(rows), (std::vector<std::string>{"00:00:10,000-00:00:13,000 a", "00:00:10,500-00:00:10,800 b"}));
        EXPECT_EQ(rows.table.changeCount(), 0);
        EXPECT_EQ(refusal.caption, "Hiba!");
        EXPECT_EQ(refusal.line1, u8("A 2. sor befejező értéke kisebb lenne, mint a kezdő értéke!"));
        EXPECT_EQ(refusal.line2, u8("Nem változtattam semmit!"));
    }
    // A row that ended before it started already may take the boundary.
    SubtitleRows reversed;
    // Row 2 already ends (11 s) before it starts (12 s), so moving its start to 11,500 is let
    // through.
    Fill(reversed, {{"00:00:10,000", "00:00:13,000", "a"}, {"00:00:12,000", "00:00:11,000", "b"}});
    reversed.table.moveTo(2);
    EXPECT_TRUE(SplitPrevRowTime(reversed, 1, 2));

    // `CopyEndToNextStart` cases. Copying 20 into the next start is refused when the next row
    // would end at 18 before starting at 20. It goes through when the next end is equal, empty, or
    // already before its start. On a last row, "30-20" takes its own end as its start.
    struct Case {
        std::vector<Row> rows;
        int current;
        const char* line1; ///< empty: "G" goes through
    } cases[] = {
        {nested, 1, "A 2. sor befejező értéke kisebb lenne, mint a kezdő értéke!"},
        {{{"10", "20", "a"}, {"15", "18", "b"}}, 1, "A 2. sor befejező értéke kisebb lenne, mint a kezdő értéke!"},
        {{{"10", "20", "a"}, {"25", "18", "b"}}, 1, ""}, // ended before it started already
        {{{"10", "20", "a"}, {"15", "20", "b"}}, 1, ""},
        {{{"10", "20", "a"}, {"15", "", "b"}}, 1, ""},
        {{{"30", "20", "a"}}, 1, ""}, // the last row takes its own end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        SubtitleRows rows;
        Fill(rows, c.rows);
        rows.table.moveTo(c.current);
        const std::vector<std::string> before = Dump(rows);
        Message refusal;
        const bool done = CopyEndToNextStart(rows, &refusal);
        // The command succeeds exactly when no message is expected. A refusal must leave every row
        // as it was.
        EXPECT_EQ(done, std::string(c.line1).empty());
        EXPECT_EQ(refusal.line1, u8(c.line1));
        if (!done) {
            EXPECT_EQ(Dump(rows), before);
        }
    }
}

TEST(CopyEndToNextStart, NextRowOrTheLastRowItself)
{
    SubtitleRows rows;
    Fill(rows, {{"1", "5", "a"}, {"7", "9", "b"}});
    rows.table.first();
    // From row 1, its end 5 becomes row 2's start and the cursor moves to row 2.
    EXPECT_TRUE(CopyEndToNextStart(rows));
    EXPECT_EQ(Dump(rows), (std::vector<std::string>{"1-5 a", "5-9 b"}));
    EXPECT_EQ(rows.table.recNo(), 2);
    // On the last row its own start takes its end.
    EXPECT_TRUE(CopyEndToNextStart(rows));
    EXPECT_EQ(Dump(rows), (std::vector<std::string>{"1-5 a", "9-9 b"}));
    EXPECT_EQ(rows.table.recNo(), 2);
    // Each successful copy posts one row, so two calls leave two changes.
    EXPECT_EQ(rows.table.changeCount(), 2);
    SubtitleRows empty;
    // An empty table has no row to copy from.
    EXPECT_FALSE(CopyEndToNextStart(empty));
}

// The previous row keeps its start, takes the current row's end, and joins the texts with "|". It
// keeps its own second text, so the current row's "B" is lost. The second-text count drops by one
// only when the removed row lies inside it: 3 becomes 2, while 0, and 1 with row 2 removed, stay.
// "Dialogue" puts "- " before each part, after a leading "<i>" when there is one.
TEST(MergeIntoPrevious, JoinsTextsAndKeepsCounts)
{
    const QString longHalf(30, u'y');
    const std::string half = longHalf.toStdString();
    const std::string halfAndTwoLines = half + "|z|w";
    struct Case {
        const char* name;
        MergeStyle style;
        std::vector<Row> rows;
        int current;
        int secondRows;
        std::vector<std::string> want;
        int wantSecondRows;
    };
    const Case cases[] = {
        {"plain middle",
         MergeStyle::Plain,
         {{"1", "2", "a", "A"}, {"3", "4", "b", "B"}, {"5", "6", "c", "C"}},
         2,
         3,
         {"1-4 a|b [A]", "5-6 c [C]"},
         2},
        {"plain last",
         MergeStyle::Plain,
         {{"1", "2", "a"}, {"3", "4", "b"}, {"5", "6", "c"}},
         3,
         0,
         {"1-2 a", "3-6 b|c"},
         0},
        {"dialogue with italics",
         MergeStyle::Dialogue,
         {{"1", "2", "<i>a</i>"}, {"3", "4", "b"}},
         2,
         0,
         {"1-4 <i>- a</i>|- b"},
         0},
        {"dialogue second italic",
         MergeStyle::Dialogue,
         {{"1", "2", "a"}, {"3", "4", "<i>b"}},
         2,
         0,
         {"1-4 - a|<i>- b"},
         0},
        {"second text beyond the count",
         MergeStyle::Plain,
         {{"1", "2", "a", "A"}, {"3", "4", "b"}},
         2,
         1,
         {"1-4 a|b [A]"},
         1},
        // Two halves that make a long row, and three lines: the marks follow.
        {"marks",
         MergeStyle::Plain,
         {{"1", "2", half.c_str()}, {"3", "4", halfAndTwoLines.c_str()}},
         2,
         0,
         {"1-4 " + half + "|" + half + "|z|w"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.rows, c.secondRows);
        rows.table.moveTo(c.current);
        EXPECT_TRUE(MergeIntoPrevious(rows, c.style));
        EXPECT_EQ(Dump(rows), c.want);
        // The cursor ends on the merged row, one above where it was.
        EXPECT_EQ(rows.table.recNo(), c.current - 1);
        EXPECT_EQ(rows.secondTextRows, c.wantSecondRows);
        ExpectCountersMatchMarks(rows);
        EXPECT_EQ(rows.table.changeCount(), 2); // the delete and the post
    }
}

TEST(MergeIntoPrevious, MarkedRowsLeaveTheirCounts)
{
    // Row 2 alone carries both marks (a 40-character line and three lines), so the counters start
    // at {1, 1}.
    const QString longLine(40, u'x');
    SubtitleRows rows;
    const std::string text = longLine.toStdString() + "|b|c";
    Fill(rows, {{"1", "2", "a"}, {"3", "4", text.c_str()}});
    ASSERT_EQ(rows.counters, (MarkCounters{1, 1}));
    rows.table.moveTo(2);
    MergeIntoPrevious(rows, MergeStyle::Plain);
    // The merge removes row 2 with its marks, but the merged text brings them back on row 1, so
    // the totals are unchanged.
    EXPECT_EQ(rows.counters, (MarkCounters{1, 1})); // the merged row holds both marks now
    ExpectCountersMatchMarks(rows);
}

TEST(MergeIntoPrevious, NotOnTheFirstRow)
{
    SubtitleRows rows;
    Fill(rows, {{"1", "2", "a"}, {"3", "4", "b"}});
    rows.table.first();
    // Row 1 has no previous row, so the merge is refused and records nothing.
    EXPECT_FALSE(MergeIntoPrevious(rows, MergeStyle::Plain));
    EXPECT_EQ(Dump(rows), (std::vector<std::string>{"1-2 a", "3-4 b"}));
    EXPECT_EQ(rows.table.changeCount(), 0);
}

// Only a whole number counts. Anything above the row count is cut to it (9999 with 120 rows gives
// 120). Empty text, non-digits, 0 or an empty table give 0.
TEST(JumpTarget, NumbersOnly)
{
    struct Case {
        const char* typed;
        int count;
        int want;
    };
    const Case cases[] = {
        {"5", 120, 5}, {"9999", 120, 120}, {"120", 120, 120}, {"1", 120, 1},      {"0", 120, 0},
        {"", 120, 0},  {"1a", 120, 0},     {"5", 0, 0},       {"99999999", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(JumpTarget(u8(c.typed), c.count), c.want);
    }
}

// An inserted row carries the second texts from its place on down with their
// rows; the count of rows holding them follows, and a row inserted past
// them leaves it alone.
TEST(RowCommands, InsertKeepsTheSecondTextCountInStep)
{
    // Rows 1 and 2 hold second texts and the count is 2. An empty row inserted before row 1 or 2,
    // or after row 1, pushes a second text down to row 3, so the count becomes 3. Inserting after
    // row 2 or around row 3 lands past them and leaves it at 2.
    const std::vector<Row> given = {{"1", "2", "a", "A"}, {"3", "4", "b", "B"}, {"5", "6", "c"}};
    struct Case {
        int current;
        bool before;
        int wantSecondRows;
    };
    const Case cases[] = {
        {1, true, 3}, {2, true, 3}, {1, false, 3}, {2, false, 2}, {3, true, 2}, {3, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + (c.before ? " before" : " after"));
        SubtitleRows rows;
        Fill(rows, given, 2);
        rows.table.moveTo(c.current);
        if (c.before)
            InsertRowBefore(rows, u"Frame", true);
        else
            InsertRowAfter(rows, u"Frame", true);
        EXPECT_EQ(rows.secondTextRows, c.wantSecondRows);
    }
}

// Twelve rows; rows 4 and 11 have three lines, and the row filter of
// rows with more than two lines shows only them (as the editor keeps it:
// a posted row stays in sight until the cursor leaves it).
std::vector<Row> FilteredRows()
{
    // Each row lasts one second and starts two seconds after the previous one, so every row has a
    // gap before the next. The three-line rows sit at stored indices 3 and 10.
    std::vector<Row> out;
    static const char* const starts[] = {"00:00:01,000", "00:00:03,000", "00:00:05,000", "00:00:07,000",
                                         "00:00:09,000", "00:00:11,000", "00:00:13,000", "00:00:15,000",
                                         "00:00:17,000", "00:00:19,000", "00:00:21,000", "00:00:23,000"};
    static const char* const ends[] = {"00:00:02,000", "00:00:04,000", "00:00:06,000", "00:00:08,000",
                                       "00:00:10,000", "00:00:12,000", "00:00:14,000", "00:00:16,000",
                                       "00:00:18,000", "00:00:20,000", "00:00:22,000", "00:00:24,000"};
    static const char* const texts[] = {"r1", "r2", "r3", "a|b|c", "r5", "r6", "r7", "r8", "r9", "r10", "d|e|f", "r12"};
    for (int i = 0; i < 12; ++i)
        out.push_back({starts[i], ends[i], texts[i]});
    return out;
}

void FillFiltered(SubtitleRows& rows)
{
    Fill(rows, FilteredRows());
    // A posted row stays shown until the cursor leaves it, which is the editor's behaviour these
    // tests rely on.
    rows.table.setHoldPostedRow(true);
    ApplyRowFilter(rows.table, RowFilterChoice::ThreeLines, {});
    // Only stored rows 3 and 10 pass the filter.
    ASSERT_EQ(rows.table.recordCount(), 2);
}

// Under a row filter each command pairs the current row with its neighbour
// in the table, hidden or not; the rows it changes or makes stay in sight
// until the cursor leaves the current row, and undo takes the command back.
TEST(RowCommands, UnderAFilterTheNeighbourInTheTable)
{
    using Command = std::function<void(SubtitleRows&)>;
    struct Case {
        const char* name;
        // Stored indices are 0-based and include hidden rows, unlike `recNo`.
        int current; // stored row, 0-based
        Command command;
        int removed;                                      // stored row the command takes away, -1 for none
        int inserted;                                     // stored row the command makes, -1 for none
        std::vector<std::pair<int, std::string>> changed; // stored row after the command -> its dump
        int wantCurrent;
        std::vector<int> inSight; // stored rows shown after the command
    };
    const Case cases[] = {
        {"G", 3, [](SubtitleRows& r) { CopyEndToNextStart(r); }, -1, -1, {{4, "00:00:08,000-00:00:10,000 r5"}}, 4, {4}},
        {"2-2",
         10,
         [](SubtitleRows& r) { SplitPrevRowTime(r, 1, 2); },
         -1,
         -1,
         {{9, "00:00:19,000-00:00:19,500 r10"}, {10, "00:00:19,500-00:00:22,000 d|e|f"}},
         10,
         {9, 10}},
        {"1-2",
         10,
         [](SubtitleRows& r) { SplitPrevRowTime(r, 1, 3); },
         -1,
         -1,
         {{9, "00:00:19,000-00:00:19,333 r10"}, {10, "00:00:19,333-00:00:22,000 d|e|f"}},
         10,
         {9, 10}},
        {"2-1",
         10,
         [](SubtitleRows& r) { SplitPrevRowTime(r, 2, 3); },
         -1,
         -1,
         {{9, "00:00:19,000-00:00:19,666 r10"}, {10, "00:00:19,666-00:00:22,000 d|e|f"}},
         10,
         {9, 10}},
        {"ÖV",
         10,
         [](SubtitleRows& r) { MergeIntoPrevious(r, MergeStyle::Plain); },
         10,
         -1,
         {{9, "00:00:19,000-00:00:22,000 r10|d|e|f"}},
         9,
         {9}},
        {"ÖV-",
         10,
         [](SubtitleRows& r) { MergeIntoPrevious(r, MergeStyle::Dialogue); },
         10,
         -1,
         {{9, "00:00:19,000-00:00:22,000 - r10|- d|e|f"}},
         9,
         {9}},
        {"after",
         3,
         [](SubtitleRows& r) { InsertRowAfter(r, u"Time", false); },
         -1,
         4,
         {{4, "00:00:08,000-00:00:08,000 "}},
         4,
         {4}},
        {"after, empty", 3, [](SubtitleRows& r) { InsertRowAfter(r, u"Time", true); }, -1, 4, {{4, "- "}}, 4, {4}},
        {"after the last shown",
         10,
         [](SubtitleRows& r) { InsertRowAfter(r, u"Time", false); },
         -1,
         11,
         {{11, "00:00:22,000-00:00:22,000 "}},
         11,
         {11}},
        {"before",
         10,
         [](SubtitleRows& r) { InsertRowBefore(r, u"Time", false); },
         -1,
         10,
         {{10, "00:00:21,000-00:00:21,000 "}},
         10,
         {10}},
        {"at the end",
         3,
         [](SubtitleRows& r) { InsertRowAtEnd(r, u"Time", false); },
         -1,
         12,
         {{12, "00:00:24,000-00:00:25,000 "}},
         12,
         {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        FillFiltered(rows);
        RowTable& table = rows.table;
        const std::vector<std::string> before = Dump(rows);
        // Moves by stored index, so the cursor can be placed on a shown row by its table position.
        ASSERT_TRUE(table.moveToRow(c.current));
        c.command(rows);
        // The expected dump starts from the original rows, drops the removed one, adds a
        // placeholder for the new one, and then overwrites the rows the command changed.
        std::vector<std::string> want = before;
        if (c.removed >= 0)
            want.erase(want.begin() + c.removed);
        if (c.inserted >= 0)
            want.insert(want.begin() + c.inserted, std::string());
        for (const auto& [row, text] : c.changed)
            want[size_t(row)] = text;
        EXPECT_EQ(Dump(rows), want);
        EXPECT_EQ(table.currentRow(), c.wantCurrent);
        for (const int row : c.inSight)
            EXPECT_TRUE(table.isVisible(row)) << row;
        // The commands must keep the counters in step even when they touch rows the filter hides.
        EXPECT_EQ(rows.counters, CountMarks(table));

        // Undo takes the whole command back.
        while (table.changeCount() > 0)
            ASSERT_TRUE(UndoLastChange(rows));
        EXPECT_EQ(Dump(rows), before);
        EXPECT_EQ(rows.counters, CountMarks(table));

        // Once the cursor leaves, the filter decides again.
        table.first();
        table.last();
        EXPECT_EQ(table.recordCount(), 2);
    }
}

// The rows a command changed leave the view when the user moves on: the
// filter decides again.
// A filter that shows no row leaves no current row: the row inserted
// "after" it goes at the end of the table, never in front of the first row.
TEST(RowCommands, InsertAfterWithNoRowShownGoesAtTheEnd)
{
    SubtitleRows rows;
    Fill(rows, FilteredRows());
    // This filter leaves no row shown, and so no current row.
    ApplyRowFilter(rows.table, RowFilterChoice::Empty, {});
    ASSERT_EQ(rows.table.recordCount(), 0);
    InsertRowAfter(rows, u"Time", true);
    // The row went in as stored row 12, after all 12 existing rows, and row 0 is still "r1".
    ASSERT_EQ(rows.table.totalRowCount(), 13);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), "r1");
    EXPECT_EQ(rows.table.valueAt(12, kSzoveg), "");
    EXPECT_EQ(rows.table.currentRow(), 12);
}

TEST(RowCommands, UnderAFilterTheChangedRowsLeaveWhenTheUserMoves)
{
    SubtitleRows rows;
    FillFiltered(rows);
    RowTable& table = rows.table;
    // Stored row 10 is the second shown row. Splitting pulls hidden row 9 into sight beside it.
    ASSERT_TRUE(table.moveToRow(10));
    SplitPrevRowTime(rows, 1, 2);
    EXPECT_EQ(table.recordCount(), 3); // row 10 beside rows 4 and 11
    // Rows 3, 9 and 10 are shown now, and row 10 is the third of them.
    EXPECT_EQ(table.recNo(), 3);
    table.first();
    EXPECT_EQ(table.currentRow(), 3);
    EXPECT_EQ(table.recordCount(), 2);
    // Once the cursor has moved to the first row (stored 3), the filter applies again and hides
    // row 9.
    EXPECT_FALSE(table.isVisible(9));
}

} // namespace
} // namespace sarvo
