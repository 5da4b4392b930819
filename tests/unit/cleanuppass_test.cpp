/*
 * Tests the clean-up passes that run one text rule over every row of a SubtitleRows table and log
 * what they do into a ChangeList. A pass visits all rows, ignoring the grid's filter, and stores
 * each changed text as one undoable change. Some passes delete rows; then the mark counters, the
 * count of rows with a second text and the remembered current row are brought in line with the
 * shorter table. Load and Texts fill and read the table so that cases can be written as plain
 * lists of texts.
 */
#include "cleanuptest.h"

#include "tools/allinone.h"
#include "tools/cleanuppass.h"
#include "tools/soundremover.h"
#include "tools/textcleanup.h"

namespace sarvo {
namespace {

// Row n gets start 00:00:0n,000 and end 00:00:0n,500; for example, the third text runs from
// 00:00:02,000 to 00:00:02,500.
void Load(SubtitleRows& rows, std::initializer_list<const char*> texts)
{
    int second = 0;
    for (const char* text : texts) {
        // The width of 2 with a '0' fill pads the seconds to two digits, so "00:00:03,000" and not
        // "00:00:3,000".
        LoadRow(rows, QStringLiteral("00:00:%1,000").arg(second, 2, 10, QChar(u'0')),
                QStringLiteral("00:00:%1,500").arg(second, 2, 10, QChar(u'0')), QString::fromUtf8(text));
        ++second;
    }
    // Ends on the first row, so every case starts from a known current row.
    rows.table.first();
}

// Reads by totalRowCount and valueAt, so rows hidden by a filter are listed too.
QStringList Texts(const SubtitleRows& rows)
{
    QStringList texts;
    for (int row = 0; row < rows.table.totalRowCount(); ++row)
        texts << rows.table.valueAt(row, kSzoveg);
    return texts;
}

TEST(CleanupPass, AChangedRowIsVisitedAgainUntilItStaysAsItIs)
{
    SubtitleRows rows;
    Load(rows, {"Mi ? Jaj ! ?", "Egy--kettő", "Nem tudom|a kocsiban hagytam", "x</font>|<font color=red>y</font>"});
    ChangeList list;
    // In these rows only the first one has blanks before punctuation, three of them, and the pass
    // reports 3.
    EXPECT_EQ(BlankBeforePunctuationRows(rows, list), 3);
    EXPECT_EQ(Texts(rows).first(), QStringLiteral("Mi? Jaj!?"));

    const int count = AllInOneRows(rows, list);
    // The all-in-one pass turns "--" into "... ", moves the line break after "a" and drops the
    // empty coloured line.
    EXPECT_EQ(Texts(rows), (QStringList{"Mi? Jaj!?", "Egy... kettő", "Nem tudom a|kocsiban hagytam", "x</font>|"}));
    EXPECT_EQ(count, 4);
    // The six steps are the earlier pass's changes together with this pass's.
    EXPECT_EQ(rows.table.changeCount(), 2 + 4) << "every visit that changed its row is one undoable step";
}

TEST(CleanupPass, APassEndsEvenWhenARowComesRoundInACircle)
{
    SubtitleRows rows;
    Load(rows, {"a", "b"});
    ChangeList list;
    // This rule swaps a and b on every visit, so the row never settles; the pass still returns,
    // after 4 counted changes.
    const int count = RunCleanupPass(rows, list, Revisit::WhileChanged, [](QString& text, CleanupRun& run) {
        ReplaceCharLogged(text, text == u"a" ? u'b' : u'a', 1, run);
    });
    EXPECT_EQ(count, 4);
}

TEST(CleanupPass, DeletedRowsLeaveTheCountersAndTakeTheirSecondTexts)
{
    SubtitleRows rows;
    // The parenthesised row is the only one removed as a sound imitation; the all-in-one pass then
    // removes two more rows.
    Load(rows, {"Egy", "(nagyon hosszú nevetés, tovább mint harminchét betű)", "Három",
                "<font color=red>Négy|négy|négy</font>", "Öt"});
    for (int row = 0; row < 5; ++row)
        rows.table.loadValue(row, kSzoveg2, QStringLiteral("Second %1").arg(row + 1));
    // Four rows are marked as having a second text; each deleted row with one lowers this, from 4
    // to 2.
    rows.secondTextRows = 4;
    ASSERT_EQ(rows.counters, (MarkCounters{1, 1}));
    // The remembered row is 5, but only three rows remain, so the current row becomes the last
    // one.
    rows.table.moveTo(5);

    ChangeList list;
    SoundRemoval found;
    EXPECT_EQ(RemoveSoundImitations(rows, list, found), 1);
    EXPECT_EQ(AllInOneRows(rows, list), 2);

    EXPECT_EQ(Texts(rows), (QStringList{"Egy", "Három", "Öt"}));
    // Both counters fall to zero once the marked rows are gone, and they agree with a fresh
    // CountMarks over the table.
    EXPECT_EQ(rows.counters, (MarkCounters{0, 0}));
    EXPECT_EQ(rows.counters, CountMarks(rows.table));
    EXPECT_EQ(rows.secondTextRows, 2);
    // A row's second text moves with the row: the third row's "Second 3" now sits at index 1.
    EXPECT_EQ(rows.table.valueAt(1, kSzoveg2), QStringLiteral("Second 3"));
    EXPECT_EQ(rows.table.recNo(), 3) << "the table became shorter than the remembered row: the last row";
}

TEST(CleanupPass, EmptyRowsAndTheirListAndTheRememberedRow)
{
    SubtitleRows rows;
    Load(rows, {"", "Egy", "", "", "Kettő", ""});
    // The current row is one of the empty rows that get deleted.
    rows.table.moveTo(3);
    ChangeList list;
    EXPECT_EQ(DeleteEmptyRows(rows, list), 4);
    EXPECT_EQ(Texts(rows), (QStringList{"Egy", "Kettő"}));
    EXPECT_EQ(rows.table.recNo(), 2);
    // Each deleted row writes three lines: a blank, its number with its times, and the reason.
    EXPECT_EQ(list.lines().mid(0, 3),
              (QStringList{"", "Sor száma: 1      Érték: 00:00:00,000-->00:00:00,500", "Üres sor miatt: sor törlése"}));
    // The rows are deleted from the top, so the last empty row is number 3 by then: rows 1, 2 and
    // 2 again went before it.
    EXPECT_EQ(list.line(10), QStringLiteral("Sor száma: 3      Érték: 00:00:05,000-->00:00:05,500"))
        << "the last row, numbered where it stood when deleted";
}

// A row the grid's filter hides is a row of the subtitle: every row is
// visited, numbered by its place among all rows, and the filter stays.
TEST(CleanupPass, EveryRowIsVisitedAndNumberedUnderAFilter)
{
    SubtitleRows rows;
    Load(rows, {"Mi ?", "Hol ?", "Itt ?"});
    // The filter hides only "Hol ?", yet the pass below still fixes it.
    rows.table.setFilter([](const RowTable& table, int row) { return table.valueAt(row, kSzoveg) != u"Hol ?"; });
    rows.table.moveTo(2);
    ASSERT_EQ(rows.table.currentRow(), 2);
    ChangeList list;
    EXPECT_EQ(BlankBeforePunctuationRows(rows, list), 3);
    EXPECT_EQ(Texts(rows), (QStringList{"Mi?", "Hol?", "Itt?"}));
    ASSERT_EQ(list.lines().size(), 12);
    EXPECT_EQ(list.line(5), QStringLiteral("Melyik sorban volt: 2"));
    EXPECT_EQ(list.line(9), QStringLiteral("Melyik sorban volt: 3"));
    EXPECT_TRUE(rows.table.filtered());
    EXPECT_EQ(rows.table.currentRow(), 2) << "the row that was current";

    // Rows the filter hides are deleted too, and the filter's rows stay.
    SubtitleRows empty;
    Load(empty, {"Egy", "", "Kettő", ""});
    // This filter shows only rows with text, yet the hidden empty rows are the ones deleted.
    empty.table.setFilter([](const RowTable& table, int row) { return !table.valueAt(row, kSzoveg).isEmpty(); });
    EXPECT_EQ(DeleteEmptyRows(empty, list), 2);
    EXPECT_EQ(Texts(empty), (QStringList{"Egy", "Kettő"}));
    EXPECT_EQ(empty.table.recordCount(), 2);
}

TEST(CleanupPass, CommandsStoreAsTheEditorStoresATypedText)
{
    SubtitleRows rows;
    // With dropLeadingBreaks set, storing removes the leading line breaks, as the editor does for
    // typed text.
    rows.dropLeadingBreaks = true;
    Load(rows, {"x"});
    // loadValue sets the raw text after Load, so the leading bars are really in the row.
    rows.table.loadValue(0, kSzoveg, QStringLiteral("||Mi ?"));
    ChangeList list;
    BlankBeforePunctuationRows(rows, list);
    EXPECT_EQ(Texts(rows).first(), QStringLiteral("Mi?"));
    EXPECT_EQ(list.line(3), QStringLiteral("Mire:   ||Mi?")) << "the list shows the text handed over";
}

TEST(CleanupPass, LettersKeepTheListAndEndOnTheFirstRow)
{
    SubtitleRows rows;
    Load(rows, {"Árvíz", "Tükör"});
    rows.table.last();
    ChangeList list;
    list.append(QStringLiteral("előző"));
    // Four accented letters are replaced (two in "Árvíz", two in "Tükör"), then the two capitals
    // are lowered.
    EXPECT_EQ(PlainLettersRows(rows, list), 4);
    EXPECT_EQ(SmallLettersRows(rows, list), 2);
    EXPECT_EQ(Texts(rows), (QStringList{"arviz", "tukor"}));
    // These passes leave the list as it was: the earlier line stays and nothing is added.
    EXPECT_EQ(list.lines(), QStringList{"előző"});
    EXPECT_EQ(rows.table.recNo(), 1);
}

TEST(CleanupPass, HalfSecondRowsInWholeMilliseconds)
{
    SubtitleRows rows;
    LoadRow(rows, "00:00:01,000", "00:00:01,500", "Fél");
    // An end of 1,501 gives 501 ms, not exactly half a second, so this row is not listed.
    LoadRow(rows, "00:00:01,000", "00:00:01,501", "Több");
    LoadRow(rows, "00:00:02,250", "00:00:02,750", "Fél is");
    // Values in frame form are not times, so this row is not listed.
    LoadRow(rows, "100", "112", "Kockák");
    rows.table.moveTo(2);
    ChangeList list;
    EXPECT_EQ(ListHalfSecondRows(rows, list), 2);
    EXPECT_EQ(list.lines(), (QStringList{"", "Sor száma: 1", "00:00:01,000-->00:00:01,500", "0,5 mp-es sor", "",
                                         "Sor száma: 3", "00:00:02,250-->00:00:02,750", "0,5 mp-es sor"}));
    // Listing changes no row, so there are no undo steps and the current row stays at 2.
    EXPECT_EQ(rows.table.changeCount(), 0);
    EXPECT_EQ(rows.table.recNo(), 2);
}

TEST(CleanupPass, AnEmptyTableChangesNothing)
{
    SubtitleRows rows;
    ChangeList list;
    list.append(QStringLiteral("régi"));
    EXPECT_EQ(DeleteEmptyRows(rows, list), 0);
    EXPECT_EQ(AllInOneRows(rows, list), 0);
    // With no rows, the earlier line of the list is still gone after these passes.
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
} // namespace sarvo
