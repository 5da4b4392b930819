/*
 * Unit tests for the timing tools. ConvertValue turns one start or end value between clock time
 * and a frame count at a given rate. SwitchNotation rewrites a whole table into the other
 * notation, and ShiftAllTimes moves every row earlier or later after CheckShiftValue has accepted
 * the amount. Fill merges the change log after loading, so changeCount counts only what the tool
 * under test does. The tests expect each tool to check every row before changing any, to name a
 * bad row by its 1-based number, and to leave empty values empty.
 */
#include "editor/timingswitch.h"

#include "editor/gridfilter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <vector>

// Lets gtest print QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

Fps Rate(const char* text)
{
    // The parsed rate is dereferenced unchecked, so callers pass only texts that Fps::FromText
    // accepts.
    return *Fps::FromText(u8(text));
}

struct Row {
    const char* start;
    const char* end;
    // The text defaults to empty so most rows can be given as a start and end pair.
    const char* text = "";
};

void Fill(SubtitleRows& rows, const std::vector<Row>& list)
{
    rows.table.create(SubtitleRowFields());
    rows.counters = {};
    for (const Row& row : list) {
        rows.table.append();
        rows.table.setValue(kKezdes, u8(row.start));
        rows.table.setValue(kBefejezes, u8(row.end));
        SetRowText(rows, u8(row.text), false);
    }
    // Merging makes the filled table the baseline, so later changeCount checks see only the tool's
    // own edits.
    rows.table.mergeChangeLog();
    rows.table.first();
}

/// "start-end" of every stored row.
QStringList Times(const RowTable& table)
{
    QStringList out;
    for (int row = 0; row < table.totalRowCount(); ++row)
        out << table.valueAt(row, kKezdes) + u'-' + table.valueAt(row, kBefejezes);
    return out;
}

using Status = TimingOutcome::Status;

// --- values -----------------------------------------------------------------------

TEST(NotationValues, ConvertBothWays)
{
    struct Case {
        const char* value;
        TimeMode from;
        const char* fps;
        std::optional<const char*> want;
    };
    // Time to frames rounds down: 2,5 s at 25 fps is 62,5 frames, giving 62, and 1 s at 23,976
    // gives 23. Frames to time divides: 62 / 25 is 2,48 s. Hours need two digits, and frame texts
    // must be plain digits with no sign. A result at or past 100 hours is refused, for example
    // 360000 frames at 1 fps, or 99999999 frames at 25 fps, which is about 1111 hours.
    const Case cases[] = {
        {"00:00:01,000", TimeMode::Time, "25", "25"},
        {"00:00:02,500", TimeMode::Time, "25", "62"},
        {"00:00:04,000", TimeMode::Time, "25", "100"},
        {"00:00:01,000", TimeMode::Time, "23,976", "23"},
        {"00:00:00,000", TimeMode::Time, "25", "0"},
        {"", TimeMode::Time, "25", ""},                    // empty stays empty
        {"23:59:59,999", TimeMode::Time, "30", "2591999"}, // frames of more than six digits are held
        {"1:00:00,000", TimeMode::Time, "25", std::nullopt},
        {"0a:00:00,000", TimeMode::Time, "25", std::nullopt},
        {"25", TimeMode::Frame, "25", "00:00:01,000"},
        {"62", TimeMode::Frame, "25", "00:00:02,480"},
        {"0", TimeMode::Frame, "25", "00:00:00,000"},
        {"", TimeMode::Frame, "25", ""},
        {"999999", TimeMode::Frame, "15", "18:31:06,600"},
        {"199998", TimeMode::Frame, "1", "55:33:18,000"}, // past a day, kept whole
        {"359999", TimeMode::Frame, "1", "99:59:59,000"},
        {"360000", TimeMode::Frame, "1", std::nullopt}, // 100 hours: a row cannot hold it
        {"99999999", TimeMode::Frame, "25", std::nullopt},
        {"12a", TimeMode::Frame, "25", std::nullopt},
        {"-5", TimeMode::Frame, "25", std::nullopt},
        {"00:00:01,000", TimeMode::Frame, "25", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + c.fps);
        const auto got = ConvertValue(u8(c.value), c.from, Rate(c.fps));
        // A refused value is nullopt rather than an empty string, so presence is compared before
        // the text.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (got) {
            EXPECT_EQ(*got, u8(*c.want));
        }
    }
}

// --- notation switch ----------------------------------------------------------------

TEST(NotationSwitch, ThereAndBackAtTheChosenRate)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:01,000", "00:00:02,500"}, {"", "00:00:04,000"}, {"00:00:05,000", ""}, {"", ""}});
    // The third row is made current and edited just before the switch, so the test can see that
    // the switch moves the cursor and leaves no pending change.
    rows.table.moveTo(3);
    SetRowText(rows, "typed before the switch", true);
    TimingOutcome outcome = SwitchNotation(rows, TimeMode::Time, TimeMode::Frame, Rate("25"));
    EXPECT_EQ(outcome.status, Status::Done);
    // Only three rows change, because the all-empty fourth row has nothing to convert.
    EXPECT_EQ(outcome.changedRows, 3);
    EXPECT_EQ(Times(rows.table), QStringList({"25-62", "-100", "125-", "-"}));
    EXPECT_EQ(rows.table.recNo(), 1);       // the first row becomes current
    EXPECT_EQ(rows.table.changeCount(), 0); // nothing to take back into the other notation

    outcome = SwitchNotation(rows, TimeMode::Frame, TimeMode::Time, Rate("25"));
    EXPECT_EQ(outcome.status, Status::Done);
    // The round trip loses precision: 2,500 became frame 62, which reads back as 2,480.
    EXPECT_EQ(Times(rows.table), QStringList({"00:00:01,000-00:00:02,480", "-00:00:04,000", "00:00:05,000-", "-"}));
}

// An empty start or end stays empty both ways (a value left empty at open,
// too long for the table, is not made a zero): the save names its row.
TEST(NotationSwitch, EmptyValuesStayEmpty)
{
    struct Case {
        TimeMode from, to;
        Row row;
        const char* want;
    };
    const Case cases[] = {
        {TimeMode::Time, TimeMode::Frame, {"", "00:00:04,000"}, "-100"},
        {TimeMode::Time, TimeMode::Frame, {"00:00:05,000", ""}, "125-"},
        {TimeMode::Time, TimeMode::Frame, {"", ""}, "-"},
        {TimeMode::Frame, TimeMode::Time, {"", "100"}, "-00:00:04,000"},
        {TimeMode::Frame, TimeMode::Time, {"50", ""}, "00:00:02,000-"},
        {TimeMode::Frame, TimeMode::Time, {"", ""}, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row.start) + "-" + c.row.end);
        SubtitleRows rows;
        Fill(rows, {c.row});
        const TimingOutcome outcome = SwitchNotation(rows, c.from, c.to, Rate("25"));
        EXPECT_EQ(outcome.status, Status::Done);
        // A row whose start and end are both empty is not counted as changed.
        EXPECT_EQ(outcome.changedRows, std::string(c.want) == "-" ? 0 : 1);
        EXPECT_EQ(Times(rows.table), QStringList({u8(c.want)}));
    }
}

TEST(NotationSwitch, SameNotationChangesNothing)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:01,000", "00:00:02,000"}});
    const TimingOutcome outcome = SwitchNotation(rows, TimeMode::Time, TimeMode::Time, Rate("25"));
    EXPECT_EQ(outcome.status, Status::Unchanged);
    EXPECT_EQ(Times(rows.table), QStringList({"00:00:01,000-00:00:02,000"}));
    EXPECT_EQ(rows.table.changeCount(), 0);
}

// Every row is checked before the first one changes.
TEST(NotationSwitch, AnUnreadableValueStopsItBeforeAnyChange)
{
    struct Case {
        TimeMode from;
        std::vector<Row> rows;
        int badRow;
    };
    // badRow is the 1-based number the message must name. 'hiba', a one-digit hour, and the letter
    // O in '5O' each make a value unreadable.
    const Case cases[] = {
        {TimeMode::Time, {{"00:00:01,000", "00:00:02,000"}, {"00:00:03,000", "hiba"}}, 2},
        {TimeMode::Time, {{"1:00:00,000", "00:00:02,000"}, {"00:00:03,000", "00:00:04,000"}}, 1},
        {TimeMode::Frame, {{"10", "20"}, {"30", "40"}, {"5O", "60"}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badRow);
        SubtitleRows rows;
        Fill(rows, c.rows);
        const QStringList before = Times(rows.table);
        const TimeMode to = c.from == TimeMode::Time ? TimeMode::Frame : TimeMode::Time;
        const TimingOutcome outcome = SwitchNotation(rows, c.from, to, Rate("25"));
        EXPECT_EQ(outcome.status, Status::BadRow);
        EXPECT_EQ(outcome.message.caption, "Hiba!");
        EXPECT_EQ(outcome.message.kind, MessageKind::Error);
        EXPECT_EQ(outcome.message.line1,
                  u8("Hibás kezdő- vagy befejezőérték ebben a sorban: ") + QString::number(c.badRow));
        EXPECT_EQ(outcome.message.line2, u8("Nem változtattam semmit!"));
        EXPECT_EQ(Times(rows.table), before);
        EXPECT_EQ(rows.table.changeCount(), 0);
    }
}

// A row whose values the other notation cannot hold within a row's cell
// stops the switch before any row changes, and the message names it.
TEST(NotationSwitch, AValueARowCannotHoldStopsIt)
{
    struct Case {
        TimeMode from;
        const char* fps;
        std::vector<Row> rows;
        const char* line1;
    } cases[] = {
        {TimeMode::Frame,
         "1",
         {{"10", "20"}, {"199990", "199998"}, {"359999", "360000"}},
         "A 3. sor értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!"},
        {TimeMode::Time,
         "1000000000",
         {{"00:00:01,000", "00:00:02,000"}, {"01:00:00,000", "01:00:01,000"}},
         "A 2. sor értéke kívül esne ezen: 0 - 999999999999!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        SubtitleRows rows;
        Fill(rows, c.rows);
        const QStringList before = Times(rows.table);
        const TimeMode to = c.from == TimeMode::Time ? TimeMode::Frame : TimeMode::Time;
        const TimingOutcome outcome = SwitchNotation(rows, c.from, to, Rate(c.fps));
        EXPECT_EQ(outcome.status, Status::BadRow);
        EXPECT_EQ(outcome.message.caption, "Hiba!");
        EXPECT_EQ(outcome.message.line1, u8(c.line1));
        EXPECT_EQ(outcome.message.line2, u8("Nem változtattam semmit!"));
        EXPECT_EQ(Times(rows.table), before);
    }
    // Past a day but within a row's cell: kept whole, not held at the day's end.
    SubtitleRows rows;
    // At 1 fps, 199990 is 55:33:10 and 199998 is 55:33:18, under 100 hours.
    Fill(rows, {{"199990", "199998"}});
    EXPECT_EQ(SwitchNotation(rows, TimeMode::Frame, TimeMode::Time, Rate("1")).status, Status::Done);
    EXPECT_EQ(Times(rows.table), QStringList({"55:33:10,000-55:33:18,000"}));
}

TEST(NotationSwitch, IntoTimeRecountsTheMarks)
{
    const QString longLine(38, u'x');
    const std::string longText = longLine.toStdString();
    SubtitleRows rows;
    // The first text is 38 characters and the second has three lines, so each should carry one
    // mark once recounted.
    Fill(rows, {{"25", "50", longText.c_str()}, {"75", "100", "a|b|c"}, {"125", "150", "a"}});
    // Marks and counters out of step, as a frame-based subtitle may leave them.
    rows.counters = {7, 0};
    rows.table.first();
    rows.table.edit();
    rows.table.setValue(kBetu38, QString());
    rows.table.post();
    rows.letterThreshold = 37;

    const TimingOutcome outcome = SwitchNotation(rows, TimeMode::Frame, TimeMode::Time, Rate("25"));
    EXPECT_EQ(outcome.status, Status::Done);
    // Switching into Time recomputes the marks from the texts: row 0 gets the long-line mark, row
    // 1 the three-line mark, and the counters become one of each.
    EXPECT_EQ(rows.table.valueAt(0, kBetu38), "t");
    EXPECT_EQ(rows.table.valueAt(1, kSor3), "t");
    EXPECT_EQ(rows.counters, (MarkCounters{1, 1}));
    EXPECT_EQ(rows.counters, CountMarks(rows.table));

    // Into "Frame" the marks stay as they are.
    SwitchNotation(rows, TimeMode::Time, TimeMode::Frame, Rate("25"));
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
}

TEST(NotationSwitch, ReachesRowsTheFilterHides)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:01,000", "00:00:02,000", ""}, {"00:00:03,000", "00:00:04,000", "a"}});
    // The Empty filter leaves only the row with an empty text visible.
    ApplyRowFilter(rows.table, RowFilterChoice::Empty, {});
    ASSERT_EQ(rows.table.recordCount(), 1);
    SwitchNotation(rows, TimeMode::Time, TimeMode::Frame, Rate("25"));
    EXPECT_EQ(Times(rows.table), QStringList({"25-50", "75-100"}));
    EXPECT_TRUE(rows.table.filtered());
    EXPECT_EQ(rows.table.recordCount(), 1);
    // The filter is kept and the cursor stays on the visible row 0, while both rows are converted.
    EXPECT_EQ(rows.table.currentRow(), 0);
}

// --- whole shift --------------------------------------------------------------------

TEST(WholeShift, ValueChecks)
{
    struct Case {
        TimeMode mode;
        const char* value;
        Status status;
        const char* caption;
        const char* line1;
    };
    // A zero shift is a notice rather than an error in either notation, and a bare '0' counts as
    // zero in Time too. In Frame, leading zeros, letters and clock texts are refused, and an empty
    // box has its own message. In Time, 24 hours and a one-digit hour are refused with different
    // messages.
    const Case cases[] = {
        {TimeMode::Time, "00:00:00,000", Status::ZeroShift, "Felhívás", "0-val nem lenne értelme módosítani!"},
        {TimeMode::Frame, "0", Status::ZeroShift, "Felhívás", "0-val nem lenne értelme módosítani!"},
        {TimeMode::Time, "0", Status::ZeroShift, "Felhívás", "0-val nem lenne értelme módosítani!"},
        {TimeMode::Time, "24:00:00,000", Status::InvalidValue, "Hiba!", "Túl nagy időt ütött be!"},
        {TimeMode::Time, "1:00:00,000", Status::InvalidValue, "Hiba!", "Hiba az /egyik/ intervallumban!"},
        {TimeMode::Time, "00:00:05,000", Status::Done, "", ""},
        {TimeMode::Frame, "", Status::InvalidValue, "Hiba!", "Hiba az értékben! Nem ütött be semmit!"},
        {TimeMode::Frame, "05", Status::InvalidValue, "Hiba!", "Hiba az értékben!"},
        {TimeMode::Frame, "1a", Status::InvalidValue, "Hiba!", "Hiba az értékben!"},
        {TimeMode::Frame, "00:00:05,000", Status::InvalidValue, "Hiba!", "Hiba az értékben!"},
        {TimeMode::Frame, "125", Status::Done, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const TimingOutcome outcome = CheckShiftValue(c.mode, u8(c.value));
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.message.caption, u8(c.caption));
        EXPECT_EQ(outcome.message.line1, u8(c.line1));
    }
}

TEST(WholeShift, MovesEveryRowAndClamps)
{
    struct Case {
        const char* name;
        TimeMode mode;
        std::vector<Row> rows;
        const char* value;
        bool later;
        QStringList want;
    };
    // Earlier shifts clamp at zero: 3 s minus 5 s gives 0, and 6,5 s minus 5 s gives 1,5 s. Later
    // shifts may pass 24 hours but are capped at 99:59:59,999. Frames may grow past six digits,
    // and an empty value stays empty in both directions.
    const Case cases[] = {
        {"earlier, clamped at zero",
         TimeMode::Time,
         {{"00:00:03,000", "00:00:06,500"}, {"00:00:10,000", "00:00:12,000"}},
         "00:00:05,000",
         false,
         {"00:00:00,000-00:00:01,500", "00:00:05,000-00:00:07,000"}},
        {"later, past the end of the day, kept whole",
         TimeMode::Time,
         {{"23:00:00,000", "23:59:59,000"}, {"01:02:03,004", "01:02:04,000"}},
         "01:00:00,001",
         true,
         {"24:00:00,001-24:59:59,001", "02:02:03,005-02:02:04,001"}},
        {"an empty value stays empty",
         TimeMode::Time,
         {{"", "00:00:02,000"}, {"00:00:01,000", ""}, {"", ""}},
         "00:00:05,000",
         true,
         {"-00:00:07,000", "00:00:06,000-", "-"}},
        {"an empty value earlier stays empty",
         TimeMode::Time,
         {{"", "00:00:09,000"}},
         "00:00:05,000",
         false,
         {"-00:00:04,000"}},
        {"frames later, past six digits",
         TimeMode::Frame,
         {{"999990", "999999"}, {"10", "20"}},
         "25",
         true,
         {"1000015-1000024", "35-45"}},
        {"frames earlier, clamped at zero", TimeMode::Frame, {{"10", "40"}, {"", "5"}}, "25", false, {"0-15", "-0"}},
        {"an empty frame stays empty", TimeMode::Frame, {{"", "5"}, {"7", ""}}, "25", true, {"-30", "32-"}},
        {"seven digits stay seven", TimeMode::Frame, {{"1234567", "1234568"}}, "1", false, {"1234566-1234567"}},
        {"past the day, earlier",
         TimeMode::Time,
         {{"30:00:00,000", "30:00:03,000"}},
         "00:00:01,000",
         false,
         {"29:59:59,000-30:00:02,000"}},
        {"past the day, later, held at what a row holds",
         TimeMode::Time,
         {{"30:00:00,000", "99:59:59,500"}},
         "00:00:01,000",
         true,
         {"30:00:01,000-99:59:59,999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.rows);
        // Starting on the last row lets the checks below see that the shift leaves the cursor
        // where it was and the table in browse state.
        rows.table.last();
        const TimingOutcome outcome = ShiftAllTimes(rows, c.mode, u8(c.value), c.later);
        EXPECT_EQ(outcome.status, Status::Done);
        EXPECT_EQ(Times(rows.table), c.want);
        EXPECT_EQ(rows.table.recNo(), int(c.rows.size())); // the current row stays
        EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
    }
}

TEST(WholeShift, RefusedShiftsChangeNothing)
{
    struct Case {
        TimeMode mode;
        std::vector<Row> rows;
        const char* value;
        Status status;
    };
    // The unreadable values 'x' and '4 0', a zero shift, and a minute of 61 are each refused with
    // their own status before any row is touched.
    const Case cases[] = {
        {TimeMode::Time, {{"00:00:01,000", "00:00:02,000"}, {"x", "00:00:03,000"}}, "00:00:01,000", Status::BadRow},
        {TimeMode::Frame, {{"10", "20"}, {"30", "4 0"}}, "5", Status::BadRow},
        {TimeMode::Frame, {{"10", "20"}}, "0", Status::ZeroShift},
        {TimeMode::Time, {{"00:00:01,000", "00:00:02,000"}}, "00:61:00,000", Status::InvalidValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SubtitleRows rows;
        Fill(rows, c.rows);
        const QStringList before = Times(rows.table);
        EXPECT_EQ(ShiftAllTimes(rows, c.mode, u8(c.value), true).status, c.status);
        EXPECT_EQ(Times(rows.table), before);
        EXPECT_EQ(rows.table.changeCount(), 0);
    }
}

TEST(WholeShift, ZeroTextsOfTheBox)
{
    // The zero text that a shift box starts from differs by notation.
    EXPECT_EQ(ShiftValueZero(TimeMode::Time), "00:00:00,000");
    EXPECT_EQ(ShiftValueZero(TimeMode::Frame), "0");
}

} // namespace
} // namespace sarvo
