#pragma once

class QWidget;

namespace sarvo {

/// While a modal window is open (the editor over the main menu, the message
/// box, the list window, the open-file window, every modal dialog and plain
/// message) the program's shown windows are minimised and brought back as
/// one: the user's minimise of any of them (the modal window, a window it
/// blocks, or a window it owns) minimises the others with it, and they stay
/// so until the user brings one back, which brings them all back with the
/// modal window on top. The window that had the keyboard before has it
/// again (or, when that one is blocked, the modal window). Nothing comes
/// back by itself, and without a modal window a minimise is the user's
/// alone. Installed once on the application; further calls do nothing.
void MinimiseBlockedWindowsTogether();

/// Shows a window the user returns to (the main menu after the editor, the
/// new-subtitle dialog or the translation window): shown also when it was
/// hidden or minimised, on top, with the keyboard.
void ShowReturnedTo(QWidget* window);

} // namespace sarvo
