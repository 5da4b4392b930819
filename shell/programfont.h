#pragma once

#include <QFont>

namespace sarvo {

/// The family every window is drawn in: DejaVu Sans Condensed (Debian package
/// fonts-dejavu-extra). The windows' pixel positions were drawn for a small
/// screen sans-serif; this narrow family with a tall x-height keeps every
/// caption whole in them and stays legible at small sizes.
inline constexpr const char* kProgramFontFamily = "DejaVu Sans Condensed";

/// The program's font: kProgramFontFamily at 10 pixels.
QFont ProgramFont();

/// The font of the row-text boxes: the program's family at 16 pixels, the
/// largest size at which a line of 37 letters, capitals and digits included,
/// fits the boxes' 361-pixel width without scrolling sideways.
QFont TextBoxFont();

/// Makes ProgramFont() the application's default font; called once at start,
/// before any window is made.
void UseProgramFont();

} // namespace sarvo
