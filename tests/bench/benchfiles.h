#pragma once

// The generated time-based files of the reader benchmarks: Hungarian text in
// Windows-1250, CR LF line ends, about 100 bytes per entry (entry number,
// timing line, one or two text lines, empty line).

#include "subtitle/filetext.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace bench {

using namespace sarvo;

// One-line texts of about 56 characters and pairs of lines of about 27.
constexpr std::array<const char16_t*, 4> kSingleLines = {
    u"Árvíztűrő tükörfúrógép, és ő is tudja, hogy működik még.",
    u"Ülj le a kőre, míg a hűvös szél fúj, és nézd a búzát!",
    u"Még egy szót se szóltál arról, hogy a gyűlés elmarad.",
    u"Öt évig vártam rád a régi kút mellett, a híd túloldalán.",
};
constexpr std::array<const char16_t*, 8> kPairLines = {
    u"Gyere gyorsan, hűl az étel!", u"Jövök már, csak befejezem.",
    u"Ő volt az, aki elvitte?",     u"Nem tudom, de látták őt.",
    u"Fűzfák alatt ülünk egész nap", u"és a patak csobog előttünk.",
    u"Ki hívott? Én nem hallottam.", u"Úgy tűnik, senki se ébredt.",
};

struct Entry {
    QString start;
    QString end;
    QStringList lines;
};

inline QString TimeText(std::int64_t ms)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d,%03d", int(ms / 3'600'000),
                  int(ms / 60'000 % 60), int(ms / 1000 % 60), int(ms % 1000));
    return QString::fromLatin1(buffer);
}

// Entry i of n, spread evenly over the first 23 hours 53 minutes.
inline Entry MakeEntry(std::int64_t i, std::int64_t n)
{
    const std::int64_t step = 86'000'000 / n;
    const std::int64_t start = i * step;
    Entry entry{TimeText(start), TimeText(start + step * 3 / 4), {}};
    if (i % 3 == 2) {
        const std::size_t pair = std::size_t(i / 3 % (kPairLines.size() / 2)) * 2;
        entry.lines << QString::fromUtf16(kPairLines[pair])
                    << QString::fromUtf16(kPairLines[pair + 1]);
    } else {
        entry.lines << QString::fromUtf16(kSingleLines[std::size_t(i % kSingleLines.size())]);
    }
    return entry;
}

// A generated file and its size; the folder goes away at exit.
struct Dataset {
    QTemporaryDir dir;
    QString path;
    qint64 bytes = 0;
};

inline const Dataset& DatasetFor(std::int64_t n)
{
    static std::map<std::int64_t, std::unique_ptr<Dataset>> datasets;
    std::unique_ptr<Dataset>& slot = datasets[n];
    if (slot)
        return *slot;

    slot = std::make_unique<Dataset>();
    slot->path = slot->dir.filePath(QStringLiteral("bench.srt"));
    QFile file(slot->path);
    if (!file.open(QIODevice::WriteOnly))
        return *slot;
    constexpr std::int64_t kChunk = 10'000;
    const QString crlf = QStringLiteral("\r\n");
    for (std::int64_t first = 0; first < n; first += kChunk) {
        QString text;
        text.reserve(int(kChunk * 100));
        for (std::int64_t i = first; i < n && i < first + kChunk; ++i) {
            const Entry entry = MakeEntry(i, n);
            text += QString::number(i + 1) + crlf;
            text += entry.start + QStringLiteral(" --> ") + entry.end + crlf;
            for (const QString& line : entry.lines)
                text += line + crlf;
            text += crlf;
        }
        file.write(EncodeFileText(text));
    }
    slot->bytes = file.size();
    return *slot;
}

} // namespace bench
