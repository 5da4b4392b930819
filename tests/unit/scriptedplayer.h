#pragma once

#include "film/filmplayer.h"

#include <QStringList>

#include <functional>

namespace sarvo::test {

/// A player that does what the test says: it opens a medium after a number
/// of event rounds (or never, or fails), and records every command.
class ScriptedPlayer final : public FilmPlayer {
public:
    /// Event rounds until a medium set is ready; -1 never, -2 it fails.
    int roundsToOpen = 2;
    /// The length and the picture a ready medium reports (0 or an empty
    /// size: none ever).
    std::int64_t mediumLength = 10'000;
    QSize picture{320, 240};
    /// False: once ready, the player says the medium holds no picture.
    bool pictureTrack = true;
    QStringList calls;
    /// Event rounds run since the last medium was set.
    int roundsRun = 0;

    /// What the program's event processing does: one round of the player.
    void processEvents()
    {
        ++roundsRun;
        if (readiness_ != Readiness::Loading)
            return;
        if (roundsToOpen == -2) {
            readiness_ = Readiness::Failed;
        } else if (roundsToOpen >= 0 && ++rounds_ >= roundsToOpen) {
            readiness_ = Readiness::Ready;
            duration_ = mediumLength;
        }
    }

    QString url() const override { return url_; }
    void setUrl(const QString& path) override
    {
        calls << (path.isEmpty() ? QStringLiteral("unload") : QStringLiteral("load"));
        url_ = path;
        rounds_ = 0;
        roundsRun = 0;
        ended_ = false;
        duration_ = 0;
        position_ = 0;
        playing_ = false;
        readiness_ = path.isEmpty() ? Readiness::Empty : Readiness::Loading;
    }
    Readiness readiness() const override { return readiness_; }
    QString errorText() const override
    {
        return readiness_ == Readiness::Failed ? QStringLiteral("no codec") : QString();
    }
    void play() override
    {
        calls << QStringLiteral("play");
        playing_ = true;
    }
    void pause() override
    {
        calls << QStringLiteral("pause");
        playing_ = false;
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        playing_ = false;
        position_ = 0;
    }
    bool playing() const override { return playing_; }
    std::int64_t positionMs() const override { return position_; }
    void setPositionMs(std::int64_t ms) override
    {
        calls << QStringLiteral("seek %1").arg(ms);
        position_ = ms;
    }
    std::int64_t durationMs() const override { return duration_; }
    QSize pictureSize() const override { return readiness_ == Readiness::Ready ? picture : QSize(); }
    bool saysNoPicture() const override { return readiness_ == Readiness::Ready && !pictureTrack; }
    bool endReached() const override { return ended_; }

    /// The film has played on to a moment.
    void playTo(std::int64_t ms) { position_ = ms; }
    /// The film has played to its end, and the player stopped there.
    void playToEnd()
    {
        position_ = duration_;
        playing_ = false;
    }
    /// The medium has played to its end (whatever it showed on the way).
    void reachEnd()
    {
        ended_ = true;
        position_ = duration_;
        playing_ = false;
    }
    /// The player learns the length only now.
    void forgetLength() { duration_ = 0; }
    /// A medium it called ready turns out to be broken.
    void failNow() { readiness_ = Readiness::Failed; }

private:
    QString url_;
    Readiness readiness_ = Readiness::Empty;
    int rounds_ = 0;
    std::int64_t duration_ = 0;
    std::int64_t position_ = 0;
    bool playing_ = false;
    bool ended_ = false;
};

} // namespace sarvo::test
