#pragma once

namespace sarvo {

/// Keeps a window that blocks others from being lost: a modal window (the
/// message box, the list window, every modal dialog and plain message) that
/// the window manager minimises while another window of the program is shown
/// comes back at once, with the windows it belongs to where the window
/// manager minimised them too, so the window it blocks never waits for a
/// window that no click reaches. Installed once on the application; further
/// calls do nothing.
void KeepBlockingWindowsInSight();

} // namespace sarvo
