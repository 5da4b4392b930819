#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

namespace sarvo {

/// The media player the film view drives. Every call returns at once; only
/// opening a medium completes later, which readiness() reports.
class FilmPlayer {
public:
    enum class Readiness {
        Empty,   ///< no medium
        Loading, ///< a medium was set and is being opened
        Ready,   ///< the medium takes the transport commands
        Failed,  ///< the medium cannot be played
    };

    virtual ~FilmPlayer() = default;
    /// The path last set, or empty.
    virtual QString url() const = 0;
    /// A path opens that medium; an empty text unloads it.
    virtual void setUrl(const QString& path) = 0;
    virtual Readiness readiness() const = 0;
    /// Why the medium failed, in the player's words.
    virtual QString errorText() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    /// Milliseconds from the medium's start.
    virtual std::int64_t positionMs() const = 0;
    virtual void setPositionMs(std::int64_t ms) = 0;
    /// The medium's length; 0 while it is not known.
    virtual std::int64_t durationMs() const = 0;
    /// The picture's size in pixels; empty while it is not known.
    virtual QSize pictureSize() const = 0;
    /// True once the player has told that the medium holds no picture at
    /// all (a file cut short, a file with sound only): none will come.
    virtual bool saysNoPicture() const = 0;
    /// True once the medium has played to its end since it was set.
    virtual bool endReached() const = 0;
};

} // namespace sarvo
