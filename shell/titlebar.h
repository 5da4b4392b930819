#pragma once

namespace sarvo {

/// Tells the window manager which title-bar buttons each window of the
/// program has, also when it has none. Qt names the buttons of a window with
/// at least one button in both parts of its Motif hints (functions and
/// decorations); for a title bar without buttons (the message box, the list
/// and open-file windows, the tools' dialogs) it names only the functions,
/// and a window manager that draws its buttons by the decorations then draws
/// all of them. Installed once on the application; further calls do
/// nothing. Does nothing on a platform other than X11.
///
/// Some window managers draw their own set of buttons whatever the hints
/// say: openbox 3.6 draws its theme's buttons on every window and keeps the
/// hints to what the buttons do (a window of a fixed size is not maximised).
void InstallTitleBarHints();

} // namespace sarvo
