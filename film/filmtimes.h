#pragma once

#include "platform/rowtable.h"
#include "subtitle/values.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace sarvo {

/// A time later than any film position: the start and end of a row that is
/// not there.
inline constexpr std::int64_t kPastFilmEnd = std::numeric_limits<std::int64_t>::max() / 4;

/// The film's time cache: the start and end of every row of the editor's
/// table in whole milliseconds, kept beside the table so that the overlay
/// timer compares the film position with numbers and never reads the rows.
///
/// Row numbers are 1-based positions among all the table's rows: the film
/// follows every row, whatever the grid's filter shows. The tables always
/// hold exactly the table's row count: a row command that adds or removes
/// rows marks the cache stale from its row on, and the next read refills that
/// part. A value is read by its shape: a time text as it stands, a frame
/// number at the film's rate; anything else (an empty value) is 0.
class FilmTimeTables {
public:
    /// The table the cache stands beside, and the film's frame rate.
    void attach(const RowTable* table, Fps fps);
    void setFps(Fps fps);
    Fps fps() const { return fps_; }

    /// Fills the whole cache from the table.
    void build();
    /// Refills from a row to the last, with the table's row count.
    void refillFrom(int recNo);
    /// Takes one row's start and end again (one row's cost).
    void refreshRow(int recNo);
    /// The rows from recNo on have moved or changed: refilled at the next
    /// read. A row number below 1 means the whole table.
    void markStaleFrom(int recNo);
    bool stale() const;
    /// Refills the stale part, if any.
    void ensureFresh();

    /// Goes up at every change of the cache, so a reader can tell that the
    /// times it took are old.
    std::uint64_t version() const { return version_; }

    /// Rows in the cache (the table's row count once fresh).
    int rowCount() const { return int(start_.size()); }
    /// Start and end of a row; kPastFilmEnd for a row that is not there.
    std::int64_t start(int recNo) const;
    std::int64_t end(int recNo) const;
    /// The end of the last row whose end names a moment; 0 without one. A
    /// row still waiting for its end (an empty value, as the last row has
    /// right after its start was taken from the film) bounds nothing.
    std::int64_t lastRowEnd() const;

    /// The row due at a position: row 1 when the position is not after the
    /// first row's start; otherwise the first row that starts after the
    /// position or holds it. 0 when the position lies after every row.
    /// Logarithmic in the row count, whatever the rows' order.
    int seek(std::int64_t t) const;

    /// The milliseconds of a start or end value at a frame rate.
    static std::int64_t ValueMs(QStringView value, Fps fps);

private:
    int tableRows() const;
    void readRow(int recNo);
    void rebuildTree();
    void updateLeaf(int recNo);

    const RowTable* table_ = nullptr;
    Fps fps_{25, 1};
    std::vector<std::int64_t> start_;
    std::vector<std::int64_t> end_;
    // A maximum tree over the latest moment each row still matters:
    // max(start - 1, end). The first row whose value reaches t is the row
    // due at t.
    std::vector<std::int64_t> tree_;
    // A maximum tree over the row numbers of the rows whose end names a
    // moment (0 for the others): its root is the last such row.
    std::vector<int> timedTree_;
    std::vector<bool> timedEnd_;
    int leaves_ = 1;
    int staleFrom_ = std::numeric_limits<int>::max();
    std::uint64_t version_ = 0;
};

} // namespace sarvo
