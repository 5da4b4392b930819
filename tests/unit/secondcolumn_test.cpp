/*
 * Checks the commands of the second-subtitle column: deleting, inserting, cutting and merging its
 * cells, the italic toggle, the text a cut selection yields, and a dropped text that becomes a
 * main row. Each table-driven test builds a fresh SubtitleRows with Fill, runs one command, then
 * compares the whole second column, the count of rows holding second texts and the cursor. Where
 * the command is done, ExpectUndoneBy undoes it with UndoLastChange and expects the column, the
 * count and an empty change log back. Seconds and Mains read every stored row, so rows a filter
 * hides are compared too.
 */
#include "editor/gridfilter.h"
#include "editor/secondcolumn.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Declared at global scope, beside QString, so that gtest's printer finds it and failure messages
// show texts as quoted UTF-8.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo {
namespace {

// The texts hold accented letters such as "kettő", so literals are read as UTF-8 before they are
// compared with the table's values.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// Keeps the order of the literals; an empty vector gives an empty list.
QStringList List(const std::vector<const char*>& texts)
{
    QStringList out;
    for (const char* text : texts)
        out << u8(text);
    return out;
}

/// One row per second text (main texts "m1", "m2"...), the count given, the
/// second subtitle there, the change log empty and the cursor on record `at`.
void Fill(SubtitleRows& rows, const std::vector<const char*>& seconds, int count, int at)
{
    // The table needs its fields before rows can be appended.
    rows.table.create(SubtitleRowFields());
    for (size_t i = 0; i < seconds.size(); ++i) {
        // Row i starts at i*2 seconds, padded to two digits: i = 3 gives "00:00:06,000"; start and
        // end are the same.
        const QString start = QStringLiteral("00:00:%1,000").arg(int(i) * 2, 2, 10, QChar(u'0'));
        // Main texts count from 1, so the row at index 0 holds "m1"; the second text goes in the
        // last field.
        rows.table.appendRow({start, start, QStringLiteral("m%1").arg(i + 1), u8(seconds[i])});
    }
    // Folds the appends into the stored state, so undo cannot remove the rows themselves and
    // ExpectUndoneBy can expect a change count of 0.
    rows.table.mergeChangeLog();
    // Set apart from the texts given, so cases can use a count below or beyond the rows that hold
    // text.
    rows.secondTextRows = count;
    rows.secondLoaded = true;
    // `at` is a 1-based record number: the "first row" cases pass 1.
    rows.table.moveTo(at);
}

// Goes by totalRowCount and valueAt, so hidden rows are included.
QStringList Seconds(const SubtitleRows& rows)
{
    QStringList out;
    for (int row = 0; row < rows.table.totalRowCount(); ++row)
        out << rows.table.valueAt(row, kSzoveg2);
    return out;
}

// Lets a test show that a column command leaves the number of main rows alone.
QStringList Mains(const SubtitleRows& rows)
{
    QStringList out;
    for (int row = 0; row < rows.table.totalRowCount(); ++row)
        out << rows.table.valueAt(row, kSzoveg);
    return out;
}

// Every command is taken back by Ctrl+U: texts and count as before.
void ExpectUndoneBy(SubtitleRows& rows, int steps, const QStringList& seconds, int count)
{
    // `steps` is how many log entries the command wrote: 1 for a cell delete or insert, 2 for a
    // merge, 3 for a cut into a new cell. Every one must undo.
    for (int i = 0; i < steps; ++i)
        EXPECT_TRUE(UndoLastChange(rows));
    EXPECT_EQ(Seconds(rows), seconds);
    EXPECT_EQ(rows.secondTextRows, count);
    // Zero shows the command left no entry behind beyond the ones undone.
    EXPECT_EQ(rows.table.changeCount(), 0);
}

TEST(SecondColumn, DeleteCell)
{
    // count is secondTextRows before the command; want and wantCount are the column and count
    // after it.
    struct Case {
        const char* name;
        std::vector<const char*> seconds;
        int count, at;
        CellOutcome outcome;
        std::vector<const char*> want;
        int wantCount;
    };
    // In "middle", count 5 at record 2: "b" goes, "c", "d" and "e" move up, the last row empties
    // and the count drops to 4. With count 3 at record 3, only "c" empties and the rows past the
    // count keep "d" and "e". A count of 7 over three rows is first lowered to 3.
    const Case cases[] = {
        {"middle: the texts below move up",
         {"a", "b", "c", "d", "e"},
         5,
         2,
         CellOutcome::Done,
         {"a", "c", "d", "e", ""},
         4},
        {"the last counted row only empties",
         {"a", "b", "c", "d", "e"},
         3,
         3,
         CellOutcome::Done,
         {"a", "b", "", "d", "e"},
         2},
        {"first row", {"a", "b", "c"}, 2, 1, CellOutcome::Done, {"b", "", "c"}, 1},
        {"past the count: refused, no endless walk",
         {"a", "b", "c"},
         1,
         3,
         CellOutcome::OutsideColumn,
         {"a", "b", "c"},
         1},
        {"with no second subtitle", {"", ""}, 0, 1, CellOutcome::OutsideColumn, {"", ""}, 0},
        {"a count beyond the rows is lowered first", {"a", "b", "c"}, 7, 2, CellOutcome::Done, {"a", "c", ""}, 2},
        {"the last row when the lowered count equals it", {"a", "b", "c"}, 4, 3, CellOutcome::Done, {"a", "b", ""}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.seconds, c.count, c.at);
        EXPECT_EQ(DeleteSecondTextCell(rows), c.outcome);
        EXPECT_EQ(Seconds(rows), List(c.want));
        EXPECT_EQ(rows.secondTextRows, c.wantCount);
        // The cursor stays on the record the command was given.
        EXPECT_EQ(rows.table.recNo(), c.at);
        EXPECT_EQ(Mains(rows).size(), qsizetype(c.seconds.size()));
        // Refused cases are not undone; a done delete is one log entry.
        if (c.outcome == CellOutcome::Done)
            ExpectUndoneBy(rows, 1, List(c.seconds), c.count);
    }
}

TEST(SecondColumn, InsertCell)
{
    struct Case {
        const char* name;
        std::vector<const char*> seconds;
        int count, at;
        CellOutcome outcome;
        std::vector<const char*> want;
        int wantCount;
    };
    // In "middle", count 4 at record 2: an empty cell goes in at record 2, "b", "c" and "d" move
    // down onto the empty last row, and the count becomes 5. When the last row holds text, it
    // would be pushed out, so the command is refused.
    const Case cases[] = {
        {"middle: the texts move down", {"a", "b", "c", "d", ""}, 4, 2, CellOutcome::Done, {"a", "", "b", "c", "d"}, 5},
        {"the count never passes the rows",
         {"a", "b", "c", "d", ""},
         5,
         2,
         CellOutcome::Done,
         {"a", "", "b", "c", "d"},
         5},
        {"first row", {"a", "", ""}, 1, 1, CellOutcome::Done, {"", "a", ""}, 2},
        {"a full column keeps its last text: refused",
         {"a", "b", "c", "d", "e"},
         5,
         2,
         CellOutcome::LastTextWouldBeLost,
         {"a", "b", "c", "d", "e"},
         5},
        {"the last row's own text: refused", {"a", "b"}, 2, 2, CellOutcome::LastTextWouldBeLost, {"a", "b"}, 2},
        {"an empty last row", {"a", ""}, 1, 2, CellOutcome::Done, {"a", ""}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.seconds, c.count, c.at);
        EXPECT_EQ(InsertSecondTextCell(rows), c.outcome);
        EXPECT_EQ(Seconds(rows), List(c.want));
        EXPECT_EQ(rows.secondTextRows, c.wantCount);
        EXPECT_EQ(rows.table.recNo(), c.at);
        if (c.outcome == CellOutcome::Done)
            ExpectUndoneBy(rows, 1, List(c.seconds), c.count);
        else
            EXPECT_EQ(rows.table.changeCount(), 0);
    }
}

TEST(SecondColumn, Italic)
{
    struct Case {
        const char* text;
        bool ticked;
        const char* want;
    };
    // `ticked` is what the check box shows. Unticked always wraps the whole text, even text
    // already holding an opening tag. Ticked, the cases show the first opening and the first
    // closing tag going, wherever each stands.
    const Case cases[] = {
        {"abc", false, "<i>abc</i>"},
        {"", false, "<i></i>"},
        {"<i>abc", false, "<i><i>abc</i>"}, // shown unticked: wrapped again
        {"<i>abc</i>", true, "abc"},
        {"x<i>a</i>|<i>b</i>", true, "xa|<i>b</i>"},
        {"a</i>b", true, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToggledItalic(u8(c.text), c.ticked), u8(c.want));
    }
    // True only when the text both opens and closes the tag; either one alone gives false.
    EXPECT_TRUE(SecondTextItalic(u"<i>a</i>"));
    EXPECT_FALSE(SecondTextItalic(u"<i>a"));
    EXPECT_FALSE(SecondTextItalic(u"a</i>"));
}

TEST(SecondColumn, CutTextAndWhatStays)
{
    // The selection holds "\n", "\r\n", a paragraph separator and a NUL. Each line break becomes
    // one bar, "\r\n" counting once, and the NUL is dropped: "egy|kettő||hx".
    const QString selection = u8("egy\nkettő\r\n\u2029h") + QChar(0) + u'x';
    EXPECT_EQ(CutTextOfSelection(selection), u8("egy|kettő||hx"));
    struct Case {
        const char* text;
        const char* cut;
        const char* rest;
    };
    // Only the first occurrence of the cut is removed, so a leading bar may stay. An opening tag
    // left alone stays, a stray closing tag in the rest goes, a cut that is not found changes
    // nothing, and one trailing bar is removed.
    const Case cases[] = {
        {"egy|kettő", "kettő", "egy"},
        {"egy|kettő|egy", "egy", "|kettő|egy"}, // the first occurrence only, nothing more
        {"<i>egy|kettő</i>", "kettő</i>", "<i>egy"},
        {"egy|kettő</i>", "egy|", "kettő"}, // a stray closing tag goes
        {"egy</i>|kettő</i>", "x", "egy</i>|kettő</i>"},
        {"egy||", "", "egy|"}, // one trailing bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SecondTextWithoutCut(u8(c.text), u8(c.cut)), u8(c.rest));
    }
    // A closing tag goes only when no opening tag precedes it.
    EXPECT_EQ(WithoutStrayItalicEnd(u8("kettő</i>")), u8("kettő"));
    EXPECT_EQ(WithoutStrayItalicEnd(u8("<i>kettő</i>")), u8("<i>kettő</i>"));
}

TEST(SecondColumn, CutIntoNewCell)
{
    struct Case {
        const char* name;
        std::vector<const char*> seconds;
        int count, at;
        const char* cut;
        CellOutcome outcome;
        std::vector<const char*> want;
        int wantCount, wantAt;
    };
    // In "middle", "b" is cut from "a|b" at record 1: "a" stays, "b" fills a new cell below, "c"
    // moves down, the count becomes 3 and the cursor moves onto the new cell. Cutting all of the
    // last row changes no text, while a rest on the last row or a full column would push a text
    // out, so both are refused.
    const Case cases[] = {
        {"middle", {"a|b", "c", ""}, 2, 1, "b", CellOutcome::Done, {"a", "b", "c"}, 3, 2},
        {"italic split", {"<i>a|b</i>", "", ""}, 1, 1, "b</i>", CellOutcome::Done, {"<i>a", "b", ""}, 2, 2},
        {"last row, all of it", {"x", "a|b"}, 2, 2, "a|b", CellOutcome::Done, {"x", "a|b"}, 2, 2},
        {"last row with a rest: refused",
         {"x", "a|b"},
         2,
         2,
         "b",
         CellOutcome::LastTextWouldBeLost,
         {"x", "a|b"},
         2,
         2},
        {"a full column: refused", {"a|b", "c"}, 2, 1, "b", CellOutcome::LastTextWouldBeLost, {"a|b", "c"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.seconds, c.count, c.at);
        EXPECT_EQ(CutIntoNewSecondCell(rows, u8(c.cut)), c.outcome);
        EXPECT_EQ(Seconds(rows), List(c.want));
        EXPECT_EQ(rows.secondTextRows, c.wantCount);
        EXPECT_EQ(rows.table.recNo(), c.wantAt);
        if (c.outcome == CellOutcome::Done)
            ExpectUndoneBy(rows, 3, List(c.seconds), c.count);
        else
            EXPECT_EQ(rows.table.changeCount(), 0);
    }
}

// Cells pair by their place among all rows: a row the filter hides still
// takes the new cell below the one cut from.
TEST(SecondColumn, CutUnderAFilterFillsTheNextStoredRow)
{
    SubtitleRows rows;
    Fill(rows, {"a|b", "c", ""}, 2, 1);
    rows.table.setFilter([](const RowTable& t, int row) { return t.valueAt(row, kSzoveg) != u"m2"; });
    EXPECT_EQ(CutIntoNewSecondCell(rows, u8("b")), CellOutcome::Done);
    EXPECT_EQ(Seconds(rows), List({"a", "b", "c"}));
    // The cell it filled is current and in sight until the cursor leaves it.
    EXPECT_EQ(rows.table.currentRow(), 1);
    EXPECT_TRUE(rows.table.isVisible(1));
    // Leaving the row lets the filter hide it again.
    rows.table.first();
    EXPECT_FALSE(rows.table.isVisible(1));
    ExpectUndoneBy(rows, 3, List({"a|b", "c", ""}), 2);
}

// Under a filter "MÖV" takes the previous row in the table, hidden or not,
// which becomes current and stays in sight; a dropped text goes right next
// to its target in the table.
TEST(SecondColumn, UnderAFilterTheNeighbourInTheTable)
{
    SubtitleRows rows;
    Fill(rows, {"a", "b", "c"}, 3, 1);
    rows.table.setHoldPostedRow(true);
    rows.table.setFilter([](const RowTable& t, int row) { return t.valueAt(row, kSzoveg) != u"m2"; });
    // With "m2" hidden, record 2 is "m3": record numbers count only visible rows.
    ASSERT_TRUE(rows.table.moveTo(2)); // m3
    // The hidden "m2" row, the previous one in the table, takes "c" after a bar, and the last cell
    // empties.
    EXPECT_EQ(MergeSecondIntoPrevious(rows, MergeStyle::Plain), CellOutcome::Done);
    EXPECT_EQ(Seconds(rows), List({"a", "b|c", ""}));
    EXPECT_EQ(rows.table.currentRow(), 1);
    EXPECT_TRUE(rows.table.isVisible(1));

    SubtitleRows dropped;
    Fill(dropped, {"a", "b", ""}, 2, 1);
    dropped.table.setHoldPostedRow(true);
    dropped.table.setFilter([](const RowTable& t, int row) { return t.valueAt(row, kSzoveg) != u"m2"; });
    // Target 0 with `after` puts the new row at index 1, right after "m1" and before the hidden
    // "m2". Second texts from there down move one row down and the count grows from 2 to 3.
    EXPECT_TRUE(InsertDroppedText(dropped, 0, true, u8("drop")));
    EXPECT_EQ(Mains(dropped), List({"m1", "drop", "m2", "m3"}));
    EXPECT_EQ(Seconds(dropped), List({"a", "", "b", ""}));
    EXPECT_EQ(dropped.secondTextRows, 3);
    EXPECT_EQ(dropped.table.currentRow(), 1);
    EXPECT_TRUE(dropped.table.isVisible(1));
}

TEST(SecondColumn, MergeIntoPreviousCell)
{
    struct Case {
        const char* name;
        std::vector<const char*> seconds;
        int count, at;
        MergeStyle style;
        CellOutcome outcome;
        std::vector<const char*> want;
        int wantCount, wantAt;
    };
    // "MÖV" at record 3 with count 4: "c" joins "b" after a bar, "d" moves up, the last cell
    // empties, the count drops to 3 and the cursor goes to record 2. The dialogue style puts "- "
    // before each joined part. Past the count, only the cell moves and the count stays 1.
    const Case cases[] = {
        {"MÖV", {"a", "b", "c", "d"}, 4, 3, MergeStyle::Plain, CellOutcome::Done, {"a", "b|c", "d", ""}, 3, 2},
        {"MÖV-", {"a", "b", "c", "d"}, 4, 3, MergeStyle::Dialogue, CellOutcome::Done, {"a", "- b|- c", "d", ""}, 3, 2},
        {"first row", {"a", "b"}, 2, 1, MergeStyle::Plain, CellOutcome::FirstRow, {"a", "b"}, 2, 1},
        {"past the count: only the cell empties",
         {"a", "b", "c"},
         1,
         3,
         MergeStyle::Plain,
         CellOutcome::Done,
         {"a", "b|c", ""},
         1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.seconds, c.count, c.at);
        EXPECT_EQ(MergeSecondIntoPrevious(rows, c.style), c.outcome);
        EXPECT_EQ(Seconds(rows), List(c.want));
        EXPECT_EQ(rows.secondTextRows, c.wantCount);
        EXPECT_EQ(rows.table.recNo(), c.wantAt);
        if (c.outcome == CellOutcome::Done)
            ExpectUndoneBy(rows, 2, List(c.seconds), c.count);
    }
}

// Texts are kept whole, as the main text is: a long merge loses nothing.
TEST(SecondColumn, LongMergedTextStaysWhole)
{
    // 200 and 100 letters plus the bar give a 301-letter text, stored uncut.
    SubtitleRows rows;
    const std::string a(200, 'a'), b(100, 'b');
    Fill(rows, {a.c_str(), b.c_str()}, 2, 2);
    EXPECT_EQ(MergeSecondIntoPrevious(rows, MergeStyle::Plain), CellOutcome::Done);
    EXPECT_EQ(rows.table.valueAt(0, kSzoveg2), u8(a.c_str()) + u'|' + u8(b.c_str()));
}

// What the column's commands change is the second subtitle's, unsaved until
// it is saved or read again: the close question asks about it.
TEST(SecondColumn, CommandsThatChangeTheSecondSubtitleMarkItUnsaved)
{
    struct Case {
        const char* name;
        std::function<void(SubtitleRows&)> command;
        bool changes;
    };
    // Fill puts the cursor on "b", so storing "b" again changes nothing, while "B?" does. On the
    // first row a merge gives FirstRow and leaves the mark off.
    const Case cases[] = {
        {"typing a new text", [](SubtitleRows& r) { StoreSecondText(r, QStringLiteral("B?")); }, true},
        {"a key that changes nothing", [](SubtitleRows& r) { StoreSecondText(r, QStringLiteral("b")); }, false},
        {"inserting a cell", [](SubtitleRows& r) { InsertSecondTextCell(r); }, true},
        {"deleting a cell", [](SubtitleRows& r) { DeleteSecondTextCell(r); }, true},
        {"cutting into a new cell", [](SubtitleRows& r) { CutIntoNewSecondCell(r, QStringLiteral("b")); }, true},
        {"merging into the previous cell", [](SubtitleRows& r) { MergeSecondIntoPrevious(r, MergeStyle::Plain); },
         true},
        {"merging on the first row",
         [](SubtitleRows& r) {
             r.table.first();
             MergeSecondIntoPrevious(r, MergeStyle::Plain);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, {"a", "b", "c", ""}, 3, 2);
        ASSERT_FALSE(rows.secondTextsChanged);
        c.command(rows);
        EXPECT_EQ(rows.secondTextsChanged, c.changes);
    }
}

TEST(SecondColumn, DroppedTextBecomesAMainRow)
{
    struct Case {
        const char* name;
        int target;
        bool after;
        std::vector<const char*> wantMains;
        std::vector<const char*> wantSeconds;
        int wantCount, wantAt;
    };
    // `target` is a 0-based table row. Before row 1, the new row takes index 1, and the second
    // texts from there down move along with their rows: the count grows to 3 and the cursor lands
    // on the new row. After row 1, or before a row past the count, the new row lies outside the
    // counted rows and the count stays 2.
    const Case cases[] = {
        {"before", 1, false, {"m1", "drop", "m2", "m3"}, {"a", "", "b", ""}, 3, 2},
        {"after", 1, true, {"m1", "m2", "drop", "m3"}, {"a", "b", "", ""}, 2, 3},
        {"after the last row", 2, true, {"m1", "m2", "m3", "drop"}, {"a", "b", "", ""}, 2, 4},
        {"before the first row", 0, false, {"drop", "m1", "m2", "m3"}, {"", "a", "b", ""}, 3, 1},
        {"before a row past the count", 2, false, {"m1", "m2", "drop", "m3"}, {"a", "b", "", ""}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, {"a", "b", ""}, 2, 1);
        // The new row's start and end are both expected to equal the target row's start.
        const QString start = rows.table.valueAt(c.target, kKezdes);
        rows.letterThreshold = 10;
        EXPECT_TRUE(InsertDroppedText(rows, c.target, c.after, u8("drop")));
        EXPECT_EQ(Mains(rows), List(c.wantMains));
        EXPECT_EQ(Seconds(rows), List(c.wantSeconds));
        EXPECT_EQ(rows.secondTextRows, c.wantCount);
        EXPECT_EQ(rows.table.recNo(), c.wantAt);
        EXPECT_EQ(rows.table.value(kKezdes), start);
        EXPECT_EQ(rows.table.value(kBefejezes), start);
    }
    SubtitleRows rows;
    Fill(rows, {"a"}, 1, 1);
    // With one row, 1 is past the end and -1 is before the start: nothing is inserted.
    EXPECT_FALSE(InsertDroppedText(rows, 1, false, u8("x")));
    EXPECT_FALSE(InsertDroppedText(rows, -1, true, u8("x")));
    // The marks of the new row are counted.
    rows.letterThreshold = 10;
    // Its first line, "ez egy hosszú sor", has 17 letters, over the threshold of 10, and the text
    // has three lines, so each counter goes to 1.
    EXPECT_TRUE(InsertDroppedText(rows, 0, true, u8("ez egy hosszú sor|kettő|három")));
    EXPECT_EQ(rows.counters.longLineRows, 1);
    EXPECT_EQ(rows.counters.threeLineRows, 1);
}

} // namespace
} // namespace sarvo
