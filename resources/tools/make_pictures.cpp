// Draws the program's pictures: the window backgrounds (JPEG) and the signs
// and button glyphs (PNG with alpha). Run by scripts/make-pictures.sh, which
// writes them into resources/pictures/.
//
//     make_pictures <output folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Base colour of the backdrops; Backdrop uses its darker and lighter shades as gradient stops.
const QColor kTheme(31, 106, 152);
const QString kFamily = QStringLiteral("DejaVu Sans");

// Sets the size in pixels, not points, so text takes the same number of canvas pixels whatever the
// screen's resolution.
QFont Font(int pixels, bool bold, const QString& family = kFamily)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Glyphs and signs get a premultiplied ARGB canvas cleared to transparent, so every pixel left
// unpainted stays see-through in the PNG. The JPEG backgrounds have no alpha and start black, and
// their backdrop then covers every pixel.
QImage Canvas(int width, int height, bool alpha)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::black);
    return image;
}

// Render hints belong to one QPainter, so every drawing function calls this on its own painter
// before it draws.
void Smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A strip of film along the y axis from 0 to length, centred on x = 0, with
// sprocket holes on both edges and small pictures in its frames.
void FilmStrip(QPainter& p, qreal width, qreal length, qreal frame)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 20, 26, 235));
    p.drawRect(QRectF(-width / 2, 0, width, length));
    // Holes and margins scale with the strip: for width 56, a hole is 6.16 wide and the margin is
    // 3.92.
    const qreal hole = width * 0.11;
    const qreal margin = width * 0.07;
    p.setBrush(QColor(225, 232, 240, 210));
    // One hole on each edge every 2.2 hole widths, each 1.25 times as tall as it is wide; for
    // width 56 the step is 13.552, starting at y 3.696.
    for (qreal y = hole * 0.6; y < length; y += hole * 2.2) {
        p.drawRoundedRect(QRectF(-width / 2 + margin, y, hole, hole * 1.25), 1.5, 1.5);
        p.drawRoundedRect(QRectF(width / 2 - margin - hole, y, hole, hole * 1.25), 1.5, 1.5);
    }
    // The frame width is what is left after two margins and a hole on each side: 56 - 2 * (7.84 +
    // 6.16) = 28.
    const qreal inner = width - 2 * (margin * 2 + hole);
    int index = 0;
    // Each cell is 0.8 frames tall and starts 0.12 frames into its slot. The condition stops
    // before a cell would run past the strip's end. For length 380 and frame 54, y takes 6.48,
    // 60.48, up to 330.48, which gives seven frames.
    for (qreal y = frame * 0.12; y + frame * 0.88 < length; y += frame, ++index) {
        const QRectF cell(-inner / 2, y, inner, frame * 0.8);
        QLinearGradient sky(cell.topLeft(), cell.bottomLeft());
        // Each frame shifts the hue by 23 degrees. The modulo keeps both hues inside 0 to 359, the
        // range fromHsv accepts; for example, index 7 gives 361 % 360 = 1.
        const int hue = (200 + index * 23) % 360;
        sky.setColorAt(0, QColor::fromHsv(hue, 120, 235));
        sky.setColorAt(1, QColor::fromHsv((hue + 30) % 360, 170, 120));
        p.setBrush(sky);
        p.drawRect(cell);
        p.setBrush(QColor(255, 236, 170, 220));
        const qreal sun = cell.width() * 0.18;
        // Across frames, the sun's centre cycles through 25, 40 and 55 percent of the cell width.
        p.drawEllipse(
            QPointF(cell.left() + cell.width() * (0.25 + 0.15 * (index % 3)), cell.top() + cell.height() * 0.32), sun,
            sun);
        QPainterPath hill;
        hill.moveTo(cell.bottomLeft());
        // The hill runs from the bottom-left corner to the right edge at 55 percent of the height
        // and is closed back along the bottom.
        hill.cubicTo(cell.left() + cell.width() * 0.3, cell.top() + cell.height() * 0.45,
                     cell.left() + cell.width() * 0.6, cell.top() + cell.height() * 0.9, cell.right(),
                     cell.top() + cell.height() * 0.55);
        hill.lineTo(cell.bottomRight());
        hill.closeSubpath();
        p.setBrush(QColor(20, 60, 50, 200));
        p.drawPath(hill);
        p.setBrush(QColor(255, 255, 255, 230));
        // A white bar, 60 percent of the cell wide and centred, that starts 80 percent of the way
        // down.
        p.drawRoundedRect(QRectF(cell.center().x() - cell.width() * 0.3, cell.bottom() - cell.height() * 0.2,
                                 cell.width() * 0.6, cell.height() * 0.08),
                          1, 1);
    }
}

// Text with a dark outline, the way subtitles are drawn over a picture.
void OutlinedText(QPainter& p, const QPointF& baseline, const QString& text, const QFont& font, const QColor& fill,
                  qreal outline)
{
    QPainterPath path;
    // addText places the text with its baseline at the given point, not its top.
    path.addText(baseline, font, text);
    // The outline is stroked first. The fill then covers the stroke's inner half, so only half of
    // the outline width shows outside the letters (2 px for an outline of 4).
    p.setPen(QPen(QColor(0, 0, 0, 170), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

void Backdrop(QPainter& p, const QRectF& area, QPointF glow)
{
    // A diagonal gradient from top-left to bottom-right, going from deep navy through the darker
    // and then the lighter theme shade.
    QLinearGradient base(area.topLeft(), area.bottomRight());
    base.setColorAt(0, QColor(9, 30, 54));
    base.setColorAt(0.55, kTheme.darker(125));
    base.setColorAt(1, kTheme.lighter(125));
    p.fillRect(area, base);
    // A translucent glow centred on glow, with a radius of three quarters of the area's width. It
    // fades to zero alpha and is painted over the base gradient.
    QRadialGradient light(glow, area.width() * 0.75);
    light.setColorAt(0, QColor(140, 200, 235, 90));
    light.setColorAt(1, QColor(140, 200, 235, 0));
    p.fillRect(area, light);
}

QImage MainMenuBackground()
{
    // 265 x 321, the size the Picture enum documents for this background.
    QImage image = Canvas(265, 321, false);
    QPainter p(&image);
    Smooth(p);
    Backdrop(p, image.rect(), QPointF(190, 80));

    // save() and restore() confine the shift and the tilt to the film strip, so the title and text
    // below use plain canvas coordinates.
    p.save();
    p.translate(40, -20);
    p.rotate(-7);
    // The strip starts 20 px above the top. After the 7 degree tilt its far end reaches about y =
    // -20 + 380 * cos 7° ≈ 357, past the bottom at 321, so it runs off both edges.
    FilmStrip(p, 56, 380, 54);
    p.restore();

    const QFont title = Font(42, true);
    const QString word = QStringLiteral("Sarvo");
    // The title is centred on x = 172 by starting it half its measured width to the left; the
    // underline reuses the same width.
    const qreal wordWidth = QFontMetricsF(title).horizontalAdvance(word);
    OutlinedText(p, QPointF(172 - wordWidth / 2, 100), word, title, QColor(250, 250, 250), 4);
    p.setPen(QPen(QColor(255, 214, 90), 2));
    // The underline sits 8 px below the title's baseline (108 against 100).
    p.drawLine(QPointF(172 - wordWidth / 2, 108), QPointF(172 + wordWidth / 2, 108));

    // A small dark screen from x 96 to 246 and y 158 to 214. The two caption lines are drawn on
    // its lower part, at baselines 192 and 205.
    const QRectF screen(96, 158, 150, 56);
    QLinearGradient scene(screen.topLeft(), screen.bottomLeft());
    scene.setColorAt(0, QColor(40, 52, 70));
    scene.setColorAt(1, QColor(8, 12, 20));
    p.setPen(QPen(QColor(200, 220, 235, 160), 1));
    p.setBrush(scene);
    p.drawRoundedRect(screen, 4, 4);
    const QFont caption = Font(10, true);
    OutlinedText(p, QPointF(screen.left() + 16, screen.bottom() - 22), QStringLiteral("- Hol a felirat?"), caption,
                 QColor(255, 240, 120), 2.5);
    OutlinedText(p, QPointF(screen.left() + 16, screen.bottom() - 9), QStringLiteral("- Itt van, a kép alján."),
                 caption, QColor(255, 255, 255), 2.5);

    // The monospaced lines start at x = 112, the same left edge as the captions (screen.left() +
    // 16). They show a cue number and times in the SubRip layout, 12 px apart.
    p.setPen(QColor(210, 230, 245, 120));
    p.setFont(Font(9, false, QStringLiteral("DejaVu Sans Mono")));
    p.drawText(QPointF(112, 270), QStringLiteral("12"));
    p.drawText(QPointF(112, 282), QStringLiteral("00:01:23,456 -->"));
    p.drawText(QPointF(112, 294), QStringLiteral("00:01:25,789"));
    return image;
}

QImage AboutBackground()
{
    // 586 x 473, as documented for the about window.
    QImage image = Canvas(586, 473, false);
    QPainter p(&image);
    Smooth(p);
    Backdrop(p, image.rect(), QPointF(470, 110));

    p.setPen(Qt::NoPen);
    // Five rings around (500, 90) with radii 60, 94, 128, 162 and 196; their alpha rises from 18
    // to 34, so the outer rings are slightly stronger.
    for (int ring = 0; ring < 5; ++ring) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 18 + ring * 4), 1.5));
        p.drawEllipse(QPointF(500, 90), 60.0 + ring * 34, 60.0 + ring * 34);
    }

    p.save();
    // Rotating by -94 degrees turns the strip's length axis to point right and slightly up. From
    // (-20, 448) its 640 px end reaches about x 618, y 403, past the right edge at 586, so the
    // strip crosses the whole width.
    p.translate(-20, 448);
    p.rotate(-94);
    FilmStrip(p, 70, 640, 72);
    p.restore();

    p.setPen(QColor(215, 235, 250, 70));
    p.setFont(Font(12, false, QStringLiteral("DejaVu Sans Mono")));
    // The same subtitle text, first in the numbered SubRip layout and then in the {start}{end}
    // frame form; the 24 px gap before the last line separates the two.
    p.drawText(QPointF(36, 300), QStringLiteral("1"));
    p.drawText(QPointF(36, 316), QStringLiteral("00:00:01,000 --> 00:00:04,000"));
    p.drawText(QPointF(36, 332), QStringLiteral("Jó szórakozást!"));
    p.drawText(QPointF(36, 356), QStringLiteral("{25}{100}Jó szórakozást!"));
    return image;
}

// A glossy disc of 65 x 65 with a white sign drawn by sign().
QImage GlossyDisc(const QColor& base, const std::function<void(QPainter&)>& sign)
{
    QImage image = Canvas(65, 65, true);
    QPainter p(&image);
    Smooth(p);
    const QPointF centre(32.5, 32.5);
    const qreal radius = 29;
    // The shadow is offset 1.5 right and 2.5 down. Inside 85 percent of its radius (27.2 of 32) it
    // takes the first stop's alpha of 90, and it fades to nothing at the rim.
    QRadialGradient shadow(centre + QPointF(1.5, 2.5), radius + 3);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(1.5, 2.5), radius + 3, radius + 3);

    // The focal point sits up and to the left of the centre, so the body is brightest there and
    // darkens towards the lower-right rim.
    QRadialGradient body(centre + QPointF(-6, -8), radius * 1.35, centre + QPointF(-8, -12));
    body.setColorAt(0, base.lighter(165));
    body.setColorAt(0.55, base);
    body.setColorAt(1, base.darker(190));
    p.setBrush(body);
    p.setPen(QPen(base.darker(230), 1.2));
    p.drawEllipse(centre, radius, radius);

    // The sign is drawn after the body but before the gloss, so the gloss highlight also lies over
    // the sign's upper part.
    sign(p);

    // A white highlight over the upper half of the disc, from x 13 to 52 and y 5 to 31, fading
    // from nearly opaque at y 4 to almost clear at y 34.
    QLinearGradient gloss(QPointF(0, 4), QPointF(0, 34));
    gloss.setColorAt(0, QColor(255, 255, 255, 190));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(13, 5, 39, 26));
    return image;
}

void WhiteSign(QPainter& p, const QPainterPath& path)
{
    p.setPen(QPen(QColor(0, 0, 0, 60), 2));
    p.setBrush(Qt::NoBrush);
    // A faint dark stroke offset 0.8 right and 1.2 down. The white fill drawn next covers all of
    // it except the edge that peeks out below and to the right.
    p.drawPath(path.translated(0.8, 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(path);
}

QImage InfoSign()
{
    return GlossyDisc(QColor(34, 110, 210), [](QPainter& p) {
        QPainterPath path;
        // Dot, stem, top serif and foot overlap. A QPainterPath fills with the odd-even rule by
        // default, so overlaps would show as holes. simplified() merges them into one outline
        // before drawing.
        path.addEllipse(QPointF(32.5, 17.5), 4.6, 4.6);
        path.addRoundedRect(QRectF(28.3, 25.5, 8.4, 23), 2.5, 2.5);
        path.addRoundedRect(QRectF(24.5, 25.5, 8, 4.2), 1.5, 1.5);
        path.addRoundedRect(QRectF(24.5, 45.5, 16, 4.5), 1.5, 1.5);
        WhiteSign(p, path.simplified());
    });
}

QImage QuestionSign()
{
    return GlossyDisc(QColor(46, 150, 66), [](QPainter& p) {
        QPainterPath path;
        const QFont font = Font(38, true);
        const QString mark = QStringLiteral("?");
        // The tight bounding box is measured from the baseline origin. Subtracting its centre puts
        // the glyph's centre at (32.5, 33.5), one pixel below the disc's centre.
        const QRectF box = QFontMetricsF(font).tightBoundingRect(mark);
        path.addText(QPointF(32.5 - box.center().x(), 33.5 - box.center().y()), font, mark);
        WhiteSign(p, path);
    });
}

QImage ErrorSign()
{
    return GlossyDisc(QColor(206, 46, 38), [](QPainter& p) {
        QPainterPath path;
        // A bar tapering from 10 px wide at y 13 to 5 px at y 38. The dot below starts at y 46 -
        // 4.6 = 41.4, so the two never overlap and need no simplified().
        path.moveTo(27.5, 13);
        path.lineTo(37.5, 13);
        path.lineTo(35, 38);
        path.lineTo(30, 38);
        path.closeSubpath();
        path.addEllipse(QPointF(32.5, 46), 4.6, 4.6);
        WhiteSign(p, path);
    });
}

// Gives each glyph a transparent canvas of the given size with smoothing on; draw paints in the
// canvas's own pixel coordinates.
QImage Glyph(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image = Canvas(width, height, true);
    QPainter p(&image);
    Smooth(p);
    draw(p);
    return image;
}

void Sheet(QPainter& p, const QRectF& r, const QColor& paper)
{
    // A page with its top-right corner folded in by 35 percent of the width. For a 12 px wide page
    // the fold is 4.2 px, and the corner triangle is shaded darker.
    const qreal fold = r.width() * 0.35;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(QColor(70, 80, 95), 1));
    p.setBrush(paper);
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(paper.darker(125));
    p.drawPath(corner);
    p.setPen(QPen(QColor(120, 140, 165), 1));
    for (qreal y = r.top() + fold + 2.5; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

QImage OpenGlyph()
{
    return Glyph(20, 20, [](QPainter& p) {
        // Coordinates ending in .5 put 1 px pens on pixel centres, so edges stay one pixel wide
        // and crisp.
        p.setPen(QPen(QColor(130, 90, 10), 1));
        p.setBrush(QColor(228, 176, 52));
        QPainterPath back;
        back.moveTo(1.5, 4.5);
        back.lineTo(7, 4.5);
        back.lineTo(8.5, 6.5);
        back.lineTo(16.5, 6.5);
        back.lineTo(16.5, 16.5);
        back.lineTo(1.5, 16.5);
        back.closeSubpath();
        p.drawPath(back);
        // The white paper is drawn after the folder's back and before the front flap, which starts
        // at y 9.5 and hides the paper's lower part.
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(4.5, 3.5, 10, 8));
        QLinearGradient front(QPointF(0, 9), QPointF(0, 17));
        front.setColorAt(0, QColor(255, 222, 120));
        front.setColorAt(1, QColor(238, 180, 50));
        p.setBrush(front);
        QPainterPath flap;
        flap.moveTo(4.5, 9.5);
        flap.lineTo(19, 9.5);
        flap.lineTo(16.5, 16.5);
        flap.lineTo(1.5, 16.5);
        flap.closeSubpath();
        p.drawPath(flap);
    });
}

QImage NewGlyph()
{
    return Glyph(20, 20, [](QPainter& p) {
        Sheet(p, QRectF(3.5, 1.5, 12, 16), QColor(255, 255, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 40));
        QPainterPath star;
        for (int i = 0; i < 8; ++i) {
            // Eight points, 45 degrees apart, alternating between radius 4.2 and 1.6, make a
            // four-pointed star. Point 0 lies straight above the centre (15.5, 4.5), near the
            // sheet's folded corner.
            const qreal radius = (i % 2 == 0) ? 4.2 : 1.6;
            const qreal angle = i * 3.14159265 / 4;
            const QPointF point(15.5 + radius * std::sin(angle), 4.5 - radius * std::cos(angle));
            i == 0 ? star.moveTo(point) : star.lineTo(point);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(170, 110, 0), 0.8));
        p.drawPath(star);
    });
}

QImage TranslateGlyph()
{
    return Glyph(20, 20, [](QPainter& p) {
        Sheet(p, QRectF(1.5, 1.5, 11, 13), QColor(225, 238, 255));
        // The second sheet is drawn later, so it lies over the first, shifted 6 right and 4 down.
        Sheet(p, QRectF(7.5, 5.5, 11, 13), QColor(255, 255, 240));
        p.setPen(QPen(QColor(30, 120, 50), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // An arrow along y 17.5 with its tip at x 6.8, pointing right, below the first sheet.
        p.drawLine(QPointF(2.5, 17.5), QPointF(6.5, 17.5));
        p.drawLine(QPointF(5, 15.5), QPointF(6.8, 17.5));
        p.drawLine(QPointF(5, 19.3), QPointF(6.8, 17.5));
    });
}

QImage ExitGlyph()
{
    return Glyph(40, 40, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QRectF(4, 34, 32, 5));
        QLinearGradient light(QPointF(0, 4), QPointF(0, 36));
        light.setColorAt(0, QColor(255, 246, 200));
        light.setColorAt(1, QColor(255, 205, 90));
        p.setBrush(light);
        p.setPen(QPen(QColor(70, 42, 20), 2));
        p.drawRect(QRectF(11, 4, 20, 32));
        QPainterPath leaf;
        // The open door leaf is a quadrilateral hinged on the frame's left edge (x 11) and swung
        // out to x 3.
        leaf.moveTo(11, 4);
        leaf.lineTo(3, 8);
        leaf.lineTo(3, 34);
        leaf.lineTo(11, 36);
        leaf.closeSubpath();
        QLinearGradient wood(QPointF(3, 0), QPointF(11, 0));
        wood.setColorAt(0, QColor(166, 102, 52));
        wood.setColorAt(1, QColor(120, 70, 32));
        p.setBrush(wood);
        p.setPen(QPen(QColor(70, 42, 20), 1.2));
        p.drawPath(leaf);
        p.setBrush(QColor(250, 210, 80));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(5.6, 21), 1.3, 1.6);
        p.setPen(QPen(QColor(30, 130, 60), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A green arrow from inside the doorway to its tip at x 36, pointing out of the door.
        p.drawLine(QPointF(17, 20), QPointF(36, 20));
        p.drawLine(QPointF(31, 15), QPointF(36, 20));
        p.drawLine(QPointF(31, 25), QPointF(36, 20));
    });
}

void Rows(QPainter& p, const QRectF& area, int count, int marked, const QColor& mark)
{
    // The area is split into count rows of equal height; for example, 15 px and three rows give 5
    // px each. Only the row at index marked gets the mark colour, and a value outside 0 to count -
    // 1 marks none.
    const qreal height = area.height() / count;
    for (int row = 0; row < count; ++row) {
        const QRectF r(area.left(), area.top() + row * height, area.width(), height);
        p.setPen(QPen(QColor(90, 100, 115), 1));
        p.setBrush(row == marked ? mark : QColor(250, 250, 252));
        p.drawRect(r);
        p.drawLine(QPointF(r.left() + 4, r.top()), QPointF(r.left() + 4, r.bottom()));
    }
}

void PlusSign(QPainter& p, const QPointF& at, const QColor& colour)
{
    // A darker, thicker stroke first, then a thinner stroke of the colour on top, so the plus gets
    // a dark rim. Each arm reaches 3.5 px from the centre.
    p.setPen(QPen(colour.darker(150), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at - QPointF(3.5, 0), at + QPointF(3.5, 0));
    p.drawLine(at - QPointF(0, 3.5), at + QPointF(0, 3.5));
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at - QPointF(3.5, 0), at + QPointF(3.5, 0));
    p.drawLine(at - QPointF(0, 3.5), at + QPointF(0, 3.5));
}

QImage AddRowGlyph()
{
    return Glyph(20, 20, [](QPainter& p) {
        Rows(p, QRectF(1.5, 1.5, 14, 15), 3, 2, QColor(190, 235, 190));
        // The last of the three rows is marked, and the plus overlaps the lower-right corner of
        // the rows.
        PlusSign(p, QPointF(15, 15), QColor(40, 170, 60));
    });
}

QImage InsertRowGlyph()
{
    return Glyph(10, 20, [](QPainter& p) {
        p.setPen(QPen(QColor(90, 100, 115), 1));
        p.setBrush(QColor(190, 235, 190));
        // A single marked row in the middle (y 7.5 to 12.5), with a triangle pointing up above it
        // and one pointing down below it.
        p.drawRect(QRectF(1.5, 7.5, 7, 5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 110, 200));
        p.drawPolygon(QPolygonF({QPointF(5, 0.5), QPointF(9, 5.5), QPointF(1, 5.5)}));
        p.drawPolygon(QPolygonF({QPointF(5, 19.5), QPointF(9, 14.5), QPointF(1, 14.5)}));
    });
}

QImage DeleteRowGlyph()
{
    return Glyph(20, 20, [](QPainter& p) {
        // The middle row is marked. The red cross is drawn in two passes like PlusSign: a thicker
        // dark stroke first, then a thinner bright one.
        Rows(p, QRectF(1.5, 1.5, 14, 15), 3, 1, QColor(250, 190, 180));
        p.setPen(QPen(QColor(120, 10, 10), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(18, 18));
        p.drawLine(QPointF(18, 12), QPointF(12, 18));
        p.setPen(QPen(QColor(225, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 12), QPointF(18, 18));
        p.drawLine(QPointF(18, 12), QPointF(12, 18));
    });
}

QImage SearchGlyph()
{
    return Glyph(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(60, 40, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
        // The handle is drawn before the lens, so the lens covers its inner end.
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        // The lens gradient is centred up and to the left of the lens centre (6.5, 6.5), which
        // lightens that side.
        QRadialGradient glass(QPointF(5.5, 5), 6);
        glass.setColorAt(0, QColor(235, 248, 255));
        glass.setColorAt(1, QColor(150, 200, 235));
        p.setBrush(glass);
        p.setPen(QPen(QColor(50, 70, 100), 1.6));
        p.drawEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
    });
}

QImage ShiftGlyph()
{
    return Glyph(16, 16, [](QPainter& p) {
        p.setBrush(QColor(255, 255, 255));
        p.setPen(QPen(QColor(40, 60, 90), 1.2));
        // A white clock face with two hands from the centre, one up and one to the right, and a
        // green arrow pointing right at the top right.
        p.drawEllipse(QPointF(6.5, 8), 5.5, 5.5);
        p.setPen(QPen(QColor(40, 60, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6.5, 8), QPointF(6.5, 4.5));
        p.drawLine(QPointF(6.5, 8), QPointF(9, 8));
        p.setPen(QPen(QColor(30, 140, 60), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(11, 3), QPointF(15, 3));
        p.drawLine(QPointF(13, 1.2), QPointF(15, 3));
        p.drawLine(QPointF(13, 4.8), QPointF(15, 3));
    });
}

// A piece of film time line with a mark: a green start bracket, a red end
// bracket, or both with the play head between them.
void TimeLine(QPainter& p, qreal width)
{
    p.setPen(QPen(QColor(60, 60, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1, 12.5), QPointF(width - 1, 12.5));
    // Ticks every 4 px from x = 3 while x < width - 1: three ticks at width 16 (3, 7, 11) and
    // seven at width 32.
    for (qreal x = 3; x < width - 1; x += 4)
        p.drawLine(QPointF(x, 11), QPointF(x, 14));
}

void Bracket(QPainter& p, qreal x, bool start)
{
    const QColor colour = start ? QColor(30, 150, 60) : QColor(205, 40, 35);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A start bracket's ends hook 3 px to the right and an end bracket's 3 px to the left. Square
    // caps and a miter join keep the corners sharp.
    const qreal hook = start ? 3 : -3;
    p.drawPolyline(QPolygonF({QPointF(x + hook, 2), QPointF(x, 2), QPointF(x, 14), QPointF(x + hook, 14)}));
}

QImage FilmStartGlyph()
{
    return Glyph(16, 16, [](QPainter& p) {
        TimeLine(p, 16);
        Bracket(p, 6, true);
    });
}

QImage FilmEndGlyph()
{
    return Glyph(16, 16, [](QPainter& p) {
        TimeLine(p, 16);
        Bracket(p, 10, false);
    });
}

QImage FilmEndStartGlyph()
{
    return Glyph(32, 16, [](QPainter& p) {
        TimeLine(p, 32);
        // The end bracket at x 13 opens left and the start bracket at x 19 opens right, leaving a
        // 6 px gap between them.
        Bracket(p, 13, false);
        Bracket(p, 19, true);
    });
}

bool Write(const QDir& folder, const QString& name, const QImage& image)
{
    const QString path = folder.filePath(name);
    QImageWriter writer(path);
    // The format comes from the file name's suffix: ".jpg" gives JPEG at quality 92, and any other
    // name is written as PNG.
    if (name.endsWith(QLatin1String(".jpg"))) {
        writer.setFormat("jpeg");
        writer.setQuality(92);
    } else {
        writer.setFormat("png");
    }
    // On failure the path and the writer's message go to stderr. On success the path and pixel
    // size go to stdout.
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform lets the tool run without a display; a platform already set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication has to exist before fonts and text can be used for drawing.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        // Exit code 2 marks wrong usage, and 1 a folder or write failure.
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder and any missing parents, and also succeeds when it already
    // exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // These names match the ones PicturePath looks up under ":/pictures/". All pictures are
    // rendered here, before any is written.
    const std::pair<const char*, QImage> pictures[] = {
        {"mainmenu.jpg", MainMenuBackground()},
        {"about.jpg", AboutBackground()},
        {"info.png", InfoSign()},
        {"question.png", QuestionSign()},
        {"error.png", ErrorSign()},
        {"open.png", OpenGlyph()},
        {"new.png", NewGlyph()},
        {"translate.png", TranslateGlyph()},
        {"exit.png", ExitGlyph()},
        {"addrow.png", AddRowGlyph()},
        {"insertrow.png", InsertRowGlyph()},
        {"deleterow.png", DeleteRowGlyph()},
        {"search.png", SearchGlyph()},
        {"shift.png", ShiftGlyph()},
        {"filmstart.png", FilmStartGlyph()},
        {"filmend.png", FilmEndGlyph()},
        {"filmendstart.png", FilmEndStartGlyph()},
    };
    bool ok = true;
    for (const auto& [name, image] : pictures)
        ok = Write(folder, QString::fromLatin1(name), image) && ok;
    return ok ? 0 : 1;
}
