/*
 * Checks the line-break tools, where '|' separates the lines of a row. It covers the join and
 * split rules that change a text against a letter threshold, and SplitIntoTwoParts. BreakRowText
 * decides whether a row is rewritten in place or divided into rows, each with a share of the time,
 * and DivideTimeSpan turns those shares into millisecond bounds. AggressiveLineBreak and
 * LineBreakSummary run over a whole SubtitleRows table, and their tests read back every stored
 * row, the change list in entries, and the counts.
 */
#include "tools/linebreak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}
// n copies of c, for texts of exact lengths.
QString Chars(char c, int n)
{
    return QString(n, QChar(c));
}

struct TextCase {
    const char* name;
    int threshold;
    QString before;
    bool changed;
    QString after;
};

// Each rule edits the text in place and reports whether it changed; both are checked, so a rule
// that reports no change must also leave the text as it was.
void ExpectTextRule(bool (*rule)(QString&, int), const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString s = c.before;
        EXPECT_EQ(rule(s, c.threshold), c.changed);
        EXPECT_EQ(s, c.after);
    }
}

TEST(LineJoins, JoinTheLinesThatFit)
{
    QString all = u8("Egy|kettő|három");
    // No threshold here: every line is joined with a blank.
    JoinAllLines(all);
    EXPECT_EQ(all, u8("Egy kettő három"));

    // 'abcdef abcde' is 12 characters. JoinFirstTwoLines joins only when the result is shorter
    // than the threshold (13, not 12), while JoinLastTwoLines joins when it is no longer than it
    // (12, not 11).
    ExpectTextRule(JoinFirstTwoLines,
                   {
                       {"joined line shorter than the threshold", 20, u8("abc|defg|hij"), true, u8("abc defg|hij")},
                       {"joined line as long as the threshold", 12, u8("abcdef|abcde|x"), false, u8("abcdef|abcde|x")},
                       {"joined line one shorter", 13, u8("abcdef|abcde|x"), true, u8("abcdef abcde|x")},
                   });
    ExpectTextRule(JoinLastTwoLines,
                   {
                       {"joined line as long as the threshold", 12, u8("x|abcdef|abcde"), true, u8("x|abcdef abcde")},
                       {"joined line longer", 11, u8("x|abcdef|abcde"), false, u8("x|abcdef|abcde")},
                   });
}

TEST(LineSplits, MiddleSpace)
{
    // 'abcde fghijk' is 12 characters, over 10, and its blank leaves lines of 5 and 6. In 'a
    // bcdefghijklm' the only blank would leave a second line of 12, so nothing is split.
    ExpectTextRule(
        SplitAtMiddleSpace,
        {
            {"blank in the middle", 10, u8("abcde fghijk"), true, u8("abcde|fghijk")},
            {"nearest blank, the left one first", 10, u8("abc defg hij"), true, u8("abc|defg hij")},
            {"a blank on the right", 10, u8("abcdefgh ijk"), true, u8("abcdefgh|ijk")},
            {"no blank", 10, u8("abcdefghijklmn"), false, u8("abcdefghijklmn")},
            {"already two lines", 10, u8("abc|defg hijk"), false, u8("abc|defg hijk")},
            {"too long for two lines", 10, u8("abcdefghi abcdefghi"), false, u8("abcdefghi abcdefghi")},
            {"not longer than the threshold", 10, u8("abcd efghi"), false, u8("abcd efghi")},
            {"a blank that would leave a long line", 10, u8("a bcdefghijklm"), false, u8("a bcdefghijklm")},
            // The search reaches one place past each end of the range that
            // leaves both lines within the threshold.
            {"a blank one past the threshold: a first line of the threshold", 10, u8("abcdefghij klmnop"), true,
             u8("abcdefghij|klmnop")},
            {"a blank one before the lowest place", 10, u8("ab cdefghij lm"), true, u8("ab|cdefghij lm")},
            {"blanks one past both ends: the left one first", 10, u8("ab cdefghi lmn"), true, u8("ab|cdefghi lmn")},
        });
}

TEST(LineSplits, Punctuation)
{
    // After a comma followed by a blank, the cut drops the blank. After a run of dots, the cut
    // goes at the following blank. A cut is not placed just before a closing italic tag, so an
    // earlier blank is used.
    ExpectTextRule(
        SplitAtPunctuation,
        {
            {"after a comma, the blank dropped", 10, u8("Hello, world"), true, u8("Hello,|world")},
            {"after a full stop without a blank", 10, u8("Hi there.Now"), true, u8("Hi there.|Now")},
            {"dots are not cut; the blank after them is", 10, u8("Wait... what"), true, u8("Wait...|what")},
            {"not before a closing italic tag", 12, u8("<i>Hi you,</i> yes"), true, u8("<i>Hi|you,</i> yes")},
            {"no mark, no blank", 10, u8("abcdefghijklm"), false, u8("abcdefghijklm")},
            {"not longer than the threshold", 10, u8("Hi, there"), false, u8("Hi, there")},
        });
}

TEST(LineSplits, IntoTwoParts)
{
    // The 79-character text is halved and each half is broken into two lines; the first half keeps
    // its trailing blank.
    QString s = u8("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh");
    QString a, b;
    ASSERT_TRUE(SplitIntoTwoParts(s, a, b, 37));
    EXPECT_EQ(a, u8("aaaaaaaaa bbbbbbbbb|ccccccccc ddddddddd "));
    EXPECT_EQ(b, u8("eeeeeeeee fffffffff|ggggggggg hhhhhhhhh"));

    // A mark near the middle is taken before a nearer blank.
    s = Chars('a', 30) + u8(" b") + u8(",") + Chars('c', 30);
    ASSERT_TRUE(SplitIntoTwoParts(s, a, b, 37));
    EXPECT_EQ(a, Chars('a', 30) + u8(" b,"));
    EXPECT_EQ(b, Chars('c', 30));

    // Above 54 only the two middle places are looked at.
    s = Chars('a', 39) + u8(" ") + Chars('b', 42);
    EXPECT_FALSE(SplitIntoTwoParts(s, a, b, 60));
    EXPECT_TRUE(a.isEmpty() && b.isEmpty());
    s = Chars('a', 40) + u8(" ") + Chars('b', 40);
    EXPECT_TRUE(SplitIntoTwoParts(s, a, b, 60));
    EXPECT_EQ(b, Chars('b', 40));
}

// A default RowBreak expects the text to stay as it is.
struct RowCase {
    const char* name;
    int threshold;
    QString text;
    RowBreak expected;
    int count = 0; ///< what the row adds to the count of its number of lines
};

TEST(BreakRowText, Cases)
{
    using K = RowBreak::Kind;
    const QString italicLine = u8("<i>") + Chars('a', 20) + u8(", ") + Chars('b', 20);
    // Each percent is the length of a new part (every part but the last) times 100, over the
    // length of the whole original text, cut down. The dialogue's first part is 40 of 51
    // characters, giving 78. With closing italic tags added the parts grow, so 12 and 52 of 63
    // give 19 and 82, past 100 together.
    const std::vector<RowCase> cases = {
        {"two short lines stay", 37, u8("Rövid|sor"), {}},
        {"four lines stay, whatever their lengths", 37, u8("a|b|c|") + Chars('x', 50), {}},
        {"one long line broken after its comma",
         37,
         Chars('a', 24) + u8(", ") + Chars('b', 24),
         {K::Rewritten, 1, {Chars('a', 24) + u8(",|") + Chars('b', 24)}, {}},
         1},
        {"three short lines within the threshold become one",
         37,
         u8("Egy|kettő|három"),
         {K::Rewritten, 3, {u8("Egy kettő három")}, {}},
         1},
        {"three short lines: the first two joined",
         37,
         u8("Ez az első sor|és a második|harmadik sor itt"),
         {K::Rewritten, 3, {u8("Ez az első sor és a második|harmadik sor itt")}, {}},
         1},
        {"three lines of a dialogue are divided after the sentence",
         37,
         u8("-Szia, hogy vagy?|-Jól, köszönöm szépen.|-Akkor jó."),
         {K::Divided, 3, {u8("-Szia, hogy vagy?|-Jól, köszönöm szépen."), u8("-Akkor jó.")}, {78}},
         1},
        {"a long middle line: three rows",
         37,
         u8("Rövid|") + Chars('x', 21) + u8(" ") + Chars('y', 23) + u8("|vége"),
         {K::Divided, 3, {u8("Rövid"), Chars('x', 21) + u8("|") + Chars('y', 23), u8("vége")}, {8, 80}},
         1},
        {"two lines, the long one broken",
         37,
         u8("Rövid sor|") + Chars('a', 24) + u8(", ") + Chars('b', 24),
         {K::Divided, 2, {u8("Rövid sor"), Chars('a', 24) + u8(",|") + Chars('b', 24)}, {15}},
         1},
        {"italics of two lines closed in each row",
         37,
         italicLine + u8("|ccc</i>"),
         {K::Divided, 2, {u8("<i>") + Chars('a', 20) + u8(",|") + Chars('b', 20) + u8("</i>"), u8("<i>ccc</i>")}, {92}},
         1},
        {"one line of 79 letters in two rows of two lines",
         37,
         u8("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh"),
         {K::Divided,
          1,
          {u8("aaaaaaaaa bbbbbbbbb|ccccccccc ddddddddd "), u8("eeeeeeeee fffffffff|ggggggggg hhhhhhhhh")},
          {50}},
         3}, // both parts broken, and the division
        {"one long line without a place to cut stays", 37, Chars('x', 80), {}},
        {"italics of three rows closed in each row; the ratios pass the whole",
         37,
         u8("<i>Rövid|") + Chars('x', 21) + u8(" ") + Chars('y', 23) + u8("|vége</i>"),
         {K::Divided,
          3,
          {u8("<i>Rövid</i>"), u8("<i>") + Chars('x', 21) + u8("|") + Chars('y', 23) + u8("</i>"), u8("<i>vége</i>")},
          {19, 82}},
         1},
        {"two lines whose long line cannot be broken are still divided, not counted",
         37,
         u8("Rövid|") + Chars('x', 45),
         {K::Divided, 2, {u8("Rövid"), Chars('x', 45)}, {9}},
         0},
        {"three lines whose long line cannot be broken are still divided, not counted",
         37,
         u8("Rövid|") + Chars('x', 45) + u8("|vége"),
         {K::Divided, 3, {u8("Rövid"), Chars('x', 45), u8("vége")}, {8, 80}},
         0},
        {"two long lines both broken count the row once",
         37,
         Chars('a', 24) + u8(", ") + Chars('b', 24) + u8("|") + Chars('c', 24) + u8(", ") + Chars('d', 24),
         {K::Divided,
          2,
          {Chars('a', 24) + u8(",|") + Chars('b', 24), Chars('c', 24) + u8(",|") + Chars('d', 24)},
          {49}},
         1},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RowBreak got = BreakRowText(c.text, c.threshold);
        EXPECT_EQ(int(got.kind), int(c.expected.kind));
        EXPECT_EQ(got.lines, c.expected.lines);
        EXPECT_EQ(got.parts, c.expected.parts);
        EXPECT_EQ(got.percents, c.expected.percents);
        EXPECT_EQ(got.count, c.count);
    }
}

TEST(DivideTimeSpan, WholeMillisecondsInOrder)
{
    struct Case {
        const char* name;
        std::int64_t start, end;
        std::vector<int> percents;
        std::vector<std::int64_t> bounds;
    };
    // Each bound is the start plus the span times the share over 100, cut to whole milliseconds.
    // Above one second, the first row and the last each get at least 500 ms. At 0 to 2000, 10%
    // would give 200, raised to 500, and 90% would give 1800, lowered to 1500. At 1000 ms or less
    // the ratio holds as it is.
    const std::vector<Case> cases = {
        {"by the ratio", 1000, 5000, {50}, {3000}},
        {"short row keeps the ratio", 0, 800, {30}, {240}},
        {"one second is not more than one second", 0, 1000, {10}, {100}},
        {"first row at least half a second", 0, 2000, {10}, {500}},
        {"second row at least half a second", 0, 2000, {90}, {1500}},
        {"milliseconds are cut", 0, 999, {33}, {329}},
        {"three rows", 0, 3000, {30, 40}, {900, 2100}},
        {"three rows whose ratios pass the whole", 0, 1000, {60, 60}, {600, 1000}},
        // The second boundary is the start plus both parts, cut once.
        {"three rows cut once", 0, 2999, {33, 33}, {989, 1979}},
        {"three rows cut once, from a later start", 10'000, 12'999, {33, 33}, {10'989, 11'979}},
        {"a row without length", 4000, 4000, {50}, {4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For 2999 ms at 33 and 33, 2999 × 66 / 100 = 1979 after one cut, one more than the 989 +
        // 989 from cutting each share alone; a bound past the end stops at the end, as 60 + 60
        // gives 1000.
        EXPECT_EQ(DivideTimeSpan(c.start, c.end, c.percents), c.bounds);
    }
}

// --- the pass over a table ----------------------------------------------------

struct Row {
    const char* start;
    const char* end;
    QString text;
};

// Loads through LoadRow without merging a log; the undo loop in the first pass test returns
// exactly to these rows, so loading leaves nothing to undo.
void Fill(SubtitleRows& rows, const std::vector<Row>& given)
{
    rows.table.create(SubtitleRowFields());
    rows.counters = {};
    for (const Row& row : given)
        LoadRow(rows, u8(row.start), u8(row.end), QString(row.text));
    rows.table.first();
}

// Every stored row as start-end text, so inserted rows and their order are compared too.
std::vector<std::string> Dump(const SubtitleRows& rows)
{
    std::vector<std::string> out;
    const RowTable& t = rows.table;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out.push_back((t.valueAt(row, kKezdes) + u'-' + t.valueAt(row, kBefejezes) + u' ' + t.valueAt(row, kSzoveg))
                          .toStdString());
    return out;
}

// 79 characters in eight words; at 37 BreakRowText divides it into two rows of two lines each.
const QString kLong79 = u8("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh");
const QString kDialogue = u8("-Szia, hogy vagy?|-Jól, köszönöm szépen.|-Akkor jó.");

TEST(AggressiveLineBreak, DividesRowsAndListsEveryChange)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:10,000", "00:00:14,000", kLong79},
                {"00:00:15,000", "00:00:16,000", u8("Rövid")},
                {"00:00:01,000", "00:00:03,000", kDialogue},
                {"00:00:20,000", "00:00:21,000", Chars('a', 24) + u8(", ") + Chars('b', 24)}});
    const std::vector<std::string> original = Dump(rows);
    const LineBreakRun run = AggressiveLineBreak(rows, 37);

    // The long row: both parts broken and the division; the row with the
    // comma: its break.
    EXPECT_EQ(run.counts, (LineBreakCounts{4, 0, 1}));
    EXPECT_EQ(run.changedRows, 3);
    // The dialogue's bound would be 1000 + 2000 × 78 / 100 = 2560, moved back to 2500 so the last
    // row keeps half a second. Rows keep their place; the pass does not sort by time.
    EXPECT_EQ(Dump(rows), (std::vector<std::string>{
                              "00:00:10,000-00:00:12,000 aaaaaaaaa bbbbbbbbb|ccccccccc ddddddddd ",
                              "00:00:12,000-00:00:14,000 eeeeeeeee fffffffff|ggggggggg hhhhhhhhh",
                              "00:00:15,000-00:00:16,000 Rövid",
                              "00:00:01,000-00:00:02,500 -Szia, hogy vagy?|-Jól, köszönöm szépen.",
                              "00:00:02,500-00:00:03,000 -Akkor jó.",
                              "00:00:20,000-00:00:21,000 aaaaaaaaaaaaaaaaaaaaaaaa,|bbbbbbbbbbbbbbbbbbbbbbbb",
                          }));
    // Each changed row gets a blank line, its kind, its row number after the rows inserted above
    // it (the dialogue is now 4, the comma row 6), the old times and text, then the new ones. A
    // row rewritten in place lists no times.
    const QStringList expected = {
        QString(),
        u8("Javítás jellege: 1 soros"),
        u8("Melyik sorban volt: 1"),
        u8("Miből:"),
        u8("00:00:10,000-->00:00:14,000"),
        kLong79,
        u8("Mire:"),
        u8("00:00:10,000-->00:00:12,000"),
        u8("aaaaaaaaa bbbbbbbbb|ccccccccc ddddddddd "),
        u8("00:00:12,000-->00:00:14,000"),
        u8("eeeeeeeee fffffffff|ggggggggg hhhhhhhhh"),
        QString(),
        u8("Javítás jellege: 3 soros"),
        u8("Melyik sorban volt: 4"),
        u8("Miből:"),
        u8("00:00:01,000-->00:00:03,000"),
        kDialogue,
        u8("Mire:"),
        u8("00:00:01,000-->00:00:02,500"),
        u8("-Szia, hogy vagy?|-Jól, köszönöm szépen."),
        u8("00:00:02,500-->00:00:03,000"),
        u8("-Akkor jó."),
        QString(),
        u8("Javítás jellege: 1 soros"),
        u8("Melyik sorban volt: 6"),
        u8("Miből:"),
        Chars('a', 24) + u8(", ") + Chars('b', 24),
        u8("Mire:"),
        Chars('a', 24) + u8(",|") + Chars('b', 24),
    };
    EXPECT_EQ(run.entries, expected);
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
    EXPECT_EQ(rows.counters.threeLineRows, 0);
    EXPECT_EQ(rows.counters.longLineRows, 0);

    // Each change can be taken back, the last first.
    while (rows.table.undoLastChange()) {}
    EXPECT_EQ(Dump(rows), original);
}

TEST(AggressiveLineBreak, DividedRowWithoutABrokenLineIsNotCounted)
{
    // Three lines, the long one without a blank: no line is broken, the row
    // is still divided into three rows, and only the change list tells.
    SubtitleRows rows;
    Fill(rows, {{"00:00:00,000", "00:00:10,000", u8("Rövid|") + Chars('x', 45) + u8("|vége")}});
    const LineBreakRun run = AggressiveLineBreak(rows, 37);
    // No line was broken, so every count stays 0, while changedRows still counts the division.
    EXPECT_EQ(run.counts, (LineBreakCounts{0, 0, 0}));
    EXPECT_EQ(run.changedRows, 1);
    EXPECT_EQ(rows.table.totalRowCount(), 3);
    EXPECT_FALSE(run.entries.isEmpty());
    // Changed rows are never reported as nothing found.
    EXPECT_EQ(LineBreakSummary(run), u8("Ennyi sort módosítottam: \nEgysoros: 0\nKétsoros: 0\nHáromsoros: 0\n"
                                        "További információ a Lista gomb alatt!"));
}

// A row the pass would divide but whose times give no span to share stays as
// it is; the change list names it and says why, and the summary counts it.
// A row of four lines is left alone without a word.
TEST(AggressiveLineBreak, RowsThatCannotBeDividedStayAndAreListed)
{
    // Three lines, the last 40 long, so the pass would divide it.
    const QString threeLines = u8("Egy|Kettő|") + Chars('x', 40);
    struct Case {
        const char* name;
        Row row;
        const char* kind;
        const char* times;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"ends before it starts",
         {"00:00:20,000", "00:00:19,000", kLong79},
         "1 soros",
         "00:00:20,000-->00:00:19,000",
         "Nem osztottam fel, mert a befejező értéke kisebb, mint a kezdő értéke!"},
        {"three lines ending before they start",
         {"00:00:20,000", "00:00:19,999", threeLines},
         "3 soros",
         "00:00:20,000-->00:00:19,999",
         "Nem osztottam fel, mert a befejező értéke kisebb, mint a kezdő értéke!"},
        {"no times", {"", "", kLong79}, "1 soros", "-->", "Nem osztottam fel, mert nincs kezdő vagy befejező értéke!"},
        {"no end",
         {"00:00:05,000", "", kLong79},
         "1 soros",
         "00:00:05,000-->",
         "Nem osztottam fel, mert nincs kezdő vagy befejező értéke!"},
        {"a start that is no time",
         {"00:00:0x,000", "00:00:09,000", kLong79},
         "1 soros",
         "00:00:0x,000-->00:00:09,000",
         "Nem osztottam fel, mert a kezdő vagy a befejező értéke nem olvasható!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        // The first row has four lines and is passed over without an entry, so each listing is of
        // row 2.
        Fill(rows, {{"00:00:01,000", "00:00:02,000", u8("a|b|c|") + kLong79}, c.row});
        const std::vector<std::string> original = Dump(rows);
        const LineBreakRun run = AggressiveLineBreak(rows, 37);
        EXPECT_EQ(Dump(rows), original);
        EXPECT_EQ(run.counts.total(), 0);
        EXPECT_EQ(run.changedRows, 0);
        EXPECT_EQ(run.undividedRows, 1);
        // The listing of a row that stays ends with the reason in place of the new rows; its times
        // are shown as stored, empty sides included.
        EXPECT_EQ(run.entries,
                  (QStringList{QString(), u8("Javítás jellege: ") + u8(c.kind), u8("Melyik sorban volt: 2"),
                               u8("Miből:"), u8(c.times), c.row.text, u8(c.reason)}));
        // Undivided rows add a line of their own to the summary.
        EXPECT_EQ(LineBreakSummary(run),
                  u8("Ennyi sort módosítottam: \nEgysoros: 0\nKétsoros: 0\nHáromsoros: 0\nFel nem osztott sor: 1\n"
                     "További információ a Lista gomb alatt!"));
    }
}

// Listed rows stand among the changed ones with the numbers they have after
// the rows inserted above them.
TEST(AggressiveLineBreak, AnUndividedRowIsListedByItsNumberAfterTheInsertedRows)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:10,000", "00:00:14,000", kLong79}, {"00:00:20,000", "00:00:19,000", kLong79}});
    const LineBreakRun run = AggressiveLineBreak(rows, 37);
    // Only the 79-letter row is divided, adding one row, so the undivided row, loaded second, is
    // listed as row 3 and its reason ends the list.
    EXPECT_EQ(run.counts, (LineBreakCounts{3, 0, 0}));
    EXPECT_EQ(run.changedRows, 1);
    EXPECT_EQ(run.undividedRows, 1);
    EXPECT_EQ(rows.table.totalRowCount(), 3);
    EXPECT_EQ(Dump(rows).back(), "00:00:20,000-00:00:19,000 " + kLong79.toStdString());
    EXPECT_TRUE(run.entries.contains(u8("Melyik sorban volt: 3")));
    EXPECT_EQ(run.entries.back(), u8("Nem osztottam fel, mert a befejező értéke kisebb, mint a kezdő értéke!"));
    EXPECT_EQ(LineBreakSummary(run),
              u8("Ennyi sort módosítottam: \nEgysoros: 3\nKétsoros: 0\nHáromsoros: 0\nFel nem osztott sor: 1\n"
                 "További információ a Lista gomb alatt!"));
}

TEST(AggressiveLineBreak, InsertedRowsWidenTheSecondTextRange)
{
    SubtitleRows rows;
    Fill(rows, {{"00:00:10,000", "00:00:14,000", kLong79}, {"00:00:15,000", "00:00:16,000", u8("Rövid")}});
    // The long row lies within the first two rows, the range given here; its one inserted row
    // makes the range 3.
    rows.secondTextRows = 2;
    AggressiveLineBreak(rows, 37);
    EXPECT_EQ(rows.secondTextRows, 3);
}

TEST(AggressiveLineBreak, Summary)
{
    // With no undivided rows given, the summary leaves out that line.
    EXPECT_EQ(LineBreakSummary({{1, 2, 3}, {}, 2}),
              u8("Ennyi sort módosítottam: \nEgysoros: 1\nKétsoros: 2\nHáromsoros: 3\n"
                 "További információ a Lista gomb alatt!"));
}

} // namespace
} // namespace sarvo
