#pragma once

#include "subtitle/values.h"

#include <memory>

class QWidget;

namespace sarvo {

class TFelirat;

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

    // The film's time cache beside the editor's table (record numbers are
    // 1-based). Without a film these do nothing.
    /// True while the film controls are shown: the row commands keep the
    /// time cache up to date only then.
    virtual bool controlsShown() const { return false; }
    /// Takes the start of one row into the cache.
    virtual void CacheRowStart(int recNo) { (void)recNo; }
    /// Takes the end of one row into the cache.
    virtual void CacheRowEnd(int recNo) { (void)recNo; }
    /// Rebuilds the cache from a row to the last. With pauseOverlay a shown
    /// overlay is paused around the rebuild and resumed when it was running.
    virtual void RecacheTimesFrom(int recNo, bool pauseOverlay)
    {
        (void)recNo;
        (void)pauseOverlay;
    }
    /// Shows a row's text over the film at once.
    virtual void ShowOverlayRow(int recNo, bool force)
    {
        (void)recNo;
        (void)force;
    }
    /// Pauses a visible player; nothing happens without one.
    virtual void pause() = 0;
    /// Shows the film clock in a notation (position / length, in time or
    /// in frames); nothing happens without a film.
    virtual void rewriteClock(TimeMode mode) = 0;

    // The editor's moments that the film follows (nothing in the text-only
    // edition).
    /// The editor has built its components: the film adds its own.
    virtual void attach(TFelirat& editor) { (void)editor; }
    /// Hides the subtitle lines laid over the film.
    virtual void hideOverlayTexts() {}
    /// A subtitle was loaded into the editor's table.
    virtual void subtitleLoaded() {}
    /// The edit panel shows one text box, or two (a second subtitle).
    virtual void textViewChanged(bool dual) { (void)dual; }
    /// The program's resolution is about to change (to 1024x768 or not),
    /// and has changed.
    virtual void resolutionChanging(bool to1024) { (void)to1024; }
    virtual void resolutionChanged() {}
};

/// The editor's film player, made on parent. The full edition's film view
/// makes it; the text-only edition has no player and gives null.
std::unique_ptr<FilmView> CreateFilmView(QWidget* parent);

} // namespace sarvo
