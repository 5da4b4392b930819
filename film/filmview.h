#pragma once

#include "subtitle/values.h"

#include <memory>

class QWidget;

namespace sarvo {

/// What the editor asks of its film player. The full edition places the
/// player's widget as `wmp1`; the text-only edition has no player at all.
class FilmView {
public:
    virtual ~FilmView() = default;
    /// The player's picture, owned by the editor window.
    virtual QWidget* widget() = 0;
    /// True while a film is open.
    virtual bool isOpen() const = 0;
    /// Stops playing; nothing happens without a film.
    virtual void stop() = 0;
    /// Stops the overlay timer that follows the film.
    virtual void stopOverlay() = 0;
    /// Pauses a visible player; nothing happens without one.
    virtual void pause() = 0;
    /// Shows the film clock in a notation (position / length, in time or
    /// in frames); nothing happens without a film.
    virtual void rewriteClock(TimeMode mode) = 0;
};

/// The editor's film player, made on parent (full edition only).
std::unique_ptr<FilmView> CreateFilmView(QWidget* parent);

} // namespace sarvo
