#pragma once

#include <QPixmap>
#include <QString>

namespace sarvo {

/// The pictures built into the programs.
enum class Picture {
    MainMenuBackground, ///< main menu, 265 x 321 JPEG
    AboutBackground,    ///< about window, 586 x 473 JPEG
    Info,               ///< message box sign "i", 65 x 65
    Question,           ///< message box sign "?", 65 x 65
    Error,              ///< message box sign "!", 65 x 65
    GlyphOpen,          ///< main menu "Megnyitás", 20 x 20
    GlyphNew,           ///< main menu "Új felirat készítése", 20 x 20
    GlyphTranslate,     ///< main menu "Fordítás", 20 x 20
    GlyphExit,          ///< main menu exit door, 40 x 40
    GlyphAddRow,        ///< editor: row at the end, 20 x 20
    GlyphInsertRow,     ///< editor: row before or after, 10 x 20
    GlyphDeleteRow,     ///< editor: delete the row, 20 x 20
    GlyphSearch,        ///< detailed search "Keresés", 16 x 16
    GlyphShift,         ///< detailed shift "Módosítás", 16 x 16
    GlyphFilmStart,     ///< film: start from the film, 16 x 16
    GlyphFilmEnd,       ///< film: end from the film, 16 x 16
    GlyphFilmEndStart,  ///< film: end and the next start, 32 x 16
};

/// The resource path of a picture (":/pictures/...").
QString PicturePath(Picture picture);

/// Whether the picture is a JPEG (decoded through DecodeJpeg) or a PNG.
bool IsJpegPicture(Picture picture);

/// Loads a picture; a null pixmap when the resource cannot be decoded.
QPixmap LoadPicture(Picture picture);

} // namespace sarvo
