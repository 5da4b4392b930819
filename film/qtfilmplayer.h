#pragma once

#include "film/filmplayer.h"

#include <QImage>
#include <QObject>

#include <functional>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace sarvo {

/// The film player of the full edition: Qt Multimedia's player, whose
/// frames arrive as pictures for the film view to paint (text laid over a
/// native video window would be hidden by it).
class QtFilmPlayer final : public QObject, public FilmPlayer {
    Q_OBJECT
public:
    explicit QtFilmPlayer(QObject* parent = nullptr);
    ~QtFilmPlayer() override;

    QString url() const override { return url_; }
    void setUrl(const QString& path) override;
    Readiness readiness() const override;
    QString errorText() const override;
    void play() override;
    void pause() override;
    void stop() override;
    bool playing() const override;
    std::int64_t positionMs() const override;
    void setPositionMs(std::int64_t ms) override;
    std::int64_t durationMs() const override;
    QSize pictureSize() const override { return pictureSize_; }
    bool saysNoPicture() const override;
    bool endReached() const override { return ended_; }

    /// The picture shown now; null without a medium.
    const QImage& picture() const { return picture_; }
    /// The film's moment of the picture shown now, in milliseconds; -1
    /// while none is shown or the player did not tell.
    std::int64_t pictureMs() const { return pictureMs_; }
    /// Called with each new picture.
    std::function<void()> onPicture;

private:
    void EnsurePlayer();
    void DropPlayer();
    void takeFrame(const QVideoFrame& frame);

    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoSink* sink_ = nullptr;
    QString url_;
    QImage picture_;
    QSize pictureSize_;
    std::int64_t pictureMs_ = -1;
    /// Counts the media set; the frames taken are those of framesOf_.
    int medium_ = 0;
    int framesOf_ = 0;
    bool ended_ = false;
    /// Put at the end by a seek: the player stands a millisecond before it.
    bool parkedAtEnd_ = false;
};

} // namespace sarvo
