#pragma once

#include "film/filmclock.h"
#include "film/filmplayer.h"
#include "film/filmtimes.h"
#include "film/overlay.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

namespace sarvo {

/// How long opening a film waits for the player before it gives up.
inline constexpr int kFilmOpenLimitMs = 15000;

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

/// One film in the editor: the player, the film's facts, the time cache
/// beside the editor's table and the overlay that follows the film.
class FilmSession {
public:
    FilmSession(FilmPlayer& player, const RowTable& table);

    enum class OpenOutcome {
        Opened,
        SameFilm, ///< the film is already open: nothing changed
        Failed,   ///< the player cannot play it; no film is open now
        Opening,  ///< the player has not yet said whether it can play it
    };
    /// Starts opening a film at its frame rate: gives the player the film
    /// and returns at once (Opening), unless the film is open already or is
    /// no file to read. Any film open before is closed.
    OpenOutcome beginOpening(const QString& path, Fps fps, int limitMs);
    /// Looks at what the player has said about the film being opened, and
    /// decides as soon as it has said enough: Opened once the film plays
    /// with its length and its picture; Failed once the player reports an
    /// error, says the film holds no picture, or has played it to its end
    /// without its length or picture, or when limitMs have passed; else
    /// still Opening. A failed film leaves the player empty.
    OpenOutcome continueOpening();
    /// True from beginOpening() until the opening is decided or closed.
    bool opening() const { return opening_; }
    /// Opens a film and waits for the outcome, letting the program's events
    /// run meanwhile (processEvents gets the most milliseconds it may take).
    OpenOutcome open(const QString& path, Fps fps, int limitMs, const std::function<void(int maxMs)>& processEvents);
    /// Stops and unloads the film, also one being opened.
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
    /// Unloads a medium that lacks its length or picture, with the reason.
    OpenOutcome Lacking(FilmLack lack, bool told);

    FilmPlayer& player_;
    FilmTimeTables times_;
    FilmOverlay overlay_{times_};
    FilmFacts facts_;
    std::int64_t fileBytes_ = 0;
    bool open_ = false;
    bool opening_ = false;
    bool played_ = false;
    int limitMs_ = 0;
    QElapsedTimer openingClock_;
    QString failureReason_;
};

} // namespace sarvo
