/*
 * Caches each table row's start and end in milliseconds and answers which row is due at a film
 * position without reading the rows. Two max trees sit over the rows: `tree_` over each row's last
 * relevant moment, and `timedTree_` over the numbers of rows with a readable end. Edits either
 * patch one row in place (`refreshRow`) or set `staleFrom_`, which `ensureFresh` later refills.
 * Every change bumps `version_`.
 */
#include "film/filmtimes.h"

#include "film/filmclock.h"
#include "subtitle/subtitlerow.h"

#include <algorithm>

namespace sarvo {

namespace {

// Padding leaves hold this value, so they never reach any `t` and never win a max.
constexpr std::int64_t kNoRow = std::numeric_limits<std::int64_t>::min();

std::int64_t LastMoment(std::int64_t start, std::int64_t end)
{
    // A row stays due while it starts after `t` (`start - 1 >= t`) or holds `t`. Start 5000, end
    // 7000 gives 7000. An empty end (0) with start 5000 gives 4999.
    return std::max(start - 1, end);
}

} // namespace

void FilmTimeTables::attach(const RowTable* table, Fps fps)
{
    table_ = table;
    fps_ = fps;
    build();
}

void FilmTimeTables::setFps(Fps fps)
{
    if (fps == fps_)
        return;
    fps_ = fps;
    // A frame-number value converts differently at a new rate, so every row is stale.
    markStaleFrom(1);
}

std::int64_t FilmTimeTables::ValueMs(QStringView value, Fps fps)
{
    return FilmPositionOfValue(value, fps).value_or(0);
}

void FilmTimeTables::build()
{
    refillFrom(1);
}

int FilmTimeTables::tableRows() const
{
    return table_ && table_->isActive() ? table_->totalRowCount() : 0;
}

void FilmTimeTables::refillFrom(int recNo)
{
    const int count = tableRows();
    recNo = std::max(recNo, 1);
    // Resizing keeps the entries before `recNo` as they were; only rows from `recNo` on are read
    // again.
    start_.resize(size_t(count));
    end_.resize(size_t(count));
    timedEnd_.resize(size_t(count));
    for (int r = recNo; r <= count; ++r)
        readRow(r);
    staleFrom_ = std::numeric_limits<int>::max();
    rebuildTree();
    ++version_;
}

void FilmTimeTables::readRow(int recNo)
{
    const int row = recNo - 1;
    start_[size_t(row)] = ValueMs(table_->valueAt(row, kKezdes), fps_);
    const std::optional<std::int64_t> end = FilmPositionOfValue(table_->valueAt(row, kBefejezes), fps_);
    end_[size_t(row)] = end.value_or(0);
    timedEnd_[size_t(row)] = end.has_value();
}

void FilmTimeTables::refreshRow(int recNo)
{
    if (tableRows() != rowCount()) {
        // The row count changed, so positions shifted and one leaf cannot be patched. For example,
        // a 10-row cache beside an 11-row table with `recNo` 12 goes stale from 11.
        markStaleFrom(std::min(recNo, rowCount() + 1));
        return;
    }
    // Rows at or past `staleFrom_` are refilled anyway.
    if (recNo < 1 || recNo > rowCount() || recNo >= staleFrom_)
        return;
    readRow(recNo);
    updateLeaf(recNo);
    ++version_;
}

void FilmTimeTables::markStaleFrom(int recNo)
{
    staleFrom_ = std::min(staleFrom_, std::max(recNo, 1));
    ++version_;
}

bool FilmTimeTables::stale() const
{
    return staleFrom_ <= rowCount() || tableRows() != rowCount();
}

void FilmTimeTables::ensureFresh()
{
    const int count = tableRows();
    if (staleFrom_ <= rowCount() || count != rowCount())
        refillFrom(std::min(staleFrom_, std::min(count, rowCount()) + 1));
}

std::int64_t FilmTimeTables::start(int recNo) const
{
    return recNo >= 1 && recNo <= rowCount() ? start_[size_t(recNo - 1)] : kPastFilmEnd;
}

std::int64_t FilmTimeTables::end(int recNo) const
{
    return recNo >= 1 && recNo <= rowCount() ? end_[size_t(recNo - 1)] : kPastFilmEnd;
}

std::int64_t FilmTimeTables::lastRowEnd() const
{
    // The root of the max tree is the highest row number whose end is timed.
    const int last = timedTree_.empty() ? 0 : timedTree_[1];
    return last > 0 ? end_[size_t(last - 1)] : 0;
}

void FilmTimeTables::rebuildTree()
{
    // Leaves are rounded up to a power of two, with at least 1. For example, 5 rows get 8 leaves
    // in a 16-entry array whose root is node 1, with the children of node n at 2n and 2n+1.
    leaves_ = 1;
    while (leaves_ < rowCount())
        leaves_ *= 2;
    tree_.assign(size_t(2 * leaves_), kNoRow);
    timedTree_.assign(size_t(2 * leaves_), 0);
    for (int i = 0; i < rowCount(); ++i) {
        tree_[size_t(leaves_ + i)] = LastMoment(start_[size_t(i)], end_[size_t(i)]);
        timedTree_[size_t(leaves_ + i)] = timedEnd_[size_t(i)] ? i + 1 : 0;
    }
    for (int node = leaves_ - 1; node >= 1; --node) {
        tree_[size_t(node)] = std::max(tree_[size_t(2 * node)], tree_[size_t(2 * node + 1)]);
        timedTree_[size_t(node)] = std::max(timedTree_[size_t(2 * node)], timedTree_[size_t(2 * node + 1)]);
    }
}

void FilmTimeTables::updateLeaf(int recNo)
{
    size_t node = size_t(leaves_ + recNo - 1);
    tree_[node] = LastMoment(start_[size_t(recNo - 1)], end_[size_t(recNo - 1)]);
    timedTree_[node] = timedEnd_[size_t(recNo - 1)] ? recNo : 0;
    // Walks up to the root. Halving node 1 gives 0, which ends the loop.
    for (node /= 2; node >= 1; node /= 2) {
        tree_[node] = std::max(tree_[2 * node], tree_[2 * node + 1]);
        timedTree_[node] = std::max(timedTree_[2 * node], timedTree_[2 * node + 1]);
    }
}

int FilmTimeTables::seek(std::int64_t t) const
{
    if (rowCount() == 0)
        return 0;
    // No earlier row is looked for once the first row starts at or after `t`.
    if (start_.front() >= t)
        return 1;
    if (tree_[1] < t)
        return 0;
    size_t node = 1;
    while (node < size_t(leaves_))
        node = tree_[2 * node] >= t ? 2 * node : 2 * node + 1;
    return int(node) - leaves_ + 1;
}

} // namespace sarvo
