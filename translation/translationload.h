#pragma once

#include "subtitle/filetext.h"
#include "subtitle/formats.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sarvo {

// The loaders of the translation workbench. They read the same three
// notations as the editor's reader but keep the file's shape: one row per
// text line of a time-based entry (further lines with empty times, a blank
// line as a fully empty row), one row per frame-based line, and one row per
// SubViewer-style cue followed by an empty row. Nothing is repaired and no
// text is cut.

/// Which table of the workbench a load fills: the parsers of the two sides
/// differ in one place (a SubViewer-style cue without text).
enum class TranslationSide { Original, Translated };

struct TranslationLoadResult {
    /// The file could not be opened or read: file.error says why and the
    /// table is left empty.
    FileResult file;
    /// The notation found; None when no line of the file classified.
    FormatCode format = FormatCode::None;
    /// "Time" or "Frame" when a notation was found.
    QString notation;
    /// The load stopped at a line it could not take; the rows before it stay.
    bool stoppedEarly = false;
    /// The second line of the box of a time-based file that stopped early.
    QString fatalText;
    /// The box to show afterwards (stopped early, nothing recognised); none
    /// for a clean load.
    std::optional<Message> message;
    /// The rows of the side that hold characters the code page has no place
    /// for (a UTF-8 file's), listed as the editor's reader lists them; a
    /// save could write those characters only as substitutes.
    QList<QStringList> problems;
};

/// Loads a file into one side's table, which is emptied first. With a mirror
/// (a project without a translated file) every row appended to the side is
/// also appended to the mirror with the same start and end and an empty
/// text; the mirror is emptied first too. Fully empty rows at the end of
/// both tables are removed. The tables end on their first row.
TranslationLoadResult LoadTranslationFile(const QString& path, SubtitleRows& side, TranslationSide which,
                                          SubtitleRows* mirror = nullptr, ProgressSink* progress = nullptr);

/// The same over a file's bytes held in memory.
TranslationLoadResult LoadTranslationData(const QByteArray& bytes, SubtitleRows& side, TranslationSide which,
                                          SubtitleRows* mirror = nullptr, ProgressSink* progress = nullptr);

/// The box of a file of which no line classified.
Message UnrecognisedTranslationMessage();

/// Removes fully empty rows from the end of a table.
void TrimEmptyTail(RowTable& table);

} // namespace sarvo
