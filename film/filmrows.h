#pragma once

#include "platform/rowtable.h"

#include <QString>

namespace sarvo {

// Start and end values taken from the film, stored into the editor's table.
// Each stores one row: one change-log entry. Without rows nothing changes.

/// The current row's start; false without rows.
bool StoreFilmStart(RowTable& table, const QString& value);
/// The current row's end; false without rows.
bool StoreFilmEnd(RowTable& table, const QString& value);
/// The current row's end, and the same value as the next row's start; on
/// the last row (or without rows) a row is appended for that start. Returns
/// the record number of the row whose start was set.
int StoreEndAndNextStart(RowTable& table, const QString& value);

} // namespace sarvo
