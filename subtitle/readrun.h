#pragma once

// What one read of a subtitle file shares between its notations' parsers.

#include "subtitle/reader.h"

namespace sarvo {

class ReadRun {
public:
    ReadRun(SubtitleRows& rows, const ReadOptions& options, const ReadSinks& sinks, LineReader& lines);

    SubtitleRows& rows;
    RowTable& table;
    const ReadOptions& options;
    const ReadSinks& sinks;
    ReadResult result;

    bool second() const { return options.target == SubtitleTarget::Second; }
    /// 1-based number of the current row, the row a report is about.
    int rowNo() const { return table.currentRow() + 1; }

    /// Lists a problem: one entry of the problems list.
    void report(const QStringList& lines);
    /// The next line of the file, moving the gauge; false at the end.
    bool nextLine(QStringView& line);
    /// Stops the read at a line it cannot take; the rows before it stay.
    void stopEarly(const QString& fatalText = {});

    /// Stores a second subtitle's text into the current row and moves on.
    /// Returns false when the table's last row took it (the read ends).
    bool storeSecondText(const QString& text);
    /// After a second subtitle's read ended at the table's last row: whether
    /// the file goes on with more than blank lines. Reads the rest of it.
    bool textRemains();

private:
    LineReader& lines_;
    qsizetype lineNo_ = 0;
    int step_ = 0;
    int shown_ = -1;
    qsizetype nextStep_ = 0; // the line at which the gauge moves next
};

/// A row of a join's second file moved `offsetMs` earlier (MoveDiscValue),
/// both values as time texts; a row of which either value is no time text
/// stays as read. The join checks the file before it reads it, so that the
/// values stay within what a row holds.
void MoveJoinedTimes(QString& start, QString& end, std::int64_t offsetMs);

/// The time-based parser, from the line after the first entry number.
/// Repairs missing numbers, malformed times and stray blanks and lists them.
void ReadTimeBased(ReadRun& run);

} // namespace sarvo
