#pragma once

#include "film/filmtimes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace sarvo {

/// What the overlay shows: the window does the drawing.
class OverlaySink {
public:
    virtual ~OverlaySink() = default;
    /// Lays a row's text over the film and makes the row current in the
    /// editor. Rows are numbered in the whole table, as the cache numbers them.
    virtual void showRow(int row) = 0;
    /// Lays a row's text over the film as the row holds it now, leaving the
    /// editor's current row where the user put it.
    virtual void showText(int row) = 0;
    /// Hides the three overlay lines.
    virtual void hideTexts() = 0;
};

/// Follows the film row by row: every timer step compares the position with
/// the cached times of the row due and the one after it, and searches the
/// cache only when the position left them (a jump, a seek, a step back).
class FilmOverlay {
public:
    explicit FilmOverlay(FilmTimeTables& times) : times_(times) {}

    /// Back to the first row, waiting for it.
    void reset();
    /// The row due from now on (a seek to a row); the overlay waits for it.
    void setRow(int recNo);
    /// Takes the times of the row due and the next one from the cache again
    /// (a step does it by itself after the cache changed).
    void reloadWindow();

    /// One timer step at a film position in whole milliseconds. A film
    /// that has not moved since the last step (or settle) changes nothing:
    /// the overlay follows the film's moves, and settle follows the rows.
    void step(std::int64_t t, OverlaySink& sink);
    /// Shows a row (the overlay follows it from now on) and, with setShown,
    /// counts it as shown.
    void showRow(int recNo, bool setShown, OverlaySink& sink);
    /// Shows the text due at a film position from the rows as they are
    /// now, and leaves the editor's row alone: the row shown goes on showing
    /// (its text taken again) while the moment lies in it, else the row it
    /// lies in, or none (a row's end is the moment it is gone). For a film
    /// that stands still while the rows change, or that stands elsewhere
    /// than the row sought. Steps after it go on from there.
    void settle(std::int64_t t, OverlaySink& sink);

    int row() const { return row_; }
    bool shown() const { return shown_; }
    bool inGap() const { return inGap_; }

private:
    void advance();
    void seek(std::int64_t t);
    void sync(bool hide, std::int64_t t, OverlaySink& sink);
    void loadWindow(int recNo);

    FilmTimeTables& times_;
    int row_ = 1;
    std::int64_t s_ = 0, e_ = 0, ns_ = 0, ne_ = 0;
    bool shown_ = false;
    bool inGap_ = false;
    std::uint64_t windowVersion_ = 0;
    /// The moment of the last step or settle; -1: none since a new start.
    std::int64_t lastT_ = -1;
};

/// One line of a row's text as it is laid over the film.
struct OverlayLine {
    QString text; ///< empty: the line's label is hidden
    bool italic = false;
    /// Pixels an italic label is wider than its text measures.
    int extraWidth = 0;
};
using OverlayLines = std::array<OverlayLine, 3>;

/// The first three lines of a row text ('|' between lines), with the italic
/// tags of a line (or of an italic running over the first two lines) taken
/// off and turned into the line's style. Other tags stay as text.
OverlayLines SplitOverlayText(QStringView text);

/// Left edge of a line of a width centred on a player of a width; never
/// left of the player.
int OverlayLineLeft(int playerWidth, int textWidth);

/// Tops of the three lines in a player of a height: the lowest line's label
/// ends 46 pixels above the player's bottom edge.
std::array<int, 3> OverlayLineTops(int playerHeight);

/// The letters' size of the overlay lines, in pixels, and the height of a
/// line's label at that size.
inline constexpr int kOverlayPixelSize = 11;
inline constexpr int kOverlayLineHeight = 14;
/// The smallest letters a line is scaled down to before its words are cut.
inline constexpr int kOverlayMinPixelSize = 7;

/// Width in pixels of a text at a letter size, in italics or not.
using OverlayMeasure = std::function<int(QStringView text, bool italic, int pixelSize)>;

/// One label painted over the film, where it lies in the player.
struct PaintedLine {
    QString text;
    bool italic = false;
    int line = 0; ///< the row's line (0-2) it shows all or part of
    int left = 0, top = 0, width = 0, height = 0;
};
struct OverlayLayout {
    int pixelSize = kOverlayPixelSize;
    std::vector<PaintedLine> lines; ///< the labels shown, top to bottom
};

/// Lays a row's lines over a player so that every label lies whole inside
/// it: a line wider than the player is broken between its words into
/// several labels; when a word alone, or the labels together, do not fit,
/// the letters are made smaller, and at the smallest size a word too wide
/// is cut between its letters. Lines that fit keep the places of the three
/// labels; more labels stack upwards from the lowest one's place.
OverlayLayout LayOutOverlay(const OverlayLines& lines, int playerWidth, int playerHeight,
                            const OverlayMeasure& measure);

} // namespace sarvo
