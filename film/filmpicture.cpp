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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FilmPicture::setFrame(const QImage& frame)
{
    frame_ = frame;
    update();
}

void FilmPicture::setLines(const OverlayLines& lines)
{
    lines_ = lines;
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
    layout_ = LayOutOverlay(shown, width(), height(), [this](QStringView text, bool italic, int pixelSize) {
        return QFontMetrics(lineFont(italic, pixelSize)).horizontalAdvance(text.toString());
    });
    return *layout_;
}

QRect FilmPicture::lineRect(int line) const
{
    if (!shown_[size_t(line)])
        return {};
    for (const PaintedLine& label : paintedLines().lines) {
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
        const QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, frame_);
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
