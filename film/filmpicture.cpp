#include "film/filmpicture.h"

#include <QFontMetrics>
#include <QPainter>

namespace sarvo {

namespace {

constexpr int kLineHeight = 14;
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
    update();
}

void FilmPicture::hideLines()
{
    shown_ = {};
    update();
}

QString FilmPicture::shownLine(int line) const
{
    return shown_[size_t(line)] ? lines_[size_t(line)].text : QString();
}

QFont FilmPicture::lineFont(bool italic) const
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setItalic(italic);
    return font;
}

QRect FilmPicture::lineRect(int line) const
{
    const OverlayLine& l = lines_[size_t(line)];
    if (!shown_[size_t(line)])
        return {};
    // Measured in the regular style and centred by that width; an italic
    // label is a little wider so that its slanted end is not cut.
    const int regular = QFontMetrics(lineFont(false)).horizontalAdvance(l.text);
    const int own = QFontMetrics(lineFont(l.italic)).horizontalAdvance(l.text) + (l.italic ? l.extraWidth : 0);
    const int top = OverlayLineTops(height())[size_t(line)];
    return {OverlayLineLeft(width(), regular), top, own, kLineHeight};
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
    for (int line = 0; line < 3; ++line) {
        const QRect box = lineRect(line);
        if (box.isEmpty())
            continue;
        painter.fillRect(box, kLineBackground);
        painter.setFont(lineFont(lines_[size_t(line)].italic));
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, lines_[size_t(line)].text);
    }
}

} // namespace sarvo
