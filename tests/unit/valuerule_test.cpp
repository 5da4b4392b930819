// One rule for every command that writes a start or an end: values are kept
// whole up to 99:59:59,999 (frames: 12 digits), an empty value stays empty,
// and a command that would leave a row ending before it starts, or squash it
// to no length at a limit, where the row was whole before, changes nothing
// and names the row. A row that ended before it started already is left to
// the user. Each command of the class, at the limits.

#include "editor/rowcommands.h"
#include "editor/timingswitch.h"
#include "film/filmrows.h"
#include "subtitle/storedrange.h"
#include "tools/detailedshift.h"
#include "tools/fpsconvert.h"
#include "tools/overlap.h"

#include "timingrows.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace sarvo {
namespace {

using namespace sarvo::test;

// A command run on the current row: the box of its refusal, nullopt when it
// ran.
using Command = std::function<std::optional<Message>(SubtitleRows&)>;

// Turns a command's bool result and its out-parameter message into the Command shape. A true
// result gives nullopt. A false one gives the message the command filled in.
std::optional<Message> Refusal(bool done, const Message& refusal)
{
    return done ? std::nullopt : std::optional(refusal);
}

// Only Status::Done counts as ran. Any other status gives the outcome's message, and the case loop
// then checks its caption and both lines.
std::optional<Message> Outcome(const TimingOutcome& outcome)
{
    return outcome.status == TimingOutcome::Status::Done ? std::nullopt : std::optional(outcome.message);
}

// Wraps MergeIntoPrevious with the chosen style. The cases run it from row 2, and a refusal names
// row 1, the row whose end it would write. For example, 00:00:10,000 with the end 00:00:06,000
// taken from below would end before it starts.
Command Merge(MergeStyle style)
{
    return [style](SubtitleRows& rows) {
        Message refusal;
        return Refusal(MergeIntoPrevious(rows, style, &refusal), refusal);
    };
}

// Wraps CopyEndToNextStart. It is run from row 1, so a refusal names row 2, whose start gets
// written. In "G past the next row's end", row 1's end 00:00:10,000 would become row 2's start,
// after its end 00:00:08,000.
Command G()
{
    return [](SubtitleRows& rows) {
        Message refusal;
        return Refusal(CopyEndToNextStart(rows, &refusal), refusal);
    };
}

// In the cases, the boundary lands at row 1's start plus num/den of row 1's length, and it becomes
// row 1's end and row 2's start. For example, 1/2 of 30:00:00,000-30:00:03,000 gives 30:00:01,500,
// and 1/3 of the 999 ms before 99:59:59,999 gives 99:59:59,333.
Command Split(int num, int den)
{
    return [num, den](SubtitleRows& rows) {
        Message refusal;
        return Refusal(SplitPrevRowTime(rows, num, den, &refusal), refusal);
    };
}

// The insert functions report no refusal, so this always yields nullopt and those cases only
// compare the rows. The notation goes in as its text name, and the third argument is always false
// here.
Command Insert(void (*insert)(SubtitleRows&, QStringView, bool), const char* notation)
{
    return [insert, notation](SubtitleRows& rows) {
        insert(rows, QString::fromLatin1(notation), false);
        return std::optional<Message>();
    };
}

// value is the amount written in the given notation, and later picks the direction of the shift
// for every row.
Command WholeShift(TimeMode mode, const char* value, bool later)
{
    return [=](SubtitleRows& rows) { return Outcome(ShiftAllTimes(rows, mode, QString::fromLatin1(value), later)); };
}

// add picks the sign. start and end pick which values move, so each combination of flags is its
// own case below.
Command Detailed(TimeMode mode, const char* amount, bool add, bool start, bool end)
{
    return [=](SubtitleRows& rows) {
        DetailedShift shift;
        shift.mode = mode;
        shift.amount = QString::fromLatin1(amount);
        shift.add = add;
        shift.start = start;
        shift.end = end;
        return Outcome(RunDetailedShift(rows, shift));
    };
}

Command FpsConversion(TimeMode mode, const char* from, const char* to)
{
    // The rates are dereferenced at once, so from and to must be texts CheckFpsRates accepts. The
    // cases scale values by to/from: 24:00:00,000 from 24 to 25 gives 25:00:00,000, and frame 100
    // from 25 to 30 gives 120.
    return [=](SubtitleRows& rows) {
        return Outcome(
            ConvertFps(rows, mode, *CheckFpsRates(QString::fromLatin1(from), QString::fromLatin1(to)).rates));
    };
}

Command Switch(TimeMode from, TimeMode to)
{
    // Always converts at 25 fps. So 00:00:04,000 is frame 100, and frame 2250000 is 90 000 s,
    // written 25:00:00,000.
    return [=](SubtitleRows& rows) { return Outcome(SwitchNotation(rows, from, to, *Fps::FromText(u"25"))); };
}

Command OverlapRepair(bool halfSecond)
{
    // Runs the overlap check in time notation with repair on. Only Done counts as ran, so a row
    // the repair cannot fix, as in the 0,5 s case, still leaves the command run with the rows
    // unchanged.
    return [halfSecond](SubtitleRows& rows) {
        OverlapOptions options;
        options.repair = true;
        options.halfSecond = halfSecond;
        const OverlapOutcome outcome = CheckOverlaps(rows, TimeMode::Time, options);
        return outcome.status == OverlapOutcome::Status::Done ? std::nullopt : std::optional(outcome.message);
    };
}

// The film's "K", "B" and "B+K" with the film at `value`.
Command FilmK(const char* value)
{
    // StoreFilmStart writes value as the current row's start. The "K after the row's old end" case
    // shows it is allowed to leave the row ending before it starts.
    return [value](SubtitleRows& rows) {
        Message refusal;
        return Refusal(StoreFilmStart(rows.table, QString::fromLatin1(value), &refusal), refusal);
    };
}

Command FilmB(const char* value)
{
    // StoreFilmEnd writes value as the current row's end. It is refused when the result would end
    // before the start, but accepted on a row that already did.
    return [value](SubtitleRows& rows) {
        Message refusal;
        return Refusal(StoreFilmEnd(rows.table, QString::fromLatin1(value), &refusal), refusal);
    };
}

Command FilmBK(const char* value)
{
    // Any nonzero result from StoreEndAndNextStart counts as ran. On success, value becomes this
    // row's end and the next row's start.
    return [value](SubtitleRows& rows) {
        Message refusal;
        return Refusal(StoreEndAndNextStart(rows.table, QString::fromLatin1(value), &refusal) != 0, refusal);
    };
}

constexpr TimeMode kTime = TimeMode::Time;
constexpr TimeMode kFrame = TimeMode::Frame;

// The loop appends these reason texts to the row prefix and compares them exactly, so they must
// match the commands' messages character for character.
const char* const kEndsBefore = "befejező értéke kisebb lenne, mint a kezdő értéke!";
const char* const kTimeSquashed = "hossza 0 lenne, mert elérné a határt (00:00:00,000 - 99:59:59,999)!";
// The frame-notation counterpart of kTimeSquashed, used where a frame row would be squashed at its
// limit.
const char* const kFrameSquashed = "hossza 0 lenne, mert elérné a határt (0 - 999999999999)!";
const char* const kTimeRange = "értéke kívül esne ezen: 00:00:00,000 - 99:59:59,999!";

// One table row: the "start-end" texts, where an empty side means an empty value; the row made
// current before the command; and either the expected rows or the refused row and its reason.
struct Case {
    const char* name;
    QStringList rows; // "start-end"
    int current;      // record number
    Command command;
    QStringList after;  // the rows after a command that ran
    int refusedRow = 0; // the row a refusal names (from 1); 0: the command runs
    // Read only when refusedRow is nonzero, as the end of the expected first line.
    const char* reason = nullptr;
};

TEST(ValueRule, EveryCommandThatWritesAStartOrAnEnd)
{
    // Cases are grouped by command. Each group mixes a refusal, a run at 99:59:59,999 or past 24
    // hours, and, where the command can meet one, a row that already ended before it started or an
    // empty value.
    const Case cases[] = {
        // "ÖV" and "ÖV-": the previous row takes this row's end.
        {"ÖV under a row that starts later",
         {"00:00:10,000-00:00:13,000", "00:00:05,000-00:00:06,000"},
         2,
         Merge(MergeStyle::Plain),
         {},
         1,
         kEndsBefore},
        {"ÖV- under a row that starts later",
         {"00:00:10,000-00:00:13,000", "00:00:05,000-00:00:06,000"},
         2,
         Merge(MergeStyle::Dialogue),
         {},
         1,
         kEndsBefore},
        {"ÖV up to the last time",
         {"99:59:50,000-99:59:55,000", "99:59:55,000-99:59:59,999"},
         2,
         Merge(MergeStyle::Plain),
         {"99:59:50,000-99:59:59,999"}},
        {"ÖV on a row that ended before it started",
         {"00:00:10,000-00:00:05,000", "00:00:06,000-00:00:07,000"},
         2,
         Merge(MergeStyle::Plain),
         {"00:00:10,000-00:00:07,000"}},
        {"ÖV without a start",
         {"-00:00:13,000", "00:00:05,000-00:00:06,000"},
         2,
         Merge(MergeStyle::Plain),
         {"-00:00:06,000"}},
        {"ÖV of frames", {"250-300", "100-150"}, 2, Merge(MergeStyle::Dialogue), {}, 1, kEndsBefore},
        // "G", "1-2", "2-2", "2-1".
        {"G past the next row's end",
         {"00:00:01,000-00:00:10,000", "00:00:05,000-00:00:08,000"},
         1,
         G(),
         {},
         2,
         kEndsBefore},
        {"G past the day",
         {"30:00:00,000-31:00:00,000", "30:30:00,000-32:00:00,000"},
         1,
         G(),
         {"30:00:00,000-31:00:00,000", "31:00:00,000-32:00:00,000"}},
        {"2-2 past the day",
         {"30:00:00,000-30:00:03,000", "30:00:03,000-30:00:05,000"},
         2,
         Split(1, 2),
         {"30:00:00,000-30:00:01,500", "30:00:01,500-30:00:05,000"}},
        {"1-2 at the last time",
         {"99:59:59,000-99:59:59,999", "99:59:59,999-99:59:59,999"},
         2,
         Split(1, 3),
         {"99:59:59,000-99:59:59,333", "99:59:59,333-99:59:59,999"}},
        {"2-1 past the next row's end",
         {"00:00:10,000-00:00:13,000", "00:00:13,000-00:00:11,000"},
         2,
         Split(2, 3),
         {"00:00:10,000-00:00:12,000", "00:00:12,000-00:00:11,000"}}, // it ended before it started already
        {"2-2 past the row's own end",
         {"00:00:10,000-00:00:13,000", "00:00:10,500-00:00:11,000"},
         2,
         Split(1, 2),
         {},
         2,
         kEndsBefore},
        // The inserts: a new row from a row ending at the last value has no
        // length, as a row inserted after one that is not the last.
        {"insert at the end past the day",
         {"23:59:59,500-23:59:59,500"},
         1,
         Insert(InsertRowAtEnd, "Time"),
         {"23:59:59,500-23:59:59,500", "23:59:59,500-24:00:00,500"}},
        {"insert at the end at the last time",
         {"99:59:59,500-99:59:59,500"},
         1,
         Insert(InsertRowAtEnd, "Time"),
         {"99:59:59,500-99:59:59,500", "99:59:59,500-99:59:59,999"}},
        {"insert at the end of frames of 12 digits",
         {"1-999999999995"},
         1,
         Insert(InsertRowAtEnd, "Frame"),
         {"1-999999999995", "999999999995-999999999999"}},
        {"insert after a frame row past six digits",
         {"1-2000000"},
         1,
         Insert(InsertRowAfter, "Frame"),
         {"1-2000000", "2000000-2000010"}},
        {"insert before a frame row past six digits",
         {"2000000-2000005"},
         1,
         Insert(InsertRowBefore, "Frame"),
         {"1999990-2000000", "2000000-2000005"}},
        // The whole shift.
        {"whole shift squashing a row at the last time",
         {"99:59:50,000-99:59:55,000", "99:59:55,100-99:59:59,900"},
         1,
         WholeShift(kTime, "00:00:05,000", true),
         {},
         2,
         kTimeSquashed},
        {"whole shift past the day",
         {"23:59:59,000-30:00:00,000"},
         1,
         WholeShift(kTime, "01:00:00,000", true),
         {"24:59:59,000-31:00:00,000"}},
        {"whole shift holding an end at the last time",
         {"99:59:50,000-99:59:58,000"},
         1,
         WholeShift(kTime, "00:00:05,000", true),
         {"99:59:55,000-99:59:59,999"}},
        {"whole shift below zero, the end after it",
         {"00:00:03,000-00:00:06,500"},
         1,
         WholeShift(kTime, "00:00:05,000", false),
         {"00:00:00,000-00:00:01,500"}},
        {"whole shift squashing a row at zero",
         {"00:00:10,000-00:00:12,000", "00:00:01,000-00:00:03,000"},
         1,
         WholeShift(kTime, "00:00:05,000", false),
         {},
         2,
         kTimeSquashed},
        {"whole shift of a row that ended before it started",
         {"00:00:05,000-00:00:03,000"},
         1,
         WholeShift(kTime, "00:00:04,000", false),
         {"00:00:01,000-00:00:00,000"}},
        {"whole shift of empty values",
         {"-00:00:02,000", "00:00:03,000-", "-"},
         1,
         WholeShift(kTime, "00:00:05,000", true),
         {"-00:00:07,000", "00:00:08,000-", "-"}},
        {"whole shift of frames at 12 digits",
         {"999999999990-999999999995"},
         1,
         WholeShift(kFrame, "10", true),
         {},
         1,
         kFrameSquashed},
        {"whole shift of frames past six digits",
         {"999990-999999"},
         1,
         WholeShift(kFrame, "10", true),
         {"1000000-1000009"}},
        // The detailed shift, each tick and both signs.
        {"detailed shift, starts only, later",
         {"00:00:01,000-00:00:03,000", "00:00:04,000-00:00:06,000"},
         1,
         Detailed(kTime, "00:00:05,000", true, true, false),
         {},
         1,
         kEndsBefore},
        {"detailed shift, starts only, earlier",
         {"00:00:01,000-00:00:03,000"},
         1,
         Detailed(kTime, "00:00:05,000", false, true, false),
         {"00:00:00,000-00:00:03,000"}},
        {"detailed shift, ends only, earlier",
         {"00:00:01,000-00:00:03,000"},
         1,
         Detailed(kTime, "00:00:05,000", false, false, true),
         {},
         1,
         kEndsBefore},
        {"detailed shift, ends only, later",
         {"00:00:01,000-00:00:03,000"},
         1,
         Detailed(kTime, "00:00:05,000", true, false, true),
         {"00:00:01,000-00:00:08,000"}},
        {"detailed shift, both, later, at the last time",
         {"99:59:55,100-99:59:59,900"},
         1,
         Detailed(kTime, "00:00:05,000", true, true, true),
         {},
         1,
         kTimeSquashed},
        {"detailed shift, both, earlier, at zero",
         {"00:00:01,000-00:00:03,000"},
         1,
         Detailed(kTime, "00:00:05,000", false, true, true),
         {},
         1,
         kTimeSquashed},
        {"detailed shift, starts only, held at the end",
         {"99:59:59,000-99:59:59,999"},
         1,
         Detailed(kTime, "00:00:02,000", true, true, false),
         {},
         1,
         kTimeSquashed},
        {"detailed shift, starts only, of a row that ended before it started",
         {"00:00:05,000-00:00:03,000"},
         1,
         Detailed(kTime, "00:00:01,000", true, true, false),
         {"00:00:06,000-00:00:03,000"}},
        {"detailed shift of empty values",
         {"-00:00:03,000", "00:00:01,000-"},
         1,
         Detailed(kTime, "00:00:01,000", true, true, true),
         {"-00:00:04,000", "00:00:02,000-"}},
        {"detailed shift, starts only, frames",
         {"10-20"},
         1,
         Detailed(kFrame, "15", true, true, false),
         {},
         1,
         kEndsBefore},
        {"detailed shift past the day",
         {"23:30:00,000-23:59:00,000"},
         1,
         Detailed(kTime, "01:00:00,000", true, true, true),
         {"24:30:00,000-24:59:00,000"}},
        // The FPS conversion and the notation switch.
        {"FPS conversion past the last time",
         {"00:00:01,000-00:00:02,000", "96:00:00,000-99:00:00,000"},
         1,
         FpsConversion(kTime, "24", "25"),
         {},
         2,
         kTimeRange},
        {"FPS conversion past the day",
         {"24:00:00,000-25:00:00,000"},
         1,
         FpsConversion(kTime, "24", "25"),
         {"25:00:00,000-26:02:30,000"}},
        {"FPS conversion of empty values", {"-100", "50-"}, 1, FpsConversion(kFrame, "25", "30"), {"-120", "60-"}},
        {"switch to frames keeps empty values",
         {"-00:00:04,000", "00:00:05,000-", "-"},
         1,
         Switch(kTime, kFrame),
         {"-100", "125-", "-"}},
        {"switch to times keeps empty values",
         {"-100", "50-", "-"},
         1,
         Switch(kFrame, kTime),
         {"-00:00:04,000", "00:00:02,000-", "-"}},
        {"switch to times past the day", {"2250000-2250025"}, 1, Switch(kFrame, kTime), {"25:00:00,000-25:00:01,000"}},
        // The overlap repair goes on past a row it cannot repair.
        {"overlap repair of a row inside the previous one",
         {"00:00:01,000-00:00:05,000", "00:00:02,000-00:00:03,000", "00:00:03,000-00:00:04,000"},
         1,
         OverlapRepair(false),
         {"00:00:01,000-00:00:05,000", "00:00:02,000-00:00:03,000", "00:00:03,001-00:00:04,000"}},
        {"0,5 s lengthening that the next row cannot take",
         {"00:00:10,000-00:00:10,200", "00:00:10,300-00:00:10,400"},
         1,
         OverlapRepair(true),
         {"00:00:10,000-00:00:10,200", "00:00:10,300-00:00:10,400"}},
        // The film's "K", "B" and "B+K".
        {"B before the row's start", {"00:00:10,000-00:00:12,000"}, 1, FilmB("00:00:08,000"), {}, 1, kEndsBefore},
        {"B of frames before the row's start", {"250-300"}, 1, FilmB("200"), {}, 1, kEndsBefore},
        {"K after the row's old end: the row is timed anew",
         {"00:00:10,000-00:00:12,000"},
         1,
         FilmK("00:00:15,000"),
         {"00:00:15,000-00:00:12,000"}},
        {"B on a row K made end before it starts",
         {"00:00:15,000-00:00:12,000"},
         1,
         FilmB("00:00:14,000"),
         {"00:00:15,000-00:00:14,000"}},
        {"B past the day", {"30:00:00,000-"}, 1, FilmB("30:00:02,000"), {"30:00:00,000-30:00:02,000"}},
        {"K past the last time", {"00:00:10,000-00:00:12,000"}, 1, FilmK("100:00:00,000"), {}, 1, kTimeRange},
        {"B+K before the row's start",
         {"00:00:10,000-00:00:12,000", "00:00:20,000-00:00:22,000"},
         1,
         FilmBK("00:00:09,000"),
         {},
         1,
         kEndsBefore},
        {"B+K",
         {"00:00:10,000-00:00:12,000", "00:00:20,000-00:00:22,000"},
         1,
         FilmBK("00:00:13,000"),
         {"00:00:10,000-00:00:13,000", "00:00:13,000-00:00:22,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        // Loads fresh rows for each case, so no case sees another's edits.
        FillTimes(rows, c.rows);
        // Commands act on the current row, so it must be set first. Refused cases also check that
        // it is still here afterwards.
        rows.table.moveTo(c.current);
        const std::optional<Message> refusal = c.command(rows);
        if (c.refusedRow == 0) {
            // gtest evaluates the streamed message only when the check fails, which is exactly
            // when the optional holds a refusal, so line1 is read only then.
            EXPECT_FALSE(refusal.has_value()) << refusal->line1.toStdString();
            EXPECT_EQ(Times(rows.table), c.after);
            continue;
        }
        EXPECT_TRUE(refusal.has_value());
        // EXPECT_TRUE does not stop the test, so this return guards the dereferences below.
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->caption, "Hiba!");
        // The row number goes into the prefix. For example, refusedRow 2 with kEndsBefore expects
        // "A 2. sor " followed by that reason.
        EXPECT_EQ(refusal->line1, QStringLiteral("A %1. sor ").arg(c.refusedRow) + QString::fromUtf8(c.reason));
        EXPECT_EQ(refusal->line2, "Nem változtattam semmit!");
        // Nothing changed: the rows, the change log, the current row.
        EXPECT_EQ(Times(rows.table), c.rows);
        // FillTimes must leave the count at zero, so any edit recorded by the refused command
        // fails this check.
        EXPECT_EQ(rows.table.changeCount(), 0);
        EXPECT_EQ(rows.table.recNo(), c.current);
    }
}

} // namespace
} // namespace sarvo
