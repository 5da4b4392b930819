#pragma once

#include "subtitle/filetext.h"
#include "subtitle/reader.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QString>

namespace sarvo {

/// Both writers write every stored row, whatever the grid's filter shows.
///
/// The file text of the time-based notation: rows without a start or an end
/// are left out and take no number; lines end with CR LF; the last row's last
/// line has none unless its text is empty or ends with "|". Without timing
/// lines (the check box beside the writer options) only numbers and texts
/// are written.
QString TimeFileText(const RowTable& table, int textField, bool timingLines,
                     ProgressSink* progress = nullptr);

/// The file text of the frame-based notation: {start}{end}text per row, CR LF
/// after every line but the last row's.
QString FrameFileText(const RowTable& table, int textField, ProgressSink* progress = nullptr);

/// The path the time-based writer uses without timing lines: the target's
/// digit ("1" or "2") before the last four characters (film.srt -> film1.srt).
QString NumberedPath(const QString& path, SubtitleTarget target);

struct WriteResult {
    bool ok = false;
    /// The file that was (or was to be) written.
    QString path;
    QString error;
};

/// Writes the rows in the time-based notation (Szoveg for the main subtitle,
/// Szoveg2 for the second). The table ends on its first row and, after a
/// successful write, its change log is merged.
WriteResult WriteTimeFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                          bool timingLines, ProgressSink* progress = nullptr);

/// Writes the rows in the frame-based notation. The table ends on its first
/// row; the change log is kept.
WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                           ProgressSink* progress = nullptr);

/// "Írásvédett file!" for a failed write of the named file.
Message WriteFailedMessage(const QString& fileName);

} // namespace sarvo
