#include "subtitle/filetext.h"

#include "subtitle/simd.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace sarvo {

namespace {

constexpr const char* kCodePage = "windows-1250";
// Reading goes through a smaller buffer: it is held for the whole read, and
// a quarter megabyte already makes the system calls negligible.
constexpr qsizetype kReadChunk = 256 << 10;

// The code page as two tables, built once with Qt's converter: a file of
// millions of lines is then converted at memory speed.
struct CodePage {
    std::array<char16_t, 256> toUnicode{};
    std::array<std::uint8_t, 65536> fromUnicode{};
    std::array<bool, 65536> encodable{};
    // Bytes below 0x80 stand for themselves.
    bool asciiSame = true;

    CodePage()
    {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder(kCodePage);
        const QString decoded = decoder.decode(all);
        if (decoded.size() != 256)
            qFatal("The Windows-1250 converter is missing");
        for (int b = 0; b < 256; ++b) {
            const char16_t c = decoded[b].unicode();
            toUnicode[size_t(b)] = c;
            fromUnicode[c] = std::uint8_t(b);
            encodable[c] = true;
            asciiSame = asciiSame && (b >= 0x80 || c == b);
        }
    }
};

const CodePage& Table()
{
    static const CodePage table;
    return table;
}

// One table look-up per byte. Where the code page keeps ASCII as it is,
// sixteen bytes at a time are widened and only the bytes above 0x7F are
// looked up.
void DecodeBytes(char16_t* to, const std::uint8_t* from, qsizetype n)
{
    const CodePage& page = Table();
    const char16_t* table = page.toUnicode.data();
    qsizetype i = 0;
#ifdef SARVO_SSE2
    if (page.asciiSame) {
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= n; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 8), _mm_unpackhi_epi8(bytes, zero));
            for (unsigned high = unsigned(_mm_movemask_epi8(bytes)); high != 0; high &= high - 1) {
                const int k = __builtin_ctz(high);
                to[i + k] = table[from[i + k]];
            }
        }
    }
#endif
    for (; i < n; ++i)
        to[i] = table[from[i]];
}

void DecodeInto(QString& out, QByteArrayView bytes)
{
    out.resize(bytes.size());
    DecodeBytes(reinterpret_cast<char16_t*>(out.data()), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                bytes.size());
}

// Where the first CR or LF of a piece of the file is, or its size.
qsizetype FindCrOrLf(const char* p, qsizetype n)
{
    qsizetype i = 0;
#ifdef SARVO_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const unsigned found =
            unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        if (found != 0)
            return i + __builtin_ctz(found);
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == '\r' || p[i] == '\n')
            return i;
    }
    return n;
}

// Counts the line ends of p[i..] up to at least `to`, a byte at a time,
// never stopping inside a run of CRs: such a run followed by an LF is one
// line end with it, any other run is one line end per CR (a run that reaches
// n counts as one that no LF follows). Returns where it stopped.
qsizetype CountLineEndsFrom(const char* p, qsizetype n, qsizetype i, qsizetype to, qsizetype& count)
{
    while (i < to) {
        if (p[i] == '\n') {
            ++count;
            ++i;
        } else if (p[i] == '\r') {
            qsizetype end = i + 1;
            while (end < n && p[end] == '\r')
                ++end;
            if (end < n && p[end] == '\n') {
                ++count;
                i = end + 1;
            } else {
                count += end - i;
                i = end;
            }
        } else {
            ++i;
        }
    }
    return i;
}

// The line ends in a piece of the file, counted as the reader ends lines:
// each LF, each CR LF (any CRs right before an LF belong to its line end)
// and each other CR. CRs at the piece's end are counted as if no LF followed
// them; the caller takes them off when the next piece starts with one.
qsizetype CountLineEnds(const char* p, qsizetype n)
{
    qsizetype count = 0;
    qsizetype i = 0;
#ifdef SARVO_SSE2
    // Byte counters, summed before any of them could pass 255: a lane gains
    // one for a CR or an LF and loses it again for an LF after a CR. A CR
    // before a CR needs to know how its run ends: a stretch that holds one
    // is counted again a byte at a time (rare but in files of CR CR LF).
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (i + 17 <= n) {
        const qsizetype from = i;
        __m128i counts = zero;
        __m128i crCr = zero;
        for (int k = 0; k < 255 && i + 17 <= n; ++k, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
            const __m128i isCr = _mm_cmpeq_epi8(bytes, cr);
            const __m128i ends = _mm_or_si128(isCr, _mm_cmpeq_epi8(bytes, lf));
            const __m128i crLf = _mm_and_si128(isCr, _mm_cmpeq_epi8(after, lf));
            crCr = _mm_or_si128(crCr, _mm_and_si128(isCr, _mm_cmpeq_epi8(after, cr)));
            counts = _mm_add_epi8(_mm_sub_epi8(counts, ends), crLf);
        }
        if (_mm_movemask_epi8(crCr) != 0) {
            i = CountLineEndsFrom(p, n, from, i, count);
            continue;
        }
        const __m128i sums = _mm_sad_epu8(counts, zero);
        count += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
    }
#endif
    CountLineEndsFrom(p, n, i, n, count);
    return count;
}

// Checks UTF-8 piece by piece, a sequence may be cut between two pieces:
// shortest forms only, no surrogates, nothing above U+10FFFF.
class Utf8Check {
public:
    void feed(QByteArrayView bytes)
    {
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const qsizetype n = bytes.size();
        for (qsizetype i = 0; i < n && !bad_; ++i) {
            const std::uint8_t b = p[i];
            if (need_ > 0) {
                if (b < lo_ || b > hi_)
                    bad_ = true;
                lo_ = 0x80;
                hi_ = 0xBF;
                --need_;
            } else if (b >= 0x80) {
                start(b);
            }
        }
    }
    bool valid() const { return !bad_ && need_ == 0; }

private:
    void start(std::uint8_t b)
    {
        if (b >= 0xC2 && b <= 0xDF) {
            need_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need_ = 2;
            if (b == 0xE0)
                lo_ = 0xA0; // shorter forms
            else if (b == 0xED)
                hi_ = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need_ = 3;
            if (b == 0xF0)
                lo_ = 0x90;
            else if (b == 0xF4)
                hi_ = 0x8F; // above U+10FFFF
        } else {
            bad_ = true;
        }
    }

    int need_ = 0;
    std::uint8_t lo_ = 0x80;
    std::uint8_t hi_ = 0xBF;
    bool bad_ = false;
};

bool IsMark(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF");
}

} // namespace

QString DecodeFileText(QByteArrayView bytes)
{
    QString text;
    DecodeInto(text, bytes);
    return text;
}

namespace {

// What each UTF-16 unit becomes in the file: a byte below 0x100, or one of
// these. Built once from Qt's converter, so the quick path below writes
// exactly what the converter would.
constexpr std::uint16_t kSubstitute = 0x100; // written as 0x1A
constexpr std::uint16_t kLeftOut = 0x200;    // invisible, written as nothing
constexpr std::uint16_t kSurrogate = 0x300;  // half of a pair

struct EncodeTable {
    std::array<std::uint16_t, 65536> code{};
    // Every character below 0x80 is the byte of its value.
    bool asciiSame = true;

    EncodeTable()
    {
        const CodePage& page = Table();
        code.fill(kSubstitute);
        for (int c = 0; c < 65536; ++c) {
            if (page.encodable[size_t(c)])
                code[size_t(c)] = page.fromUnicode[size_t(c)];
            else if (c >= 0xD800 && c < 0xE000)
                code[size_t(c)] = kSurrogate;
        }
        // Ask the converter about every other character at once, each one
        // followed by a control character: nothing before it means the
        // character is left out.
        QString probe;
        probe.reserve(2 * 65536);
        for (int c = 0; c < 65536; ++c) {
            if (code[size_t(c)] == kSubstitute) {
                probe += QChar(char16_t(c));
                probe += u'\x01';
            }
        }
        QStringEncoder encoder(kCodePage);
        const QByteArray bytes = encoder.encode(probe);
        qsizetype at = 0;
        for (qsizetype i = 0; i < probe.size() && at < bytes.size(); i += 2) {
            const char16_t c = probe[i].unicode();
            if (bytes[at] == '\x01') {
                code[c] = kLeftOut;
                ++at;
            } else {
                if (bytes[at] != '\x1A')
                    code[c] = std::uint8_t(bytes[at]);
                at += 2;
            }
        }
        for (int c = 0; c < 0x80; ++c)
            asciiSame = asciiSame && code[size_t(c)] == c;
    }
};

const EncodeTable& Encoding()
{
    static const EncodeTable table;
    return table;
}

// A character beyond the first 65536: what the converter makes of the pair.
qsizetype EncodePair(std::uint8_t* to, QStringView pair, qsizetype& unencodable)
{
    QStringEncoder encoder(kCodePage);
    const QByteArray bytes = encoder.encode(pair);
    std::memcpy(to, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), 2)));
    if (bytes.contains('\x1A'))
        ++unencodable;
    return std::min<qsizetype>(bytes.size(), 2);
}

// Four UTF-16 units at a time: true when all are ASCII and none is the line
// break (which is ASCII itself or 0).
inline bool PlainQuad(std::uint64_t quad, std::uint64_t lineBreaks)
{
    constexpr std::uint64_t kHigh = 0xFF80FF80FF80FF80ull;
    constexpr std::uint64_t kOnes = 0x0001000100010001ull;
    constexpr std::uint64_t kTops = 0x8000800080008000ull;
    if (quad & kHigh)
        return false;
    // A lane equal to the line break becomes zero; find a zero lane.
    const std::uint64_t x = quad ^ lineBreaks;
    return ((x - kOnes) & ~x & kTops) == 0;
}

template <bool WithLineBreak>
qsizetype Encode(std::uint8_t* to, QStringView text, char16_t lineBreak, qsizetype& unencodable)
{
    const auto& code = Encoding().code;
    const char16_t* from = text.utf16();
    const qsizetype n = text.size();
    const std::uint64_t lineBreaks = WithLineBreak ? 0x0001000100010001ull * lineBreak : 0;
    std::uint8_t* out = to;
    qsizetype i = 0;
    while (i < n) {
        // Runs of plain ASCII, which stands for itself, go four at a time.
        while (i + 4 <= n) {
            std::uint64_t quad;
            std::memcpy(&quad, from + i, sizeof quad);
            if (WithLineBreak ? !PlainQuad(quad, lineBreaks) : (quad & 0xFF80FF80FF80FF80ull) != 0)
                break;
            out[0] = std::uint8_t(quad);
            out[1] = std::uint8_t(quad >> 16);
            out[2] = std::uint8_t(quad >> 32);
            out[3] = std::uint8_t(quad >> 48);
            out += 4;
            i += 4;
        }
        if (i >= n)
            break;
        const char16_t c = from[i];
        if (WithLineBreak && c == lineBreak) {
            *out++ = '\r';
            *out++ = '\n';
        } else if (const std::uint16_t byte = code[c]; byte < 0x100) {
            *out++ = std::uint8_t(byte);
        } else if (byte == kSurrogate && QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(from[i + 1])) {
            out += EncodePair(out, text.sliced(i, 2), unencodable);
            ++i;
        } else if (byte != kLeftOut) {
            *out++ = 0x1A;
            ++unencodable;
        }
        ++i;
    }
    return out - to;
}

// The usual case, without a branch per character: every character has a
// byte of its own and none is the line break. False when the text needs the
// careful pass above.
bool EncodePlain(std::uint8_t* to, QStringView text, char16_t lineBreak)
{
    const auto& code = Encoding().code;
    const char16_t* from = text.utf16();
    const qsizetype n = text.size();
    std::uint16_t seen = 0;
    bool lineBreaks = false;
    qsizetype i = 0;
#ifdef SARVO_SSE2
    // Eight characters at a time: ASCII is narrowed as it stands, the rest
    // looked up.
    if (Encoding().asciiSame) {
        const __m128i nonAscii = _mm_set1_epi16(short(0xFF80));
        const __m128i zero = _mm_setzero_si128();
        const __m128i breaks = _mm_set1_epi16(short(lineBreak));
        for (; i + 8 <= n; i += 8) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            if (lineBreak && _mm_movemask_epi8(_mm_cmpeq_epi16(eight, breaks)) != 0)
                return false;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(eight, eight));
            const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(eight, nonAscii), zero)));
            for (unsigned other = ~ascii & 0xFFFF; other != 0; other &= other - 1) {
                const int k = __builtin_ctz(other) / 2;
                other &= ~(1u << (2 * k)); // both bits of the lane
                const std::uint16_t byte = code[from[i + k]];
                to[i + k] = std::uint8_t(byte);
                seen |= byte;
            }
        }
    }
#endif
    for (; i < n; ++i) {
        const std::uint16_t byte = code[from[i]];
        to[i] = std::uint8_t(byte);
        seen |= byte;
        lineBreaks |= from[i] == lineBreak;
    }
    return seen < 0x100 && !(lineBreak && lineBreaks);
}

} // namespace

qsizetype EncodeInto(char* to, QStringView text, char16_t lineBreak, qsizetype& unencodable)
{
    auto* out = reinterpret_cast<std::uint8_t*>(to);
    if (EncodePlain(out, text, lineBreak))
        return text.size();
    return lineBreak ? Encode<true>(out, text, lineBreak, unencodable) : Encode<false>(out, text, 0, unencodable);
}

bool CodePageKeepsAscii()
{
    return Encoding().asciiSame;
}

bool IsCodePageText(QStringView text)
{
    const CodePage& page = Table();
    for (const QChar c : text) {
        if (!page.encodable[c.unicode()])
            return false;
    }
    return true;
}

CodePageSplit SplitByCodePage(QStringView text)
{
    CodePageSplit split;
    if (IsCodePageText(text)) {
        split.kept = text.toString();
        return split;
    }
    const CodePage& page = Table();
    split.kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (page.encodable[text[i].unicode()]) {
            split.kept += text[i];
            continue;
        }
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (!split.dropped.contains(character))
            split.dropped += character;
        i += length - 1;
    }
    return split;
}

void AppendEncoded(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    qsizetype unencodable = 0;
    out.truncate(start + EncodeInto(out.data() + start, text, 0, unencodable));
}

QByteArray EncodeFileText(QStringView text)
{
    QByteArray bytes;
    AppendEncoded(bytes, text);
    return bytes;
}

// --- reading -----------------------------------------------------------------

LineReader::LineReader(QIODevice& device, qsizetype chunkSize)
    : device_(device),
      // Small files need no megabyte of buffer.
      chunkSize_(chunkSize > 0
                     ? std::max<qsizetype>(chunkSize, 3)
                     : std::clamp<qsizetype>(device.isSequential() ? kReadChunk : device.size() + 1, 4096, kReadChunk))
{
}

FileResult LineReader::countLines()
{
    QByteArray buffer(chunkSize_, Qt::Uninitialized);
    qsizetype lines = 0;
    qint64 total = 0;
    bool mark = false;
    Utf8Check body;
    char last = '\n';
    // CRs at the end of what was read so far: with an LF after them (and
    // perhaps more CRs) they are one line end, not one each.
    qsizetype openCrs = 0;
    for (;;) {
        const qint64 got = device_.read(buffer.data(), chunkSize_);
        if (got < 0)
            return {false, device_.errorString()};
        if (got == 0)
            break;
        const QByteArrayView piece(buffer.constData(), got);
        if (total == 0) {
            mark = IsMark(piece);
            if (mark)
                body.feed(piece.sliced(3));
        } else if (mark) {
            body.feed(piece);
        }
        const char* bytes = buffer.constData();
        qsizetype leadingCrs = 0;
        while (leadingCrs < got && bytes[leadingCrs] == '\r')
            ++leadingCrs;
        // A CR LF cut between two pieces is one line end.
        if (openCrs > 0 && leadingCrs < got && bytes[leadingCrs] == '\n')
            lines -= openCrs;
        total += got;
        lines += CountLineEnds(bytes, got);
        qsizetype trailingCrs = 0;
        while (trailingCrs < got && bytes[got - 1 - trailingCrs] == '\r')
            ++trailingCrs;
        openCrs = trailingCrs == got ? openCrs + got : trailingCrs;
        last = bytes[got - 1];
    }
    if (last != '\n' && last != '\r' && total > (mark ? 3 : 0))
        ++lines; // a last line without a line end
    lineCount_ = lines;
    // A marked file whose body is not UTF-8 was written in the code page
    // after all: reading it as UTF-8 would lose its letters.
    utf8_ = mark && body.valid();
    bodyChecked_ = true;
    if (!device_.seek(0))
        return {false, device_.errorString()};
    return {true, {}};
}

bool LineReader::fill()
{
    if (chunk_.size() != chunkSize_)
        chunk_.resize(chunkSize_);
    const qint64 got = device_.read(chunk_.data(), chunkSize_);
    if (got < 0)
        error_ = device_.errorString();
    if (got <= 0) {
        chunk_.truncate(0);
        pos_ = 0;
        return false;
    }
    chunk_.truncate(got);
    pos_ = 0;
    if (!started_) {
        started_ = true;
        if (IsMark(chunk_)) {
            // A UTF-8 file starts with this mark: its text is read as such,
            // and written back in the code page.
            if (!bodyChecked_)
                utf8_ = true;
            pos_ = 3;
        }
    }
    if (!utf8_)
        DecodeInto(wide_, chunk_);
    return true;
}

void LineReader::decode(QByteArrayView bytes)
{
    if (utf8_) {
        line_ = QString::fromUtf8(bytes);
        foreignChars_ = foreignChars_ || !IsCodePageText(line_);
    } else
        DecodeInto(line_, bytes);
}

bool LineReader::next(QStringView& line)
{
    static constexpr char16_t kNothing[] = u"";
    if (emptyLinesDue_ > 0) {
        --emptyLinesDue_;
        line = QStringView(kNothing);
        return true;
    }
    if (atEnd_)
        return false;
    carry_.truncate(0);
    for (;;) {
        if (pos_ >= chunk_.size() && !fill()) {
            atEnd_ = true;
            // CRs the file ends in end a line each.
            emptyLinesDue_ = std::exchange(openCrs_, 0);
            if (std::exchange(crRunOpen_, false) && emptyLinesDue_ > 0)
                return next(line);
            if (carry_.isEmpty() || !error_.isEmpty())
                return false;
            decode(carry_);
            line = line_;
            return true;
        }
        // The run of CRs that the last piece ended in goes on here: it ends
        // in an LF (all of it one line end with the line returned) or each
        // of its CRs ends a line.
        if (crRunOpen_) {
            const char* begin = chunk_.constData() + pos_;
            const qsizetype left = chunk_.size() - pos_;
            qsizetype crs = 0;
            while (crs < left && begin[crs] == '\r')
                ++crs;
            pos_ += crs;
            if (crs == left) {
                openCrs_ += crs;
                continue;
            }
            crRunOpen_ = false;
            if (begin[crs] == '\n') {
                ++pos_;
                openCrs_ = 0;
                continue;
            }
            emptyLinesDue_ = std::exchange(openCrs_, 0) + crs;
            if (emptyLinesDue_ > 0)
                return next(line);
        }
        const char* begin = chunk_.constData() + pos_;
        const qsizetype left = chunk_.size() - pos_;
        // A line ends at LF, at CR LF and at a CR alone; the CRs right before
        // an LF are all of its line end.
        const qsizetype stop = FindCrOrLf(begin, left);
        if (stop == left) {
            carry_.append(begin, left);
            pos_ = chunk_.size();
            continue;
        }
        qsizetype after = stop + 1;
        if (begin[stop] == '\r' && after < left && begin[after] == '\n') {
            ++after; // CR LF, the usual line end
        } else if (begin[stop] == '\r') {
            qsizetype end = after;
            while (end < left && begin[end] == '\r')
                ++end;
            if (end == left) {
                // The next piece tells how the run ends.
                crRunOpen_ = true;
                openCrs_ = end - after;
                after = end;
            } else if (begin[end] == '\n') {
                after = end + 1;
            } else {
                // Each further CR ends an empty line.
                emptyLinesDue_ = end - after;
                after = end;
            }
        }
        if (carry_.isEmpty() && !utf8_) {
            // The usual case: the line as it stands in the decoded chunk.
            line = QStringView(wide_).sliced(pos_, stop);
        } else if (carry_.isEmpty()) {
            decode(QByteArrayView(begin, stop));
            line = line_;
        } else {
            carry_.append(begin, stop);
            decode(carry_);
            line = line_;
        }
        pos_ += after;
        return true;
    }
}

} // namespace sarvo
