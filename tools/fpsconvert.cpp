/*
 * Converts the start and end values of subtitle rows from one frame rate to another. CheckFpsRates
 * reads both rate texts through ReadRate, which reduces each fraction and refuses parts above a
 * billion, and returns either an FpsPair or an error message. ConvertFps works in two passes. The
 * first reads, rescales and checks every value of every row, keeping the results in a vector, and
 * stops with BadRow at the first bad row before anything is stored. The second writes only the
 * values whose text would change, with one storeAt per changed row. ConvertFpsValue applies the
 * same rules to a single value text.
 */
#include "tools/fpsconvert.h"

#include "editor/tablewalk.h"
#include "subtitle/storedrange.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace sarvo {

namespace {

using Status = TimingOutcome::Status;
using Wide = __int128;

// The largest numerator and denominator a rate keeps once reduced, so that
// a value times both stays inside 128 bits.
constexpr std::int64_t kMaxRatePart = 1'000'000'000;

std::optional<Fps> ReadRate(QStringView text)
{
    std::optional<Fps> rate = Fps::FromText(text);
    if (!rate)
        return std::nullopt;
    // Reducing before the limit check lets a large but reducible rate pass. For example,
    // 2000000000/2 becomes 1000000000/1 and is kept.
    const std::int64_t divisor = std::gcd(rate->num, rate->den);
    rate->num /= divisor;
    rate->den /= divisor;
    if (rate->num > kMaxRatePart || rate->den > kMaxRatePart)
        return std::nullopt;
    return rate;
}

// value / from x to, cut towards zero; value >= 0.
std::int64_t Rescale(std::int64_t value, const FpsPair& rates)
{
    // The result is value × to.num × from.den / (from.num × to.den). For example, 1000 from 25/1
    // to 24/1 gives 1000×24×1/(25×1) = 960. With value < 2^63 and each part ≤ 10^9 (under 2^30),
    // the product stays below 2^123, which fits in 128 bits.
    const Wide scaled = Wide(value) * rates.to.num * rates.from.den;
    const Wide result = scaled / (Wide(rates.from.num) * rates.to.den);
    // A result beyond the int64 range is clamped, and ConvertFpsValue then refuses it against
    // MaxStoredValue.
    return result > Wide(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                                   : std::int64_t(result);
}

std::optional<std::int64_t> ReadValue(TimeMode mode, QStringView value)
{
    return mode == TimeMode::Time ? TimeTextToMs(value) : FrameTextToNumber(value);
}

void WriteValue(TimeMode mode, std::int64_t number, QString& out)
{
    if (mode == TimeMode::Time)
        WriteTimeText(out, number);
    else
        WriteNumberText(out, number);
}

} // namespace

QStringList TargetRates(const QStringList& items, QStringView source)
{
    QStringList targets;
    // Every item equal to the source is dropped, duplicates included, and the remaining items keep
    // their order.
    for (const QString& item : items) {
        if (item != source)
            targets << item;
    }
    return targets;
}

FpsRatesCheck CheckFpsRates(QStringView from, QStringView to)
{
    FpsRatesCheck check;
    const std::optional<Fps> source = ReadRate(from);
    const std::optional<Fps> target = ReadRate(to);
    if (source && target) {
        check.rates = FpsPair{*source, *target};
        return check;
    }
    // When both rates fail, the message names the source. An empty bad text gets the "both values"
    // prompt instead of being quoted.
    const QStringView bad = source ? to : from;
    check.message = {QStringLiteral("FPS módosítás"), MessageKind::Error,
                     bad.isEmpty() ? QStringLiteral("Adja meg mindkét FPS értéket!")
                                   : QStringLiteral("Hibás FPS érték: ") + bad.toString(),
                     QStringLiteral("Nem változtattam semmit!")};
    return check;
}

std::optional<QString> ConvertFpsValue(QStringView value, TimeMode mode, const FpsPair& rates)
{
    if (value.isEmpty())
        return QString();
    const auto number = ReadValue(mode, value);
    if (!number || *number < 0)
        return std::nullopt;
    // A value of 0 is returned with its own text, not rewritten.
    if (*number == 0)
        return value.toString();
    const std::int64_t rescaled = Rescale(*number, rates);
    if (rescaled > MaxStoredValue(mode))
        return std::nullopt;
    QString text;
    WriteValue(mode, rescaled, text);
    return text;
}

TimingOutcome ConvertFps(SubtitleRows& rows, TimeMode mode, const FpsPair& rates, ProgressSink* progress)
{
    RowTable& table = rows.table;
    // An inactive table gives 0 rows, so the check loop does nothing and the outcome is Done
    // without a change.
    const int count = table.isActive() ? table.totalRowCount() : 0;
    // Every value is read and rescaled here, before any row changes: a row
    // whose new values the table or a file could not hold stops the whole
    // conversion. -1 stands for a value that stays as it is (empty or 0).
    std::vector<std::int64_t> numbers(size_t(count) * 2, -1);
    for (int row = 0; row < count; ++row) {
        RowNumbers before;
        RowNumbers after;
        for (int f = 0; f < 2; ++f) {
            const QString& value = table.valueAt(row, f == 0 ? kKezdes : kBefejezes);
            if (value.isEmpty())
                continue;
            const auto number = ReadValue(mode, value);
            if (!number || *number < 0)
                return BadRowOutcome(row + 1);
            // A 0 value stays 0 and is left out of the plan, so its slot keeps -1.
            const std::int64_t rescaled = *number > 0 ? Rescale(*number, rates) : 0;
            (f == 0 ? before.start : before.end) = *number;
            (f == 0 ? after.start : after.end) = rescaled;
            // A number that stays is kept as -2 - value: only its text can
            // tell whether it changes.
            if (*number > 0)
                numbers[size_t(row) * 2 + size_t(f)] = rescaled != *number ? rescaled : -2 - rescaled;
        }
        // No PastLimits argument is given, so the check's default applies.
        if (const RowValueFault fault = CheckRowValues(mode, before, after); fault != RowValueFault::None) {
            TimingOutcome stopped;
            stopped.status = Status::BadRow;
            stopped.message = RowValueFaultMessage(mode, fault, row + 1);
            return stopped;
        }
    }
    TimingOutcome outcome;
    outcome.status = Status::Done;
    if (!table.isActive())
        return outcome;

    WholeTableWalk walk(table);
    walk.finishOnFirst();
    const int step = ProgressStep(count);
    if (progress)
        progress->showProgress();
    RowTable::FieldValue values[2];
    QString value; // each value is written into a string the table recycles
    for (int row = 0; row < count; ++row) {
        int stored = 0;
        for (int f = 0; f < 2; ++f) {
            const std::int64_t kept = numbers[size_t(row) * 2 + size_t(f)];
            if (kept == -1)
                continue; // empty and 0 stay as they are
            // Any kept value of -2 or less is an unchanged number. For example, an unchanged 40 is
            // stored as -42 and decoded as -2 - (-42) = 40. A rescaled 0 from a positive number is
            // stored as 0 and is written.
            const bool sameNumber = kept <= -2;
            const std::int64_t rescaled = sameNumber ? -2 - kept : kept;
            const int field = f == 0 ? kKezdes : kBefejezes;
            // A new spare string is taken only after the previous one was moved into values. When
            // the text matched, the same string is overwritten by the next value.
            if (value.isNull())
                value = table.takeSpareString();
            WriteValue(mode, rescaled, value);
            if (!sameNumber || value != table.valueAt(row, field))
                values[stored++] = {field, std::move(value)};
        }
        if (stored > 0) {
            table.storeAt(row, std::span(values, size_t(stored)), true);
            ++outcome.changedRows;
        }
        // With step from ProgressStep(count), progress is (row + 1) / step, capped at 100. A step
        // of 0 sends no updates.
        if (step > 0 && progress)
            progress->setProgress(std::min((row + 1) / step, 100));
    }
    if (progress)
        progress->hideProgress();
    return outcome;
}

Message FpsConvertedMessage()
{
    // The same fixed information message every time, with no details.
    return {QStringLiteral("FPS módosítás"), MessageKind::Info, QStringLiteral("Az átváltás megtörtént!"), {}};
}

} // namespace sarvo
