/*
 * Tests the limits on a row's stored start and end values. These are milliseconds in time mode and
 * frame numbers in frame mode, and the top of each range is the largest value whose text still
 * fits a cell of kValueCellLength characters. CheckRowValues compares the new pair of a row
 * against its old pair and returns one fault. With PastLimits::Hold it first clamps values through
 * HeldValue rather than refusing them. RowValueFaultMessage turns a fault into an error message,
 * and StoredNumber parses cell text back into a value.
 */
#include "subtitle/storedrange.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvo {
namespace {

using Fault = RowValueFault;
using Value = std::optional<std::int64_t>;
// An empty cell, with no value stored.
constexpr Value kNone = std::nullopt;

TEST(StoredRange, Bounds)
{
    // 99:59:59,999 fills the cell exactly, and one millisecond more would need "100:00:00,000",
    // which is one character longer. The frame top works the same way, with 12 digits against 13.
    EXPECT_EQ(MaxStoredValue(TimeMode::Time), *TimeTextToMs(u"99:59:59,999"));
    EXPECT_EQ(MsToTimeText(MaxStoredValue(TimeMode::Time)).size(), kValueCellLength);
    EXPECT_EQ(MsToTimeText(MaxStoredValue(TimeMode::Time) + 1).size(), kValueCellLength + 1);
    EXPECT_EQ(QString::number(MaxStoredValue(TimeMode::Frame)).size(), kValueCellLength);
    EXPECT_EQ(QString::number(MaxStoredValue(TimeMode::Frame) + 1).size(), kValueCellLength + 1);
}

TEST(StoredRange, OneRuleForEveryRow)
{
    constexpr std::int64_t kTop = kMaxStoredMs;
    constexpr std::int64_t kLastFrame = kMaxStoredFrame;
    // The range is checked before the order: a pair that is both past the top and reversed reports
    // OutOfRange. Reversal counts only if the old pair was in order or unknown. An already
    // reversed row may stay reversed, and an empty new end skips the order check. Equal start and
    // end is allowed. There is no wrap at midnight: a start of 108,000,000 (30 h) and an end of
    // 86,400,000 (24 h) is EndBeforeStart.
    struct Case {
        const char* what;
        TimeMode mode;
        Value oldStart, oldEnd, newStart, newEnd;
        Fault expected;
    } cases[] = {
        {"in order", TimeMode::Time, 1000, 2000, 3000, 4000, Fault::None},
        {"the last time", TimeMode::Time, 0, 0, kTop, kTop, Fault::None},
        {"one past the last time", TimeMode::Time, 0, 0, kTop - 1, kTop + 1, Fault::OutOfRange},
        {"a start past the last time", TimeMode::Time, 0, 0, kTop + 1, kNone, Fault::OutOfRange},
        {"below zero", TimeMode::Time, 0, 0, -1, 5, Fault::OutOfRange},
        {"out of range before any order", TimeMode::Time, 5, 1, kTop + 5, kTop + 1, Fault::OutOfRange},
        {"100 hours", TimeMode::Time, 0, 0, 0, 360'000'000, Fault::OutOfRange},
        {"the last frame", TimeMode::Frame, 1, 2, kLastFrame - 1, kLastFrame, Fault::None},
        {"13 digits", TimeMode::Frame, 1, 2, kLastFrame, kLastFrame + 1, Fault::OutOfRange},
        {"7 digits are held", TimeMode::Frame, 999'999, 999'999, 1'999'998, 1'999'998, Fault::None},
        {"a frame number's top is not a time's", TimeMode::Time, 0, 0, 0, kLastFrame, Fault::OutOfRange},
        {"ends before it starts", TimeMode::Time, 1000, 2000, 1500, 1400, Fault::EndBeforeStart},
        {"the 2-2 boundary at the day's end", TimeMode::Time, 108'000'000, 108'003'000, 108'000'000, 86'400'000,
         Fault::EndBeforeStart},
        {"did so before", TimeMode::Time, 2000, 1000, 2500, 1500, Fault::None},
        {"starts where it ends", TimeMode::Time, 1000, 2000, 2000, 2000, Fault::None},
        {"old values unknown", TimeMode::Time, kNone, 2000, 3000, 2000, Fault::EndBeforeStart},
        {"old order unknown but empty now", TimeMode::Frame, kNone, kNone, 30, kNone, Fault::None},
        {"frames ending before they start", TimeMode::Frame, 10, 20, 25, 20, Fault::EndBeforeStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row's old and new values go in as {start, end} pairs.
        EXPECT_EQ(CheckRowValues(c.mode, {c.oldStart, c.oldEnd}, {c.newStart, c.newEnd}), c.expected);
    }
}

// Commands that hold their values at the limits (the shifts): a row that
// the limit takes all its length from is refused; one that keeps some goes.
TEST(StoredRange, HeldAtTheLimits)
{
    constexpr std::int64_t kTop = kMaxStoredMs;
    constexpr std::int64_t kLastFrame = kMaxStoredFrame;
    // Clamped values are judged by the length that is left. An old length of 4800 ms with both new
    // values past kTop is held to kTop..kTop, which leaves zero length and gives Squashed. A row
    // that had zero length before, or was reversed before, is let through. An end held at 0 below
    // a start of 1000 is EndBeforeStart, and an empty value is never clamped.
    struct Case {
        const char* what;
        TimeMode mode;
        Value oldStart, oldEnd, newStart, newEnd;
        Fault expected;
    } cases[] = {
        {"an end held at the last time", TimeMode::Time, kTop - 9000, kTop - 4000, kTop - 4000, kTop + 1001,
         Fault::None},
        {"both held at the last time", TimeMode::Time, kTop - 4899, kTop - 99, kTop + 101, kTop + 4901,
         Fault::Squashed},
        {"a start held below zero", TimeMode::Time, 3000, 6500, -2000, 1500, Fault::None},
        {"both held at zero", TimeMode::Time, 1000, 3000, -4000, -2000, Fault::Squashed},
        {"a start alone held at the end", TimeMode::Time, kTop - 999, kTop, kTop + 1001, kTop, Fault::Squashed},
        {"an end alone moved before the start", TimeMode::Time, 1000, 3000, 1000, -2000, Fault::EndBeforeStart},
        {"no length as computed", TimeMode::Time, 1000, 3000, 3000, 3000, Fault::None},
        {"had no length before", TimeMode::Time, kTop, kTop, kTop + 5, kTop + 5, Fault::None},
        {"ended before it started already", TimeMode::Time, 5000, 3000, 1000, -1000, Fault::None},
        {"an empty value stays out of it", TimeMode::Time, kNone, 3000, kNone, -2000, Fault::None},
        {"frames at 12 digits", TimeMode::Frame, kLastFrame - 9, kLastFrame - 4, kLastFrame + 1, kLastFrame + 6,
         Fault::Squashed},
        {"frames past six digits", TimeMode::Frame, 999'990, 999'999, 1'000'015, 1'000'024, Fault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckRowValues(c.mode, {c.oldStart, c.oldEnd}, {c.newStart, c.newEnd}, PastLimits::Hold), c.expected);
    }
    // HeldValue clamps into [0, top of the mode]. Any value already inside the range, such as
    // 1,000,000 frames, comes back unchanged.
    EXPECT_EQ(HeldValue(TimeMode::Time, -5), 0);
    EXPECT_EQ(HeldValue(TimeMode::Time, kTop + 5), kTop);
    EXPECT_EQ(HeldValue(TimeMode::Frame, kLastFrame + 5), kLastFrame);
    EXPECT_EQ(HeldValue(TimeMode::Frame, 1'000'000), 1'000'000);
    // Refused instead of held: past the limits is out of range.
    EXPECT_EQ(CheckRowValues(TimeMode::Time, {1000, 3000}, {-4000, -2000}), Fault::OutOfRange);
}

TEST(StoredRange, MessageNamesTheRow)
{
    // The first line names the row number and the mode's range in its own text form, a time range
    // or 0 - 999999999999. Every fault shares the same caption, kind and second line.
    struct Case {
        TimeMode mode;
        Fault fault;
        int row;
        const char* line1;
    } cases[] = {
        {TimeMode::Time, Fault::OutOfRange, 7, "A 7. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!"},
        {TimeMode::Frame, Fault::OutOfRange, 12, "A 12. sor értéke kívül esne ezen: 0 - 999999999999!"},
        {TimeMode::Time, Fault::EndBeforeStart, 3, "A 3. sor befejező értéke kisebb lenne, mint a kezdő értéke!"},
        {TimeMode::Time, Fault::Squashed, 2,
         "A 2. sor hossza 0 lenne, mert elérné a határt (00:00:00,000 - 99:59:59,999)!"},
        {TimeMode::Frame, Fault::Squashed, 4, "A 4. sor hossza 0 lenne, mert elérné a határt (0 - 999999999999)!"},
    };
    for (const Case& c : cases) {
        const Message m = RowValueFaultMessage(c.mode, c.fault, c.row);
        EXPECT_EQ(m.caption, "Hiba!");
        EXPECT_EQ(m.kind, MessageKind::Error);
        EXPECT_EQ(m.line1, QString::fromUtf8(c.line1));
        EXPECT_EQ(m.line2, "Nem változtattam semmit!");
    }
}

TEST(StoredRange, StoredNumber)
{
    // In time mode only time text parses, so a bare "25" gives nullopt. An empty text, or digits
    // mixed with letters, also gives nullopt.
    EXPECT_EQ(StoredNumber(TimeMode::Time, u"00:00:01,500"), 1500);
    EXPECT_EQ(StoredNumber(TimeMode::Frame, u"999999999999"), kMaxStoredFrame);
    EXPECT_EQ(StoredNumber(TimeMode::Time, u""), std::nullopt);
    EXPECT_EQ(StoredNumber(TimeMode::Frame, u"12a"), std::nullopt);
    EXPECT_EQ(StoredNumber(TimeMode::Time, u"25"), std::nullopt);
}

} // namespace
} // namespace sarvo
