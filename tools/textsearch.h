#pragma once

#include "platform/rowtable.h"
#include "subtitle/subtitlerow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace sarvo {

// The detailed search and the search and replace over the row texts. Where
// letter case does not matter only A to Z are folded: 'ÁLOM' is not 'álom'.
// An empty search text is found nowhere.

/// The letters words are made of: a to z, A to Z and the Hungarian accented
/// letters; every other character ends a word.
bool IsWordLetter(QChar c);

/// The first place (0-based) of the query in the text, A to Z folded unless
/// matchCase, and with ignoreBreaks every "|" of the text read as a blank;
/// -1 when it is not there or the query is empty.
qsizetype FirstHit(QStringView text, QStringView query, bool matchCase, bool ignoreBreaks = false);

/// Whether a hit stands as a whole word: no word letter just before or just
/// after it.
bool IsWholeWord(QStringView text, qsizetype hit, qsizetype length);

struct DetailedSearch {
    QString query;
    bool wholeWord = false;
    bool backward = false;
    bool matchCase = false;
    bool ignoreBreaks = false;
};

/// Whether a row text is a hit: only the first place of the query counts,
/// also for the whole-word test.
bool DetailedHit(QStringView text, const DetailedSearch& search);

/// The stored index of the nearest row after the current one (before it,
/// backward) whose text is a hit, also a row the grid's filter hides; -1
/// when there is none.
int FindDetailed(const RowTable& table, const DetailedSearch& search);

/// The stored index of the first row after the current one whose text holds
/// the query (with atRowStart, at its very start), also a row the grid's
/// filter hides; -1 when none does.
int FindForReplace(const RowTable& table, QStringView query, bool matchCase, bool atRowStart);

/// The text with the first place of `what` replaced by `with`; nullopt when
/// `what` is empty or not there.
std::optional<QString> ReplaceFirst(QStringView text, QStringView what, QStringView with, bool matchCase);

struct ReplaceAllRun {
    int count = 0;
    /// The change list's lines, an entry per replacement.
    QStringList entries;
};

/// Replaces every place of `what` that the rows' texts hold when it starts,
/// in every row, also the rows the grid's filter hides, from the left, never
/// a place the replacements make: it always ends. Each changed row is stored
/// once (one change-log entry), each replacement listed with the row's text
/// before and after it and the row's place among all rows. The row that was
/// current stays current (and in sight). Nothing happens for an empty `what`.
ReplaceAllRun ReplaceAll(SubtitleRows& rows, QStringView what, QStringView with, bool matchCase);

} // namespace sarvo
