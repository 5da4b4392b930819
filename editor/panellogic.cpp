/*
 * Pure helpers behind the editor panel: they count the letters of subtitle text whose lines are
 * separated by '|', build the difference shown between start and end, filter typed or pasted keys
 * for the value boxes, and decide what Enter in the start box does. Each takes strings, key codes
 * or caret positions and returns a string or a small rule or view struct, which the caller applies
 * to its widgets. CharacterCount underlies every letter count here, so a surrogate pair is counted
 * as one letter throughout.
 */
#include "editor/panellogic.h"

#include "subtitle/values.h"

#include <QStringDecoder>
#include <QtCore/qnamespace.h>

#include <algorithm>
#include <array>

#include <cstdint>

namespace sarvo {

namespace {

const QString kLetters = QString::fromUtf8(" betű");

// A low surrogate directly after a high surrogate is not counted, so "a" followed by an emoji
// (three UTF-16 units) counts as 2.
qsizetype CharacterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    }
    return count;
}

// In "00:00:00,000" these carets stand just before the two colons and the comma, so Delete at them
// would remove a separator.
bool IsSeparatorCaret(int caret)
{
    return caret == 2 || caret == 5 || caret == 8;
}

// Milliseconds of an end value for the comparison after Enter; the empty end
// reads as 0.
std::optional<std::int64_t> ComparableEnd(QStringView end)
{
    // An end value that fails the row check gives no value, and then KezdesEnterPressed compares
    // nothing.
    if (!end.isEmpty() && ValidateRowValue(true, ValueBox::End, end))
        return std::nullopt;
    return TimeTextToMs(end);
}

} // namespace

Message DroppedCharactersMessage(QStringView dropped)
{
    // The box grows with its lines: a long list is cut.
    constexpr int kShown = 20;
    qsizetype end = 0;
    // At most kShown characters are taken, stepping two units over a surrogate pair so that no
    // pair is split; an ellipsis marks the rest.
    for (int shown = 0; end < dropped.size() && shown < kShown; ++shown)
        end += dropped[end].isHighSurrogate() && end + 1 < dropped.size() ? 2 : 1;
    QString list = dropped.first(end).toString();
    if (end < dropped.size())
        list += QChar(0x2026);
    return {QStringLiteral("Beillesztés"), MessageKind::Info,
            QStringLiteral("A felirat nem tárolhatja ezeket a karaktereket, kihagytam őket:"), list};
}

QString FilterPastedValue(QStringView pasted, bool timeNotation)
{
    QString kept;
    for (QChar c : pasted) {
        // Backspace is dropped outright; every other character is kept only if the notation's key
        // filter does not turn it into kRefusedKey.
        if (c == QChar(kBackspace))
            continue;
        if ((timeNotation ? FilterTimeKey(c) : FilterDigitKey(c)) != QChar(kRefusedKey))
            kept += c;
    }
    return kept;
}

TextLinesView ShowTextLines(QStringView text)
{
    TextLinesView view;
    if (text.isEmpty()) {
        view.label = QStringLiteral("0=0") + kLetters;
        return view;
    }
    QStringList counts;
    int total = 0;
    qsizetype from = 0;
    // Each '|' ends a line. For "ab|cde" the loop gives the lines "ab" and "cde" and the label
    // "2+3=5 betű".
    for (;;) {
        const qsizetype bar = text.indexOf(u'|', from);
        const QStringView line = text.sliced(from, (bar < 0 ? text.size() : bar) - from);
        const int count = int(CharacterCount(line));
        view.lines << line.toString();
        // lineLen has a fixed size: lines past it are still listed and counted, but get no stored
        // length.
        if (view.lines.size() <= int(view.lineLen.size()))
            view.lineLen[size_t(view.lines.size() - 1)] = count;
        counts << QString::number(count);
        total += count;
        if (bar < 0)
            break;
        from = bar + 1;
    }
    // A single line shows only its own count, such as "5 betű", with no sum.
    if (counts.size() == 1)
        view.label = counts.front() + kLetters;
    else
        view.label = counts.join(u'+') + u'=' + QString::number(total) + kLetters;
    return view;
}

qsizetype LetterCount(QStringView text)
{
    // The bars are not letters: "ab|cd" gives 4.
    return CharacterCount(text) - text.count(u'|');
}

QString TooLongNotice(QStringView text)
{
    return QStringLiteral("Túl hosszú sor (%1 betű): itt nem szerkeszthető, de a szövege megmarad.")
        .arg(LetterCount(text));
}

QString RecountLabel(QStringView storedText)
{
    // Empty stored text reads "0 betű" here, while ShowTextLines gives "0=0 betű" for the same
    // input.
    if (storedText.isEmpty())
        return QStringLiteral("0") + kLetters;
    return ShowTextLines(storedText).label;
}

QString MemoTextToBar(QStringView memoText)
{
    QString text;
    text.reserve(memoText.size());
    for (QChar c : memoText) {
        if (c == u'\r')
            continue;
        // "a\r\nb" becomes "a|b": carriage returns are dropped and each newline becomes a bar.
        text += c == u'\n' ? QChar(u'|') : c;
    }
    return text;
}

Difference ComputeDifference(QStringView notation, QStringView storedStart, QStringView storedEnd,
                             QStringView editStart, QStringView editEnd)
{
    const auto mode = TimeModeFromText(notation);
    // An unknown notation returns a default Difference.
    if (!mode)
        return {};
    Difference result;
    // The result stays Empty unless both values parse.
    result.show = Difference::Show::Empty;
    std::int64_t d = 0;
    if (*mode == TimeMode::Time) {
        if (storedStart.isEmpty() || storedEnd.isEmpty())
            return result;
        const auto start = TimeTextToMs(storedStart);
        const auto end = TimeTextToMs(storedEnd);
        if (!start || !end)
            return result;
        d = *end - *start;
    } else {
        // In frame notation the stored values only decide whether a difference is shown; the
        // number itself comes from the values being edited. Time notation uses the stored values.
        if (!FrameTextToNumber(storedStart) || !FrameTextToNumber(storedEnd))
            return result;
        const auto start = FrameTextToNumber(editStart);
        const auto end = FrameTextToNumber(editEnd);
        if (!start || !end)
            return result;
        d = *end - *start;
    }
    result.show = Difference::Show::Text;
    result.negative = d < 0;
    if (*mode == TimeMode::Frame)
        result.text = QString::number(d);
    else
        result.text = (result.negative ? QStringLiteral("-") : QString()) + MsToTimeText(d < 0 ? -d : d);
    return result;
}

Refusal CheckEditedTimes(bool timeNotation, QStringView start, QStringView end)
{
    if (!timeNotation)
        return ValidateFramePair(start, end);
    if (Refusal refusal = ValidateRowValue(true, ValueBox::Start, start))
        return refusal;
    return ValidateRowValue(true, ValueBox::End, end);
}

bool TimesPending(bool typed, QStringView storedStart, QStringView storedEnd, QStringView typedStart,
                  QStringView typedEnd)
{
    return typed && (typedStart != storedStart || typedEnd != storedEnd);
}

KeyDownRule ValueEditKeyDown(ValueEdit edit, int qtKey, bool shiftHeld, int caret, bool timeNotation)
{
    KeyDownRule rule;
    const bool arrow = qtKey == Qt::Key_Left || qtKey == Qt::Key_Right || qtKey == Qt::Key_Up || qtKey == Qt::Key_Down;
    // Shift with any arrow key is swallowed in every box.
    if (shiftHeld && arrow) {
        rule.swallow = true;
        return rule;
    }
    if (qtKey == Qt::Key_Delete) {
        // The shift box always guards its separators; the start and end boxes guard them only in
        // time notation.
        const bool guarded = edit == ValueEdit::Emodositas || timeNotation;
        if (guarded && IsSeparatorCaret(caret)) {
            rule.swallow = true;
            return rule;
        }
        rule.enableBertek = edit != ValueEdit::Emodositas;
    } else if (qtKey == Qt::Key_Backspace) {
        rule.enableBertek = edit == ValueEdit::Befejezes;
    }
    return rule;
}

KeyPressRule ValueEditKeyPress(ValueEdit edit, QChar key, int caret, bool timeNotation)
{
    KeyPressRule rule;
    const QChar refused(kRefusedKey);
    // A refused key in the end box also puts the stored value back.
    if (edit == ValueEdit::Befejezes && key == refused) {
        rule.key = refused;
        rule.restoreStored = true;
        return rule;
    }
    rule.key = timeNotation ? FilterTimeKeyAt(key, caret) : FilterDigitKey(key);
    if (edit == ValueEdit::Kezdes) {
        rule.restoreStored = rule.key == refused;
        rule.enableBertek = !rule.restoreStored;
    }
    return rule;
}

QString CompleteTimeText(QString text)
{
    // A time text that is one digit short is filled out: "00:00:01,50" becomes "00:00:01,500".
    if (text.size() == 11)
        text += u'0';
    return text;
}

KezdesEnter KezdesEnterPressed(QStringView kezdes, QStringView befejezes)
{
    KezdesEnter result;
    result.kezdes = CompleteTimeText(kezdes.toString());
    // Text that is still not 12 characters long comes back unchecked and unchanged.
    if (result.kezdes.size() != 12)
        return result;
    result.refusal = ValidateRowValue(true, ValueBox::Start, result.kezdes);
    if (result.refusal)
        return result;
    const auto end = ComparableEnd(befejezes);
    const auto start = TimeTextToMs(result.kezdes);
    // A start later than the end moves the end up to the start: start 00:00:05,000 with end
    // 00:00:03,000 sets the end to 00:00:05,000.
    if (end && start && *start > *end) {
        result.newBefejezes = result.kezdes;
        result.enableBertek = true;
    }
    return result;
}

} // namespace sarvo
