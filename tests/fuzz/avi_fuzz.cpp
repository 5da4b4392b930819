// libFuzzer entry over the AVI header reader: arbitrary bytes are read as an
// AVI file, whole and as the beginning of a longer file; a rate found must
// come with a scale, both above 0.

#include "platform/avifile.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArrayView part : {bytes, bytes.first(qsizetype(size / 2))}) {
        const sarvo::AviFrameRate read = sarvo::ReadAviFrameRate(part);
        if (read.ok() && (read.rate == 0 || read.scale == 0))
            std::abort();
        (void)sarvo::AviStatusName(read.status);
    }
    return 0;
}
