/*
 * Exercises RowTable, a table of string fields with a cursor, an edit buffer, an optional row
 * filter, a change log with undo, and Qt signals, through GoogleTest cases. The helpers open a
 * three-field table, read either every stored row or only the rows the filter shows, build prefix
 * filters, and record signals as short words so a test can compare whole event sequences. Most
 * tests follow the same order: open a fresh table, move the cursor, post, delete or undo, then
 * compare texts, record numbers, changeCount and signals. The log is merged right after loading,
 * so counts start at zero. A SignalLog is built only after setup, so it hears only the operation
 * under test. The filter tests also drive sarvo::WholeTableWalk, which lifts the filter for a pass
 * over every row.
 */
#include "platform/rowtable.h"
#include "platform/rowtablewalk.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <span>
#include <vector>

// GoogleTest uses a PrintTo overload for the argument type when it reports a failed comparison, so
// QString values appear as quoted text instead of an unreadable byte dump.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using sarvo::FieldDef;
using sarvo::RowTable;
using State = RowTable::State;

// The enumerators are the column indices 0, 1 and 2, in the order openTable creates the fields.
// Tests pass them directly wherever a field number is expected.
enum Field { Kezdes, Vege, Szoveg };

/// Opens a start/end/text table (times cut at 12) with one row per text and
/// an empty change log; the cursor is left on the last row.
void openTable(RowTable& t, const QStringList& texts = {})
{
    // A size of 0 means no cut. AreCutToFieldSize stores 5000 characters unchanged in such a
    // field.
    t.create({{"Kezdes", 12}, {"Vege", 12}, {"Szoveg", 0}});
    // Row i gets start i and end i + 1. For example, the first text gets "0" and "1", which is why
    // EditBufferIsStoredByPostAndDroppedByCancel expects "1" as row 0's end.
    for (int i = 0; i < texts.size(); ++i)
        t.appendRow({QString::number(i), QString::number(i + 1), texts[i]});
    // Merging turns the loaded rows into the base state, so changeCount starts at 0 and undo
    // cannot remove them. Calling openTable again on the same table calls create, which drops the
    // old rows and log.
    t.mergeChangeLog();
}

// Reads by physical row index over totalRowCount, so rows hidden by a filter are included.
QStringList texts(const RowTable& t)
{
    QStringList out;
    for (int row = 0; row < t.totalRowCount(); ++row)
        out << t.valueAt(row, Szoveg);
    return out;
}

// Walks record numbers 1..recordCount and maps each to its row through rowOfRecNo, so only rows
// the filter shows are listed, in table order.
QStringList shownTexts(const RowTable& t)
{
    QStringList out;
    for (int n = 1; n <= t.recordCount(); ++n)
        out << t.valueAt(t.rowOfRecNo(n), Szoveg);
    return out;
}

// Snapshots every field of every stored row. Tests compare a snapshot taken before a change with
// one taken after undo to prove the restore is exact.
std::vector<QStringList> allValues(const RowTable& t)
{
    std::vector<QStringList> out;
    for (int row = 0; row < t.totalRowCount(); ++row) {
        QStringList values;
        for (int f = 0; f < t.fieldCount(); ++f)
            values << t.valueAt(row, f);
        out.push_back(values);
    }
    return out;
}

// The prefix is captured by value, so the returned filter outlives the argument. An empty prefix
// matches every row, and tests use it as a filter that changes nothing except triggering a reset.
RowTable::Filter textStartsWith(const QString& prefix)
{
    return [prefix](const RowTable& t, int row) { return t.valueAt(row, Szoveg).startsWith(prefix); };
}

/// Records the table's signals as short words.
class SignalLog {
public:
    // Each connection uses context_ as its context object, so Qt drops the connections when the
    // log is destroyed. Tests that scope a SignalLog in braces rely on this to stop recording.
    explicit SignalLog(RowTable& t)
    {
        QObject::connect(&t, &RowTable::tableReset, &context_, [this] { events << "reset"; });
        QObject::connect(&t, &RowTable::currentChanged, &context_, [this] { events << "current"; });
        // Row signals carry a physical row index among all stored rows, not a record number.
        // RowSignalsNameRowsAmongAll checks this.
        QObject::connect(&t, &RowTable::rowChanged, &context_,
                         [this](int row) { events << QString("changed %1").arg(row); });
        QObject::connect(&t, &RowTable::rowInserted, &context_,
                         [this](int row) { events << QString("inserted %1").arg(row); });
        QObject::connect(&t, &RowTable::rowRemoved, &context_,
                         [this](int row) { events << QString("removed %1").arg(row); });
    }
    // Events are appended in emission order, so tests compare the whole list, not just membership.
    QStringList events;

private:
    // Declared after events, so it is destroyed first. Its connections are gone before the list
    // the lambdas write into is destroyed.
    QObject context_;
};

// --- fields -------------------------------------------------------------------

TEST(RowTableFields, LookupIgnoresCase)
{
    // Field lookup by name ignores case but needs the whole name. A prefix, an empty name or a
    // longer name all yield -1.
    RowTable t;
    openTable(t, {"first"});
    const struct {
        const char16_t* name;
        int index;
    } cases[] = {
        {u"Kezdes", Kezdes}, {u"KEZDES", Kezdes}, {u"kezdes", Kezdes}, {u"vEGE", Vege},
        {u"SZOVEG", Szoveg}, {u"Kezde", -1},      {u"", -1},           {u"Szoveg2", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.fieldIndex(c.name), c.index) << QString::fromUtf16(c.name).toStdString();

    // Setting by name writes into the edit buffer of the current row, and reading by name returns
    // the buffered value before any post.
    t.setValue(u"SZOVEG", "changed");
    EXPECT_EQ(t.value(u"szoveg"), "changed");
    // An unknown name is ignored on write and reads back as an empty string.
    t.setValue(u"nosuchfield", "x");
    EXPECT_EQ(t.value(u"nosuchfield"), "");
    // The post carries the value set through the uppercase name into stored row 0.
    t.post();
    EXPECT_EQ(t.valueAt(0, Szoveg), "changed");
}

// --- cursor and changes -------------------------------------------------------

TEST(RowTableCursor, EmptyOrClosedTableHasNoCurrentRow)
{
    RowTable t;
    // Before create the table is inactive, and appendRow adds nothing.
    EXPECT_FALSE(t.isActive());
    t.appendRow({"1", "2", "ignored"});
    EXPECT_EQ(t.totalRowCount(), 0);

    openTable(t);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(t.isEmpty());
    // An empty open table has record number 0 and current row -1, and reports both bof and eof.
    EXPECT_EQ(t.recNo(), 0);
    EXPECT_EQ(t.currentRow(), -1);
    EXPECT_FALSE(t.first());
    EXPECT_FALSE(t.next());
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.eof());
    // With no current row, edit, setValue and deleteRow do nothing: the state stays Browse and no
    // change is logged.
    t.edit();
    t.setValue(Szoveg, "nowhere");
    t.deleteRow();
    EXPECT_EQ(t.state(), State::Browse);
    EXPECT_EQ(t.value(Szoveg), "");
    EXPECT_EQ(t.changeCount(), 0);
}

TEST(RowTableCursor, AppendStartsRowAfterLastThatPostStores)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.first();
    // append starts a row after the last one. The cursor reports row 2 and record 3 while
    // totalRowCount stays 2 until the post stores the row.
    t.append();
    EXPECT_EQ(t.state(), State::Insert);
    EXPECT_EQ(t.currentRow(), 2);
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(t.totalRowCount(), 2);
    EXPECT_EQ(t.value(Szoveg), "");

    t.setValue(Szoveg, "c");
    EXPECT_EQ(t.value(Szoveg), "c");
    // The buffered "c" is visible through value() but not among the stored rows yet.
    EXPECT_EQ(texts(t), QStringList({"a", "b"}));

    t.post();
    EXPECT_EQ(t.state(), State::Browse);
    EXPECT_EQ(texts(t), QStringList({"a", "b", "c"}));
    EXPECT_EQ(t.currentRow(), 2);
    EXPECT_EQ(t.value(Szoveg), "c");
}

TEST(RowTableCursor, InsertStartsRowBeforeCurrent)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    // moveTo takes a 1-based record number, so 2 is row 1, "b". The inserted row takes row 1 and
    // pushes "b" down once posted.
    t.moveTo(2);
    t.insert();
    EXPECT_EQ(t.currentRow(), 1);
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.totalRowCount(), 3);
    t.setValue(Szoveg, "x");
    t.post();
    EXPECT_EQ(texts(t), QStringList({"a", "x", "b", "c"}));
    EXPECT_EQ(t.currentRow(), 1);

    // After reopening with no rows there is no current row, and insert puts the new row at row 0.
    openTable(t);
    t.insert();
    t.setValue(Szoveg, "only");
    t.post();
    EXPECT_EQ(texts(t), QStringList({"only"}));
    EXPECT_EQ(t.currentRow(), 0);
}

TEST(RowTableCursor, EditBufferIsStoredByPostAndDroppedByCancel)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.first();
    // setValue in Browse starts an edit on its own. The stored row keeps "a" while the buffer
    // holds "A".
    t.setValue(Szoveg, "A");
    EXPECT_EQ(t.state(), State::Edit);
    EXPECT_EQ(t.value(Szoveg), "A");
    EXPECT_EQ(t.valueAt(0, Szoveg), "a");
    t.cancel();
    EXPECT_EQ(t.state(), State::Browse);
    EXPECT_EQ(t.value(Szoveg), "a");

    t.edit();
    t.setValue(Szoveg, "A");
    t.setValue(Kezdes, "00:00:01,000");
    t.post();
    // Both buffered fields are stored by one post, and the end field keeps the "1" openTable gave
    // it.
    EXPECT_EQ(allValues(t)[0], QStringList({"00:00:01,000", "1", "A"}));
    EXPECT_EQ(t.currentRow(), 0);
}

// After the cancel the cursor is on "c" for append, because the unposted row would have followed
// the last row. For insert it is on "b", because the new row stood just before it.
TEST(RowTableCursor, CancelDropsUnpostedRowAndReturnsToFormerRow)
{
    const struct {
        const char* name;
        std::function<void(RowTable&)> start;
        QString currentAfter;
    } cases[] = {
        {"append", [](RowTable& t) { t.append(); }, "c"},
        {"insert", [](RowTable& t) { t.insert(); }, "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowTable t;
        openTable(t, {"a", "b", "c"});
        t.moveTo(2);
        c.start(t);
        t.setValue(Szoveg, "x");
        t.cancel();
        EXPECT_EQ(t.state(), State::Browse);
        EXPECT_EQ(texts(t), QStringList({"a", "b", "c"}));
        EXPECT_EQ(t.value(Szoveg), c.currentAfter);
        // A cancelled new row leaves no log entry.
        EXPECT_EQ(t.changeCount(), 0);
    }
}

// Each operation first posts the pending "B" (one entry). appendRow and deleteRow then add a
// second entry of their own. The filter with an empty prefix hides nothing, so all rows stay
// listed.
TEST(RowTableCursor, PendingEditIsPostedBeforeOtherOperations)
{
    const struct {
        const char* name;
        std::function<void(RowTable&)> op;
        QStringList textsAfter;
        int changesAfter;
    } cases[] = {
        {"next", [](RowTable& t) { t.next(); }, {"a", "B", "c"}, 1},
        {"prior", [](RowTable& t) { t.prior(); }, {"a", "B", "c"}, 1},
        {"first", [](RowTable& t) { t.first(); }, {"a", "B", "c"}, 1},
        {"last", [](RowTable& t) { t.last(); }, {"a", "B", "c"}, 1},
        {"moveTo", [](RowTable& t) { t.moveTo(3); }, {"a", "B", "c"}, 1},
        {"append", [](RowTable& t) { t.append(); }, {"a", "B", "c"}, 1},
        {"insert", [](RowTable& t) { t.insert(); }, {"a", "B", "c"}, 1},
        {"appendRow",
         [](RowTable& t) {
             // The appended row is logged after the post of "B", giving two entries.
             t.appendRow({"", "", "d"});
         },
         {"a", "B", "c", "d"},
         2},
        {"setFilter", [](RowTable& t) { t.setFilter(textStartsWith("")); }, {"a", "B", "c"}, 1},
        // The edited row itself goes, after its edit was logged.
        {"deleteRow", [](RowTable& t) { t.deleteRow(); }, {"a", "c"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowTable t;
        openTable(t, {"a", "b", "c"});
        t.moveTo(2);
        t.setValue(Szoveg, "B");
        // The edit of row 1 is still pending when op runs. The expectations show that op stored
        // it.
        c.op(t);
        EXPECT_EQ(texts(t), c.textsAfter);
        EXPECT_EQ(t.changeCount(), c.changesAfter);
    }
}

// Moving on from an unposted inserted row stores it first. next then steps from the new row's
// place, so "b" is reached as record 3.
TEST(RowTableCursor, MovingOnFromInsertedRowStoresItAndStepsFromIt)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    t.moveTo(2);
    t.insert();
    t.setValue(Szoveg, "x");
    EXPECT_TRUE(t.next());
    EXPECT_EQ(texts(t), QStringList({"a", "x", "b", "c"}));
    EXPECT_EQ(t.value(Szoveg), "b");
    EXPECT_EQ(t.recNo(), 3);
}

// bof and eof are set by first and last and by moves that fail at an end. A failing move leaves
// the cursor where it was.
TEST(RowTableCursor, NavigationSetsBofAndEof)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    EXPECT_TRUE(t.first());
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.eof());
    EXPECT_FALSE(t.prior());
    EXPECT_TRUE(t.bof());
    EXPECT_EQ(t.value(Szoveg), "a");
    EXPECT_TRUE(t.next());
    EXPECT_FALSE(t.bof());
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_TRUE(t.last());
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(t.next());
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.value(Szoveg), "c");
    EXPECT_TRUE(t.prior());
    EXPECT_FALSE(t.eof());
    EXPECT_EQ(t.value(Szoveg), "b");
    // Record numbers run 1..3 here, so 0 and 4 are refused and the cursor stays on "b".
    EXPECT_FALSE(t.moveTo(0));
    EXPECT_FALSE(t.moveTo(4));
    EXPECT_EQ(t.value(Szoveg), "b");

    QStringList forward, backward;
    // Both loops end because a failed next at the last row sets eof and a failed prior at the
    // first row sets bof, so each row is read exactly once.
    for (t.first(); !t.eof(); t.next())
        forward << t.value(Szoveg);
    for (t.last(); !t.bof(); t.prior())
        backward << t.value(Szoveg);
    EXPECT_EQ(forward, QStringList({"a", "b", "c"}));
    EXPECT_EQ(backward, QStringList({"c", "b", "a"}));
}

// The cursor goes to the row that followed the deleted one. If the deleted row was last, it goes
// to the new last row. Without a filter the record number is always currentRow + 1.
TEST(RowTableCursor, DeleteMovesToFollowingRowOrNewLastRow)
{
    const struct {
        int recNo;
        QStringList textsAfter;
        int currentAfter;
    } cases[] = {
        {1, {"b", "c", "d"}, 0},
        {2, {"a", "c", "d"}, 1},
        {4, {"a", "b", "c"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recNo);
        RowTable t;
        openTable(t, {"a", "b", "c", "d"});
        t.moveTo(c.recNo);
        t.deleteRow();
        EXPECT_EQ(texts(t), c.textsAfter);
        EXPECT_EQ(t.currentRow(), c.currentAfter);
        EXPECT_EQ(t.recNo(), c.currentAfter + 1);
    }

    RowTable t;
    openTable(t, {"only"});
    // Deleting the only row leaves the table empty: no current row, record 0, and both ends
    // flagged.
    t.deleteRow();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.currentRow(), -1);
    EXPECT_EQ(t.recNo(), 0);
    EXPECT_TRUE(t.bof() && t.eof());
}

// After a delete the cursor already stands on the following row, so the loop calls next only when
// it keeps a row. Calling next after every delete would skip "a" after "x1" and miss "x3" after
// "x2".
TEST(RowTableCursor, DeleteWhileWalkingVisitsEveryRow)
{
    RowTable t;
    openTable(t, {"x1", "a", "x2", "x3", "b", "x4"});
    t.first();
    while (!t.eof()) {
        if (t.value(Szoveg).startsWith('x'))
            t.deleteRow();
        else
            t.next();
    }
    EXPECT_EQ(texts(t), QStringList({"a", "b"}));
}

// --- filter -------------------------------------------------------------------

TEST(RowTableFilter, CountsAndNavigatesShownRowsOnly)
{
    // moveTo(3) selects "a2" at row 2 before the filter is set. It stays current and becomes
    // record 2 of the three shown rows.
    RowTable t;
    openTable(t, {"a1", "b1", "a2", "b2", "a3"});
    t.moveTo(3);
    t.setFilter(textStartsWith("a"));
    EXPECT_TRUE(t.filtered());
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.totalRowCount(), 5);
    EXPECT_EQ(shownTexts(t), QStringList({"a1", "a2", "a3"}));
    EXPECT_EQ(t.currentRow(), 2); // a shown current row stays current
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_FALSE(t.isVisible(1));
    // recNoOfRow maps a stored row to its record number. Row 4, "a3", is record 3, and the hidden
    // row 3, "b2", yields 0.
    EXPECT_EQ(t.recNoOfRow(4), 3);
    EXPECT_EQ(t.recNoOfRow(3), 0);

    EXPECT_TRUE(t.first());
    EXPECT_TRUE(t.next());
    EXPECT_EQ(t.value(Szoveg), "a2");
    EXPECT_TRUE(t.next());
    EXPECT_EQ(t.currentRow(), 4);
    EXPECT_FALSE(t.next());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.prior());
    EXPECT_EQ(t.value(Szoveg), "a2");
    // With three shown records, moveTo(4) fails, and moveTo(3) lands on "a3".
    EXPECT_FALSE(t.moveTo(4));
    EXPECT_TRUE(t.moveTo(3));
    EXPECT_EQ(t.recNo(), 3);

    // Lifting the filter keeps the current row 4, which is now record 5 among all five rows.
    t.clearFilter();
    EXPECT_FALSE(t.filtered());
    EXPECT_EQ(t.recordCount(), 5);
    EXPECT_EQ(t.currentRow(), 4);
    EXPECT_EQ(t.recNo(), 5);
}

TEST(RowTableFilter, CursorLeavesRowsThatBecomeHidden)
{
    RowTable t;
    openTable(t, {"a1", "b1", "a2", "b2"});
    // moveTo(2) picks "b1", which the filter then hides, so the cursor moves on to the next shown
    // row.
    t.moveTo(2);
    t.setFilter(textStartsWith("a"));
    EXPECT_EQ(t.value(Szoveg), "a2"); // the next shown row

    // Posting "b3" hides the current row. No shown row follows it, so the cursor falls back to
    // "a1", the last shown row before it.
    t.setValue(Szoveg, "b3");
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.value(Szoveg), "a1"); // none shown after it: the last one before

    // Deleting "a1" leaves nothing shown although three rows remain stored, so first has nowhere
    // to go.
    t.deleteRow();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.currentRow(), -1);
    EXPECT_EQ(t.totalRowCount(), 3);
    EXPECT_FALSE(t.first());

    t.insert();
    EXPECT_EQ(t.currentRow(), 3); // with nothing shown, a new row goes at the end
    t.setValue(Szoveg, "a4");
    t.post();
    EXPECT_EQ(shownTexts(t), QStringList({"a4"}));
    EXPECT_EQ(t.recNo(), 1);
}

// With setHoldPostedRow, a row whose post makes the filter hide it stays current and shown. The
// tableReset signal is not emitted while it stays.
TEST(RowTableFilter, AHeldRowStaysCurrentUntilTheCursorLeavesIt)
{
    RowTable t;
    openTable(t, {"a1", "b1", "a2", "a3"});
    t.setHoldPostedRow(true);
    t.setFilter(textStartsWith("a"));
    t.first();
    SignalLog log(t);

    t.setValue(Szoveg, "b0");
    t.post();
    EXPECT_EQ(t.currentRow(), 0);
    EXPECT_EQ(shownTexts(t), QStringList({"b0", "a2", "a3"}));
    EXPECT_FALSE(log.events.contains("reset"));
    // The held row is still current, so this edit updates the same row.
    t.setValue(Szoveg, "b00"); // the next edit goes into the same row
    t.post();
    EXPECT_EQ(texts(t), QStringList({"b00", "b1", "a2", "a3"}));

    log.events.clear();
    // Leaving the held row lets the filter hide it. The shown rows change, which is reported as
    // reset then current, and "a2" becomes record 1.
    t.next();
    EXPECT_EQ(t.value(Szoveg), "a2");
    EXPECT_EQ(shownTexts(t), QStringList({"a2", "a3"}));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(log.events, QStringList({"reset", "current"}));
}

// A walk over the whole table: with the filter lifted it reaches every row,
// and the grid hears of it once, at its end, with the filter back.
TEST(RowTableFilter, AWalkReachesEveryRowAndEndsWhereItWasAsked)
{
    RowTable t;
    openTable(t, {"a1", "b1", "a2", "b2", "a3"});
    t.setHoldPostedRow(true);
    t.setFilter(textStartsWith("a"));
    t.moveTo(2); // a2
    {
        SignalLog log(t);
        // While the walk object lives, the filter is lifted, so recordCount counts all five rows.
        sarvo::WholeTableWalk walk(t);
        EXPECT_EQ(t.recordCount(), 5);
        for (int row = 0; row < t.totalRowCount(); ++row) {
            // walk.edit puts the given stored row into edit, so setValue and post act on that row
            // even though it was hidden before the walk.
            walk.edit(row);
            t.setValue(Szoveg, "b" + t.value(Szoveg).mid(1));
            t.post();
        }
        // No signal is heard during the pass. The walk is still alive here.
        EXPECT_TRUE(log.events.isEmpty());
    }
    // Leaving the scope ends the walk and puts the filter back.
    EXPECT_TRUE(t.filtered());
    EXPECT_EQ(texts(t), QStringList({"b1", "b1", "b2", "b2", "b3"}));
    // The row that was current stays current and in sight, though the
    // filter now hides it, until the cursor leaves it.
    EXPECT_EQ(t.currentRow(), 2);
    EXPECT_EQ(shownTexts(t), QStringList({"b2"}));

    // Each case starts from "a2" at row 2 and changes, in its pass, how the walk ends.
    struct Case {
        const char* name;
        std::function<void(sarvo::WholeTableWalk&)> pass;
        int current;
        QStringList shown;
    };
    const Case cases[] = {
        {"nothing changed", [](sarvo::WholeTableWalk&) {}, 2, {"a1", "a2", "a3"}},
        {"the first shown row", [](sarvo::WholeTableWalk& walk) { walk.finishOnFirst(); }, 0, {"a1", "a2", "a3"}},
        {"a hidden row chosen", [](sarvo::WholeTableWalk& walk) { walk.finishOn(3); }, 3, {"a1", "a2", "b2", "a3"}},
        {"a row deleted: the next shown one at the place",
         [&t](sarvo::WholeTableWalk&) {
             // With the filter lifted inside the walk, record 2 is "b1". After it goes, row 2
             // holds "b2", which the filter hides, and the expected end row 3 is "a3", the first
             // shown row from that place on.
             t.moveTo(2); // b1
             t.deleteRow();
         },
         3,
         {"a1", "a2", "a3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening refills the rows, so each case starts from the same five texts.
        openTable(t, {"a1", "b1", "a2", "b2", "a3"});
        t.setFilter(textStartsWith("a"));
        t.moveTo(2);
        {
            sarvo::WholeTableWalk walk(t);
            c.pass(walk);
        }
        EXPECT_EQ(t.currentRow(), c.current);
        EXPECT_EQ(shownTexts(t), c.shown);
    }
}

TEST(RowTableFilter, AHeldRowFollowsInsertsDeletesAndUndo)
{
    // Each case starts with "a1" edited to "b1" and held current under the filter, then runs one
    // more operation and checks which row is current and which rows are shown.
    struct Case {
        const char* what;
        std::function<void(RowTable&)> then;
        QStringList all;
        QStringList shown;
        const char* current;
    };
    const Case cases[] = {
        {"a row inserted before it",
         [](RowTable& t) {
             // Inserting before the held row leaves it, so "b1" drops out of sight and the new
             // "a0" is current.
             t.insert();
             t.setValue(Szoveg, "a0");
             t.post();
         },
         {"a0", "b1", "a2"},
         {"a0", "a2"},
         "a0"},
        {"a row appended",
         [](RowTable& t) {
             // A whole appended row becomes current, which also releases "b1".
             t.appendRow({"", "", "a9"});
         },
         {"b1", "a2", "a9"},
         {"a2", "a9"},
         "a9"},
        {"itself deleted", [](RowTable& t) { t.deleteRow(); }, {"a2"}, {"a2"}, "a2"},
        {"its edit undone", [](RowTable& t) { t.undoLastChange(); }, {"a1", "a2"}, {"a1", "a2"}, "a1"},
        {"the filter set again", [](RowTable& t) { t.setFilter(textStartsWith("a")); }, {"b1", "a2"}, {"a2"}, "a2"},
        {"rows inserted in one pass",
         [](RowTable& t) {
             // In insertRows, -1 places a row before the first row, and 1 places it after stored
             // row 1. The held "b1" stays current, so it stays shown beside the new rows.
             t.insertRows({{-1, {"", "", "a0"}}, {1, {"", "", "a3"}}});
         },
         {"a0", "b1", "a2", "a3"},
         {"a0", "b1", "a2", "a3"},
         "b1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowTable t;
        openTable(t, {"a1", "a2"});
        t.setHoldPostedRow(true);
        t.setFilter(textStartsWith("a"));
        t.first();
        t.setValue(Szoveg, "b1");
        t.post();
        c.then(t);
        EXPECT_EQ(texts(t), c.all);
        EXPECT_EQ(shownTexts(t), c.shown);
        EXPECT_EQ(t.value(Szoveg), c.current);
    }
}

// A command that works on a stored row the filter hides: the row becomes
// current and stays in sight (with a second row kept beside it) until the
// cursor leaves it; a posted new row and a row taken back by undo stay in
// sight the same way.
TEST(RowTableFilter, RowsACommandReachesStayInSightUntilTheCursorLeaves)
{
    // Each case runs a command on a row the filter hides and checks that this row, or the new one,
    // is current and shown until the cursor moves away.
    struct Case {
        const char* what;
        std::function<void(RowTable&)> command;
        QStringList all;
        QStringList shown;
        const char* current;
    };
    const Case cases[] = {
        {"a hidden row moved to",
         [](RowTable& t) { EXPECT_TRUE(t.moveToRow(1)); },
         {"a1", "b1", "a2", "b2"},
         {"a1", "b1", "a2"},
         "b1"},
        {"a hidden row kept beside the current one",
         [](RowTable& t) {
             t.moveToRow(2);
             // Keeps row 1 shown next to the current row 2 while the cursor is elsewhere.
             t.keepShownWithCurrent(1);
         },
         {"a1", "b1", "a2", "b2"},
         {"a1", "b1", "a2"},
         "a2"},
        {"the cursor moved onto the row kept beside: it stays in sight while current",
         [](RowTable& t) {
             t.moveToRow(0);
             t.keepShownWithCurrent(1);
             // Stepping forward from "a1" lands on the kept row "b1", which stays in sight as the
             // current row.
             t.next();
         },
         {"a1", "b1", "a2", "b2"},
         {"a1", "b1", "a2"},
         "b1"},
        {"a row inserted at a stored place",
         [](RowTable& t) {
             // insertAt takes a stored row index. The posted row "new" is shown although its text
             // does not match the filter.
             t.insertAt(1);
             t.setValue(Szoveg, "new");
             t.post();
         },
         {"a1", "new", "b1", "a2", "b2"},
         {"a1", "new", "a2"},
         "new"},
        {"a row inserted after the last one",
         [](RowTable& t) {
             // Index 4 equals the row count, so the row is placed after the last one. An empty
             // text is posted.
             t.insertAt(4);
             t.post();
         },
         {"a1", "b1", "a2", "b2", ""},
         {"a1", "a2", ""},
         ""},
        {"a hidden row's change taken back",
         [](RowTable& t) {
             // The span covers this single local value. Storing "b3" over hidden row 3 does not
             // move the cursor, which is why "a1" is checked next.
             RowTable::FieldValue value{Szoveg, "b3"};
             t.storeAt(3, std::span<RowTable::FieldValue>(&value, 1), true);
             EXPECT_EQ(t.value(Szoveg), "a1");
             // Undo puts "b2" back, and the restored row becomes current and shown.
             t.undoLastChange();
         },
         {"a1", "b1", "a2", "b2"},
         {"a1", "a2", "b2"},
         "b2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowTable t;
        openTable(t, {"a1", "b1", "a2", "b2"});
        t.setHoldPostedRow(true);
        t.setFilter(textStartsWith("a"));
        t.first();
        c.command(t);
        EXPECT_EQ(texts(t), c.all);
        EXPECT_EQ(shownTexts(t), c.shown);
        EXPECT_EQ(t.value(Szoveg), c.current);
        // Moving first and then last leaves any held or kept row, so afterwards only rows matching
        // the filter may remain shown.
        t.first(); // the cursor leaves: the filter decides again
        t.last();
        for (const QString& shown : shownTexts(t))
            EXPECT_TRUE(shown.startsWith(u'a')) << shown.toStdString();
    }
}

TEST(RowTableFilter, ChangesUnderFilterKeepRecordNumbersRight)
{
    RowTable t;
    openTable(t);
    t.setFilter(textStartsWith("a"));
    // The filter is set before any row exists, so each append is filtered as it arrives.
    for (const char* text : {"a1", "b1", "a2", "b2"})
        t.appendRow({"", "", text});
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.value(Szoveg), "a2"); // a hidden appended row leaves the last shown one current

    // Record 2 is "a2" at row 2. Inserting before it puts "a0" at row 2, shown as record 2, while
    // "a2" moves to row 3, record 3.
    t.moveTo(2);
    t.insert();
    t.setValue(Szoveg, "a0");
    t.post();
    EXPECT_EQ(texts(t), QStringList({"a1", "b1", "a0", "a2", "b2"}));
    EXPECT_EQ(shownTexts(t), QStringList({"a1", "a0", "a2"}));
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.rowOfRecNo(3), 3);

    // Undoing the insert returns the cursor to "a2". The next two undos remove the appended "b2"
    // and "a2", in the reverse of the order they were added.
    t.undoLastChange();
    EXPECT_EQ(shownTexts(t), QStringList({"a1", "a2"}));
    EXPECT_EQ(t.value(Szoveg), "a2");
    t.undoLastChange(); // the hidden b2
    t.undoLastChange(); // a2
    EXPECT_EQ(shownTexts(t), QStringList({"a1"}));
    EXPECT_EQ(t.value(Szoveg), "a1");

    // The new hidden "b0" goes before "a1" at row 0, and record 1 is still reported.
    t.insert();
    t.setValue(Szoveg, "b0");
    t.post();
    EXPECT_EQ(texts(t), QStringList({"b0", "a1", "b1"}));
    EXPECT_EQ(shownTexts(t), QStringList({"a1"}));
    EXPECT_EQ(t.recNo(), 1);
}

// The edit to "b2" would hide row 1 once posted. The delete still removes that row, not a
// neighbor, and the cursor goes to "a3".
TEST(RowTableFilter, DeleteTakesThePendingRowEvenWhenItsPostHidesIt)
{
    RowTable t;
    openTable(t, {"a1", "a2", "a3"});
    t.setFilter(textStartsWith("a"));
    t.moveTo(2);
    t.setValue(Szoveg, "b2");
    t.deleteRow();
    EXPECT_EQ(texts(t), QStringList({"a1", "a3"}));
    EXPECT_EQ(t.value(Szoveg), "a3");
}

// Under a filter, a change that keeps a row shown is a plain rowChanged. A row appearing or
// disappearing from view is reported as tableReset instead of inserted or removed.
TEST(RowTableFilter, RowsComingOrGoingAreReportedAsReset)
{
    RowTable t;
    openTable(t, {"a1", "a2"});
    t.setFilter(textStartsWith("a"));
    t.first();
    SignalLog log(t);

    t.setValue(Szoveg, "a1 edited");
    t.post();
    EXPECT_TRUE(log.events.contains("changed 0")); // still shown: an ordinary row change
    log.events.clear();

    t.appendRow({"", "", "a3"});
    EXPECT_EQ(log.events, QStringList({"reset", "current"}));
    log.events.clear();

    t.first();
    t.setValue(Szoveg, "hidden now");
    t.post();
    EXPECT_TRUE(log.events.contains("reset"));
    EXPECT_FALSE(log.events.contains("changed 0"));
}

// --- controls and signals -----------------------------------------------------

TEST(RowTableSignals, RowSignalsNameRowsAmongAll)
{
    // Each case starts on row 1, "b", and lists the exact signals. An edit or insert adds a
    // current signal when it starts. Emptying the table and setting a filter both reset.
    const struct {
        const char* name;
        std::function<void(RowTable&)> op;
        QStringList events;
    } cases[] = {
        {"appendRow",
         [](RowTable& t) {
             t.appendRow({"", "", "d"});
         },
         {"inserted 3", "current"}},
        {"insert and post",
         [](RowTable& t) {
             t.insert();
             t.post();
         },
         {"current", "inserted 1", "current"}},
        {"edit and post",
         [](RowTable& t) {
             t.setValue(Szoveg, "B");
             t.post();
         },
         {"current", "changed 1", "current"}},
        {"deleteRow", [](RowTable& t) { t.deleteRow(); }, {"removed 1", "current"}},
        {"next", [](RowTable& t) { t.next(); }, {"current"}},
        {"emptyTable", [](RowTable& t) { t.emptyTable(); }, {"reset", "current"}},
        {"setFilter", [](RowTable& t) { t.setFilter(textStartsWith("")); }, {"reset", "current"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowTable t;
        openTable(t, {"a", "b", "c"});
        t.moveTo(2);
        SignalLog log(t);
        c.op(t);
        EXPECT_EQ(log.events, c.events);
    }
}

// disableControls nests: signals stay silent until as many enables have run. Then one reset and
// current report everything changed meanwhile, or only current if the cursor merely moved.
TEST(RowTableSignals, DisabledControlsHoldSignalsUntilLastEnable)
{
    RowTable t;
    openTable(t, {"a", "b"});
    SignalLog log(t);

    t.disableControls();
    t.disableControls();
    t.appendRow({"", "", "c"});
    t.first();
    t.setValue(Szoveg, "A");
    t.deleteRow();
    t.undoLastChange();
    EXPECT_TRUE(log.events.isEmpty());

    t.enableControls();
    EXPECT_TRUE(t.controlsDisabled());
    EXPECT_TRUE(log.events.isEmpty());
    t.enableControls();
    EXPECT_FALSE(t.controlsDisabled());
    EXPECT_EQ(log.events, QStringList({"reset", "current"}));

    log.events.clear();
    t.disableControls();
    t.last(); // a move changes no rows
    t.enableControls();
    EXPECT_EQ(log.events, QStringList({"current"}));

    log.events.clear();
    // An enable with no matching disable is ignored, so the next single disable silences signals
    // again.
    t.enableControls(); // one enable too many is ignored
    EXPECT_TRUE(log.events.isEmpty());
    t.disableControls();
    EXPECT_TRUE(t.controlsDisabled());
    t.next();
    EXPECT_TRUE(log.events.isEmpty());
    t.enableControls();
}

// valueChanged fires after the table has entered Edit or Insert state. It does not fire for an
// unknown field, while controls are disabled, or for a cancel.
TEST(RowTableSignals, ValueChangedNamesBufferFieldsWhileControlsAreEnabled)
{
    RowTable t;
    openTable(t, {"a"});
    QStringList events;
    QObject context;
    QObject::connect(&t, &RowTable::valueChanged, &context, [&](int field) {
        // The state is logged as an integer so the expected strings can be built from State
        // values.
        events << QString("%1=%2 %3").arg(field).arg(t.value(field)).arg(int(t.state()));
    });
    QObject::connect(&t, &RowTable::rowChanged, &context, [&](int row) { events << QString("changed %1").arg(row); });

    t.setValue(Szoveg, "edited"); // browse: the row goes into edit state first
    t.setValue(Vege, "9");
    t.post();
    t.append();
    t.setValue(Kezdes, "7");
    t.cancel();
    t.setValue(42, "no such field");
    t.disableControls();
    t.setValue(Szoveg, "quiet");
    t.enableControls();
    t.cancel();
    const int edit = int(State::Edit);
    const int insert = int(State::Insert);
    EXPECT_EQ(events, QStringList({QString("2=edited %1").arg(edit), QString("1=9 %1").arg(edit), "changed 0",
                                   QString("0=7 %1").arg(insert)}));
}

// editStarted fires only when a stored row enters Edit. It does not fire for edit on an empty
// table or for append. It is emitted before the new value is written, so "a" is seen when "b" is
// set.
TEST(RowTableSignals, EditStartedOnlyWhenAStoredRowGoesIntoEdit)
{
    RowTable t;
    openTable(t);
    QStringList events;
    QObject context;
    QObject::connect(&t, &RowTable::editStarted, &context,
                     [&] { events << QString("edit %1 %2").arg(t.currentRow()).arg(t.value(Szoveg)); });

    t.edit();   // no row: nothing
    t.append(); // a new row is inserted, not edited
    t.setValue(Szoveg, "a");
    t.post();
    t.setValue(Szoveg, "b"); // browse: edit state first, value after
    t.setValue(Szoveg, "c"); // already editing
    t.post();
    t.edit();
    t.cancel();
    t.disableControls();
    t.edit();
    t.enableControls();
    t.post();
    // The third entry comes from the edit started while controls were disabled, so this signal is
    // not held back the way row signals are.
    EXPECT_EQ(events, QStringList({"edit 0 a", "edit 0 c", "edit 0 c"}));
}

// --- change log ---------------------------------------------------------------

TEST(RowTableLog, OneEntryPerPostAndDelete)
{
    // The steps share one table, so changesAfter is cumulative. One post of two fields is a single
    // entry, and moves, cancels and a post in Browse add none.
    RowTable t;
    openTable(t, {"a", "b"});
    const struct {
        const char* name;
        std::function<void(RowTable&)> op;
        int changesAfter;
    } steps[] = {
        {"appendRow",
         [](RowTable& t) {
             t.appendRow({"", "", "c"});
         },
         1},
        {"append and post",
         [](RowTable& t) {
             t.append();
             t.setValue(Szoveg, "d");
             t.post();
         },
         2},
        {"edit of two fields",
         [](RowTable& t) {
             t.first();
             t.setValue(Szoveg, "A");
             t.setValue(Kezdes, "9");
             t.post();
         },
         3},
        {"moves",
         [](RowTable& t) {
             t.next();
             t.last();
             t.prior();
             t.moveTo(1);
         },
         3},
        {"cancelled edit",
         [](RowTable& t) {
             t.setValue(Szoveg, "no");
             t.cancel();
         },
         3},
        {"cancelled insert",
         [](RowTable& t) {
             t.insert();
             t.setValue(Szoveg, "no");
             t.cancel();
         },
         3},
        {"post in browse", [](RowTable& t) { t.post(); }, 3},
        {"deleteRow", [](RowTable& t) { t.deleteRow(); }, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.op(t);
        EXPECT_EQ(t.changeCount(), s.changesAfter);
    }
}

// Each case makes one logged change, moves to the first row, and undoes it. Undo must restore
// every value, empty the log and put the cursor on the row it restored: for example row 1 for the
// delete in the middle, and row 3, the last row, after undoing an append.
TEST(RowTableLog, UndoTakesBackEachKindOfChange)
{
    const struct {
        const char* name;
        std::function<void(RowTable&)> change;
        int currentAfterUndo;
    } cases[] = {
        {"edit",
         [](RowTable& t) {
             t.moveTo(3);
             t.setValue(Szoveg, "C");
             t.setValue(Vege, "x");
             t.post();
         },
         2},
        {"insert",
         [](RowTable& t) {
             t.moveTo(2);
             t.insert();
             t.setValue(Szoveg, "x");
             t.post();
         },
         1},
        {"append",
         [](RowTable& t) {
             t.append();
             t.setValue(Szoveg, "x");
             t.post();
         },
         3},
        {"appendRow",
         [](RowTable& t) {
             t.appendRow({"x", "x", "x"});
         },
         3},
        {"delete in the middle",
         [](RowTable& t) {
             t.moveTo(2);
             t.deleteRow();
         },
         1},
        {"delete of the last row",
         [](RowTable& t) {
             t.last();
             t.deleteRow();
         },
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowTable t;
        openTable(t, {"a", "b", "c", "d"});
        const auto before = allValues(t);
        c.change(t);
        EXPECT_NE(allValues(t), before);
        t.first();
        EXPECT_TRUE(t.undoLastChange());
        EXPECT_EQ(allValues(t), before);
        EXPECT_EQ(t.currentRow(), c.currentAfterUndo);
        EXPECT_EQ(t.changeCount(), 0);
        EXPECT_EQ(t.state(), State::Browse);
    }
}

// states holds a snapshot after each change. The last snapshot equals the current table, so it is
// dropped before each undo is compared with the snapshot before it.
TEST(RowTableLog, RepeatedUndoWalksBackThroughEveryChange)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    std::vector<std::vector<QStringList>> states{allValues(t)};
    const std::function<void()> changes[] = {
        [&] {
            t.moveTo(2);
            t.setValue(Szoveg, "B");
            t.post();
        },
        [&] {
            t.first();
            t.deleteRow();
        },
        [&] {
            t.appendRow({"", "", "d"});
        },
        [&] {
            t.moveTo(2);
            t.insert();
            t.setValue(Szoveg, "x");
            t.post();
        },
        [&] {
            t.last();
            t.setValue(Kezdes, "7");
            t.post();
        },
        [&] {
            t.moveTo(2);
            t.deleteRow();
        },
    };
    for (const auto& change : changes) {
        change();
        states.push_back(allValues(t));
    }
    EXPECT_EQ(t.changeCount(), 6);

    states.pop_back();
    while (!states.empty()) {
        SCOPED_TRACE(states.size());
        EXPECT_TRUE(t.undoLastChange());
        EXPECT_EQ(allValues(t), states.back());
        states.pop_back();
    }
    EXPECT_EQ(t.changeCount(), 0);
    // With the log empty, undo reports false and changes nothing.
    EXPECT_FALSE(t.undoLastChange());
    EXPECT_EQ(texts(t), QStringList({"a", "b", "c"}));
}

// Undoing the delete puts "b" back at row 1, signalled as an insertion, and makes it current.
TEST(RowTableLog, UndoSignalsTheRowItRestores)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    t.moveTo(2);
    t.deleteRow();
    t.first();
    SignalLog log(t);
    t.undoLastChange();
    EXPECT_EQ(log.events, QStringList({"inserted 1", "current"}));
    EXPECT_EQ(t.value(Szoveg), "b");
}

TEST(RowTableLog, UndoWhileChangingDropsOnlyThePendingChange)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.last();
    t.setValue(Szoveg, "B");
    t.post();

    // With an edit pending, undo only drops the buffer. The earlier logged "B" stays.
    t.first();
    t.setValue(Szoveg, "A");
    EXPECT_TRUE(t.undoLastChange());
    EXPECT_EQ(t.state(), State::Browse);
    EXPECT_EQ(texts(t), QStringList({"a", "B"}));

    // Undo during an unposted append drops the new row and leaves the single earlier entry.
    t.append();
    t.setValue(Szoveg, "c");
    EXPECT_TRUE(t.undoLastChange());
    EXPECT_EQ(texts(t), QStringList({"a", "B"}));
    EXPECT_EQ(t.changeCount(), 1);
}

// After a merge the deletion and the appended row become the base state, and undo cannot take them
// back. Later changes are logged and undone as usual.
TEST(RowTableLog, MergeKeepsRowsAndEmptiesLog)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.appendRow({"", "", "c"});
    t.first();
    t.deleteRow();
    t.mergeChangeLog();
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_FALSE(t.undoLastChange());
    EXPECT_EQ(texts(t), QStringList({"b", "c"}));

    t.setValue(Szoveg, "B");
    t.post();
    EXPECT_EQ(t.changeCount(), 1);
    EXPECT_TRUE(t.undoLastChange());
    EXPECT_FALSE(t.undoLastChange());
    EXPECT_EQ(texts(t), QStringList({"b", "c"}));
}

// lastChange is empty when nothing is logged. row is the stored row that was affected: after the
// delete, the insert before "c" lands at row 1, and the appended "d" at row 3.
TEST(RowTableLog, LastChangeNamesKindAndRow)
{
    using Kind = RowTable::ChangeInfo::Kind;
    RowTable t;
    openTable(t, {"a", "b", "c"});
    EXPECT_FALSE(t.lastChange().has_value());
    struct Step {
        std::function<void()> change;
        Kind kind;
        int row;
    };
    const Step steps[] = {
        {[&] {
             t.moveTo(2);
             t.setValue(Szoveg, "B");
             t.post();
         },
         Kind::Modified, 1},
        {[&] {
             t.first();
             t.deleteRow();
         },
         Kind::Deleted, 0},
        {[&] {
             t.last();
             t.insert();
             t.post();
         },
         Kind::Inserted, 1},
        {[&] {
             t.appendRow({"", "", "d"});
         },
         Kind::Inserted, 3},
    };
    for (const Step& step : steps) {
        step.change();
        const auto last = t.lastChange();
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->kind, step.kind);
        EXPECT_EQ(last->row, step.row);
    }
    t.undoLastChange();
    EXPECT_EQ(t.lastChange()->row, 1); // the insert before it
    EXPECT_FALSE(t.lastChange()->changedNothing);
    t.first();
    t.edit();
    // Posting unchanged values is still logged as a Modified change, but changedNothing marks it.
    t.post(); // stores what the row held already
    EXPECT_EQ(t.lastChange()->kind, Kind::Modified);
    EXPECT_TRUE(t.lastChange()->changedNothing);
    t.setValue(Szoveg, "X");
    t.post();
    EXPECT_FALSE(t.lastChange()->changedNothing);
    t.mergeChangeLog();
    EXPECT_FALSE(t.lastChange().has_value());
}

// filter() returns the callable in force, or an empty one without a filter. A kept copy can be set
// again after clearFilter.
TEST(RowTableFilter, FilterInForceCanBeSetAgain)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    EXPECT_FALSE(bool(t.filter()));
    t.setFilter([](const RowTable& table, int row) { return table.valueAt(row, Szoveg) != "b"; });
    const RowTable::Filter kept = t.filter();
    ASSERT_TRUE(bool(kept));
    t.clearFilter();
    EXPECT_EQ(t.recordCount(), 3);
    t.setFilter(kept);
    EXPECT_EQ(shownTexts(t), QStringList({"a", "c"}));
}

// emptyTable drops rows and log but keeps the fields. create replaces the fields. close makes the
// table inactive with no rows.
TEST(RowTableLog, EmptyCreateAndCloseDropRowsAndLog)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.appendRow({"", "", "c"});
    t.emptyTable();
    EXPECT_EQ(t.totalRowCount(), 0);
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(t.fieldIndex(u"szoveg"), Szoveg);

    t.appendRow({"", "", "d"});
    t.create({{"Only", 0}});
    EXPECT_EQ(t.fieldCount(), 1);
    EXPECT_EQ(t.totalRowCount(), 0);
    EXPECT_EQ(t.changeCount(), 0);

    t.appendRow({"e"});
    t.close();
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(t.state(), State::Inactive);
    EXPECT_EQ(t.totalRowCount(), 0);
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_FALSE(t.undoLastChange());
}

// --- values -------------------------------------------------------------------

TEST(RowTableValues, AreCutToFieldSize)
{
    // Sizes count UTF-16 units, but a surrogate pair is never split: with size 2, "a" plus the
    // two-unit character keeps only "a". The second field has size 0 and stores every input whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct {
        int size;
        QString in;
        QString stored;
    } cases[] = {
        {5, "abcdefgh", "abcde"},
        {5, "abcde", "abcde"},
        {5, "", ""},
        {1, "xy", "x"},
        {0, QString(5000, 'z'), QString(5000, 'z')},
        {3, "a" + emoji + "b", "a" + emoji},
        {2, "a" + emoji, "a"}, // half a character is never kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        SCOPED_TRACE(c.in.left(20).toStdString());
        RowTable t;
        t.create({{"Field", c.size}, {"Free", 0}});
        t.appendRow({c.in, c.in});
        EXPECT_EQ(t.valueAt(0, 0), c.stored);
        EXPECT_EQ(t.valueAt(0, 1), c.in);

        // The same cut applies to the edit buffer as to appendRow, and the post stores the cut
        // value.
        t.setValue(0, "");
        t.setValue(0, c.in);
        EXPECT_EQ(t.value(0), c.stored);
        t.post();
        EXPECT_EQ(t.valueAt(0, 0), c.stored);
    }
}

// Missing values become empty strings, and values beyond the field count are dropped.
TEST(RowTableValues, AppendRowFillsMissingAndIgnoresExtraValues)
{
    RowTable t;
    openTable(t);
    t.appendRow({"1"});
    t.appendRow({"1", "2", "3", "4"});
    EXPECT_EQ(allValues(t), (std::vector<QStringList>{{"1", "", ""}, {"1", "2", "3"}}));
}

// Reading a row or field outside the table returns an empty string and does not fail.
TEST(RowTableValues, OutsideTheTableReadAsEmpty)
{
    RowTable t;
    openTable(t, {"a"});
    EXPECT_EQ(t.valueAt(-1, 0), "");
    EXPECT_EQ(t.valueAt(1, 0), "");
    EXPECT_EQ(t.valueAt(0, 3), "");
    EXPECT_EQ(t.value(-1), "");
    EXPECT_EQ(t.value(3), "");
}

TEST(RowTableValues, BulkLoadWithControlsDisabled)
{
    // One hundred thousand appended rows with controls disabled give just one reset and current on
    // enable, and the merge leaves nothing to undo.
    constexpr int rows = 100'000;
    RowTable t;
    openTable(t);
    SignalLog log(t);
    t.disableControls();
    for (int i = 0; i < rows; ++i)
        t.appendRow({QString::number(i), QString::number(i + 1), i % 2 ? "odd" : "even"});
    t.mergeChangeLog();
    t.enableControls();

    EXPECT_EQ(log.events, QStringList({"reset", "current"}));
    EXPECT_EQ(t.totalRowCount(), rows);
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(t.currentRow(), rows - 1);
    EXPECT_EQ(t.valueAt(rows / 2, Kezdes), QString::number(rows / 2));

    // The odd rows are 1, 3, 5 and so on, so record 50000 is the last row, 99999.
    t.setFilter(textStartsWith("odd"));
    EXPECT_EQ(t.recordCount(), rows / 2);
    EXPECT_EQ(t.rowOfRecNo(rows / 2), rows - 1);
}

// Rows removed from the middle leave their storage to the rows that come
// next: a reused place starts empty and the order stays right.
TEST(RowTableValues, RowsRemovedAndAddedAnywhereKeepTheirValues)
{
    // After "b" and "c" go, an appended row padded with empty fields follows "d". The row inserted
    // before "d" starts with an empty start field, and undoing everything brings back the four
    // original rows.
    RowTable t;
    openTable(t, {"a", "b", "c", "d"});
    t.moveTo(2);
    t.deleteRow(); // b
    t.moveTo(2);
    t.deleteRow(); // c
    t.appendRow({"x"});
    EXPECT_EQ(allValues(t), (std::vector<QStringList>{{"0", "1", "a"}, {"3", "4", "d"}, {"x", "", ""}}));
    t.moveTo(2);
    t.insert();
    t.setValue(Szoveg, "new");
    t.post();
    EXPECT_EQ(texts(t), QStringList({"a", "new", "d", ""}));
    EXPECT_EQ(t.valueAt(1, Kezdes), "");
    t.appendRow({"y", "z", "w"});
    EXPECT_EQ(texts(t), QStringList({"a", "new", "d", "", "w"}));
    while (t.changeCount() > 0)
        t.undoLastChange();
    EXPECT_EQ(allValues(t),
              (std::vector<QStringList>{{"0", "1", "a"}, {"1", "2", "b"}, {"2", "3", "c"}, {"3", "4", "d"}}));
}

// A load adds and sets values without change-log entries; the values of
// fields left empty in most rows stay where they belong through inserts,
// deletes, edits and undo.
TEST(RowTableLoad, LoadedValuesAreStoredWithoutLog)
{
    RowTable t;
    openTable(t, {"a"});
    QString values[] = {QStringLiteral("0123456789abcdef"), QStringLiteral("2"), QStringLiteral("b")};
    // loadRow adds a row without a log entry and makes it current. The start field is still cut to
    // its 12 units.
    t.loadRow(values);
    QString shortRow[] = {QStringLiteral("3")};
    t.loadRow(shortRow);
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(t.currentRow(), 2);
    EXPECT_EQ(t.valueAt(1, Kezdes), QStringLiteral("0123456789ab"));
    EXPECT_EQ(texts(t), (QStringList{"a", "b", ""}));
    // Fields a short loaded row does not supply stay null strings, not merely empty ones.
    EXPECT_TRUE(t.valueAt(2, Szoveg).isNull());

    // loadValue writes a stored value without logging and without moving the cursor.
    t.loadValue(2, Szoveg, QStringLiteral("c"));
    t.loadValue(0, Vege, QString());
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(texts(t), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(t.valueAt(0, Vege).isEmpty());
    EXPECT_EQ(t.currentRow(), 2);

    // A value far down a field that is empty above it, then rows moved
    // around it.
    RowTable u;
    // The table is not merged, so the five appends are logged and can all be undone at the end.
    u.create({{"Kezdes", 12}, {"Vege", 12}, {"Szoveg", 0}});
    for (int i = 0; i < 5; ++i)
        u.appendRow({QString::number(i)});
    // Record 4 is row 3. After the insert before record 2, "x" sits at row 4, and after the delete
    // of record 1 it sits at row 3.
    u.moveTo(4); // the fourth row
    u.setValue(Szoveg, QStringLiteral("x"));
    u.post();
    u.moveTo(2);
    u.insert();
    u.setValue(Szoveg, QStringLiteral("új"));
    u.post();
    EXPECT_EQ(texts(u), (QStringList{"", "új", "", "", "x", ""}));
    u.moveTo(1);
    u.deleteRow();
    EXPECT_EQ(texts(u), (QStringList{"új", "", "", "x", ""}));
    u.moveTo(4);
    u.setValue(Szoveg, QStringLiteral("y"));
    u.post();
    EXPECT_EQ(texts(u), (QStringList{"új", "", "", "y", ""}));
    u.last();
    u.setValue(Szoveg, QStringLiteral("z"));
    u.post();
    EXPECT_EQ(texts(u), (QStringList{"új", "", "", "y", "z"}));
    // Undo runs until it returns false, which removes the appended rows too and leaves no rows.
    while (u.undoLastChange()) {}
    EXPECT_EQ(texts(u), (QStringList{}));
    EXPECT_EQ(u.totalRowCount(), 0);
}

// A whole-table rewrite stores values straight into a row: logged, it is one
// change that an undo takes back; unlogged, it leaves no change behind.
TEST(RowTableValues, StoreAtWritesARowInOneStep)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.mergeChangeLog();
    t.moveTo(1);
    std::vector<RowTable::FieldValue> values{{Kezdes, "9"}, {Szoveg, "új"}};
    // A logged storeAt writes both fields of row 1 as one change and leaves the cursor where it
    // was.
    t.storeAt(1, values, true);
    EXPECT_EQ(allValues(t), (std::vector<QStringList>{{"0", "1", "a"}, {"9", "2", "új"}}));
    EXPECT_EQ(t.changeCount(), 1);
    EXPECT_EQ(t.recNo(), 1);
    t.undoLastChange();
    EXPECT_EQ(allValues(t), (std::vector<QStringList>{{"0", "1", "a"}, {"1", "2", "b"}}));
    std::vector<RowTable::FieldValue> unlogged{{Vege, "7"}};
    // An unlogged store swaps values: the span receives the values it replaced, here row 0's end
    // "1".
    t.storeAt(0, unlogged, false);
    EXPECT_EQ(t.valueAt(0, Vege), "7");
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(unlogged[0].value, "1"); // the value it replaced comes back
}

// Logged stores keep only the values they replaced: undone one by one from
// the last, each row gets back exactly what it had, an empty cell its empty
// value and a field stored twice in one step its first value; a store of
// the values a row already has is a change that changed nothing.
TEST(RowTableValues, LoggedStoresUndoInReverseOrder)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    t.mergeChangeLog();
    std::vector<RowTable::FieldValue> first{{Kezdes, "10"}, {Szoveg, "x"}};
    t.storeAt(0, first, true);
    std::vector<RowTable::FieldValue> twice{{Vege, "20"}, {Vege, "21"}};
    t.storeAt(2, twice, true);
    std::vector<RowTable::FieldValue> same{{Szoveg, "b"}};
    t.storeAt(1, same, true);
    std::vector<RowTable::FieldValue> emptied{{Szoveg, QString()}};
    // Storing a null string empties the text field. Undo gives back "x", the value that field held
    // before this store.
    t.storeAt(0, emptied, true);
    EXPECT_EQ(allValues(t), (std::vector<QStringList>{{"10", "1", ""}, {"1", "2", "b"}, {"2", "21", "c"}}));
    ASSERT_EQ(t.changeCount(), 4);

    EXPECT_FALSE(t.lastChange()->changedNothing);
    t.undoLastChange();
    EXPECT_EQ(t.valueAt(0, Szoveg), "x");
    // After one undo the store of "b" over "b" is the last change, flagged as having changed
    // nothing.
    EXPECT_TRUE(t.lastChange()->changedNothing);
    EXPECT_EQ(t.lastChange()->row, 1);
    t.undoLastChange();
    t.undoLastChange();
    // Undo of the store that wrote the end field twice restores "3", the value from before both
    // writes.
    EXPECT_EQ(t.valueAt(2, Vege), "3");
    t.undoLastChange();
    EXPECT_EQ(allValues(t), (std::vector<QStringList>{{"0", "1", "a"}, {"1", "2", "b"}, {"2", "3", "c"}}));
    EXPECT_FALSE(t.undoLastChange());
}

// The short values a merged log held come back for a pass to write into;
// at most two per row, and none after the rows are dropped.
TEST(RowTableValues, MergedLogLeavesSpareStrings)
{
    RowTable t;
    openTable(t, {"a"});
    t.mergeChangeLog();
    // A fresh merge with nothing replaced gives no spare, shown by a null string.
    EXPECT_TRUE(t.takeSpareString().isNull());
    for (const char* v : {"5", "6", "7"}) {
        std::vector<RowTable::FieldValue> values{{Kezdes, QString::fromLatin1(v)}};
        t.storeAt(0, values, true);
    }
    // This copy shares the stored "7", so after the next store and the merge, "7" does not come
    // back as a spare. Two spares are expected.
    QString shared = t.valueAt(0, Kezdes); // held elsewhere: not a spare
    std::vector<RowTable::FieldValue> values{{Kezdes, "8"}};
    t.storeAt(0, values, true);
    t.mergeChangeLog();
    QStringList spares;
    // takeSpareString is called until it returns a null string.
    for (QString s = t.takeSpareString(); !s.isNull(); s = t.takeSpareString())
        spares << s;
    EXPECT_EQ(spares.size(), 2);
    EXPECT_FALSE(spares.contains("7"));
    EXPECT_EQ(t.valueAt(0, Kezdes), "8");
    EXPECT_EQ(shared, "7");
}

} // namespace

// One field's values move by one row in one step; the rows' other values,
// the cursor and the rows' slots (after inserts and deletes) stay; undo
// brings the values back, also the one that left the range.
TEST(RowTableShift, MovesOneFieldByOneRowAndUndoesInOneStep)
{
    // shiftField moves one field's values one row inside the first..last range and returns the
    // value pushed out. Down empties the first row of the range, and Up empties the last.
    struct Case {
        const char* name;
        int first, last;
        RowTable::Shift direction;
        QStringList want;
        QString left;
    };
    const Case cases[] = {
        {"down through the end", 1, 4, RowTable::Shift::Down, {"a", "", "b", "c", "d"}, "e"},
        {"down inside", 0, 2, RowTable::Shift::Down, {"", "a", "b", "d", "e"}, "c"},
        {"up to the end", 1, 4, RowTable::Shift::Up, {"a", "c", "d", "e", ""}, "b"},
        {"up one row", 3, 3, RowTable::Shift::Up, {"a", "b", "c", "", "e"}, "d"},
        {"down one row", 4, 4, RowTable::Shift::Down, {"a", "b", "c", "d", ""}, "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool shuffled : {false, true}) {
            // The shuffled table reaches the same texts through inserts and deletes, so rows no
            // longer sit where they were loaded.
            SCOPED_TRACE(shuffled ? "rows moved around first" : "rows as loaded");
            RowTable t;
            if (shuffled) {
                // Rows inserted and deleted in the middle name slots out of order.
                openTable(t, {"x", "c", "d", "e"});
                t.first();
                t.insert();
                t.setValue(Szoveg, "b");
                t.post();
                t.next();
                t.deleteRow();
                t.first();
                t.insert();
                t.setValue(Szoveg, "a");
                t.post();
                // A setValue after the post starts a new edit on "a", which the next post stores,
                // then the merge makes it the base state.
                t.setValue(Kezdes, "0");
                t.post();
                t.mergeChangeLog();
            } else {
                openTable(t, {"a", "b", "c", "d", "e"});
            }
            ASSERT_EQ(texts(t), (QStringList{"a", "b", "c", "d", "e"}));
            const auto before = allValues(t);
            t.moveTo(3);
            QList<std::pair<int, int>> announced;
            // The connection has no context object, so it lasts as long as t.
            QObject::connect(&t, &RowTable::rowsChanged, [&](int first, int last) { announced.append({first, last}); });

            // For example, "down inside" over rows 0..2 turns a, b, c into empty, a, b and returns
            // "c". The trailing 7 is kept as the change's note.
            EXPECT_EQ(t.shiftField(Szoveg, c.first, c.last, c.direction, 7), c.left);
            EXPECT_EQ(texts(t), c.want);
            EXPECT_EQ(t.recNo(), 3);
            EXPECT_EQ(t.changeCount(), 1);
            for (int row = 0; row < t.totalRowCount(); ++row)
                EXPECT_EQ(t.valueAt(row, Kezdes), before[size_t(row)][Kezdes]);
            const auto change = t.lastChange();
            ASSERT_TRUE(change);
            EXPECT_EQ(change->kind, RowTable::ChangeInfo::Kind::Shifted);
            EXPECT_EQ(change->row, c.first);
            EXPECT_EQ(change->lastRow, c.last);
            EXPECT_EQ(change->note, 7);
            EXPECT_FALSE(change->changedNothing);

            EXPECT_TRUE(t.undoLastChange());
            EXPECT_EQ(allValues(t), before);
            EXPECT_EQ(t.changeCount(), 0);
            // Undo puts the values back, including the one that left the range, and makes the
            // first row of the range current. rowsChanged is heard once for the shift and once for
            // the undo, each with the same range.
            EXPECT_EQ(t.currentRow(), c.first);
            EXPECT_EQ(announced, (QList<std::pair<int, int>>{{c.first, c.last}, {c.first, c.last}}));
        }
    }
}

// An unknown field or a range that is negative, past the last row or reversed returns a null
// string and logs nothing.
TEST(RowTableShift, EmptyColumnPendingEditAndBadRangesAreSafe)
{
    RowTable t;
    openTable(t, {"a", "b"});
    // A field that does not exist and ranges outside the rows change nothing.
    EXPECT_EQ(t.shiftField(Vege + 100, 0, 1, RowTable::Shift::Down), QString());
    EXPECT_EQ(t.changeCount(), 0);
    for (auto [first, last] : {std::pair{-1, 1}, {0, 2}, {1, 0}})
        EXPECT_EQ(t.shiftField(Szoveg, first, last, RowTable::Shift::Down), QString());
    EXPECT_EQ(texts(t), (QStringList{"a", "b"}));
    EXPECT_EQ(t.changeCount(), 0);

    t.first();
    // The pending edit is posted before the shift, so two entries are logged, and the shift moves
    // "A" down and returns "b".
    t.setValue(Szoveg, "A"); // pending: posted before the shift
    EXPECT_EQ(t.shiftField(Szoveg, 0, 1, RowTable::Shift::Down), "b");
    EXPECT_EQ(texts(t), (QStringList{"", "A"}));
    EXPECT_EQ(t.changeCount(), 2);
    t.undoLastChange();
    t.undoLastChange();
    EXPECT_EQ(texts(t), (QStringList{"a", "b"}));

    // Under a filter on the shifted field the shown rows follow the values.
    t.setFilter([](const RowTable& table, int row) { return !table.valueAt(row, Szoveg).isEmpty(); });
    t.shiftField(Szoveg, 0, 1, RowTable::Shift::Up);
    EXPECT_EQ(shownTexts(t), (QStringList{"b"}));
    t.undoLastChange();
    EXPECT_EQ(shownTexts(t), (QStringList{"a", "b"}));
}

TEST(RowTableValues, InsertRowsInOnePass)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    t.moveTo(2);
    int resets = 0;
    QObject::connect(&t, &RowTable::tableReset, [&resets] { ++resets; });
    // Each pair gives the row to insert after, with -1 meaning before the first row. Anchors refer
    // to rows as they were before the pass, and rows with the same anchor keep their given order.
    t.insertRows(
        {{-1, {"0", "0", "top"}}, {0, {"1", "1", "a1"}}, {0, {"2", "2", "a2"}}, {2, {"9", "9", "end", "ignored"}}});
    EXPECT_EQ(texts(t), (QStringList{"top", "a", "a1", "a2", "b", "c", "end"}));
    EXPECT_EQ(t.value(Szoveg), "b") << "the current row stays current";
    // The whole pass is reported as one reset but logged as four inserts.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(t.changeCount(), 4);
    // Taken back one by one, the last first, as row-by-row inserts would be.
    while (t.undoLastChange()) {}
    EXPECT_EQ(texts(t), (QStringList{"a", "b", "c"}));

    // Into an empty table, and under a filter.
    openTable(t);
    // An anchor past the end of an empty table still inserts the row.
    t.insertRows({{5, {"1", "2", "x"}}});
    EXPECT_EQ(texts(t), (QStringList{"x"}));
    openTable(t, {"a", "bb", "c"});
    // The filter shows only one-character texts, so "bb" and "dd" are hidden while the new "e"
    // after "bb" is shown.
    t.setFilter([](const RowTable& table, int row) { return table.valueAt(row, Szoveg).size() == 1; });
    t.insertRows({{1, {"", "", "dd"}}, {1, {"", "", "e"}}});
    EXPECT_EQ(shownTexts(t), (QStringList{"a", "e", "c"}));
}

// The watch of one field hears of every logged change that adds or removes a
// row or changes that field's stored value, and of the undo of each; loads,
// unlogged stores and changes of other fields only say nothing.
TEST(RowTableWatch, HearsRowsAddedOrRemovedAndChangesOfItsField)
{
    // Each step checks that the watch fires once for the change and once more for its undo, or not
    // at all for either.
    struct Step {
        const char* name;
        std::function<void(RowTable&)> change;
        bool heard;
    };
    const Step steps[] = {
        {"a post of another field",
         [](RowTable& t) {
             t.moveTo(1);
             t.setValue(Kezdes, "9");
             t.post();
         },
         false},
        {"a post of the field",
         [](RowTable& t) {
             t.moveTo(2);
             t.setValue(Szoveg, "B");
             t.post();
         },
         true},
        {"a post that stores the value it found",
         [](RowTable& t) {
             t.moveTo(2);
             t.setValue(Szoveg, "b");
             t.post();
         },
         false},
        {"an insert",
         [](RowTable& t) {
             t.moveTo(2);
             t.insert();
             t.post();
         },
         true},
        {"an append",
         [](RowTable& t) {
             t.append();
             t.post();
         },
         true},
        {"a whole row appended",
         [](RowTable& t) {
             t.appendRow({"", "", "d"});
         },
         true},
        {"a delete",
         [](RowTable& t) {
             t.moveTo(3);
             t.deleteRow();
         },
         true},
        {"a logged store of the field",
         [](RowTable& t) {
             RowTable::FieldValue v{Szoveg, "C"};
             t.storeAt(2, std::span(&v, 1), true);
         },
         true},
        {"a logged store of another field",
         [](RowTable& t) {
             RowTable::FieldValue v{Vege, "7"};
             t.storeAt(2, std::span(&v, 1), true);
         },
         false},
        {"a logged store of the value the field held",
         [](RowTable& t) {
             RowTable::FieldValue v{Szoveg, "c"};
             t.storeAt(2, std::span(&v, 1), true);
         },
         false},
        {"a shift of the field", [](RowTable& t) { t.shiftField(Szoveg, 0, 2, RowTable::Shift::Down); }, true},
        {"a shift of another field", [](RowTable& t) { t.shiftField(Kezdes, 0, 2, RowTable::Shift::Up); }, false},
        {"rows inserted in one pass",
         [](RowTable& t) {
             t.insertRows({{0, {"", "", "x"}}});
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        RowTable t;
        openTable(t, {"a", "b", "c"});
        int heard = 0;
        // Registered after openTable, so the loaded rows do not count.
        t.watchField(Szoveg, [&heard] { ++heard; });
        const std::vector<QStringList> before = allValues(t);
        step.change(t);
        EXPECT_EQ(heard, step.heard ? 1 : 0);
        heard = 0;
        while (t.undoLastChange()) {}
        EXPECT_EQ(allValues(t), before);
        EXPECT_EQ(heard, step.heard ? 1 : 0) << "the undo";
    }

    // Loads and unlogged stores are no changes; the watch outlives create()
    // and ends with an empty function.
    RowTable t;
    // Here the watch is set before openTable runs create, and it still hears that call's single
    // appended row.
    int heard = 0;
    t.watchField(Szoveg, [&heard] { ++heard; });
    openTable(t, {"a"});
    QString values[] = {"1", "2", "x"};
    t.loadRow(values);
    t.loadValue(0, Szoveg, "z");
    RowTable::FieldValue v{Szoveg, "y"};
    t.storeAt(0, std::span(&v, 1), false);
    EXPECT_EQ(heard, 1) << "only the appended row of openTable()";
    // Setting an empty function ends the watch, so the next append is not counted.
    t.watchField(Szoveg, {});
    t.appendRow({"", "", "q"});
    EXPECT_EQ(heard, 1);
}

// A delete keeps the caller's number with its change.
TEST(RowTableLog, DeleteKeepsTheCallersNote)
{
    // deleteRow takes an optional number stored as the change's note. Without one, the note is 0.
    RowTable t;
    openTable(t, {"a", "b"});
    t.first();
    t.deleteRow(7);
    EXPECT_EQ(t.lastChange()->kind, RowTable::ChangeInfo::Kind::Deleted);
    EXPECT_EQ(t.lastChange()->note, 7);
    t.deleteRow();
    EXPECT_EQ(t.lastChange()->note, 0);
}
