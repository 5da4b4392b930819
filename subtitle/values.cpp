/*
 * Converts between hh:mm:ss,mmm time texts, whole milliseconds, seconds and frame numbers, with
 * frame rates held as exact num/den fractions. Frame arithmetic runs in 128-bit Wide values, using
 * floor or ceiling division, and saturates back to int64. Time texts for 0 up to 100 hours are
 * written by WriteShortTimeText straight into a 12-character buffer; MsToTimeText and
 * WriteTimeText both use it and fall back to a digit loop for longer hours. Parsing reads digits
 * at the fixed kDigitPositions.
 */
#include "subtitle/values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace sarvo {

namespace {

using Wide = __int128;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Frame rates longer than this many digits are refused so that every
// intermediate product stays far inside 128 bits.
constexpr int kMaxFpsDigits = 18;
// Longest frame number read; 18 digits always fit in 64 bits.
constexpr int kMaxFrameDigits = 18;
// Seconds above this are written as this many (the milliseconds must fit in
// 64 bits); such times never occur in a subtitle.
constexpr double kMaxSeconds = 9.0e15;

// Only '0' to '9' count as digits, so digitOf always yields 0 to 9, unlike a general Unicode digit
// test.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
int digitOf(QChar c)
{
    return c.unicode() - u'0';
}

// Clamps a 128-bit result into int64: anything above the int64 maximum becomes that maximum,
// anything below the minimum becomes the minimum.
std::int64_t saturate(Wide v)
{
    if (v > Wide(kInt64Max))
        return kInt64Max;
    if (v < Wide(kInt64Min))
        return kInt64Min;
    return std::int64_t(v);
}

// Division rounding toward minus infinity; d > 0.
Wide floorDiv(Wide n, Wide d)
{
    Wide q = n / d;
    // Integer division truncates toward zero: -7 / 2 gives -3 with remainder -1, and the decrement
    // turns it into -4.
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// Division rounding toward plus infinity; d > 0.
Wide ceilDiv(Wide n, Wide d)
{
    Wide q = n / d;
    // 7 / 2 gives 3 with remainder 1, so the result becomes 4; negative quotients are already
    // rounded up by truncation.
    if (n % d != 0 && n > 0)
        ++q;
    return q;
}

// Every conversion below tests this first and answers 0 or nullopt for a rate with a non-positive
// part.
bool validFps(Fps fps)
{
    return fps.num > 0 && fps.den > 0;
}

// Digit positions of hh:mm:ss,mmm.
constexpr std::array<int, 9> kDigitPositions = {0, 1, 3, 4, 6, 7, 9, 10, 11};

} // namespace

QString TimeModeText(TimeMode mode)
{
    return mode == TimeMode::Time ? QStringLiteral("Time") : QStringLiteral("Frame");
}

// Matching is exact and case-sensitive, so "time" gives nullopt.
std::optional<TimeMode> TimeModeFromText(QStringView text)
{
    if (text == u"Time")
        return TimeMode::Time;
    if (text == u"Frame")
        return TimeMode::Frame;
    return std::nullopt;
}

ValueEditShape ValueEditShapeFor(TimeMode mode)
{
    if (mode == TimeMode::Time)
        return {12, QStringLiteral("00:00:00,000")};
    return {6, QStringLiteral("0")};
}

bool IsTimeTextShape(QStringView text)
{
    // The length test runs before any indexing, so positions 0 to 11 are always valid below.
    if (text.size() != 12)
        return false;
    if (text[2] != u':' || text[5] != u':' || text[8] != u',')
        return false;
    for (int i : kDigitPositions) {
        if (!isAsciiDigit(text[i]))
            return false;
    }
    return true;
}

std::optional<std::int64_t> TimeTextToMs(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() != 12)
        return std::nullopt;
    for (int i : kDigitPositions) {
        if (!isAsciiDigit(text[i]))
            return std::nullopt;
    }
    auto two = [&](int i) { return std::int64_t(10 * digitOf(text[i]) + digitOf(text[i + 1])); };
    const std::int64_t hours = two(0);
    const std::int64_t minutes = two(3);
    const std::int64_t seconds = two(6);
    const std::int64_t millis = 100 * digitOf(text[9]) + 10 * digitOf(text[10]) + digitOf(text[11]);
    // "01:10:34,567" gives 3'600'000 + 600'000 + 34'000 + 567 = 4'234'567. Fields are not
    // range-checked, so "00:99:00,000" counts 99 minutes.
    return hours * 3'600'000 + minutes * 60'000 + seconds * 1000 + millis;
}

std::optional<double> TimeTextToSeconds(QStringView text)
{
    const auto ms = TimeTextToMs(text);
    if (!ms)
        return std::nullopt;
    return double(*ms) / 1000.0;
}

void AssignText(QString& to, QStringView from)
{
    // Resizing only on a size change keeps the buffer; data() below detaches a shared string
    // before it is written.
    if (to.size() != from.size())
        to.resize(from.size());
    std::copy_n(from.utf16(), from.size(), reinterpret_cast<char16_t*>(to.data()));
}

namespace {

// 100 hours is 360'000'000 ms; below this the hour count fits the two fixed digits.
constexpr std::int64_t kTwoDigitHoursMs = 100 * std::int64_t(3'600'000);

// hh:mm:ss,mmm of 0 .. 99:59:59,999 (every film) into its 12 characters.
void WriteShortTimeText(char16_t* put, std::int64_t ms)
{
    const auto pair = [put](int at, std::int64_t v) {
        put[at] = char16_t(u'0' + v / 10);
        put[at + 1] = char16_t(u'0' + v % 10);
    };
    pair(0, ms / 3'600'000);
    put[2] = u':';
    pair(3, ms / 60'000 % 60);
    put[5] = u':';
    pair(6, ms / 1000 % 60);
    put[8] = u',';
    // The hundreds digit is written alone, then pair(10, …) writes tens and units: 4'234'567 gives
    // 567, so "5" then "67".
    put[9] = char16_t(u'0' + ms % 1000 / 100);
    pair(10, ms % 100);
}

} // namespace

QString MsToTimeText(std::int64_t ms)
{
    // Negative values and values of 100 hours or more go to WriteTimeText, which clamps negatives
    // and writes long hours.
    if (ms >= 0 && ms < kTwoDigitHoursMs) {
        QString text(12, Qt::Uninitialized);
        WriteShortTimeText(reinterpret_cast<char16_t*>(text.data()), ms);
        return text;
    }
    QString text;
    WriteTimeText(text, ms);
    return text;
}

void WriteTimeText(QString& out, std::int64_t ms)
{
    if (ms < 0)
        ms = 0;
    // Written digit by digit: the joins, shifts and conversions call this
    // for every row.
    if (ms < kTwoDigitHoursMs) {
        out.resize(12);
        WriteShortTimeText(reinterpret_cast<char16_t*>(out.data()), ms);
        return;
    }
    char16_t text[32];
    int at = 0;
    char16_t hours[20];
    int n = 0;
    // Hour digits are collected least significant first and reversed below; 123 hours gives "123".
    // The int64 hour count has at most 13 digits, so 13 + 10 characters fit in text.
    for (std::int64_t h = ms / 3'600'000; h > 0 || n < 2; h /= 10)
        hours[n++] = char16_t(u'0' + h % 10);
    while (n > 0)
        text[at++] = hours[--n];
    const auto two = [&](std::int64_t v) {
        text[at++] = char16_t(u'0' + v / 10);
        text[at++] = char16_t(u'0' + v % 10);
    };
    text[at++] = u':';
    two(ms / 60'000 % 60);
    text[at++] = u':';
    two(ms / 1000 % 60);
    text[at++] = u',';
    text[at++] = char16_t(u'0' + ms % 1000 / 100);
    two(ms % 100);
    out.resize(at);
    std::copy_n(text, at, reinterpret_cast<char16_t*>(out.data()));
}

QString SecondsToTimeText(double seconds)
{
    // NaN fails every comparison, so this single test also catches it.
    if (!(seconds > 0)) // negative, zero and NaN
        return MsToTimeText(0);
    if (seconds > kMaxSeconds)
        seconds = kMaxSeconds;

    // 15 significant digits, d.dddddddddddddde±x; whole seconds and the
    // milliseconds are both taken from these digits.
    char buf[64];
    // Precision 14 in scientific form gives one digit before the point plus 14 after, 15
    // significant digits; a failed conversion yields zero time.
    const auto res = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::scientific, 14);
    if (res.ec != std::errc())
        return MsToTimeText(0);
    std::array<int, 15> digits{};
    int count = 0;
    const char* p = buf;
    // The '.' is skipped; digits are gathered until the 'e' that starts the exponent.
    for (; p != res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < 15)
            digits[size_t(count++)] = *p - '0';
    }
    int exponent = 0;
    if (p != res.ptr) {
        ++p; // 'e'
        if (*p == '+')
            ++p;
        // from_chars reads a leading '-' itself, so only '+' is stepped over.
        std::from_chars(p, res.ptr, exponent);
    }

    // Digit k (0-based) stands for 10^(exponent - k).
    auto digitFor = [&](int power) {
        // 0.5 is written "5.00000000000000e-01": exponent -1, so the whole-seconds loop does not
        // run and digitFor(-1) takes digit 0, giving 500 ms.
        const int k = exponent - power;
        return k >= 0 && k < count ? digits[size_t(k)] : 0;
    };
    std::int64_t whole = 0;
    for (int power = exponent; power >= 0; --power)
        whole = whole * 10 + digitFor(power);
    const std::int64_t millis = 100 * digitFor(-1) + 10 * digitFor(-2) + digitFor(-3);
    return MsToTimeText(whole * 1000 + millis);
}

std::optional<Fps> Fps::FromText(QStringView text)
{
    std::int64_t num = 0;
    std::int64_t den = 1;
    int digitsBefore = 0;
    int digitsAfter = 0;
    bool separator = false;
    for (QChar c : text) {
        if (isAsciiDigit(c)) {
            // The limit is checked before each digit is added, so num stays below 10^18 and den at
            // most 10^17.
            if (digitsBefore + digitsAfter == kMaxFpsDigits)
                return std::nullopt;
            num = num * 10 + digitOf(c);
            if (separator) {
                den *= 10;
                ++digitsAfter;
            } else {
                ++digitsBefore;
            }
        } else if ((c == u',' || c == u'.') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    // "25," (no digits after), ",5" (none before), the empty text and "0,0" (zero rate) are all
    // refused.
    if (digitsBefore == 0 || (separator && digitsAfter == 0) || num == 0)
        return std::nullopt;
    return Fps{num, den};
}

QString Fps::toText() const
{
    if (num < 0 || den <= 0)
        return QString();
    QString out = QString::number(num / den);
    // rest is Wide so that rest * 10 in the loop cannot overflow even when den is near the int64
    // maximum.
    Wide rest = num % den;
    if (rest == 0)
        return out;
    // Exact when the fraction has a finite decimal form; others are cut at
    // 15 significant digits.
    std::int64_t reduced = den / std::gcd(num, den);
    int twos = 0;
    int fives = 0;
    // Once the 2s and 5s are removed, a remainder of 1 means the decimals end after max(twos,
    // fives) digits. 23976/1000 reduces by gcd 8 to 125, giving three fives and the result
    // "23,976".
    for (; reduced % 2 == 0; reduced /= 2)
        ++twos;
    for (; reduced % 5 == 0; reduced /= 5)
        ++fives;
    // A non-terminating fraction gets 15 digits minus the integer part's length; a leading 0 is
    // not significant, so 1/3 gets all 15.
    const int room = reduced == 1 ? std::max(twos, fives) : 15 - (num / den == 0 ? 0 : int(out.size()));
    QString decimals;
    for (int i = 0; i < room && rest != 0; ++i) {
        rest *= 10;
        decimals += QChar(u'0' + int(rest / den));
        rest %= den;
    }
    // A cut expansion can end in zeros; they are dropped, along with the comma if nothing remains.
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        out += u',' + decimals;
    return out;
}

bool operator==(const Fps& a, const Fps& b)
{
    // Cross-multiplying in 128 bits compares 25/1 and 250/10 as 250 == 250 without overflow.
    return Wide(a.num) * b.den == Wide(b.num) * a.den;
}

std::int64_t MsToFrame(std::int64_t ms, Fps fps)
{
    if (!validFps(fps))
        return 0;
    // 1001 ms at 30000/1001 gives 1001 * 30000 / (1001 * 1000) = 30. Negative times round down, so
    // -1 ms at 25 is frame -1.
    return saturate(floorDiv(Wide(ms) * fps.num, Wide(fps.den) * 1000));
}

std::int64_t FrameToMs(std::int64_t frame, Fps fps)
{
    if (!validFps(fps))
        return 0;
    // ceil(frame x den x 1000 / num), split so that no product leaves 128 bits.
    const Wide scaled = Wide(frame) * fps.den;
    const Wide whole = floorDiv(scaled, fps.num);
    const Wide rest = scaled - whole * fps.num; // 0 <= rest < num
    // whole * 1000 could leave 128 bits when frame * den is huge, so the bounds are tested before
    // multiplying.
    if (whole > Wide(kInt64Max) / 1000)
        return kInt64Max;
    if (whole < Wide(kInt64Min) / 1000)
        return kInt64Min;
    // Frame 1 at 30000/1001: scaled 1001, whole 0, rest 1001, ceil(1'001'000 / 30000) = 34 ms.
    return saturate(whole * 1000 + ceilDiv(rest * 1000, fps.num));
}

std::optional<QString> TimeTextToFrameText(QStringView text, Fps fps)
{
    if (!validFps(fps))
        return std::nullopt;
    const auto ms = TimeTextToMs(text);
    if (!ms)
        return std::nullopt;
    // TimeTextToMs never returns a negative value, so the frame text never carries a minus sign.
    return QString::number(MsToFrame(*ms, fps));
}

std::optional<QString> FrameTextToTimeText(QStringView frameText, Fps fps)
{
    if (!validFps(fps))
        return std::nullopt;
    const auto frame = FrameTextToNumber(frameText);
    if (!frame)
        return std::nullopt;
    return MsToTimeText(FrameToMs(*frame, fps));
}

std::optional<std::pair<QString, QString>> ShiftRowTimes(QStringView start, QStringView end, std::int64_t shiftMs)
{
    const auto startMs = TimeTextToMs(start);
    const auto endMs = TimeTextToMs(end);
    if (!startMs || !endMs)
        return std::nullopt;
    auto shifted = [shiftMs](std::int64_t ms) {
        // Subtracting in Wide keeps extreme shifts from overflowing. Start "00:00:01,000" with
        // shiftMs 2000 gives -1000, which is clamped to 00:00:00,000.
        Wide v = Wide(ms) - shiftMs;
        if (v < 0)
            v = 0;
        if (v > kMsPerDay)
            v = kMsPerDay;
        return MsToTimeText(std::int64_t(v));
    };
    return std::pair{shifted(*startMs), shifted(*endMs)};
}

std::optional<std::int64_t> FrameTextToNumber(QStringView text)
{
    // At most 18 digits keeps the value below 10^18. Leading zeros are accepted here, so "007"
    // gives 7.
    if (text.isEmpty() || text.size() > kMaxFrameDigits)
        return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        value = value * 10 + digitOf(c);
    }
    return value;
}

} // namespace sarvo
