#pragma once

// What the benchmarks work on, generated the same way in every program:
// time-based files (Hungarian text in Windows-1250, CR LF line ends, about
// 100 bytes per entry: entry number, timing line, one or two text lines,
// empty line), tables of timed rows, and the grid's columns as the editor
// sets them up.

#include "platform/rowtablemodel.h"
#include "subtitle/filetext.h"
#include "subtitle/values.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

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
    u"Gyere gyorsan, hűl az étel!",  u"Jövök már, csak befejezem.",   u"Ő volt az, aki elvitte?",
    u"Nem tudom, de látták őt.",     u"Fűzfák alatt ülünk egész nap", u"és a patak csobog előttünk.",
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
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d,%03d", int(ms / 3'600'000), int(ms / 60'000 % 60),
                  int(ms / 1000 % 60), int(ms % 1000));
    return QString::fromLatin1(buffer);
}

// The times of entry i of n, spread evenly over the first 23 hours 53 minutes.
inline Entry EntryTimes(std::int64_t i, std::int64_t n)
{
    const std::int64_t step = 86'000'000 / n;
    const std::int64_t start = i * step;
    return {TimeText(start), TimeText(start + step * 3 / 4), {}};
}

// Entry i of n: every third has two lines; the texts take turns.
inline Entry MakeEntry(std::int64_t i, std::int64_t n)
{
    Entry entry = EntryTimes(i, n);
    if (i % 3 == 2) {
        const std::size_t pair = std::size_t(i / 3 % (kPairLines.size() / 2)) * 2;
        entry.lines << QString::fromUtf16(kPairLines[pair]) << QString::fromUtf16(kPairLines[pair + 1]);
    } else {
        entry.lines << QString::fromUtf16(kSingleLines[std::size_t(i % kSingleLines.size())]);
    }
    return entry;
}

// Entry i of n of the file the window benchmarks open: every third has the
// first pair of lines, the others the first one-line text.
inline Entry MakeSameTextEntry(std::int64_t i, std::int64_t n)
{
    Entry entry = EntryTimes(i, n);
    if (i % 3 == 2)
        entry.lines << QString::fromUtf16(kPairLines[0]) << QString::fromUtf16(kPairLines[1]);
    else
        entry.lines << QString::fromUtf16(kSingleLines[0]);
    return entry;
}

// Writes the entries 0 .. n-1 that make(i, n) gives; without the closing
// empty line, the file ends after the last entry's text. False when the file
// cannot be written.
template <class Make> bool WriteEntries(const QString& path, std::int64_t n, Make make, bool closingEmptyLine = true)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    constexpr std::int64_t kChunk = 10'000;
    const QString crlf = QStringLiteral("\r\n");
    for (std::int64_t first = 0; first < n; first += kChunk) {
        QString text;
        text.reserve(int(kChunk * 100));
        for (std::int64_t i = first; i < n && i < first + kChunk; ++i) {
            const Entry entry = make(i, n);
            text += QString::number(i + 1) + crlf;
            text += entry.start + QStringLiteral(" --> ") + entry.end + crlf;
            for (const QString& line : entry.lines)
                text += line + crlf;
            if (closingEmptyLine || i + 1 < n)
                text += crlf;
        }
        if (file.write(EncodeFileText(text)) < 0)
            return false;
    }
    return true;
}

// The file the window benchmarks open from the command line: n entries of
// one or two lines, about 100 bytes each.
inline bool WriteSameTextFile(const QString& path, std::int64_t n)
{
    return WriteEntries(path, n, MakeSameTextEntry, false);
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
    if (WriteEntries(slot->path, n, MakeEntry))
        slot->bytes = QFileInfo(slot->path).size();
    return *slot;
}

// n rows appended to `table` one by one with appendRow(), the change log
// merged after them: row i starts at i * spacing ms and ends `length` ms
// later, written as time texts or as frame numbers at 25 FPS; `more(i)`
// gives the row's values after the two (its text, a second text, or none).
template <class More>
void AppendTimedRows(RowTable& table, int n, std::int64_t spacing, std::int64_t length, TimeMode mode, More more)
{
    for (int i = 0; i < n; ++i) {
        const std::int64_t start = std::int64_t(i) * spacing;
        QStringList values = mode == TimeMode::Time
                                 ? QStringList{MsToTimeText(start), MsToTimeText(start + length)}
                                 : QStringList{QString::number(start / 40), QString::number((start + length) / 40)};
        values += more(i);
        table.appendRow(values);
    }
    table.mergeChangeLog();
}

// The grid's columns as the editor sets them up: the row number (empty while
// a filter is in force), the times, the text and the hidden second text.
inline std::vector<RowTableModel::Column> EditorColumns()
{
    return {
        {.name = "Sorszam",
         .calculate = [](const RowTable& t,
                         int row) { return t.filtered() ? QString() : QString::number(t.recNoOfRow(row)); }},
        {.name = "Kezdes"},
        {.name = "Befejezes"},
        {.name = "Szoveg"},
        {.name = "Szoveg2", .visible = false},
    };
}

} // namespace bench
