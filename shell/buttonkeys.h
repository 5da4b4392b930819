#pragma once

namespace sarvo {

/// Makes Enter press the focused push button in every window of the
/// program, as Space does: the windows were laid out for that habit, while
/// Qt presses a button on Enter only inside a dialog and only when it is an
/// auto-default one. Installed once on the application; further calls do
/// nothing.
void InstallEnterPressesButtons();

} // namespace sarvo
