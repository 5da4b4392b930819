#pragma once

#include "subtitle/validation.h"

#include <QString>

namespace sarvo {

/// The box for a subtitle file that could not be opened or read: it names
/// the file and says, in the program's language, what stood in the way
/// (missing, a folder, not a plain file, no permission), as far as the
/// file system tells.
Message OpenFailureMessage(const QString& path);

} // namespace sarvo
