/*
 * Checks that RowTableModel, a Qt item model over a RowTable, tracks every table change. Each test
 * fills a table with openTable, builds a model from editorColumns, and then drives the table
 * directly rather than the model. ModelLog records the signals the model emits.
 * QAbstractItemModelTester stops a test at the first inconsistency in the model. The table-driven
 * test also compares every cell with a freshly built model, so a change the incremental signals
 * missed shows up as a stale cell.
 */
#include "platform/rowtablemodel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

// googletest calls a matching PrintTo overload when it reports a failed comparison, so QString
// values appear as quoted text.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using sarvo::FieldDef;
using sarvo::RowTable;
using sarvo::RowTableModel;
using Column = RowTableModel::Column;

// Field numbers for valueAt and setValue; the order must match the one fields() declares.
enum Field { Kezdes, Befejezes, Szoveg, Szoveg2 };

std::vector<FieldDef> fields()
{
    return {{"Kezdes", 12}, {"Befejezes", 12}, {"Szoveg", 0}, {"Szoveg2", 0}};
}

/// One row per text, an empty change log, the cursor on the first row.
void openTable(RowTable& t, const QStringList& texts)
{
    // The table must be created before rows can be appended.
    t.create(fields());
    for (int i = 0; i < texts.size(); ++i)
        t.appendRow({QString::number(i), QString::number(i + 1), texts[i]});
    // Merging the log means undoLastChange in a case can reach only the change that case made.
    t.mergeChangeLog();
    t.first();
}

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

/// The editor grid's columns.
std::vector<Column> editorColumns()
{
    const Qt::Alignment centred = Qt::AlignCenter;
    auto recordNumber = [](const RowTable& t, int row) {
        // Under a filter the record number column is empty, which is why filtered expectations
        // read " a" rather than "1 a".
        return t.filtered() ? QString() : QString::number(t.recNoOfRow(row));
    };
    // Model column 0 is calculated, columns 1 to 3 show fields, and column 4 is hidden; unset
    // members keep the defaults that TitlesAlignmentsAndColumns checks.
    return {
        {.name = "Sorszam",
         .title = u8("Sorszám"),
         .alignment = centred,
         .titleAlignment = centred,
         .width = 44,
         .calculate = recordNumber},
        {.name = "Kezdes", .title = u8("Kezdés"), .titleAlignment = centred},
        {.name = "Befejezes", .title = u8("Befejezés"), .titleAlignment = centred},
        {.name = "Szoveg", .title = u8("Szöveg"), .width = 510},
        {.name = "Szoveg2", .visible = false},
    };
}

QString cell(const RowTableModel& m, int row, int column)
{
    return m.data(m.index(row, column)).toString();
}

/// Record number and text of each model row: "1 a".
QStringList shown(const RowTableModel& m)
{
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row)
        out << cell(m, row, 0) + " " + cell(m, row, 3);
    return out;
}

/// Every cell of every row.
QStringList allCells(const RowTableModel& m)
{
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m.columnCount(); ++column)
            cells << cell(m, row, column);
        out << cells.join('|');
    }
    return out;
}

/// Records the model's change signals as short words; repeated data changes
/// of the same rows count once.
class ModelLog {
public:
    explicit ModelLog(RowTableModel& m)
    {
        // context_ is the receiver of every connection, so all connections end when the log is
        // destroyed; it is declared after events, so it is destroyed first.
        QObject::connect(&m, &QAbstractItemModel::modelReset, &context_, [this] { add("reset"); });
        QObject::connect(
            &m, &QAbstractItemModel::rowsInserted, &context_,
            [this](const QModelIndex&, int first, int last) { add(QString("insert %1-%2").arg(first).arg(last)); });
        QObject::connect(
            &m, &QAbstractItemModel::rowsRemoved, &context_,
            [this](const QModelIndex&, int first, int last) { add(QString("remove %1-%2").arg(first).arg(last)); });
        QObject::connect(&m, &QAbstractItemModel::dataChanged, &context_,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             const QString event = QString("data %1-%2").arg(from.row()).arg(to.row());
                             // Only adjacent duplicates collapse: "data 1-1, data 1-1" records
                             // once, but "data 1-1, data 2-2, data 1-1" records three times.
                             if (events.isEmpty() || events.last() != event)
                                 add(event);
                         });
        QObject::connect(&m, &QAbstractItemModel::layoutChanged, &context_, [this] { add("layout"); });
    }
    QStringList events;

private:
    void add(const QString& event) { events << event; }
    QObject context_;
};

bool notB(const RowTable& t, int row)
{
    // The comparison is exact, so a row whose text is "B" stays shown.
    return t.valueAt(row, Szoveg) != "b";
}

TEST(RowTableModel, FollowsEveryTableChange)
{
    using Op = std::function<void(RowTable&)>;
    struct Case {
        const char* name;
        bool filtered; // rows whose text is "b" hidden before the operation
        Op op;
        QStringList shown;
        QStringList events;
    };
    const Case cases[] = {
        {"append and post",
         false,
         [](RowTable& t) {
             t.append();
             t.setValue(Szoveg, "d");
             t.post();
         },
         {"1 a", "2 b", "3 c", "4 d"},
         {"insert 3-3"}},
        {"insert before the current row",
         false,
         [](RowTable& t) {
             // moveTo counts records from 1; here the cursor lands on "b", table row 1, which is
             // why the new row appears at 1.
             t.moveTo(2);
             t.insert();
             t.setValue(Szoveg, "x");
             t.post();
         },
         {"1 a", "2 x", "3 b", "4 c"},
         {"insert 1-1", "data 2-3"}},
        {"insert into an empty table",
         false,
         [](RowTable& t) {
             t.emptyTable();
             t.appendRow({"", "", "x"});
         },
         {"1 x"},
         {"reset", "insert 0-0"}},
        {"edit and post",
         false,
         [](RowTable& t) {
             t.moveTo(2);
             t.edit();
             t.setValue(Szoveg, "B");
             t.post();
         },
         {"1 a", "2 B", "3 c"},
         {"data 1-1"}},
        {"edit and cancel",
         false,
         [](RowTable& t) {
             t.moveTo(2);
             // There is no edit() call; setValue alone changes the shown cell, and one "data 1-1"
             // entry is expected whether or not the cancel repeats that range.
             t.setValue(Szoveg, "B");
             t.cancel();
         },
         {"1 a", "2 b", "3 c"},
         {"data 1-1"}},
        {"cancelled insert",
         false,
         [](RowTable& t) {
             // A pending insert is not shown, so cancelling it leaves nothing to report.
             t.insert();
             t.setValue(Szoveg, "x");
             t.cancel();
         },
         {"1 a", "2 b", "3 c"},
         {}},
        {"delete a middle row",
         false,
         [](RowTable& t) {
             t.moveTo(2);
             t.deleteRow();
         },
         {"1 a", "2 c"},
         {"remove 1-1", "data 1-1"}},
        {"delete the last row",
         false,
         [](RowTable& t) {
             t.last();
             t.deleteRow();
         },
         {"1 a", "2 b"},
         {"remove 2-2"}},
        {"delete a pending insert",
         false,
         [](RowTable& t) {
             // Unlike the cancelled insert, deleting the pending row is reported as an insertion
             // and a removal of the same row.
             t.append();
             t.setValue(Szoveg, "x");
             t.deleteRow();
         },
         {"1 a", "2 b", "3 c"},
         {"insert 3-3", "remove 3-3"}},
        {"undo a delete",
         false,
         [](RowTable& t) {
             t.moveTo(2);
             t.deleteRow();
             t.undoLastChange();
         },
         {"1 a", "2 b", "3 c"},
         {"remove 1-1", "data 1-1", "insert 1-1", "data 2-2"}},
        {"undo an edit",
         false,
         [](RowTable& t) {
             t.setValue(Szoveg, "A");
             t.post();
             t.undoLastChange();
         },
         {"1 a", "2 b", "3 c"},
         {"data 0-0"}},
        {"undo an append",
         false,
         [](RowTable& t) {
             t.appendRow({"", "", "d"});
             t.undoLastChange();
         },
         {"1 a", "2 b", "3 c"},
         {"insert 3-3", "remove 3-3"}},
        {"set a filter", false, [](RowTable& t) { t.setFilter(notB); }, {" a", " c"}, {"reset"}},
        {"clear the filter", true, [](RowTable& t) { t.clearFilter(); }, {"1 a", "2 b", "3 c"}, {"reset"}},
        {"edit a shown row under a filter",
         true,
         [](RowTable& t) {
             t.last();
             t.setValue(Szoveg, "cc");
             t.post();
         },
         {" a", " cc"},
         {"data 1-1"}},
        {"edit hides a row",
         true,
         [](RowTable& t) {
             t.last();
             t.setValue(Szoveg, "b");
             t.post();
         },
         {" a"},
         {"data 1-1", "reset"}},
        {"append under a filter",
         true,
         [](RowTable& t) {
             t.appendRow({"", "", "d"});
         },
         {" a", " c", " d"},
         {"reset"}},
        {"empty the table", false, [](RowTable& t) { t.emptyTable(); }, {}, {"reset"}},
        {"changes while controls are disabled",
         false,
         [](RowTable& t) {
             // Disabling nests: the model stays silent until the second enableControls, then
             // reports all the changes with a single reset.
             t.disableControls();
             t.disableControls();
             t.appendRow({"", "", "d"});
             t.first();
             t.deleteRow();
             t.enableControls();
             t.setValue(Szoveg, "B");
             t.post();
             t.enableControls();
         },
         {"1 B", "2 c", "3 d"},
         {"reset"}},
        {"shift one field down and back",
         false,
         [](RowTable& t) {
             // Shifting down over rows 0 to 2 and undoing both report rows 0-2; the log keeps one
             // entry. Shifting up over rows 1 to 2 then moves "c" into row 1 and leaves row 2
             // empty.
             t.shiftField(Szoveg, 0, 2, RowTable::Shift::Down);
             t.undoLastChange();
             t.shiftField(Szoveg, 1, 2, RowTable::Shift::Up);
         },
         {"1 a", "2 c", "3 "},
         {"data 0-2", "data 1-2"}},
        {"shift under a filter",
         true,
         [](RowTable& t) { t.shiftField(Szoveg, 0, 2, RowTable::Shift::Down); },
         {" ", " a"},
         {"reset"}},
        {"only moves while controls are disabled",
         false,
         [](RowTable& t) {
             // Moving the cursor alone changes no shown data, so enabling again reports nothing.
             t.disableControls();
             t.last();
             t.enableControls();
         },
         {"1 a", "2 b", "3 c"},
         {}},
        {"close and create",
         false,
         [](RowTable& t) {
             t.close();
             t.create(fields());
             t.appendRow({"", "", "x"});
         },
         {"1 x"},
         {"reset", "reset", "insert 0-0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowTable t;
        // Each case gets its own table, so no case depends on another.
        openTable(t, {"a", "b", "c"});
        // The filter is set before the model exists, so the model starts out filtered.
        if (c.filtered)
            t.setFilter(notB);
        RowTableModel m(&t, editorColumns());
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The log is attached after construction, so only signals caused by the operation are
        // recorded.
        ModelLog log(m);

        c.op(t);
        EXPECT_EQ(shown(m), c.shown);
        EXPECT_EQ(log.events, c.events);
        RowTableModel fresh(&t, editorColumns());
        // The fresh model reads the table from scratch; any difference means an incremental update
        // missed a cell.
        EXPECT_EQ(allCells(m), allCells(fresh));
    }
}

TEST(RowTableModel, ClosedTableHasNoRows)
{
    // The table is never created, so the model must report no rows and no current row. Its five
    // columns are still there.
    RowTable t;
    RowTableModel m(&t, editorColumns());
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.columnCount(), 5);
    EXPECT_EQ(m.currentModelRow(), -1);
    EXPECT_EQ(m.tableRowOf(0), -1);
    EXPECT_EQ(m.modelRowOf(0), -1);
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);
}

TEST(RowTableModel, TitlesAlignmentsAndColumns)
{
    RowTable t;
    openTable(t, {"a"});
    RowTableModel m(&t, editorColumns());
    const Qt::Alignment centred = Qt::AlignCenter;
    // The default alignment of columns that set none.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const struct {
        const char* title;
        Qt::Alignment titleAlignment;
        Qt::Alignment alignment;
        bool visible;
        const char* text;
    } columns[] = {
        {"Sorszám", centred, centred, true, "1"},
        {"Kezdés", centred, left, true, "0"},
        {"Befejezés", centred, left, true, "1"},
        {"Szöveg", left, left, true, "a"},
        {"", left, left, false, ""},
    };
    ASSERT_EQ(m.columnCount(), int(std::size(columns)));
    for (int c = 0; c < m.columnCount(); ++c) {
        SCOPED_TRACE(c);
        const auto& want = columns[c];
        EXPECT_EQ(m.headerData(c, Qt::Horizontal).toString(), u8(want.title));
        EXPECT_EQ(m.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), want.titleAlignment.toInt());
        EXPECT_EQ(m.data(m.index(0, c), Qt::TextAlignmentRole).toInt(), want.alignment.toInt());
        EXPECT_EQ(m.isColumnVisible(c), want.visible);
        EXPECT_EQ(cell(m, 0, c), u8(want.text));
        // No column accepts edits through the model; editing goes through the table.
        EXPECT_FALSE(m.flags(m.index(0, c)) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(m.column(0).width, 44);
    EXPECT_EQ(m.columnOf(u"Szoveg2"), 4);
    EXPECT_EQ(m.columnOf(u"szoveg2"), -1); // names are compared as written
    EXPECT_EQ(m.columnOf(u"Sorszam"), 0);

    QList<std::pair<int, bool>> announced;
    QObject::connect(&m, &RowTableModel::columnVisibilityChanged, [&](int column, bool visible) {
        announced.append({column, visible});
    });
    // A signal comes only when the visibility actually changes. The repeated call and the
    // out-of-range column 9 are ignored.
    m.setColumnVisible(4, true);
    m.setColumnVisible(4, true); // no change, no signal
    m.setColumnVisible(9, false);
    EXPECT_TRUE(m.isColumnVisible(4));
    m.setColumnVisible(4, false);
    EXPECT_EQ(announced, (QList<std::pair<int, bool>>{{4, true}, {4, false}}));
    EXPECT_EQ(m.columnCount(), 5); // hiding is the view's business
}

TEST(RowTableModel, CalculatedAndUnknownColumns)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    // The calculation reads outside by reference, so its result can change without the model
    // knowing.
    int outside = 1;
    std::vector<Column> columns = {
        {.name = "Span",
         .calculate =
             [&outside](const RowTable& table, int row) {
                 // The calculation receives the table and a table row, not a model row.
                 return table.valueAt(row, Kezdes) + "-" + table.valueAt(row, Befejezes) + "/"
                        + QString::number(outside);
             }},
        {.name = "NoSuchField"},
    };
    RowTableModel m(&t, std::move(columns));
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Row 1 has Kezdes "1" and Befejezes "2", so with outside at 1 it reads "1-2/1".
    EXPECT_EQ(cell(m, 1, 0), "1-2/1");
    EXPECT_EQ(cell(m, 1, 1), "");

    ModelLog log(m);
    outside = 2;
    // The model cannot see that outside changed; refreshCalculated reports every row, 0 to 2, so
    // views ask again.
    m.refreshCalculated();
    EXPECT_EQ(log.events, QStringList({"data 0-2"}));
    EXPECT_EQ(cell(m, 2, 0), "2-3/2");

    t.setFilter(notB);
    // With "b" hidden, model row 1 is table row 2, whose values give "2-3/2".
    EXPECT_EQ(cell(m, 1, 0), "2-3/2"); // the calculation sees the table row
}

TEST(RowTableModel, AVeryLongCellShowsItsBeginning)
{
    RowTable t;
    const qsizetype limit = RowTableModel::kShownCellLength;
    const QString exact(limit, u'a');
    const QString longer = QString(limit + 5, u'b');
    // A pair of surrogates at the cut is not split.
    const QString pair = QString(limit - 1, u'c') + QString::fromUtf8("\xF0\x9F\x98\x80") + u'd';
    openTable(t, {exact, longer, pair});
    RowTableModel m(&t, editorColumns());
    // Text exactly at the limit is shown whole, with no ellipsis.
    EXPECT_EQ(cell(m, 0, 3), exact);
    // Longer text is cut to limit units and ends with U+2026, the horizontal ellipsis.
    EXPECT_EQ(cell(m, 1, 3), QString(limit, u'b') + QChar(0x2026));
    EXPECT_EQ(cell(m, 2, 3), QString(limit - 1, u'c') + QChar(0x2026));
    EXPECT_EQ(t.valueAt(1, Szoveg), longer); // the table keeps every character
}

TEST(RowTableModel, RowRolesComeFromTheTableRow)
{
    RowTable t;
    openTable(t, {"a", "b", "c"});
    RowTableModel m(&t, editorColumns());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_FALSE(m.data(m.index(1, 3), Qt::BackgroundRole).isValid()); // none set: the view's default

    int asked = 0;
    QString marked = "b";
    ModelLog log(m);
    // The callback gets every role asked for; returning an empty QVariant leaves that role to the
    // view's default.
    m.setRowRoles([&](const RowTable& table, int row, int role) -> QVariant {
        ++asked;
        if (role != Qt::BackgroundRole || table.valueAt(row, Szoveg) != marked)
            return {};
        return QString("marked");
    });
    // Installing the callback reports every row, so views fetch the new roles.
    EXPECT_EQ(log.events, QStringList({"data 0-2"}));
    asked = 0;
    for (int column = 0; column < m.columnCount(); ++column)
        EXPECT_EQ(m.data(m.index(1, column), Qt::BackgroundRole).toString(), "marked");
    EXPECT_FALSE(m.data(m.index(0, 1), Qt::BackgroundRole).isValid());
    EXPECT_EQ(m.data(m.index(1, 3)).toString(), "b"); // display text unchanged
    // The loop makes five background queries on row 1 and the line above makes one on row 0, six
    // in all. The display query did not call the callback.
    EXPECT_EQ(asked, m.columnCount() + 1);            // asked per cell, never for the table

    log.events.clear();
    marked = "c";
    // The marking rule has changed, but the model cannot see that; refreshRowRoles reports all
    // rows again.
    m.refreshRowRoles();
    EXPECT_EQ(log.events, QStringList({"data 0-2"}));
    EXPECT_EQ(m.data(m.index(2, 0), Qt::BackgroundRole).toString(), "marked");

    t.setFilter(notB); // the role follows the table row, not the model row
    // Model row 1 is now table row 2, "c", which is marked.
    EXPECT_EQ(m.data(m.index(1, 0), Qt::BackgroundRole).toString(), "marked");
}

TEST(RowTableModel, RowMappingUnderAFilter)
{
    RowTable t;
    openTable(t, {"a", "b", "c", "d"});
    t.setFilter(notB);
    RowTableModel m(&t, editorColumns());
    // With "b" hidden, model rows 0 to 2 map to table rows 0, 2 and 3.
    const int tableRows[] = {0, 2, 3};
    ASSERT_EQ(m.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(m.tableRowOf(row), tableRows[row]);
        EXPECT_EQ(m.modelRowOf(tableRows[row]), row);
    }
    // Rows outside either range, and hidden table rows, map to -1.
    EXPECT_EQ(m.tableRowOf(-1), -1);
    EXPECT_EQ(m.tableRowOf(3), -1);
    EXPECT_EQ(m.modelRowOf(1), -1); // hidden
    EXPECT_EQ(m.modelRowOf(4), -1);

    t.moveTo(2);
    // The cursor lands on the shown row "c", model row 1.
    EXPECT_EQ(m.currentModelRow(), 1);
    t.edit();
    EXPECT_EQ(m.currentModelRow(), 1);
    t.insert();
    EXPECT_EQ(m.currentModelRow(), -1); // the new row is not shown before its post
    t.cancel();
    // Cancelling the insert puts the cursor back on the row it was on.
    EXPECT_EQ(m.currentModelRow(), 1);
}

TEST(RowTableModel, EditedRowShowsItsBuffer)
{
    RowTable t;
    openTable(t, {"a", "b"});
    t.last();
    RowTableModel m(&t, editorColumns());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ModelLog log(m);

    // With no edit() call, setValue still opens the row's buffer. The model shows the buffer while
    // valueAt keeps the stored value.
    t.setValue(Szoveg, "typed");
    EXPECT_EQ(cell(m, 1, 3), "typed");
    EXPECT_EQ(t.valueAt(1, Szoveg), "b");
    EXPECT_EQ(log.events, QStringList({"data 1-1"}));
    t.cancel();
    EXPECT_EQ(cell(m, 1, 3), "b");

    log.events.clear();
    t.disableControls();
    // While controls are disabled, a buffer change sends no signal.
    t.setValue(Kezdes, "quiet");
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(m.rowCount(), 2);
    t.enableControls();
    // Enabling again reports the edited row once.
    EXPECT_EQ(log.events, QStringList({"data 1-1"}));
    EXPECT_EQ(cell(m, 1, 1), "quiet");

    // A pending insert changes nothing that is shown.
    t.post();
    log.events.clear();
    t.append();
    t.setValue(Szoveg, "new");
    // The appended row stays hidden until it is posted, so typing into it changes nothing that is
    // shown.
    EXPECT_TRUE(log.events.isEmpty());
    EXPECT_EQ(shown(m), QStringList({"1 a", "2 b"}));
}

} // namespace
