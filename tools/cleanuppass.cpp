#include "tools/cleanuppass.h"

#include "editor/rowcommands.h"
#include "platform/rowtablewalk.h"

#include <QSet>

#include <algorithm>
#include <optional>
#include <span>

namespace sarvo {

namespace {

// A row whose texts keep changing is given up after this many visits.
constexpr int kMaxVisitsPerRow = 1000;

// Moves a mark to its wanted state, as storing a typed text does.
void WantMark(const QString& current, bool wanted, int field, RowTable::FieldValue* values, size_t& used, int& counter)
{
    const bool marked = current == kMarkSet;
    if (wanted && !marked) {
        values[used++] = {field, kMarkSet};
        ++counter;
    } else if (!wanted && !current.isEmpty()) {
        values[used++] = {field, QString()};
        if (marked)
            counter = std::max(0, counter - 1);
    }
}

// The visited row of the table: a stored index among all rows.
class TableRow final : public VisitedRow {
public:
    TableRow(SubtitleRows& rows, int row) : rows_(rows), row_(row) {}

    // The text goes into the table once, when the visit ends: a visit that
    // makes many changes to its row is one step of the change log.
    void storeText(const QString& text) override { pending_ = StoredRowText(rows_, text); }
    void storeTextAsIs(const QString& text) override { pending_ = text; }
    void flush()
    {
        if (pending_)
            StoreRowTextAt(rows_, row_, *pending_);
        pending_.reset();
    }

    QString start() const override { return rows_.table.valueAt(row_, kKezdes); }
    QString end() const override { return rows_.table.valueAt(row_, kBefejezes); }

    void deleteRow() override
    {
        pending_.reset();
        // The pass walks with the filter lifted: the stored row is its record.
        rows_.table.moveTo(row_ + 1);
        DeleteCurrentRow(rows_);
    }

private:
    SubtitleRows& rows_;
    int row_;
    std::optional<QString> pending_;
};

} // namespace

void StoreRowTextAt(SubtitleRows& rows, int row, const QString& text)
{
    RowTable& table = rows.table;
    if (row < 0 || row >= table.totalRowCount())
        return;
    const TextMarks marks = MarksOfText(text, rows.letterThreshold);
    RowTable::FieldValue values[3] = {{kSzoveg, text}, {}, {}};
    size_t used = 1;
    WantMark(table.valueAt(row, kBetu38), marks.longLine, kBetu38, values, used, rows.counters.longLineRows);
    WantMark(table.valueAt(row, kSor3), marks.threeLines, kSor3, values, used, rows.counters.threeLineRows);
    table.storeAt(row, std::span(values, used), true);
}

int RunCleanupPass(SubtitleRows& rows, ChangeList& list, Revisit revisit, const RowVisitor& visit, PassEnd end,
                   bool keepList)
{
    RowTable& table = rows.table;
    ChangeList::Fill fill(list);
    if (!keepList)
        list.clear();
    CleanupRun run(list);
    if (!table.isActive())
        return 0;
    // Every row, also those the grid's filter hides; the walk then leaves
    // the cursor on the row that was current (or at its place), or on the
    // first row.
    WholeTableWalk walk(table);
    if (end == PassEnd::FirstRow)
        walk.finishOnFirst();

    int row = 0;
    int visits = 0;
    QSet<QString> seen;
    while (row < table.totalRowCount()) {
        const QString before = table.valueAt(row, kSzoveg);
        QString text = before;
        TableRow visited(rows, row);
        run.row = &visited;
        run.recNo = row + 1;
        run.changed = false;
        run.deleted = false;
        visit(text, run);
        visited.flush();
        run.row = nullptr;

        bool again = false;
        if (run.deleted) {
            again = true; // the next row has moved into this place
            seen.clear();
            visits = 0;
        } else if (revisit == Revisit::WhileChanged && run.changed) {
            const QString& after = table.valueAt(row, kSzoveg);
            if (after != before && ++visits < kMaxVisitsPerRow) {
                seen.insert(before);
                again = !seen.contains(after);
            }
        }
        if (!again) {
            seen.clear();
            visits = 0;
            ++row;
        }
    }
    return run.count;
}

QString CleanupSummary(int count)
{
    if (count == 0)
        return QStringLiteral("Nem találtam módosítani való sort!");
    return QStringLiteral("Ennyit találtam: %1\nTovábbi információt a \"Lista\" gomb alatt találsz!").arg(count);
}

} // namespace sarvo
