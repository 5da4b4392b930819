/*
 * Checks the FPS conversion tool: the list of target rates, validation of the two rate strings
 * into an FpsPair, rescaling of one frame or time value, and ConvertFps over a whole SubtitleRows
 * table. A table conversion changes every row or none. A bad or unholdable value returns BadRow
 * with a message naming the row, and leaves the values and the change count as they were.
 */
#include "tools/fpsconvert.h"

#include "timingrows.h"

#include <gtest/gtest.h>

namespace sarvo {
namespace {

using namespace sarvo::test;
using Status = TimingOutcome::Status;

// Fails the test when the rates are refused, but still returns a default FpsPair so the calling
// case runs on and reports its own mismatch.
FpsPair Rates(const char* from, const char* to)
{
    const FpsRatesCheck check = CheckFpsRates(QString::fromUtf8(from), QString::fromUtf8(to));
    EXPECT_TRUE(check.rates.has_value()) << from << " -> " << to;
    return check.rates.value_or(FpsPair{});
}

TEST(FpsConvert, TargetRatesLeaveOutTheSource)
{
    // TargetRates drops the entry equal to the source rate; an empty source drops nothing.
    const QStringList items = {"15", "20", "23,976", "24", "25", "29,976", "30"};
    EXPECT_EQ(TargetRates(items, u"25"), (QStringList{"15", "20", "23,976", "24", "29,976", "30"}));
    EXPECT_EQ(TargetRates(items, u"15").first(), "20");
    EXPECT_EQ(TargetRates(items, u""), items);
}

TEST(FpsConvert, RefusesRatesItCannotUse)
{
    struct Case {
        const char* from;
        const char* to;
        const char* line1;
    } cases[] = {
        {"", "25", "Adja meg mindkét FPS értéket!"},
        {"25", "", "Adja meg mindkét FPS értéket!"},
        {"0", "25", "Hibás FPS érték: 0"},
        {"25", "0,0", "Hibás FPS érték: 0,0"},
        {"huszonöt", "25", "Hibás FPS érték: huszonöt"},
        {"25", "23,976x", "Hibás FPS érték: 23,976x"},
        {"25", "-24", "Hibás FPS érték: -24"},
        {"25", "1234567890123", "Hibás FPS érték: 1234567890123"},
    };
    // Empty, zero, non-numeric, partly numeric, negative and over-long rates are all refused with
    // the same caption and second line; the first line quotes the input as typed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        const FpsRatesCheck check = CheckFpsRates(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        EXPECT_FALSE(check.rates.has_value());
        EXPECT_EQ(check.message.caption, "FPS módosítás");
        EXPECT_EQ(check.message.line1, QString::fromUtf8(c.line1));
        EXPECT_EQ(check.message.line2, "Nem változtattam semmit!");
    }
    // Both '.' and ',' are accepted as the decimal mark.
    EXPECT_TRUE(CheckFpsRates(u"23.976", u"29,976").rates.has_value());
}

TEST(FpsConvert, RescalesEachValue)
{
    struct Case {
        TimeMode mode;
        const char* from;
        const char* to;
        const char* value;
        const char* converted;
    } cases[] = {
        {TimeMode::Frame, "25", "23,976", "1000", "959"},
        {TimeMode::Frame, "25", "23,976", "0", "0"},
        {TimeMode::Frame, "25", "23,976", "000", "000"},
        {TimeMode::Frame, "25", "23,976", "", ""},
        {TimeMode::Frame, "23,976", "25", "959", "999"},
        {TimeMode::Frame, "15", "30", "999999", "1999998"},
        {TimeMode::Time, "25", "24", "00:01:40,000", "00:01:36,000"},
        {TimeMode::Time, "25", "24", "00:00:00,000", "00:00:00,000"},
        {TimeMode::Time, "25", "24", "", ""},
        {TimeMode::Time, "25", "24", "00:00:01,001", "00:00:00,960"},
        {TimeMode::Time, "24", "25", "23:59:59,999", "24:59:59,998"},
        {TimeMode::Time, "29,976", "23,976", "01:00:00,000", "00:47:59,423"},
        {TimeMode::Time, "15", "60", "24:59:59,999", "99:59:59,996"},
        {TimeMode::Frame, "15", "30", "499999999999", "999999999998"},
    };
    // Values scale by target over source and are cut, not rounded. 1000 frames from 25 to 23,976
    // is 959.04, giving 959, and 959 back is 999.96, giving 999. 00:00:01,001 from 25 to 24 is
    // 960.96 ms, giving 960. Empty values stay empty and "000" keeps its form.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
        EXPECT_EQ(ConvertFpsValue(QString::fromUtf8(c.value), c.mode, Rates(c.from, c.to)),
                  QString::fromUtf8(c.converted));
    }
    // A non-numeric frame, and a bare number in time mode, give no value.
    EXPECT_FALSE(ConvertFpsValue(u"12a", TimeMode::Frame, Rates("25", "24")).has_value());
    EXPECT_FALSE(ConvertFpsValue(u"10", TimeMode::Time, Rates("25", "24")).has_value());
    // More than a row holds.
    EXPECT_FALSE(ConvertFpsValue(u"25:00:00,000", TimeMode::Time, Rates("15", "60")).has_value());
    // 500000000000 doubled is 10^12, thirteen digits, one more than a frame value may have.
    EXPECT_FALSE(ConvertFpsValue(u"500000000000", TimeMode::Frame, Rates("15", "30")).has_value());
}

// A row whose new values a row cannot hold stops the conversion before any
// row changes, and the message names it: times past 99:59:59,999 and frames
// of more than 12 digits would be cut in the table and read back wrong.
TEST(FpsConvert, AValueARowCannotHoldStopsIt)
{
    struct Case {
        TimeMode mode;
        const char* from;
        const char* to;
        QStringList rows;
        const char* line1;
    } cases[] = {
        {TimeMode::Time,
         "15",
         "201000",
         {"00:00:01,000-00:00:02,000", "23:01:00,000-23:01:55,200"},
         "A 2. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!"},
        {TimeMode::Time,
         "15",
         "30",
         {"00:00:01,000-00:00:02,000", "49:00:00,000-50:00:00,001", "-"},
         "A 2. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!"},
        {TimeMode::Frame,
         "15",
         "30",
         {"1-2", "3-4", "499999999999-500000000000"},
         "A 3. sor értéke kívül esne ezen: 0 - 999999999999!"},
    };
    // In the first case, 15 to 201000 multiplies by 13400: row 1 becomes 03:43:20,000 and fits,
    // while row 2 passes 99:59:59,999. In the second case, doubling 50:00:00,001 gives
    // 100:00:00,002. Either way nothing is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        SubtitleRows rows;
        FillTimes(rows, c.rows);
        const QStringList before = Times(rows.table);
        const TimingOutcome outcome = ConvertFps(rows, c.mode, Rates(c.from, c.to));
        EXPECT_EQ(outcome.status, Status::BadRow);
        EXPECT_EQ(outcome.message.caption, "Hiba!");
        EXPECT_EQ(outcome.message.line1, QString::fromUtf8(c.line1));
        EXPECT_EQ(outcome.message.line2, "Nem változtattam semmit!");
        EXPECT_EQ(Times(rows.table), before);
        EXPECT_EQ(rows.table.changeCount(), 0);
    }
    // Frames of seven digits are held whole.
    SubtitleRows rows;
    // 999999 doubled is 1999998, seven digits, well inside the twelve-digit limit.
    FillTimes(rows, {"999998-999999"});
    EXPECT_EQ(ConvertFps(rows, TimeMode::Frame, Rates("15", "30")).status, Status::Done);
    EXPECT_EQ(Times(rows.table), (QStringList{"1999996-1999998"}));
}

TEST(FpsConvert, ConvertsEveryRowOrNone)
{
    SubtitleRows rows;
    FillTimes(rows, {"0-1000", "1000-", "2500-5000"});
    rows.table.moveTo(3);
    TimingOutcome outcome = ConvertFps(rows, TimeMode::Frame, Rates("25", "23,976"));
    EXPECT_EQ(outcome.status, Status::Done);
    EXPECT_EQ(outcome.changedRows, 3);
    // 2500 and 5000 from 25 to 23,976 give 2397.6 and 4795.2, cut to 2397 and 4795; the missing
    // end of row 2 stays missing.
    EXPECT_EQ(Times(rows.table), (QStringList{"0-959", "959-", "2397-4795"}));
    // The cursor, left on row 3 before the call, ends on row 1, and each converted row counts as
    // one change.
    EXPECT_EQ(rows.table.recNo(), 1);
    EXPECT_EQ(rows.table.changeCount(), 3);

    // A value that is not a frame number stops it before any change.
    FillTimes(rows, {"100-200", "300-4,5", "500-600"});
    outcome = ConvertFps(rows, TimeMode::Frame, Rates("25", "24"));
    EXPECT_EQ(outcome.status, Status::BadRow);
    EXPECT_EQ(outcome.message.line1, "Hibás kezdő- vagy befejezőérték ebben a sorban: 2");
    EXPECT_EQ(Times(rows.table), (QStringList{"100-200", "300-4,5", "500-600"}));
    EXPECT_EQ(rows.table.changeCount(), 0);

    // In time mode, a bad end on row 2 likewise leaves row 1 at its old times.
    FillTimes(rows, {"00:00:10,000-00:00:12,000", "00:00:20,000-hiba"});
    EXPECT_EQ(ConvertFps(rows, TimeMode::Time, Rates("25", "24")).status, Status::BadRow);
    EXPECT_EQ(Times(rows.table).first(), "00:00:10,000-00:00:12,000");
}

} // namespace
} // namespace sarvo
