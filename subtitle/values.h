#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <utility>

namespace sarvo {

/// The two notations of start and end values.
enum class TimeMode { Time, Frame };

/// "Time" or "Frame", as the notation box shows it.
QString TimeModeText(TimeMode mode);
/// The notation of a box text; nullopt for any other text.
std::optional<TimeMode> TimeModeFromText(QStringView text);

/// How the value edits take a notation's values: the longest text they take
/// and the zero that the whole-subtitle shift starts from.
struct ValueEditShape {
    int maxLength;
    QString zero;
};
ValueEditShape ValueEditShapeFor(TimeMode mode);

inline constexpr int kMsPerDay = 86'400'000;
inline const QString kZeroTime = QStringLiteral("00:00:00,000");
inline const QString kDayEndTime = QStringLiteral("24:00:00,000");
inline const QString kTimeChars = QStringLiteral("0123456789:,");
inline const QString kDigitChars = QStringLiteral("0123456789");

/// Whether a text has the shape hh:mm:ss,mmm: 12 characters, ':' at 3 and 6,
/// ',' at 9 (1-based) and a digit everywhere else. Ranges are not checked.
bool IsTimeTextShape(QStringView text);

/// Whole milliseconds of a time text read digit by digit at the fixed
/// positions; the empty text gives 0. nullopt when the text is not 12
/// characters or holds a non-digit at a digit position (separators are not
/// examined).
std::optional<std::int64_t> TimeTextToMs(QStringView text);

/// Seconds of a time text, for display and the film's clock; nullopt as for
/// TimeTextToMs.
std::optional<double> TimeTextToSeconds(QStringView text);

/// hh:mm:ss,mmm of a non-negative number of milliseconds (a negative one gives
/// 00:00:00,000). Hours of 100 or more are written with all their digits.
QString MsToTimeText(std::int64_t ms);
/// The same text written into `out`, whose buffer is reused when it is not
/// shared and large enough (a pass over the rows allocates nothing).
void WriteTimeText(QString& out, std::int64_t ms);

/// Copies a text into a string, which keeps its memory when that is large
/// enough: a loop that reuses the string allocates nothing.
void AssignText(QString& to, QStringView from);

/// The time text of a non-negative number of seconds. The milliseconds are the
/// first three decimals of the number written with 15 significant digits, cut,
/// never rounded: 12.3456 gives 00:00:12,345 and 59.9999 gives 00:00:59,999.
/// The whole seconds come from the same digits. Negative numbers and NaN give
/// 00:00:00,000.
QString SecondsToTimeText(double seconds);

/// A frame rate held exactly as a fraction (23,976 is 23976/1000).
struct Fps {
    std::int64_t num = 15;
    std::int64_t den = 1;

    /// Parses "25", "23,976" or "29.97" (digits with at most one decimal comma
    /// or point, digits on both sides, 18 digits at most); nullopt for
    /// anything else or zero. The fraction is kept as written: 2997/100.
    static std::optional<Fps> FromText(QStringView text);
    /// The rate as the FPS box shows it, with a decimal comma and no trailing
    /// zeros; fractions without a finite decimal form are cut at 15
    /// significant digits.
    QString toText() const;
    /// Equal rates, whatever the fraction's form ("25" and "25,0").
    friend bool operator==(const Fps&, const Fps&);
};

/// Frame shown at a time: the whole part of ms x FPS / 1000, computed
/// exactly, so 120 ms at 25 FPS is frame 3.
std::int64_t MsToFrame(std::int64_t ms, Fps fps);

/// The first whole millisecond at which a frame is shown (the frame's start
/// rounded up to the millisecond), so MsToFrame(FrameToMs(f)) == f for rates
/// up to 1000. A rate that is not positive gives 0 in both directions.
std::int64_t FrameToMs(std::int64_t frame, Fps fps);

/// Frame text of a time text at a rate; the empty text gives "0". nullopt
/// when the time text cannot be read or the rate is not positive.
std::optional<QString> TimeTextToFrameText(QStringView text, Fps fps);

/// Time text of a frame text at a rate; nullopt for a text that is not a
/// decimal frame number or a rate that is not positive.
std::optional<QString> FrameTextToTimeText(QStringView frameText, Fps fps);

/// Start and end moved earlier by shiftMs (a negative shift moves later),
/// each clamped to 00:00:00,000 .. 24:00:00,000. nullopt when either value
/// cannot be read as a time text.
std::optional<std::pair<QString, QString>> ShiftRowTimes(QStringView start, QStringView end, std::int64_t shiftMs);

/// Value of a decimal frame number of digits only; nullopt otherwise.
std::optional<std::int64_t> FrameTextToNumber(QStringView text);

} // namespace sarvo
