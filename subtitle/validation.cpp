/*
 * Checks typed start and end values and filters keystrokes for the value edits. Each check returns
 * nullopt on success or an error Message built by errorBox, and stops at the first failure, so the
 * user sees one message at a time. Time texts must pass IsTimeTextShape before any digits are read
 * two at a time at offsets 0, 3 and 6. Frame numbers are tested for emptiness before leading
 * zeros. The key filters hand back the key unchanged or replace it with kRefusedKey.
 */
#include "subtitle/validation.h"

#include "subtitle/values.h"

namespace sarvo {

namespace {

// Every refusal here shares the same caption and the Error kind; only the two text lines differ
// between checks.
Message errorBox(const QString& line1, const QString& line2)
{
    return Message{QStringLiteral("Hiba!"), MessageKind::Error, line1, line2};
}

const QString kTimeExample = QStringLiteral("Helyes megadás pl: 01:10:34,567");
const QString kTooLarge = QStringLiteral("Túl nagy időt ütött be!");
const QString kTypeNumber = QStringLiteral("Üss be egy számot!");
const QString kNoLeadingZero = QStringLiteral("0-val nem kezdődhet az érték!");

// Reads the two-digit number at `at` and `at + 1` without any checks. Callers must pass
// IsTimeTextShape first: "01:10:34,567" at 3 gives 10 * 1 + 0 = 10.
int twoDigits(QStringView text, int at)
{
    return 10 * (text[at].unicode() - u'0') + (text[at + 1].unicode() - u'0');
}

// A lone "0" passes because the size must exceed 1, while "07" is refused.
bool hasLeadingZero(QStringView text)
{
    return text.size() > 1 && text.front() == u'0';
}

} // namespace

Refusal ValidateTimeText(QStringView text)
{
    // The shape check must come first, because twoDigits below indexes up to position 7 and
    // assumes digits there.
    if (!IsTimeTextShape(text))
        return errorBox(QStringLiteral("Hiba az /egyik/ intervallumban!"), kTimeExample);
    // "24:00:00,000" stops here, so the hour message is shown before minutes or seconds are looked
    // at.
    if (twoDigits(text, 0) >= 24)
        return errorBox(kTooLarge, QStringLiteral("Az óra kisebb legyen mint 24!"));
    if (twoDigits(text, 3) >= 60)
        return errorBox(kTooLarge, QStringLiteral("A perc időintervalluma: 0-59!"));
    if (twoDigits(text, 6) >= 60)
        return errorBox(kTooLarge, QStringLiteral("A másodperc időintervalluma: 0-59!"));
    return std::nullopt;
}

// Checks only the shape of both texts, with no ranges, and reports one shared message whichever
// side failed.
Refusal ValidateTimePair(QStringView start, QStringView end)
{
    if (IsTimeTextShape(start) && IsTimeTextShape(end))
        return std::nullopt;
    return errorBox(QStringLiteral("Hiba az egyik intervallumban!"), kTimeExample);
}

Refusal ValidateFrameText(QStringView text)
{
    // Emptiness is tested before the leading zero, so an empty box gets the "type a number" line
    // rather than the leading-zero line.
    if (text.isEmpty())
        return errorBox(QStringLiteral("Hiba az értékben! Nem ütött be semmit!"), kTypeNumber);
    if (hasLeadingZero(text))
        return errorBox(QStringLiteral("Hiba az értékben!"), kNoLeadingZero);
    return std::nullopt;
}

// All emptiness cases are reported before any leading-zero case. Start "" with end "05" therefore
// names only the empty first value.
Refusal ValidateFramePair(QStringView start, QStringView end)
{
    if (start.isEmpty() && end.isEmpty())
        return errorBox(QStringLiteral("Hiba mindkét intervallumban! Nem ütött be semmit!"), kTypeNumber);
    if (start.isEmpty())
        return errorBox(QStringLiteral("Hiba az első értékben! Nem ütött be semmit!"), kTypeNumber);
    if (end.isEmpty())
        return errorBox(QStringLiteral("Hiba a második értékben! Nem ütött be semmit!"), kTypeNumber);

    // Both flags are computed up front so that a pair like "01" and "02" gets the single
    // both-values message instead of two separate ones.
    const bool startBad = hasLeadingZero(start);
    const bool endBad = hasLeadingZero(end);
    if (startBad && endBad)
        return errorBox(QStringLiteral("Hiba mindkét értékben!"), kNoLeadingZero);
    if (startBad)
        return errorBox(QStringLiteral("Hiba az első értékben!"), kNoLeadingZero);
    if (endBad)
        return errorBox(QStringLiteral("Hiba a második értékben!"), kNoLeadingZero);
    return std::nullopt;
}

Refusal ValidateRowValue(bool timeNotation, ValueBox box, QStringView text)
{
    // Any box other than Start is treated as the end box for the message prefix.
    const bool start = box == ValueBox::Start;
    const QString inBox = start ? QStringLiteral("Hiba az első értékben!") : QStringLiteral("Hiba a második értékben!");
    // The frame branch repeats ValidateFrameText's order, but prefixes each first line with the
    // box it came from.
    if (!timeNotation) {
        if (text.isEmpty())
            return errorBox(inBox + QStringLiteral(" Nem ütött be semmit!"), kTypeNumber);
        if (hasLeadingZero(text))
            return errorBox(inBox, kNoLeadingZero);
        return std::nullopt;
    }
    // Every hour of two digits is one a row holds.
    if (!IsTimeTextShape(text))
        return errorBox(inBox, kTimeExample);
    // Only minutes and seconds are range-checked here. The hour digits at 0 and 1 are left
    // unchecked, so "99:00:00,000" passes.
    if (twoDigits(text, 3) >= 60)
        return errorBox(inBox, QStringLiteral("A perc időintervalluma: 0-59!"));
    if (twoDigits(text, 6) >= 60)
        return errorBox(inBox, QStringLiteral("A másodperc időintervalluma: 0-59!"));
    return std::nullopt;
}

QChar FilterTimeKey(QChar key)
{
    // Only the character itself is checked, not where it lands. Positions are left to the edit and
    // to the later shape check.
    if (key == QChar(kBackspace) || kTimeChars.contains(key))
        return key;
    return QChar(kRefusedKey);
}

QChar FilterTimeKeyAt(QChar key, int caret)
{
    // With caret 3, 6 or 9 the character before the caret is ':' at 2, ':' at 5 or ',' at 8, so
    // refusing Backspace keeps the separators in place.
    if (key == QChar(kBackspace) && (caret == 3 || caret == 6 || caret == 9))
        return QChar(kRefusedKey);
    return FilterTimeKey(key);
}

QChar FilterDigitKey(QChar key)
{
    // Digits and Backspace only. Separators are refused, so a frame edit never holds ':' or ','.
    if (key == QChar(kBackspace) || kDigitChars.contains(key))
        return key;
    return QChar(kRefusedKey);
}

} // namespace sarvo
