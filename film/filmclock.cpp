/*
 * Turns film positions in whole milliseconds into the editor's texts: the clock, start and end
 * values, and the film information lines. FilmFactsOf fills the length texts once the duration is
 * known, and FilmClockText and FilmInfoLines read them back from that FilmFacts. Time texts go
 * through FilmMsToTimeText and frame numbers through MsToFrame at the film's rate, with negative
 * positions held at zero.
 */
#include "film/filmclock.h"

#include <cmath>

namespace sarvo {

namespace {

QString TwoDigits(std::int64_t n)
{
    // Pads only up to two digits, so hours past 99 keep all their digits: 100 gives "100".
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QString FilmMsToTimeText(std::int64_t ms)
{
    if (ms < 0)
        ms = 0;
    // Example: 3725500 ms gives whole 3725, h 1, m (3725 - 3600) / 60 = 2, s 5, so "01:02:05,500".
    const std::int64_t whole = ms / 1000;
    const std::int64_t h = whole / 3600;
    const std::int64_t m = (whole - h * 3600) / 60;
    const std::int64_t s = whole - h * 3600 - m * 60;
    return TwoDigits(h) + u':' + TwoDigits(m) + u':' + TwoDigits(s) + u',' + FilmMillisecondsText(ms);
}

QString FilmSecondsToTimeText(double seconds)
{
    if (!(seconds > 0))
        return FilmMsToTimeText(0);
    // Whole seconds and the millisecond part apart, as the clock always did:
    // the part is cut after the subtraction, so 1.005 keeps its 4 ms.
    const double whole = std::trunc(seconds);
    const auto ms = static_cast<std::int64_t>(std::trunc((seconds - whole) * 1000));
    return FilmMsToTimeText(static_cast<std::int64_t>(whole) * 1000 + ms);
}

QString FilmMillisecondsText(std::int64_t ms)
{
    if (ms < 0)
        ms = 0;
    return QString::number(ms % 1000).rightJustified(3, u'0');
}

Fps FilmFpsOf(const QString& fpsText, const QString& fallbackText)
{
    if (const std::optional<Fps> fps = Fps::FromText(fpsText))
        return *fps;
    if (const std::optional<Fps> fps = Fps::FromText(fallbackText))
        return *fps;
    // With neither text a rate, 25 frames a second.
    return Fps{25, 1};
}

FilmFacts FilmFactsOf(std::int64_t durationMs, Fps fps)
{
    FilmFacts facts;
    // A zero or negative length leaves durationKnown false and the texts empty, which
    // FilminfoClick reads as not yet known.
    if (durationMs <= 0)
        return facts;
    facts.durationKnown = true;
    facts.durationMs = durationMs;
    facts.totalLengthText = FilmMsToTimeText(durationMs);
    facts.totalFrames = MsToFrame(durationMs, fps);
    facts.totalFramesText = QString::number(facts.totalFrames);
    return facts;
}

QString FilmClockText(TimeMode mode, std::int64_t positionMs, Fps fps, const FilmFacts& facts)
{
    // A negative position counts as frame 0 here; the time branch gets the same hold from
    // FilmMsToTimeText.
    if (mode == TimeMode::Frame)
        return QString::number(MsToFrame(std::max<std::int64_t>(0, positionMs), fps)) + QStringLiteral(" / ")
               + facts.totalFramesText;
    return FilmMsToTimeText(positionMs) + QStringLiteral(" / ") + facts.totalLengthText;
}

QString ZeroClockText(TimeMode mode)
{
    return mode == TimeMode::Frame ? QStringLiteral("0 / 0") : QStringLiteral("00:00:00,000 / 00:00:00,000");
}

QString FilmStartValue(TimeMode mode, std::int64_t positionMs, Fps fps, bool running)
{
    if (mode == TimeMode::Frame)
        return QString::number(MsToFrame(std::max<std::int64_t>(0, positionMs), fps));
    // Only a running time value moves back 100 ms; 60 ms running gives -40, which FilmMsToTimeText
    // holds at 00:00:00,000.
    return FilmMsToTimeText(running ? positionMs - 100 : positionMs);
}

QString FilmEndValue(TimeMode mode, std::int64_t positionMs, Fps fps)
{
    return FilmStartValue(mode, positionMs, fps, false);
}

std::optional<std::int64_t> FilmPositionOfValue(QStringView value, Fps fps)
{
    if (value.isEmpty())
        return std::nullopt;
    // The time shape is tried first, so a time text is never read as a frame number.
    if (IsTimeTextShape(value))
        return TimeTextToMs(value);
    if (const std::optional<std::int64_t> frame = FrameTextToNumber(value))
        return FrameToMs(*frame, fps);
    return std::nullopt;
}

QString FileSizeMBText(std::int64_t bytes)
{
    // Hundredths are cut by the integer division: 1572864 bytes gives 150, so "1" and "50".
    const std::int64_t hundredths = std::max<std::int64_t>(0, bytes) * 100 / (1024 * 1024);
    QString text = QString::number(hundredths / 100);
    QString decimals = QString::number(hundredths % 100).rightJustified(2, u'0');
    // Trailing zeros go, so "50" becomes "1,5" and an exact megabyte has no comma at all.
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += u',' + decimals;
    return text;
}

QStringList FilmInfoLines(const FilmInfo& info)
{
    return {QStringLiteral("Név: ") + info.url,
            QStringLiteral("Felbontás: ") + QString::number(info.width) + u'x' + QString::number(info.height),
            QStringLiteral("Méret: ") + FileSizeMBText(info.fileBytes) + QStringLiteral(" MB"),
            QStringLiteral("FPS: ") + info.fpsText,
            QStringLiteral("Teljes hossz: ") + info.facts.totalLengthText,
            QStringLiteral("Teljes Frame: ") + QString::number(info.facts.totalFrames)};
}

} // namespace sarvo
