#pragma once

#include <QString>

namespace sarvo {

/// The program's Windows directory: the WINDIR environment variable when it
/// is set, otherwise the folder "Windows" beside the program.
QString GetWindowsDir();

/// True when path names an ordinary file: it exists, it is not a directory
/// and its name does not start with a dot (a hidden file does not count).
bool IsOrdinaryFile(const QString& path);

/// Copies a file, replacing the target when it exists. The copy is written
/// beside the target first and renamed over it, so a failed copy leaves the
/// old target as it was.
bool CopyFileReplacing(const QString& from, const QString& to);

} // namespace sarvo
