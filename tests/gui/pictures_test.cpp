/*
 * Checks each listed picture: LoadPicture must give its stated size, and the file's bytes must
 * agree with IsJpegPicture, decoding through DecodeJpeg to that size without alpha, or else
 * failing DecodeJpeg and carrying alpha with a transparent top-left pixel.
 */
#include "platform/jpeg.h"
#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <QFile>

namespace sarvo {
namespace {

TEST(Pictures, EveryPictureLoadsWithItsSize)
{
    struct Case {
        Picture picture;
        QSize size;
    };
    // QSize takes width first, so GlyphInsertRow is 10 wide by 20 high.
    const Case cases[] = {
        {Picture::MainMenuBackground, {265, 321}},
        {Picture::AboutBackground, {586, 473}},
        {Picture::Info, {65, 65}},
        {Picture::Question, {65, 65}},
        {Picture::Error, {65, 65}},
        {Picture::GlyphOpen, {20, 20}},
        {Picture::GlyphNew, {20, 20}},
        {Picture::GlyphTranslate, {20, 20}},
        {Picture::GlyphExit, {40, 40}},
        {Picture::GlyphAddRow, {20, 20}},
        {Picture::GlyphInsertRow, {10, 20}},
        {Picture::GlyphDeleteRow, {20, 20}},
        {Picture::GlyphSearch, {16, 16}},
        {Picture::GlyphShift, {16, 16}},
        {Picture::GlyphFilmStart, {16, 16}},
        {Picture::GlyphFilmEnd, {16, 16}},
        {Picture::GlyphFilmEndStart, {32, 16}},
    };
    for (const Case& c : cases) {
        // Failures name the picture's path, not its index.
        SCOPED_TRACE(PicturePath(c.picture).toStdString());
        const QPixmap pixmap = LoadPicture(c.picture);
        EXPECT_EQ(pixmap.size(), c.size);

        QFile file(PicturePath(c.picture));
        // ASSERT ends the whole test here, leaving later pictures unchecked, since there would be
        // no bytes to decode.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const QImage decoded = DecodeJpeg(data);
        if (IsJpegPicture(c.picture)) {
            EXPECT_EQ(decoded.size(), c.size) << "JPEG pictures go through DecodeJpeg";
            EXPECT_FALSE(pixmap.hasAlpha());
        } else {
            EXPECT_TRUE(decoded.isNull()) << "a PNG is no JPEG";
            EXPECT_TRUE(pixmap.hasAlpha());
            // Decodes the raw bytes rather than the pixmap, so the corner check sees the file
            // itself.
            EXPECT_EQ(QImage::fromData(data).pixelColor(0, 0).alpha(), 0) << "corners are transparent";
        }
    }
}

} // namespace
} // namespace sarvo
