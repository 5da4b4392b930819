#pragma once

#include "platform/rowtable.h"

#include <QString>

#include <array>
#include <vector>

namespace sarvo {

/// Field positions of a subtitle row in the editor's table, in the order
/// SubtitleRowFields() creates them. The record number (Sorszam) is not
/// stored: the grid computes it.
enum SubtitleField : int {
    kKezdes = 0,
    kBefejezes = 1,
    kSzoveg = 2,
    kSzoveg2 = 3,
    kSor3 = 4,
    kBetu38 = 5,
};

/// Kezdes and Befejezes hold 12 characters, the marks one; the texts keep
/// any length.
std::vector<FieldDef> SubtitleRowFields();

/// The mark value of a marked row.
inline const QString kMarkSet = QStringLiteral("t");

/// Character counts of the first five lines of a row text (lines split at
/// '|', a surrogate pair counted once); lines after the fifth are not
/// measured.
using LineLengths = std::array<int, 5>;
LineLengths ComputeLineLengths(QStringView text);

/// The marks a row text calls for: a line longer than the letter threshold,
/// and text in the third, fourth or fifth line.
struct TextMarks {
    bool longLine = false;
    bool threeLines = false;
};
TextMarks MarksOfText(QStringView text, int threshold);

/// How many rows carry each mark; kept equal to the marks by UpdateRowMarks.
struct MarkCounters {
    int longLineRows = 0;
    int threeLineRows = 0;
    friend bool operator==(const MarkCounters&, const MarkCounters&) = default;
};

/// The editor's row table together with what its rows' marks depend on.
struct SubtitleRows {
    RowTable table;
    MarkCounters counters;
    /// Letters allowed on a line before the row counts as long (10 to 99).
    int letterThreshold = 37;
    /// "Ha (max.2) sortöréssel kezdődik a sor->sortörés törlése" ticked.
    bool dropLeadingBreaks = false;
    /// Rows, from the first, that hold a second subtitle's text.
    int secondTextRows = 0;
    /// A second subtitle is there: one was read, or started empty, since the
    /// table last got a main subtitle's rows.
    bool secondLoaded = false;
    /// The second subtitle changed since it was read or saved: while it is
    /// there, every logged change of the table that adds or removes a row or
    /// changes a second text, and the undo of each, sets this (the second
    /// file pairs its texts with the rows). Every read clears it.
    bool secondTextsChanged = false;
    /// The block of memory that LoadRow copies rows' texts into, and how
    /// much of it is taken.
    QString loadBlock;
    qsizetype loadBlockUsed = 0;

    SubtitleRows()
    {
        table.create(SubtitleRowFields());
        table.watchField(kSzoveg2, [this] { secondTextsChanged = secondTextsChanged || secondLoaded; });
    }
    SubtitleRows(const SubtitleRows&) = delete;
    SubtitleRows& operator=(const SubtitleRows&) = delete;
};

/// Recomputes the marks of the current row from its text (the row must be in
/// edit or insert state; otherwise nothing happens) and moves the counters
/// when a mark changes. A mark value other than "t" counts as unmarked.
void UpdateRowMarks(SubtitleRows& rows);

/// Stores a text in the current row's Szoveg, recomputes its marks and posts
/// the row. With doEdit the row is put into edit state first. With
/// dropLeadingBreaks at most two leading '|' are removed.
void SetRowText(SubtitleRows& rows, const QString& text, bool doEdit);

/// The text a row stores for a text read or typed: with dropLeadingBreaks at
/// most two leading '|' are removed.
QString StoredRowText(const SubtitleRows& rows, QString text);

/// Appends a row read from a file (the text as StoredRowText gives it), its
/// marks computed from the text and counted, without a change-log entry.
/// The table keeps copies of the values.
void LoadRow(SubtitleRows& rows, QStringView start, QStringView end, QStringView text);
inline void LoadRow(SubtitleRows& rows, QString&& start, QString&& end, QString&& text)
{
    LoadRow(rows, QStringView(start), QStringView(end), QStringView(text));
}

/// Recounts both counters from the stored marks of every row.
MarkCounters CountMarks(const RowTable& table);

} // namespace sarvo
