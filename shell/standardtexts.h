#pragma once

namespace sarvo {

/// Makes the windows and menus Qt draws itself (the text boxes' right-click
/// menus, the standard boxes and their buttons) speak Hungarian: loads Qt's
/// own Hungarian translation (qtbase_hu.qm, Debian package
/// qt6-translations-l10n) from Qt's translations folder. Installed once on
/// the application; further calls do nothing. Without the file the texts
/// stay Qt's English ones.
void UseHungarianStandardTexts();

} // namespace sarvo
