/*
 * Implements the one-click clean-up rules of the edit panel. Each rule edits one row text and
 * records its work through the CleanupRun: it stores the text, notes or counts the change, and
 * adds list entries that pair the old text with a "Mire:" line. Each *Rows command hands its rule
 * to RunCleanupPass, which visits the rows. Positions from PosOf are 1-based, with 0 meaning not
 * found, as the text[p - 1] writes show.
 */
#include "tools/textcleanup.h"

#include "subtitle/values.h"
#include "tools/cleanuppass.h"

#include <algorithm>

namespace sarvo {

namespace {

const QString kMire = QStringLiteral("Mire:   ");
const QString kItalic = QStringLiteral("<i>");
const QString kDash = QStringLiteral("- ");

// The four tables are parallel, so a letter's index in one table picks its counterpart in another;
// kAccents is their length without the terminator.
constexpr char16_t kAccentedLower[] = u"áéíóöőúüű";
constexpr char16_t kAccentedUpper[] = u"ÁÉÍÓÖŐÚÜŰ";
constexpr char16_t kPlainLower[] = u"aeiooouuu";
constexpr char16_t kPlainUpper[] = u"AEIOOOUUU";
constexpr int kAccents = 9;

int IndexIn(const char16_t* table, char16_t ch)
{
    for (int i = 0; i < kAccents; ++i) {
        if (table[i] == ch)
            return i;
    }
    return -1;
}

// Step 1 of "1*-": a blank after the dash of each line, from the first, that
// begins with a dash directly followed by something else than a blank or "=".
bool SpaceAfterLineDashes(QString& text)
{
    bool inserted = false;
    qsizetype lineStart = 0;
    // The loop goes on line by line only while each line starts with a dash. It stops at the first
    // line that does not, or whose dash is already followed by a blank or "=". For "-Hi|-Yo", the
    // first blank gives "- Hi|-Yo", the bar is then found at 4, and the second line becomes "-
    // Yo".
    while (lineStart < text.size() && text.at(lineStart) == u'-') {
        const qsizetype after = lineStart + 1;
        const QChar next = after < text.size() ? text.at(after) : QChar();
        if (next == u' ' || next == u'=')
            break;
        text.insert(after, u' ');
        inserted = true;
        const qsizetype bar = text.indexOf(u'|', after);
        if (bar < 0)
            break;
        lineStart = bar + 1;
    }
    return inserted;
}

// "_l": the pattern's first occurrence when it begins a word.
int WordInitial(const QString& text, QStringView pattern)
{
    const int p = PosOf(pattern, text);
    if (p == 0)
        return 0;
    const QChar before = CharAt(text, p - 1);
    // When p is 1, the match is at the start of the text and counts as word-initial whatever
    // CharAt returns for position 0.
    return p == 1 || before == u' ' || before == u'|' ? p : 0;
}

void MapLetters(QString& text, CleanupRun& run, bool small)
{
    // One count per changed letter but only one storeAsIs per text, and no list entry.
    bool changed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        char16_t to = ch;
        if (small) {
            const int upper = IndexIn(kAccentedUpper, ch);
            if (upper >= 0)
                to = kAccentedLower[upper];
            else if (ch >= u'A' && ch <= u'Z')
                to = char16_t(ch - u'A' + u'a');
        } else {
            const int lower = IndexIn(kAccentedLower, ch);
            // The capital table is searched only when the small one missed; either way the letter
            // keeps its case and loses its accent.
            const int upper = lower < 0 ? IndexIn(kAccentedUpper, ch) : -1;
            if (lower >= 0)
                to = kPlainLower[lower];
            else if (upper >= 0)
                to = kPlainUpper[upper];
        }
        if (to != ch) {
            text[i] = QChar(to);
            ++run.count;
            changed = true;
        }
    }
    if (changed) {
        run.changed = true;
        run.storeAsIs(text);
    }
}

int Pass(SubtitleRows& rows, ChangeList& list, void (*rule)(QString&, CleanupRun&), Revisit revisit = Revisit::No)
{
    return RunCleanupPass(rows, list, revisit, rule);
}

} // namespace

void HalveRowText(QString& text, CleanupRun& run)
{
    const int length = int(text.size());
    // Only a one-line text, with no "|", of 38 to 72 characters is split.
    if (length < 38 || length > 72 || PosOf(u"|", text) > 0)
        return;
    const int mid = length / 2;
    if (CharAt(text, mid) == u' ') {
        BreakAtPosition(mid, text, run);
        return;
    }
    // The break is searched outward from the middle, left before right at each distance. For
    // length 60, mid is 30 and positions 29, 31, 28, 32 and so on are tried, left down to 21 and
    // right up to 39. With no blank in that window the text stays unchanged.
    const int leftEnd = std::max(1, length - 39);
    const int rightEnd = 39;
    for (int k = 1;; ++k) {
        const int left = mid - k;
        const int right = mid + k;
        const bool leftOpen = left >= leftEnd;
        const bool rightOpen = right <= rightEnd;
        if (!leftOpen && !rightOpen)
            return;
        if (leftOpen && CharAt(text, left) == u' ') {
            BreakAtPosition(left, text, run);
            return;
        }
        if (rightOpen && CharAt(text, right) == u' ') {
            BreakAtPosition(right, text, run);
            return;
        }
    }
}

void DialogueDashText(QString& text, CleanupRun& run)
{
    const QString old = text;
    if (SpaceAfterLineDashes(text)) {
        run.note();
        run.store(text);
        AddListEntry(run.list, u"mib", run.recNo, old);
        run.list.append(kMire + text);
    }

    // Step 2 works on the text as step 1 left it. A text that starts with "<i>" never gets step 1,
    // because its first character is not a dash.
    const QString stored = text;
    QString t = text;
    const bool italic = t.startsWith(kItalic);
    if (italic)
        t.remove(0, kItalic.size());
    if (!t.startsWith(kDash))
        return;
    QString u = t.mid(2);
    // Any further "- " in the rest means a real dialogue, so the leading dash is kept.
    if (u.contains(kDash))
        return;
    const qsizetype bar = u.indexOf(QStringLiteral("|-"));
    // Without a "|-", the single leading dash goes: "- Hello" becomes "Hello". With one, the dash
    // stays and the second line gets its blank: "- A|-B" becomes "- A|- B".
    if (bar < 0) {
        t = italic ? kItalic + u : u;
    } else {
        u.insert(bar + 2, u' ');
        t = kDash + u;
        if (italic)
            t.prepend(kItalic);
    }
    run.note();
    AddListEntry(run.list, u"mib", run.recNo, stored);
    run.list.append(kMire + t);
    run.store(t);
    text = t;
}

void CapitalIText(QString& text, CleanupRun& run)
{
    // Only the first occurrence of each pattern is tested. If that one is not word-initial, later
    // ones are left alone, and at most two per pattern are changed in one visit. Each pattern gets
    // one list entry, holding the text before its first change.
    for (QStringView pattern : {u"l'", u"l "}) {
        int p = WordInitial(text, pattern);
        if (p == 0)
            continue;
        AddListEntry(run.list, u"mib", run.recNo, text);
        text[p - 1] = u'I';
        run.note();
        run.store(text);
        p = WordInitial(text, pattern);
        if (p > 0) {
            text[p - 1] = u'I';
            run.note();
            run.store(text);
        }
        run.list.append(kMire + text);
    }
}

void EmptyRowVisit(QString& text, CleanupRun& run)
{
    if (!text.isEmpty())
        return;
    // Without a row behind the run, the listed times are empty.
    const QString start = run.row ? run.row->start() : QString();
    const QString end = run.row ? run.row->end() : QString();
    run.list.append({QString(), QStringLiteral("Sor száma: %1      Érték: %2-->%3").arg(run.recNo).arg(start, end),
                     QStringLiteral("Üres sor miatt: sor törlése")});
    run.removeRow();
    run.note();
}

void BlankAfterPunctuationText(QString& text, CleanupRun& run)
{
    const QString old = text;
    const bool changedBefore = run.changed;
    // run.changed is cleared so that only this visit's insertions decide the entry. The earlier
    // value is ORed back at the end.
    run.changed = false;
    int p = PosOf(u".", text);
    // Only the first "." is looked at, and it is skipped when it is the one that starts ".com" or
    // ".hu".
    if (p > 0 && p != PosOf(u".com", text) && p != PosOf(u".hu", text))
        InsertSpaceAfterMark(u'.', text, p, run);
    for (QChar mark : {u',', u'!', u'?'}) {
        p = PosOf(QStringView(&mark, 1), text);
        if (p == 0)
            continue;
        if (mark == u',')
            InsertSpaceAfterMark(mark, text, p, run);
        else
            InsertSpaceAfterMark2(mark, text, p, run);
    }
    if (run.changed) {
        AddListEntry(run.list, u"mib", run.recNo, old);
        run.list.append(kMire + text);
        run.store(text);
    }
    run.changed = run.changed || changedBefore;
}

void BlankBeforePunctuationText(QString& text, CleanupRun& run)
{
    for (QStringView pattern : {u" ?", u"\u00a0?", u" !", u"\u00a0!"}) {
        const int p = PosOf(pattern, text);
        if (p > 0)
            DeleteCharLogged(text, p, run);
    }
    const int p = PosOf(u" .", text);
    // A blank followed by "..." is kept, because the character two places after the blank is
    // another ".".
    if (p > 0 && CharAt(text, p + 2) != u'.')
        DeleteCharLogged(text, p, run);
}

void PlainLettersText(QString& text, CleanupRun& run)
{
    MapLetters(text, run, false);
}

void SmallLettersText(QString& text, CleanupRun& run)
{
    MapLetters(text, run, true);
}

void JoinShortText(QString& text, CleanupRun& run)
{
    // Only a text under 36 characters that holds a "|" and no "-" is joined.
    if (text.isEmpty() || text.size() >= 36 || PosOf(u"|", text) == 0 || PosOf(u"-", text) > 0)
        return;
    const LineLengths lengths = ComputeLineLengths(text);
    // With a third line, every "|" becomes a blank. With two lines, the join is skipped when the
    // first line ends a sentence or the text is a credit line.
    if (lengths[2] != 0) {
        for (int p = PosOf(u"|", text); p > 0; p = PosOf(u"|", text))
            ReplaceCharLogged(text, u' ', p, run);
        return;
    }
    const int bar = PosOf(u"|", text);
    const QChar before = CharAt(text, bar - 1);
    if (before == u'.' || before == u'?' || before == u'!')
        return;
    for (QStringView credit : {u"Felirat:", u"fordította", u"Fordította"}) {
        if (PosOf(credit, text) > 0)
            return;
    }
    ReplaceRangeLogged(text, u" ", 1, bar, run);
}

int HalveRows(SubtitleRows& rows, ChangeList& list)
{
    return Pass(rows, list, HalveRowText);
}

int DialogueDashRows(SubtitleRows& rows, ChangeList& list)
{
    return Pass(rows, list, DialogueDashText);
}

int CapitalIRows(SubtitleRows& rows, ChangeList& list)
{
    return Pass(rows, list, CapitalIText);
}

int DeleteEmptyRows(SubtitleRows& rows, ChangeList& list)
{
    return Pass(rows, list, EmptyRowVisit);
}

int BlankAfterPunctuationRows(SubtitleRows& rows, ChangeList& list)
{
    return Pass(rows, list, BlankAfterPunctuationText);
}

int BlankBeforePunctuationRows(SubtitleRows& rows, ChangeList& list)
{
    // One visit removes at most one blank of each kind, so a changed row is visited again until
    // nothing more goes.
    return Pass(rows, list, BlankBeforePunctuationText, Revisit::WhileChanged);
}

int PlainLettersRows(SubtitleRows& rows, ChangeList& list)
{
    return RunCleanupPass(rows, list, Revisit::No, PlainLettersText, PassEnd::FirstRow, true);
}

int SmallLettersRows(SubtitleRows& rows, ChangeList& list)
{
    return RunCleanupPass(rows, list, Revisit::No, SmallLettersText, PassEnd::FirstRow, true);
}

int JoinShortRows(SubtitleRows& rows, ChangeList& list)
{
    return Pass(rows, list, JoinShortText);
}

int ListHalfSecondRows(SubtitleRows& rows, ChangeList& list)
{
    // Reads the row's times, not its text, and only counts and lists; the text is never touched.
    return RunCleanupPass(rows, list, Revisit::No, [](QString&, CleanupRun& run) {
        if (!run.row)
            return;
        const QString start = run.row->start();
        const QString end = run.row->end();
        const std::optional<std::int64_t> from = TimeTextToMs(start);
        const std::optional<std::int64_t> to = TimeTextToMs(end);
        if (!from || !to || *to - *from != 500)
            return;
        ++run.count;
        run.list.append({QString(), QStringLiteral("Sor száma: %1").arg(run.recNo), start + QStringLiteral("-->") + end,
                         QStringLiteral("0,5 mp-es sor")});
    });
}

QString EmptyRowsSummary(int count)
{
    return count == 0 ? QStringLiteral("Nem volt üres sor!")
                      : QStringLiteral("Ennyi üres sort töröltem: %1").arg(count);
}

QString HalfSecondSummary(int count)
{
    if (count == 0)
        return QStringLiteral("Nem találtam ilyen sort!");
    return QStringLiteral("Ennyit találtam: %1\nA \"Lista\" gomb alatt több információt találsz!").arg(count);
}

} // namespace sarvo
