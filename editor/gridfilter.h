#pragma once

#include "platform/rowtable.h"
#include "subtitle/sinks.h"
#include "subtitle/subtitlerow.h"

#include <QString>
#include <QStringView>

namespace sarvo {

// The grid's rules over the editor's rows: colouring, row filters, the letter
// threshold's recount of the row marks and the undo of the last change. They
// take the row table and plain values, so the translation window can use them
// as well.

/// The colour a grid row is drawn in.
enum class RowColour {
    Default, ///< the grid's own colours
    Silver,  ///< a short row (192, 192, 192)
    Red,     ///< a line longer than the letter threshold (255, 0, 0)
    Green,   ///< three or more lines (0, 128, 0)
};

/// What the colouring looks at.
struct ColouringOptions {
    bool timeNotation = false; ///< the rows hold time texts
    bool longLines = false;    ///< "Színezés … betű felett" ticked
    bool threeLines = false;   ///< "Színezés 2 sor felett" ticked
};

/// Colour of a stored row (index among all rows), from its marks and its
/// times: green for a marked three-line row, else red for a marked long-line
/// row (each only while its option is ticked), else silver in the time-based
/// notation when the row lasts less than half a second (a negative duration
/// included; an empty value counts as 0 and an unreadable one colours
/// nothing), else the default.
RowColour RowColourOf(const RowTable& table, int row, const ColouringOptions& options);

/// "(" + count + ")", the counter labels beside the colouring options.
QString CountLabelText(int count);

// --- row filters --------------------------------------------------------------

/// The choices of the row filter box.
enum class RowFilterChoice {
    All,            ///< "Összes sor"
    Empty,          ///< "Üres sorok": rows without text
    SoundImitation, ///< "Hangutánzó sorok": text holds both sound markers
    ThreeLines,     ///< "2 sornál hosszabb sorok": rows marked as three-line
    LongLines,      ///< the threshold item: rows marked as long-line
    Other,          ///< any typed text: no filter
};

inline const QString kFilterAll = QStringLiteral("Összes sor");
inline const QString kFilterEmpty = QStringLiteral("Üres sorok");
inline const QString kFilterSound = QStringLiteral("Hangutánzó sorok");
inline const QString kFilterThreeLines = QStringLiteral("2 sornál hosszabb sorok");
/// The threshold item's text until the list has been opened once.
inline const QString kFilterThresholdStart = QStringLiteral("Küszöbszám feletti sorok");

/// The threshold item's text: "Küszöbszám/37/ feletti sorok".
QString ThresholdFilterText(int threshold);

/// The choice a box text stands for, compared exactly; the threshold item
/// counts only with the current threshold in its text.
RowFilterChoice RowFilterFor(QStringView boxText, int threshold);

/// The opening and closing marks of sound-imitation text; while either is
/// empty the filter looks for "[" and "]".
struct SoundMarks {
    QString open;
    QString close;
};

/// The predicate of a choice; empty for All and Other. The markers are
/// matched as plain text: no character of them has a special meaning.
RowTable::Filter RowFilterPredicate(RowFilterChoice choice, const SoundMarks& marks);

/// Puts a choice's filter in force (All and Other switch filtering off).
void ApplyRowFilter(RowTable& table, RowFilterChoice choice, const SoundMarks& marks);

// --- letter threshold ---------------------------------------------------------

/// Sets the letter threshold and recomputes both marks of every row, also of
/// rows the filter hides. Only marks that change are stored, each as one
/// posted change. The counters are set to the numbers of marked rows and the
/// current row stays current. The gauge moves once per hundredth of the rows.
void RecountRowMarks(SubtitleRows& rows, int threshold, ProgressSink* progress = nullptr);

// --- undo ---------------------------------------------------------------------

/// Takes back the table's last change (a pending edit or insert first); the
/// row it concerned becomes current. Logged posts that changed nothing are
/// dropped on the way, so every undo takes back a change that shows. The
/// counters follow the marks that the undo takes away and brings back, and
/// nothing is posted in their wake, so the change log only ever shortens.
/// A second-text cell shift is taken back whole, with the second-text count
/// it found; a main row inserted or deleted among the second texts takes the
/// count back with it. Returns false when there was nothing to take back.
bool UndoLastChange(SubtitleRows& rows);

} // namespace sarvo
