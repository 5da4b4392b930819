#pragma once

#include "subtitle/filetext.h"
#include "subtitle/formats.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace sarvo {

/// Which texts a read fills: new rows of the main subtitle, or the second
/// subtitle's texts (Szoveg2) in the rows already there.
enum class SubtitleTarget { Main, Second };

struct ReadOptions {
    SubtitleTarget target = SubtitleTarget::Main;
    /// The second file of a 2 CD -> 1 CD join: its values are moved so that
    /// its first row starts at cd2Start (a time text or a frame number).
    bool join2cd = false;
    QString cd2Start;
};

/// Where a read reports; every sink may be absent.
struct ReadSinks {
    ProblemSink* problems = nullptr;
    ProgressSink* progress = nullptr;
    NotationSink* notation = nullptr;
    MessageSink* messages = nullptr;
};

struct ReadResult {
    /// The file could not be opened or read: file.error says why, and the
    /// table is as it was.
    FileResult file;
    /// The notation read; None when no line classified.
    FormatCode format = FormatCode::None;
    /// The notation the rows are in now (Time for SubViewer-style files).
    TimeMode timing = TimeMode::Time;
    /// At least one problem was listed.
    bool problemsFound = false;
    /// The read stopped at a line it could not take; the rows before it stay.
    bool stoppedEarly = false;
    /// A second subtitle had more entries than the table has rows: the read
    /// stopped at the last row and the rest of its file is not in the table.
    bool entriesLeftOver = false;
    /// The translation loaders' text for a malformed SubViewer-style timing
    /// line; empty otherwise.
    QString fatalText;
};

/// Lists the rows from..to-1 (counted from 0) whose values in the given
/// fields hold characters that the code page has no place for, one entry
/// per row naming the row (from 1) and the characters, as every reader
/// lists them: only a UTF-8 file can hold such characters, and a save can
/// write them only as substitutes.
void ListForeignCharacters(const RowTable& table, std::span<const int> fields, int from, int to,
                           const std::function<void(const QStringList&)>& report);

/// A value of the second disc of a CD split or join moved `shift` earlier (a
/// negative shift moves it later): a result below zero is zero. nullopt when
/// the result leaves what 64 bits hold.
std::optional<std::int64_t> MoveDiscValue(std::int64_t value, std::int64_t shift);

/// The box shown when a frame-based or SubViewer-style file stops early.
Message StoppedEarlyMessage();

/// Reads a subtitle file into the editor's rows, repairing and listing what a
/// time-based file gets wrong. For the main subtitle the rows are appended
/// after those already there (the caller empties the table first, except
/// for the second file of a join); the mark counters restart at 0.
ReadResult ReadSubtitleFile(const QString& path, SubtitleRows& rows, const ReadOptions& options,
                            const ReadSinks& sinks);

/// The same over a file's bytes held in memory.
ReadResult ReadSubtitleData(const QByteArray& bytes, SubtitleRows& rows, const ReadOptions& options,
                            const ReadSinks& sinks);

} // namespace sarvo
