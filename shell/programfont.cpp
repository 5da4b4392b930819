/*
 * Builds the program's fonts from one family in pixel sizes, which do not follow the screen's dots
 * per inch.
 */
#include "shell/programfont.h"

#include <QApplication>

namespace sarvo {

QFont ProgramFont()
{
    QFont font{QString::fromLatin1(kProgramFontFamily)};
    font.setPixelSize(10);
    return font;
}

QFont TextBoxFont()
{
    QFont font{QString::fromLatin1(kProgramFontFamily)};
    font.setPixelSize(16);
    return font;
}

void UseProgramFont()
{
    QApplication::setFont(ProgramFont());
}

} // namespace sarvo
