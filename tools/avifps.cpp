#include "tools/avifps.h"

#include "subtitle/values.h"

#include <algorithm>
#include <cstdint>

namespace sarvo {

namespace {

const QString kFailCaption = QStringLiteral("Sikertlen kísérlet!");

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
        const QStringView kept = rateText.first(std::min<qsizetype>(rateText.size(), 6));
        if (kept == u"23,976" || kept == u"29,976")
            return {Action::Show, kept.toString(), {}};
        // A text cut right after its comma is read without it.
        const QStringView number = kept.endsWith(u',') ? kept.chopped(1) : kept;
        const std::optional<Fps> value = Fps::FromText(number);
        if (!value)
            return {Action::Keep, {}, {}};
        // A rate that rounds to 0 would leave the box with a rate nothing can
        // be converted at: refused like a rate of one digit.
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
