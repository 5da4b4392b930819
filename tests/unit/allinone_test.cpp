/*
 * Tests the all-in-one cleanup on text whose rows are separated by "|". CheckCases passes each
 * input through AllInOneText and compares the resulting text and the number of rule hits. The
 * trailing numbers name the rules a case exercises. ApplyRule gives a single outcome whose
 * deletion flag, hit count, report lines and text are checked directly. The last test ties those
 * rule numbers to kAllInOneRules.
 */
#include "cleanuptest.h"

#include "tools/allinone.h"

namespace sarvo {
namespace {

using test::ApplyRule;
using test::CheckCases;
using test::RuleOutcome;

// Cases of one visit: every rule once, in order, on the text as the earlier
// rules left it.
TEST(AllInOne, OneVisitPerRule)
{
    // Each case is an input, the expected output and the expected hit count. A count of 0 marks a
    // place where a rule must hold back: "Ára .5" keeps its space because a digit follows the dot.
    // Counts above one show that later rules see the earlier rules' output. "Na .." counts two,
    // rule 50 and then rule 53 on what 50 left. In "- ...", rule 32 runs first, so rule 49 never
    // sees it.
    CheckCases(AllInOneText,
               {
                   {"Mi ?", "Mi?", 1},                                                          // 1
                   {"- ?", "- ?", 0},                                                           // 1, after a dash
                   {"Mi\u00a0?", "Mi?", 1},                                                     // 2
                   {"Nem tudom|a kocsiban hagytam", "Nem tudom a|kocsiban hagytam", 1},         // 3
                   {"Ott hagytam a kocsiban a|kulcsot", "Ott hagytam a kocsiban|a kulcsot", 1}, // 4
                   {"Nem.|a kocsiban hagytam el", "Nem.|a kocsiban hagytam el", 0}, // 3: a sentence ends before
                   {"Azt mondta|hogy holnap jön vissza hozzánk", "Azt mondta hogy|holnap jön vissza hozzánk", 1}, // 5
                   {"Azt mondta tegnap este hogy|holnap", "Azt mondta tegnap este|hogy holnap", 1},               // 6
                   {"Jaj !", "Jaj!", 1},                                                                          // 7
                   {"Jaj\u00a0!", "Jaj!", 1},                                                                     // 8
                   {"Vége .", "Vége.", 1},                                                                        // 9
                   {"Ára .5", "Ára .5", 0},                            // 9, a digit follows
                   {"Egy||kettő", "Egy|kettő", 1},                     // 10
                   {"Jaj!.", "Jaj!", 1},                               // 11
                   {"Mi?.", "Mi?", 1},                                 // 12
                   {"Jaj!.|Nem", "Jaj!|Nem", 1},                       // 13
                   {"Mi?.|Nem", "Mi?|Nem", 1},                         // 14
                   {"Útálom", "Utálom", 1},                            // 15
                   {"útálom", "utálom", 1},                            // 16
                   {"Mindíg", "Mindig", 1},                            // 17
                   {"mindíg", "mindig", 1},                            // 18
                   {"Mr Smith", "Mr. Smith", 1},                       // 19
                   {"Ms Smith", "Ms. Smith", 1},                       // 20
                   {"Hi Mrs Smith", "Hi Mrs. Smith", 1},               // 21
                   {"Hello mr.Smith", "Hello Mr.Smith", 1},            // 22
                   {"ms.Smith", "Ms.Smith", 1},                        // 23
                   {"|mrs. Smith", "|Mrs. Smith", 1},                  // 24
                   {"Summer Smith", "Summer Smith", 0},                // 19, inside a word
                   {"\u201cIgen\u201d", "\"Igen\"", 2},                // 25, 26
                   {"\u2018Igen\u2019", "'Igen'", 2},                  // 27, 28
                   {"\"...Igen", "\"Igen", 1},                         // 31
                   {"- ...Igen", "- Igen", 1},                         // 32
                   {"<i> Igen</i>", "<i>Igen</i>", 1},                 // 33
                   {"<i>Igen </i>", "<i>Igen</i>", 1},                 // 34
                   {"<i>...Igen</i>", "<i>Igen</i>", 1},               // 35
                   {"<i>..Igen</i>", "<i>Igen</i>", 1},                // 36
                   {"Igen...|", "Igen", 1},                            // 37
                   {"Igen|..|", "Igen|", 1},                           // 38
                   {"Igen..|x", "Igen...|x", 1},                       // not 38 (not at the end), but 53
                   {"Igen|...nem", "Igen|nem", 1},                     // 39
                   {"Igen|..nem", "Igen|nem", 1},                      // 40
                   {"Igen, ...", "Igen,", 1},                          // 41
                   {"Igen,...", "Igen,", 1},                           // 42
                   {"Igen, ..", "Igen,", 1},                           // 43
                   {"Igen,..", "Igen,", 1},                            // 44
                   {"<i>Igen,...</i>", "<i>Igen,</i>", 1},             // 45
                   {"Mi?...", "Mi?", 1},                               // 46
                   {"Na.....", "Na...", 1},                            // 47
                   {"Na... ...jó", "Na... jó", 2},                     // 48, then 52
                   {"Na ...", "Na...", 1},                             // 49
                   {"- ...", "- ", 1},                                 // 32 takes it before 49
                   {"Na ..", "Na...", 2},                              // 50, then 53
                   {"Na\u2026", "Na...", 1},                           // 51
                   {"...és", "és", 1},                                 // 52 at the start
                   {"Na...jó", "Na... jó", 1},                         // 52 elsewhere
                   {"Na...?", "Na...?", 0},                            // 52: "?" follows
                   {"..és", "és", 1},                                  // 53 at the start
                   {"Na..jó", "Na...jó", 1},                           // 53 elsewhere
                   {", de", "de", 1},                                  // 54
                   {"Igen|, de", "Igen|de", 1},                        // 55
                   {"<i>Egy</i>|<i>kettő</i>", "<i>Egy|kettő</i>", 1}, // 56
                   {"Egy--kettő", "Egy...kettő", 1},                   // 57
                   {"Semmi baj.", "Semmi baj.", 0},
               });
}

// A row that holds nothing but a coloured span marks the text deleted and counts two hits. The
// report starts with a blank line and a row-number line. Then comes either the deleted text or a
// before line and an after line.
TEST(AllInOne, ColourAndScriptSpans)
{
    RuleOutcome o = ApplyRule(AllInOneText, QStringLiteral("<font color=\"#ff0000\">Piros</font>"));
    EXPECT_TRUE(o.deleted);
    EXPECT_EQ(o.count, 2) << "a row the span filled counts two";
    EXPECT_EQ(o.lines, (QStringList{" ", "Melyik sorban volt: 7", "Törölve: <font color=\"#ff0000\">Piros</font>"}));

    o = ApplyRule(AllInOneText, QStringLiteral("Egy|<font color=red>x</font>|Kettő"));
    EXPECT_EQ(o.text, QStringLiteral("Egy|Kettő"));
    EXPECT_EQ(o.lines, (QStringList{" ", "Melyik sorban volt: 7", "Miből:   Egy|<font color=red>x</font>|Kettő",
                                    "Mire:   Egy|Kettő"}));

    // Which separator goes with a font span depends on where the span sits. With nothing before
    // it, the following "|" goes. A letter right before it keeps that "|". An unclosed span runs
    // to the end of the text and leaves the "|" before it.
    o = ApplyRule(AllInOneText, QStringLiteral("<font color=red>x</font>|Kettő"));
    EXPECT_EQ(o.text, QStringLiteral("Kettő"));
    o = ApplyRule(AllInOneText, QStringLiteral("Egy<font color=red>x</font>|Kettő"));
    EXPECT_EQ(o.text, QStringLiteral("Egy|Kettő")) << "a letter before the span stays";
    o = ApplyRule(AllInOneText, QStringLiteral("Egy|<font color=red>vége"));
    EXPECT_EQ(o.text, QStringLiteral("Egy|"));

    // A script span at the end takes the separator before it as well, unlike the unclosed font
    // span above. The last report line then shows only what remains.
    o = ApplyRule(AllInOneText, QStringLiteral("Egy|<script>x</script>"));
    EXPECT_EQ(o.text, QStringLiteral("Egy"));
    EXPECT_EQ(o.lines.last(), QStringLiteral("Mire:    Egy"));
    o = ApplyRule(AllInOneText, QStringLiteral("<script>x</script>"));
    EXPECT_TRUE(o.deleted);

    // An end tag before the opening one is not the span's end.
    o = ApplyRule(AllInOneText, QStringLiteral("x</font>|<font color=red>y</font>"));
    // The stray "</font>" in the first row comes before any opening tag, so it stays, and only the
    // second row's span is removed. In the script check, the first row has no "<" and so holds no
    // tag at all.
    EXPECT_EQ(o.text, QStringLiteral("x</font>|"));
    o = ApplyRule(AllInOneText, QStringLiteral("a/script>|<script>b</script>"));
    EXPECT_EQ(o.text, QStringLiteral("a/script>"));
}

TEST(AllInOne, TheRuleCountIsComplete)
{
    // Adding or removing a rule without changing this number fails here, which keeps the numbered
    // cases above in step with the rule list.
    EXPECT_EQ(kAllInOneRules, 57);
}

} // namespace
} // namespace sarvo
