#pragma once

#include "subtitle/values.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace sarvo {

// Film positions are whole milliseconds from the medium's start.

/// hh:mm:ss,mmm of a film position; a negative position is 00:00:00,000.
QString FilmMsToTimeText(std::int64_t ms);
/// The position of a number of seconds, cut (never rounded) to whole
/// milliseconds: 3725.5 gives 01:02:05,500 and 1.005 gives 00:00:01,004.
QString FilmSecondsToTimeText(double seconds);
/// The millisecond part of a position as three digits: 7 ms is "007".
QString FilmMillisecondsText(std::int64_t ms);

/// The film's own frame rate: the rate read from its header when it was
/// opened, or the editor's rate when that text is not a rate.
Fps FilmFpsOf(const QString& fpsText, const QString& fallbackText);

/// What the player tells once it knows the medium's length.
struct FilmFacts {
    bool durationKnown = false;
    std::int64_t durationMs = 0;
    QString totalLengthText; ///< empty until the length is known
    std::int64_t totalFrames = 0;
    QString totalFramesText;
};
/// The facts of a medium of a length at a frame rate.
FilmFacts FilmFactsOf(std::int64_t durationMs, Fps fps);

/// The film clock: position / length, in the notation of the editor.
QString FilmClockText(TimeMode mode, std::int64_t positionMs, Fps fps, const FilmFacts& facts);
/// The clock of a film that was just opened or closed.
QString ZeroClockText(TimeMode mode);

/// A start value taken from the film at a position: a frame number in frame
/// notation, else a time text; while the film runs from the play button the
/// time is taken 100 ms earlier (the reaction of the hand), never below 0.
QString FilmStartValue(TimeMode mode, std::int64_t positionMs, Fps fps, bool running);
/// An end value taken from the film: as the start, without the 100 ms.
QString FilmEndValue(TimeMode mode, std::int64_t positionMs, Fps fps);

/// Where a row's start value puts the film: a frame number at the film's
/// rate, or a time text. nullopt when the value is neither.
std::optional<std::int64_t> FilmPositionOfValue(QStringView value, Fps fps);

/// A file size in MB with two decimals, cut: 769872158 bytes is "734,21".
QString FileSizeMBText(std::int64_t bytes);

/// The lines of the film information message.
struct FilmInfo {
    QString url;
    int width = 0;
    int height = 0;
    std::int64_t fileBytes = 0;
    QString fpsText;
    FilmFacts facts;
};
QStringList FilmInfoLines(const FilmInfo& info);

} // namespace sarvo
