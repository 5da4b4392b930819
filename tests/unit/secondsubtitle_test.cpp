// The second subtitle beside the commands that add or remove main rows: its
// texts move with their rows, every such change marks it unsaved while it is
// there, and Ctrl+U gives back its column exactly, texts and count alike.
#include "editor/gridfilter.h"
#include "editor/rowcommands.h"
#include "editor/secondcolumn.h"
#include "shell/changelist.h"
#include "tools/allinone.h"
#include "tools/linebreak.h"
#include "tools/soundremover.h"
#include "tools/textcleanup.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo {
namespace {

const QString kLong =
    QString::fromUtf8("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh");

// Six main rows, four second texts read beside the first four; the change
// log empty and the second subtitle saved; the cursor on record `at`.
void Fill(SubtitleRows& rows, int at, bool secondLoaded = true)
{
    const QString texts[] = {QStringLiteral("Egy"),
                             kLong,
                             QString(),
                             QString::fromUtf8("(nevetés)"),
                             QString::fromUtf8("Öt"),
                             QStringLiteral("<font color=red>Hat</font>")};
    const QString seconds[] = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                               QStringLiteral("Four")};
    for (int i = 0; i < 6; ++i) {
        LoadRow(rows, QStringLiteral("00:00:%1,000").arg(i * 4, 2, 10, QChar(u'0')),
                QStringLiteral("00:00:%1,000").arg(i * 4 + 3, 2, 10, QChar(u'0')), texts[i]);
        if (i < 4)
            rows.table.loadValue(i, kSzoveg2, seconds[i]);
    }
    rows.table.mergeChangeLog();
    rows.secondTextRows = 4;
    rows.secondLoaded = secondLoaded;
    rows.secondTextsChanged = false;
    rows.table.moveTo(at);
}

QStringList Column(const SubtitleRows& rows, int field)
{
    QStringList out;
    for (int row = 0; row < rows.table.totalRowCount(); ++row)
        out << rows.table.valueAt(row, field);
    return out;
}

struct Command {
    const char* name;
    int at;
    std::function<void(SubtitleRows&)> run;
    // The second texts afterwards, and how many rows hold them.
    QStringList wantSeconds;
    int wantCount;
};

std::vector<Command> Commands()
{
    const QString time = QStringLiteral("Time");
    const auto list = std::make_shared<ChangeList>();
    return {
        {"insert before a row of the second subtitle",
         2,
         [time](SubtitleRows& r) { InsertRowBefore(r, time, false); },
         {"One", "", "Two", "Three", "Four", "", ""},
         5},
        {"insert after a row of the second subtitle",
         2,
         [time](SubtitleRows& r) { InsertRowAfter(r, time, false); },
         {"One", "Two", "", "Three", "Four", "", ""},
         5},
        {"insert after its last row",
         4,
         [time](SubtitleRows& r) { InsertRowAfter(r, time, false); },
         {"One", "Two", "Three", "Four", "", "", ""},
         4},
        {"insert an empty row at the end",
         1,
         [time](SubtitleRows& r) { InsertRowAtEnd(r, time, true); },
         {"One", "Two", "Three", "Four", "", "", ""},
         4},
        {"delete a row of the second subtitle",
         2,
         [](SubtitleRows& r) { DeleteCurrentRow(r); },
         {"One", "Three", "Four", "", ""},
         3},
        {"delete its last row", 4, [](SubtitleRows& r) { DeleteCurrentRow(r); }, {"One", "Two", "Three", "", ""}, 3},
        {"delete the row after it",
         5,
         [](SubtitleRows& r) { DeleteCurrentRow(r); },
         {"One", "Two", "Three", "Four", ""},
         4},
        {"ÖV", 3, [](SubtitleRows& r) { MergeIntoPrevious(r, MergeStyle::Plain); }, {"One", "Two", "Four", "", ""}, 3},
        {"ÖV- on the row after the second subtitle",
         5,
         [](SubtitleRows& r) { MergeIntoPrevious(r, MergeStyle::Dialogue); },
         {"One", "Two", "Three", "Four", ""},
         4},
        {"cut + insert + paste",
         1,
         [time](SubtitleRows& r) {
             SetRowText(r, QStringLiteral("Eg"), true);
             InsertRowAfter(r, time, false);
             SetRowText(r, QStringLiteral("y"), true);
         },
         {"One", "", "Two", "Three", "Four", "", ""},
         5},
        {"a dropped second text",
         1,
         [](SubtitleRows& r) { InsertDroppedText(r, 2, false, QStringLiteral("x")); },
         {"One", "Two", "", "Three", "Four", "", ""},
         5},
        {"ŰST", 1, [list](SubtitleRows& r) { DeleteEmptyRows(r, *list); }, {"One", "Two", "Four", "", ""}, 3},
        {"N",
         1,
         [list](SubtitleRows& r) {
             SoundRemoval found;
             RemoveSoundImitations(r, *list, found);
         },
         {"One", "Two", "Three", "", ""},
         3},
        {"Ö", 1, [list](SubtitleRows& r) { AllInOneRows(r, *list); }, {"One", "Two", "Three", "Four", ""}, 4},
        {"the aggressive line break",
         1,
         [](SubtitleRows& r) { AggressiveLineBreak(r, 37); },
         {"One", "Two", "", "Three", "Four", "", ""},
         5},
    };
}

TEST(SecondSubtitle, RowCommandsMoveItsTextsAndMarkItUnsaved)
{
    for (const Command& c : Commands()) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.at);
        c.run(rows);
        EXPECT_EQ(Column(rows, kSzoveg2), c.wantSeconds);
        EXPECT_EQ(rows.secondTextRows, c.wantCount);
        EXPECT_TRUE(rows.secondTextsChanged);
    }
}

// Without a second subtitle the same commands leave its mark alone: the
// close question has nothing to ask about it.
TEST(SecondSubtitle, NoMarkWithoutASecondSubtitle)
{
    for (const Command& c : Commands()) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.at, false);
        c.run(rows);
        EXPECT_FALSE(rows.secondTextsChanged);
    }
}

// Ctrl+U, as many times as the command made changes, brings back every main
// row and the second column exactly: each text in its row and the count of
// rows holding them, so that the column's own commands work on all of them
// again. The undo itself is a change of the saved second subtitle.
TEST(SecondSubtitle, UndoGivesBackTheColumnExactly)
{
    for (const Command& c : Commands()) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        Fill(rows, c.at);
        const QStringList mains = Column(rows, kSzoveg);
        const QStringList seconds = Column(rows, kSzoveg2);
        c.run(rows);
        rows.secondTextsChanged = false; // saved
        while (UndoLastChange(rows)) {}
        EXPECT_EQ(rows.table.changeCount(), 0);
        EXPECT_EQ(Column(rows, kSzoveg), mains);
        EXPECT_EQ(Column(rows, kSzoveg2), seconds);
        EXPECT_EQ(rows.secondTextRows, 4);
        EXPECT_TRUE(rows.secondTextsChanged);

        // The last second text's cell goes with a cell delete, none stays behind.
        rows.table.moveTo(1);
        ASSERT_EQ(DeleteSecondTextCell(rows), CellOutcome::Done);
        EXPECT_EQ(Column(rows, kSzoveg2), (QStringList{"Two", "Three", "Four", "", "", ""}));
    }
}

} // namespace
} // namespace sarvo
