/*
 * Edit primitives for the clean-up rules, working on a row's text with 1-based positions. Most of
 * them go through Logged, which copies the text, applies one lambda and, only when the text
 * differs, writes the old text as a "mib" entry, counts the change, appends the new text and
 * stores the row through the CleanupRun. The blank-after-mark helpers, the row deletion and the
 * line break do not go through Logged: they count in the run but write their own entries, or none.
 */
#include "tools/logged.h"

#include <algorithm>

namespace sarvo {

namespace {

const QString kMire = QStringLiteral("Mire:   ");

// Runs one change on the text and logs it when it changed anything.
template <typename Change> void Logged(QString& text, CleanupRun& run, Change change)
{
    // The copy is compared afterwards, so a call that leaves the same characters writes no entry
    // and stores nothing. Examples are replacing a character by itself or deleting at an outside
    // position.
    QString before = text;
    change(text);
    if (text == before)
        return;
    // The old text goes out first and the new one after note(), so the list shows each change as a
    // before/after pair.
    AddListEntry(run.list, u"mib", run.recNo, before);
    run.note();
    run.list.append(kMire + text);
    run.store(text);
}

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// The characters after a mark that keep it without a blank.
bool KeepsMarkAlone(QChar next, bool anyDigit)
{
    switch (next.unicode()) {
    case u'.':
    case u' ':
    case u'|':
    case u'<':
    case u'-':
    case u'"':
    case u'?':
    case u'!':
    case u'0':
        return true;
    default:
        // "0" is always listed above; any other ASCII digit keeps the mark without a blank only in
        // the first form, where anyDigit is true.
        return anyDigit && IsDigit(next);
    }
}

// A dot of a web address or of an abbreviation takes no blank: ".co", ".com",
// ".hu", and any dot shortly after a "w" ("www.", "w.").
bool DotTakesNoBlank(const QString& text, int i)
{
    // Here i is the dot's 1-based position, so i + 1 is the character after it and i - 1 to i - 3
    // are the three before it; CharAt gives a null character past either end, so these tests never
    // read outside the text.
    const QChar next = CharAt(text, i + 1);
    if (next == u'c')
        return CharAt(text, i + 2) == u'o' || CharAt(text, i + 3) == u'm';
    if (next == u'h')
        return CharAt(text, i + 2) == u'u';
    return CharAt(text, i - 1) == u'w' || CharAt(text, i - 2) == u'w' || CharAt(text, i - 3) == u'w';
}

void SpaceAfterMark(QChar mark, QString& text, int start, CleanupRun& run, bool anyDigit)
{
    // i is the 0-based index of the character after the mark, which equals the mark's 1-based
    // position. size() is reread on each pass, so inserted blanks are walked too. Example: "a,b"
    // with mark "," gets a blank at index 2, giving "a, b"; at index 3 the previous character is
    // that blank, so no second blank is added.
    for (int i = std::max(start, 1); i < text.size(); ++i) {
        if (text.at(i - 1) != mark || KeepsMarkAlone(text.at(i), anyDigit))
            continue;
        if (mark == u'.' && DotTakesNoBlank(text, i))
            continue;
        text.insert(i, u' ');
        run.note();
    }
}

} // namespace

void DeleteAt(QString& text, int pos, int len)
{
    if (pos < 1 || pos > text.size() || len <= 0)
        return;
    // Example: "abc" with pos 3 and len 5 removes min(5, 1) characters from index 2, leaving "ab".
    text.remove(pos - 1, std::min<qsizetype>(len, text.size() - pos + 1));
}

void InsertAt(QString& text, int pos, QStringView insert)
{
    text.insert(std::clamp<qsizetype>(pos - 1, 0, text.size()), insert);
}

void DeleteCharLogged(QString& text, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) { DeleteAt(t, pos, 1); });
}

void ReplaceCharLogged(QString& text, QChar ch, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) {
        if (pos >= 1 && pos <= t.size())
            t[pos - 1] = ch;
    });
}

void DeleteRangeTrimLogged(QString& text, int len, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) {
        // Once the range is gone, pos holds the character that followed it, and that is the one
        // the trim tests.
        DeleteAt(t, pos, len);
        const QChar now = CharAt(t, pos);
        if (now == u' ' || now == u'|')
            DeleteAt(t, pos, 1);
    });
}

void ReplaceCharAddSpaceLogged(QString& text, QChar ch, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) {
        if (pos < 1 || pos > t.size())
            return;
        t[pos - 1] = ch;
        InsertAt(t, pos + 1, u" ");
    });
}

void ReplaceRangeLogged(QString& text, QStringView newText, int len, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) {
        DeleteAt(t, pos, len);
        InsertAt(t, pos, newText);
    });
}

void InsertSpaceLogged(QString& text, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) { InsertAt(t, pos, u" "); });
}

void DeleteCharAndBlankLogged(QString& text, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) {
        DeleteAt(t, pos, 1);
        if (t.isEmpty())
            return;
        if (CharAt(t, pos) == u' ')
            DeleteAt(t, pos, 1);
        // t.size() < pos means the deletions reached the end. Example: "ab|c" with pos 4 becomes
        // "ab|", and its last character "|" at pos 3 is removed too.
        if (pos > 1 && t.size() < pos && CharAt(t, pos - 1) == u'|')
            DeleteAt(t, pos - 1, 1);
    });
}

void DeleteRangeLogged(QString& text, int len, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) { DeleteAt(t, pos, len); });
}

void DeleteDotRunLogged(QString& text, int pos, CleanupRun& run)
{
    Logged(text, run, [&](QString& t) {
        // CharAt gives a null character past the end, so the loop stops when the text runs out.
        while (CharAt(t, pos) == u'.')
            DeleteAt(t, pos, 1);
    });
}

void DeleteRowLogged(QString& text, CleanupRun& run)
{
    // There is no comparison and no "Mire" line: the entry holds the whole text, and the row is
    // deleted through the run before the text is cleared.
    AddListEntry(run.list, u"tor", run.recNo, text);
    run.removeRow();
    run.note();
    text.clear();
}

void BreakAtPosition(int pos, QString& text, CleanupRun& run)
{
    if (pos < 1 || pos > text.size())
        return;
    AddListEntry(run.list, u"mib", run.recNo, text);
    // The entry is written with the text as it was before the break; the appended line shows it
    // with the "|".
    text[pos - 1] = u'|';
    run.note();
    run.list.append(QStringLiteral("Mire  : ") + text);
    run.store(text);
}

void InsertSpaceAfterMark(QChar mark, QString& text, int start, CleanupRun& run)
{
    SpaceAfterMark(mark, text, start, run, true);
}

void InsertSpaceAfterMark2(QChar mark, QString& text, int start, CleanupRun& run)
{
    SpaceAfterMark(mark, text, start, run, false);
}

bool IsCapitalLetter(QChar ch)
{
    return ch >= u'A' && ch <= u'Z';
}

} // namespace sarvo
