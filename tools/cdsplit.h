#pragma once

// "1 CD -> 2 CD": the subtitle written as two files for a film on two discs.
// The rows before the chosen row go into the first file unchanged; the
// chosen row and the rows after it go into the second, moved so that the
// chosen row starts at the typed value. The table itself is never changed.

#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"
#include "subtitle/values.h"
#include "subtitle/writer.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace sarvo {

/// The two files of a split, full paths and bare names.
struct CdPaths {
    QString cd1;
    QString cd2;
    QString cd1Name;
    QString cd2Name;
};

/// The halves' names: the subtitle's file name with " cd1" and " cd2" before
/// its extension, in the directory of its path ('film.srt' gives
/// 'film cd1.srt'). The extension is the notation's: a name whose extension
/// is the other notation's (or none) gets the notation's.
CdPaths CdSplitPaths(const QString& subtitlePath, const QString& fileName, TimeMode mode);

/// The "Eltérés!" box when the subtitle's extension belongs to the other
/// notation (".sub" while "Time", ".srt" while "Frame", any letter case);
/// nullopt when it fits.
std::optional<Message> CdExtensionMismatch(const QString& fileName, TimeMode mode);

/// The subtitle's path with the notation's extension in place of the other
/// notation's (".srt" in "Time", ".sub" in "Frame", replacing the last four
/// characters); a path without either extension as it is.
QString WithNotationExtension(const QString& path, TimeMode mode);

/// Check of the typed start of the second disc: a time text in "Time", a
/// frame number (digits only) in "Frame".
Refusal CheckCdStart(TimeMode mode, QStringView newStart);

/// How much earlier the second file's values go: chosen start minus the
/// typed start, in milliseconds ("Time") or frames ("Frame"); nullopt when
/// either cannot be read.
std::optional<std::int64_t> CdShift(TimeMode mode, QStringView chosenStart, QStringView newStart);

/// "Az első sort nem jelölheted ki!"
Message FirstRowRefusal();
/// The box for a subtitle that has no file name yet: the halves are named
/// after it, so it has to be saved first.
Message UnnamedSubtitleMessage();

/// Whether a path names a file on the disk: hidden files, system files and
/// links (even broken ones) too, a folder not.
bool CdFileExists(const QString& path);

/// The overwrite question for the halves that exist already; nullopt when
/// neither does.
std::optional<Message> ExistingCdFilesQuestion(const CdPaths& paths);
/// The refusal when a half's name is that of a folder: nothing is written.
std::optional<Message> CdFolderRefusal(const CdPaths& paths);

/// The text of a half in the time-based notation: the rows from..to-1 that
/// have a start and an end, numbered from 1, each entry followed by an empty
/// line, every line ending in CR LF. With a shift (the second half) start and
/// end are moved earlier by shiftMs, clamped to 00:00:00,000 .. 24:00:00,000;
/// without one (the first half) they are written as held.
QString CdTimeText(const RowTable& table, int from, int to, std::optional<std::int64_t> shiftMs);
/// The same in the frame-based notation: one line per row, values minus the
/// shift, a result below 0 written as 0.
QString CdFrameText(const RowTable& table, int from, int to, std::int64_t frameShift);

/// The four writers. splitRow is the index, among all stored rows, of the
/// first row of the second disc. The time writers move the gauge.
WriteResult WriteTimeCd1(const RowTable& table, int splitRow, const QString& path, ProgressSink* progress = nullptr);
WriteResult WriteTimeCd2(const RowTable& table, int splitRow, const QString& path, std::int64_t shiftMs,
                         ProgressSink* progress = nullptr);
WriteResult WriteFrameCd1(const RowTable& table, int splitRow, const QString& path);
WriteResult WriteFrameCd2(const RowTable& table, int splitRow, const QString& path, std::int64_t frameShift);

/// Whether the second half's values, moved by `shift`, are values a file
/// holds and read back (CheckRowValues); the box naming the first row
/// (counted among all stored rows from 1) that stops the split otherwise.
std::optional<Message> CheckCdSecondHalf(const RowTable& table, int splitRow, TimeMode mode, std::int64_t shift);

/// What the writing of the halves came to.
struct CdSplitResult {
    bool cd1Written = false;
    bool cd2Written = false;
    WriteResult failed; ///< the write that failed, when one did
};

/// Writes the first half and, when that succeeded, the second, over every
/// stored row whatever a filter shows.
CdSplitResult WriteCdHalves(const RowTable& table, int splitRow, const CdPaths& paths, TimeMode mode,
                            std::int64_t shift, ProgressSink* progress = nullptr);

/// The box that reports a finished split: success, or the half that could
/// not be written.
Message CdSplitResultMessage(const CdSplitResult& result, const CdPaths& paths);

} // namespace sarvo
