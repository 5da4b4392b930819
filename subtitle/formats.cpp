#include "subtitle/formats.h"

#include "subtitle/simd.h"
#include "subtitle/values.h"

#include <algorithm>
#include <limits>

namespace sarvo {

QString FormatCodeText(FormatCode code)
{
    switch (code) {
    case FormatCode::Frame:
        return QStringLiteral("1");
    case FormatCode::Time:
        return QStringLiteral("2");
    case FormatCode::SubViewer:
        return QStringLiteral("4");
    case FormatCode::None:
        break;
    }
    return {};
}

bool IsEntryNumberLine(QStringView line)
{
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n && line[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (line[i] == u'+' || line[i] == u'-')) {
        negative = line[i] == u'-';
        ++i;
    }
    if (i == n)
        return false;
    // The value must fit a 32-bit integer, as the entry numbers always did.
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = line[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
        if (value > limit)
            return false;
    }
    return true;
}

bool IsTimingLine(QStringView line)
{
    if (line.size() < 29)
        return false;
    auto is = [&](int pos, char16_t c) { return line[pos] == c; };
    auto isMsSeparator = [&](int pos) { return is(pos, u',') || is(pos, u':'); };
    return is(2, u':') && is(5, u':') && isMsSeparator(8) && line.sliced(13, 3) == u"-->" && is(19, u':')
           && is(22, u':') && isMsSeparator(25);
}

std::int64_t TimingLineTime(QStringView line, qsizetype at, QString& into)
{
    const char16_t* c = line.sliced(at, 12).utf16();
    // The nine digits' values; a character that is no digit gives 10 or more.
    const auto digit = [c](int i) { return unsigned(c[i]) - u'0'; };
    const unsigned digits[] = {digit(0), digit(1), digit(3),  digit(4), digit(6),
                               digit(7), digit(9), digit(10), digit(11)};
    bool shape = c[2] == u':' && c[5] == u':';
    for (unsigned d : digits)
        shape = shape && d < 10;
    if (!shape) {
        AssignText(into, kZeroTime);
        return 0;
    }
    AssignText(into, line.sliced(at, 12));
    into[8] = u',';
    return std::int64_t(digits[0] * 10 + digits[1]) * 3'600'000 + (digits[2] * 10 + digits[3]) * 60'000
           + (digits[4] * 10 + digits[5]) * 1000 + digits[6] * 100 + digits[7] * 10 + digits[8];
}

std::pair<QString, QString> TimingLineTimes(QStringView line)
{
    std::pair<QString, QString> times;
    TimingLineTime(line, 0, times.first);
    TimingLineTime(line, 17, times.second);
    return times;
}

bool IsSubViewerTimingLine(QStringView line, int minLength)
{
    if (line.size() < minLength || line.size() < 21)
        return false;
    return line[2] == u':' && line[5] == u':' && line[8] == u'.' && line[11] == u',' && line[14] == u':'
           && line[17] == u':' && line[20] == u'.';
}

std::pair<QString, QString> SubViewerTimes(QStringView line)
{
    auto time = [&](int at) {
        QString t = line.sliced(at, 8).toString();
        t += u',';
        t += line.sliced(at + 9, 2);
        t += u'0';
        return t;
    };
    return {time(0), time(12)};
}

FormatCode DetectSubtitleFormat(QStringView line)
{
    if (line.isEmpty())
        return FormatCode::None;
    if (line[0] == u'{')
        return FormatCode::Frame;
    if (IsSubViewerTimingLine(line, 21))
        return FormatCode::SubViewer;
    if (IsEntryNumberLine(line))
        return FormatCode::Time;
    return FormatCode::None;
}

FrameLine SplitFrameLine(QStringView line)
{
    FrameLine parts;
    QString* value = &parts.start;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'{')
            continue;
        if (c != u'}') {
            *value += c;
            continue;
        }
        if (!parts.hasStart) {
            parts.hasStart = true;
            value = &parts.end;
            continue;
        }
        parts.hasEnd = true;
        parts.text = line.sliced(i + 1).toString();
        break;
    }
    return parts;
}

QString ReplaceBrTags(QStringView text)
{
    qsizetype at = text.indexOf(u"[br]");
    if (at < 0)
        return text.toString();
    // One pass: text before the first tag is copied whole, then character by
    // character into a buffer that only shrinks.
    QString out(text.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    const char16_t* from = text.utf16();
    const qsizetype n = text.size();
    std::copy(from, from + at, to);
    qsizetype written = at;
    while (at < n) {
        if (from[at] == u'[' && at + 3 < n && from[at + 1] == u'b' && from[at + 2] == u'r' && from[at + 3] == u']') {
            to[written++] = u'|';
            at += 4;
        } else {
            to[written++] = from[at++];
        }
    }
    out.truncate(written);
    out.squeeze(); // a row keeps the text: no room for the removed characters
    return out;
}

namespace {

// Whether a text holds a pair of characters the blank clean-up changes: two
// blanks, a blank before a comma or a line break, or a line break before a
// blank. Most texts hold none; they are checked eight characters at a time.
bool HasBlankToChange(const char16_t* c, qsizetype n)
{
    qsizetype i = 0;
#ifdef SARVO_SSE2
    const __m128i blank = _mm_set1_epi16(u' ');
    const __m128i comma = _mm_set1_epi16(u',');
    const __m128i bar = _mm_set1_epi16(u'|');
    for (; i + 9 <= n; i += 8) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i + 1));
        const __m128i secondBlank = _mm_cmpeq_epi16(second, blank);
        const __m128i closes =
            _mm_or_si128(secondBlank, _mm_or_si128(_mm_cmpeq_epi16(second, comma), _mm_cmpeq_epi16(second, bar)));
        const __m128i pairs = _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi16(first, blank), closes),
                                           _mm_and_si128(_mm_cmpeq_epi16(first, bar), secondBlank));
        if (_mm_movemask_epi8(pairs) != 0)
            return true;
    }
#endif
    for (; i + 1 < n; ++i) {
        const char16_t a = c[i];
        const char16_t b = c[i + 1];
        if ((a == u' ' && (b == u' ' || b == u',' || b == u'|')) || (a == u'|' && b == u' '))
            return true;
    }
    return false;
}

} // namespace

void NormalizeSpaces(QString& text)
{
    const qsizetype n = text.size();
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    if (!HasBlankToChange(from, n))
        return;
    // Each run of blanks is looked at once, with the characters on its two
    // sides: it keeps one blank unless it follows a line break or comes
    // before a comma or a line break.
    qsizetype i = 0;
    qsizetype out = 0;
    char16_t* to = nullptr; // set at the first change
    while (i < n) {
        if (!to) {
            // Nothing changed yet, so the text is kept as it is up to here:
            // on to the next blank.
            while (i < n && from[i] != u' ')
                ++i;
            out = i;
            if (i == n)
                break;
        }
        const char16_t c = from[i];
        if (c != u' ') {
            if (to)
                to[out] = c;
            ++out;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < n && from[end] == u' ')
            ++end;
        const bool afterBreak = i > 0 && from[i - 1] == u'|';
        const bool beforeMark = end < n && (from[end] == u',' || from[end] == u'|');
        const qsizetype keep = afterBreak || beforeMark ? 0 : 1;
        if (!to && keep != end - i) {
            to = reinterpret_cast<char16_t*>(text.data()); // detaches once
            from = to;
        }
        if (to && keep)
            to[out] = u' ';
        out += keep;
        i = end;
    }
    if (to)
        text.truncate(out);
}

QString ShortenWithEllipsis(QStringView text)
{
    return text.left(9).toString() + QStringLiteral("...");
}

} // namespace sarvo
