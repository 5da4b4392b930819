/*
 * Checks DecodeJpeg against JPEG data written by Qt's own writer from flat-colour images: plain,
 * progressive and grey. Each must come back at its size as opaque Format_RGB32, with every channel
 * at the centre within 4 of the original. Empty, damaged, cut, oversized and non-JPEG data must
 * each give a null image.
 */
#include "platform/jpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImageWriter>

namespace sarvo {
namespace {

// Encodes into an in-memory buffer; a failed write is reported at once through EXPECT_TRUE, and
// whatever was written, perhaps nothing, is returned.
QByteArray Encode(const QImage& image, int quality = 90, bool progressive = false)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return data;
}

QImage Filled(int width, int height, QImage::Format format, QColor colour)
{
    QImage image(width, height, format);
    image.fill(colour);
    return image;
}

TEST(DecodeJpeg, GoodDataGivesThePicture)
{
    const QColor orange(230, 120, 30);
    struct Case {
        const char* name;
        QByteArray data;
        QSize size;
        QColor colour;
    };
    const Case cases[] = {
        {"colour", Encode(Filled(37, 21, QImage::Format_RGB32, orange)), {37, 21}, orange},
        {"progressive", Encode(Filled(64, 48, QImage::Format_RGB32, orange), 90, true), {64, 48}, orange},
        {"grey",
         Encode(Filled(16, 9, QImage::Format_Grayscale8, QColor(128, 128, 128))),
         {16, 9},
         QColor(128, 128, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = DecodeJpeg(c.data);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        // The grey case is expected to come back as RGB32 too.
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        const QColor centre = image.pixelColor(c.size.width() / 2, c.size.height() / 2);
        // The margin of 4 allows for lossy compression of a flat colour.
        EXPECT_NEAR(centre.red(), c.colour.red(), 4);
        EXPECT_NEAR(centre.green(), c.colour.green(), 4);
        EXPECT_NEAR(centre.blue(), c.colour.blue(), 4);
        EXPECT_EQ(centre.alpha(), 255);
    }
}

TEST(DecodeJpeg, BadDataGivesANullImage)
{
    // A busy pattern gives long encoded data, so cutting it to a quarter or dropping its last 40
    // bytes leaves a stream that starts right but is incomplete.
    QImage pattern(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb((x * 7) ^ (y * 13), x + y, (x * y) & 0xff));
    const QByteArray good = Encode(pattern);
    // Guards that the undamaged data decodes, so each null image below comes from its damage.
    ASSERT_FALSE(DecodeJpeg(good).isNull());

    QByteArray badMarker = good;
    badMarker[1] = '\x00';
    QByteArray hugeHeader = good;
    // The search starts at index 2, past the first two bytes.
    const qsizetype sof = hugeHeader.indexOf("\xff\xc0", 2);
    ASSERT_GT(sof, 0);
    hugeHeader[sof + 5] = '\xff'; // height 65 535 ...
    hugeHeader[sof + 6] = '\xff';
    hugeHeader[sof + 7] = '\xff'; // ... and width 65 535
    hugeHeader[sof + 8] = '\xff';

    struct Case {
        const char* name;
        QByteArray data;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(500, 'x')},
        {"start marker only", good.left(2)},
        {"headers only", good.left(good.size() / 4)},
        {"truncated", good.left(good.size() - 40)},
        {"damaged start marker", badMarker},
        {"too large", hugeHeader},
        {"png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DecodeJpeg(c.data).isNull());
    }
}

} // namespace
} // namespace sarvo
