#include "film/filmtimes.h"
#include "film/overlay.h"
#include "subtitle/subtitlerow.h"

#include <gtest/gtest.h>

#include <functional>

#include <random>
#include <string>
#include <vector>

namespace sarvo {
namespace {

void Fill(RowTable& table, const std::vector<std::pair<const char*, const char*>>& rows)
{
    table.create(SubtitleRowFields());
    for (const auto& [start, end] : rows)
        table.appendRow({QString::fromLatin1(start), QString::fromLatin1(end), QStringLiteral("x")});
}

std::vector<std::int64_t> Starts(const FilmTimeTables& times)
{
    std::vector<std::int64_t> out;
    for (int r = 1; r <= times.rowCount(); ++r)
        out.push_back(times.start(r));
    return out;
}

TEST(FilmTimes, RowsInEitherNotationBecomeMilliseconds)
{
    RowTable table;
    Fill(table, {{"00:00:01,500", "00:00:02,000"}, {"100", "150"}, {"", ""}, {"12:3", "x"}});
    FilmTimeTables times;
    times.attach(&table, Fps{25, 1});
    ASSERT_EQ(times.rowCount(), 4);
    EXPECT_EQ(Starts(times), (std::vector<std::int64_t>{1500, 4000, 0, 0}));
    EXPECT_EQ(times.end(2), 6000);
    // The last end that names a moment: ends that name none bound no film.
    EXPECT_EQ(times.lastRowEnd(), 6000);
    // Nothing is read outside the rows.
    EXPECT_EQ(times.start(0), kPastFilmEnd);
    EXPECT_EQ(times.end(5), kPastFilmEnd);

    times.setFps(Fps{50, 1});
    times.ensureFresh();
    EXPECT_EQ(times.start(2), 2000);
}

TEST(FilmTimes, TheCacheFollowsRowsAddedAndRemoved)
{
    RowTable table;
    Fill(table, {{"00:00:01,000", "00:00:02,000"}, {"00:00:03,000", "00:00:04,000"}});
    FilmTimeTables times;
    times.attach(&table, Fps{25, 1});

    table.moveTo(2);
    table.insert();
    table.setValue(kKezdes, QStringLiteral("00:00:02,500"));
    table.setValue(kBefejezes, QStringLiteral("00:00:02,900"));
    table.post();
    times.markStaleFrom(2);
    EXPECT_TRUE(times.stale());
    times.ensureFresh();
    EXPECT_EQ(Starts(times), (std::vector<std::int64_t>{1000, 2500, 3000}));
    EXPECT_EQ(times.lastRowEnd(), 4000);

    // One row's new start costs one row.
    table.moveTo(1);
    table.setValue(kKezdes, QStringLiteral("00:00:00,200"));
    table.post();
    times.refreshRow(1);
    EXPECT_FALSE(times.stale());
    EXPECT_EQ(times.start(1), 200);
    EXPECT_EQ(times.seek(150), 1);

    // A row appended and cached by its number alone still counts.
    table.appendRow({QStringLiteral("00:00:09,000"), QStringLiteral("00:00:10,000")});
    times.refreshRow(4);
    times.ensureFresh();
    EXPECT_EQ(times.rowCount(), 4);
    EXPECT_EQ(times.lastRowEnd(), 10'000);

    table.emptyTable();
    times.refreshRow(4); // a number from a table just emptied
    times.ensureFresh();
    EXPECT_EQ(times.rowCount(), 0);
    EXPECT_EQ(times.seek(5), 0);
}

// The search as a walk from the first row: the row due at t.
int WalkSeek(const std::vector<std::pair<int, int>>& rows, int t)
{
    if (rows.empty())
        return 0;
    if (rows[0].first >= t)
        return 1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].first > t || (rows[i].first <= t && t <= rows[i].second))
            return int(i) + 1;
    return 0;
}

TEST(FilmTimes, SeekFindsTheSameRowAsAWalkWhateverTheOrder)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::pair<int, int>> rows;
        const int count = 1 + int(random() % 60);
        int at = 0;
        for (int i = 0; i < count; ++i) {
            // Mostly in order, now and then out of order or ending early.
            at += int(random() % 3000) - (random() % 5 == 0 ? 4000 : 0);
            at = std::max(at, 0);
            const int end = at + int(random() % 2500) - (random() % 7 == 0 ? 3000 : 0);
            rows.emplace_back(at, std::max(end, 0));
        }
        RowTable table;
        table.create(SubtitleRowFields());
        for (const auto& [s, e] : rows)
            table.appendRow({QString::number(s), QString::number(e)});
        FilmTimeTables times;
        times.attach(&table, Fps{1000, 1}); // frame numbers are milliseconds
        for (int t = 0; t <= at + 3000; t += 37) {
            SCOPED_TRACE(testing::Message() << "round " << round << " t " << t);
            ASSERT_EQ(times.seek(t), WalkSeek(rows, t));
        }
    }
}

struct Recorder final : OverlaySink {
    std::vector<std::string> events;
    void showRow(int recNo) override { events.push_back("show " + std::to_string(recNo)); }
    void showText(int recNo) override { events.push_back("text " + std::to_string(recNo)); }
    void hideTexts() override { events.push_back("hide"); }
};

class Overlay : public testing::Test {
protected:
    void SetUp() override
    {
        Fill(table, {{"00:00:01,000", "00:00:02,000"},
                     {"00:00:03,000", "00:00:04,000"},
                     {"00:00:04,000", "00:00:05,000"},
                     {"00:00:08,000", "00:00:09,000"}});
        times.attach(&table, Fps{25, 1});
        overlay.reset();
    }
    // Steps at each moment; the events of the steps, one string each.
    std::vector<std::string> Run(std::initializer_list<std::int64_t> moments)
    {
        std::vector<std::string> out;
        for (std::int64_t t : moments) {
            Recorder sink;
            overlay.step(t, sink);
            std::string line = std::to_string(t) + ":";
            for (const std::string& e : sink.events)
                line += " " + e;
            out.push_back(line);
        }
        return out;
    }
    RowTable table;
    FilmTimeTables times;
    FilmOverlay overlay{times};
};

TEST_F(Overlay, FollowsTheFilmRowByRow)
{
    EXPECT_EQ(Run({0, 500, 1000, 1500, 2000, 2100, 2900, 3000, 3500, 4001, 4500, 5100, 8000, 9001}),
              (std::vector<std::string>{"0:", "500:", "1000: show 1", "1500:", "2000:", "2100: hide", "2900:",
                                        "3000:",        // the gap ends: the row is shown at the next step
                                        "3500: show 2", // ...from waiting
                                        "4001: show 3", // the next row has begun
                                        "4500:", "5100: hide", "8000:", "9001: hide"}));
}

TEST_F(Overlay, JumpsAndStepsBackSearchTheCache)
{
    EXPECT_EQ(Run({1500, 8500, 3500, 100, 9500, 4500}),
              (std::vector<std::string>{"1500: show 1",
                                        "8500: hide show 4", // jumped past the next row
                                        "3500: hide show 2", // moved back before the row
                                        "100: hide",         // before the first row: waiting for it
                                        "9500: hide",        // after the last row's end
                                        "4500: show 3"}));
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(overlay.row(), 3);
}

// A film that stands still while its rows change shows them as they are:
// the row shown keeps showing (its text taken again) while it holds the
// moment, else the row that holds it, or none; the editor's row is never
// moved, and the steps after it go on from there.
TEST_F(Overlay, AFilmStandingStillShowsTheRowsAsTheyAre)
{
    EXPECT_EQ(Run({1500}), std::vector<std::string>{"1500: show 1"});
    const auto setEnd = [&](int recNo, const char* end) {
        table.moveTo(recNo);
        table.setValue(kBefejezes, QString::fromLatin1(end));
        table.post();
    };
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> events;
    } cases[] = {
        {"the row's text changed",
         [&] {
             table.moveTo(1);
             table.setValue(kSzoveg, QStringLiteral("új szöveg"));
             table.post();
         },
         {"text 1"}},
        {"the row ends before the moment", [&] { setEnd(1, "00:00:01,200"); }, {"hide"}},
        {"the row holds the moment again", [&] { setEnd(1, "00:00:02,000"); }, {"hide", "text 1"}},
        {"a row came before it",
         [&] {
             table.insertAt(0);
             table.setValue(kKezdes, QStringLiteral("00:00:00,100"));
             table.setValue(kBefejezes, QStringLiteral("00:00:00,200"));
             table.post();
         },
         {"hide", "text 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        times.markStaleFrom(1);
        Recorder sink;
        overlay.settle(1500, sink);
        EXPECT_EQ(sink.events, c.events);
        // The steps go on from there without a word at the same moment.
        EXPECT_EQ(Run({1600}), std::vector<std::string>{"1600:"});
    }
    table.emptyTable();
    times.markStaleFrom(1);
    Recorder sink;
    overlay.settle(1500, sink);
    EXPECT_EQ(sink.events, std::vector<std::string>{"hide"});
}

// The film stands at its end, after a row past its end was sought: the
// lines show what is due there, not the row sought, and playing on (which
// plays nothing) moves no row.
TEST_F(Overlay, AtTheFilmsEndTheLinesShowTheEnd)
{
    table.appendRow({QStringLiteral("00:00:30,000"), QStringLiteral("00:00:31,000"), QStringLiteral("túl")});
    times.markStaleFrom(1);
    const struct {
        std::int64_t end;
        std::vector<std::string> events;
    } films[] = {{4500, {"hide", "text 3"}},
                 {5000, {"hide"}}, // row 3 ends as the film does: it is gone
                 {6000, {"hide"}}};
    for (const auto& film : films) {
        SCOPED_TRACE(film.end);
        overlay.setRow(5);
        Recorder sink;
        overlay.settle(film.end, sink);
        EXPECT_EQ(sink.events, film.events);
        EXPECT_EQ(Run({film.end, film.end}),
                  (std::vector<std::string>{std::to_string(film.end) + ":", std::to_string(film.end) + ":"}));
    }
}

TEST_F(Overlay, ALastRowWithoutAnEndSilencesOnlyItself)
{
    // As "B+K" on the last row leaves it: a new row that has a start only.
    table.appendRow({QStringLiteral("00:00:09,000"), QString(), QStringLiteral("új")});
    EXPECT_EQ(
        Run({1500, 3500, 8500, 9500, 20000}),
        (std::vector<std::string>{"1500: show 1", "3500: show 2", "8500: hide show 4", "9500: hide", "20000: hide"}));
    EXPECT_EQ(times.lastRowEnd(), 9000);
}

TEST_F(Overlay, ARowFilterHidesNoRowFromTheFilm)
{
    // The grid shows row 3 alone; the film still shows every row, numbered
    // in the whole table.
    table.setFilter([](const RowTable&, int row) { return row == 2; });
    EXPECT_EQ(Run({1500, 3500, 4500, 8500}),
              (std::vector<std::string>{"1500: show 1", "3500: show 2", "4500: show 3", "8500: show 4"}));
    EXPECT_EQ(times.rowCount(), 4);
    EXPECT_EQ(times.lastRowEnd(), 9000);
}

TEST_F(Overlay, AnEmptyCacheOrARowPastTheLastShowsNothing)
{
    overlay.setRow(5);
    EXPECT_EQ(Run({1500}), (std::vector<std::string>{"1500: hide"}));
    table.emptyTable();
    times.markStaleFrom(1);
    overlay.reset();
    EXPECT_EQ(Run({0, 1500}), (std::vector<std::string>{"0: hide", "1500: hide"}));
}

TEST(OverlayText, LinesAndItalics)
{
    const struct {
        const char* text;
        const char* lines[3];
        bool italic[3];
    } cases[] = {
        {"<i>egy|kettő</i>", {"egy", "kettő", ""}, {true, true, false}},
        {"<i>egy</i>|kettő", {"egy", "kettő", ""}, {true, false, false}},
        {"<b>egy</b>|<i>kettő</i>", {"<b>egy</b>", "kettő", ""}, {false, true, false}},
        {"a|b|c|d", {"a", "b", "c"}, {false, false, false}},
        {"a|b|<i>c</i>", {"a", "b", "<i>c</i>"}, {false, false, false}},
        {"<i>a</i> <i>b</i>", {"<i>a</i> <i>b</i>", "", ""}, {false, false, false}},
        {"", {"", "", ""}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const OverlayLines lines = SplitOverlayText(QString::fromUtf8(c.text));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lines[size_t(i)].text.toStdString(), c.lines[i]);
            EXPECT_EQ(lines[size_t(i)].italic, c.italic[i]);
        }
    }
    EXPECT_EQ(SplitOverlayText(u"<i>egy|kettő</i>")[1].extraWidth, 7);
    EXPECT_EQ(SplitOverlayText(u"<i>egy</i>")[0].extraWidth, 10);
}

TEST(OverlayText, CentredOnThePlayer)
{
    EXPECT_EQ(OverlayLineLeft(745, 101), 322);
    EXPECT_EQ(OverlayLineLeft(263, 101), 81);
    EXPECT_EQ(OverlayLineLeft(263, 400), 0);
    EXPECT_EQ(OverlayLineTops(227), (std::array<int, 3>{140, 153, 167}));
}

// Every label laid over the film lies whole inside the player: long lines
// are broken between words, a word too wide makes the letters smaller, and
// at the smallest letters a word is cut between them.
TEST(OverlayLayout, EveryLineLiesWholeInsideThePlayer)
{
    // Letters 6 pixels wide (italics 7) at size 11, in proportion at others.
    const OverlayMeasure measure = [](QStringView text, bool italic, int pixelSize) {
        return int(text.size()) * (italic ? 7 : 6) * pixelSize / 11;
    };
    const QString words60 = QStringLiteral("Ez egy hosszú sor, amely nem fér el a kis lejátszó szélében");
    const QString word60 = QString(60, u'x');
    const QString word100 = QString(100, u'y');
    const struct {
        const char* what;
        int width, height;
        QString text;
        int labels;
        int pixelSize;
    } cases[] = {
        {"short lines keep their places", 745, 227, QStringLiteral("Első sor|<i>második</i>"), 2, 11},
        {"a long line in the 1024x768 player", 745, 227, words60, 1, 11},
        {"a long line in the 800x600 player", 263, 286, words60, 2, 11},
        {"three long lines", 263, 286,
         words60 + u'|' + words60 + QStringLiteral("|<i>") + words60 + QStringLiteral("</i>"), 6, 11},
        {"a word too wide: smaller letters", 263, 286, word60, 1, 8},
        {"a word too wide even then: cut", 263, 286, word100, 2, 7},
        {"a long italic over two lines", 263, 286,
         QStringLiteral("<i>") + words60 + u'|' + words60 + QStringLiteral("</i>"), 4, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OverlayLines lines = SplitOverlayText(c.text);
        const OverlayLayout layout = LayOutOverlay(lines, c.width, c.height, measure);
        EXPECT_EQ(layout.pixelSize, c.pixelSize);
        ASSERT_EQ(int(layout.lines.size()), c.labels);
        std::array<QString, 3> joined;
        int bottom = -1000;
        for (const PaintedLine& label : layout.lines) {
            SCOPED_TRACE(label.text.toStdString());
            EXPECT_GE(label.left, 0);
            EXPECT_LE(label.left + label.width, c.width);
            EXPECT_GE(label.width, measure(label.text, label.italic, layout.pixelSize));
            EXPECT_GE(label.top, 0);
            EXPECT_LE(label.top + label.height, c.height - 46);
            EXPECT_GE(label.top, bottom - 1) << "labels lie one under the other";
            bottom = label.top + label.height;
            EXPECT_EQ(label.italic, lines[size_t(label.line)].italic);
            joined[size_t(label.line)] += QString(label.text).remove(u' ');
        }
        // Nothing of a line is lost: its labels hold all its letters.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(joined[i], QString(lines[i].text).remove(u' ')) << i;
    }
    // Lines that fit lie where they always did, centred on the player.
    const OverlayLayout plain = LayOutOverlay(SplitOverlayText(u"Első sor|második|harmadik"), 745, 227, measure);
    ASSERT_EQ(plain.lines.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plain.lines[i].top, OverlayLineTops(227)[i]);
        EXPECT_EQ(plain.lines[i].height, kOverlayLineHeight);
        EXPECT_EQ(plain.lines[i].left, OverlayLineLeft(745, measure(plain.lines[i].text, false, 11)));
    }
}

} // namespace
} // namespace sarvo
