#include "subtitle/filetext.h"
#include "subtitle/filewriter.h"

#include "testsinks.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QStringEncoder>

using namespace sarvo;
using namespace sarvo::test;

namespace {

TEST(FileText, AllBytesSurviveDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(EncodeFileText(DecodeFileText(all)), all);
    EXPECT_EQ(DecodeFileText("\xF5\xFB\xD5\xDB\x84\x94\x96\x85"), QStringLiteral("őűŐŰ„”–…"));
}

// Every character is written as Qt's converter writes it; the ones the code
// page lacks are counted, so that the writer can tell which rows hold them.
TEST(FileText, EncodingMatchesTheConverterAndCountsWhatTheCodePageLacks)
{
    QStringEncoder converter("windows-1250");
    for (int c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString text = QChar(char16_t(c));
        const QByteArray expected = converter.encode(text);
        ASSERT_EQ(EncodeFileText(text), expected) << "U+" << std::hex << c;
    }
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
        qsizetype unencodable;
    } cases[] = {
        {"typed into a row", QStringLiteral("a ő 漢 € ✓"), "a \xF5 \x1A \x80 \x1A", 2},
        {"code page only", QStringLiteral("Árvíztűrő „idézet” – …"),
         "\xC1rv\xEDzt\xFBr\xF5 \x84id\xE9zet\x94 \x96 \x85", 0},
        {"a pair is one character", QString::fromUtf8("x\xF0\x9F\x98\x80y"), "x\x1Ay", 1},
        {"a lone half of a pair", QString(QChar(0xD800)) + u'z', "\x1Az", 1},
        {"invisible marks are left out", QString(QChar(0x200B)) + u'k' + QChar(0xFEFF), "k", 0},
        {"bars become line breaks", QStringLiteral("a|漢|"), "a\r\n\x1A\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray out(2 * c.text.size(), '\0');
        qsizetype unencodable = 0;
        const bool bars = c.bytes.contains('\n');
        out.truncate(EncodeInto(out.data(), c.text, bars ? u'|' : 0, unencodable));
        EXPECT_EQ(out, c.bytes);
        EXPECT_EQ(unencodable, c.unencodable);
        if (!bars) {
            EXPECT_EQ(out, converter.encode(c.text));
        }
    }
}

// Long texts go eight characters at a time: a letter outside ASCII, one the
// code page lacks and a line break at every place of such a group are
// written as the converter writes them.
TEST(FileText, LongTextsAreEncodedAsTheConverterDoes)
{
    QStringEncoder converter("windows-1250");
    for (const char16_t odd : {u'ő', u'漢', u'\x7F', u'\u200B'}) {
        for (int at = 0; at < 20; ++at) {
            QString text = QStringLiteral("Hosszú sor: árvíztűrő tükörfúrógép, és még valami.");
            text[at] = QChar(odd);
            SCOPED_TRACE(text.toStdString());
            QByteArray out(2 * text.size(), '\0');
            qsizetype unencodable = 0;
            out.truncate(EncodeInto(out.data(), text, 0, unencodable));
            EXPECT_EQ(out, converter.encode(text));
            EXPECT_EQ(unencodable, odd == u'漢' ? 1 : 0);
            QString lines = text;
            lines[at + 1] = u'|';
            QByteArray expected = converter.encode(lines);
            expected.replace('|', "\r\n");
            out.fill('\0', 2 * lines.size());
            out.truncate(EncodeInto(out.data(), lines, u'|', unencodable));
            EXPECT_EQ(out, expected);
        }
    }
}

QStringList Lines(const QByteArray& bytes, qsizetype chunkSize = 0)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer, chunkSize);
    EXPECT_TRUE(reader.countLines().ok);
    QStringList lines;
    QStringView line;
    while (reader.next(line))
        lines << line.toString();
    EXPECT_EQ(reader.lineCount(), lines.size());
    return lines;
}

TEST(FileText, LinesEndAtLfCrLfAndLoneCr)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"empty lines", "\r\n\r\na", {"", "", "a"}},
        {"CR inside a line ends it", "ab\rcd\nef", {"ab", "cd", "ef"}},
        {"CR at the end", "ab\r", {"ab"}},
        {"CR only", "1\r00:00:01,000\r\rk\xE9t", {"1", "00:00:01,000", "", "két"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"all three mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"lone CR after a mark",
         "\xEF\xBB\xBF"
         "1\r\xC3\xA1\r",
         {"1", "á"}},
        {"nothing", "", {}},
        {"blank line", " \n", {" "}},
        {"code page", "\xF5\xFB\n\x84\x94", {"őű", "„”"}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "1\r\n\xC3\xA1",
         {"1", "á"}},
        {"mark alone", "\xEF\xBB\xBF", {}},
        {"mark before a code-page body",
         "\xEF\xBB\xBF"
         "1\r\nKett\xF5",
         {"1", "Kettő"}},
        {"mark before a cut-off UTF-8 sequence",
         "\xEF\xBB\xBF"
         "a\n\xC3",
         {"a", "Ă"}},
        {"mark before an overlong sequence",
         "\xEF\xBB\xBF"
         "\xC0\xAF",
         {"ŔŻ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

// CRs right before an LF belong to its line end, as the CR of CR LF does: a
// CR LF file whose line ends were converted once more (CR CR LF) reads as
// the CR LF file. A CR followed by anything else ends a line of its own.
// Every case is read whole and in pieces of every small size, so that a
// piece's edge falls everywhere in its line ends; the count of lines (the
// gauge's) is always the number read.
TEST(FileText, CrsBeforeAnLfBelongToItsLineEnd)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR CR LF", "a\r\r\nb\r\r\n", {"a", "b"}},
        {"CR CR CR LF", "a\r\r\r\nb", {"a", "b"}},
        {"an empty line between", "a\r\r\n\r\r\nb", {"a", "", "b"}},
        {"CR CR LF first", "\r\r\na", {"", "a"}},
        {"CR CR LF alone", "\r\r\n", {""}},
        {"CR CR before a letter", "a\r\rb", {"a", "", "b"}},
        {"three CRs before a letter", "a\r\r\rb", {"a", "", "", "b"}},
        {"CR CR at the end", "a\r\r", {"a", ""}},
        {"CRs only", "\r\r\r", {"", "", ""}},
        {"LF CR LF", "a\n\r\nb", {"a", "", "b"}},
        {"CR LF CR", "a\r\n\rb", {"a", "", "b"}},
        {"LF LF", "a\n\nb", {"a", "", "b"}},
        {"a CR inside a CR CR LF file", "a\rx\r\r\nb", {"a", "x", "b"}},
        {"a whole entry",
         "1\r\r\n00:00:01,000 --> 00:00:02,000\r\r\nEls\xF5\r\r\nsor\r\r\n\r\r\n2\r\r\n",
         {"1", "00:00:01,000 --> 00:00:02,000", "Első", "sor", "", "2"}},
        {"after a mark", "\xEF\xBB\xBF\r\r\n\xC3\xA1\r\r\n", {"", "á"}},
    };
    for (const Case& c : cases) {
        for (qsizetype chunk : {0, 3, 4, 5, 7, 16, 17}) {
            SCOPED_TRACE(testing::Message() << c.name << ", pieces of " << chunk);
            EXPECT_EQ(Lines(c.bytes, chunk), c.lines);
        }
    }
}

// The same in a long file, with the counting's quick path (sixteen bytes at
// a time) and the edges of the pieces among every kind of line end.
TEST(FileText, CrRunsReadAlikeInAnyPieces)
{
    const char* ends[] = {"\n", "\r\n", "\r\r\n", "\r", "\r\r", "\r\r\r\n", "\n\r"};
    QByteArray file;
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        const QByteArray line = QByteArray(1 + i % 41, 'a' + char(i % 26));
        const QByteArray end = ends[i % 7];
        file += line + end;
        expected << QString::fromLatin1(line);
        // A CR run before anything but an LF ends an empty line per CR after
        // the first; "\n\r" is an LF and then a CR before the next line.
        if (end == "\r\r" || end == "\n\r")
            expected << QString();
    }
    file += "vege";
    expected << "vege";
    for (qsizetype chunk : {0, 13, 64, 1000, 4096}) {
        SCOPED_TRACE(testing::Message() << "pieces of " << chunk);
        EXPECT_EQ(Lines(file, chunk), expected);
    }
}

TEST(FileText, LinesLongerThanTheReadBuffer)
{
    const QByteArray longLine(3 * 1024 * 1024 + 17, 'x');
    const QStringList lines = Lines("a\n" + longLine + "\r\nb");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].size(), longLine.size());
    EXPECT_EQ(lines[2], QStringLiteral("b"));
}

// Many lines over several read buffers, each holding every byte but CR and
// LF at a different place, ending in LF, CR LF or CR alone: every line is
// what the converter makes of its bytes, wherever the buffers end (a CR LF
// cut between two buffers included).
TEST(FileText, ManyLinesAcrossReadBuffers)
{
    QByteArray printable;
    for (int b = 0x20; b < 0x100; ++b)
        printable += char(b);
    QStringDecoder converter("windows-1250");
    QByteArray file;
    QStringList expected;
    for (int i = 0; file.size() < 1200 * 1024; ++i) {
        const QByteArray line = QByteArray(i % 37, 'x') + printable.mid(i % 224);
        const bool crOnly = i % 5 == 0;
        file += line + (crOnly ? "\r" : i % 2 ? "\r\n" : "\n");
        expected << converter.decode(line);
    }
    file += "last";
    expected << "last";
    EXPECT_EQ(Lines(file), expected);
}

// A line end that the end of a read buffer (256 KB) cuts: a CR LF split
// between two buffers is one line end, and so is a CR CR LF whose LF (or
// second CR) starts the next buffer; a CR alone before the next buffer is
// one too, whether the bytes are read as code page or as UTF-8.
TEST(FileText, LineEndCutByTheReadBuffer)
{
    constexpr qsizetype kBuffer = 256 * 1024;
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        for (qsizetype shift = -3; shift <= 1; ++shift) {
            for (const char* end : {"\r\n", "\r", "\n", "\r\r\n"}) {
                SCOPED_TRACE(testing::Message() << "mark " << mark.size() << ", shift " << shift << ", end "
                                                << (QByteArray(end) == "\r"       ? "CR"
                                                    : QByteArray(end) == "\r\r\n" ? "CR CR LF"
                                                    : end[0] == '\r'              ? "CR LF"
                                                                                  : "LF"));
                const QByteArray first(kBuffer - 1 - mark.size() + shift, 'x');
                const QStringList lines = Lines(mark + first + end + "b" + end + end + "c");
                ASSERT_EQ(lines.size(), 4);
                EXPECT_EQ(lines[0].size(), first.size());
                EXPECT_EQ(lines.mid(1), (QStringList{"b", "", "c"}));
            }
        }
    }
}

// The body's check sees the whole file: a sequence cut by the end of a read
// buffer is still UTF-8, a bad byte far into the file still makes it code page.
TEST(FileText, MarkedFileIsUtf8OnlyWhenItsWholeBodyIs)
{
    QByteArray body;
    for (int i = 0; i < 700 * 1024; ++i)
        body += "\xC3\xA1"; // á
    const QStringList utf8 = Lines("\xEF\xBB\xBF" + body + "\n");
    ASSERT_EQ(utf8.size(), 1);
    EXPECT_EQ(utf8[0], QString(700 * 1024, QChar(u'á')));
    const QStringList codePage = Lines("\xEF\xBB\xBF" + body + "\nKett\xF5");
    ASSERT_EQ(codePage.size(), 2);
    EXPECT_EQ(codePage[0].left(2), QStringLiteral("Ăˇ"));
    EXPECT_EQ(codePage[1], QStringLiteral("Kettő"));
}

TEST(FileText, CodePageTextIsTold)
{
    struct Case {
        QString text;
        bool codePage;
        QString kept;
    } cases[] = {
        {"", true, ""},
        {"árvíztűrő tükörfúrógép „”–…", true, "árvíztűrő tükörfúrógép „”–…"},
        {QStringLiteral("a ő 漢 € ✓"), false, QStringLiteral("a ő  € ")},
        {QString::fromUtf8("x\xF0\x9F\x98\x80y"), false, "xy"}, // a surrogate pair goes whole
        {QStringLiteral("ô õ"), false, QStringLiteral("ô ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsCodePageText(c.text), c.codePage);
        EXPECT_EQ(SplitByCodePage(c.text).kept, c.kept);
        EXPECT_TRUE(IsCodePageText(c.kept));
    }
}

TEST(FileText, AtomicWriteReplacesTheTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.srt");
    WriteBytes(path, "old contents that are longer");
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.open().ok);
    writer.write(u"új");
    ASSERT_TRUE(writer.commit().ok);
    EXPECT_EQ(FileBytes(path), QByteArray("\xFAj"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.srt"});
}

// Written over, a file keeps its permissions; a link stays a link and the
// file it leads to gets the text.
TEST(FileText, AtomicWriteKeepsPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.srt");
    WriteBytes(path, "old");
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    const QString link = dir.filePath("link.srt");
    ASSERT_TRUE(QFile::link(path, link));
    for (const QString& target : {path, link}) {
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.open().ok);
        writer.write(target == path ? u"first" : u"second");
        ASSERT_TRUE(writer.commit().ok);
    }
    EXPECT_EQ(FileBytes(path), QByteArray("second"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFile::permissions(path) & 0xF0FF, mode & 0xF0FF); // owner, group, others
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A write of several megabytes, whose first part is synced while the rest is
// still being written, ends with every byte in place.
TEST(FileText, LargeAtomicWriteKeepsEveryByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("big.srt");
    WriteBytes(path, "old");
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.open().ok);
    QByteArray expected;
    for (int i = 0; expected.size() < 5 * 1024 * 1024; ++i) {
        const QString number = QString::number(i);
        writer.write(number);
        writer.writeLines(u"|Első sor|második, ő és ű||");
        expected += number.toLatin1() + "\r\nEls\xF5 sor\r\nm\xE1sodik, \xF5 \xE9s \xFB\r\n\r\n";
    }
    ASSERT_TRUE(writer.commit().ok);
    EXPECT_EQ(FileBytes(path), expected);
    EXPECT_EQ(writer.unencodable(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
