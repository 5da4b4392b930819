/*
 * Checks the subtitle-format helpers: format detection from one line, parsing of arrow-form,
 * SubViewer and brace-frame lines, and the text clean-ups. NormalizeSpaces is compared with
 * NormalizeSpacesByPasses, a slow pass-by-pass version defined here. The comparison runs first on
 * hand-picked cases, then on every short text over a four-character alphabet, then on
 * three-character groups placed at each offset inside longer texts.
 */
#include "subtitle/formats.h"

#include "testsinks.h"

#include <gtest/gtest.h>

using namespace sarvo;

namespace {

// The cases pin these rules. A leading brace alone means Frame. SubViewer needs a fraction on both
// times, though one digit suffices on the end. A lone integer, with optional leading spaces and
// sign, means Time only inside the 32-bit signed range, so 2147483648 is None. Trailing blanks,
// letters, a byte order mark or an arrow-form timing line all give None.
TEST(Formats, DetectSubtitleFormat)
{
    struct Case {
        QString line;
        FormatCode code;
    } cases[] = {
        {"", FormatCode::None},
        {"{10}{20}szöveg", FormatCode::Frame},
        {"{", FormatCode::Frame},
        {"00:00:01.50,00:00:03.00", FormatCode::SubViewer},
        {"00:00:01.50,00:00:03.0", FormatCode::SubViewer},
        {"00:00:01.50,00:00:03", FormatCode::None},
        {"1", FormatCode::Time},
        {"  12", FormatCode::Time},
        {"+3", FormatCode::Time},
        {"-7", FormatCode::Time},
        {"12 ", FormatCode::None},
        {"1a", FormatCode::None},
        {"-", FormatCode::None},
        {"2147483647", FormatCode::Time},
        {"2147483648", FormatCode::None},
        {"-2147483648", FormatCode::Time},
        {QChar(0xFEFF) + QStringLiteral("1"), FormatCode::None},
        {"00:00:01,000 --> 00:00:02,000", FormatCode::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(DetectSubtitleFormat(c.line), c.code);
    }
    // FormatCodeText gives the digit strings checked here for the three formats and an empty
    // string for None.
    EXPECT_EQ(FormatCodeText(FormatCode::Frame), QStringLiteral("1"));
    EXPECT_EQ(FormatCodeText(FormatCode::Time), QStringLiteral("2"));
    EXPECT_EQ(FormatCodeText(FormatCode::SubViewer), QStringLiteral("4"));
    EXPECT_EQ(FormatCodeText(FormatCode::None), QString());
}

// A timing line needs two-digit hours and three-digit milliseconds. The milliseconds may follow
// ':' and come back after ','. Text after the end time is ignored, and the arrow's neighbours may
// be any character. Times with non-digits in their digit places still make a timing line, and both
// read as 00:00:00,000.
TEST(Formats, TimingLines)
{
    struct Case {
        QString line;
        bool timing;
        QString start, end;
    } cases[] = {
        {"00:01:02,345 --> 00:01:04,000", true, "00:01:02,345", "00:01:04,000"},
        {"00:00:01:000 --> 00:00:02:500", true, "00:00:01,000", "00:00:02,500"},
        {"00:00:01,000 --> 00:00:02,000 X1:100 X2:200", true, "00:00:01,000", "00:00:02,000"},
        {"00:00:01,000x-->x00:00:02,000", true, "00:00:01,000", "00:00:02,000"},
        {"0a:00:01,000 --> 00:00:02,0b0", true, "00:00:00,000", "00:00:00,000"},
        {"00:00:01,000 --> 00:00:02,00", false, {}, {}},
        {"0:00:01,000 --> 0:00:02,000", false, {}, {}},
        {"00:00:01.000 --> 00:00:02,000", false, {}, {}},
        {"00:00:01,000 -> 00:00:02,000", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ASSERT_EQ(IsTimingLine(c.line), c.timing);
        if (c.timing) {
            const auto [start, end] = TimingLineTimes(c.line);
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(end, c.end);
        }
    }
}

// With 23 as the second argument, the 22-character line fails here, although DetectSubtitleFormat
// accepts it. SubViewerTimes turns two-digit hundredths into milliseconds, so .34 becomes ,340.
TEST(Formats, SubViewerTimes)
{
    EXPECT_TRUE(IsSubViewerTimingLine(u"00:00:01.50,00:00:03.00", 23));
    EXPECT_FALSE(IsSubViewerTimingLine(u"00:00:01.50,00:00:03.0", 23));
    const auto [start, end] = SubViewerTimes(u"00:01:02.34,00:01:04.00");
    EXPECT_EQ(start, QStringLiteral("00:01:02,340"));
    EXPECT_EQ(end, QStringLiteral("00:01:04,000"));
}

// The text is whatever follows the second closing brace, braces included, and the second opening
// brace may be missing. A brace inside a number is skipped, so "{1{0}" gives "10". hasStart needs
// a closing brace: "{}" has an empty start marked present, while "{10" has "10" marked absent.
TEST(Formats, FrameLines)
{
    struct Case {
        QString line;
        QString start, end, text;
        bool hasStart, hasEnd;
    } cases[] = {
        {"{1234}{1300}Első|Második", "1234", "1300", "Első|Második", true, true},
        {"{10}20}Text", "10", "20", "Text", true, true},
        {"{10}{20}", "10", "20", "", true, true},
        {"{10}{20}a}b{c", "10", "20", "a}b{c", true, true},
        {"{1{0}{2{0}x", "10", "20", "x", true, true},
        {"{10}", "10", "", "", true, false},
        {"{}", "", "", "", true, false},
        {"{10", "10", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const FrameLine parts = SplitFrameLine(c.line);
        EXPECT_EQ(parts.start, c.start);
        EXPECT_EQ(parts.end, c.end);
        EXPECT_EQ(parts.text, c.text);
        EXPECT_EQ(parts.hasStart, c.hasStart);
        EXPECT_EQ(parts.hasEnd, c.hasEnd);
    }
}

// Only lowercase [br] is replaced, and the result is not rescanned, so the "[b|r]" it forms stays.
// In these cases ShortenWithEllipsis keeps the first word and appends "..." even when nothing is
// dropped.
TEST(Formats, TextHelpers)
{
    EXPECT_EQ(ReplaceBrTags(u"Egy[br]Kettő[br][br]x[BR]"), QStringLiteral("Egy|Kettő||x[BR]"));
    EXPECT_EQ(ReplaceBrTags(u"[b[br]r]"), QStringLiteral("[b|r]"));
    EXPECT_EQ(ShortenWithEllipsis(u"Árvíztűrő tükörfúrógép"), QStringLiteral("Árvíztűrő..."));
    EXPECT_EQ(ShortenWithEllipsis(u"rövid"), QStringLiteral("rövid..."));
}

// The blank clean-up as the file readers always described it: one blank of
// each pattern removed per pass, passes repeated until nothing changes.
QString NormalizeSpacesByPasses(QString t)
{
    // Each pass deletes one blank from the first "  ", " ," and " |" it finds, then the blank
    // after the first "| ". Passes repeat while any deletion happened. Example: " | " loses its
    // first blank to " |", leaving "| ", whose blank then goes, giving "|"; the next pass changes
    // nothing.
    bool changed = true;
    while (changed) {
        changed = false;
        for (const QString& p : {QStringLiteral("  "), QStringLiteral(" ,"), QStringLiteral(" |")}) {
            const qsizetype at = t.indexOf(p);
            if (at >= 0) {
                t.remove(at, 1);
                changed = true;
            }
        }
        const qsizetype bar = t.indexOf(QStringLiteral("| "));
        if (bar >= 0) {
            t.remove(bar + 1, 1);
            changed = true;
        }
    }
    return t;
}

TEST(Formats, NormalizeSpaces)
{
    struct Case {
        QString text;
        QString normal;
    } cases[] = {
        {"", ""},
        {"a", "a"},
        {" a  b   c ", " a b c "},
        {"a ,b  ,c", "a,b,c"},
        {"a | b  |  c", "a|b|c"},
        {"|  a", "|a"},
        {"   ", " "},
        {" | ", "|"},
        {"a  ,  |  , b", "a,|, b"},
        {"x\t y", "x\t y"},
    };
    // Tabs are not blanks to the clean-up, so "x\t y" stays as it is; the function and the pass
    // version must both give each expected text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString text = c.text;
        NormalizeSpaces(text);
        EXPECT_EQ(text, c.normal);
        EXPECT_EQ(NormalizeSpacesByPasses(c.text), c.normal);
    }
}

// Every text over a small alphabet, up to seven characters, and long runs:
// one pass gives what the repeated passes give.
TEST(Formats, NormalizeSpacesMatchesRepeatedPasses)
{
    const char16_t alphabet[] = {u' ', u',', u'|', u'a'};
    // Each n is read as a base-4 number whose digits pick the characters, so length L yields all
    // 4^L texts, 21,845 in all for lengths 0 to 7.
    for (int length = 0; length <= 7; ++length) {
        int total = 1;
        for (int i = 0; i < length; ++i)
            total *= 4;
        for (int n = 0; n < total; ++n) {
            QString text;
            for (int i = 0, k = n; i < length; ++i, k /= 4)
                text += QChar(alphabet[k % 4]);
            QString normal = text;
            NormalizeSpaces(normal);
            ASSERT_EQ(normal, NormalizeSpacesByPasses(text)) << text.toStdString();
        }
    }
    // The 300 leading blanks shrink to one, which then goes before the bar. The blanks after the
    // bar go through "| ", and the trailing run shrinks to one blank, giving "|a ".
    QString blanks = QString(300, u' ') + u'|' + QString(300, u' ') + u'a' + QString(300, u' ');
    QString normal = blanks;
    NormalizeSpaces(normal);
    EXPECT_EQ(normal, QStringLiteral("|a "));
}

// Long texts are searched eight characters at a time for what the clean-up
// changes: every short text over the same alphabet, at every place of such a
// group inside a longer one, gives what the repeated passes give.
TEST(Formats, NormalizeSpacesInLongTexts)
{
    const char16_t alphabet[] = {u' ', u',', u'|', u'a'};
    for (int n = 0; n < 4 * 4 * 4; ++n) {
        QString middle;
        for (int i = 0, k = n; i < 3; ++i, k /= 4)
            middle += QChar(alphabet[k % 4]);
        // Every text is 17 characters long: at x's, the group, then 14 - at y's, so the group
        // falls at every offset within an eight-character block.
        for (int at = 0; at < 12; ++at) {
            const QString text = QString(at, u'x') + middle + QString(14 - at, u'y');
            QString normal = text;
            NormalizeSpaces(normal);
            ASSERT_EQ(normal, NormalizeSpacesByPasses(text)) << text.toStdString();
        }
    }
}

TEST(Formats, ReplaceBrTagsOnLongTexts)
{
    struct Case {
        QString text;
        QString replaced;
    } cases[] = {
        {"", ""},           {"[br]", "|"},
        {"[br][br]", "||"}, {"[[br]br]]", "[|br]]"},
        {"[br", "[br"},     {"a[br]b[Br]c[br", "a|b[Br]c[br"},
    };
    // The replacement does not look back: in "[[br]br]]" one tag is replaced and the leading "["
    // stays, while "[Br]" and an unclosed "[br" are kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ReplaceBrTags(c.text), c.replaced);
    }
    QString many;
    QString expected;
    // 20,000 repeats make a 100,000-character input, in which every tag must still be replaced.
    for (int i = 0; i < 20000; ++i) {
        many += QStringLiteral("x[br]");
        expected += QStringLiteral("x|");
    }
    EXPECT_EQ(ReplaceBrTags(many), expected);
}

} // namespace
