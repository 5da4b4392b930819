#include "platform/avifile.h"

#include "platform/plainfile.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace sarvo {

namespace {

// Chunks of the file's top level looked at before the header list must have
// turned up; the header list is the first chunk in every AVI file written
// to the format, so this leaves ample room for odd writers.
constexpr int kMaxTopChunks = 4096;
// The header list is read into memory up to this size; what lies beyond it
// is never needed for the stream headers.
constexpr std::uint64_t kMaxHeaderBytes = 16u * 1024u * 1024u;
// Where scale and rate sit in a stream header, and the header's least size.
constexpr std::uint64_t kScaleOffset = 20;
constexpr std::uint64_t kRateOffset = 24;
constexpr std::uint64_t kStreamHeaderMin = 28;

std::uint32_t Le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

bool IsFourCc(const char* p, const char (&code)[5])
{
    return std::equal(p, p + 4, code);
}

// Random access to the bytes of a file or of a buffer.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    /// Up to length bytes from offset; fewer at the end of the bytes.
    virtual QByteArray read(std::uint64_t offset, std::uint64_t length) = 0;
};

class BufferSource final : public ByteSource {
public:
    explicit BufferSource(QByteArrayView bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return std::uint64_t(bytes_.size()); }
    QByteArray read(std::uint64_t offset, std::uint64_t length) override
    {
        if (offset >= size())
            return {};
        length = std::min(length, size() - offset);
        return bytes_.sliced(qsizetype(offset), qsizetype(length)).toByteArray();
    }

private:
    QByteArrayView bytes_;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(QFile& file) : file_(file), size_(std::uint64_t(std::max<qint64>(file.size(), 0))) {}
    std::uint64_t size() const override { return size_; }
    QByteArray read(std::uint64_t offset, std::uint64_t length) override
    {
        if (offset >= size_ || !file_.seek(qint64(offset)))
            return {};
        return file_.read(qint64(std::min(length, size_ - offset)));
    }

private:
    QFile& file_;
    std::uint64_t size_;
};

AviFrameRate Fail(AviStatus status)
{
    return AviFrameRate{status, 0, 0};
}

// The first stream header of a stream list ("strl" contents). cut: the
// bytes end where the file ended, not where the list does.
AviFrameRate ReadStreamList(QByteArrayView list, bool cut, bool& found)
{
    found = false;
    std::uint64_t pos = 0;
    const std::uint64_t end = std::uint64_t(list.size());
    while (pos + 8 <= end) {
        const char* head = list.data() + pos;
        const std::uint64_t size = Le32(head + 4);
        const std::uint64_t dataEnd = pos + 8 + size;
        if (IsFourCc(head, "strh")) {
            found = true;
            if (dataEnd > end)
                return Fail(cut ? AviStatus::Truncated : AviStatus::Malformed);
            if (size < 4)
                return Fail(AviStatus::Malformed);
            if (!IsFourCc(head + 8, "vids"))
                return Fail(AviStatus::NoVideoStream);
            if (size < kStreamHeaderMin)
                return Fail(AviStatus::Malformed);
            const std::uint32_t scale = Le32(head + 8 + kScaleOffset);
            const std::uint32_t rate = Le32(head + 8 + kRateOffset);
            if (scale == 0 || rate == 0)
                return AviFrameRate{AviStatus::ZeroRate, rate, scale};
            return AviFrameRate{AviStatus::Ok, rate, scale};
        }
        if (dataEnd > end)
            return Fail(cut ? AviStatus::Truncated : AviStatus::Malformed);
        pos = dataEnd + (size & 1u);
    }
    return Fail(cut ? AviStatus::Truncated : AviStatus::NoVideoStream);
}

// The first video stream among the stream lists of the header list
// ("hdrl" contents, after its type).
AviFrameRate ReadHeaderList(QByteArrayView list, bool cut)
{
    std::uint64_t pos = 0;
    const std::uint64_t end = std::uint64_t(list.size());
    while (pos + 8 <= end) {
        const char* head = list.data() + pos;
        const std::uint64_t size = Le32(head + 4);
        const std::uint64_t dataEnd = pos + 8 + size;
        const bool chunkCut = dataEnd > end;
        if (chunkCut && !cut)
            return Fail(AviStatus::Malformed);
        if (IsFourCc(head, "LIST")) {
            if (size < 4)
                return Fail(AviStatus::Malformed);
            if (pos + 12 > end)
                return Fail(AviStatus::Truncated);
            if (IsFourCc(head + 8, "strl")) {
                const std::uint64_t contentEnd = std::min(dataEnd, end);
                bool found = false;
                const AviFrameRate stream = ReadStreamList(
                    list.sliced(qsizetype(pos + 12), qsizetype(contentEnd - (pos + 12))), chunkCut, found);
                // A stream list whose first header is not a video stream's
                // is passed over; any other outcome is the answer.
                if (!(found && stream.status == AviStatus::NoVideoStream))
                    return stream;
            }
        }
        if (chunkCut)
            return Fail(AviStatus::Truncated);
        pos = dataEnd + (size & 1u);
    }
    return Fail(cut ? AviStatus::Truncated : AviStatus::NoVideoStream);
}

AviFrameRate ReadFrameRate(ByteSource& source)
{
    const std::uint64_t available = source.size();
    const QByteArray riff = source.read(0, 12);
    // "RIFF" at 0 and "AVI " at 8, as far as the bytes go.
    static const char kPattern[] = "RIFF____AVI ";
    for (qsizetype i = 0; i < riff.size(); ++i) {
        if (kPattern[i] != '_' && riff[i] != kPattern[i])
            return Fail(AviStatus::NotAvi);
    }
    if (riff.isEmpty())
        return Fail(AviStatus::NotAvi);
    if (riff.size() < 12)
        return Fail(AviStatus::Truncated);

    const std::uint64_t riffEnd = 8 + std::uint64_t(Le32(riff.constData() + 4));
    std::uint64_t pos = 12;
    for (int chunks = 0; chunks < kMaxTopChunks; ++chunks) {
        if (pos + 8 > riffEnd)
            return Fail(AviStatus::NoVideoStream);
        if (pos + 8 > available)
            return Fail(AviStatus::Truncated);
        const QByteArray head = source.read(pos, 12);
        if (head.size() < 8)
            return Fail(AviStatus::Truncated);
        const std::uint64_t size = Le32(head.constData() + 4);
        const std::uint64_t dataEnd = pos + 8 + size;
        if (dataEnd > riffEnd)
            return Fail(AviStatus::Malformed);
        if (IsFourCc(head.constData(), "LIST")) {
            if (size < 4)
                return Fail(AviStatus::Malformed);
            if (head.size() < 12)
                return Fail(AviStatus::Truncated);
            if (IsFourCc(head.constData() + 8, "hdrl")) {
                const std::uint64_t wanted = std::min(size - 4, kMaxHeaderBytes);
                const QByteArray list = source.read(pos + 12, wanted);
                const bool cut = std::uint64_t(list.size()) < size - 4;
                AviFrameRate result = ReadHeaderList(list, cut);
                if (result.status == AviStatus::Truncated && dataEnd <= available)
                    result.status = AviStatus::Malformed; // cut by our limit, not the file
                return result;
            }
            // The film data follows the headers: no header list came first.
            if (IsFourCc(head.constData() + 8, "movi"))
                return Fail(AviStatus::NoVideoStream);
        }
        pos = dataEnd + (size & 1u);
    }
    return Fail(AviStatus::Malformed);
}

} // namespace

AviFrameRate ReadAviFrameRate(QByteArrayView bytes)
{
    BufferSource source(bytes);
    return ReadFrameRate(source);
}

AviFrameRate ReadAviFileFrameRate(const QString& path)
{
    // Only a plain file: a pipe or a device could block the open or the
    // reads, or never end.
    QFile file;
    if (!OpenPlainFile(file, path))
        return Fail(AviStatus::CannotOpen);
    FileSource source(file);
    return ReadFrameRate(source);
}

const char* AviStatusName(AviStatus status)
{
    switch (status) {
    case AviStatus::Ok:
        return "Ok";
    case AviStatus::CannotOpen:
        return "CannotOpen";
    case AviStatus::NotAvi:
        return "NotAvi";
    case AviStatus::Truncated:
        return "Truncated";
    case AviStatus::Malformed:
        return "Malformed";
    case AviStatus::NoVideoStream:
        return "NoVideoStream";
    case AviStatus::ZeroRate:
        return "ZeroRate";
    }
    return "?";
}

} // namespace sarvo
