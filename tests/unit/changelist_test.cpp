/*
 * Tests ChangeList, a flat list of text lines that also serves as a Qt item model with one row per
 * line. Lines appended outside a Fill are announced one by one with rowsInserted. Inside nested
 * Fill scopes the views hear nothing until the outermost Fill closes, which sends a single
 * modelReset. AddListEntry appends a few lines that depend on a kind code, and ProgramChangeList
 * returns one shared list for the whole program.
 */
#include "shell/changelist.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace sarvo {
namespace {

QStringList Lines(const ChangeList& list)
{
    return list.lines();
}

TEST(ChangeList, AppendsLinesAndShowsThemAsRows)
{
    ChangeList list;
    list.append(QStringLiteral("egy"));
    // Appending a QStringList adds every element, the empty QString included, so the size goes
    // from 1 to 3.
    list.append(QStringList{QStringLiteral("kettő"), QString()});
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.line(1), QStringLiteral("kettő"));
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.data(list.index(0, 0)).toString(), QStringLiteral("egy"));
    EXPECT_EQ(list.data(list.index(2, 0)).toString(), QString());
    // Only the display role carries text here; the edit role gives an invalid QVariant.
    EXPECT_FALSE(list.data(list.index(0, 0), Qt::EditRole).isValid());
    // Asked with a row as its parent, the model reports no rows, so views see no tree.
    EXPECT_EQ(list.rowCount(list.index(0, 0)), 0) << "a flat list: no line has children";
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(ChangeList, AFillTellsTheViewsOnceWhenItCloses)
{
    ChangeList list;
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&list, &QAbstractItemModel::rowsInserted);
    {
        ChangeList::Fill fill(list);
        list.clear();
        {
            // Fills nest: only the outer Fill's end counts, so the inner one closing must not
            // reset the views.
            ChangeList::Fill inner(list);
            for (int i = 0; i < 1000; ++i)
                list.append(QString::number(i));
        }
        EXPECT_EQ(resets.count(), 0) << "an inner fill does not end the outer one";
        // A "tor" entry adds three lines, so the list ends at 1000 + 3 = 1003 lines.
        AddListEntry(list, u"tor", 5, QStringLiteral("x"));
    }
    EXPECT_EQ(resets.count(), 1);
    // Lines added inside the fill are never sent as single inserts; the one reset covers all of
    // them.
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(list.size(), 1003);

    list.append(QStringLiteral("még egy"));
    ASSERT_EQ(inserts.count(), 1) << "a line outside a fill is announced alone";
    // The second rowsInserted argument is the first new row: the list held 1003 lines, so the new
    // one is row 1003.
    EXPECT_EQ(inserts.at(0).at(1).toInt(), 1003);

    // setLines replaces every line and counts as one reset, not a run of inserts.
    list.setLines({QStringLiteral("új")});
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(Lines(list), QStringList{QStringLiteral("új")});
}

TEST(ChangeList, AddListEntryWritesTheKindsLines)
{
    struct Case {
        const char16_t* kind;
        int row;
        const char* text;
        QStringList lines;
    };
    // The kinds "kri", "mib" and "tor" each add a blank line, the row line and a line of their
    // own; an unknown kind or an empty one adds only the first two.
    const Case cases[] = {
        {u"kri", 12, "Vége.", {"", "Melyik sorban volt: 12", "Kritikus sor: Vége."}},
        {u"mib", 1, "Árvíztűrő|tükör", {"", "Melyik sorban volt: 1", "Miből: Árvíztűrő|tükör"}},
        {u"tor", 100000, "", {"", "Melyik sorban volt: 100000", "Törölve: "}},
        {u"mas", 7, "semmi", {"", "Melyik sorban volt: 7"}},
        {u"", 3, "semmi", {"", "Melyik sorban volt: 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.kind).toStdString());
        ChangeList list;
        list.append(QStringLiteral("előtte"));
        AddListEntry(list, c.kind, c.row, QString::fromUtf8(c.text));
        // mid(1) skips the line put in before, so only the entry's own lines are compared.
        EXPECT_EQ(list.lines().mid(1), c.lines);
        EXPECT_EQ(list.line(0), QStringLiteral("előtte")) << "an entry is appended";
    }
}

TEST(ChangeList, TheProgramHasOneList)
{
    // The shared list outlives this test, so it is emptied before and after to keep other tests
    // from seeing these lines.
    ProgramChangeList().clear();
    AddListEntry(u"mib", 2, QStringLiteral("a"));
    EXPECT_EQ(&ProgramChangeList(), &ProgramChangeList());
    // A "mib" entry made through the one-list overload writes its three lines into
    // ProgramChangeList.
    EXPECT_EQ(ProgramChangeList().size(), 3);
    ProgramChangeList().clear();
}

} // namespace
} // namespace sarvo
