#include "film/filmsession.h"

#include "platform/plainfile.h"

#include <QElapsedTimer>

namespace sarvo {

FilmPlayer::Readiness WaitForFilm(FilmPlayer& player, int limitMs, const std::function<void(int maxMs)>& processEvents)
{
    QElapsedTimer clock;
    clock.start();
    while (player.readiness() == FilmPlayer::Readiness::Loading) {
        const qint64 left = limitMs - clock.elapsed();
        if (left <= 0)
            return FilmPlayer::Readiness::Failed;
        processEvents(int(std::min<qint64>(left, 50)));
    }
    return player.readiness();
}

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

FilmLack WaitForPicture(FilmPlayer& player, int limitMs, const std::function<void(int maxMs)>& processEvents)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const FilmLack lack = FilmLackOf(player);
        if (lack == FilmLack::Nothing || player.readiness() != FilmPlayer::Readiness::Ready)
            return lack;
        const qint64 left = limitMs - clock.elapsed();
        if (left <= 0)
            return lack;
        processEvents(int(std::min<qint64>(left, 50)));
    }
}

FilmSession::FilmSession(FilmPlayer& player, const RowTable& table) : player_(player)
{
    times_.attach(&table, Fps{25, 1});
}

FilmSession::OpenOutcome FilmSession::open(const QString& path, Fps fps, int limitMs,
                                           const std::function<void(int maxMs)>& processEvents)
{
    if (!player_.url().isEmpty() && player_.url() == path)
        return OpenOutcome::SameFilm;
    player_.stop();
    player_.setUrl(QString());
    open_ = false;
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
    player_.setUrl(path);
    QElapsedTimer clock;
    clock.start();
    const FilmPlayer::Readiness readiness = WaitForFilm(player_, limitMs, processEvents);
    if (readiness != FilmPlayer::Readiness::Ready) {
        if (player_.readiness() == FilmPlayer::Readiness::Loading) {
            failureReason_ = QStringLiteral("A lejátszó %1 másodperc alatt sem nyitotta meg a filmet.")
                                 .arg(QString::number(limitMs / 1000.0, 'g', 3).replace(u'.', u','));
            player_.stop();
            player_.setUrl(QString());
        } else {
            GiveUp();
        }
        return OpenOutcome::Failed;
    }
    // A player may call a medium ready that it cannot play (a film cut
    // short, a file with sound only): the film must tell its length and show
    // its picture within the same limit, or it counts as failed.
    player_.play();
    const FilmLack lack = WaitForPicture(player_, int(std::max<qint64>(0, limitMs - clock.elapsed())), processEvents);
    if (player_.readiness() == FilmPlayer::Readiness::Failed) {
        GiveUp();
        return OpenOutcome::Failed;
    }
    if (lack != FilmLack::Nothing) {
        static const char* const said[] = {
            "", "A lejátszó %1 másodperc alatt sem tudta meg a film hosszát.",
            "A lejátszó %1 másodperc alatt sem mutatta a film képét.",
            "A lejátszó %1 másodperc alatt sem a film hosszát, sem a képét nem adta meg."};
        failureReason_ =
            QString::fromUtf8(said[int(lack)]).arg(QString::number(limitMs / 1000.0, 'g', 3).replace(u'.', u','));
        player_.stop();
        player_.setUrl(QString());
        return OpenOutcome::Failed;
    }
    open_ = true;
    return OpenOutcome::Opened;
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
