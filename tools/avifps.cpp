#include "tools/avifps.h"

#include "subtitle/values.h"

#include <algorithm>
#include <cstdint>

namespace sarvo {

namespace {

const QString kFailCaption = QStringLiteral("Sikertlen kísérlet!");
// What the FPS box shows of a rate.
constexpr qsizetype kBoxCharacters = 6;

// value rounded to hundredths, a half to the even neighbour, as a rate in
// hundredths; value is num / den with den > 0.
std::int64_t HundredthsHalfEven(std::int64_t num, std::int64_t den)
{
    const std::int64_t scaled = num * 100;
    std::int64_t whole = scaled / den;
    const std::int64_t twice = (scaled % den) * 2;
    if (twice > den || (twice == den && whole % 2 != 0))
        ++whole;
    return whole;
}

FpsBoxChoice Refused()
{
    return {FpsBoxChoice::Action::Refuse,
            {},
            Message{kFailCaption, MessageKind::Error, QStringLiteral("Ehhez a file-hoz nem tudok FPS-t rendelni!"),
                    QString()}};
}

} // namespace

Message AviReadFailedMessage()
{
    return Message{kFailCaption, MessageKind::Error, QStringLiteral("Hiba a file megnyitásakor!"),
                   QStringLiteral("Valami nincs rendben a file-lal!")};
}

QString AviRateText(std::uint32_t rate, std::uint32_t scale)
{
    return Fps{std::int64_t(rate), std::int64_t(scale)}.toText();
}

FpsBoxChoice ChooseFpsBoxText(QStringView rateText, const QStringList& items)
{
    using Action = FpsBoxChoice::Action;
    if (rateText.size() > 2) {
        // The box holds six characters: a rate whose whole part is longer
        // would become another rate, 1000000000 a "100000".
        const qsizetype comma = rateText.indexOf(u',');
        if ((comma < 0 ? rateText.size() : comma) > kBoxCharacters)
            return Refused();
        const QStringView kept = rateText.first(std::min<qsizetype>(rateText.size(), kBoxCharacters));
        if (kept == u"23,976" || kept == u"29,976")
            return {Action::Show, kept.toString(), {}};
        // A text cut right after its comma is read without it.
        const QStringView number = kept.endsWith(u',') ? kept.chopped(1) : kept;
        // A rate that comes to 0 in six characters (25 frames in 4294967295
        // seconds) or rounds to 0 would leave the box with a rate nothing can
        // be converted at: refused like a rate of one digit.
        const std::optional<Fps> value = Fps::FromText(number);
        if (!value)
            return Refused();
        const std::int64_t hundredths = HundredthsHalfEven(value->num, value->den);
        if (hundredths == 0)
            return Refused();
        const QString text = Fps{hundredths, 100}.toText();
        return {items.contains(text) ? Action::Show : Action::Add, text, {}};
    }
    if (rateText.size() == 2) {
        for (const char* known : {"15", "20", "24", "25", "30"}) {
            if (rateText == QLatin1String(known))
                return {Action::Show, rateText.toString(), {}};
        }
        return {Action::Keep, {}, {}};
    }
    return Refused();
}

} // namespace sarvo
