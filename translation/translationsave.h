#pragma once

#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"
#include "subtitle/writer.h"

#include <QString>

namespace sarvo {

// Checking and writing one side of the translation workbench. The writers
// give back the shape the loaders read: a table loaded and written unchanged
// reads back row for row.

/// The time-based file text of a side: a fully empty row is a blank line; a
/// row with a start and an end is an entry (its number counted from 1, the
/// timing line, then its text as stored, "|" included); any other row is its
/// text line when it has one. An entry that does not follow a blank line
/// gets one before it, unless it is the first thing written, so that an
/// entry inserted among others still reads back as an entry. Every line ends
/// with CR LF.
QString TranslationTimeText(const RowTable& table, ProgressSink* progress = nullptr);

/// The frame-based file text of a side: "{start}{end}text" for every row,
/// empty values included, every line ending with CR LF.
QString TranslationFrameText(const RowTable& table, ProgressSink* progress = nullptr);

/// Checks every row's start and end for the notation ("Time": rows without
/// both values pass, others go through ValidateTimePair; otherwise both
/// values are required and go through ValidateFramePair). The first failing
/// row's message; nullopt when all rows pass.
Refusal CheckTranslationSide(const RowTable& table, QStringView notation);

/// The box of a check that found every row in order.
Message CheckPassedMessage();

/// Writes a side to a file in its notation ("Time" or "Frame"). The file is
/// replaced only once it is written whole. When a row holds a character the
/// code page lacks, confirm (if given) decides whether the file is written
/// with substitutes, as in the editor's save; the result names the rows
/// either way. ok is false with the error on a failed write (refused after
/// a "no"); a notation other than those two writes nothing.
WriteResult WriteTranslationFile(const RowTable& table, QStringView notation, const QString& path,
                                 ProgressSink* progress = nullptr, const ConfirmUnencodable& confirm = {});

/// The box after a side was written.
Message SideSavedMessage();

} // namespace sarvo
