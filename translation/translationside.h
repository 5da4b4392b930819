#pragma once

#include "platform/rowtable.h"

#include <QString>

namespace sarvo {

// Rules of the workbench's two sides that do not belong to a load or a save.

/// The record number the other grid moves to when a grid moves to recNo: the
/// same number when the other table has that many rows, else 0 (no move).
/// Costs nothing whatever the tables' sizes.
int LinkedRecNo(int recNo, int otherRowCount);

/// Whether a side holds changes not yet written: a logged change since the
/// load or the last save, or a row still being edited.
bool SideHasChanges(const RowTable& table);

/// Accepts a side's changes after it was written.
void MarkSideSaved(RowTable& table);

} // namespace sarvo
