/*
 * Runs the logged text-editing primitives on one subtitle line through test::ApplyRule. For each
 * one it checks the edited text, the change count and the log lines added. Positions given to the
 * primitives are 1-based in every case here. The mark-spacing helpers are expected to count their
 * changes without logging, and the capital-letter test and the summary text are checked directly.
 */
#include "cleanuptest.h"

#include "tools/cleanuppass.h"
#include "tools/logged.h"

namespace sarvo {
namespace {

using test::ApplyRule;
using test::RuleOutcome;

// Builds the four-line entry that one changed row is expected to log: a blank separator, the row
// number, the text before and the text after. The default 7 is the row number that every ApplyRule
// expectation in this file shows.
QStringList Entry(const QString& before, const QString& after, int row = 7)
{
    return {QString(), QStringLiteral("Melyik sorban volt: %1").arg(row), QStringLiteral("Miből: ") + before,
            QStringLiteral("Mire:   ") + after};
}

TEST(LoggedEdits, EachPrimitiveChangesLogsCountsAndStores)
{
    struct Case {
        const char* name;
        std::function<void(QString&, CleanupRun&)> edit;
        const char* in;
        const char* out;
    };
    // In "ab c", position 3 is the blank. The range calls take the count before the position, so
    // DeleteRangeLogged(s, 9, 3) on "abcdef" asks for nine characters from the third and removes
    // the four that exist. Position 6 on "Na.." lies past the end, so it appends. The trim variant
    // also drops the blank or "|" break that is left behind.
    const Case cases[] = {
        {"delete char", [](QString& s, CleanupRun& r) { DeleteCharLogged(s, 3, r); }, "ab c", "abc"},
        {"replace char", [](QString& s, CleanupRun& r) { ReplaceCharLogged(s, u'I', 1, r); }, "l'm", "I'm"},
        {"trim label", [](QString& s, CleanupRun& r) { DeleteRangeTrimLogged(s, 4, 1, r); }, "BOB: Hi", "Hi"},
        {"trim line break", [](QString& s, CleanupRun& r) { DeleteRangeTrimLogged(s, 3, 4, r); }, "Egy...|ketto",
         "Egyketto"},
        {"range past the end", [](QString& s, CleanupRun& r) { DeleteRangeLogged(s, 9, 3, r); }, "abcdef", "ab"},
        {"replace and blank", [](QString& s, CleanupRun& r) { ReplaceCharAddSpaceLogged(s, u'.', 3, r); }, "Mr Smith",
         "Mr. Smith"},
        {"replace range", [](QString& s, CleanupRun& r) { ReplaceRangeLogged(s, u"...", 2, 4, r); }, "Egy--ketto",
         "Egy...ketto"},
        {"insert at the end", [](QString& s, CleanupRun& r) { ReplaceRangeLogged(s, u".", 0, 6, r); }, "Na..", "Na..."},
        {"insert blank", [](QString& s, CleanupRun& r) { InsertSpaceLogged(s, 4, r); }, "Jo...nap", "Jo. ..nap"},
        {"char and blank", [](QString& s, CleanupRun& r) { DeleteCharAndBlankLogged(s, 1, r); }, ", de", "de"},
        {"letter and the break before it", [](QString& s, CleanupRun& r) { DeleteCharAndBlankLogged(s, 6, r); },
         "Igen|x", "Igen"},
        {"dot run", [](QString& s, CleanupRun& r) { DeleteDotRunLogged(s, 3, r); }, "Na... jo", "Na jo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RuleOutcome outcome = ApplyRule(c.edit, QString::fromUtf8(c.in));
        EXPECT_EQ(outcome.text, QString::fromUtf8(c.out));
        EXPECT_EQ(outcome.count, 1);
        EXPECT_EQ(outcome.lines, Entry(QString::fromUtf8(c.in), QString::fromUtf8(c.out)));
    }
}

TEST(LoggedEdits, AnEditThatChangesNothingIsNoChange)
{
    // Position 9 lies past the end of "abc", so nothing is removed, and an edit that leaves the
    // text equal adds to neither the count nor the log.
    const RuleOutcome outcome = ApplyRule([](QString& s, CleanupRun& r) { DeleteRangeLogged(s, 2, 9, r); }, "abc");
    EXPECT_EQ(outcome.text, "abc");
    EXPECT_EQ(outcome.count, 0);
    EXPECT_TRUE(outcome.lines.isEmpty());
}

TEST(LoggedEdits, DeletedRowAndBreakHaveTheirOwnLines)
{
    // Deleting a row empties its text and sets the deleted flag, and its entry ends with the
    // removed text instead of a before/after pair.
    RuleOutcome outcome = ApplyRule(DeleteRowLogged, "Vége");
    EXPECT_TRUE(outcome.deleted);
    EXPECT_EQ(outcome.text, QString());
    EXPECT_EQ(outcome.lines, (QStringList{"", "Melyik sorban volt: 7", "Törölve: Vége"}));

    outcome = ApplyRule([](QString& s, CleanupRun& r) { BreakAtPosition(4, s, r); }, "Egy ketto");
    EXPECT_EQ(outcome.text, "Egy|ketto");
    EXPECT_EQ(outcome.lines, (QStringList{"", "Melyik sorban volt: 7", "Miből: Egy ketto", "Mire  : Egy|ketto"}));
}

TEST(LoggedEdits, BlankAfterMark)
{
    struct Case {
        char16_t mark;
        bool second;
        const char* in;
        const char* out;
        int count;
    };
    // Each inserted blank counts once, so "a,b,c" gives 2. Dotted names such as "index.hu" are
    // left alone, and the first helper puts no blank before a digit. The second helper spaces
    // "Na!2" but not "és!0".
    const Case cases[] = {
        {u',', false, "1,5 kiló,alma", "1,5 kiló, alma", 1},
        {u'.', false, "Na.Jó.", "Na. Jó.", 1},
        {u'.', false, "www.valami.hu", "www.valami.hu", 0},
        {u'.', false, "valami.com", "valami.com", 0},
        {u'.', false, "valami.co.uk", "valami.co. uk", 1},
        {u'.', false, "Szia.Hugo", "Szia. Hugo", 1},
        {u'.', false, "index.hu", "index.hu", 0},
        {u'!', true, "Na!2 és!0", "Na! 2 és!0", 1},
        {u'!', false, "Na!2", "Na!2", 0},
        {u'?', true, "Mi?Hol?", "Mi? Hol?", 1},
        {u',', false, "a,b,c", "a, b, c", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        const RuleOutcome outcome = ApplyRule(
            [&](QString& s, CleanupRun& r) {
                if (c.second)
                    InsertSpaceAfterMark2(QChar(c.mark), s, 1, r);
                else
                    InsertSpaceAfterMark(QChar(c.mark), s, 1, r);
            },
            QString::fromUtf8(c.in));
        EXPECT_EQ(outcome.text, QString::fromUtf8(c.out));
        EXPECT_EQ(outcome.count, c.count);
        EXPECT_TRUE(outcome.lines.isEmpty()) << "the caller logs the row";
    }
}

TEST(LoggedEdits, CapitalLetters)
{
    // Accented "Á" is not a capital here, unlike under Unicode uppercase rules.
    EXPECT_TRUE(IsCapitalLetter(u'A'));
    EXPECT_TRUE(IsCapitalLetter(u'Z'));
    EXPECT_FALSE(IsCapitalLetter(u'a'));
    EXPECT_FALSE(IsCapitalLetter(u'Á'));
    EXPECT_FALSE(IsCapitalLetter(u'1'));
}

TEST(LoggedEdits, Summary)
{
    EXPECT_EQ(CleanupSummary(0), QStringLiteral("Nem találtam módosítani való sort!"));
    EXPECT_EQ(CleanupSummary(3),
              QStringLiteral("Ennyit találtam: 3\nTovábbi információt a \"Lista\" gomb alatt találsz!"));
}

} // namespace
} // namespace sarvo
