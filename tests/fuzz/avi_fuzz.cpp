// libFuzzer entry over the AVI header reader: arbitrary bytes are read as an
// AVI file, whole and as the beginning of a longer file; a rate found must
// come with a scale, both above 0. What the editor's FPS box makes of a rate
// found is a rate of at most six characters, never 0, and never a cut of
// the rate to another one.

#include "platform/avifile.h"
#include "subtitle/values.h"
#include "tools/avifps.h"

#include <QByteArrayView>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckTheBox(std::uint32_t rate, std::uint32_t scale)
{
    using Action = sarvo::FpsBoxChoice::Action;
    static const QStringList items = {"15", "20", "23,976", "24", "25", "29,976", "30"};
    const sarvo::FpsBoxChoice choice = sarvo::ChooseFpsBoxText(sarvo::AviRateText(rate, scale), items);
    if (choice.action != Action::Show && choice.action != Action::Add)
        return;
    const std::optional<sarvo::Fps> shown = sarvo::Fps::FromText(choice.text);
    if (choice.text.size() > 6 || !shown)
        std::abort();
    // Rounded to hundredths or cut to six characters, never to a tenth of
    // the rate: shown / (rate / scale) is near 1.
    const double ratio = double(shown->num) * double(scale) / (double(shown->den) * double(rate));
    if (ratio < 0.5 || ratio > 2.0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArrayView part : {bytes, bytes.first(qsizetype(size / 2))}) {
        const sarvo::AviFrameRate read = sarvo::ReadAviFrameRate(part);
        if (read.ok() && (read.rate == 0 || read.scale == 0))
            std::abort();
        (void)sarvo::AviStatusName(read.status);
        if (read.ok())
            CheckTheBox(read.rate, read.scale);
    }
    return 0;
}
