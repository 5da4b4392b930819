#pragma once

#include "film/overlay.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

namespace sarvo {

/// The player's picture (`wmp1`): the film's frames scaled into the widget
/// with their proportions kept, and the overlay lines `st1` to `st3` of the
/// current subtitle painted over them, centred on the picture and kept
/// inside it (not over the black bars beside or above it).
class FilmPicture final : public QWidget {
    Q_OBJECT
public:
    explicit FilmPicture(QWidget* parent);

    /// The frame to show; a null picture shows black.
    void setFrame(const QImage& frame);
    /// True while a frame of a film is shown.
    bool showsFrame() const { return !frame_.isNull(); }
    /// Lays a row's lines over the film (an empty line hides its label).
    void setLines(const OverlayLines& lines);
    /// Hides the three lines.
    void hideLines();
    /// A line about the player itself (a film being opened), shown over
    /// the picture's middle; empty: none.
    void setNotice(const QString& notice);
    const QString& notice() const { return notice_; }

    /// Where the film's picture is drawn: the frame scaled into the widget
    /// with its proportions kept, centred; the whole widget without a frame.
    QRect pictureRect() const;

    /// A line's text while its label is shown, else empty (0-based line).
    QString shownLine(int line) const;
    bool lineItalic(int line) const { return lines_[size_t(line)].italic; }
    /// Where a line's label lies in the widget; empty while hidden. A line
    /// broken into several labels gives its first.
    QRect lineRect(int line) const;
    /// The labels painted now, laid out whole inside the picture (places in
    /// the widget).
    OverlayLayout paintedLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont lineFont(bool italic, int pixelSize) const;

    QImage frame_;
    QString notice_;
    OverlayLines lines_{};
    std::array<bool, 3> shown_{};
    /// The labels as laid out for the lines and the size now (each frame
    /// paints them again).
    mutable std::optional<OverlayLayout> layout_;
};

} // namespace sarvo
