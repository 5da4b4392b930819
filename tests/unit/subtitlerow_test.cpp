/*
 * Tests SubtitleRows, which is a six-field RowTable plus running MarkCounters. SetRowText stores a
 * row's text, derives two marks from ComputeLineLengths and posts the row. The betu38 mark is set
 * when any of the first five lines is longer than letterThreshold. The sor3 mark is set when the
 * third, fourth or fifth line holds text. The counters are kept in step so that they always equal
 * CountMarks, a full recount of the stored marks. UpdateRowMarks does the marking step alone, for
 * a row already in edit state.
 */
#include "subtitle/subtitlerow.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Appends an empty row and leaves it current in browse state.
void addRow(SubtitleRows& rows, const QStringList& values = {})
{
    // Values fill fields in field order, starting with Kezdes. The fifth and sixth values are sor3
    // and betu38, and missing trailing values leave those fields unset.
    rows.table.appendRow(values);
}

// Expected texts of the two mark fields, where "t" means set and empty means clear.
struct Marks {
    const char* betu38;
    const char* sor3;
};

void expectMarks(const SubtitleRows& rows, const Marks& want)
{
    EXPECT_EQ(rows.table.value(kBetu38), u8(want.betu38));
    EXPECT_EQ(rows.table.value(kSor3), u8(want.sor3));
}

// The two time fields hold 12 characters and the marks 1. The text fields have size 0, and
// KeepsLongTextsWhole shows such fields keep 601-character texts.
TEST(SubtitleRowFields, NamesSizesAndOrder)
{
    const auto fields = SubtitleRowFields();
    ASSERT_EQ(fields.size(), 6u);
    struct Want {
        SubtitleField index;
        const char* name;
        int size;
    };
    const Want want[] = {
        {kKezdes, "Kezdes", 12}, {kBefejezes, "Befejezes", 12}, {kSzoveg, "Szoveg", 0}, {kSzoveg2, "Szoveg2", 0},
        {kSor3, "sor3", 1},      {kBetu38, "betu38", 1},
    };
    for (const auto& w : want) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(fields[size_t(w.index)].name, u8(w.name));
        EXPECT_EQ(fields[size_t(w.index)].size, w.size);
    }
    SubtitleRows rows;
    EXPECT_EQ(rows.table.fieldCount(), 6);
    // Field names are looked up regardless of letter case.
    EXPECT_EQ(rows.table.fieldIndex(u"SZOVEG"), kSzoveg);
}

TEST(LineLengths, FirstFiveLines)
{
    struct Case {
        const char* text;
        LineLengths lengths;
    };
    // Lines are split at '|' and only the first five are measured. Markup counts as text
    // ("<i>Hello</i> you" is 16), and a surrogate pair counts as one character ("a😀b" is 3).
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0}},
        {"abc", {3, 0, 0, 0, 0}},
        {"ab||cd", {2, 0, 2, 0, 0}},
        {"|a", {0, 1, 0, 0, 0}},
        {"a|", {1, 0, 0, 0, 0}},
        {"|", {0, 0, 0, 0, 0}},
        {"||||||", {0, 0, 0, 0, 0}},
        {"1|22|333|4444|55555|666666", {1, 2, 3, 4, 5}},
        {"<i>Hello</i> you|- Me", {16, 4, 0, 0, 0}},
        {"árvíztűrő tükörfúrógép", {22, 0, 0, 0, 0}},
        {"a😀b|😀", {3, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComputeLineLengths(u8(c.text)), c.lengths);
    }
    EXPECT_EQ(ComputeLineLengths(QString(500, u'x')), (LineLengths{500, 0, 0, 0, 0}));
    // Unpaired surrogates each count as one character: high, 'a', low gives 3.
    const QString lone = QString(QChar(0xD800)) + QChar(u'a') + QChar(0xDC00);
    EXPECT_EQ(ComputeLineLengths(lone), (LineLengths{3, 0, 0, 0, 0}));
}

// Long lines are measured eight characters at a time: a line break or a
// surrogate pair at any place of such a group counts as in a short one.
TEST(LineLengths, BreaksAndPairsAnywhereInLongLines)
{
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The 24 positions cover every offset inside three groups of eight. For a pair at offset at,
    // the text is 25 code units but 24 characters. A pair on each side of a break gives at + 1 and
    // 24 - at.
    for (int at = 0; at < 24; ++at) {
        SCOPED_TRACE(at);
        const QString before(at, u'a');
        const QString after(23 - at, u'b');
        EXPECT_EQ(ComputeLineLengths(before + u'|' + after), (LineLengths{at, 23 - at, 0, 0, 0}));
        EXPECT_EQ(ComputeLineLengths(before + pair + after), (LineLengths{24, 0, 0, 0, 0}));
        EXPECT_EQ(ComputeLineLengths(before + QChar(0xDC00) + after), (LineLengths{24, 0, 0, 0, 0}));
        EXPECT_EQ(ComputeLineLengths(before + pair + u'|' + pair + after), (LineLengths{at + 1, 24 - at, 0, 0, 0}));
    }
}

TEST(RowMarks, FromTheText)
{
    const std::string long38(38, 'x');
    const std::string long37(37, 'x');
    struct Case {
        std::string text;
        Marks marks;
    };
    // A 38-character line marks betu38 with the default threshold, while 37 does not. Empty third
    // to fifth lines leave sor3 clear, and the sixth line is never looked at.
    const Case cases[] = {
        {"", {"", ""}},
        {"short", {"", ""}},
        {long37, {"", ""}},
        {long38, {"t", ""}},
        {"a|" + long38, {"t", ""}},
        {"ab||cd", {"", "t"}},
        {"a|b", {"", ""}},
        {"a|b||", {"", ""}},                // third to fifth lines empty
        {"a|b|||x", {"", "t"}},             // fifth line has text
        {"a|b|c|d|e|" + long38, {"", "t"}}, // sixth line is not measured
        {"1|2|3|" + long38, {"t", "t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SubtitleRows rows;
        addRow(rows);
        // true lets SetRowText put the row into edit state itself.
        SetRowText(rows, QString::fromStdString(c.text), true);
        expectMarks(rows, c.marks);
        // The running counters must match a full recount after every change.
        EXPECT_EQ(rows.counters, CountMarks(rows.table));
    }
}

TEST(RowMarks, CountersFollowMarkChanges)
{
    SubtitleRows rows;
    addRow(rows);
    const QString text38(38, u'x');
    const QString text37(37, u'x');

    SetRowText(rows, text38, true);
    EXPECT_EQ(rows.counters, (MarkCounters{1, 0}));
    // Counters change only when a mark flips, so a longer long line adds nothing.
    SetRowText(rows, text38 + u'y', true); // still long: no second count
    EXPECT_EQ(rows.counters, (MarkCounters{1, 0}));
    SetRowText(rows, text37, true);
    EXPECT_EQ(rows.counters, (MarkCounters{0, 0}));
    expectMarks(rows, {"", ""});
    SetRowText(rows, u8("a|b|c"), true);
    EXPECT_EQ(rows.counters, (MarkCounters{0, 1}));
    SetRowText(rows, u8("a|b|c|d"), true);
    EXPECT_EQ(rows.counters, (MarkCounters{0, 1}));
    SetRowText(rows, u8("a|b"), true);
    EXPECT_EQ(rows.counters, (MarkCounters{0, 0}));
}

TEST(RowMarks, ThresholdIsExclusive)
{
    for (int threshold : {10, 37, 99}) {
        SCOPED_TRACE(threshold);
        SubtitleRows rows;
        // A line exactly threshold characters long stays unmarked, and one character more sets the
        // mark.
        rows.letterThreshold = threshold;
        addRow(rows);
        SetRowText(rows, QString(threshold, u'x'), true);
        expectMarks(rows, {"", ""});
        SetRowText(rows, QString(threshold + 1, u'x'), true);
        expectMarks(rows, {"t", ""});
        EXPECT_EQ(rows.counters.longLineRows, 1);
    }
}

TEST(RowMarks, ManyRowsStayCounted)
{
    SubtitleRows rows;
    const QString texts[] = {u8(""),      u8("ab"), QString(40, u'x'), u8("a|b|c"), QString(40, u'y') + u8("|b|c"),
                             u8("a|b||"), u8("||x")};
    constexpr int kRows = 12;
    for (int i = 0; i < kRows; ++i)
        addRow(rows);
    // A fixed seed with a linear congruential step makes the 300 steps the same on every run. Each
    // step picks a row number from 1 to 12 and one of the seven texts, and the doEdit flag
    // alternates between steps.
    std::uint32_t seed = 7;
    for (int step = 0; step < 300; ++step) {
        seed = seed * 1'103'515'245u + 12'345u;
        ASSERT_TRUE(rows.table.moveTo(int(seed >> 8) % kRows + 1));
        SetRowText(rows, texts[(seed >> 16) % std::size(texts)], step % 2 == 0);
        // After every step the counters equal a recount, and the table is back in browse state.
        ASSERT_EQ(rows.counters, CountMarks(rows.table)) << step;
        ASSERT_EQ(rows.table.state(), RowTable::State::Browse);
    }
}

TEST(RowMarks, NeedsAnEditedRow)
{
    SubtitleRows rows;
    addRow(rows, {u8(""), u8(""), QString(40, u'x')});
    ASSERT_EQ(rows.table.state(), RowTable::State::Browse);
    // In browse state UpdateRowMarks changes neither the marks nor the counters.
    UpdateRowMarks(rows);
    EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
    expectMarks(rows, {"", ""});
    EXPECT_EQ(rows.counters, (MarkCounters{}));

    rows.table.edit();
    UpdateRowMarks(rows);
    expectMarks(rows, {"t", ""});
    EXPECT_EQ(rows.counters, (MarkCounters{1, 0}));
    // Posting stores the marks set while editing, so a recount finds them.
    rows.table.post();
    EXPECT_EQ(CountMarks(rows.table), (MarkCounters{1, 0}));
}

TEST(RowMarks, OddMarkValuesCountAsUnmarked)
{
    SubtitleRows rows;
    // Stored marks that are neither "t" nor empty.
    addRow(rows, {u8(""), u8(""), u8("x"), u8(""), u8("y"), u8("z")});
    SetRowText(rows, u8("short"), true);
    expectMarks(rows, {"", ""});
    EXPECT_EQ(rows.counters, (MarkCounters{}));

    // The recount matching {1, 1} shows the first row's odd marks were cleared rather than
    // counted.
    addRow(rows, {u8(""), u8(""), u8(""), u8(""), u8("y"), u8("z")});
    SetRowText(rows, QString(40, u'x') + u8("|b|c"), true);
    expectMarks(rows, {"t", "t"});
    EXPECT_EQ(rows.counters, (MarkCounters{1, 1}));
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
}

TEST(SetRowText, DropsAtMostTwoLeadingBreaks)
{
    struct Case {
        const char* text;
        const char* dropped;
    };
    // At most two leading breaks go: "|||x" becomes "|x". Breaks elsewhere, and all breaks when
    // the flag is off, are kept.
    const Case cases[] = {
        {"|||x", "|x"},   {"||x", "x"}, {"|x", "x"}, {"x", "x"},   {"x|", "x|"},
        {"x||y", "x||y"}, {"|", ""},    {"||", ""},  {"|||", "|"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (bool drop : {false, true}) {
            SubtitleRows rows;
            rows.dropLeadingBreaks = drop;
            addRow(rows);
            SetRowText(rows, u8(c.text), true);
            EXPECT_EQ(rows.table.value(kSzoveg), u8(drop ? c.dropped : c.text));
        }
    }
}

TEST(SetRowText, DroppedBreaksChangeTheMarks)
{
    SubtitleRows rows;
    rows.dropLeadingBreaks = true;
    addRow(rows);
    // The marks are taken from the text after dropping, so the same input can mark differently.
    SetRowText(rows, u8("||a|b"), true); // stored as a|b: two lines
    expectMarks(rows, {"", ""});
    rows.dropLeadingBreaks = false;
    SetRowText(rows, u8("||a|b"), true); // four lines, the third has text
    expectMarks(rows, {"", "t"});
}

TEST(SetRowText, KeepsLongTextsWhole)
{
    SubtitleRows rows;
    addRow(rows);
    const QString text = QString(300, u'a') + u'|' + QString(300, u'b');
    SetRowText(rows, text, true);
    EXPECT_EQ(rows.table.value(kSzoveg), text);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), text);
    rows.table.setValue(kSzoveg2, text);
    rows.table.post();
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg2), text);
    // The start field holds 12 characters, so a 13th is cut off when posted.
    rows.table.setValue(kKezdes, u8("00:00:01,0001"));
    rows.table.post();
    EXPECT_EQ(rows.table.valueAt(0, kKezdes), u8("00:00:01,000"));
}

TEST(SetRowText, PostsOneChange)
{
    SubtitleRows rows;
    addRow(rows, {u8("00:00:01,000"), u8("00:00:02,000"), u8("old")});
    addRow(rows, {u8("00:00:03,000"), u8("00:00:04,000"), u8("other")});
    // After this, one SetRowText call must add exactly one change.
    rows.table.mergeChangeLog();
    ASSERT_TRUE(rows.table.first());

    // Only the current row is written: its other fields and the next row keep their values, and
    // the row stays current.
    SetRowText(rows, QString(40, u'n') + u8("|b|c"), true);
    EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
    EXPECT_EQ(rows.table.changeCount(), 1);
    EXPECT_EQ(rows.table.currentRow(), 0);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), QString(40, u'n') + u8("|b|c"));
    EXPECT_EQ(rows.table.valueAt(0, kKezdes), u8("00:00:01,000"));
    EXPECT_EQ(rows.table.valueAt(0, kBetu38), kMarkSet);
    EXPECT_EQ(rows.table.valueAt(0, kSor3), kMarkSet);
    EXPECT_EQ(rows.table.valueAt(1, kSzoveg), u8("other"));

    // Without doEdit the caller has put the row into edit state.
    rows.table.edit();
    // With doEdit false the row must already be in edit state, as it is here. The row is still
    // posted, and clearing both marks brings the counters back to zero.
    SetRowText(rows, u8("plain"), false);
    EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
    EXPECT_EQ(rows.table.changeCount(), 2);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), u8("plain"));
    EXPECT_EQ(rows.counters, (MarkCounters{}));
}

TEST(SetRowText, InsertedRow)
{
    SubtitleRows rows;
    addRow(rows, {u8(""), u8(""), u8("first")});
    // The new row goes in before the current one, so it lands at index 0, ahead of "first".
    rows.table.insert();
    ASSERT_EQ(rows.table.state(), RowTable::State::Insert);
    SetRowText(rows, u8("a|b|c"), false);
    EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
    ASSERT_EQ(rows.table.totalRowCount(), 2);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg), u8("a|b|c"));
    EXPECT_EQ(rows.table.valueAt(0, kSor3), kMarkSet);
    EXPECT_EQ(rows.table.valueAt(1, kSzoveg), u8("first"));
    EXPECT_EQ(rows.counters, (MarkCounters{0, 1}));
}

TEST(SetRowText, WithoutARowDoesNothing)
{
    SubtitleRows rows;
    // With no rows, or with the table closed, neither call changes any field or counter.
    SetRowText(rows, QString(40, u'x'), true);
    SetRowText(rows, QString(40, u'x'), false);
    EXPECT_EQ(rows.table.totalRowCount(), 0);
    EXPECT_EQ(rows.counters, (MarkCounters{}));

    rows.table.close();
    SetRowText(rows, QString(40, u'x'), true);
    UpdateRowMarks(rows);
    EXPECT_EQ(rows.counters, (MarkCounters{}));
    EXPECT_EQ(CountMarks(rows.table), (MarkCounters{}));
}

TEST(CountMarks, CountsStoredMarks)
{
    SubtitleRows rows;
    const QString t = kMarkSet;
    // Only "t" is counted, field by field. A row with no mark values counts as unmarked, and an
    // empty table gives all zeros.
    addRow(rows, {u8(""), u8(""), u8("a"), u8(""), t, t});
    addRow(rows, {u8(""), u8(""), u8("b"), u8(""), u8(""), t});
    addRow(rows, {u8(""), u8(""), u8("c"), u8(""), t, u8("")});
    addRow(rows, {u8(""), u8(""), u8("d")});
    EXPECT_EQ(CountMarks(rows.table), (MarkCounters{2, 2}));
    EXPECT_EQ(CountMarks(RowTable{}), (MarkCounters{}));
}

} // namespace
} // namespace sarvo
