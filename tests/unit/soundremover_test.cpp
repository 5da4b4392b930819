/*
 * Tests the remover of sound-imitation text and speaker labels. Each case sends one subtitle text
 * through test::ApplyRule, with '|' between lines. It then checks the rewritten text, the change
 * count, the deleted flag and the log lines, plus the critical count and dash hint that the
 * remover writes into SoundRemoval. SoundRemovalSummary is checked on its own, with the count and
 * findings given directly.
 */
#include "cleanuptest.h"

#include "tools/soundremover.h"

namespace sarvo {
namespace {

using test::ApplyRule;
using test::RuleOutcome;

// Pairs what the generic rule harness reports with the remover's own findings, so one call yields
// both.
struct Outcome {
    RuleOutcome rule;
    SoundRemoval found;
};

// Uses a new SoundRemoval on each call, so findings never carry over from one case to the next.
Outcome Remove(const char* text)
{
    SoundRemoval found;
    // The lambda captures found by reference, which works because found lives until Remove
    // returns.
    const RuleOutcome rule = ApplyRule(
        [&found](QString& s, CleanupRun& run) { RemoveSoundImitationText(s, run, found); }, QString::fromUtf8(text));
    return {rule, found};
}

TEST(SoundRemover, OneVisitCases)
{
    struct Case {
        const char* in;
        const char* out;
        int count;
        int critical;
        bool deleted;
    };
    // count is the number of changes, critical the number of lines flagged and left as they are,
    // and deleted means the whole text was emptied. "Bob: Szia" shows that one line can be both
    // changed and counted critical.
    const Case cases[] = {
        // Speaker labels in capitals.
        {"JOHN: Gyere ide!", "- Gyere ide!", 1, 0, false},
        {"Mi az?|MARY: Semmi.", "Mi az?|- Semmi.", 1, 0, false},
        {"JOHN:Gyere", "Gyere", 1, 0, false},
        {"MAN 1: Hé!", "- Hé!", 1, 0, false},
        {"<i>NARRATOR: Egyszer volt</i>", "<i>- Egyszer volt</i>", 1, 0, false},
        {"AGENT 7: Igen", "AGENT 7: Igen", 0, 1, false},
        {" BOB:Hi|there", "Hi|there", 1, 0, false},
        {"McDONALD: Jim", "McDONALD: Jim", 0, 1, false}, // mixed case, too long for the short label
        {"LlOYD: Oké", "- Oké", 1, 0, false},            // a small l between capitals stands for an I
        // Mixed-case short labels: listed as critical, then removed as short.
        {"Bob: Szia", "Szia", 1, 1, false},
        {":|Semmi", ":|Semmi", 0, 0, false},
        // Remarks.
        {"(nevet)", "", 1, 0, true},
        {"[zene]", "", 1, 0, true},
        {"(sóhajt) Na jó.", "Na jó.", 1, 0, false},
        {"Na jó. (sóhajt)", "Na jó.", 1, 0, false},
        {"- Igen.|- (nevet)", "- Igen.", 1, 0, false},
        {"<i>(morog)</i>", "", 1, 0, true},
        {"<i>(morog) Hé</i>", "<i>Hé</i>", 1, 0, false},
        {"- (nevet) Igen", "- Igen", 1, 0, false},
        {"Ez (halkan) titok", "Ez titok", 1, 0, false},
        {"Ez [zaj] titok", "Ez titok", 1, 0, false},
        {"<i></i>", "", 1, 0, true},
        {"Synced and corrected by valaki", "", 1, 0, true},
        {"Semmi különös", "Semmi különös", 0, 0, false},
    };
    for (const Case& c : cases) {
        // Names the input in any failure message, since every case shares one loop.
        SCOPED_TRACE(c.in);
        const Outcome o = Remove(c.in);
        EXPECT_EQ(o.rule.text, QString::fromUtf8(c.out));
        EXPECT_EQ(o.rule.count, c.count);
        EXPECT_EQ(o.found.criticalCount, c.critical);
        EXPECT_EQ(o.rule.deleted, c.deleted);
    }
}

// Only a remark removed from a line that starts with a dash sets the hint: the dash line "-
// (nevet)" sets it, and the plain line "Na jó. (sóhajt)" does not.
TEST(SoundRemover, RemarkAtTheEndOfADashLineRecommendsTheDashCommand)
{
    const Outcome o = Remove("- Igen.|- (nevet)");
    EXPECT_TRUE(o.found.dashHint);
    EXPECT_FALSE(Remove("Na jó. (sóhajt)").found.dashHint);
}

TEST(SoundRemover, EntriesOfTheRemover)
{
    // Every entry starts with an empty line and the row number that ApplyRule uses, which is 7
    // here. A deleted text is then logged as "Törölve:", a critical one as "Kritikus sor:", and a
    // rewrite as a "Miből:" and "Mire:" pair.
    EXPECT_EQ(Remove("(nevet)").rule.lines, (QStringList{"", "Melyik sorban volt: 7", "Törölve: (nevet)"}));
    EXPECT_EQ(Remove("AGENT 7: Igen").rule.lines,
              (QStringList{"", "Melyik sorban volt: 7", "Kritikus sor: AGENT 7: Igen"}));
    // "(nevet):" is removed whole as a remark and is not read as a speaker label.
    EXPECT_EQ(Remove("(nevet):").rule.lines, (QStringList{"", "Melyik sorban volt: 7", "Törölve: (nevet):"}));
    EXPECT_EQ(Remove("<i>(morog) Hé</i>").rule.lines,
              (QStringList{"", "Melyik sorban volt: 7", "Miből: <i>(morog) Hé</i>", "Mire:   <i>Hé</i>"}));
    EXPECT_EQ(Remove("JOHN: Hé").rule.lines,
              (QStringList{"", "Melyik sorban volt: 7", "Miből: JOHN: Hé", "Mire:   - Hé"}));
}

TEST(SoundRemover, Summary)
{
    struct Case {
        int count;
        SoundRemoval found;
        const char* message;
    };
    // With zero changes only the critical count can follow, and the dash hint is ignored. With
    // changes, a set dashHint prints the button advice in place of the critical line: {3,{1,true}}
    // never mentions its one critical line.
    const Case cases[] = {
        {0, {0, false}, "Nem találtam módosítani való sort!"},
        {0, {2, true}, "Nem találtam módosítani való sort!\nEnnyi kritikus sort találtam: 2"},
        {3,
         {1, true},
         "Ennyit módosítottam: 3\nÉrdemes a \"1*-\" gombot is használni!\nTovábbi információt a \"Lista\" gomb alatt "
         "találsz!"},
        {3,
         {0, false},
         "Ennyit módosítottam: 3\nNem volt kritikus sor!\nTovábbi információt a \"Lista\" gomb alatt találsz!"},
        {3,
         {4, false},
         "Ennyit módosítottam: 3\nEnnyi kritikus sort találtam: 4\nTovábbi információt a \"Lista\" gomb alatt "
         "találsz!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SoundRemovalSummary(c.count, c.found), QString::fromUtf8(c.message));
}

} // namespace
} // namespace sarvo
