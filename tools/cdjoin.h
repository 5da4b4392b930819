#pragma once

// "2 CD -> 1 CD": one subtitle out of the two files of a two-disc film. The
// first file is read into the table, the second appended, moved so that its
// first row starts at the typed start of the second disc.

#include "subtitle/formats.h"
#include "subtitle/reader.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"
#include "subtitle/values.h"

#include <QString>

#include <optional>

namespace sarvo {

/// The notation a file shows: its lines read from the start until one
/// classifies. file tells whether it could be read at all.
struct DetectedFormat {
    FileResult file;
    FormatCode code = FormatCode::None;
};
DetectedFormat DetectFileFormat(const QString& path);

// --- the choice of the two files ------------------------------------------

/// The "Duplikáció" box when a double-clicked file is already in the other
/// edit: forSecond tells which edit the file was meant for.
Message DuplicateFileMessage(bool forSecond);
/// "Csak azonos típusú file-t lehet kiválasztani!" when the two names end in
/// different characters (letter case counts); nullopt when they match.
std::optional<Message> DifferentKindMessage(const QString& first, const QString& second);
/// The notation of the two files by their names' last letters: "t" (".srt")
/// gives Time, "b" (".sub") Frame, in either letter case; nullopt when the
/// names do not agree on one.
std::optional<TimeMode> JoinNotationOfNames(const QString& first, const QString& second);
/// The notation the start of the second disc is typed in: the one both
/// files hold when they hold one (a SubViewer-style pair, often named
/// ".sub", takes a time), otherwise the one of their names
/// (JoinNotationOfNames).
std::optional<TimeMode> JoinNotationOfFiles(const QString& first, const QString& second);
/// The start value the dialog offers for a notation.
QString JoinStartPreset(TimeMode mode);
/// Check of the typed start of the second disc (as for the split).
Refusal CheckJoinStart(TimeMode mode, QStringView start);

// --- the join --------------------------------------------------------------

struct CdJoinResult {
    /// The table was refused before anything was read: refusal says why, and
    /// the table is as it was.
    std::optional<Message> refusal;
    /// The notation of both files.
    FormatCode format = FormatCode::None;
    TimeMode timing = TimeMode::Time;
    /// Problems were listed while reading either file.
    bool problemsFound = false;
    /// A read stopped at a line it could not take.
    bool stoppedEarly = false;
    /// The files (as given) whose reads stopped so: they hold more than the
    /// table, and no save may write the joined rows over them.
    QStringList partlyRead;
    /// A read failed half-way (the file changed meanwhile): the file and why.
    FileResult file{true, {}};
    QString failedPath;
};

/// "Stílushiba!": the two files are in different notations.
Message StyleMismatchMessage();

/// Joins the two files into rows, always as the main subtitle. Both files are
/// looked at first; a file that cannot be read, files in different
/// notations, or files of which neither holds a line of a known notation are
/// refused and the rows stay as they were. Otherwise the table is emptied,
/// the first file read and the second appended (moved to cd2Start). The
/// problems list and the mark counters cover the rows of both files.
CdJoinResult JoinCdFiles(const QString& first, const QString& second, const QString& cd2Start, SubtitleRows& rows,
                         const ReadSinks& sinks);

/// The same over files held in memory (the benchmark's and the tests' road).
CdJoinResult JoinCdData(const QByteArray& first, const QByteArray& second, const QString& cd2Start, SubtitleRows& rows,
                        const ReadSinks& sinks);

} // namespace sarvo
