/*
 * Tests the film clock helpers, which turn milliseconds, seconds and frame counts into clock texts
 * in time or frame mode, read row values back into film positions, and build the film information
 * lines. Time texts are cut rather than rounded, and negative seconds show as zero. FilmFactsOf
 * supplies the total length and frame count that every clock text puts after the slash.
 */
#include "film/filmclock.h"

#include <gtest/gtest.h>

namespace sarvo {
namespace {

TEST(FilmClock, SecondsAsTimeTextAreCutNeverRounded)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.25, "00:00:00,250"}, {0.75, "00:00:00,750"},   {0.007, "00:00:00,007"}, {0.07, "00:00:00,070"},
        {3600, "01:00:00,000"}, {3725.5, "01:02:05,500"}, {61.25, "00:01:01,250"}, {1.005, "00:00:01,004"},
        {-3, "00:00:00,000"},   {0, "00:00:00,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A value of 1.005 shows as 004 because the cut works on the stored double, which lies
        // just below 1.005.
        EXPECT_EQ(FilmSecondsToTimeText(c.seconds).toStdString(), c.text);
    }
    EXPECT_EQ(FilmMsToTimeText(3725500).toStdString(), "01:02:05,500");
    EXPECT_EQ(FilmMillisecondsText(1007).toStdString(), "007");
}

TEST(FilmClock, ClockInBothNotations)
{
    // At 25 fps, 734210 ms is 18355.25 frames, which is cut to 18355.
    const FilmFacts facts = FilmFactsOf(734'210, Fps{25, 1});
    EXPECT_EQ(facts.totalLengthText.toStdString(), "00:12:14,210");
    EXPECT_EQ(facts.totalFrames, 18355);
    EXPECT_EQ(FilmClockText(TimeMode::Time, 61'250, Fps{25, 1}, facts).toStdString(), "00:01:01,250 / 00:12:14,210");
    // At 25 fps, 12500 ms is 312.5 frames, which shows as 312.
    EXPECT_EQ(FilmClockText(TimeMode::Frame, 12'500, Fps{25, 1}, facts).toStdString(), "312 / 18355");
    // At 23.976 fps, 1001 ms is 23.99998 frames, still cut to 23. The total comes from facts, so
    // it stays 18355.
    EXPECT_EQ(FilmClockText(TimeMode::Frame, 1001, Fps{23976, 1000}, facts).toStdString(), "23 / 18355");
    EXPECT_FALSE(FilmFactsOf(0, Fps{25, 1}).durationKnown);
    EXPECT_EQ(ZeroClockText(TimeMode::Frame).toStdString(), "0 / 0");
    EXPECT_EQ(ZeroClockText(TimeMode::Time).toStdString(), "00:00:00,000 / 00:00:00,000");
}

// While the film runs, a time-mode start is taken 100 ms earlier and does not go below zero. Frame
// mode has no such shift.
TEST(FilmClock, StartAndEndFromTheFilm)
{
    const Fps fps{25, 1};
    const struct {
        TimeMode mode;
        std::int64_t ms;
        bool running;
        const char* start;
        const char* end;
    } cases[] = {
        {TimeMode::Time, 12'500, true, "00:00:12,400", "00:00:12,500"},
        {TimeMode::Time, 12'500, false, "00:00:12,500", "00:00:12,500"},
        {TimeMode::Time, 50, true, "00:00:00,000", "00:00:00,050"},
        {TimeMode::Frame, 12'500, true, "312", "312"},
        {TimeMode::Frame, 12'500, false, "312", "312"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(FilmStartValue(c.mode, c.ms, fps, c.running).toStdString(), c.start);
        EXPECT_EQ(FilmEndValue(c.mode, c.ms, fps).toStdString(), c.end);
    }
}

TEST(FilmClock, WhereARowValuePutsTheFilm)
{
    EXPECT_EQ(FilmPositionOfValue(u"00:01:01,250", Fps{25, 1}), 61'250);
    EXPECT_EQ(FilmPositionOfValue(u"312", Fps{25, 1}), 12'480);
    // Here 24 frames is exactly 1001.001 ms, yet the position comes out as 1002.
    EXPECT_EQ(FilmPositionOfValue(u"24", Fps{23976, 1000}), 1002);
    EXPECT_EQ(FilmPositionOfValue(u"", Fps{25, 1}), std::nullopt);
    EXPECT_EQ(FilmPositionOfValue(u"1:2", Fps{25, 1}), std::nullopt);
    // The first text is read with a decimal comma, and an empty one falls back to the second.
    EXPECT_EQ(FilmFpsOf(QStringLiteral("23,976"), QStringLiteral("25")), (Fps{23976, 1000}));
    EXPECT_EQ(FilmFpsOf(QString(), QStringLiteral("30")), (Fps{30, 1}));
}

TEST(FilmClock, InformationLines)
{
    FilmInfo info;
    info.url = QStringLiteral("/filmek/a.avi");
    info.width = 320;
    info.height = 240;
    info.fileBytes = 769'874'985;
    info.fpsText = QStringLiteral("23,976");
    info.facts = FilmFactsOf(3'000, Fps{25, 1});
    EXPECT_EQ(FilmInfoLines(info),
              QStringList({QStringLiteral("Név: /filmek/a.avi"), QStringLiteral("Felbontás: 320x240"),
                           QStringLiteral("Méret: 734,21 MB"), QStringLiteral("FPS: 23,976"),
                           QStringLiteral("Teljes hossz: 00:00:03,000"), QStringLiteral("Teljes Frame: 75")}));
    // Here 769874985 bytes divided by 1048576 gives 734.21. A whole or one-place value drops its
    // trailing zeros.
    EXPECT_EQ(FileSizeMBText(1024 * 1024 * 3 / 2).toStdString(), "1,5");
    EXPECT_EQ(FileSizeMBText(1024 * 1024 * 2).toStdString(), "2");
}

} // namespace
} // namespace sarvo
