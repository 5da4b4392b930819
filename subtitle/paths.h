#pragma once

#include <QString>

namespace sarvo {

/// Everything after the last "/" (the bare file name); a path without "/"
/// stays unchanged.
QString StripDirectory(const QString& path);

/// Everything up to and including the last "/" (the directory with its
/// separator); a path without "/" stays unchanged.
QString StripFileName(const QString& path);

/// The extension of a path's file name, from its last ".", lower-cased; empty
/// when the name has no ".".
QString FileExtension(const QString& path);

/// The extension a notation saves under: ".srt" for "Time", ".sub" otherwise.
QString NotationExtension(QStringView notation);

} // namespace sarvo
