/*
 * Maps each Picture to a file in the Qt resource folder ":/pictures/" and loads it. The two
 * backgrounds go through DecodeJpeg, and every other picture goes through Qt's PNG reader.
 * LoadPicture takes its path from PicturePath and its decoder from IsJpegPicture, so a new picture
 * needs a case in PicturePath, and one in IsJpegPicture as well when it is a JPEG.
 */
#include "resources/pictures.h"

#include "platform/jpeg.h"

#include <QFile>
#include <QImage>

namespace sarvo {

QString PicturePath(Picture picture)
{
    const char* name = "";
    switch (picture) {
    case Picture::MainMenuBackground:
        name = "mainmenu.jpg";
        break;
    case Picture::AboutBackground:
        name = "about.jpg";
        break;
    case Picture::Info:
        name = "info.png";
        break;
    case Picture::Question:
        name = "question.png";
        break;
    case Picture::Error:
        name = "error.png";
        break;
    case Picture::GlyphOpen:
        name = "open.png";
        break;
    case Picture::GlyphNew:
        name = "new.png";
        break;
    case Picture::GlyphTranslate:
        name = "translate.png";
        break;
    case Picture::GlyphExit:
        name = "exit.png";
        break;
    case Picture::GlyphAddRow:
        name = "addrow.png";
        break;
    case Picture::GlyphInsertRow:
        name = "insertrow.png";
        break;
    case Picture::GlyphDeleteRow:
        name = "deleterow.png";
        break;
    case Picture::GlyphSearch:
        name = "search.png";
        break;
    case Picture::GlyphShift:
        name = "shift.png";
        break;
    case Picture::GlyphFilmStart:
        name = "filmstart.png";
        break;
    case Picture::GlyphFilmEnd:
        name = "filmend.png";
        break;
    case Picture::GlyphFilmEndStart:
        name = "filmendstart.png";
        break;
    }
    // Appends the file name to the resource prefix; for example, Picture::Info gives
    // ":/pictures/info.png".
    return QStringLiteral(":/pictures/") + QLatin1String(name);
}

bool IsJpegPicture(Picture picture)
{
    return picture == Picture::MainMenuBackground || picture == Picture::AboutBackground;
}

QPixmap LoadPicture(Picture picture)
{
    QFile file(PicturePath(picture));
    // A resource that cannot be opened gives an empty pixmap at once.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    // The PNG format is passed to fromData explicitly rather than guessed from the bytes.
    QImage image = IsJpegPicture(picture) ? DecodeJpeg(data) : QImage::fromData(data, "PNG");
    return QPixmap::fromImage(std::move(image));
}

} // namespace sarvo
