/*
 * Tests the editor's quick search. FindNextRow scans the rows after the current record for a
 * query, ignoring A-Z case and, unless CaseFolding::AtoZOnly is passed, also the case of the nine
 * capitals FoldAccentedCase lowers. A bar in row text is a line break that the search can be told
 * to read as a space. Further tests cover the refusal of a bar query while breaks are ignored and
 * where the hit's selection starts. Each search runs on a table built by Fill, with the current
 * row moved first.
 */
#include "editor/quicksearch.h"

#include "subtitle/subtitlerow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Every row gets the same fixed times, so only the text matters to the search. The table is left
// on its first record, record 1.
void Fill(SubtitleRows& rows, const std::vector<const char*>& texts)
{
    for (const char* text : texts)
        rows.table.appendRow({QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000"), u8(text)});
    rows.table.first();
}

TEST(FoldAccentedCase, OnlyTheNineCapitals)
{
    // Only the nine listed capitals are lowered: other accented capitals and plain A-Z stay, so
    // "ŰR" becomes "űR". SearchForm lowers A-Z as well, and with true it also turns each bar into
    // a space.
    EXPECT_EQ(FoldAccentedCase(u8("ÁÉÍÓÖŐÚÜŰ")), u8("áéíóöőúüű"));
    EXPECT_EQ(FoldAccentedCase(u8("ÀÂÄČŘ AZ")), u8("ÀÂÄČŘ AZ"));
    EXPECT_EQ(FoldAccentedCase(u8("ŰR")), u8("űR"));
    EXPECT_EQ(SearchForm(u8("ÁRVÍZ|Tűrő"), false), u8("árvíz|tűrő"));
    EXPECT_EQ(SearchForm(u8("ÁRVÍZ|Tűrő"), true), u8("árvíz tűrő"));
}

TEST(QuickSearch, FindsTheNextRowAfterTheCurrent)
{
    struct Case {
        const char* name;
        std::vector<const char*> texts;
        int from; // record number
        const char* query;
        bool ignoreBreaks;
        int want; // stored row, -1 none
    };
    // from is a record number counted from 1, and want is a stored row counted from 0. From record
    // 1 the search starts after it, so the current row is never a hit, and it does not wrap past
    // the last row. "čas" misses "ČAS" because Č is not among the folded capitals, and an empty
    // query finds nothing.
    const Case cases[] = {
        {"plain", {"egy", "kettő", "három"}, 1, "három", false, 2},
        {"A to Z ignore case", {"egy", "KETTŐ"}, 1, "kett", false, 1},
        {"accented capitals fold", {"egy", "ŐSZ ÚT"}, 1, "ősz út", false, 1},
        {"last character of both", {"egy", "VŐ"}, 1, "vő", false, 1},
        {"query capitals fold too", {"egy", "tűrő"}, 1, "TŰRŐ", false, 1},
        {"other accented capitals exact", {"egy", "ČAS"}, 1, "čas", false, -1},
        {"other accented capitals same case", {"egy", "ČAS"}, 1, "ČAS", false, 1},
        {"not the current row", {"alma", "körte", "alma"}, 1, "alma", false, 2},
        {"hit in the last row", {"a", "b", "c", "cél"}, 1, "cél", false, 3},
        {"from the last row nothing", {"cél", "cél"}, 2, "cél", false, -1},
        {"no wrap to the first", {"cél", "x"}, 1, "cél", false, -1},
        {"line break kept", {"x", "két|szó"}, 1, "két szó", false, -1},
        {"line break ignored", {"x", "két|szó"}, 1, "két szó", true, 1},
        {"bar found when breaks count", {"x", "két|szó"}, 1, "t|s", false, 1},
        {"empty query", {"x", "y"}, 1, "", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.texts);
        rows.table.moveTo(c.from);
        EXPECT_EQ(FindNextRow(rows.table, u8(c.query), c.ignoreBreaks), c.want);
    }
}

TEST(QuickSearch, WithoutAccentFoldingOnlyAtoZIgnoresCase)
{
    struct Case {
        const char* name;
        const char* text;
        const char* query;
        bool found;
    };
    const Case cases[] = {
        {"A to Z still fold", "alma", "ALMA", true},
        {"A to Z fold in the text too", "ALMA fa", "alma", true},
        {"an accented capital is not its small letter", "Második", "MÁSODIK", false},
        {"nor the other way round", "MÁSODIK", "második", false},
        {"accented letters that match exactly", "Második", "MáSODIK", true},
        {"accented capitals that match exactly", "ŐSZ", "ŐSZ", true},
        {"the line break stays a line break", "két|szó", "két szó", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, {"x", c.text});
        // Under AtoZOnly an accented capital matches only itself, while A-Z still ignore case in
        // both the query and the text.
        EXPECT_EQ(FindNextRow(rows.table, u8(c.query), false, CaseFolding::AtoZOnly), c.found ? 1 : -1);
    }
    // The quick search itself folds the accented capitals as before.
    SubtitleRows rows;
    Fill(rows, {"x", "Második"});
    EXPECT_EQ(FindNextRow(rows.table, u8("MÁSODIK"), false), 1);
}

// A row the grid's filter hides is searched too, from the current row on.
TEST(QuickSearch, FindsRowsTheFilterHides)
{
    SubtitleRows rows;
    Fill(rows, {"cél", "cél", "x", "cél"});
    // The filter hides stored row 1, yet the search still returns it. moveToRow takes a stored
    // row, so moving to row 1 makes the next hit row 3, past the "x" in row 2.
    rows.table.setFilter([](const RowTable&, int row) { return row != 1; });
    rows.table.first();
    EXPECT_EQ(FindNextRow(rows.table, u"cél", false), 1);
    rows.table.moveToRow(1);
    EXPECT_EQ(FindNextRow(rows.table, u"cél", false), 3);
}

TEST(QuickSearch, RefusesABarWhileBreaksAreIgnored)
{
    const QString caption = u8("Sortörés figyelmen kívül hagyása");
    EXPECT_TRUE(QuickSearchRefusal(u"a|b", false, caption).isEmpty());
    EXPECT_TRUE(QuickSearchRefusal(u"a b", true, caption).isEmpty());
    // A refusal appears only when breaks are ignored and the query holds a bar. It is two lines
    // with the given caption quoted in the first.
    EXPECT_EQ(QuickSearchRefusal(u"a|b", true, caption),
              (QStringList{u8("Ha be van kapcsolva a \"Sortörés figyelmen kívül hagyása\" gomb"),
                           u8("akkor nem használhatja ezt a jelet: \"|\"")}));
}

TEST(QuickSearch, SelectionStart)
{
    struct Case {
        const char* text;
        const char* query;
        int want;
    };
    // Only A-Z case is ignored here, and a bar counts as one character, so "második" starts at 5.
    // A hit found only through accented folding, and the empty query, give -1.
    const Case cases[] = {
        {"Egy kis szó", "KIS", 4},
        {"első|második sor", "második", 5},
        {"ŐSZ", "ősz", -1}, // found only through the folding: no selection
        {"abc", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HitSelectionStart(u8(c.text), u8(c.query)), c.want);
    }
}

} // namespace
} // namespace sarvo
