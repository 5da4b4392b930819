#pragma once

#include <QString>
#include <QStringList>

namespace sarvo {

/// Whether a screen holds the 1024x768 layout whole: at least 1024 wide and
/// 768 high.
bool ScreenHolds1024Layout(int width, int height);

/// The program resolution for a screen: the largest layout it holds whole,
/// "1024x768" from 1024 x 768, "800x600" from 800 x 600, "kicsi" for a
/// screen narrower than 800 or lower than 600. A wide screen too low for a
/// layout (1024 x 600) gets the smaller one.
QString ScreenModeFor(int width, int height);

/// Whether the program resolution takes the 1024x768 layouts. The editor and
/// the translation window open in the layout of the resolution as it stands,
/// whichever window last chose it, and their "Felbontás" menus mark that
/// layout: its item is the disabled one. Every mode but "1024x768" takes the
/// 800x600 layouts.
bool UsesLayout1024(const QString& screenMode);

/// The command-line subtitle: the first and the second argument after the
/// program's name joined without a separator (a missing one is empty).
QString StartFileFrom(const QStringList& arguments);

/// True when the file's extension (from its last "."), in any case, is
/// ".srt" or ".sub".
bool IsSubtitleStartFile(const QString& path);

/// The folder of the command-line subtitle, absolute and ending in "/": a
/// name given relative to the current folder is found from there.
QString StartFileDir(const QString& path);

/// Outcome of the start-up look for the table engine's file.
struct MidasCheck {
    int present = 0; ///< 1 when System32/midas.dll is there (found or copied)
    QString message; ///< the plain message to show, empty when present
};

/// Looks for windowsDir/System32/midas.dll; when it is missing and
/// currentDir holds a midas.dll, copies it there and looks again. The file is
/// only looked for and copied, never loaded.
MidasCheck CheckMidas(const QString& windowsDir, const QString& currentDir);

} // namespace sarvo
