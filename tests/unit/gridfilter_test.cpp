/*
 * Checks the subtitle grid helpers: row colours from marks and duration, the filter box texts and
 * the filters they choose, the recount of long-line marks when the letter threshold changes, and
 * undo through the row change log. Nearly every test builds a SubtitleRows with Fill, which stores
 * each text through SetRowText so that marks and counters agree. Fill then merges the change log,
 * so only the test's own changes can be taken back. Results are read as the visible texts, as the
 * stored marks of all rows, and as counters compared with CountMarks.
 */
#include "editor/gridfilter.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <vector>

// Lets gtest print QString values in failure messages as quoted UTF-8 text rather than as raw
// bytes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo {

// Prints the two counters by name in failure messages; it stands in namespace sarvo beside
// MarkCounters, where gtest's lookup finds it.
inline void PrintTo(const MarkCounters& c, std::ostream* os)
{
    *os << "{long " << c.longLineRows << ", three " << c.threeLineRows << '}';
}

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// Holds raw pointers, so the strings behind them must outlive the Fill call; tests keep
// std::string locals such as longText alive for that.
struct Row {
    const char* start;
    const char* end;
    const char* text;
};

/// A table of rows whose marks are computed at the threshold, with an empty
/// change log and matching counters; the first row is current.
void Fill(SubtitleRows& rows, const std::vector<Row>& list, int threshold = 37)
{
    rows.table.create(SubtitleRowFields());
    // Zeroed before the rows go in, since SetRowText adds each marked row to them.
    rows.counters = {};
    // Set before the rows are added because SetRowText marks a row by this threshold; Fill(...,
    // 40) therefore leaves 38- and 39-letter rows unmarked.
    rows.letterThreshold = threshold;
    for (const Row& row : list) {
        rows.table.append();
        rows.table.setValue(kKezdes, u8(row.start));
        rows.table.setValue(kBefejezes, u8(row.end));
        SetRowText(rows, u8(row.text), false);
    }
    // Makes the filled rows the starting point: the log is empty afterwards, so changeCount counts
    // only the test's changes and undo loops stop at the filled state.
    rows.table.mergeChangeLog();
    rows.table.first();
}

// Reads the text of each visible record: record numbers run from 1 to recordCount and rowOfRecNo
// maps them to stored rows, so rows hidden by a filter are left out.
QStringList Texts(const RowTable& table)
{
    QStringList out;
    for (int n = 1; n <= table.recordCount(); ++n)
        out << table.valueAt(table.rowOfRecNo(n), kSzoveg);
    return out;
}

// Unlike Texts, walks every stored row from 0 to totalRowCount - 1, so marks on rows a filter
// hides are checked too.
QStringList Marks(const RowTable& table, int field)
{
    QStringList out;
    for (int row = 0; row < table.totalRowCount(); ++row)
        out << table.valueAt(row, field);
    return out;
}

// 38 and 40 letters: over the default threshold 37 both are marked, at 39 only k40 is (40 > 39),
// and at 40 neither is, as the recount test expects.
const QString k38 = QString(38, u'x');
const QString k40 = QString(40, u'x');

// Records what RecountRowMarks does with the gauge; last stays -1 when setProgress is never
// called.
class Progress final : public ProgressSink {
public:
    void showProgress() override { shown = true; }
    void setProgress(int percent) override { last = percent; }
    void hideProgress() override { hidden = true; }
    bool shown = false;
    bool hidden = false;
    int last = -1;
};

// --- colouring ------------------------------------------------------------------

TEST(GridColouring, RowColourByMarksAndDuration)
{
    struct Case {
        Row row;
        ColouringOptions options;
        RowColour want;
    };
    // The cases show the role of each flag position: without the first no row turns silver,
    // without the second no long row turns red, and without the third no three-line row turns
    // green.
    const ColouringOptions time{true, false, false};
    const ColouringOptions frame{false, true, true};
    const ColouringOptions all{true, true, true};
    const ColouringOptions longOnly{true, true, false};
    const std::string longText = k38.toStdString();
    const std::string longThree = longText + "|b|c";
    // Silver means a span under 0.5 s: 400 ms is silver, exactly 500 ms is not, a negative span
    // is, and two empty times count as 0 ms. Red takes precedence over silver, and green takes
    // precedence over red when its flag is on. A blank third line does not make a row three-lined.
    const Case cases[] = {
        {{"00:00:01,000", "00:00:01,400", "a"}, time, RowColour::Silver},
        {{"00:00:01,000", "00:00:01,500", "a"}, time, RowColour::Default}, // exactly 0.5 s
        {{"00:00:05,000", "00:00:03,000", "a"}, time, RowColour::Silver},  // negative
        {{"", "", "a"}, time, RowColour::Silver},                          // empty values count as 0
        {{"", "00:00:02,000", "a"}, time, RowColour::Default},
        {{"00:00:01,000", "xx", "a"}, time, RowColour::Default}, // unreadable: no colour
        {{"10", "11", "a"}, frame, RowColour::Default},          // no silver in frames
        {{"00:00:01,000", "00:00:01,400", "a"}, {false, false, false}, RowColour::Default},
        {{"00:00:01,000", "00:00:03,000", longText.c_str()}, all, RowColour::Red},
        {{"00:00:01,000", "00:00:01,100", longText.c_str()}, all, RowColour::Red}, // red over silver
        {{"00:00:01,000", "00:00:01,100", longText.c_str()}, time, RowColour::Silver},
        {{"00:00:01,000", "00:00:03,000", longThree.c_str()}, all, RowColour::Green},
        {{"00:00:01,000", "00:00:03,000", longThree.c_str()}, longOnly, RowColour::Red},
        {{"00:00:01,000", "00:00:03,000", "a|b|"}, all, RowColour::Default}, // empty third line
        {{"10", "11", "a|b|c"}, frame, RowColour::Green},
    };
    // Each case gets its own table, so one case's marks and counters cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row.start) + " " + c.row.end + " " + c.row.text);
        SubtitleRows rows;
        Fill(rows, {c.row});
        EXPECT_EQ(RowColourOf(rows.table, 0, c.options), c.want);
    }
    SubtitleRows rows;
    Fill(rows, {});
    // Asking for row 0 of an empty table gives Default, not an error.
    EXPECT_EQ(RowColourOf(rows.table, 0, all), RowColour::Default); // no such row
}

TEST(GridColouring, CountLabels)
{
    // The number goes in parentheses as it is, without padding or grouping.
    EXPECT_EQ(CountLabelText(0), "(0)");
    EXPECT_EQ(CountLabelText(1234), "(1234)");
}

// --- filters --------------------------------------------------------------------

TEST(GridFilter, BoxTextsAndTheirChoices)
{
    // The threshold entry carries the current number, so a box text maps to LongLines only with
    // that number filled in. Lower case, a trailing blank, an empty text, an older threshold and
    // text shaped like a filter expression all give Other.
    EXPECT_EQ(ThresholdFilterText(37), u8("Küszöbszám/37/ feletti sorok"));
    struct Case {
        const char* text;
        int threshold;
        RowFilterChoice want;
    };
    const Case cases[] = {
        {"Összes sor", 37, RowFilterChoice::All},
        {"Üres sorok", 37, RowFilterChoice::Empty},
        {"Hangutánzó sorok", 37, RowFilterChoice::SoundImitation},
        {"2 sornál hosszabb sorok", 37, RowFilterChoice::ThreeLines},
        {"Küszöbszám/37/ feletti sorok", 37, RowFilterChoice::LongLines},
        {"Küszöbszám/40/ feletti sorok", 40, RowFilterChoice::LongLines},
        {"Küszöbszám/37/ feletti sorok", 40, RowFilterChoice::Other}, // an old threshold
        {"Küszöbszám feletti sorok", 37, RowFilterChoice::Other},
        {"összes sor", 37, RowFilterChoice::Other},
        {"Üres sorok ", 37, RowFilterChoice::Other},
        {"", 37, RowFilterChoice::Other},
        {"SZOVEG LIKE '%'", 37, RowFilterChoice::Other},
        {"Üres sorok') OR (1=1", 37, RowFilterChoice::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RowFilterFor(u8(c.text), c.threshold), c.want);
    }
}

TEST(GridFilter, EachChoiceShowsItsRows)
{
    const std::string longText = k38.toStdString();
    // One row for each kind of text; the last two test sound imitation with the markers in reverse
    // order and with only the opening one.
    const std::vector<Row> list = {
        {"00:00:01,000", "00:00:02,000", "a"},
        {"00:00:03,000", "00:00:04,000", ""},
        {"00:00:05,000", "00:00:06,000", "[zene]"},
        {"00:00:07,000", "00:00:08,000", "a|b|c"},
        {"00:00:09,000", "00:00:10,000", longText.c_str()},
        {"00:00:11,000", "00:00:12,000", "a|b|"},
        {"00:00:13,000", "00:00:14,000", "]fordítva["},
        {"00:00:15,000", "00:00:16,000", "csak ["},
    };
    struct Case {
        RowFilterChoice choice;
        QStringList want;
    };
    // All rows in stored order, which is what All and Other both show.
    const QString all[] = {"a", "", "[zene]", "a|b|c", k38, "a|b|", u8("]fordítva["), "csak ["};
    // A row counts as a sound imitation when it holds both fallback markers in any order, so
    // ']fordítva[' is in and 'csak [' is out; 'a|b|', with a blank third line, is not three-lined.
    const Case cases[] = {
        {RowFilterChoice::All, QStringList(std::begin(all), std::end(all))},
        {RowFilterChoice::Other, QStringList(std::begin(all), std::end(all))},
        {RowFilterChoice::Empty, {""}},
        {RowFilterChoice::SoundImitation, {"[zene]", u8("]fordítva[")}},
        {RowFilterChoice::ThreeLines, {"a|b|c"}},
        {RowFilterChoice::LongLines, {k38}},
    };
    SubtitleRows rows;
    Fill(rows, list);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.choice));
        // Each call replaces the previous filter, since all cases run in turn on the same table;
        // the empty pair means the fallback markers.
        ApplyRowFilter(rows.table, c.choice, {});
        // The table counts as filtered exactly when RowFilterPredicate yields a non-empty
        // predicate; the expected lists show that All and Other leave every row visible.
        EXPECT_EQ(rows.table.filtered(), bool(RowFilterPredicate(c.choice, {})));
        EXPECT_EQ(Texts(rows.table), c.want);
    }
}

// The markers are plain text: characters that mean something in patterns or
// filter expressions match only themselves.
TEST(GridFilter, SoundMarkersMatchLiterally)
{
    struct Case {
        const char* open;
        const char* close;
        QStringList want;
    };
    // Times are empty since only the text decides the match.
    const std::vector<Row> list = {
        {"", "", "(nevet)"}, {"", "", "[zene]"}, {"", "", "100% _a_"}, {"", "", "a*b?c"},
        {"", "", "x.y\\z"},  {"", "", "'q' OR"}, {"", "", "abc"},      {"", "", "%_"},
    };
    // Matching asks only that the text hold both markers, in any order: 'a' and 'c' find both
    // 'a*b?c' and 'abc', and '%' and '_' find '100% _a_' as well as '%_'. When either marker is
    // empty, the pair falls back to markers that find the same row as '[' and ']'.
    const Case cases[] = {
        {"", "", {"[zene]"}},                                                    // the fallback markers
        {"(", "", {"[zene]"}},                                                   // one marker empty: the fallback
        {"(", ")", {"(nevet)"}}, {"%", "_", {"100% _a_", "%_"}},                 // not wildcards
        {"*", "?", {"a*b?c"}},   {".", "\\", {"x.y\\z"}},                        // not a regular expression
        {"'", "OR", {"'q' OR"}},                                                 // not a filter expression
        {"[", "]", {"[zene]"}},  {"a", "c", {"a*b?c", "abc"}},   {"A", "C", {}}, // case counts
    };
    SubtitleRows rows;
    Fill(rows, list);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " " + c.close);
        ApplyRowFilter(rows.table, RowFilterChoice::SoundImitation, {u8(c.open), u8(c.close)});
        EXPECT_EQ(Texts(rows.table), c.want);
    }
}

// --- letter threshold -----------------------------------------------------------

TEST(GridThreshold, RecountFollowsTheNewThreshold)
{
    const std::string t38 = k38.toStdString();
    const std::string t40 = k40.toStdString();
    const std::string three = "a|b|c";
    SubtitleRows rows;
    // Rows 2 (38 letters) and 3 (40 letters) are long at 37, and row 4 has three lines, hence {2,
    // 1}.
    Fill(rows, {{"", "", "a"}, {"", "", t38.c_str()}, {"", "", t40.c_str()}, {"", "", three.c_str()}});
    EXPECT_EQ(rows.counters, (MarkCounters{2, 1}));
    // The last record is made current, so the loop can check that each recount keeps it there.
    rows.table.moveTo(3);

    struct Case {
        int threshold;
        QStringList betu38;
        MarkCounters counters;
        int changes; // marks stored, one change each
    };
    // The cases run in turn on one table, so each change count is measured against the previous
    // case. At 40 both long rows lose their mark (2 changes), at 39 the 40-letter row gets it back
    // (1), and at 37 the 38-letter row does (1). A second 37 changes nothing, and at 10 the
    // one-letter row still stays unmarked.
    const Case cases[] = {
        {40, {"", "", "", ""}, {0, 1}, 2},   {39, {"", "", "t", ""}, {1, 1}, 1},
        {37, {"", "t", "t", ""}, {2, 1}, 1}, {37, {"", "t", "t", ""}, {2, 1}, 0}, // nothing to change, nothing logged
        {10, {"", "t", "t", ""}, {2, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        const int before = rows.table.changeCount();
        RecountRowMarks(rows, c.threshold);
        EXPECT_EQ(rows.letterThreshold, c.threshold);
        EXPECT_EQ(Marks(rows.table, kBetu38), c.betu38);
        // The three-line mark does not depend on the threshold, so it stays on row 4 in every
        // case.
        EXPECT_EQ(Marks(rows.table, kSor3), QStringList({"", "", "", "t"}));
        EXPECT_EQ(rows.counters, c.counters);
        EXPECT_EQ(rows.counters, CountMarks(rows.table));
        // Each mark that actually changes adds one log entry; an unchanged mark adds none.
        EXPECT_EQ(rows.table.changeCount() - before, c.changes);
        EXPECT_EQ(rows.table.recNo(), 3); // the current row stays
        // The recount leaves no edit pending.
        EXPECT_EQ(rows.table.state(), RowTable::State::Browse);
    }
}

TEST(GridThreshold, RecountReachesRowsTheFilterHidesAndKeepsTheFilter)
{
    const std::string t38 = k38.toStdString();
    const std::string t39 = (k38 + "x").toStdString();
    SubtitleRows rows;
    // At threshold 40 neither the 38- nor the 39-letter row is marked, so the long-line filter
    // below shows nothing.
    Fill(rows, {{"", "", "a"}, {"", "", t38.c_str()}, {"", "", t39.c_str()}}, 40);
    EXPECT_EQ(rows.counters, (MarkCounters{0, 0}));
    ApplyRowFilter(rows.table, RowFilterChoice::LongLines, {});
    EXPECT_EQ(rows.table.recordCount(), 0);

    // Lowering the threshold marks both hidden rows. The filter stays on and is applied again, so
    // both rows become visible and the first of them, stored row 1, becomes current.
    RecountRowMarks(rows, 37);
    EXPECT_TRUE(rows.table.filtered());
    EXPECT_EQ(Texts(rows.table), QStringList({k38, k38 + "x"})); // the threshold filter shows them now
    EXPECT_EQ(rows.counters, (MarkCounters{2, 0}));
    EXPECT_EQ(rows.table.currentRow(), 1);

    // At 38 the 38-letter row is no longer over the threshold and drops out of the view.
    RecountRowMarks(rows, 38);
    EXPECT_EQ(Texts(rows.table), QStringList({k38 + "x"}));
    EXPECT_EQ(rows.table.currentRow(), 2); // the current row left the view: the next shown one
}

TEST(GridThreshold, GaugeMovesPerHundredthOfTheRows)
{
    // 250 rows, so one step of the gauge is 250 / 100 = 2 rows; the last row index 249 gives 124,
    // which is capped at 100.
    std::vector<Row> list(250, Row{"", "", "a"});
    SubtitleRows rows;
    Fill(rows, list);
    Progress progress;
    RecountRowMarks(rows, 50, &progress);
    EXPECT_TRUE(progress.shown);
    EXPECT_TRUE(progress.hidden);
    EXPECT_EQ(progress.last, 100); // 249 div 2, at most 100

    // Refilling the same rows object leaves a one-row table for the second check.
    Fill(rows, {{"", "", "a"}});
    Progress small;
    RecountRowMarks(rows, 50, &small);
    EXPECT_EQ(small.last, -1); // not moved below 100 rows
}

// --- undo -----------------------------------------------------------------------

TEST(GridUndo, EachKindOfChangeIsTakenBackWithItsMarks)
{
    const std::string t38 = k38.toStdString();
    struct Case {
        const char* name;
        std::function<void(SubtitleRows&)> change;
        int current; // 1-based record number after the undo
    };
    // Each case makes one kind of change on the three-row table below. The expected record number
    // is where the undo leaves the cursor: a deleted row comes back at 2, and an appended fourth
    // row goes away with the cursor on 3.
    const Case cases[] = {
        {"text made long",
         [](SubtitleRows& r) {
             r.table.moveTo(1);
             SetRowText(r, k38 + "|b|c", true);
         },
         1},
        {"long text made short",
         [](SubtitleRows& r) {
             r.table.moveTo(2);
             SetRowText(r, "rövid", true);
         },
         2},
        {"times set",
         [](SubtitleRows& r) {
             r.table.moveTo(3);
             r.table.edit();
             r.table.setValue(kKezdes, "00:00:09,000");
             r.table.setValue(kBefejezes, "00:00:09,500");
             r.table.post();
         },
         3},
        {"marked row deleted",
         [](SubtitleRows& r) {
             r.table.moveTo(2);
             --r.counters.longLineRows; // as the row delete does
             r.table.deleteRow();
         },
         2},
        {"marked row appended",
         [](SubtitleRows& r) {
             r.table.append();
             SetRowText(r, k38 + "|b|c", false);
         },
         3},
        {"pending edit",
         [](SubtitleRows& r) {
             r.table.moveTo(2);
             r.table.edit();
             SetRowText(r, "x", false);
             r.table.edit();
             r.table.setValue(kSzoveg, "a|b|c");
             UpdateRowMarks(r);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        // Only the second row is long, so the counters start at {1, 0}.
        Fill(rows, {{"00:00:01,000", "00:00:02,000", "a"},
                    {"00:00:03,000", "00:00:04,000", t38.c_str()},
                    {"00:00:05,000", "00:00:06,000", "c"}});
        // Every stored field, marks included, is kept to compare after the undo.
        std::vector<QStringList> before;
        for (int f : {kKezdes, kBefejezes, kSzoveg, kSor3, kBetu38})
            before.push_back(Marks(rows.table, f));
        const MarkCounters counters = rows.counters;

        c.change(rows);
        const int logged = rows.table.changeCount();
        // Runs until the log is empty and no edit is pending; the pending-edit case needs the
        // second condition because its last change is never posted.
        while (rows.table.changeCount() > 0 || rows.table.state() != RowTable::State::Browse) {
            ASSERT_TRUE(UndoLastChange(rows));
            EXPECT_EQ(rows.counters, CountMarks(rows.table)); // the counters follow every step
        }
        // Undo adds no entries of its own.
        EXPECT_LE(rows.table.changeCount(), logged);
        std::vector<QStringList> after;
        for (int f : {kKezdes, kBefejezes, kSzoveg, kSor3, kBetu38})
            after.push_back(Marks(rows.table, f));
        EXPECT_EQ(after, before);
        EXPECT_EQ(rows.counters, counters);
        EXPECT_EQ(rows.table.recNo(), c.current);
        // With nothing left, UndoLastChange reports false.
        EXPECT_FALSE(UndoLastChange(rows));
    }
}

// Every undo takes one entry off the change log and logs nothing itself, so a
// row of undos always ends.
TEST(GridUndo, EveryUndoShortensTheLog)
{
    const std::string t38 = k38.toStdString();
    SubtitleRows rows;
    Fill(rows, {{"", "", "a"}, {"", "", t38.c_str()}});
    rows.table.moveTo(2);
    // Four logged texts on row 2 and one mark change from the recount make five entries; the last
    // text has 39 letters, so at 39 it is no longer over the threshold.
    const QString typed[] = {"r", "rö", "röv", k38 + "!"};
    for (const QString& text : typed)
        SetRowText(rows, text, true);
    RecountRowMarks(rows, 39); // clears the mark of the 39-letter line
    ASSERT_EQ(rows.table.changeCount(), 5);
    // Undo runs in reverse: the mark first, then the texts, back to the 38-letter one.
    for (int left = 4; left >= 0; --left) {
        ASSERT_TRUE(UndoLastChange(rows));
        EXPECT_EQ(rows.table.changeCount(), left);
        EXPECT_EQ(rows.counters, CountMarks(rows.table));
    }
    EXPECT_FALSE(UndoLastChange(rows));
    EXPECT_EQ(rows.table.valueAt(1, kSzoveg), k38);
    // The row is marked again although 38 is not over the current threshold 39, because undo
    // brings back the stored mark instead of recounting.
    EXPECT_EQ(rows.counters, (MarkCounters{1, 0}));

    // A closed table has nothing to undo.
    rows.table.close();
    EXPECT_FALSE(UndoLastChange(rows));
}

// The text box posts its row at every key release, also the release of the
// undo's own keys: such posts store nothing new and never stand in the way.
TEST(GridUndo, PostsThatChangeNothingArePassedOver)
{
    SubtitleRows rows;
    Fill(rows, {{"", "", "a"}, {"", "", "b"}});
    rows.table.moveTo(2);
    // Two real changes: b to b1, then b1 to b12.
    SetRowText(rows, "b1", true);
    SetRowText(rows, "b12", true);
    for (const char* want : std::initializer_list<const char*>{"b1", "b", nullptr}) {
        // Storing the same text logs nothing, so each undo steps back exactly one real change and
        // the log ends empty.
        SetRowText(rows, rows.table.value(kSzoveg), true); // a key released: the same text again
        SetRowText(rows, rows.table.value(kSzoveg), true);
        if (!want) {
            EXPECT_FALSE(UndoLastChange(rows));
            break;
        }
        ASSERT_TRUE(UndoLastChange(rows));
        EXPECT_EQ(rows.table.value(kSzoveg), want);
    }
    EXPECT_EQ(rows.table.changeCount(), 0);
}

TEST(GridFilter, RecountFollowsTheThresholdAndKeepsTheCurrentRow)
{
    SubtitleRows rows;
    // Filled without Fill: no create, no threshold set and no merged log, so the counters come
    // from SetRowText alone. At the starting threshold only the 38-character last text counts as
    // long.
    for (const char* text : {"rövid", "tizenöt betű ez", "a|b|c", "harminc betűnél is hosszabb sor ez itt"}) {
        rows.table.append();
        SetRowText(rows, u8(text), false);
    }
    rows.table.moveTo(2);
    EXPECT_EQ(rows.counters, (MarkCounters{1, 1}));
    // At 10 the 15-character second row is marked too, 'a|b|c' is not, and the current record
    // stays 2.
    RecountRowMarks(rows, 10);
    EXPECT_EQ(rows.counters, (MarkCounters{2, 1}));
    EXPECT_EQ(rows.table.valueAt(1, kBetu38), kMarkSet);
    EXPECT_EQ(rows.table.recNo(), 2);
    // At 99 no row is long, while the three-line count is untouched.
    RecountRowMarks(rows, 99);
    EXPECT_EQ(rows.counters, (MarkCounters{0, 1}));
    EXPECT_EQ(CountLabelText(rows.counters.threeLineRows), "(1)");
}

} // namespace
} // namespace sarvo
