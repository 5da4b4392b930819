#pragma once

#include "subtitle/filetext.h"
#include "subtitle/filewriter.h"
#include "subtitle/reader.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QList>
#include <QString>

#include <functional>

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

/// The rows whose written text holds characters that the code page lacks
/// (each written as 0x1A).
struct UnencodableRows {
    static constexpr int kListed = 5;
    /// How many rows.
    int count = 0;
    /// The first kListed of them, numbered from 1 in table order.
    QList<int> first;
};

/// Asked before a file with such characters replaces the target: true lets
/// it, false keeps the old file.
using ConfirmUnencodable = std::function<bool(const UnencodableRows&)>;

struct WriteResult {
    bool ok = false;
    /// The file that was (or was to be) written.
    QString path;
    QString error;
    /// The file's name or path was longer than the system allows.
    bool nameTooLong = false;
    /// The write was abandoned because confirm said no; the old file stays.
    bool refused = false;
    UnencodableRows unencodable;
};

/// Writes the rows in the time-based notation (Szoveg for the main subtitle,
/// Szoveg2 for the second). The table ends on its first row and, after a
/// successful write, its change log is merged. When some text holds a
/// character the code page lacks, confirm (if given) decides whether the
/// file is written; the result lists the rows either way.
WriteResult WriteTimeFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                          bool timingLines, ProgressSink* progress = nullptr,
                          const ConfirmUnencodable& confirm = {});

/// Writes the rows in the frame-based notation. The table ends on its first
/// row; the change log is kept. confirm as for WriteTimeFile.
WriteResult WriteFrameFile(SubtitleRows& rows, const QString& path, SubtitleTarget target,
                           ProgressSink* progress = nullptr, const ConfirmUnencodable& confirm = {});

/// "Írásvédett file!" for a failed write of the named file.
Message WriteFailedMessage(const QString& fileName);
/// The message for a failed write: a name too long for the system says so,
/// any other failure is WriteFailedMessage.
Message WriteFailedMessage(const WriteResult& result, const QString& fileName);

/// The question before characters that the code page lacks are written as
/// substitutes, naming the rows.
Message UnencodableQuestion(const UnencodableRows& rows);

} // namespace sarvo
