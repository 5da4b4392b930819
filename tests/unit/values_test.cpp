/*
 * Checks the value helpers the timing commands are built on: notation names and edit shapes, time
 * text to and from milliseconds and seconds, frame-rate text, milliseconds to frames and back at a
 * rate, plain frame numbers, and the shift of one row's times. Most tests are tables of exact
 * inputs and outputs. Loops sweep a day of milliseconds or hundreds of thousands of frames to
 * prove round trips. A seeded generator feeds random text from a small alphabet to every parser.
 * The str and rate helpers serve all the tests.
 */
#include "subtitle/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace sarvo {
namespace {

// Gives EXPECT_EQ a std::string, so results compare against char literals and print readably.
std::string str(const QString& s)
{
    return s.toStdString();
}

Fps rate(const char* text)
{
    // A failed parse is a test failure, but a default Fps is still returned so the calling test
    // runs on.
    const auto fps = Fps::FromText(QString::fromUtf8(text));
    EXPECT_TRUE(fps.has_value()) << text;
    return fps.value_or(Fps{});
}

// These bounds check that the conversions clamp at the int64 limits instead of overflowing.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// --- notation ------------------------------------------------------------

TEST(TimeMode, TextRoundTrip)
{
    EXPECT_EQ(TimeModeText(TimeMode::Time), "Time");
    EXPECT_EQ(TimeModeText(TimeMode::Frame), "Frame");
    EXPECT_EQ(TimeModeFromText(u"Time"), TimeMode::Time);
    EXPECT_EQ(TimeModeFromText(u"Frame"), TimeMode::Frame);
    // Matching is exact: empty text, another case, a trailing space or a translation all give
    // nullopt.
    for (const char* other : {"", "time", "FRAME", "Time ", "Idő"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(TimeModeFromText(QString::fromUtf8(other)).has_value());
    }
}

TEST(TimeMode, ValueEditsFollowTheNotation)
{
    // The time edit length is the length of its zero text "00:00:00,000", which is 12 characters.
    EXPECT_EQ(ValueEditShapeFor(TimeMode::Time).maxLength, 12);
    EXPECT_EQ(ValueEditShapeFor(TimeMode::Time).zero, QStringLiteral("00:00:00,000"));
    EXPECT_EQ(ValueEditShapeFor(TimeMode::Frame).maxLength, 6);
    EXPECT_EQ(ValueEditShapeFor(TimeMode::Frame).zero, QStringLiteral("0"));
}

// --- time text -----------------------------------------------------------

TEST(TimeText, Shape)
{
    struct Case {
        const char* text;
        bool shape;
    };
    // The shape is two digits, colon, two digits, colon, two digits, comma and three digits, and
    // only ASCII digits count. The field ranges are not checked.
    const Case cases[] = {
        {"00:00:00,000", true},
        {"01:10:34,567", true},
        {"99:99:99,999", true}, // ranges are not part of the shape
        {"", false},
        {"1:00:00,000", false},
        {"01:00:00,0000", false},
        {"01.00:00,000", false},
        {"01:00.00,000", false},
        {"01:00:00.000", false},
        {"0a:00:00,000", false},
        {"00:00:00,00 ", false},
        {"٠١:00:00,000", false}, // digits of another script
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsTimeTextShape(QString::fromUtf8(c.text)), c.shape);
    }
}

TEST(TimeText, ToMs)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> ms;
    };
    // Empty text reads as 0. The separator positions are not examined, but every digit position
    // is. For example, 01:10:34,567 is 3 600 000 + 600 000 + 34 000 + 567 = 4 234 567.
    const Case cases[] = {
        {"", 0},
        {"00:00:00,000", 0},
        {"00:00:00,120", 120},
        {"01:10:34,567", 4'234'567},
        {"23:59:59,999", 86'399'999},
        {"24:00:00,000", 86'400'000},
        {"99:99:99,999", 99 * 3'600'000LL + 99 * 60'000 + 99'999},
        {"01.10.34.567", 4'234'567}, // separators are not examined
        {"1:00:00,000", std::nullopt},
        {"001:00:00,000", std::nullopt},
        {"0a:00:00,000", std::nullopt},
        {"00:00:00,00x", std::nullopt},
        {"            ", std::nullopt},
        {"-1:00:00,000", std::nullopt},
        {"٠١:00:00,000", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeTextToMs(QString::fromUtf8(c.text)), c.ms);
    }
}

TEST(TimeText, ToSeconds)
{
    // 0.0 and 1.5 are exact doubles and are compared exactly. The other values use DOUBLE_EQ.
    EXPECT_EQ(TimeTextToSeconds(u""), 0.0);
    EXPECT_EQ(TimeTextToSeconds(u"00:00:00,000"), 0.0);
    EXPECT_EQ(TimeTextToSeconds(u"00:00:01,500"), 1.5);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(u"01:01:01,999").value_or(-1), 3661.999);
    EXPECT_DOUBLE_EQ(TimeTextToSeconds(u"00:00:12,345").value_or(-1), 12.345);
    EXPECT_FALSE(TimeTextToSeconds(u"00:00:0x,000").has_value());
    EXPECT_FALSE(TimeTextToSeconds(u"0:00:00,000").has_value());
}

TEST(TimeText, FromMs)
{
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // Hours grow past two digits, so 100 hours and 1 ms give "100:00:00,001". Any negative value,
    // kMin64 included, gives zero.
    const Case cases[] = {
        {0, "00:00:00,000"},
        {120, "00:00:00,120"},
        {4'234'567, "01:10:34,567"},
        {3'599'999, "00:59:59,999"},
        {86'400'000, "24:00:00,000"},
        {99 * 3'600'000LL, "99:00:00,000"},
        {100 * 3'600'000LL + 1, "100:00:00,001"},
        {-1, "00:00:00,000"},
        {kMin64, "00:00:00,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(str(MsToTimeText(c.ms)), c.text);
    }
    // Only checks that the largest value gives some text.
    EXPECT_FALSE(MsToTimeText(kMax64).isEmpty());
}

TEST(TimeText, MsRoundTrip)
{
    // Steps by 1 ms below 10 000, then by 997 up to a day. The odd step keeps moving the
    // millisecond field instead of landing on whole seconds.
    for (std::int64_t ms = 0; ms <= kMsPerDay; ms += ms < 10'000 ? 1 : 997) {
        const QString text = MsToTimeText(ms);
        // ASSERT stops the sweep at the first bad value instead of reporting thousands.
        ASSERT_TRUE(IsTimeTextShape(text)) << ms;
        ASSERT_EQ(TimeTextToMs(text), ms);
    }
}

TEST(SecondsText, MillisecondsCutFromFifteenDigits)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // Seconds are cut, not rounded, to milliseconds: 12.3456 gives 345, 59.9999 gives 999, and
    // 0.0009 gives 0.
    const Case cases[] = {
        {0, "00:00:00,000"},
        {0.5, "00:00:00,500"},
        {1.05, "00:00:01,050"},
        {12.3456, "00:00:12,345"},
        {59.9999, "00:00:59,999"},
        {60, "00:01:00,000"},
        {75.25, "00:01:15,250"},
        {3600, "01:00:00,000"},
        {3661.999, "01:01:01,999"},
        {86400, "24:00:00,000"},
        {0.001, "00:00:00,001"},
        {0.0009, "00:00:00,000"},
        {1e-7, "00:00:00,000"},
        {360000, "100:00:00,000"},
        // 15 digits round these up to the next second; the whole seconds follow.
        {59.99999999999999, "00:01:00,000"},
        {0.9999999999999999, "00:00:01,000"},
        {86399.99999999999, "24:00:00,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(str(SecondsToTimeText(c.seconds)), c.text);
    }
}

TEST(SecondsText, OddNumbersGiveATimeText)
{
    // Negative values, NaN and minus infinity all give the zero time text.
    for (double s : {-0.0, -1.0, -1e300, std::nan(""), -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(SecondsToTimeText(s), kZeroTime);
    }
    // For huge values only the ending is checked.
    for (double s : {1e300, std::numeric_limits<double>::infinity(), 1e16}) {
        SCOPED_TRACE(s);
        const QString text = SecondsToTimeText(s);
        EXPECT_TRUE(text.endsWith(u":00,000") || text.endsWith(u",000")) << str(text);
    }
    EXPECT_EQ(str(SecondsToTimeText(std::numeric_limits<double>::denorm_min())), "00:00:00,000");
}

TEST(SecondsText, RoundTripOfEveryTimeText)
{
    // Every text read as seconds and written back must come out the same. So the cut to
    // milliseconds must not lose one to double error: 12,345, which has no exact double, still
    // gives ,345.
    for (std::int64_t ms = 0; ms <= kMsPerDay; ms += ms < 20'000 ? 1 : 1009) {
        const QString text = MsToTimeText(ms);
        const auto seconds = TimeTextToSeconds(text);
        ASSERT_TRUE(seconds.has_value());
        ASSERT_EQ(SecondsToTimeText(*seconds), text) << str(text);
    }
}

// --- frame rates -----------------------------------------------------------

TEST(FpsText, Parses)
{
    struct Case {
        const char* text;
        Fps fps;
        const char* shown;
    };
    // The digits after the comma or dot set a power-of-ten denominator: "29.97" is 2997/100.
    // toText writes a comma and drops trailing zeros, so "25,0" (250/10) shows as "25".
    const Case cases[] = {
        {"15", {15, 1}, "15"},
        {"20", {20, 1}, "20"},
        {"23,976", {23976, 1000}, "23,976"},
        {"24", {24, 1}, "24"},
        {"25", {25, 1}, "25"},
        {"29,976", {29976, 1000}, "29,976"},
        {"30", {30, 1}, "30"},
        {"29.97", {2997, 100}, "29,97"},
        {"25,0", {250, 10}, "25"},
        {"0,5", {5, 10}, "0,5"},
        {"23,9760", {239760, 10000}, "23,976"},
        {"59,94005994005994", {5994005994005994, 100000000000000}, "59,94005994005994"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto fps = Fps::FromText(QString::fromUtf8(c.text));
        ASSERT_TRUE(fps.has_value());
        EXPECT_EQ(fps->num, c.fps.num);
        EXPECT_EQ(fps->den, c.fps.den);
        EXPECT_EQ(str(fps->toText()), c.shown);
    }
}

TEST(FpsText, RefusesGarbage)
{
    // Refused inputs: zero rates, an empty side of the separator, two separators, signs, spaces,
    // units, digits of another script, and 19 digits.
    for (const char* text : {"", "0", "00", "0,0", ",", "25,", ",5", "2,5,0", "2.5,0", "-25", "+25", " 25", "25 ",
                             "25fps", "x", "١٥", "1234567890123456789"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Fps::FromText(QString::fromUtf8(text)).has_value());
    }
    EXPECT_TRUE(Fps::FromText(u"123456789012345678").has_value()); // 18 digits still fit
}

TEST(FpsText, EqualityIsByValue)
{
    // Equality compares the rates' values, not the pairs: 23976/1000 equals 2997/125, since both
    // sides times 8 agree.
    EXPECT_EQ(rate("25"), rate("25,0"));
    EXPECT_EQ(rate("25"), (Fps{25, 1}));
    EXPECT_EQ(rate("23,976"), (Fps{23976, 1000}));
    EXPECT_EQ(rate("23,976"), (Fps{2997, 125}));
    EXPECT_NE(rate("23,976"), rate("24"));
    EXPECT_NE(rate("29,976"), rate("29,97"));
}

TEST(FpsText, OtherFractionsAreCut)
{
    // Cut, not rounded, to 15 significant digits. 30000/1001 is 29,97002997002997…, and rounding
    // would end in …300 instead of …299.
    EXPECT_EQ(str((Fps{30000, 1001}.toText())), "29,9700299700299");
    EXPECT_EQ(str((Fps{24000, 1001}.toText())), "23,9760239760239");
    EXPECT_EQ(str((Fps{1, 3}.toText())), "0,333333333333333");
    // A zero denominator or a negative rate gives empty text.
    EXPECT_TRUE((Fps{25, 0}.toText()).isEmpty());
    EXPECT_TRUE((Fps{-25, 1}.toText()).isEmpty());
}

// --- time and frames -----------------------------------------------------

TEST(Frames, FromMs)
{
    struct Case {
        std::int64_t ms;
        const char* fps;
        std::int64_t frame;
    };
    // The frame is the floor of ms × rate / 1000, worked in integers. So 120 ms at 25 is exactly
    // 3, 39 ms is 0.975 and gives 0, and 1002 ms at 23,976 is 24.02 and gives 24.
    const Case cases[] = {
        {0, "25", 0},
        {120, "25", 3}, // exactly three frames: no floating-point loss
        {360, "25", 9},
        {39, "25", 0},
        {40, "25", 1},
        {1000, "25", 25},
        {1000, "23,976", 23},
        {1001, "23,976", 23},
        {1002, "23,976", 24},
        {1043, "23,976", 25},
        {1000, "29,976", 29},
        {1000, "15", 15},
        {kMsPerDay, "30", 2'592'000},
        {kMsPerDay, "23,976", 2'071'526},
        {kMsPerDay, "29,976", 2'589'926},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " @ " + c.fps);
        EXPECT_EQ(MsToFrame(c.ms, rate(c.fps)), c.frame);
    }
}

TEST(Frames, ToMs)
{
    struct Case {
        std::int64_t frame;
        const char* fps;
        std::int64_t ms;
    };
    // The millisecond is the ceiling of frame × 1000 / rate. So frame 1 at 23,976 is 41.7 and
    // gives 42, and frame 24 is 1001.001 and gives 1002.
    const Case cases[] = {
        {0, "25", 0},
        {3, "25", 120},
        {9, "25", 360},
        {25, "25", 1000},
        {1, "23,976", 42},
        {24, "23,976", 1002},
        {1000, "23,976", 41'709},
        {1, "29,976", 34},
        {30, "29,976", 1001},
        {2'592'000, "30", kMsPerDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " @ " + c.fps);
        EXPECT_EQ(FrameToMs(c.frame, rate(c.fps)), c.ms);
    }
}

TEST(Frames, FrameToMsIsTheFrameFirstMillisecond)
{
    for (const char* text : {"23,976", "29,976", "25", "15", "30", "29.97", "59,94"}) {
        SCOPED_TRACE(text);
        const Fps fps = rate(text);
        // The frame's millisecond must read back as the same frame, while one millisecond earlier
        // reads as an earlier frame. That makes it the frame's first millisecond.
        for (std::int64_t frame = 0; frame <= 200'000; ++frame) {
            const std::int64_t ms = FrameToMs(frame, fps);
            ASSERT_EQ(MsToFrame(ms, fps), frame) << frame;
            if (frame > 0) {
                ASSERT_LT(MsToFrame(ms - 1, fps), frame) << frame;
            }
        }
        // Sampled every 7 frames around a day's worth of frames, where the products are large.
        for (std::int64_t frame = 2'000'000; frame <= 2'600'000; frame += 7) {
            const std::int64_t ms = FrameToMs(frame, fps);
            ASSERT_EQ(MsToFrame(ms, fps), frame) << frame;
        }
    }
}

TEST(Frames, BadRatesAndExtremesDoNotOverflow)
{
    // A zero or negative numerator or denominator gives 0 from the number conversions and nullopt
    // from the text ones.
    for (Fps bad : {Fps{0, 1}, Fps{25, 0}, Fps{-25, 1}, Fps{25, -1}}) {
        SCOPED_TRACE(bad.num);
        EXPECT_EQ(MsToFrame(1000, bad), 0);
        EXPECT_EQ(FrameToMs(25, bad), 0);
        EXPECT_FALSE(TimeTextToFrameText(u"00:00:01,000", bad).has_value());
        EXPECT_FALSE(FrameTextToTimeText(u"25", bad).has_value());
    }
    // Products beyond int64 clamp to kMax64 or kMin64. The two -1 cases show a floor and a
    // ceiling, not truncation: -1 ms at 25 is frame -1, and frame -1 is -40 ms.
    EXPECT_EQ(MsToFrame(kMax64, Fps{kMax64, 1}), kMax64);
    EXPECT_EQ(MsToFrame(kMin64, Fps{kMax64, 1}), kMin64);
    EXPECT_EQ(FrameToMs(kMax64, Fps{1, kMax64}), kMax64);
    EXPECT_EQ(FrameToMs(kMin64, Fps{1, kMax64}), kMin64);
    EXPECT_EQ(FrameToMs(kMax64, Fps{kMax64, kMax64}), kMax64);
    EXPECT_EQ(MsToFrame(-1, rate("25")), -1);
    EXPECT_EQ(FrameToMs(-1, rate("25")), -40);
}

TEST(Frames, TimeTextToFrameText)
{
    struct Case {
        const char* text;
        const char* fps;
        std::optional<const char*> frame;
    };
    // Empty time text reads as 0 and so gives frame "0". A malformed time text gives nullopt.
    const Case cases[] = {
        {"", "25", "0"},
        {"00:00:00,000", "25", "0"},
        {"00:00:00,120", "25", "3"},
        {"00:00:00,360", "25", "9"},
        {"00:00:01,000", "25", "25"},
        {"00:00:01,000", "23,976", "23"},
        {"24:00:00,000", "30", "2592000"},
        {"0:00:01,000", "25", std::nullopt},
        {"00:00:01,0o0", "25", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @ " + c.fps);
        const auto frame = TimeTextToFrameText(QString::fromUtf8(c.text), rate(c.fps));
        ASSERT_EQ(frame.has_value(), c.frame.has_value());
        if (frame) {
            EXPECT_EQ(str(*frame), *c.frame);
        }
    }
}

TEST(Frames, FrameTextToTimeText)
{
    struct Case {
        const char* frame;
        const char* fps;
        std::optional<const char*> text;
    };
    // Unlike time text, empty frame text is refused. Frame 999999 at 15 is 66 666.6 s, which is
    // 18:31:06,600.
    const Case cases[] = {
        {"0", "25", "00:00:00,000"},      {"3", "25", "00:00:00,120"},     {"9", "25", "00:00:00,360"},
        {"25", "25", "00:00:01,000"},     {"1", "23,976", "00:00:00,042"}, {"2592000", "30", "24:00:00,000"},
        {"999999", "15", "18:31:06,600"}, {"", "25", std::nullopt},        {"12a", "25", std::nullopt},
        {"-3", "25", std::nullopt},       {" 3", "25", std::nullopt},      {"1234567890123456789", "25", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + " @ " + c.fps);
        const auto text = FrameTextToTimeText(QString::fromUtf8(c.frame), rate(c.fps));
        ASSERT_EQ(text.has_value(), c.text.has_value());
        if (text) {
            EXPECT_EQ(str(*text), *c.text);
        }
    }
}

TEST(Frames, TimeAndFrameTextsRoundTrip)
{
    for (const char* text : {"23,976", "29,976", "25"}) {
        SCOPED_TRACE(text);
        const Fps fps = rate(text);
        // Every 13th frame below 50 000 must survive frame text to time text and back.
        for (int frame = 0; frame < 50'000; frame += 13) {
            const auto time = FrameTextToTimeText(QString::number(frame), fps);
            ASSERT_TRUE(time.has_value());
            ASSERT_EQ(TimeTextToFrameText(*time, fps), QString::number(frame));
        }
    }
}

TEST(FrameNumber, Reads)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Leading zeros are allowed, 18 digits fit and 19 are refused. Only plain ASCII digits count,
    // with no sign, space or comma.
    const Case cases[] = {
        {"0", 0},
        {"999999", 999'999},
        {"007", 7},
        {"123456789012345678", 123'456'789'012'345'678},
        {"", std::nullopt},
        {"1 2", std::nullopt},
        {"+1", std::nullopt},
        {"-1", std::nullopt},
        {"1,5", std::nullopt},
        {"١", std::nullopt},
        {"1234567890123456789", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FrameTextToNumber(QString::fromUtf8(c.text)), c.value);
    }
}

// --- row shift -----------------------------------------------------------

TEST(Shift, MovesByTheTypedMillisecondsAndClamps)
{
    struct Case {
        const char* start;
        const char* end;
        std::int64_t shift;
        const char* newStart;
        const char* newEnd;
    };
    // A positive shift moves both values earlier and a negative one later, each clamped on its own
    // into 00:00:00,000-24:00:00,000. For example, 1 s to 3 s shifted by 2500 gives 0 and 500 ms,
    // so the row shrinks.
    const Case cases[] = {
        {"00:00:01,000", "00:00:03,000", 2500, "00:00:00,000", "00:00:00,500"},
        {"00:00:01,000", "00:00:03,000", 0, "00:00:01,000", "00:00:03,000"},
        {"00:00:01,000", "00:00:03,000", 1, "00:00:00,999", "00:00:02,999"},
        {"00:00:01,000", "00:00:03,000", -1500, "00:00:02,500", "00:00:04,500"},
        {"01:00:00,000", "01:00:02,345", 3'600'000, "00:00:00,000", "00:00:02,345"},
        {"23:59:58,000", "23:59:59,500", -1000, "23:59:59,000", "24:00:00,000"},
        {"23:59:58,000", "23:59:59,500", -500, "23:59:58,500", "24:00:00,000"},
        {"99:59:59,999", "00:00:00,000", 0, "24:00:00,000", "00:00:00,000"},
        {"00:00:01,000", "00:00:03,000", kMax64, "00:00:00,000", "00:00:00,000"},
        {"00:00:01,000", "00:00:03,000", kMin64, "24:00:00,000", "24:00:00,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end + " by " + std::to_string(c.shift));
        const auto shifted = ShiftRowTimes(QString::fromUtf8(c.start), QString::fromUtf8(c.end), c.shift);
        ASSERT_TRUE(shifted.has_value());
        EXPECT_EQ(str(shifted->first), c.newStart);
        EXPECT_EQ(str(shifted->second), c.newEnd);
    }
}

TEST(Shift, UnreadableValues)
{
    // An unreadable start or end gives nullopt, and "3" is not time text.
    EXPECT_FALSE(ShiftRowTimes(u"00:00:0x,000", u"00:00:03,000", 100).has_value());
    EXPECT_FALSE(ShiftRowTimes(u"00:00:01,000", u"3", 100).has_value());
}

// --- malformed input -----------------------------------------------------

TEST(Values, MalformedInputNeverCrashes)
{
    // Digits, both separators, a letter, an accented letter, a digit of another script, a NUL and
    // both halves of a lone surrogate pair.
    const QString alphabet = QStringLiteral("09:,.|- xé٣") + QChar(0) + QChar(0xD800) + QChar(0xDC00);
    const Fps fps = rate("23,976");
    std::uint32_t seed = 12345;
    // A fixed seed makes every run repeat the same 20 000 texts. The shift drops the low bits of
    // the linear congruential state.
    auto next = [&seed] {
        seed = seed * 1'103'515'245u + 12'345u;
        return seed >> 8;
    };
    for (int i = 0; i < 20'000; ++i) {
        QString text;
        // Lengths run from 0 to 15, so the empty text and the 12-character time shape are both
        // reachable.
        const int length = int(next() % 16);
        for (int k = 0; k < length; ++k)
            text += alphabet[qsizetype(next() % std::uint32_t(alphabet.size()))];
        (void)IsTimeTextShape(text);
        const auto ms = TimeTextToMs(text);
        if (ms) {
            // Whatever text parses, the milliseconds are never negative.
            EXPECT_GE(*ms, 0);
        }
        (void)TimeTextToSeconds(text);
        (void)TimeTextToFrameText(text, fps);
        (void)FrameTextToTimeText(text, fps);
        (void)FrameTextToNumber(text);
        (void)ShiftRowTimes(text, text, 1000);
        (void)TimeModeFromText(text);
        if (const auto parsed = Fps::FromText(text)) {
            // Whatever text parses as a rate, its numerator is positive.
            EXPECT_GT(parsed->num, 0);
        }
    }
}

} // namespace
} // namespace sarvo
