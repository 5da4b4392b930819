#include "film/filmsession.h"

#include "platform/plainfile.h"

#include <algorithm>

namespace sarvo {

FilmLack FilmLackOf(const FilmPlayer& player)
{
    const bool length = player.durationMs() > 0;
    const bool picture = !player.pictureSize().isEmpty();
    if (length && picture)
        return FilmLack::Nothing;
    if (length)
        return FilmLack::Picture;
    return picture ? FilmLack::Length : FilmLack::LengthAndPicture;
}

FilmSession::FilmSession(FilmPlayer& player, const RowTable& table) : player_(player)
{
    times_.attach(&table, Fps{25, 1});
}

namespace {

QString Seconds(int ms)
{
    return QString::number(ms / 1000.0, 'g', 3).replace(u'.', u',');
}

} // namespace

FilmSession::OpenOutcome FilmSession::beginOpening(const QString& path, Fps fps, int limitMs)
{
    if (!player_.url().isEmpty() && player_.url() == path)
        return OpenOutcome::SameFilm;
    player_.stop();
    player_.setUrl(QString());
    open_ = false;
    opening_ = false;
    played_ = false;
    facts_ = {};
    failureReason_.clear();
    // The player is given a name: the file is checked first, by an open that
    // cannot block, so that no device or pipe reaches it.
    qint64 size = 0;
    QString error;
    if (!CanReadPlainFile(path, &size, &error)) {
        fileBytes_ = 0;
        failureReason_ = (error == NotPlainFileError() ? QStringLiteral("Ez nem közönséges file: ")
                                                       : QStringLiteral("A file nem olvasható: "))
                         + path;
        return OpenOutcome::Failed;
    }
    fileBytes_ = size;
    times_.setFps(fps);
    limitMs_ = limitMs;
    openingClock_.start();
    opening_ = true;
    player_.setUrl(path);
    return OpenOutcome::Opening;
}

FilmSession::OpenOutcome FilmSession::continueOpening()
{
    if (!opening_)
        return open_ ? OpenOutcome::Opened : OpenOutcome::Failed;
    const bool late = openingClock_.elapsed() >= limitMs_;
    switch (player_.readiness()) {
    case FilmPlayer::Readiness::Failed:
    case FilmPlayer::Readiness::Empty:
        GiveUp();
        return OpenOutcome::Failed;
    case FilmPlayer::Readiness::Loading:
        if (!late)
            return OpenOutcome::Opening;
        failureReason_ =
            QStringLiteral("A lejátszó %1 másodperc alatt sem nyitotta meg a filmet.").arg(Seconds(limitMs_));
        opening_ = false;
        player_.stop();
        player_.setUrl(QString());
        return OpenOutcome::Failed;
    case FilmPlayer::Readiness::Ready:
        break;
    }
    // A player may call a medium ready that it cannot play (a film cut
    // short, a file with sound only): the film must tell its length and show
    // its picture, and it is given the time to do so only while the player
    // has not said that they will not come.
    if (!played_) {
        played_ = true;
        player_.play();
    }
    const FilmLack lack = FilmLackOf(player_);
    if (lack == FilmLack::Nothing) {
        opening_ = false;
        open_ = true;
        return OpenOutcome::Opened;
    }
    // Said all it will say: no picture in the film, or the film played to
    // its end.
    if (player_.saysNoPicture() || player_.endReached())
        return Lacking(lack, true);
    if (late)
        return Lacking(lack, false);
    return OpenOutcome::Opening;
}

FilmSession::OpenOutcome FilmSession::Lacking(FilmLack lack, bool told)
{
    static const char* const toldWords[] = {"", "A lejátszó nem tudta meg a film hosszát.",
                                            "A lejátszó nem talált képet a filmben.",
                                            "A lejátszó sem a film hosszát, sem a képét nem találta."};
    static const char* const lateWords[] = {
        "", "A lejátszó %1 másodperc alatt sem tudta meg a film hosszát.",
        "A lejátszó %1 másodperc alatt sem mutatta a film képét.",
        "A lejátszó %1 másodperc alatt sem a film hosszát, sem a képét nem adta meg."};
    failureReason_ =
        told ? QString::fromUtf8(toldWords[int(lack)]) : QString::fromUtf8(lateWords[int(lack)]).arg(Seconds(limitMs_));
    opening_ = false;
    player_.stop();
    player_.setUrl(QString());
    return OpenOutcome::Failed;
}

FilmSession::OpenOutcome FilmSession::open(const QString& path, Fps fps, int limitMs,
                                           const std::function<void(int maxMs)>& processEvents)
{
    OpenOutcome outcome = beginOpening(path, fps, limitMs);
    while (outcome == OpenOutcome::Opening) {
        processEvents(int(std::clamp<qint64>(limitMs - openingClock_.elapsed(), 1, 50)));
        outcome = continueOpening();
    }
    return outcome;
}

void FilmSession::GiveUp()
{
    // The player's words go with it when it is emptied.
    const QString said = player_.errorText().trimmed();
    failureReason_ = said.isEmpty() ? QStringLiteral("A lejátszó nem tudta megnyitni a filmet.")
                                    : QStringLiteral("A lejátszó hibaüzenete: ") + said;
    player_.stop();
    player_.setUrl(QString());
    open_ = false;
    opening_ = false;
    facts_ = {};
}

bool FilmSession::failedSinceOpening()
{
    if (!open_ || player_.readiness() != FilmPlayer::Readiness::Failed)
        return false;
    GiveUp();
    return true;
}

void FilmSession::close()
{
    player_.stop();
    player_.setUrl(QString());
    open_ = false;
    opening_ = false;
    facts_ = {};
}

namespace {

// A moment inside a film: never before its start, never after its end
// while its length is known.
std::int64_t InsideFilm(std::int64_t ms, std::int64_t durationMs)
{
    if (durationMs > 0)
        ms = std::min(ms, durationMs);
    return std::max<std::int64_t>(0, ms);
}

} // namespace

std::int64_t FilmSession::position() const
{
    return InsideFilm(player_.positionMs(), player_.durationMs());
}

bool FilmSession::setPosition(std::int64_t ms)
{
    const std::int64_t duration = player_.durationMs();
    if (duration > 0 && ms >= duration) {
        // The film waits at its end: a player told to play on from there
        // would start the film again from its start.
        player_.pause();
        player_.setPositionMs(duration);
        return true;
    }
    player_.setPositionMs(InsideFilm(ms, duration));
    return false;
}

bool FilmSession::holdAtEnd()
{
    const std::int64_t duration = player_.durationMs();
    if (!open_ || duration <= 0 || player_.playing() || player_.positionMs() < duration)
        return false;
    // Paused where it ended, whether the player stopped there or not.
    player_.pause();
    player_.setPositionMs(duration);
    return true;
}

void FilmSession::backOneSecond()
{
    setPosition(position() - 1000);
}

bool FilmSession::seekToValue(QStringView start)
{
    const std::optional<std::int64_t> ms = FilmPositionOfValue(start, fps());
    if (!ms)
        return false;
    setPosition(*ms);
    return true;
}

QString FilmSession::clockText(TimeMode mode) const
{
    return FilmClockText(mode, position(), times_.fps(), facts_);
}

std::optional<QString> FilmSession::tick(TimeMode mode, bool overlayOn, OverlaySink& sink)
{
    const std::int64_t duration = player_.durationMs();
    if (duration <= 0)
        return std::nullopt;
    if (!facts_.durationKnown)
        facts_ = FilmFactsOf(duration, times_.fps());
    const std::int64_t t = position();
    QString clock = FilmClockText(mode, t, times_.fps(), facts_);
    if (overlayOn)
        overlay_.step(t, sink);
    return clock;
}

} // namespace sarvo
