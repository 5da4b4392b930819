/*
 * Searches and replaces in row texts with a plain matcher. FoldQuery folds the query once, and
 * TextForm folds each text character while it is compared. FindFolded picks one of four template
 * instances, so the case and break flags are not tested per character. Each public search and
 * ReplaceAll goes through FindFolded. ReplaceAll writes each changed row back once, through
 * StoreRowText.
 */
#include "tools/textsearch.h"

#include "platform/rowtablewalk.h"
#include "tools/storedrow.h"

#include <vector>

namespace sarvo {

namespace {

inline char16_t LowerAtoZ(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

template <bool MatchCase, bool IgnoreBreaks> inline char16_t TextForm(char16_t c)
{
    if (IgnoreBreaks && c == u'|')
        return u' ';
    return MatchCase ? c : LowerAtoZ(c);
}

// The first place of the (already folded) query from `from` on: a plain
// loop over the text, which is never copied.
template <bool MatchCase, bool IgnoreBreaks> qsizetype Find(QStringView text, QStringView folded, qsizetype from)
{
    const qsizetype m = folded.size();
    // When the query is longer than the text, last is negative and the loop does not run. q[0] is
    // only read after FindFolded has turned away an empty query.
    const qsizetype last = text.size() - m;
    const char16_t* t = text.utf16();
    const char16_t* q = folded.utf16();
    const char16_t first = q[0];
    for (qsizetype i = from; i <= last; ++i) {
        if (TextForm<MatchCase, IgnoreBreaks>(t[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < m && TextForm<MatchCase, IgnoreBreaks>(t[i + j]) == q[j])
            ++j;
        if (j == m)
            return i;
    }
    return -1;
}

QString FoldQuery(QStringView query, bool matchCase)
{
    QString folded = query.toString();
    if (!matchCase) {
        for (QChar& c : folded)
            c = QChar(LowerAtoZ(c.unicode()));
    }
    return folded;
}

qsizetype FindFolded(QStringView text, QStringView folded, bool matchCase, bool ignoreBreaks, qsizetype from = 0)
{
    if (folded.isEmpty())
        return -1;
    if (matchCase)
        return ignoreBreaks ? Find<true, true>(text, folded, from) : Find<true, false>(text, folded, from);
    return ignoreBreaks ? Find<false, true>(text, folded, from) : Find<false, false>(text, folded, from);
}

} // namespace

bool IsWordLetter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
        return true;
    static const QString accented = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    // The u >= 0x80 test spares the table lookup for ASCII characters that are not letters.
    return u >= 0x80 && accented.contains(c);
}

qsizetype FirstHit(QStringView text, QStringView query, bool matchCase, bool ignoreBreaks)
{
    return FindFolded(text, FoldQuery(query, matchCase), matchCase, ignoreBreaks);
}

bool IsWholeWord(QStringView text, qsizetype hit, qsizetype length)
{
    if (hit < 0)
        return false;
    // The text's start and end count as word boundaries.
    if (hit > 0 && IsWordLetter(text[hit - 1]))
        return false;
    const qsizetype after = hit + length;
    return !(after < text.size() && IsWordLetter(text[after]));
}

namespace {

bool HitFolded(QStringView text, QStringView folded, const DetailedSearch& search)
{
    const qsizetype hit = FindFolded(text, folded, search.matchCase, search.ignoreBreaks);
    if (hit < 0)
        return false;
    // The whole-word test looks only at the first hit, so a later whole-word hit in the same text
    // is not found.
    return !search.wholeWord || IsWholeWord(text, hit, folded.size());
}

} // namespace

bool DetailedHit(QStringView text, const DetailedSearch& search)
{
    return HitFolded(text, FoldQuery(search.query, search.matchCase), search);
}

int FindDetailed(const RowTable& table, const DetailedSearch& search)
{
    if (search.query.isEmpty() || !table.isActive() || table.currentRow() < 0)
        return -1;
    const QString folded = FoldQuery(search.query, search.matchCase);
    const int count = table.totalRowCount();
    const int step = search.backward ? -1 : 1;
    // The search starts one row past the current one in the chosen direction, never tests the
    // current row and does not wrap around.
    for (int row = table.currentRow() + step; row >= 0 && row < count; row += step) {
        if (HitFolded(table.valueAt(row, kSzoveg), folded, search))
            return row;
    }
    return -1;
}

int FindForReplace(const RowTable& table, QStringView query, bool matchCase, bool atRowStart)
{
    if (query.isEmpty() || !table.isActive())
        return -1;
    const QString folded = FoldQuery(query, matchCase);
    const int count = table.totalRowCount();
    // Search is forward only. Unlike FindDetailed, there is no guard for a missing current row: a
    // current row of -1 starts the search at row 0.
    for (int row = table.currentRow() + 1; row < count; ++row) {
        const qsizetype hit = FindFolded(table.valueAt(row, kSzoveg), folded, matchCase, false);
        if (atRowStart ? hit == 0 : hit >= 0)
            return row;
    }
    return -1;
}

std::optional<QString> ReplaceFirst(QStringView text, QStringView what, QStringView with, bool matchCase)
{
    const qsizetype hit = FirstHit(text, what, matchCase);
    if (hit < 0)
        return std::nullopt;
    QString result;
    // The hit is exactly what.size() long, because folding maps each character to one character.
    result.reserve(text.size() - what.size() + with.size());
    result.append(text.left(hit)).append(with).append(text.mid(hit + what.size()));
    return result;
}

ReplaceAllRun ReplaceAll(SubtitleRows& rows, QStringView what, QStringView with, bool matchCase)
{
    ReplaceAllRun run;
    RowTable& table = rows.table;
    if (what.isEmpty() || !table.isActive())
        return run;
    const QString folded = FoldQuery(what, matchCase);
    // Every row, also those the grid's filter hides: the filter is lifted
    // while the rows are rewritten, so a row a replacement takes out of its
    // view moves nothing else.
    WholeTableWalk walk(table);
    const int count = table.totalRowCount();
    const QString fromLine = QStringLiteral("Miből: ");
    const QString toLine = QStringLiteral("Mire  : ");
    for (int row = 0; row < count; ++row) {
        const QString text = table.valueAt(row, kSzoveg);
        qsizetype hit = FindFolded(text, folded, matchCase, false);
        if (hit < 0)
            continue;
        const QString rowLine = QStringLiteral("Melyik sorban volt: ") + QString::number(row + 1);
        QString before = text;
        QString done; // the text up to the end of the last replacement
        qsizetype from = 0;
        QString after;
        // Each search runs in the original text from the end of the last replaced place, so text
        // put in by a replacement is never searched. "aaa" with "aa" replaced by "b" gives "ba"
        // after one replacement. Each listed "after" is the stored form of the text replaced so
        // far.
        while (hit >= 0) {
            done.append(QStringView(text).mid(from, hit - from)).append(with);
            from = hit + what.size();
            after = StoredRowText(rows, done + text.mid(from));
            // Four list lines per replacement: a blank one, the 1-based row number, the text
            // before and the text after.
            run.entries << QString() << rowLine << fromLine + before << toLine + after;
            ++run.count;
            before = after;
            hit = FindFolded(text, folded, matchCase, false, from);
        }
        StoreRowText(rows, row, done + text.mid(from));
    }
    return run;
}

} // namespace sarvo
