#pragma once

// What one read of a subtitle file shares between its notations' parsers.

#include "subtitle/reader.h"

#include <vector>

namespace sarvo {

class ReadRun {
public:
    ReadRun(SubtitleRows& rows, const ReadOptions& options, const ReadSinks& sinks,
            const std::vector<QStringView>& lines);

    SubtitleRows& rows;
    RowTable& table;
    const ReadOptions& options;
    const ReadSinks& sinks;
    const std::vector<QStringView>& lines;
    ReadResult result;

    bool second() const { return options.target == SubtitleTarget::Second; }
    /// 1-based number of the current row, the row a report is about.
    int rowNo() const { return table.currentRow() + 1; }

    /// Lists a problem: one entry of the problems list.
    void report(const QStringList& lines);
    /// Moves the gauge to line lineNo of the file (a SubViewer-style cue
    /// counts three lines).
    void progress(qsizetype lineNo);
    /// Stops the read at a line it cannot take; the rows before it stay.
    void stopEarly(const QString& fatalText = {});

    /// Stores a second subtitle's text into the current row and moves on.
    /// Returns false when the table's last row took it (the read ends).
    bool storeSecondText(const QString& text);

private:
    int step_ = 0;
    int shown_ = -1;
};

/// The time-based parser: one call per line after the first entry number.
/// Repairs missing numbers, malformed times and stray blanks and lists them.
void ReadTimeBased(ReadRun& run, size_t first);

} // namespace sarvo
