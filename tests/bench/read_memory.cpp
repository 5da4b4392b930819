// Memory that a read of a generated time-based file holds and peaks at, per
// row: read_memory [entries...] (default 100000 and 1000000).
//
// The file is written by a child process, so that the generator's freed
// memory does not lower the figures. Then, for each size: the heap in use
// (mallinfo2) and the resident set (VmRSS) are taken before the read and
// after it with the table still alive, and the peak resident set of the read
// (VmHWM, reset through /proc/self/clear_refs just before it). A small read
// comes first, so that what a process sets up once is not counted.

#include "benchfiles.h"
#include "subtitle/reader.h"
#include "subtitle/subtitlerow.h"

#include <QString>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A field of /proc/self/status in kB.
long StatusKb(const char* name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(name);
    while (std::getline(status, line)) {
        if (line.compare(0, n, name) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    }
    return -1;
}

bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear);
}

long long HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return (long long)(info.uordblks + info.hblkhd);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<long long> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoll(argv[i]));
    if (sizes.empty())
        sizes = {100'000, 1'000'000};

    // One small read first: what the first read of a process sets up once
    // (the code page tables, the converters' data) is not the rows' memory.
    {
        sarvo::SubtitleRows warm;
        (void)sarvo::ReadSubtitleData("1\r\n00:00:01,000 --> 00:00:02,000\r\n\xE1rv\xEDz\r\n", warm, {}, {});
    }

    char folder[] = "/tmp/sarvo-memXXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::printf("%10s %12s %16s %16s %16s\n", "entries", "file bytes", "heap B/row", "RSS B/row", "peak RSS B/row");
    for (const long long n : sizes) {
        const QString path = QString::fromLatin1(folder) + QStringLiteral("/%1.srt").arg(n);
        const pid_t child = fork();
        if (child == 0) {
            const bench::Dataset& data = bench::DatasetFor(n);
            QFile::remove(path);
            _exit(QFile::copy(data.path, path) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;

        malloc_trim(0);
        const long long heapBefore = HeapInUse();
        const long rssBefore = StatusKb("VmRSS");
        const bool peakReset = ResetPeak();
        auto rows = std::make_unique<sarvo::SubtitleRows>();
        const sarvo::ReadResult result = sarvo::ReadSubtitleFile(path, *rows, {}, {});
        const long peak = StatusKb("VmHWM");
        const long rssAfter = StatusKb("VmRSS");
        const long long heapAfter = HeapInUse();
        const int count = rows->table.totalRowCount();
        if (!result.file.ok || count != n)
            return 1;
        std::printf("%10lld %12lld %16.1f %16.1f %16s\n", n, (long long)QFile(path).size(),
                    double(heapAfter - heapBefore) / count, double(rssAfter - rssBefore) * 1024.0 / count,
                    peakReset ? std::to_string(int(double(peak - rssBefore) * 1024.0 / count)).c_str() : "-");
        rows.reset();
        QFile::remove(path);
    }
    rmdir(folder);
    return 0;
}
