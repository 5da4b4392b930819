#include "film/filmsession.h"
#include "scriptedplayer.h"
#include "subtitle/subtitlerow.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvo {
namespace {

struct Recorder final : OverlaySink {
    std::vector<int> shown;
    int hidden = 0;
    void showRow(int recNo) override { shown.push_back(recNo); }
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
    const struct {
        const char* what;
        int rounds;
        bool missing;
    } cases[] = {{"never ready", -1, false}, {"fails", -2, false}, {"no file", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.roundsToOpen = c.rounds;
        if (c.missing)
            film = dir.filePath(QStringLiteral("nincs.avi"));
        EXPECT_EQ(Open(200), FilmSession::OpenOutcome::Failed);
        EXPECT_FALSE(session.isOpen());
        EXPECT_TRUE(player.url().isEmpty());
        EXPECT_FALSE(player.playing());
    }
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
    EXPECT_EQ(sink.shown, std::vector<int>{1});  // frames 25-50 are 1-2 s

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

} // namespace
} // namespace sarvo
