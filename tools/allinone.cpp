/*
 * Applies a fixed table of 57 text repairs to one row text, in table order, each on the first
 * place its pattern occurs in the text as the earlier repairs left it. Positions from PosOf are
 * 1-based, and 0 means the pattern was not found. AllInOneText builds a CharSet of the text so it
 * can skip any rule whose key characters are absent, and rebuilds it whenever a rule changes the
 * text. Rules log their changes and store the result through the CleanupRun, share per-visit state
 * in a Visit, and can delete the whole row through RemoveSpan. AllInOneRows hands AllInOneText to
 * RunCleanupPass, which repeats it on a row while it keeps changing.
 */
#include "tools/allinone.h"

#include "tools/cleanuppass.h"

#include <bitset>

namespace sarvo {

namespace {

// The no-break space is a rule key (rules 2 and 8), and the ellipsis has a chars_ slot of its own
// in CharSet.
constexpr char16_t kNoBreakSpace = u'\u00a0';
constexpr char16_t kEllipsis = u'\u2026';

// The characters and the pairs of adjacent characters a text holds, for
// skipping the rules whose pattern cannot be in it. A pair is kept by a hash:
// two pairs may share a place, which only lets a rule look in vain.
class CharSet {
public:
    // Each character sets its own slot, and each character after the first also sets the hash slot
    // of the pair it ends.
    explicit CharSet(const QString& text)
    {
        char16_t previous = 0;
        for (QChar ch : text) {
            const char16_t c = ch.unicode();
            chars_.set(Slot(c));
            if (previous != 0)
                pairs_.set(PairSlot(previous, c));
            previous = c;
        }
    }
    /// Whether the text holds `first`, followed by `second` when that is not 0.
    bool has(char16_t first, char16_t second) const
    {
        return second == 0 ? chars_.test(Slot(first)) : pairs_.test(PairSlot(first, second));
    }

private:
    // Characters below 256 and the five named characters each get their own slot, so a test for
    // them is exact. Every other character shares slot 261, but no rule keys on such a character.
    static size_t Slot(char16_t ch)
    {
        if (ch < 256)
            return ch;
        switch (ch) {
        case u'\u201c':
            return 256;
        case u'\u201d':
            return 257;
        case u'\u2018':
            return 258;
        case u'\u2019':
            return 259;
        case kEllipsis:
            return 260;
        default:
            return 261;
        }
    }
    // The pair hash is (first * 131 + second) mod 4096. For example, " ?" gives (32 * 131 + 63) %
    // 4096 = 4255 - 4096 = 159.
    static size_t PairSlot(char16_t first, char16_t second) { return (size_t(first) * 131 + size_t(second)) % 4096; }
    // There are 262 slots: 256 for single bytes, five for the named characters and one shared
    // slot.
    std::bitset<262> chars_;
    std::bitset<4096> pairs_;
};

// Holds state that rules share during one visit of one row. It is built new for each AllInOneText
// call.
struct Visit {
    // Rule 3 sets this when it moves an "a" down. Rule 4 then leaves that "a" in place instead of
    // moving it straight back up within the same visit.
    bool rule3Fired = false;
};

// The pattern's last character is the text's last one.
bool AtEnd(const QString& s, int p, QStringView pattern)
{
    // The check p > 0 rules out "not found". Example: in "Jó!." (size 4), "!." is at p = 3, and 3
    // + 2 - 1 = 4 equals the size, so the check is true.
    return p > 0 && p + pattern.size() - 1 == s.size();
}

bool StartOrAfter(const QString& s, int p, std::initializer_list<char16_t> before)
{
    // Position 1, the start of the text, counts as satisfying the condition.
    if (p == 1)
        return true;
    const QChar ch = CharAt(s, p - 1);
    for (char16_t b : before) {
        if (ch == b)
            return true;
    }
    return false;
}

bool NotAfterDash(const QString& s, int p)
{
    // This is true at the start of the text, or when the character just before position p is not a
    // dash.
    return p == 1 || CharAt(s, p - 1) != u'-';
}

bool OneOf(QChar ch, QStringView set)
{
    // A null character is never counted as a member of the set.
    return !ch.isNull() && set.contains(ch);
}

bool ExactlyTwoLines(const LineLengths& l)
{
    // The first two line lengths are positive and the third to fifth are zero, so the text has
    // exactly two non-empty lines.
    return l[0] > 0 && l[1] > 0 && l[2] == 0 && l[3] == 0 && l[4] == 0;
}

// "Mr " and the like at the start of a word.
bool WordStart(const QString& s, int p)
{
    return StartOrAfter(s, p, {u' ', u'|'});
}

// Rules 29 and 30: a colour or script span goes, with the line break of a
// line it filled on its own. The end tag is the first one after the opening
// tag; without one the span reaches the end of the text.
bool RemoveSpan(QString& s, CleanupRun& run, QStringView open, QStringView close, bool script)
{
    // When there is no opening tag, the text is left alone, nothing is logged, and the row stays.
    const int p = PosOf(open, s);
    if (p == 0)
        return true;
    const QString old = s;
    // The search starts just after the opening tag (p - 1 is its 0-based start), so only a closing
    // tag that follows it counts.
    const qsizetype end = s.indexOf(close, p - 1 + open.size());
    // Example: "<font color=red>x</font>|Jó" has p = 1 and end = 17, so remove(0, 24) leaves
    // "|Jó". The line-break step below then gives "Jó".
    if (end >= 0)
        s.remove(p - 1, end + close.size() - (p - 1));
    else
        s.truncate(p - 1);
    if (!s.isEmpty()) {
        // After the removal, position p holds the character that followed the span.
        if (CharAt(s, p) == u'|') {
            // Two line breaks left where the span had a line of its own; a
            // blank before the span goes with it. A letter stays.
            if (p == 1)
                DeleteAt(s, 1, 1);
            else if (CharAt(s, p - 1) == u'|' || CharAt(s, p - 1) == u' ')
                DeleteAt(s, p - 1, 1);
        } else if (script && s.size() < p && CharAt(s, p - 1) == u'|') {
            DeleteAt(s, p - 1, 1);
        }
    }
    run.list.append({QStringLiteral(" "), QStringLiteral("Melyik sorban volt: %1").arg(run.recNo)});
    run.note();
    // An empty text means the span was the whole row. The row is deleted and false is returned, so
    // AllInOneText runs no further rule on it.
    if (s.isEmpty()) {
        run.list.append(QStringLiteral("Törölve: ") + old);
        ++run.count;
        run.removeRow();
        return false;
    }
    run.list.append(
        {QStringLiteral("Miből:   ") + old, (script ? QStringLiteral("Mire:    ") : QStringLiteral("Mire:   ")) + s});
    // The changed text is stored only here, on the path where the row is kept.
    run.store(s);
    return true;
}

using Rule = bool (*)(QString&, CleanupRun&, Visit&);

// Each rule returns false when it deleted the row.
#define RULE(...)                                                                                                      \
    [](QString& s, CleanupRun& run, Visit& visit) -> bool {                                                            \
        (void)visit;                                                                                                   \
        __VA_ARGS__;                                                                                                   \
        return true;                                                                                                   \
    }

struct KeyedRule {
    char16_t key;    ///< a character the rule's pattern holds
    char16_t second; ///< the character after it in the pattern; 0: the key alone
    Rule apply;
};

// The order of the table is the order in which the rules are applied. Each rule's key and second
// are adjacent characters of its pattern, so the CharSet check skips a rule only when its pattern
// cannot be in the text.
const KeyedRule kRules[kAllInOneRules] = {
    // 1, 2: a blank before "?", not after a dash.
    {u' ', u'?', RULE(const int p = PosOf(u" ?", s); if (p > 0 && NotAfterDash(s, p)) DeleteCharLogged(s, p, run))},
    {kNoBreakSpace, u'?',
     RULE(const int p = PosOf(u"\u00a0?", s); if (p > 0 && NotAfterDash(s, p)) DeleteCharLogged(s, p, run))},
    // 3 to 6: "a" and "hogy" go to the shorter of two lines.
    {u'|', u'a',
     RULE(const int p = PosOf(u"|a ", s); if (p == 0) return true; const LineLengths l = ComputeLineLengths(s);
          if (ExactlyTwoLines(l) && !OneOf(CharAt(s, p - 1), u",.!?#\"") && l[0] + 3 <= l[1]) {
              // The "a" that began the second line moves to the end of the first line. This
              // happens only when the first line is at least 3 characters shorter than the second,
              // and the first line does not end in punctuation, "#" or a quote.
              ReplaceRangeLogged(s, u" a|", 3, p, run);
              // The flag is set after the move, so rule 4 in the same visit cannot undo it.
              visit.rule3Fired = true;
          })},
    {u'a', u'|',
     RULE(if (visit.rule3Fired) return true; const int p = PosOf(u" a|", s); if (p == 0) return true;
          const LineLengths l = ComputeLineLengths(s);
          if (ExactlyTwoLines(l) && !OneOf(CharAt(s, p + 3), u"#\"") && l[0] >= l[1] + 3)
              ReplaceRangeLogged(s, u"|a ", 3, p, run))},
    {u'|', u'h',
     RULE(const int p = PosOf(u"|hogy ", s); if (p == 0) return true; const LineLengths l = ComputeLineLengths(s);
          if (ExactlyTwoLines(l) && !OneOf(CharAt(s, p - 1), u"#\"") && l[0] + 6 <= l[1])
              ReplaceRangeLogged(s, u" hogy|", 6, p, run))},
    {u'y', u'|',
     RULE(const int p = PosOf(u" hogy|", s); if (p == 0) return true; const LineLengths l = ComputeLineLengths(s);
          if (ExactlyTwoLines(l) && !OneOf(CharAt(s, p + 6), u"#\"") && l[0] >= l[1] + 6)
              ReplaceRangeLogged(s, u"|hogy ", 6, p, run))},
    // 7 to 9: blanks before "!" and ".".
    {u' ', u'!', RULE(const int p = PosOf(u" !", s); if (p > 0) DeleteCharLogged(s, p, run))},
    {kNoBreakSpace, u'!', RULE(const int p = PosOf(u"\u00a0!", s); if (p > 0) DeleteCharLogged(s, p, run))},
    {u' ', u'.',
     RULE(const int p = PosOf(u" .", s); const QChar after = CharAt(s, p + 2);
          if (p > 0 && after != u'.' && !(after >= u'0' && after <= u'9')) DeleteCharLogged(s, p, run))},
    // 10: a doubled line break.
    {u'|', u'|', RULE(const int p = PosOf(u"||", s); if (p > 0) DeleteCharLogged(s, p, run))},
    // 11 to 14: "!." and "?.".
    {u'!', u'.', RULE(const int p = PosOf(u"!.", s); if (AtEnd(s, p, u"!.")) DeleteCharLogged(s, p + 1, run))},
    {u'?', u'.', RULE(const int p = PosOf(u"?.", s); if (AtEnd(s, p, u"?.")) DeleteCharLogged(s, p + 1, run))},
    {u'!', u'.', RULE(const int p = PosOf(u"!.|", s); if (p > 0) DeleteCharLogged(s, p + 1, run))},
    {u'?', u'.', RULE(const int p = PosOf(u"?.|", s); if (p > 0) DeleteCharLogged(s, p + 1, run))},
    // 15 to 18: two common misspellings.
    {u'Ú', u't', RULE(const int p = PosOf(u"Útál", s); if (p > 0) ReplaceCharLogged(s, u'U', p, run))},
    {u'ú', u't', RULE(const int p = PosOf(u"útál", s); if (p > 0) ReplaceCharLogged(s, u'u', p, run))},
    {u'd', u'í', RULE(const int p = PosOf(u"Mindíg", s); if (p > 0) ReplaceCharLogged(s, u'i', p + 4, run))},
    {u'd', u'í', RULE(const int p = PosOf(u"mindíg", s); if (p > 0) ReplaceCharLogged(s, u'i', p + 4, run))},
    // 19 to 24: the English titles.
    {u'M', u'r',
     RULE(const int p = PosOf(u"Mr ", s);
          if (p > 0 && WordStart(s, p)) ReplaceCharAddSpaceLogged(s, u'.', p + 2, run))},
    {u'M', u's',
     RULE(const int p = PosOf(u"Ms ", s);
          if (p > 0 && WordStart(s, p)) ReplaceCharAddSpaceLogged(s, u'.', p + 2, run))},
    {u'M', u'r',
     RULE(const int p = PosOf(u"Mrs ", s);
          if (p > 0 && WordStart(s, p)) ReplaceCharAddSpaceLogged(s, u'.', p + 3, run))},
    {u'm', u'r',
     RULE(const int p = PosOf(u"mr.", s); if (p > 0 && WordStart(s, p)) ReplaceCharLogged(s, u'M', p, run))},
    {u'm', u's',
     RULE(const int p = PosOf(u"ms.", s); if (p > 0 && WordStart(s, p)) ReplaceCharLogged(s, u'M', p, run))},
    {u'm', u'r',
     RULE(const int p = PosOf(u"mrs. ", s); if (p > 0 && WordStart(s, p)) ReplaceCharLogged(s, u'M', p, run))},
    // 25 to 28: typographic quotes.
    {u'\u201c', 0, RULE(const int p = PosOf(u"\u201c", s); if (p > 0) ReplaceCharLogged(s, u'"', p, run))},
    {u'\u201d', 0, RULE(const int p = PosOf(u"\u201d", s); if (p > 0) ReplaceCharLogged(s, u'"', p, run))},
    {u'\u2018', 0, RULE(const int p = PosOf(u"\u2018", s); if (p > 0) ReplaceCharLogged(s, u'\'', p, run))},
    {u'\u2019', 0, RULE(const int p = PosOf(u"\u2019", s); if (p > 0) ReplaceCharLogged(s, u'\'', p, run))},
    // 29, 30: colour and script spans.
    {u'<', u'f',
     [](QString& s, CleanupRun& run, Visit&) { return RemoveSpan(s, run, u"<font color=", u"</font>", false); }},
    {u'<', u's', [](QString& s, CleanupRun& run, Visit&) { return RemoveSpan(s, run, u"<script", u"/script>", true); }},
    // 31 to 53: the forms of the ellipsis.
    {u'"', u'.', RULE(if (PosOf(u"\"...", s) == 1) DeleteRangeLogged(s, 3, 2, run))},
    {u' ', u'.', RULE(const int p = PosOf(u"- ...", s); if (p > 0) DeleteRangeTrimLogged(s, 3, p + 2, run))},
    {u'>', u' ', RULE(const int p = PosOf(u"<i> ", s); if (p > 0) DeleteRangeTrimLogged(s, 1, p + 3, run))},
    {u' ', u'<', RULE(const int p = PosOf(u" </i>", s); if (p > 0) DeleteRangeTrimLogged(s, 1, p, run))},
    {u'>', u'.', RULE(const int p = PosOf(u"<i>...", s); if (p > 0) DeleteRangeTrimLogged(s, 3, p + 3, run))},
    {u'>', u'.', RULE(const int p = PosOf(u"<i>..", s); if (p > 0) DeleteRangeTrimLogged(s, 2, p + 3, run))},
    {u'.', u'|', RULE(const int p = PosOf(u"...|", s); if (AtEnd(s, p, u"...|")) DeleteRangeTrimLogged(s, 4, p, run))},
    {u'.', u'|', RULE(const int p = PosOf(u"..|", s); if (AtEnd(s, p, u"..|")) DeleteRangeTrimLogged(s, 3, p, run))},
    {u'|', u'.', RULE(const int p = PosOf(u"|...", s); if (p > 0) DeleteRangeTrimLogged(s, 3, p + 1, run))},
    {u'|', u'.', RULE(const int p = PosOf(u"|..", s); if (p > 0) DeleteRangeTrimLogged(s, 2, p + 1, run))},
    {u' ', u'.',
     RULE(const int p = PosOf(u", ...", s); if (AtEnd(s, p, u", ...")) DeleteRangeTrimLogged(s, 4, p + 1, run))},
    {u',', u'.',
     RULE(const int p = PosOf(u",...", s); if (AtEnd(s, p, u",...")) DeleteRangeTrimLogged(s, 3, p + 1, run))},
    {u' ', u'.',
     RULE(const int p = PosOf(u", ..", s); if (AtEnd(s, p, u", ..")) DeleteRangeTrimLogged(s, 3, p + 1, run))},
    {u',', u'.',
     RULE(const int p = PosOf(u",..", s); if (AtEnd(s, p, u",..")) DeleteRangeTrimLogged(s, 2, p + 1, run))},
    {u',', u'.', RULE(const int p = PosOf(u",...</i>", s); if (p > 0) DeleteRangeLogged(s, 3, p + 1, run))},
    {u'?', u'.', RULE(const int p = PosOf(u"?...", s); if (p > 0) DeleteRangeLogged(s, 3, p + 1, run))},
    {u'.', u'.', RULE(const int p = PosOf(u"....", s); if (p > 0) DeleteDotRunLogged(s, p + 3, run))},
    {u'.', u'.', RULE(const int p = PosOf(u"... ...", s); if (p > 0) DeleteRangeLogged(s, 4, p + 3, run))},
    {u' ', u'.',
     RULE(const int p = PosOf(u" ...", s); if (p > 0 && NotAfterDash(s, p)) DeleteRangeTrimLogged(s, 1, p, run))},
    {u' ', u'.',
     RULE(const int p = PosOf(u" ..", s); if (p > 0 && NotAfterDash(s, p)) DeleteRangeTrimLogged(s, 1, p, run))},
    {kEllipsis, 0,
     RULE(const int p = PosOf(u"\u2026", s);
          if (p > 0 && NotAfterDash(s, p)) ReplaceRangeLogged(s, u"...", 1, p, run))},
    {u'.', u'.',
     RULE(
         const int p = PosOf(u"...", s); if (p == 1) {
             // A "..." at the very start of the text is deleted. Elsewhere, a blank is inserted
             // after "..." when the text goes on with a character outside the listed set, and no
             // dash stands two characters before the dots.
             DeleteRangeTrimLogged(s, 3, 1, run);
         } else if (p > 1 && !AtEnd(s, p, u"...") && !OneOf(CharAt(s, p + 3), u" *|?!.,<>\"#")
                    && CharAt(s, p - 2) != u'-') { InsertSpaceLogged(s, p + 3, run); })},
    {u'.', u'.',
     RULE(
         const int p = PosOf(u"..", s); const int p3 = PosOf(u"...", s); if (p == 1) {
             // A ".." at the start goes. Elsewhere, a ".." that is not the start of the first
             // "..." gains a third dot, because replacing zero characters at p + 2 inserts there.
             // Example: "Jó.." has p = 3 and no "...", so it becomes "Jó...".
             DeleteRangeTrimLogged(s, 2, 1, run);
         } else if (p > 1 && p != p3) { ReplaceRangeLogged(s, u".", 0, p + 2, run); })},
    // 54, 55: a comma that begins a line.
    {u',', 0, RULE(if (PosOf(u",", s) == 1) DeleteCharAndBlankLogged(s, 1, run))},
    {u'|', u',', RULE(const int p = PosOf(u"|,", s); if (p > 0) DeleteCharAndBlankLogged(s, p + 1, run))},
    // 56: italics closed and opened again across a line break.
    {u'>', u'|', RULE(const int p = PosOf(u"</i>|<i>", s); if (p > 0) ReplaceRangeLogged(s, u"|", 8, p, run))},
    // 57: a double dash is an ellipsis.
    {u'-', u'-', RULE(const int p = PosOf(u"--", s); if (p > 0) ReplaceRangeLogged(s, u"...", 2, p, run))},
};

#undef RULE

} // namespace

void AllInOneText(QString& text, CleanupRun& run)
{
    // The Visit is built new here, so rule 3's flag never carries over to the next visit of the
    // row.
    Visit visit;
    CharSet chars(text);
    // The run's count serves as a change marker: it differs from the saved copy once some rule has
    // made a change.
    int count = run.count;
    for (const KeyedRule& rule : kRules) {
        if (run.count != count) {
            chars = CharSet(text); // a change may have brought new characters
            count = run.count;
        }
        // A key with second set to 0 is tested as a single character, and otherwise as a pair.
        if (!chars.has(rule.key, rule.second))
            continue;
        // A rule returns false only when it has deleted the row, so the visit ends there.
        if (!rule.apply(text, run, visit))
            return;
    }
}

int AllInOneRows(SubtitleRows& rows, ChangeList& list)
{
    // Revisit::WhileChanged makes RunCleanupPass call AllInOneText on a row again after each visit
    // that changed it.
    return RunCleanupPass(rows, list, Revisit::WhileChanged, AllInOneText);
}

} // namespace sarvo
