/*
 * Unit tests for the text cleanup rules. CheckCases applies a rule to each input and compares the
 * resulting text and the number of changes the rule counted. Further checks read the log lines a
 * rule writes for one change. Those lines use row 7 unless ApplyRule is given another number. The
 * tests also cover the summary texts shown after a pass.
 */
#include "cleanuptest.h"

#include "tools/textcleanup.h"

namespace sarvo {
namespace {

using test::ApplyRule;
using test::CheckCases;
using test::RuleOutcome;

TEST(TextCleanup, Halving)
{
    // Each case is input, expected text and expected change count, where 0 means the text comes
    // back untouched. A text with no blank cannot be split, one that already holds a '|' break is
    // left alone, and so is the longest text.
    CheckCases(
        HalveRowText,
        {
            {"Ez egy elég hosszú sor ami két részre kell", "Ez egy elég hosszú|sor ami két részre kell", 1},
            {"Ezegyelgghosszusorsemmiszokozenelkulvan", "Ezegyelgghosszusorsemmiszokozenelkulvan", 0},   // 38, no blank
            {"a bcdefghijklmnopqrstuvwxyzabcdefghijklm", "a|bcdefghijklmnopqrstuvwxyzabcdefghijklm", 1}, // 40
            {"Rövid sor", "Rövid sor", 0},
            {"Két sor|ami már meg van törve, nem kell hozzányúlni",
             "Két sor|ami már meg van törve, nem kell hozzányúlni", 0},
            {"Ez a sor hetvenhárom karakter hosszú, ezért a parancs nem nyúl hozzá sosem",
             "Ez a sor hetvenhárom karakter hosszú, ezért a parancs nem nyúl hozzá sosem", 0},
        });
    // Neither line gets more than 38 and 39 characters.
    const QString text = QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcd efghijklmnopqrstuvwxyzabcdefghi");
    // The input is 30 letters, a blank, then 31 letters, so the break replaces the blank at index
    // 30. The bounds keep the first line within 38 characters and the second within 39.
    const RuleOutcome outcome = ApplyRule(HalveRowText, text);
    const qsizetype bar = outcome.text.indexOf(u'|');
    EXPECT_EQ(bar, 30);
    EXPECT_LE(bar, 38);
    EXPECT_LE(outcome.text.size() - bar - 1, 39);
}

TEST(TextCleanup, DialogueDashes)
{
    // A leading dash on each dialogue line gets a blank after it. On a one-line row the dash is
    // removed, and when both happen they count as two changes. Two dashed lines that are already
    // spaced, and a dash followed by another sign, are left as they are.
    CheckCases(DialogueDashText,
               {
                   {"-Hol vagy?|-Itt.", "- Hol vagy?|- Itt.", 1},
                   {"- Hol vagy?|-Itt.", "- Hol vagy?|- Itt.", 1}, // step 2 puts the blank on the second line
                   {"- Csak egy mondat", "Csak egy mondat", 1},
                   {"<i>- Csak dőlt mondat</i>", "<i>Csak dőlt mondat</i>", 1},
                   {"-Egy mondat", "Egy mondat", 2}, // the blank goes in, then the single dash goes
                   {"- Egy|- Kettő", "- Egy|- Kettő", 0},
                   {"-=Jel=-", "-=Jel=-", 0},
                   {"Nincs benne kötőjel", "Nincs benne kötőjel", 0},
                   {"-", "", 2},
               });
    const RuleOutcome outcome = ApplyRule(DialogueDashText, QStringLiteral("-Hol?|-Itt."));
    // One change is logged as four lines: an empty separator, the row number, the old text and the
    // new text.
    EXPECT_EQ(outcome.lines, (QStringList{"", "Melyik sorban volt: 7", "Miből: -Hol?|-Itt.", "Mire:   - Hol?|- Itt."}));
}

TEST(TextCleanup, CapitalI)
{
    // An 'l' on its own or before an apostrophe at a word start becomes 'I', one change per
    // letter. The 'l am l' case shows that a lone 'l' at the very end of the text stays, while one
    // followed by a blank changes.
    CheckCases(CapitalIText, {
                                 {"l'm here", "I'm here", 1},
                                 {"Yes, l am|and l will", "Yes, I am|and I will", 2},
                                 {"Well, l'd say|l'll go", "Well, I'd say|I'll go", 2},
                                 {"Hall'o, l'm", "Hall'o, l'm", 0}, // the first "l'" stands inside a word
                                 {"small l", "small l", 0},
                                 {"l am l", "I am l", 1},
                             });
    const RuleOutcome outcome = ApplyRule(CapitalIText, QStringLiteral("l am l mean"));
    EXPECT_EQ(outcome.lines, (QStringList{"", "Melyik sorban volt: 7", "Miből: l am l mean", "Mire:   I am I mean"}));
}

TEST(TextCleanup, EmptyRowsGoWithTheirTimes)
{
    // The visit deletes a row whose text is empty and logs its number and times. Passing 12 shows
    // that the number comes from the caller. A single blank does not count as empty.
    RuleOutcome outcome = ApplyRule(EmptyRowVisit, QString(), 12);
    EXPECT_TRUE(outcome.deleted);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.lines, (QStringList{"", "Sor száma: 12      Érték: 00:00:01,000-->00:00:02,000",
                                          "Üres sor miatt: sor törlése"}));
    outcome = ApplyRule(EmptyRowVisit, QStringLiteral(" "));
    EXPECT_FALSE(outcome.deleted);
    EXPECT_EQ(outcome.count, 0);
    // A count of zero gets its own sentence rather than the number.
    EXPECT_EQ(EmptyRowsSummary(0), QStringLiteral("Nem volt üres sor!"));
    EXPECT_EQ(EmptyRowsSummary(4), QStringLiteral("Ennyi üres sort töröltem: 4"));
}

TEST(TextCleanup, BlankAfterPunctuation)
{
    CheckCases(BlankAfterPunctuationText,
               {
                   {"Na.Jó,de!Hol?Itt", "Na. Jó, de! Hol? Itt", 4},
                   {"1,5 kiló", "1,5 kiló", 0},
                   {"Jó!2 és!0", "Jó! 2 és!0", 1},
                   {"www.index.hu", "www.index.hu", 0},
                   {"index.hu.Jó", "index.hu.Jó", 0}, // the first dot begins ".hu": no dot gets a blank
                   {"Igen.|Nem.", "Igen.|Nem.", 0},
                   {"Mi?!Nem", "Mi?! Nem", 1},
               });
    const RuleOutcome outcome = ApplyRule(BlankAfterPunctuationText, QStringLiteral("a,b"));
    EXPECT_EQ(outcome.lines, (QStringList{"", "Melyik sorban volt: 7", "Miből: a,b", "Mire:   a, b"}));
}

TEST(TextCleanup, BlankBeforePunctuationOneOfEachKindPerVisit)
{
    // Removes the blank (a non-breaking one too) before a mark, one of each kind per visit. In 'Na
    // ?  ?' only the first '?' moves.
    CheckCases(BlankBeforePunctuationText,
               {
                   {"Mi ? Jaj !", "Mi? Jaj!", 2},
                   {"Mi\u00a0?", "Mi?", 1},
                   {"Vége .", "Vége.", 1},
                   {"Hát ... jó .", "Hát ... jó .", 0}, // the first " ." comes before an ellipsis
                   {"Na ?  ?", "Na?  ?", 1},            // the pass visits the row again for the next one
                   {"Nincs mit", "Nincs mit", 0},
               });
}

TEST(TextCleanup, AccentsAndSmallLetters)
{
    // Each accented letter replaced counts once: 4 in 'Árvíztűrő' and 5 in 'tükörfúrógép' make 9.
    CheckCases(PlainLettersText, {
                                     {"Árvíztűrő tükörfúrógép", "Arvizturo tukorfurogep", 9},
                                     {"ÉÍÓÖŐÚÜŰ", "EIOOOUUU", 8},
                                     {"abc", "abc", 0},
                                 });
    // Each capital lowered counts once: the nine capitals of the first word plus the 'T' make 10.
    CheckCases(SmallLettersText, {
                                     {"ÁRVÍZTŰRŐ Tükör", "árvíztűrő tükör", 10},
                                     {"már kicsi", "már kicsi", 0},
                                 });
    // The plain-letter rule writes no log lines, even though 'ő' is a letter it replaces.
    EXPECT_TRUE(ApplyRule(PlainLettersText, QStringLiteral("ő")).lines.isEmpty()) << "no entries";
}

TEST(TextCleanup, JoinShortRows)
{
    // Lines are joined with a blank, one change per break removed. A break is kept after '?', '.'
    // or ':', between dashed dialogue lines, and in the 'fordította' and longer-text cases. A
    // one-line row has nothing to join.
    CheckCases(JoinShortText,
               {
                   {"Gyere|ide", "Gyere ide", 1},
                   {"Egy|kettő|három", "Egy kettő három", 2},
                   {"Hová?|Ide", "Hová?|Ide", 0},
                   {"Igen.|Nem", "Igen.|Nem", 0},
                   {"Felirat:|Valaki", "Felirat:|Valaki", 0},
                   {"fordította|Valaki", "fordította|Valaki", 0},
                   {"- Igen|- Nem", "- Igen|- Nem", 0},
                   {"Ez egy hosszabb sor ami|harminchat karakter", "Ez egy hosszabb sor ami|harminchat karakter", 0},
                   {"Egy sor", "Egy sor", 0},
               });
}

TEST(TextCleanup, HalfSecondSummary)
{
    // Zero gets its own sentence, and any other count is followed by a second line after a
    // newline.
    EXPECT_EQ(HalfSecondSummary(0), QStringLiteral("Nem találtam ilyen sort!"));
    EXPECT_EQ(HalfSecondSummary(2),
              QStringLiteral("Ennyit találtam: 2\nA \"Lista\" gomb alatt több információt találsz!"));
}

} // namespace
} // namespace sarvo
