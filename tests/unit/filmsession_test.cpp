#include "film/filmrows.h"
#include "film/filmsession.h"
#include "scriptedplayer.h"
#include "subtitle/subtitlerow.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sarvo {
namespace {

struct Recorder final : OverlaySink {
    std::vector<int> shown;
    std::vector<int> texts;
    int hidden = 0;
    void showRow(int recNo) override { shown.push_back(recNo); }
    void showText(int recNo) override { texts.push_back(recNo); }
    void hideTexts() override { ++hidden; }
};

class Session : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        film = dir.filePath(QStringLiteral("film.avi"));
        QFile file(film);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3 * 1024 * 1024 / 2, 'x'));
        file.close();
        table.create(SubtitleRowFields());
        table.appendRow({QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("első")});
        table.appendRow({QStringLiteral("75"), QStringLiteral("100"), QStringLiteral("második")});
    }
    FilmSession::OpenOutcome Open(int limitMs = 2000)
    {
        return session.open(film, Fps{25, 1}, limitMs, [this](int) { player.processEvents(); });
    }

    QTemporaryDir dir;
    QString film;
    RowTable table;
    test::ScriptedPlayer player;
    FilmSession session{player, table};
};

TEST_F(Session, OpensPlaysAndCloses)
{
    EXPECT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    EXPECT_TRUE(session.isOpen());
    EXPECT_EQ(player.calls, QStringList({"stop", "unload", "load", "play"}));
    EXPECT_EQ(session.fileBytes(), 3 * 1024 * 1024 / 2);

    // The same film again changes nothing.
    player.calls.clear();
    EXPECT_EQ(Open(), FilmSession::OpenOutcome::SameFilm);
    EXPECT_TRUE(player.calls.isEmpty());

    session.close();
    EXPECT_FALSE(session.isOpen());
    EXPECT_TRUE(player.url().isEmpty());
    EXPECT_EQ(player.calls, QStringList({"stop", "unload"}));
}

TEST_F(Session, AFilmThatDoesNotOpenLeavesNoFilm)
{
    // A device and a pipe never reach the player, which is given a name:
    // the file is checked by an open that cannot wait.
    const QString device = dir.filePath(QStringLiteral("z.avi"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    const QString pipe = dir.filePath(QStringLiteral("cso.avi"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char* what;
        int rounds;
        QString path;       // empty: the good film
        const char* reason; // "%1": the film's path
    } cases[] = {{"never ready", -1, {}, "A lejátszó 0,2 másodperc alatt sem nyitotta meg a filmet."},
                 {"fails", -2, {}, "A lejátszó hibaüzenete: no codec"},
                 {"no file", 2, dir.filePath(QStringLiteral("nincs.avi")), "A file nem olvasható: %1"},
                 {"a device", 2, device, "Ez nem közönséges file: %1"},
                 {"a pipe", 2, pipe, "Ez nem közönséges file: %1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.roundsToOpen = c.rounds;
        const bool named = !c.path.isEmpty();
        if (named)
            film = c.path;
        EXPECT_EQ(Open(200), FilmSession::OpenOutcome::Failed);
        EXPECT_FALSE(session.isOpen());
        EXPECT_TRUE(player.url().isEmpty());
        EXPECT_FALSE(player.playing());
        QString reason = QString::fromUtf8(c.reason);
        if (named)
            reason = reason.arg(film);
        EXPECT_EQ(session.failureReason().toStdString(), reason.toStdString());
    }
    // A film that opens clears the reason.
    player.roundsToOpen = 2;
    film = dir.filePath(QStringLiteral("jo.avi"));
    QFile good(film);
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.close();
    EXPECT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    EXPECT_TRUE(session.failureReason().isEmpty());
}

// A player may call a medium ready that it cannot play: without a length or
// without a picture within the open limit, the film did not open.
TEST_F(Session, AFilmThatSeemsOpenButCannotPlayDidNotOpen)
{
    const struct {
        const char* what;
        std::int64_t length;
        QSize picture;
        const char* reason;
    } cases[] = {
        {"no length, no picture", 0, QSize(),
         "A lejátszó 0,2 másodperc alatt sem a film hosszát, sem a képét nem adta meg."},
        {"a length, no picture", 10'000, QSize(), "A lejátszó 0,2 másodperc alatt sem mutatta a film képét."},
        {"a picture, no length", 0, QSize(320, 240), "A lejátszó 0,2 másodperc alatt sem tudta meg a film hosszát."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.mediumLength = c.length;
        player.picture = c.picture;
        player.calls.clear();
        EXPECT_EQ(Open(200), FilmSession::OpenOutcome::Failed);
        EXPECT_FALSE(session.isOpen());
        EXPECT_TRUE(player.url().isEmpty());
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(player.calls, QStringList({"stop", "unload", "load", "play", "stop", "unload"}));
        EXPECT_EQ(session.failureReason().toStdString(), c.reason);
        // No command of the film acts: the start stays where it was.
        EXPECT_FALSE(session.holdAtEnd());
    }
    player.mediumLength = 10'000;
    player.picture = QSize(320, 240);
    EXPECT_EQ(Open(200), FilmSession::OpenOutcome::Opened);
    EXPECT_EQ(FilmLackOf(player), FilmLack::Nothing);
}

// The opening ends as soon as the player has said what it will say: a film
// it says holds no picture, or one it played to its end without a length or
// a picture, fails then, not at the end of the open limit.
TEST_F(Session, AnOpeningEndsOnThePlayersLastWord)
{
    const struct {
        const char* what;
        bool pictureTrack;
        std::int64_t length;
        QSize picture;
        int endsAtRound; // -1: never
        const char* reason;
    } cases[] = {
        {"no picture, no length (a film cut short)", false, 0, QSize(), -1,
         "A lejátszó sem a film hosszát, sem a képét nem találta."},
        {"sound only", false, 10'000, QSize(), -1, "A lejátszó nem talált képet a filmben."},
        {"played to its end without a picture", true, 10'000, QSize(), 4, "A lejátszó nem talált képet a filmben."},
        {"played to its end without a length", true, 0, QSize(320, 240), 4, "A lejátszó nem tudta meg a film hosszát."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.pictureTrack = c.pictureTrack;
        player.mediumLength = c.length;
        player.picture = c.picture;
        const FilmSession::OpenOutcome outcome = session.open(film, Fps{25, 1}, 3000, [&](int) {
            player.processEvents();
            if (c.endsAtRound >= 0 && player.roundsRun >= c.endsAtRound)
                player.reachEnd();
        });
        const int rounds = player.roundsRun;
        EXPECT_EQ(outcome, FilmSession::OpenOutcome::Failed);
        EXPECT_LE(rounds, 5) << "the wait went on after the player's last word";
        EXPECT_EQ(session.failureReason().toStdString(), c.reason);
        EXPECT_FALSE(session.isOpen());
        EXPECT_FALSE(session.opening());
        EXPECT_TRUE(player.url().isEmpty());
    }
}

// Opening gives the player the film and returns: the program runs on while
// the player opens it, and the film is open only once it plays.
TEST_F(Session, OpeningLeavesTheProgramRunning)
{
    EXPECT_EQ(session.beginOpening(film, Fps{25, 1}, 2000), FilmSession::OpenOutcome::Opening);
    EXPECT_TRUE(session.opening());
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(player.calls, QStringList({"stop", "unload", "load"}));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(session.continueOpening(), FilmSession::OpenOutcome::Opening);
        EXPECT_FALSE(session.isOpen());
        player.processEvents();
    }
    EXPECT_EQ(session.continueOpening(), FilmSession::OpenOutcome::Opened);
    EXPECT_TRUE(session.isOpen());
    EXPECT_FALSE(session.opening());
    EXPECT_EQ(player.calls.last(), "play");

    // A film being opened is given up by closing.
    const QString other = dir.filePath(QStringLiteral("masik.avi"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(session.beginOpening(other, Fps{25, 1}, 2000), FilmSession::OpenOutcome::Opening);
    EXPECT_FALSE(session.isOpen()) << "the film open before is closed";
    session.close();
    EXPECT_FALSE(session.opening());
    EXPECT_TRUE(player.url().isEmpty());
    player.processEvents();
    EXPECT_EQ(session.continueOpening(), FilmSession::OpenOutcome::Failed);
}

// A moment at or past the end, asked for or reached by playing, leaves the
// film at its end, paused: nothing plays it again from its start.
TEST_F(Session, TheFilmWaitsAtItsEnd)
{
    ASSERT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    ASSERT_TRUE(player.playing());
    const struct {
        const char* what;
        std::function<bool()> go;
    } cases[] = {
        {"a moment past the end", [&] { return session.setPosition(55'000); }},
        {"the end itself", [&] { return session.setPosition(10'000); }},
        {"a row past the end",
         [&] {
             session.seekToValue(u"55:33:18,000");
             return !player.playing();
         }},
        {"played to the end",
         [&] {
             player.playToEnd();
             return session.holdAtEnd();
         }},
    };
    Recorder sink;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.play();
        player.playTo(4000);
        EXPECT_FALSE(session.holdAtEnd()) << "a film that plays is not held";
        player.calls.clear();
        EXPECT_TRUE(c.go());
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(player.positionMs(), 10'000);
        EXPECT_EQ(player.calls.mid(player.calls.size() - 2), QStringList({"pause", "seek 10000"}));
        EXPECT_EQ(session.tick(TimeMode::Time, true, sink), QStringLiteral("00:00:10,000 / 00:00:10,000"));
    }
    // A moment inside the film leaves the player as it was.
    player.play();
    EXPECT_FALSE(session.setPosition(9'999));
    EXPECT_TRUE(player.playing());
    EXPECT_EQ(player.positionMs(), 9'999);
}

TEST_F(Session, AFilmThatFailsAfterOpeningIsUnloadedOnce)
{
    ASSERT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    EXPECT_FALSE(session.failedSinceOpening());
    player.failNow();
    EXPECT_TRUE(session.failedSinceOpening());
    EXPECT_FALSE(session.isOpen());
    EXPECT_TRUE(player.url().isEmpty());
    EXPECT_EQ(session.failureReason(), "A lejátszó hibaüzenete: no codec");
    EXPECT_FALSE(session.failedSinceOpening());

    // The next film opens as if nothing had happened.
    EXPECT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    EXPECT_TRUE(session.failureReason().isEmpty());
}

TEST_F(Session, TheTimerStepsTheClockAndTheOverlay)
{
    ASSERT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    session.overlay().reset();
    Recorder sink;
    player.forgetLength();
    EXPECT_EQ(session.tick(TimeMode::Time, true, sink), std::nullopt);

    player.processEvents();
    player.setUrl(film);
    player.processEvents();
    player.processEvents();
    player.playTo(1500);
    EXPECT_EQ(session.tick(TimeMode::Time, true, sink), QStringLiteral("00:00:01,500 / 00:00:10,000"));
    EXPECT_EQ(session.tick(TimeMode::Frame, false, sink), QStringLiteral("37 / 250"));
    EXPECT_EQ(sink.shown, std::vector<int>{1}); // frames 25-50 are 1-2 s

    player.playTo(3500);
    session.tick(TimeMode::Frame, true, sink);
    session.tick(TimeMode::Frame, true, sink);
    EXPECT_EQ(sink.shown, (std::vector<int>{1, 2}));

    // Back one second, never before the start.
    session.backOneSecond();
    EXPECT_EQ(session.position(), 2500);
    player.playTo(300);
    session.backOneSecond();
    EXPECT_EQ(session.position(), 0);

    EXPECT_TRUE(session.seekToValue(u"75"));
    EXPECT_EQ(session.position(), 3000);
    EXPECT_FALSE(session.seekToValue(u""));
    EXPECT_EQ(session.position(), 3000);
}

TEST_F(Session, TheClockNeverPassesTheFilmsEnd)
{
    ASSERT_EQ(Open(), FilmSession::OpenOutcome::Opened);
    Recorder sink;
    ASSERT_TRUE(session.tick(TimeMode::Time, false, sink));
    // A row far past the end of a 10 s film: the film goes to its end, and
    // the clock says where the film is.
    EXPECT_TRUE(session.seekToValue(u"55:33:18,000"));
    EXPECT_EQ(session.position(), 10'000);
    EXPECT_EQ(session.clockText(TimeMode::Time), QStringLiteral("00:00:10,000 / 00:00:10,000"));
    EXPECT_EQ(session.clockText(TimeMode::Frame), QStringLiteral("250 / 250"));
    // A player that reports a moment past the end is read as at the end.
    player.playTo(12'345);
    EXPECT_EQ(session.tick(TimeMode::Time, false, sink), QStringLiteral("00:00:10,000 / 00:00:10,000"));
}

TEST_F(Session, TheOverlayFollowsEveryRowOfTheTable)
{
    // Rows at 1-2 s and 3-4 s. Each case changes the table, then the film
    // plays through both rows.
    const struct {
        const char* what;
        std::function<void(RowTable&)> change;
    } cases[] = {
        {"the grid shows only the second row",
         [](RowTable& t) { t.setFilter([](const RowTable&, int row) { return row == 1; }); }},
        {"the end and the next start were taken on the last row",
         [](RowTable& t) {
             t.moveTo(2);
             StoreEndAndNextStart(t, QStringLiteral("100")); // a new last row without an end
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_EQ(Open(), FilmSession::OpenOutcome::Opened);
        c.change(table);
        session.times().markStaleFrom(1);
        session.overlay().reset();
        Recorder sink;
        for (const std::int64_t at : {1500, 3500}) {
            player.playTo(at);
            session.tick(TimeMode::Frame, true, sink);
        }
        EXPECT_EQ(sink.shown, (std::vector<int>{1, 2}));
        session.close();
        table.clearFilter();
    }
}

std::vector<std::string> Dump(const RowTable& table)
{
    std::vector<std::string> out;
    for (int row = 0; row < table.totalRowCount(); ++row)
        out.push_back((table.valueAt(row, kKezdes) + u'-' + table.valueAt(row, kBefejezes)).toStdString());
    return out;
}

TEST(FilmRows, StartAndEndFromTheFilmStoreOneRowEach)
{
    RowTable table;
    table.create(SubtitleRowFields());
    EXPECT_FALSE(StoreFilmStart(table, QStringLiteral("00:00:01,000")));
    EXPECT_FALSE(StoreFilmEnd(table, QStringLiteral("00:00:01,000")));
    EXPECT_EQ(table.changeCount(), 0);
    // Without rows the end-and-next-start command adds one empty row.
    EXPECT_EQ(StoreEndAndNextStart(table, QStringLiteral("00:00:01,000")), 1);
    EXPECT_EQ(Dump(table), (std::vector<std::string>{"-"}));

    table.emptyTable();
    table.appendRow({QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000")});
    table.appendRow({QStringLiteral("00:00:03,000"), QStringLiteral("00:00:04,000")});
    table.mergeChangeLog();
    table.moveTo(1);
    EXPECT_TRUE(StoreFilmStart(table, QStringLiteral("00:00:00,900")));
    EXPECT_EQ(StoreEndAndNextStart(table, QStringLiteral("00:00:02,500")), 2);
    EXPECT_EQ(Dump(table), (std::vector<std::string>{"00:00:00,900-00:00:02,500", "00:00:02,500-00:00:04,000"}));
    // On the last row a row is appended for the next start.
    EXPECT_EQ(StoreEndAndNextStart(table, QStringLiteral("00:00:04,200")), 3);
    EXPECT_EQ(Dump(table).back(), "00:00:04,200-");
    EXPECT_EQ(table.changeCount(), 5);
}

TEST(FilmRows, TheOverlayTakesAChangedRowAtItsNextStep)
{
    RowTable table;
    table.create(SubtitleRowFields());
    table.appendRow({QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000"), QStringLiteral("a")});
    table.appendRow({QStringLiteral("00:00:05,000"), QStringLiteral("00:00:06,000"), QStringLiteral("b")});
    FilmTimeTables times;
    times.attach(&table, Fps{25, 1});
    FilmOverlay overlay(times);
    overlay.reset();
    Recorder sink;
    overlay.step(1500, sink);
    EXPECT_EQ(sink.shown, std::vector<int>{1});
    // The end moved later while the row shows: it stays up past its old end.
    table.moveTo(1);
    StoreFilmEnd(table, QStringLiteral("00:00:03,000"));
    times.refreshRow(1);
    overlay.step(2500, sink);
    EXPECT_EQ(sink.hidden, 0);
    overlay.step(3100, sink);
    EXPECT_EQ(sink.hidden, 1);
}

} // namespace
} // namespace sarvo
