#include "editor/gridfilter.h"

#include "editor/tablewalk.h"
#include "subtitle/values.h"

#include <algorithm>

namespace sarvo {

namespace {

// A row shorter than this many milliseconds is coloured silver.
constexpr std::int64_t kShortRowMs = 500;

bool IsMarked(const RowTable& table, int row, int field)
{
    return table.valueAt(row, field) == kMarkSet;
}

using RowMarks = TextMarks;

// What the counters hold for one row: its marks as stored (or as being
// edited, for the current row in edit or insert state).
RowMarks CountedMarks(const RowTable& table, int row, bool buffer)
{
    if (buffer)
        return {table.value(kBetu38) == kMarkSet, table.value(kSor3) == kMarkSet};
    return {IsMarked(table, row, kBetu38), IsMarked(table, row, kSor3)};
}

void Count(MarkCounters& counters, const RowMarks& marks, int sign)
{
    counters.longLineRows += marks.longLine ? sign : 0;
    counters.threeLineRows += marks.threeLines ? sign : 0;
}

} // namespace

RowColour RowColourOf(const RowTable& table, int row, const ColouringOptions& options)
{
    if (row < 0 || row >= table.totalRowCount())
        return RowColour::Default;
    if (options.threeLines && IsMarked(table, row, kSor3))
        return RowColour::Green;
    if (options.longLines && IsMarked(table, row, kBetu38))
        return RowColour::Red;
    if (options.timeNotation) {
        const auto start = TimeTextToMs(table.valueAt(row, kKezdes));
        const auto end = TimeTextToMs(table.valueAt(row, kBefejezes));
        if (start && end && *end - *start < kShortRowMs)
            return RowColour::Silver;
    }
    return RowColour::Default;
}

QString CountLabelText(int count)
{
    return u'(' + QString::number(count) + u')';
}

// --- row filters --------------------------------------------------------------

QString ThresholdFilterText(int threshold)
{
    return QStringLiteral("Küszöbszám/") + QString::number(threshold) + QStringLiteral("/ feletti sorok");
}

RowFilterChoice RowFilterFor(QStringView boxText, int threshold)
{
    if (boxText == kFilterAll)
        return RowFilterChoice::All;
    if (boxText == kFilterEmpty)
        return RowFilterChoice::Empty;
    if (boxText == kFilterSound)
        return RowFilterChoice::SoundImitation;
    if (boxText == kFilterThreeLines)
        return RowFilterChoice::ThreeLines;
    if (boxText == ThresholdFilterText(threshold))
        return RowFilterChoice::LongLines;
    return RowFilterChoice::Other;
}

RowTable::Filter RowFilterPredicate(RowFilterChoice choice, const SoundMarks& marks)
{
    switch (choice) {
    case RowFilterChoice::Empty:
        return [](const RowTable& table, int row) { return table.valueAt(row, kSzoveg).isEmpty(); };
    case RowFilterChoice::SoundImitation: {
        const bool own = !marks.open.isEmpty() && !marks.close.isEmpty();
        QString open = own ? marks.open : QStringLiteral("[");
        QString close = own ? marks.close : QStringLiteral("]");
        return [open = std::move(open), close = std::move(close)](const RowTable& table, int row) {
            const QString& text = table.valueAt(row, kSzoveg);
            return text.contains(open) && text.contains(close);
        };
    }
    case RowFilterChoice::ThreeLines:
        return [](const RowTable& table, int row) { return !table.valueAt(row, kSor3).isEmpty(); };
    case RowFilterChoice::LongLines:
        return [](const RowTable& table, int row) { return !table.valueAt(row, kBetu38).isEmpty(); };
    case RowFilterChoice::All:
    case RowFilterChoice::Other:
        break;
    }
    return {};
}

void ApplyRowFilter(RowTable& table, RowFilterChoice choice, const SoundMarks& marks)
{
    RowTable::Filter filter = RowFilterPredicate(choice, marks);
    if (filter)
        table.setFilter(std::move(filter));
    else
        table.clearFilter();
}

// --- letter threshold ---------------------------------------------------------

void RecountRowMarks(SubtitleRows& rows, int threshold, ProgressSink* progress)
{
    rows.letterThreshold = threshold;
    RowTable& table = rows.table;
    if (!table.isActive())
        return;
    WholeTableWalk walk(table);
    // The user changed what the threshold filter shows: a current row it
    // no longer shows gives way to the next shown one.
    walk.finishInView();
    const int count = table.totalRowCount();
    const int step = ProgressStep(count);
    if (progress)
        progress->showProgress();
    MarkCounters counters;
    for (int row = 0; row < count; ++row) {
        const RowMarks wanted = MarksOfText(table.valueAt(row, kSzoveg), threshold);
        const QString betu38 = wanted.longLine ? kMarkSet : QString();
        const QString sor3 = wanted.threeLines ? kMarkSet : QString();
        if (table.valueAt(row, kBetu38) != betu38 || table.valueAt(row, kSor3) != sor3) {
            walk.edit(row);
            table.setValue(kBetu38, betu38);
            table.setValue(kSor3, sor3);
            table.post();
        }
        Count(counters, wanted, 1);
        if (step > 0 && progress)
            progress->setProgress(std::min(row / step, 100));
    }
    rows.counters = counters;
    if (progress)
        progress->hideProgress();
}

// --- undo ---------------------------------------------------------------------

bool UndoLastChange(SubtitleRows& rows)
{
    RowTable& table = rows.table;
    if (!table.isActive())
        return false;
    const RowTable::State state = table.state();
    if (state == RowTable::State::Edit || state == RowTable::State::Insert) {
        // The buffer's marks are already counted; afterwards the stored ones are.
        const int row = table.currentRow();
        Count(rows.counters, CountedMarks(table, row, true), -1);
        table.undoLastChange();
        if (state == RowTable::State::Edit)
            Count(rows.counters, CountedMarks(table, row, false), 1);
        return true;
    }
    // Posts that stored nothing new (a key released in the text box posts
    // its row) are passed over: each undo takes back a change that shows.
    auto change = table.lastChange();
    while (change && change->changedNothing) {
        table.undoLastChange();
        change = table.lastChange();
    }
    if (!change)
        return false;
    using Kind = RowTable::ChangeInfo::Kind;
    if (change->kind == Kind::Shifted) {
        // A second-text cell command: the texts move back and the count
        // of rows holding them is the one before the command.
        table.undoLastChange();
        rows.secondTextRows = change->note;
        return true;
    }
    const int row = change->row;
    if (change->kind != Kind::Deleted)
        Count(rows.counters, CountedMarks(table, row, false), -1);
    table.undoLastChange();
    if (change->kind != Kind::Inserted)
        Count(rows.counters, CountedMarks(table, row, false), 1);
    // The second texts go back with their rows, and so does the count of the
    // rows holding them: a row inserted at a place below the count had
    // widened it, and a deleted row noted whether it was one of them.
    if (change->kind == Kind::Inserted && row < rows.secondTextRows)
        --rows.secondTextRows;
    else if (change->kind == Kind::Deleted)
        rows.secondTextRows += change->note;
    return true;
}

} // namespace sarvo
