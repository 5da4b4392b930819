#pragma once

#include "film/filmclock.h"
#include "film/filmplayer.h"
#include "film/filmtimes.h"
#include "film/overlay.h"

#include <functional>
#include <optional>

namespace sarvo {

/// How long opening a film waits for the player before it gives up.
inline constexpr int kFilmOpenLimitMs = 15000;

/// Waits until the player has opened its medium or failed, letting the
/// program's events run meanwhile (processEvents gets the most milliseconds
/// it may take). Gives up after limitMs: a medium still loading then counts
/// as failed.
FilmPlayer::Readiness WaitForFilm(FilmPlayer& player, int limitMs, const std::function<void(int maxMs)>& processEvents);

/// What a player that calls its medium ready may still lack for a film to
/// play: a film that seems open but has no length or shows no picture
/// cannot play.
enum class FilmLack {
    Nothing,
    Length,
    Picture,
    LengthAndPicture,
};
FilmLack FilmLackOf(const FilmPlayer& player);

/// Waits until the player knows the film's length and has shown its
/// picture, or fails, letting the program's events run meanwhile. Gives up
/// after limitMs and tells what was still missing.
FilmLack WaitForPicture(FilmPlayer& player, int limitMs, const std::function<void(int maxMs)>& processEvents);

/// One film in the editor: the player, the film's facts, the time cache
/// beside the editor's table and the overlay that follows the film.
class FilmSession {
public:
    FilmSession(FilmPlayer& player, const RowTable& table);

    enum class OpenOutcome {
        Opened,
        SameFilm, ///< the film is already open: nothing changed
        Failed,   ///< the player cannot play it; no film is open now
    };
    /// Opens a film at its frame rate. A film that does not open within
    /// limitMs, fails, or within that limit has no length or shows no
    /// picture, leaves the player empty and no film open.
    OpenOutcome open(const QString& path, Fps fps, int limitMs, const std::function<void(int maxMs)>& processEvents);
    /// Stops and unloads the film.
    void close();
    /// True from a successful opening until close() or a failed opening.
    bool isOpen() const { return open_; }
    /// Why the last opening failed, as one line for the user (the player's
    /// own words where it gave them); empty after a successful opening.
    const QString& failureReason() const { return failureReason_; }
    /// True once when a film that opened has failed since (a player may call
    /// a broken medium ready before it finds the fault): the film is then
    /// unloaded as a failed opening is, with its reason.
    bool failedSinceOpening();

    /// One timer step: takes the film's facts once the length is known and
    /// moves the overlay when overlayOn. Returns the clock text, or nothing
    /// while the player does not know the length.
    std::optional<QString> tick(TimeMode mode, bool overlayOn, OverlaySink& sink);
    /// The clock at the player's position now.
    QString clockText(TimeMode mode) const;

    /// The film position cut to whole milliseconds; never past the film's
    /// end once the player knows its length.
    std::int64_t position() const;
    /// Moves the film; never before its start. A moment at or past the
    /// film's known end puts the film at its end, paused there: true then.
    bool setPosition(std::int64_t ms);
    /// True when the film has played to its end (or was put there): it is
    /// held there, paused, so that nothing starts it again from its start.
    bool holdAtEnd();
    /// Moves the film back one second.
    void backOneSecond();
    /// Moves the film to where a row's start value says (as setPosition
    /// does); false when the value names no moment (the film stays).
    bool seekToValue(QStringView start);

    FilmTimeTables& times() { return times_; }
    FilmOverlay& overlay() { return overlay_; }
    const FilmFacts& facts() const { return facts_; }
    Fps fps() const { return times_.fps(); }
    std::int64_t fileBytes() const { return fileBytes_; }
    FilmPlayer& player() { return player_; }

private:
    /// Unloads a medium the player cannot play and keeps its reason.
    void GiveUp();

    FilmPlayer& player_;
    FilmTimeTables times_;
    FilmOverlay overlay_{times_};
    FilmFacts facts_;
    std::int64_t fileBytes_ = 0;
    bool open_ = false;
    QString failureReason_;
};

} // namespace sarvo
