/*
 * Checks, and optionally repairs, the time line of a time-notation subtitle in one pass over the
 * rows. CheckOverlaps lets an OverlapRun read every start and end as milliseconds before anything
 * changes. The run then walks the timed rows, comparing each start with the previous timed row's
 * end, and stores the changed rows into the table only after the walk. The run keeps its new
 * values in its own vectors and fills the OverlapOutcome counters and entries as it goes.
 * AppendOverlapLines, SummarizeOverlaps and StatisticsText turn an outcome into list lines and
 * message texts.
 */
#include "tools/overlap.h"

#include "editor/tablewalk.h"
#include "editor/timingswitch.h"
#include "subtitle/storedrange.h"

#include <algorithm>

namespace sarvo {

namespace {

using Kind = OverlapEntry::Kind;
using Status = OverlapOutcome::Status;

// Half a second in milliseconds: the target length of a lengthening and the upper bound of the
// short-duration statistics.
constexpr std::int64_t kHalfSecond = 500;
// The statistics boundary: durations below it go to under025, durations above it and below
// kHalfSecond go to under05, so exactly 249 ms lands in neither.
constexpr std::int64_t kQuarterMark = 249;

// The walk over the rows: the values in milliseconds and, for the values it
// changed, their new texts.
class OverlapRun {
public:
    OverlapRun(const RowTable& table, const OverlapOptions& options, OverlapOutcome& outcome)
        : table_(table), options_(options), out_(outcome), count_(table.totalRowCount())
    {
    }

    // Reads every value; false (with the outcome set) when one cannot be read.
    bool Read()
    {
        start_.resize(size_t(count_));
        end_.resize(size_t(count_));
        timed_.resize(size_t(count_));
        for (int row = 0; row < count_; ++row) {
            const QString& startText = table_.valueAt(row, kKezdes);
            const QString& endText = table_.valueAt(row, kBefejezes);
            // A row without a start or an end is not on the time line: it is
            // passed over, and the next row is compared with the last row
            // that has times.
            timed_[size_t(row)] = !startText.isEmpty() && !endText.isEmpty();
            // The parse also runs for rows without times, so a value that cannot be read in any
            // row stops the whole check before anything is changed; the message names that row
            // 1-based.
            const auto start = TimeTextToMs(startText);
            const auto end = TimeTextToMs(endText);
            if (!start || !end) {
                out_.status = Status::BadRow;
                out_.message = BadRowMessage(row + 1);
                return false;
            }
            start_[size_t(row)] = *start;
            end_[size_t(row)] = *end;
        }
        // The values from before the run are kept apart because start_ and end_ change as rows are
        // repaired, while Takes passes the row's first values to CheckRowValues.
        originalStart_ = start_;
        originalEnd_ = end_;
        newStart_.resize(size_t(count_));
        newEnd_.resize(size_t(count_));
        changedStart_.assign(size_t(count_), false);
        changedEnd_.assign(size_t(count_), false);
        return true;
    }

    void Walk(ProgressSink* progress)
    {
        // With no timed row there is nothing to compare, and no statistics are taken.
        const int first = NextTimed(0);
        if (first >= count_)
            return;
        const int step = ProgressStep(count_);
        // The first timed row has no predecessor, so its statistics and any lengthening are taken
        // here, before the loop starts at the next row.
        if (options_.statistics)
            CheckShortDuration(first);
        std::int64_t prevEnd = end_[size_t(first)];
        int prev = first;
        for (int row = first + 1; row < count_; ++row) {
            if (step > 0 && progress)
                progress->setProgress(std::min((row + 1) / step, 100));
            if (!timed_[size_t(row)])
                continue;
            prev_ = prev;
            const std::int64_t s = start_[size_t(row)];
            const std::int64_t e = end_[size_t(row)];
            // This may lengthen the current row and move the next timed row's start. s and e were
            // read before this call, while prevEnd below takes the row's end as it now stands.
            if (options_.statistics)
                CheckShortDuration(row);
            // Example: a previous end of 10000 with a start of 10000 is a touch and is repaired to
            // 10001. A start of 9500 with an end of 12000 starts before it and is also repaired to
            // 10001. Repairs of both kinds count in overlaps.
            if (s == prevEnd) {
                if (out_.repair)
                    Repair(row, s + 1);
                else if (options_.onlyErrors)
                    ++out_.overlaps;
                else
                    Log(Kind::Touch, row, out_.overlaps);
            } else if (s < prevEnd && e > s) {
                if (out_.repair)
                    Repair(row, prevEnd + 1);
                else
                    Log(Kind::LowerStart, row, out_.lowerStarts);
            } else if (s > prevEnd && e < s) {
                // A start after the row's own end counts in overlaps in both modes and is left
                // unchanged. A row that starts before the previous end but does not end after its
                // own start matches none of the three branches and gets no entry.
                ++out_.overlaps;
                out_.entries.push_back({Kind::StartAfterEnd, row, {}, {}, StartText(row), EndText(row), false});
            }
            prevEnd = end_[size_t(row)];
            prev = row;
        }
    }

    // Stores each changed row in one step.
    void Store(RowTable& table) const
    {
        // There are at most two fields per row, so the array is fixed. A row with both values
        // changed is stored in one storeAt call, and unchanged rows are not stored.
        RowTable::FieldValue values[2];
        for (int row = 0; row < count_; ++row) {
            int stored = 0;
            if (changedStart_[size_t(row)])
                values[stored++] = {kKezdes, newStart_[size_t(row)]};
            if (changedEnd_[size_t(row)])
                values[stored++] = {kBefejezes, newEnd_[size_t(row)]};
            if (stored > 0)
                table.storeAt(row, std::span(values, size_t(stored)), true);
        }
    }

private:
    // The first row with times from `row` on; count_ when there is none.
    int NextTimed(int row) const
    {
        while (row < count_ && !timed_[size_t(row)])
            ++row;
        return row;
    }

    QString StartText(int row) const
    {
        // An entry shows the run's new text for a value already changed, otherwise the table's
        // stored text.
        return changedStart_[size_t(row)] ? newStart_[size_t(row)] : table_.valueAt(row, kKezdes);
    }
    QString EndText(int row) const
    {
        return changedEnd_[size_t(row)] ? newEnd_[size_t(row)] : table_.valueAt(row, kBefejezes);
    }

    // A row's values before this run changed it.
    RowNumbers Original(int row) const { return {originalStart_[size_t(row)], originalEnd_[size_t(row)]}; }

    // Whether a row can take a new start and end; the fault otherwise.
    RowValueFault Takes(int row, std::int64_t start, std::int64_t end) const
    {
        return CheckRowValues(TimeMode::Time, Original(row), {start, end});
    }

    void SetStart(int row, std::int64_t ms)
    {
        // The millisecond value changes along with the text, so later comparisons and checks in
        // the same walk see the new start.
        start_[size_t(row)] = ms;
        newStart_[size_t(row)] = MsToTimeText(ms);
        changedStart_[size_t(row)] = true;
        out_.changed = true;
    }
    void SetEnd(int row, std::int64_t ms)
    {
        end_[size_t(row)] = ms;
        newEnd_[size_t(row)] = MsToTimeText(ms);
        changedEnd_[size_t(row)] = true;
        out_.changed = true;
    }

    // An entry of this row and the previous one with times, counted in
    // counter.
    void Log(Kind kind, int row, int& counter)
    {
        // The previous row's texts come through prev_, so a previous row already repaired or
        // lengthened is shown with its new values.
        ++counter;
        out_.entries.push_back(
            {kind, row, StartText(prev_), EndText(prev_), StartText(row), EndText(row), false, prev_});
    }

    void Repair(int row, std::int64_t start)
    {
        // A row that cannot take its new start stays as it is, listed.
        if (const RowValueFault fault = Takes(row, start, end_[size_t(row)]); fault != RowValueFault::None) {
            // The fault goes on the entry just pushed; FaultReason later turns it into the list's
            // explanation.
            Log(Kind::NotRepaired, row, out_.notRepaired);
            out_.entries.back().fault = fault;
            return;
        }
        SetStart(row, start);
        Log(Kind::Repair, row, out_.overlaps);
        // This is set when the moved start lies past the row's own end, and the list then adds the
        // start-after-end line to the repair.
        out_.entries.back().repairPassedEnd = start_[size_t(row)] > end_[size_t(row)];
    }

    // Statistics of a row's duration and, when asked for, its lengthening
    // to 0.5 s (which may move the next row's start), in either mode.
    void CheckShortDuration(int row)
    {
        const std::int64_t s = start_[size_t(row)];
        std::int64_t d = end_[size_t(row)] - s;
        // Without halfSecond, next is count_, which skips the lengthening; the last timed row is
        // never lengthened either, because it has no next row.
        const int next = options_.halfSecond ? NextTimed(row + 1) : count_;
        if (d > 0 && d < kHalfSecond && next < count_) {
            const std::int64_t newEnd = s + kHalfSecond;
            const std::int64_t nextStart = start_[size_t(next)];
            // The next row's start moves after the new end when it would
            // not be later than it.
            const std::int64_t newNextStart = newEnd == nextStart ? nextStart + 1 : std::max(nextStart, newEnd + 1);
            // The row itself is checked first. The next row is checked only when the row passes
            // and the next start really moves, and nextFault records that the fault is the next
            // row's.
            RowValueFault fault = Takes(row, s, newEnd);
            bool nextFault = false;
            if (fault == RowValueFault::None && newNextStart != nextStart) {
                fault = Takes(next, newNextStart, end_[size_t(next)]);
                nextFault = fault != RowValueFault::None;
            }
            if (fault != RowValueFault::None) {
                // Both rows stay as they are, listed.
                ++out_.notRepaired;
                OverlapEntry entry{Kind::NotLengthened, row, {}, {}, StartText(row), EndText(row), false};
                if (nextFault) {
                    entry.before1 = StartText(next);
                    entry.before2 = EndText(next);
                    // previousRow stays -1 when the fault is the row's own, which tells
                    // AppendOverlapLines not to print the next row.
                    entry.previousRow = next;
                }
                entry.fault = fault;
                out_.entries.push_back(std::move(entry));
            } else {
                // The old texts are taken before the changes, so the entry shows both before and
                // after.
                QString oldStart = StartText(row);
                QString oldEnd = EndText(row);
                if (newNextStart != nextStart)
                    SetStart(next, newNextStart);
                SetEnd(row, newEnd);
                // The statistics below count the new duration: 500 ms is not below kHalfSecond, so
                // a lengthened row falls into no bucket.
                d = newEnd - s;
                ++out_.lengthened;
                out_.entries.push_back({Kind::HalfSecond, row, std::move(oldStart), std::move(oldEnd), StartText(row),
                                        EndText(row), false});
            }
        }
        OverlapStatistics& stats = out_.statistics;
        if (d <= 0)
            ++stats.under0;
        else if (d < kQuarterMark)
            ++stats.under025;
        else if (d > kQuarterMark && d < kHalfSecond)
            ++stats.under05;
    }

    const RowTable& table_;
    const OverlapOptions& options_;
    OverlapOutcome& out_;
    const int count_;
    std::vector<std::int64_t> start_, end_;
    std::vector<bool> timed_;
    int prev_ = 0; // the last row with times before the one being checked
    std::vector<QString> newStart_, newEnd_;
    std::vector<bool> changedStart_, changedEnd_;
    std::vector<std::int64_t> originalStart_, originalEnd_; // the values before the run
};

// One line built in one buffer: the list can hold several hundred thousand.
QString RowLine(int recNo, const QString& start, const QString& end)
{
    static const QString kNumber = QStringLiteral("Sor száma: ");
    static const QString kValue = QStringLiteral("      Érték: ");
    static const QString kArrow = QStringLiteral("-->");
    char16_t digits[12];
    qsizetype count = 0;
    // Digits are produced backwards into a buffer wide enough for any 32-bit unsigned value; the
    // count == 0 test lets 0 print as "0", and a negative number prints as 0. Example: 305 fills
    // "5", "0", "3", which are appended in reverse as "305".
    for (unsigned value = unsigned(std::max(recNo, 0)); count == 0 || value > 0; value /= 10)
        digits[count++] = char16_t(u'0' + value % 10);
    QString line;
    // Reserving the exact length lets the appends below fill one buffer.
    line.reserve(kNumber.size() + count + kValue.size() + start.size() + kArrow.size() + end.size());
    line += kNumber;
    while (count > 0)
        line += QChar(digits[--count]);
    line += kValue;
    line += start;
    line += kArrow;
    line += end;
    return line;
}

// Why a row could not take a repair, for the line after the rows it names:
// of the row itself, or of the next row.
QString FaultReason(RowValueFault fault, bool nextRow)
{
    // The wording differs between the row's own fault and the next row's; every fault other than
    // EndBeforeStart is given the stored-range text.
    const QString whose = nextRow ? QStringLiteral("a következő sor ") : QStringLiteral("a ");
    if (fault == RowValueFault::EndBeforeStart)
        return whose + QStringLiteral("befejező értéke kisebb lenne, mint a kezdő értéke!");
    return (nextRow ? whose : QStringLiteral("az ")) + QStringLiteral("értéke kívül esne ezen: ")
           + StoredRangeText(TimeMode::Time) + u'!';
}

QString StartAfterEndLine(int recNo)
{
    return QStringLiteral("A ") + QString::number(recNo)
           + QStringLiteral(". sor kezdő értéke nagyobb, mint a befejező értéke!");
}

} // namespace

OverlapOutcome CheckOverlaps(SubtitleRows& rows, TimeMode mode, const OverlapOptions& options, ProgressSink* progress)
{
    OverlapOutcome outcome;
    outcome.repair = options.repair;
    outcome.statisticsTaken = options.statistics;
    // Frame notation is refused with an informational message before the table is touched.
    if (mode != TimeMode::Time) {
        outcome.status = Status::NotTime;
        outcome.message = {QStringLiteral("Felhívás"), MessageKind::Info,
                           QStringLiteral("Az átfedés vizsgálata csak Time beosztásban működik!"),
                           QStringLiteral("Nem változtattam semmit!")};
        return outcome;
    }
    RowTable& table = rows.table;
    // An inactive table gives a Done outcome with no entries and no counts.
    if (!table.isActive())
        return outcome;
    OverlapRun run(table, options, outcome);
    // Read has already set BadRow and its message, and the table is unchanged.
    if (!run.Read())
        return outcome;

    WholeTableWalk walk(table);
    walk.finishOnFirst();
    if (progress)
        progress->showProgress();
    // The walk changes only the run's vectors; Store writes them to the table after the whole
    // walk.
    run.Walk(progress);
    run.Store(table);
    if (progress)
        progress->hideProgress();
    return outcome;
}

void AppendOverlapLines(const OverlapOutcome& outcome, QStringList& lines)
{
    // Most entries give about four lines (the empty line, two row lines and the kind's line), so
    // this reserve limits regrowth.
    lines.reserve(lines.size() + qsizetype(outcome.entries.size()) * 4);
    for (const OverlapEntry& entry : outcome.entries) {
        const int recNo = entry.row + 1;
        lines << QString();
        switch (entry.kind) {
        case Kind::Touch:
        case Kind::Repair:
        case Kind::LowerStart:
        case Kind::NotRepaired:
            // The previous timed row's line comes first, then the checked row's line, then the
            // line naming the kind.
            lines << RowLine(entry.previousRow + 1, entry.before1, entry.before2)
                  << RowLine(recNo, entry.start, entry.end);
            if (entry.kind == Kind::Touch)
                lines << QStringLiteral("Átfedés");
            else if (entry.kind == Kind::Repair)
                lines << QStringLiteral("Javítás");
            else if (entry.kind == Kind::NotRepaired)
                lines << QStringLiteral("Nem javítottam: ") + FaultReason(entry.fault, false);
            else
                lines << QStringLiteral("A ") + QString::number(recNo)
                             + QStringLiteral(". sor kezdő értéke kisebb, mint az ")
                             + QString::number(entry.previousRow + 1) + QStringLiteral(". sor befejező értéke!");
            if (entry.repairPassedEnd)
                lines << StartAfterEndLine(recNo);
            break;
        case Kind::StartAfterEnd:
            lines << RowLine(recNo, entry.start, entry.end) << StartAfterEndLine(recNo);
            break;
        case Kind::HalfSecond:
            lines << QStringLiteral("Sor száma: ") + QString::number(recNo)
                  << QStringLiteral("Miről:  Érték: ") + entry.before1 + QStringLiteral("-->") + entry.before2
                  << QStringLiteral("Mire:   Érték: ") + entry.start + QStringLiteral("-->") + entry.end
                  << QStringLiteral("0,5 mp-re állítás");
            break;
        case Kind::NotLengthened:
            lines << RowLine(recNo, entry.start, entry.end);
            // The next row is printed only when its own fault blocked the lengthening.
            if (entry.previousRow >= 0)
                lines << RowLine(entry.previousRow + 1, entry.before1, entry.before2);
            lines << QStringLiteral("Nem állítottam 0,5 mp-re: ") + FaultReason(entry.fault, entry.previousRow >= 0);
            break;
        }
    }
}

OverlapSummary SummarizeOverlaps(const OverlapOutcome& outcome)
{
    const QString more = QStringLiteral("További információt a \"Lista\" gomb alatt találsz!");
    const QString crlf = QStringLiteral("\r\n");
    // Rows left as they were: the list names them.
    const QString notRepaired = outcome.notRepaired > 0 ? QStringLiteral("Ennyi sort nem tudtam javítani: ")
                                                              + QString::number(outcome.notRepaired) + crlf
                                                        : QString();
    // In check-only mode the text shows overlaps/lowerStarts, for example "3/1". In repair mode
    // overlaps counts the repairs together with rows starting after their end, and lengthened rows
    // appear only as a sub-line.
    if (outcome.overlaps > 0 || outcome.lowerStarts > 0) {
        if (!outcome.repair)
            return {QStringLiteral("Ennyi átfedést/hibát találtam összesen: ") + QString::number(outcome.overlaps)
                        + u'/' + QString::number(outcome.lowerStarts) + crlf + notRepaired + more,
                    true};
        QString text = QStringLiteral("Ennyi átfedést javítottam ki: ") + QString::number(outcome.overlaps) + crlf;
        if (outcome.lengthened > 0)
            text += QStringLiteral("Ebből ennyi 0,5mp-es változtatás: ") + QString::number(outcome.lengthened) + crlf;
        return {text + notRepaired + more, true};
    }
    // Without overlaps, the text reports lengthened rows and rows left unrepaired. The list stays
    // disabled only when overlaps, lowerStarts, lengthened and notRepaired are all 0.
    const QString lengthened =
        QStringLiteral("Ennyi 0,5 mp alatti időt javítottam: ") + QString::number(outcome.lengthened);
    if (outcome.notRepaired > 0)
        return {(outcome.lengthened > 0 ? lengthened + crlf : QString()) + notRepaired + more, true};
    if (outcome.lengthened > 0)
        return {lengthened, true};
    return {QStringLiteral("Nem találtam átfedést/hibát!"), false};
}

QString StatisticsText(const OverlapStatistics& statistics)
{
    // Three CRLF-separated lines, in the order under0, under025, under05.
    return QStringLiteral("0 mp alatt: ") + QString::number(statistics.under0) + QStringLiteral("\r\n0 - 0.249 mp: ")
           + QString::number(statistics.under025) + QStringLiteral("\r\n0.250 - 0.499 mp: ")
           + QString::number(statistics.under05);
}

} // namespace sarvo
