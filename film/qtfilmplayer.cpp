#include "film/qtfilmplayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace sarvo {

QtFilmPlayer::QtFilmPlayer(QObject* parent) : QObject(parent)
{
    // The player's frames are painted by the widgets, never through OpenGL:
    // on an X display whose OpenGL is software only, the player's GL path
    // stalls the film on its first frame. Nothing else here draws with it.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

QtFilmPlayer::~QtFilmPlayer()
{
    if (player_)
        DropPlayer();
}

void QtFilmPlayer::EnsurePlayer()
{
    // The media framework and the sound system start with the first film,
    // not with every editor window.
    if (player_)
        return;
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    sink_ = new QVideoSink(this);
    player_->setAudioOutput(audio_);
    player_->setVideoSink(sink_);
    connect(sink_, &QVideoSink::videoFrameChanged, this, &QtFilmPlayer::takeFrame);
    // Qt's player stops at the end of its medium, and then goes back to the
    // start when it is paused or played: the film waits at its end, paused.
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::EndOfMedia || url_.isEmpty())
            return;
        ended_ = true;
        player_->pause();
        setPositionMs(player_->duration());
    });
}

void QtFilmPlayer::DropPlayer()
{
    disconnect(sink_, nullptr, this, nullptr);
    player_->stop();
    delete player_;
    delete audio_;
    delete sink_;
    player_ = nullptr;
    audio_ = nullptr;
    sink_ = nullptr;
}

void QtFilmPlayer::setUrl(const QString& path)
{
    url_ = path;
    picture_ = QImage();
    pictureSize_ = QSize();
    pictureMs_ = -1;
    ended_ = false;
    parkedAtEnd_ = false;
    ++medium_;
    // Qt's player keeps reporting a medium's error after another medium is
    // set: a player that failed once gives way to a fresh one.
    if (player_ && player_->error() != QMediaPlayer::NoError)
        DropPlayer();
    if (!path.isEmpty())
        EnsurePlayer();
    if (player_)
        player_->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    // The frames come from the player's own threads, queued: one of the
    // medium set before may still wait in the queue, and is not this
    // medium's picture. Frames are taken again once the queue has got this
    // far.
    QMetaObject::invokeMethod(
        this,
        [this, medium = medium_] {
            if (medium == medium_)
                framesOf_ = medium;
        },
        Qt::QueuedConnection);
    if (onPicture)
        onPicture();
}

FilmPlayer::Readiness QtFilmPlayer::readiness() const
{
    if (url_.isEmpty() || !player_)
        return Readiness::Empty;
    if (player_->error() != QMediaPlayer::NoError)
        return Readiness::Failed;
    switch (player_->mediaStatus()) {
    case QMediaPlayer::InvalidMedia:
        return Readiness::Failed;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::EndOfMedia:
        return Readiness::Ready;
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
        break;
    }
    return Readiness::Loading;
}

bool QtFilmPlayer::saysNoPicture() const
{
    // The player knows the medium's streams once it has opened it.
    return readiness() == Readiness::Ready && !player_->hasVideo();
}

QString QtFilmPlayer::errorText() const
{
    return player_ ? player_->errorString() : QString();
}

void QtFilmPlayer::play()
{
    if (!url_.isEmpty())
        player_->play();
}

void QtFilmPlayer::pause()
{
    if (!url_.isEmpty())
        player_->pause();
}

void QtFilmPlayer::stop()
{
    parkedAtEnd_ = false;
    if (player_)
        player_->stop();
}

bool QtFilmPlayer::playing() const
{
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

std::int64_t QtFilmPlayer::positionMs() const
{
    if (!player_)
        return 0;
    const qint64 at = player_->position();
    const qint64 end = player_->duration();
    if (parkedAtEnd_ && end > 0 && at >= end - 1)
        return end;
    return at;
}

void QtFilmPlayer::setPositionMs(std::int64_t ms)
{
    if (url_.isEmpty())
        return;
    // A seek to the very end brings no picture: the picture of the moment
    // the film left would stay. The last millisecond before the end shows
    // the film's last picture, and reads as the end.
    const qint64 end = player_->duration();
    parkedAtEnd_ = end > 0 && ms >= end;
    player_->setPosition(parkedAtEnd_ ? end - 1 : ms);
}

std::int64_t QtFilmPlayer::durationMs() const
{
    return url_.isEmpty() || !player_ ? 0 : player_->duration();
}

void QtFilmPlayer::takeFrame(const QVideoFrame& frame)
{
    if (url_.isEmpty() || !frame.isValid() || framesOf_ != medium_)
        return;
    picture_ = frame.toImage();
    pictureSize_ = frame.size();
    pictureMs_ = frame.startTime() >= 0 ? frame.startTime() / 1000 : -1;
    if (onPicture)
        onPicture();
}

} // namespace sarvo
