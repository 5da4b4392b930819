#pragma once

// "1 CD -> 2 CD": the subtitle written as two files for a film on two discs.
// The rows before the chosen row go into the first file unchanged; the
// chosen row and the rows after it go into the second, moved so that the
// chosen row starts at the typed value. The table itself is never changed.

#include "subtitle/reader.h"
#include "subtitle/sinks.h"
#include "subtitle/storedrange.h"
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

/// Check of the typed start of the second disc: a time text in "Time"
/// (hours up to 99, as a row's values), a frame number (digits only) in
/// "Frame".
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
/// end are moved earlier by shiftMs (MoveDiscValue: a value below zero is
/// 00:00:00,000), kept whole up to 99:59:59,999 (CheckCdSecondHalf stops a
/// split that would go past it); without one (the first half) they are
/// written as held.
QString CdTimeText(const RowTable& table, int from, int to, std::optional<std::int64_t> shiftMs);
/// The same in the frame-based notation: one line per row, values minus the
/// shift, a result below 0 written as 0.
QString CdFrameText(const RowTable& table, int from, int to, std::int64_t frameShift);

/// Why a row of the second disc cannot be moved as the CD split and join
/// move it.
enum class CdMoveFault {
    None,
    OutOfRange,     ///< a value would leave what a row holds (CheckRowValues)
    EndBeforeStart, ///< the row would end before it starts (CheckRowValues)
    Squashed,       ///< the stop at zero would leave a row of no length that had one
};

/// Whether a row's values, moved `shift` earlier as the second disc's are
/// (MoveDiscValue), may be written. `before` holds them in `mode`; nullopt
/// for a value that is not moved.
CdMoveFault CheckCdMove(TimeMode mode, const RowNumbers& before, std::int64_t shift);
/// The box that stops the split or the join there: "Hiba!", the reason
/// naming the row by `rowOf` ("A 5. sor "), "Nem változtattam semmit!".
Message CdMoveFaultMessage(TimeMode mode, CdMoveFault fault, const QString& rowOf);

/// Whether the second half's values, moved by `shift`, are values a file
/// holds and read back (CheckCdMove); the box naming the first row (counted
/// among all stored rows from 1) that stops the split otherwise.
std::optional<Message> CheckCdSecondHalf(const RowTable& table, int splitRow, TimeMode mode, std::int64_t shift);

/// What the writing of the halves came to.
struct CdSplitResult {
    bool cd1Written = false;
    bool cd2Written = false;
    WriteResult failed; ///< the write that failed, when one did
};

/// Writes both halves over every stored row, whatever a filter shows. Both
/// targets are checked and both halves written out beside them before
/// either takes its target's place: a half that cannot be written leaves
/// both old files (or none) as they were. Only a replace that the system
/// refuses after the first half took its place leaves that half written.
CdSplitResult WriteCdHalves(const RowTable& table, int splitRow, const CdPaths& paths, TimeMode mode,
                            std::int64_t shift, ProgressSink* progress = nullptr);

/// The box that reports a finished split: success; the half that could not
/// be written, the split refused whole; or the half written when the other
/// could not take its place after it.
Message CdSplitResultMessage(const CdSplitResult& result, const CdPaths& paths);

} // namespace sarvo
