#pragma once

#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace sarvo {

// The aggressive line break: rows whose lines are longer than the letter
// threshold, or that have three lines, are joined, broken into lines, or
// divided into two or three rows that share the row's time span by the
// length of their texts. Positions are 1-based where a comment names them.

/// Joins lines 1-3: the first two "|" become blanks.
void JoinAllLines(QString& s);
/// Joins lines 1 and 2 with a blank when the joined line stays shorter
/// than the threshold; otherwise s is left as it was and false returned.
bool JoinFirstTwoLines(QString& s, int threshold);
/// Joins lines 2 and 3 with a blank when the joined line is at most the
/// threshold long; otherwise s is left as it was and false returned.
bool JoinLastTwoLines(QString& s, int threshold);
/// Breaks a text without "|" whose length L is in (threshold, 2 x threshold
/// - 1) at the blank nearest its middle that leaves both lines within the
/// threshold, or one place past either end of that range (the left one first
/// at equal distance). Whether it broke.
bool SplitAtMiddleSpace(QString& s, int threshold);
/// Breaks a text of such a length after a punctuation mark near its middle
/// (an inserted "|", a blank after it dropped), or at a blank; a mark
/// followed by ".", by "</i>" or at the text's end is passed over. Whether
/// it broke.
bool SplitAtPunctuation(QString& s, int threshold);
/// Cuts an over-long one-line text near its middle, after a punctuation mark
/// or else after a blank (within 54 - threshold places of the middle): a gets
/// the first part, s and b the rest without a leading blank; each part
/// longer than the threshold is broken by SplitAtPunctuation, each break
/// adding one to `breaks`. False, a and b empty, when there is no place to
/// cut.
bool SplitIntoTwoParts(QString& s, QString& a, QString& b, int threshold, int* breaks = nullptr);

/// What the line break makes of one row's text.
struct RowBreak {
    enum class Kind {
        Unchanged,
        Rewritten, ///< the row keeps one text: parts[0]
        Divided,   ///< the row becomes parts.size() rows (2 or 3)
    };
    Kind kind = Kind::Unchanged;
    /// How many lines the row had (1 to 3): the count it belongs to.
    int lines = 0;
    QStringList parts;
    /// The length ratio of each part but the last, in whole hundredths, cut.
    std::vector<int> percents;
    /// What the row adds to the count of its number of lines: 1 for a row
    /// of three short lines; for a row with a long line 1 when a line of it
    /// was broken (a row of two lines counts once, also when both were),
    /// and for one long line each break and the division, also a break
    /// then given up (so even an unchanged row may count).
    int count = 0;
    friend bool operator==(const RowBreak&, const RowBreak&) = default;
};

RowBreak BreakRowText(const QString& text, int threshold);

/// The boundaries between the rows a span [start, end] is divided into, by
/// the parts' length ratios in hundredths: each the start plus the span's
/// share of the parts before it, cut to whole milliseconds; never before the
/// start nor after the end, each after the one before. Two rows of a span
/// longer than one second both last at least half a second.
std::vector<std::int64_t> DivideTimeSpan(std::int64_t start, std::int64_t end, const std::vector<int>& percents);

/// The line break's counts by the lines the rows had, each raised by the
/// rows' `count`.
struct LineBreakCounts {
    int oneLine = 0;
    int twoLine = 0;
    int threeLine = 0;
    int total() const { return oneLine + twoLine + threeLine; }
    friend bool operator==(const LineBreakCounts&, const LineBreakCounts&) = default;
};

struct LineBreakRun {
    LineBreakCounts counts;
    /// The change list's lines, an entry per changed row.
    QStringList entries;
    /// Rows whose text changed or that were divided.
    int changedRows = 0;
    /// Rows to be divided that were left as they were, because their times
    /// give no span to share: each is listed with the reason.
    int undividedRows = 0;
};

/// Runs the line break over every stored row of the table; the rows it
/// inserts are not visited. Each changed row is stored in one step, the new
/// rows inserted in one pass at the end; each is logged for undo. A row to
/// be divided that lacks a start or an end, whose times cannot be read, or
/// that ends before it starts, is left as it is and listed with the reason
/// (counted in `undividedRows`). The cursor is not moved.
LineBreakRun AggressiveLineBreak(SubtitleRows& rows, int threshold, ProgressSink* progress = nullptr);

/// The closing message of a run: the counts, or that nothing was changed.
/// A run that changed rows shows the counts even when they are all 0; rows
/// left undivided add a line of their own.
QString LineBreakSummary(const LineBreakRun& run);

} // namespace sarvo
