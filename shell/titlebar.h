#pragma once

namespace sarvo {

/// Tells the window manager which title-bar buttons each window of the
/// program has, also when it has none. Qt names the buttons in the window's
/// Motif hints only for a window with at least one button; a title bar
/// without buttons (the message box, the list and open-file windows, the
/// tools' dialogs) goes out as "every function allowed", and a window
/// manager that follows the hints then draws close, minimise and maximise
/// buttons on it. Installed once on the application; further calls do
/// nothing. Does nothing on a platform other than X11.
void InstallTitleBarHints();

} // namespace sarvo
