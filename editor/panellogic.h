#pragma once

#include "subtitle/subtitlerow.h"
#include "subtitle/validation.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace sarvo {

// The edit panel's rules, kept apart from its widgets. Letters are counted as
// characters, tags and blanks included; the "|" between lines is not counted,
// and a surrogate pair counts once.

/// What the text memo and its letter-count label show for a row text.
struct TextLinesView {
    /// The memo's lines: the text split at every "|".
    QStringList lines;
    /// "5+6=11 betű" for several lines, "4 betű" for one.
    QString label;
    /// Letter counts of the first five lines; further lines are not recorded.
    LineLengths lineLen{};
};

/// The longest row text a text box takes. No subtitle comes near it, but a
/// damaged file can hold megabytes in one cue: laying that out in the box
/// would keep the window busy for minutes. A longer text stays whole in its
/// row and is saved whole; the box shows TooLongNotice instead.
inline constexpr qsizetype kTextBoxLimit = 10000;

inline bool TooLongForTextBox(QStringView text)
{
    return text.size() > kTextBoxLimit;
}

/// Letters of a row text, as the letter-count label counts them: every
/// character but the "|" between lines.
qsizetype LetterCount(QStringView text);

/// What a text box shows in place of a row text too long for it.
QString TooLongNotice(QStringView text);

/// Lines and letter counts of a row text. The empty text gives no lines and
/// "0=0 betű", as the panel shows an empty row.
TextLinesView ShowTextLines(QStringView text);

/// The letter-count label after the memo was typed into: as ShowTextLines,
/// except that the empty text gives "0 betű".
QString RecountLabel(QStringView storedText);

/// A memo's text as a row text: every CR dropped, every LF turned into "|".
QString MemoTextToBar(QStringView memoText);

/// The box that tells which pasted characters were left out.
Message DroppedCharactersMessage(QStringView dropped);

/// What the duration edit shows.
struct Difference {
    enum class Show {
        Text,     ///< show `text`, on red when `negative`, else on white
        Empty,    ///< empty the edit, leave its colour
        Unchanged ///< leave the edit as it is
    };
    Show show = Show::Unchanged;
    QString text;
    bool negative = false;
    friend bool operator==(const Difference&, const Difference&) = default;
};

/// Duration of the current row. In "Time" from the stored start and end, as
/// a time text with "-" in front when the end is earlier; Empty when a stored
/// value is empty or cannot be read as a time text. In "Frame" the stored
/// values must both be whole numbers and the duration comes from the edits
/// as a plain number; Empty when a stored value or an edit is not a whole
/// number. Any other notation text: Unchanged.
Difference ComputeDifference(QStringView notation, QStringView storedStart, QStringView storedEnd,
                             QStringView editStart, QStringView editEnd);

/// The check of "Értékek beállítása": in "Time" each value must be a time
/// text of any hour a row holds, 00 to 99 (the start is checked first), in
/// "Frame" the two make a frame pair. The refusal names the first problem
/// and the box it is in (ValidateRowValue). The start is not compared with
/// the end: values typed are stored as typed.
Refusal CheckEditedTimes(bool timeNotation, QStringView start, QStringView end);

/// Whether start and end values wait in the panel to be stored: they were
/// typed since the panel last showed the row, and differ from its stored
/// values. "Értékek beállítása" is offered exactly then.
bool TimesPending(bool typed, QStringView storedStart, QStringView storedEnd, QStringView typedStart,
                  QStringView typedEnd);

/// The three value edits that share the separator protection.
enum class ValueEdit { Kezdes, Befejezes, Emodositas };

/// Outcome of a key-down in a value edit.
struct KeyDownRule {
    /// The edit must not see the key.
    bool swallow = false;
    bool enableBertek = false;
};

/// Key-down of a value edit (qtKey a Qt::Key). With Shift held the arrows are
/// swallowed; Delete is swallowed with the caret (characters before it) at 2,
/// 5 or 8, right before a separator: in "Time" for kezdes and befejezes, in
/// both notations for Emodositas. A Delete that passes enables Bertek in
/// kezdes and befejezes, and so does every Backspace in befejezes.
KeyDownRule ValueEditKeyDown(ValueEdit edit, int qtKey, bool shiftHeld, int caret, bool timeNotation);

/// Outcome of a typed character in a value edit.
struct KeyPressRule {
    /// The character to insert; kRefusedKey means nothing is inserted.
    QChar key;
    /// Put the row's stored value back into the edit.
    bool restoreStored = false;
    bool enableBertek = false;
};

/// A typed character (not Enter, which the edits handle themselves) filtered
/// by the notation; caret is the number of characters before the caret. In
/// kezdes a key that ends up refused, Esc included, restores the stored start
/// and any other enables Bertek. In befejezes Esc restores the stored end and
/// a refused key is only not inserted. In Emodositas a refused key is not
/// inserted.
KeyPressRule ValueEditKeyPress(ValueEdit edit, QChar key, int caret, bool timeNotation);

/// A pasted (or dropped) text for a value edit: the characters the notation's
/// key filter lets through, in their order; every refused one is left out.
QString FilterPastedValue(QStringView pasted, bool timeNotation);

/// A time typed with two millisecond digits (11 characters) gets its third
/// digit "0"; any other text is returned as it is.
QString CompleteTimeText(QString text);

/// Outcome of Enter in kezdes.
struct KezdesEnter {
    /// The start edit's new text.
    QString kezdes;
    /// Set when the end edit takes the start.
    std::optional<QString> newBefejezes;
    bool enableBertek = false;
    /// The message to show when the completed start is not a valid time text.
    Refusal refusal;
};

/// Enter in kezdes: the start is completed; when it then holds 12 characters
/// and is later than the end, the end takes it and Bertek is enabled. A start
/// of 12 characters that is not a valid time text (hours 00 to 99) gives the
/// start box's message and changes nothing else; an end that is not a valid
/// time text is left alone without a message (the empty end counts as 0).
KezdesEnter KezdesEnterPressed(QStringView kezdes, QStringView befejezes);

} // namespace sarvo
