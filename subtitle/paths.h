#pragma once

#include <QString>

namespace sarvo {

/// Everything after the last "/" (the bare file name); a path without "/"
/// stays unchanged.
QString StripDirectory(const QString& path);

/// Everything up to and including the last "/" (the directory with its
/// separator); a path without "/" stays unchanged.
QString StripFileName(const QString& path);

} // namespace sarvo
