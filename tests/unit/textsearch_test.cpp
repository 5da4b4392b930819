/*
 * Unit tests for the search and replace tools on a subtitle table. Fill loads rows with fixed
 * times so only the texts matter, and Texts reads every stored row back. The tests cover the
 * single-text matcher, the stepwise search from the current row, the next-row search used when
 * replacing, the one-place replace, and the replace-all pass. For replace-all they check its log,
 * the mark counters, the change log, and how it interacts with a grid filter.
 */
#include "tools/textsearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// The table is recreated and the counters are zeroed, so a second Fill in the same test starts
// from nothing. The first row is left current.
void Fill(SubtitleRows& rows, const std::vector<const char*>& texts)
{
    rows.table.create(SubtitleRowFields());
    rows.counters = {};
    for (const char* text : texts)
        LoadRow(rows, QStringLiteral("00:00:01,000"), QStringLiteral("00:00:02,000"), u8(text));
    rows.table.first();
}

std::vector<std::string> Texts(const SubtitleRows& rows)
{
    std::vector<std::string> out;
    for (int row = 0; row < rows.table.totalRowCount(); ++row)
        out.push_back(rows.table.valueAt(row, kSzoveg).toStdString());
    return out;
}

TEST(DetailedHit, Cases)
{
    struct Case {
        const char* name;
        const char* text;
        DetailedSearch search;
        bool hit;
    };
    // The third field, which later tests set to search backwards, stays false here. The remaining
    // flags follow in the order whole word, match case, ignore breaks.
    auto Q = [](const char* query, bool wholeWord = false, bool matchCase = false, bool ignoreBreaks = false) {
        return DetailedSearch{u8(query), wholeWord, false, matchCase, ignoreBreaks};
    };
    const std::vector<Case> cases = {
        {"case of A to Z folded", "ANNA", Q("anna"), true},
        {"accented capitals are not folded", "ÁLOM", Q("álom"), false},
        {"case kept with the option", "ANNA", Q("anna", false, true), false},
        {"case kept, same case", "Anna", Q("Anna", false, true), true},
        {"line break read as a blank", "jó|reggelt", Q("jó reggelt", false, false, true), true},
        {"line break kept without the option", "jó|reggelt", Q("jó reggelt"), false},
        {"a break in the query never matches while breaks are blanks", "jó|reggelt",
         Q("jó|reggelt", false, false, true), false},
        {"whole word: only the first place counts", "alma al", Q("al", true), false},
        {"whole word: a full stop ends a word", "al.", Q("al", true), true},
        {"whole word: a digit ends a word", "al1", Q("al", true), true},
        {"whole word: an accented letter is a letter", "útal", Q("tal", true), false},
        {"whole word: a capital is a letter", "Zmaz", Q("maz", true), false},
        {"whole word: a line break ends a word", "egy|al", Q("al", true), true},
        {"empty query finds nothing", "bármi", Q(""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetailedHit(u8(c.text), c.search), c.hit);
    }
}

TEST(FindDetailed, WalksTowardsTheChosenEnd)
{
    SubtitleRows rows;
    Fill(rows, {"keresett", "semmi", "más", "keresett"});
    DetailedSearch search{u8("keresett")};
    // moveTo(2) makes 'semmi' current. The search starts beside the current row and never tests
    // it, so forward finds row 3 and backward finds row 0.
    rows.table.moveTo(2);
    EXPECT_EQ(FindDetailed(rows.table, search), 3);
    search.backward = true;
    EXPECT_EQ(FindDetailed(rows.table, search), 0);

    Fill(rows, {"semmi", "más", "itt van"});
    search = {u8("itt")};
    EXPECT_EQ(FindDetailed(rows.table, search), 2) << "a hit in the last row only";
    rows.table.last();
    EXPECT_EQ(FindDetailed(rows.table, search), -1) << "nothing after the last row";
    search.backward = true;
    EXPECT_EQ(FindDetailed(rows.table, search), -1) << "the current row is not tested";
    // The third field set to true searches backwards from the last row.
    search = {u8("semmi"), false, true};
    EXPECT_EQ(FindDetailed(rows.table, search), 0) << "a hit in the first row only";
    search = {QString()};
    rows.table.first();
    EXPECT_EQ(FindDetailed(rows.table, search), -1);
}

TEST(FindForReplace, NextRowAndRowStart)
{
    SubtitleRows rows;
    Fill(rows, {"első", "Ő Ma", "Ma este", "ma"});
    // The third argument keeps letter case and the fourth requires the hit at the row start. From
    // 'első', the case-folded search finds 'Ő Ma' at 1, while the row-start search skips it for
    // 'Ma este' at 2.
    EXPECT_EQ(FindForReplace(rows.table, u8("Ma"), false, false), 1);
    EXPECT_EQ(FindForReplace(rows.table, u8("Ma"), false, true), 2);
    EXPECT_EQ(FindForReplace(rows.table, u8("Ma"), true, false), 1);
    // moveTo(3) makes 'Ma este' current, and the current row is not tested. With case kept, 'ma'
    // does not match and nothing is found. With case folded, the next row, 3, is the hit.
    rows.table.moveTo(3);
    EXPECT_EQ(FindForReplace(rows.table, u8("Ma"), true, false), -1);
    EXPECT_EQ(FindForReplace(rows.table, u8("Ma"), false, false), 3);
    EXPECT_EQ(FindForReplace(rows.table, QString(), false, false), -1);
}

// The grid's filter hides rows from the grid, not from the searches and
// the replacement: each walks every row, and the filter stays.
TEST(FindDetailed, FindForReplaceAndReplaceAllWalkTheRowsTheFilterHides)
{
    SubtitleRows rows;
    Fill(rows, {"keresett", "semmi", "keresett", "más", "keresett"});
    // The predicate keeps stored rows 1 and 3 visible, so first() lands on row 1 and recordCount
    // reports 2.
    rows.table.setFilter([](const RowTable&, int row) { return row == 1 || row == 3; });
    rows.table.first();
    ASSERT_EQ(rows.table.currentRow(), 1);
    DetailedSearch search{u8("keresett")};
    // Results are stored-row indexes, and the filter is ignored: forward from row 1 the hit is
    // hidden row 2.
    EXPECT_EQ(FindDetailed(rows.table, search), 2);
    search.backward = true;
    EXPECT_EQ(FindDetailed(rows.table, search), 0);
    EXPECT_EQ(FindForReplace(rows.table, u8("keresett"), false, false), 2);
    rows.table.last();
    // From the last visible row, 3, the next hit is hidden row 4.
    EXPECT_EQ(FindForReplace(rows.table, u8("keresett"), false, false), 4);

    const ReplaceAllRun run = ReplaceAll(rows, u8("keresett"), u8("megvan"), false);
    EXPECT_EQ(run.count, 3);
    EXPECT_EQ(Texts(rows), (std::vector<std::string>{"megvan", "semmi", "megvan", "más", "megvan"}));
    // Four entries per replacement put the third replaced row at entries 8 and 9. The log counts
    // rows from 1, so stored row 4 appears as 5.
    EXPECT_EQ(run.entries.mid(0, 2), (QStringList{QString(), u8("Melyik sorban volt: 1")}));
    EXPECT_EQ(run.entries.mid(8, 2), (QStringList{QString(), u8("Melyik sorban volt: 5")}));
    EXPECT_TRUE(rows.table.filtered());
    EXPECT_EQ(rows.table.currentRow(), 3) << "the row that was current stays";
    EXPECT_EQ(rows.table.recordCount(), 2);
}

TEST(ReplaceFirst, TheFirstPlaceByTheCaseRule)
{
    // With match case only the exact 'Anna' is replaced. Without it, the earlier 'anna' is the
    // first place and is replaced instead. No place, or an empty search text, gives nullopt rather
    // than the unchanged text.
    EXPECT_EQ(ReplaceFirst(u8("anna és Anna"), u8("Anna"), u8("Béla"), true), u8("anna és Béla"));
    EXPECT_EQ(ReplaceFirst(u8("anna és Anna"), u8("Anna"), u8("Béla"), false), u8("Béla és Anna"));
    EXPECT_EQ(ReplaceFirst(u8("semmi"), u8("x"), u8("y"), false), std::nullopt);
    EXPECT_EQ(ReplaceFirst(u8("semmi"), QString(), u8("y"), false), std::nullopt);
}

TEST(ReplaceAll, EveryPlacePresentAtTheStart)
{
    struct Case {
        const char* name;
        const char* text;
        const char* what;
        const char* with;
        bool matchCase;
        const char* after;
        int count;
    };
    const std::vector<Case> cases = {
        {"every letter", "aaa", "a", "b", false, "bbb", 3},
        {"deleting keeps going past the place it emptied", "aab", "a", "", false, "b", 2},
        {"a replacement holding the search text ends", "a", "a", "ba", false, "ba", 1},
        {"letter case folded", "Alma alma", "alma", "körte", false, "körte körte", 2},
        {"letter case kept", "Alma alma", "alma", "körte", true, "Alma körte", 1},
        {"places do not overlap", "aaa", "aa", "x", false, "xa", 1},
        {"no place", "semmi", "x", "y", false, "semmi", 0},
        {"empty search text", "semmi", "", "y", false, "semmi", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, {c.text});
        const ReplaceAllRun run = ReplaceAll(rows, u8(c.what), u8(c.with), c.matchCase);
        EXPECT_EQ(Texts(rows), std::vector<std::string>{c.after});
        EXPECT_EQ(run.count, c.count);
        // Four log entries per replacement. However many places change, the one row adds a single
        // change-log entry, and none when nothing matched.
        EXPECT_EQ(run.entries.size(), 4 * c.count);
        EXPECT_EQ(rows.table.changeCount(), c.count > 0 ? 1 : 0);
    }
}

TEST(ReplaceAll, ListsEachReplacementAndKeepsTheMarks)
{
    SubtitleRows rows;
    Fill(rows, {"semmi", "aa", "Rövid sor, amelyből hosszú lesz"});
    rows.table.moveTo(2);
    // The longer replacement makes the third row a long line, so the long-line counter becomes 1
    // and must equal a fresh recount.
    const ReplaceAllRun run = ReplaceAll(rows, u8("rövid"), u8("nagyon-nagyon-nagyon rövid"), false);
    EXPECT_EQ(run.count, 1);
    EXPECT_EQ(rows.table.recNo(), 2) << "the cursor is not moved";
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
    EXPECT_EQ(rows.counters.longLineRows, 1);

    const ReplaceAllRun two = ReplaceAll(rows, u8("a"), u8("b"), true);
    // The two places in 'aa' are replaced one step at a time, and each step is logged with the
    // row's text before and after it.
    const QStringList expected = {
        QString(), u8("Melyik sorban volt: 2"), u8("Miből: aa"), u8("Mire  : ba"),
        QString(), u8("Melyik sorban volt: 2"), u8("Miből: ba"), u8("Mire  : bb"),
    };
    EXPECT_EQ(two.entries.mid(0, 8), expected);
}

} // namespace
} // namespace sarvo
