#pragma once

#include "subtitle/subtitlerow.h"

#include <QString>

#include <vector>

namespace sarvo {

// Storing the texts the editing tools make, a whole row at a time: the text
// as the row keeps it, its marks and the mark counters in step with it.

/// The values of a new row for RowTable::insertRows(): its times, its text as
/// the row keeps it (StoredRowText) and its marks, which are also counted.
std::vector<QString> NewRowValues(SubtitleRows& rows, const QString& start, const QString& end, const QString& text);

/// Stores a text (as the row keeps it) into a stored row, with its marks and
/// the counters; a non-empty end is stored too. One change-log entry.
/// Returns the text as stored.
QString StoreRowText(SubtitleRows& rows, int row, const QString& text, const QString& end = {});

} // namespace sarvo
