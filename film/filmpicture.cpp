/*
 * Shows a film frame scaled into the widget with its proportions kept and centred on black, then
 * an optional notice box in the widget's middle, then the visible overlay lines inside the picture
 * area. `setLines` and `hideLines` set a per-line visibility flag. The line layout is computed
 * lazily by `paintedLines` and cached in `layout_`. Anything that changes the lines, their
 * visibility, the widget size or the frame size drops that cache, so the next paint or `lineRect`
 * call lays the lines out again.
 */
#include "film/filmpicture.h"

#include <QFontMetrics>
#include <QPainter>

namespace sarvo {

namespace {

const QColor kLineBackground(192, 192, 192);

} // namespace

FilmPicture::FilmPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wmp1"));
    // `paintEvent` fills the whole rect black before drawing, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilmPicture::setFrame(const QImage& frame)
{
    // The lines are laid out in the picture: another size of picture (or
    // none) takes them out again.
    if (frame.size() != frame_.size())
        layout_.reset();
    // The size comparison must come before this assignment, since it reads the old frame's size.
    frame_ = frame;
    update();
}

void FilmPicture::setNotice(const QString& notice)
{
    notice_ = notice;
    update();
}

QRect FilmPicture::pictureRect() const
{
    if (frame_.isNull())
        return rect();
    // A 640x480 frame in a 1000x500 widget scales to 666x500 and is placed 167 pixels from the
    // left, leaving black bars at both sides.
    const QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void FilmPicture::setLines(const OverlayLines& lines)
{
    lines_ = lines;
    // Only indices 0 to 2 exist; a line with empty text starts hidden.
    for (size_t i = 0; i < 3; ++i)
        shown_[i] = !lines_[i].text.isEmpty();
    layout_.reset();
    update();
}

void FilmPicture::hideLines()
{
    shown_ = {};
    layout_.reset();
    update();
}

QString FilmPicture::shownLine(int line) const
{
    // `line` must be 0 to 2; nothing checks it.
    return shown_[size_t(line)] ? lines_[size_t(line)].text : QString();
}

QFont FilmPicture::lineFont(bool italic, int pixelSize) const
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

void FilmPicture::resizeEvent(QResizeEvent* event)
{
    layout_.reset();
    QWidget::resizeEvent(event);
}

OverlayLayout FilmPicture::paintedLines() const
{
    if (layout_)
        return *layout_;
    OverlayLines shown;
    for (size_t i = 0; i < 3; ++i) {
        if (shown_[i])
            shown[i] = lines_[i];
    }
    // A picture narrower than the player (a 4:3 film in the wide player)
    // or lower than it (a wide film in the narrow one) holds the lines.
    const QRect picture = pictureRect();
    // The width callback measures with the same font that `paintEvent` draws with, so the laid-out
    // widths match the drawn text.
    layout_ =
        LayOutOverlay(shown, picture.width(), picture.height(), [this](QStringView text, bool italic, int pixelSize) {
            return QFontMetrics(lineFont(italic, pixelSize)).horizontalAdvance(text.toString());
        });
    // The layout comes back relative to the picture. It is shifted once here and cached already
    // shifted, so each later read returns widget positions.
    for (PaintedLine& label : layout_->lines) {
        label.left += picture.left();
        label.top += picture.top();
    }
    return *layout_;
}

QRect FilmPicture::lineRect(int line) const
{
    if (!shown_[size_t(line)])
        return {};
    for (const PaintedLine& label : paintedLines().lines) {
        // Labels with empty text are skipped. The first match is the first label of a line broken
        // into several.
        if (label.line == line && !label.text.isEmpty())
            return {label.left, label.top, label.width, label.height};
    }
    return {};
}

void FilmPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!frame_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), frame_);
    }
    if (!notice_.isEmpty()) {
        // As the lines look, in the middle of the player.
        painter.setFont(lineFont(false, kOverlayPixelSize));
        const QFontMetrics metrics(painter.font());
        // The text is elided to leave an 8-pixel margin. `std::max` keeps the width from going
        // negative in a widget narrower than 8 pixels.
        const QString text = metrics.elidedText(notice_, Qt::ElideMiddle, std::max(0, width() - 8));
        const QSize size(metrics.horizontalAdvance(text) + 8, kOverlayLineHeight + 4);
        const QRect box(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.fillRect(box, kLineBackground);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    const OverlayLayout layout = paintedLines();
    for (const PaintedLine& label : layout.lines) {
        if (label.text.isEmpty())
            continue;
        const QRect box(label.left, label.top, label.width, label.height);
        painter.fillRect(box, kLineBackground);
        painter.setFont(lineFont(label.italic, layout.pixelSize));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
}

} // namespace sarvo
