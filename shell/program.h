#pragma once

namespace sarvo {

/// Creates every window once, in the program's order; the main menu's
/// start-up checks run as it is created.
void CreateWindows();

/// Destroys the windows made by CreateWindows.
void DestroyWindows();

/// The program: sets up the application, creates the windows, shows the
/// main menu and runs until the main menu closes.
int RunProgram(int argc, char* argv[]);

} // namespace sarvo
