/*
 * Strips speaker labels, bracketed sound remarks and credit lines from subtitle row texts, and
 * logs each change for the change list. RemoveSoundImitations clears the counters in SoundRemoval
 * and runs RemoveSoundImitationText over the rows through RunCleanupPass with the WhileChanged
 * revisit mode. Each text goes through the steps in a fixed order: credit lines, the speaker
 * label, the short label, round and then square remarks, and last an empty italic pair. A step
 * that deletes the row stops the rest. Positions from PosOf, CharAt, DeleteAt and InsertAt are
 * 1-based with 0 for none, as the comparisons with 0 and with s.size() show.
 */
#include "tools/soundremover.h"

#include "tools/cleanuppass.h"

namespace sarvo {

const QStringList kCreditLines{
    QStringLiteral("Synced and corrected by"),
    QStringLiteral("Subtitles downloaded from"),
    QStringLiteral("www.opensubtitles.org"),
};

namespace {

const QString kMire = QStringLiteral("Mire:   ");
const QString kItalic = QStringLiteral("<i>");

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool HasSmallLetters(QStringView text)
{
    for (QChar ch : text) {
        if (ch >= u'a' && ch <= u'z')
            return true;
    }
    return false;
}

void Critical(const QString& text, CleanupRun& run, SoundRemoval& found)
{
    // A "kri" entry marks a row the pass leaves unchanged for the user to check.
    AddListEntry(run.list, u"kri", run.recNo, text);
    ++found.criticalCount;
}

// Ends a "mib" entry and stores the text.
void Done(QString& text, CleanupRun& run)
{
    // The "Mire:" line with the new text follows the "mib" entry that the caller added with the
    // old text.
    run.note();
    run.list.append(kMire + text);
    run.store(text);
}

// Step 2: a speaker label before the first colon.
void SpeakerLabel(QString& s, CleanupRun& run, SoundRemoval& found)
{
    int p = PosOf(u":", s);
    if (p == 0)
        return;
    int q = PosOf(u"|", s);
    QString label;
    int labelStart = 1;
    bool laterLine = false;
    // Three cases: no line break; a colon after the break, on a later line; or a colon before the
    // break, where a leading blank is dropped from both the label and the text.
    if (q == 0) {
        label = s.left(p - 1);
    } else if (p > q) {
        label = s.mid(q, p - q - 1);
        labelStart = q + 1;
        laterLine = true;
    } else {
        label = s.left(p - 1);
        if (label.startsWith(u' ')) {
            label.remove(0, 1);
            s.remove(0, 1);
            --p;
            --q;
        }
    }
    if (label.isEmpty())
        return;
    // A label that starts or ends with a digit, such as a time, is left alone and counted as
    // critical, unless it holds "MAN 1" or "MAN 2".
    if ((IsDigit(label.front()) || IsDigit(label.back())) && !label.contains(u"MAN 1") && !label.contains(u"MAN 2")) {
        Critical(s, run, found);
        return;
    }
    // A small "l" between capitals stands for an "I".
    QString copy = label;
    // The loop stops at the first "l" that stands first or is not between two capitals, so "WlLL"
    // becomes "WILL", but any later "l" stays as it is.
    for (qsizetype l = copy.indexOf(u'l'); l > 0; l = copy.indexOf(u'l')) {
        if (!IsCapitalLetter(copy.at(l - 1)) || l + 1 >= copy.size() || !IsCapitalLetter(copy.at(l + 1)))
            break;
        copy[l] = u'I';
    }
    // The label counts as capitals when it has no a–z letters, also after a leading "<i>", whose
    // own "i" would otherwise count.
    const bool capitals =
        !HasSmallLetters(copy) || (copy.startsWith(kItalic) && !HasSmallLetters(QStringView(copy).mid(3)));
    if (!capitals) {
        // A mixed-case label is not taken as a speaker; it is counted as critical unless the row
        // starts with a round bracket, which step 4 handles.
        if (!s.startsWith(u'('))
            Critical(s, run, found);
        return;
    }

    AddListEntry(run.list, u"mib", run.recNo, s);
    const QChar c = CharAt(s, p + 1);
    const bool italic = label.startsWith(kItalic);
    if (c == u' ' || c == u'|') {
        if (laterLine) {
            // "Hello|BOB: Hi" gives p 10, q 6, the label "BOB" and labelStart 7; deleting 5
            // characters from 7 and inserting "- " there gives "Hello|- Hi".
            DeleteAt(s, labelStart, p - labelStart + 2);
            InsertAt(s, labelStart, u"- ");
        } else if (italic) {
            // "<i>JOHN: Hi" has p 8: the first delete removes "JOHN:" from position 4, the second
            // removes the blank, and the insert leaves "<i>- Hi".
            DeleteAt(s, 4, p - 3);
            DeleteAt(s, 4, 1);
            InsertAt(s, 4, u"- ");
        } else {
            // "JOHN: Hi" has p 5 and a blank at 6, so positions 1 to 6 go and "- " is put in
            // front, giving "- Hi".
            DeleteAt(s, 1, p + 1);
            s.prepend(QStringLiteral("- "));
        }
    } else if (laterLine) {
        DeleteAt(s, labelStart, p - labelStart + 1);
        if (s.startsWith(u'-'))
            InsertAt(s, labelStart, u"- ");
    } else if (italic) {
        DeleteAt(s, 4, p - 3);
    } else {
        DeleteAt(s, 1, p);
    }
    Done(s, run);
}

// Step 3: a short label before a colon near the start.
void ShortLabel(QString& s, CleanupRun& run)
{
    const int p = PosOf(u":", s);
    // Only a colon at positions 2 to 8 counts, and never in a row holding a round or square
    // bracket; the digit check below skips rows like "12:30".
    if (p < 2 || p >= 9 || PosOf(u"(", s) > 0 || PosOf(u"[", s) > 0)
        return;
    if (IsDigit(s.at(0)) || IsDigit(s.at(p - 2)))
        return;
    DeleteRangeTrimLogged(s, p, 1, run);
}

// Step 4 for one kind of bracket. Returns false when the row was deleted.
bool Remarks(QString& s, CleanupRun& run, SoundRemoval& found, QChar open, QChar close)
{
    const bool round = open == u'(';
    const QString openText(open);
    const QString closeText(close);

    // 4a: a remark at the start.
    int b = PosOf(openText, s);
    int e = PosOf(closeText, s);
    // A round remark may also start after one leading blank.
    if (b == 1 || (round && b == 2 && s.startsWith(u' '))) {
        // The closing bracket is the last character, so the whole row is one remark: it is logged
        // as "tor" and removed, and false tells the caller to stop.
        if (e == s.size()) {
            AddListEntry(run.list, u"tor", run.recNo, s);
            run.removeRow();
            run.note();
            s.clear();
            return false;
        }
        const QChar after = CharAt(s, e + 1);
        if (e > 0 && (after == u'|' || after == u' ' || after == u':')) {
            const QString old = s;
            AddListEntry(run.list, u"mib", run.recNo, s);
            // "(SIGHS) Hello" has b 1 and e 7; positions 1 to 8 go, the blank after the bracket
            // included, leaving "Hello".
            DeleteAt(s, 1, e + 1);
            run.note();
            if (!s.isEmpty()) {
                if (s.startsWith(u'|'))
                    s.remove(0, 1);
                run.list.append(kMire + s);
            } else {
                // When nothing is left, a "Törölve:" line with the old text replaces the last list
                // line.
                run.list.removeLast();
                run.list.append(QStringLiteral("Törölve: ") + old);
            }
            run.store(s);
        }
    }

    // 4b: a remark at the end.
    b = PosOf(openText, s);
    e = PosOf(closeText, s);
    const QChar before = CharAt(s, b - 1);
    // A round remark needs its opener past position 3, a square one past 4 and before the close;
    // the opener must follow a blank or a line break.
    if (e > 0 && e == s.size() && (round ? b > 3 : b > 4 && b < e) && (before == u'|' || before == u' ')) {
        AddListEntry(run.list, u"mib", run.recNo, s);
        // "Hello (SIGHS)" has b 7 and size 13, so keeping 5 characters drops the blank and the
        // remark, giving "Hello".
        s.truncate(b - 2);
        if (s.endsWith(QStringLiteral("|-"))) {
            s.chop(2);
            // A trailing "|-" means a dialogue line was emptied; dashHint makes the summary
            // suggest the "1*-" button.
            found.dashHint = true;
        }
        Done(s, run);
    }

    // 4c: an italic remark at the start.
    if (round) {
        b = PosOf(u"<i>(", s);
        e = PosOf(u")", s);
        if (b == 1 && e > 0) {
            const QString old = s;
            run.list.append({QString(), QStringLiteral("Melyik sorban volt: %1").arg(run.recNo)});
            // For "<i>(SIGHS) Hi</i>", b is 1 and e is 10, so 7 characters from position 4 go and
            // then the blank, leaving "<i>Hi</i>".
            DeleteAt(s, 4, e - 3);
            if (CharAt(s, 4) == u' ')
                DeleteAt(s, 4, 1);
            bool deleted = false;
            // "</i>" right after "<i>" means the italic text was only the remark: both tags go,
            // and the row is removed if nothing else is left.
            if (PosOf(u"</i>", s) == 4) {
                DeleteAt(s, 1, 7);
                deleted = s.isEmpty();
            } else if (CharAt(s, 4) == u'|') {
                DeleteAt(s, 4, 1);
            }
            run.note();
            if (deleted) {
                run.list.append(QStringLiteral("Törölve: ") + old);
                run.removeRow();
                return false;
            }
            run.list.append({QStringLiteral("Miből: ") + old, kMire + s});
            run.store(s);
        }
    }

    // 4d: a remark after a dialogue dash.
    b = PosOf(round ? u"- (" : u"- [", s);
    e = PosOf(closeText, s);
    if (b > 0 && b < e) {
        AddListEntry(run.list, u"mib", run.recNo, s);
        if (e == s.size()) {
            // A remark that closes the row takes the dash with it, and only the text before stays;
            // an empty result removes the row.
            s.truncate(b - 1);
            if (s.isEmpty()) {
                run.note();
                run.removeRow();
                return false;
            }
            if (s.startsWith(u'|'))
                s.remove(0, 1);
        } else {
            // "- (SIGHS) Hi" has b 1 and e 9: positions 3 to 9 go and then the doubled blank,
            // giving "- Hi"; if a line break follows instead, the dash and the break go too.
            DeleteAt(s, b + 2, e - b - 1);
            if (!s.isEmpty() && CharAt(s, b + 2) == u' ')
                DeleteAt(s, b + 2, 1);
            else if (CharAt(s, b + 2) == u'|')
                DeleteAt(s, b, 3);
        }
        Done(s, run);
    }

    // 4e: a remark in the middle of a row this visit has not changed.
    if (!run.changed) {
        b = PosOf(openText, s);
        e = PosOf(closeText, s);
        if (b > 1 && e > 0 && b < e) {
            AddListEntry(run.list, u"mib", run.recNo, s);
            // The remark goes, with at most one blank removed on each side.
            DeleteAt(s, b, e - b + 1);
            if (CharAt(s, b - 1) == u' ')
                DeleteAt(s, b - 1, 1);
            if (CharAt(s, b) == u' ')
                DeleteAt(s, b, 1);
            Done(s, run);
        }
    }
    return true;
}

} // namespace

void RemoveSoundImitationText(QString& text, CleanupRun& run, SoundRemoval& found)
{
    for (const QString& credit : kCreditLines) {
        // A credit line anywhere in the text deletes the whole row, and no other step runs.
        if (PosOf(credit, text) > 0) {
            DeleteRowLogged(text, run);
            return;
        }
    }
    SpeakerLabel(text, run, found);
    ShortLabel(text, run);
    // Round remarks go first; when they delete the row, short-circuiting skips the square pass.
    if (!Remarks(text, run, found, u'(', u')') || !Remarks(text, run, found, u'[', u']'))
        return;
    // Tags left empty by the earlier steps remove the row.
    if (text == QStringLiteral("<i></i>")) {
        AddListEntry(run.list, u"tor", run.recNo, text);
        run.removeRow();
        run.note();
        text.clear();
    }
}

int RemoveSoundImitations(SubtitleRows& rows, ChangeList& list, SoundRemoval& found)
{
    // The counters are reset so that the summary reports this pass only.
    found = {};
    return RunCleanupPass(rows, list, Revisit::WhileChanged,
                          [&found](QString& text, CleanupRun& run) { RemoveSoundImitationText(text, run, found); });
}

QString SoundRemovalSummary(int count, const SoundRemoval& found)
{
    const QString critical = QStringLiteral("Ennyi kritikus sort találtam: %1").arg(found.criticalCount);
    if (count == 0) {
        const QString none = QStringLiteral("Nem találtam módosítani való sort!");
        // With no changes, critical rows are still reported when there are any.
        return found.criticalCount == 0 ? none : none + u'\n' + critical;
    }
    const QString changed = QStringLiteral("Ennyit módosítottam: %1\n").arg(count);
    const QString list = QStringLiteral("\nTovábbi információt a \"Lista\" gomb alatt találsz!");
    // The dash hint takes precedence over the critical count.
    if (found.dashHint)
        return changed + QStringLiteral("Érdemes a \"1*-\" gombot is használni!") + list;
    if (found.criticalCount == 0)
        return changed + QStringLiteral("Nem volt kritikus sor!") + list;
    return changed + critical + list;
}

} // namespace sarvo
