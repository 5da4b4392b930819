#include "subtitle/filetext.h"

#include "testsinks.h"

#include <gtest/gtest.h>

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

TEST(FileText, SplitLines)
{
    struct Case {
        const char* name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb", {"a", "b"}},
        {"empty lines", "\r\n\r\na", {"", "", "a"}},
        {"CR inside a line ends its text", "ab\rcd\nef", {"ab", "ef"}},
        {"CR at the end", "ab\r", {"ab"}},
        {"nothing", "", {}},
        {"blank line", " \n", {" "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList got;
        for (QStringView l : SplitLines(c.text))
            got << l.toString();
        EXPECT_EQ(got, c.lines);
    }
}

TEST(FileText, AFileWithAUtf8ByteOrderMarkIsReadAsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bom.srt");
    WriteBytes(path, "\xEF\xBB\xBF" "1\r\n\xC3\xA1");
    FileLines file;
    ASSERT_TRUE(ReadFileLines(path, file).ok);
    ASSERT_EQ(file.lines.size(), 2u);
    EXPECT_EQ(file.lines[0], u"1");
    EXPECT_EQ(file.lines[1], u"á");
}

TEST(FileText, MissingFileIsAnError)
{
    FileLines file;
    const FileResult result = ReadFileLines("/nincs/ilyen.srt", file);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

TEST(FileText, AtomicWriteReplacesTheTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.srt");
    WriteBytes(path, "old contents that are longer");
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok);
    EXPECT_EQ(FileBytes(path), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.srt"});
}

} // namespace
