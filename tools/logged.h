#pragma once

#include "shell/changelist.h"

#include <QString>
#include <QStringView>

namespace sarvo {

/// Where a clean-up visit's changes go: the row being visited.
class VisitedRow {
public:
    virtual ~VisitedRow() = default;
    /// Stores the text in the row as a typed text would be stored (with its
    /// marks recomputed).
    virtual void storeText(const QString& text) = 0;
    /// Stores the text as it is, without dropping leading line breaks.
    virtual void storeTextAsIs(const QString& text) { storeText(text); }
    /// Deletes the row; the row after it takes its place.
    virtual void deleteRow() = 0;
    /// The row's start and end as stored.
    virtual QString start() const = 0;
    virtual QString end() const = 0;
};

/// What a clean-up command keeps while it walks the rows: its change count,
/// the list it writes to, and the row being visited.
struct CleanupRun {
    explicit CleanupRun(ChangeList& changes) : list(changes) {}

    ChangeList& list;
    int count = 0;             ///< changes made in this run
    int recNo = 0;             ///< number of the visited row in the list's entries
    bool changed = false;      ///< the visit changed the row
    bool deleted = false;      ///< the visit deleted the row
    VisitedRow* row = nullptr; ///< nothing is stored without one (rule tests)

    void store(const QString& text)
    {
        if (row)
            row->storeText(text);
    }
    void storeAsIs(const QString& text)
    {
        if (row)
            row->storeTextAsIs(text);
    }
    void removeRow()
    {
        deleted = true;
        if (row)
            row->deleteRow();
    }
    /// Counts one change of the visited row.
    void note()
    {
        changed = true;
        ++count;
    }
};

// Text positions below are 1-based, as the entries show them to the user; a
// position outside the text holds no character.

/// The character at a 1-based position; a null character outside the text.
inline QChar CharAt(const QString& text, int pos)
{
    return pos >= 1 && pos <= text.size() ? text.at(pos - 1) : QChar();
}
/// 1-based position of the first occurrence; 0 when there is none. A plain
/// loop: the texts are short, and the rules ask for many patterns per row.
inline int PosOf(QStringView pattern, QStringView text)
{
    const qsizetype m = pattern.size();
    const qsizetype last = text.size() - m;
    if (m == 0 || last < 0)
        return 0;
    const char16_t* t = text.utf16();
    const char16_t* p = pattern.utf16();
    for (qsizetype i = 0; i <= last; ++i) {
        if (t[i] != p[0])
            continue;
        qsizetype k = 1;
        while (k < m && t[i + k] == p[k])
            ++k;
        if (k == m)
            return int(i) + 1;
    }
    return 0;
}
/// Deletes up to len characters from pos; nothing when pos is outside.
void DeleteAt(QString& text, int pos, int len);
/// Inserts at pos (at the end when pos lies past it).
void InsertAt(QString& text, int pos, QStringView insert);

// The logged edit primitives: each changes the text in one fixed way and,
// when the text changed, writes a "Miből:"/"Mire:   " entry, counts one
// change and stores the row. A call that would leave the text as it was is
// no change and writes nothing.

void DeleteCharLogged(QString& text, int pos, CleanupRun& run);
void ReplaceCharLogged(QString& text, QChar ch, int pos, CleanupRun& run);
/// Deletes len characters from pos, then a blank or "|" that is now at pos.
void DeleteRangeTrimLogged(QString& text, int len, int pos, CleanupRun& run);
/// The character at pos becomes ch, followed by a new blank.
void ReplaceCharAddSpaceLogged(QString& text, QChar ch, int pos, CleanupRun& run);
void ReplaceRangeLogged(QString& text, QStringView newText, int len, int pos, CleanupRun& run);
void InsertSpaceLogged(QString& text, int pos, CleanupRun& run);
/// Deletes the character at pos, then a blank now at pos, then a "|" left
/// at the very end.
void DeleteCharAndBlankLogged(QString& text, int pos, CleanupRun& run);
void DeleteRangeLogged(QString& text, int len, int pos, CleanupRun& run);
/// Deletes the dots from pos while the character there is ".".
void DeleteDotRunLogged(QString& text, int pos, CleanupRun& run);
/// Deletes the visited row with a "tor" entry; the text becomes empty.
void DeleteRowLogged(QString& text, CleanupRun& run);

/// Breaks a line at pos (a blank becomes "|") with its own entry.
void BreakAtPosition(int pos, QString& text, CleanupRun& run);

/// Inserts a blank after each one-character mark from start on that a
/// letter-like character follows (see the .cpp for the exceptions); counts
/// each blank, writes no entry. The second form lets a digit other than "0"
/// take a blank.
void InsertSpaceAfterMark(QChar mark, QString& text, int start, CleanupRun& run);
void InsertSpaceAfterMark2(QChar mark, QString& text, int start, CleanupRun& run);

/// One of the ASCII capitals "A" to "Z" (accented capitals are not).
bool IsCapitalLetter(QChar ch);

} // namespace sarvo
