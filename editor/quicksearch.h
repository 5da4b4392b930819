#pragma once

#include "platform/rowtable.h"

#include <QString>
#include <QStringView>

namespace sarvo {

// The quick search of the editor's "Tevékenységek" box: the next row whose
// text holds the query, letter case ignored for A to Z and for the Hungarian
// accented capitals.

/// The accented capitals and their small letters, matched by position.
inline const QString kAccentedUpper = QStringLiteral("ÁÉÍÓÖŐÚÜŰ");
inline const QString kAccentedLower = QStringLiteral("áéíóöőúüű");

/// Replaces every character of kAccentedUpper by the kAccentedLower
/// character at the same position.
QString FoldAccentedCase(QString text);

/// What the search compares: A to Z lower-cased, the accented capitals
/// folded, and with ignoreBreaks every "|" a blank.
QString SearchForm(QStringView text, bool ignoreBreaks);

/// The two lines of the refusal of a query that holds "|" while line breaks
/// are ignored (caption: the option's caption); empty when the query may be
/// searched for.
QStringList QuickSearchRefusal(QStringView query, bool ignoreBreaks, const QString& caption);

/// Which letters a search compares without regard to case.
enum class CaseFolding {
    WithAccents, ///< A to Z and the accented capitals (the quick search)
    AtoZOnly,    ///< A to Z only: accented letters must match exactly
};

/// Stored index of the first row after the current one, among all rows in
/// their order up to the last (also rows the grid's filter hides), whose
/// text holds the query; -1 when there is none (always on the last row) or
/// the query is empty.
int FindNextRow(const RowTable& table, QStringView query, bool ignoreBreaks,
                CaseFolding folding = CaseFolding::WithAccents);

/// Where the query stands in a row text for selecting it in the text memo:
/// the first place of the query with A to Z lower-cased (no accent folding,
/// line breaks kept), as an index into the text, which is also the memo's
/// position since the memo shows each "|" as one line break. -1 when the
/// plain comparison does not find it.
int HitSelectionStart(QStringView text, QStringView query);

} // namespace sarvo
