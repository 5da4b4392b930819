#pragma once

#include "shell/listwindows.h"

#include <QStringList>

namespace sarvo {

// The editing tools' way to the change list: a run replaces what the list
// holds, and the list window shows it under the run's caption.

/// Empties the change list and fills it with a run's lines.
void SetToolList(const QStringList& lines);

/// Shows the change list under the caption of a use, without its labels.
void ShowToolList(ListUse use);

} // namespace sarvo
