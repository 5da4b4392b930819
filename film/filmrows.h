#pragma once

#include "platform/rowtable.h"
#include "subtitle/validation.h"

#include <QString>

namespace sarvo {

// Start and end values taken from the film, stored into the editor's table.
// Each stores one row: one change-log entry. Without rows nothing changes.
// A value is stored only when the row can take it (CheckRowValues): within
// the values a row holds, and an end not before the row's start where the
// row was in order. A start is not compared with the end: the end is taken
// from the film after it, so a start later than the row's old end is how a
// row is timed anew. A refused value changes nothing and `refusal` gets the
// box naming the row.

/// The current row's start; false without rows or when refused.
bool StoreFilmStart(RowTable& table, const QString& value, Message* refusal = nullptr);
/// The current row's end; false without rows or when refused.
bool StoreFilmEnd(RowTable& table, const QString& value, Message* refusal = nullptr);
/// The current row's end, and the same value as the next row's start; on
/// the last row (or without rows) a row is appended for that start. Returns
/// the record number of the row whose start was set, 0 when refused.
int StoreEndAndNextStart(RowTable& table, const QString& value, Message* refusal = nullptr);

} // namespace sarvo
