#include "subtitle/validation.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// An expected refusal: its two lines; the caption is always "Hiba!" and the
// kind Error. Null lines mean the value passes.
struct Expect {
    const char* line1 = nullptr;
    const char* line2 = nullptr;
};

void check(const Refusal& got, const Expect& want)
{
    if (!want.line1) {
        EXPECT_FALSE(got.has_value()) << got->line1.toStdString();
        return;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, (Message{u8("Hiba!"), MessageKind::Error, u8(want.line1), u8(want.line2)}))
        << got->line1.toStdString() << " / " << got->line2.toStdString();
}

const Expect kPass{};
const char* const kExample = "Helyes megadás pl: 01:10:34,567";

// A row's start and end boxes take every value a row holds, hours 00 to 99,
// and the refusal names the box.
TEST(ValidateRowValue, EveryHourARowHoldsAndTheBoxNamed)
{
    struct Case {
        bool time;
        ValueBox box;
        const char* text;
        Expect expect;
    };
    const Case cases[] = {
        {true, ValueBox::Start, "23:59:59,600", kPass},
        {true, ValueBox::End, "24:00:00,500", kPass},
        {true, ValueBox::Start, "30:00:00,000", kPass},
        {true, ValueBox::End, "99:59:59,999", kPass},
        {true, ValueBox::Start, "12:60:00,000", {"Hiba az első értékben!", "A perc időintervalluma: 0-59!"}},
        {true, ValueBox::End, "99:00:60,000", {"Hiba a második értékben!", "A másodperc időintervalluma: 0-59!"}},
        {true, ValueBox::End, "99:99:99,999", {"Hiba a második értékben!", "A perc időintervalluma: 0-59!"}},
        {true, ValueBox::Start, "1:00:00,000", {"Hiba az első értékben!", kExample}},
        {true, ValueBox::End, "", {"Hiba a második értékben!", kExample}},
        {true, ValueBox::End, "100:00:00,00", {"Hiba a második értékben!", kExample}},
        {false, ValueBox::Start, "999999999999", kPass},
        {false, ValueBox::End, "0", kPass},
        {false, ValueBox::Start, "", {"Hiba az első értékben! Nem ütött be semmit!", "Üss be egy számot!"}},
        {false, ValueBox::End, "05", {"Hiba a második értékben!", "0-val nem kezdődhet az érték!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        check(ValidateRowValue(c.time, c.box, u8(c.text)), c.expect);
    }
}

TEST(ValidateTimeText, ShapeThenRanges)
{
    const Expect shape{"Hiba az /egyik/ intervallumban!", kExample};
    const Expect hours{"Túl nagy időt ütött be!", "Az óra kisebb legyen mint 24!"};
    const Expect minutes{"Túl nagy időt ütött be!", "A perc időintervalluma: 0-59!"};
    const Expect seconds{"Túl nagy időt ütött be!", "A másodperc időintervalluma: 0-59!"};
    struct Case {
        const char* text;
        Expect expect;
    };
    const Case cases[] = {
        {"00:00:00,000", kPass},   {"23:59:59,999", kPass},   {"01:10:34,567", kPass},
        {"24:00:00,000", hours},   {"12:60:00,000", minutes}, {"12:00:60,000", seconds},
        {"99:99:99,999", hours}, // the first failing range is reported
        {"23:99:99,000", minutes}, {"1:00:00,000", shape},    {"", shape},
        {"01:00:00,0000", shape},  {"01-00:00,000", shape},   {"01:00-00,000", shape},
        {"01:00:00.000", shape},   {"01:0a:00,000", shape},   {"01:00:00,00 ", shape},
        {"٠١:00:00,000", shape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        check(ValidateTimeText(u8(c.text)), c.expect);
    }
}

TEST(ValidateTimePair, ShapeOnly)
{
    const Expect bad{"Hiba az egyik intervallumban!", kExample};
    struct Case {
        const char* start;
        const char* end;
        Expect expect;
    };
    const Case cases[] = {
        {"00:00:01,000", "00:00:03,000", kPass},
        {"99:99:99,999", "24:00:00,000", kPass}, // no range check
        {"00:00:03,000", "00:00:01,000", kPass}, // nor an order check
        {"", "00:00:03,000", bad},
        {"00:00:01,000", "", bad},
        {"", "", bad},
        {"0:00:01,000", "00:00:03,000", bad},
        {"00:00:01,000", "00:00:03.000", bad},
        {"00:00:01,000", "00:00:0x,000", bad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        check(ValidateTimePair(u8(c.start), u8(c.end)), c.expect);
    }
}

TEST(ValidateFrameText, EmptyAndLeadingZero)
{
    struct Case {
        const char* text;
        Expect expect;
    };
    const Case cases[] = {
        {"0", kPass},
        {"1", kPass},
        {"999999", kPass},
        {"10", kPass},
        {"x1", kPass}, // digits are left to the key filter
        {"", {"Hiba az értékben! Nem ütött be semmit!", "Üss be egy számot!"}},
        {"05", {"Hiba az értékben!", "0-val nem kezdődhet az érték!"}},
        {"00", {"Hiba az értékben!", "0-val nem kezdődhet az érték!"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        check(ValidateFrameText(u8(c.text)), c.expect);
    }
}

TEST(ValidateFramePair, EmptinessThenLeadingZeros)
{
    const char* typeNumber = "Üss be egy számot!";
    const char* noZero = "0-val nem kezdődhet az érték!";
    struct Case {
        const char* start;
        const char* end;
        Expect expect;
    };
    const Case cases[] = {
        {"0", "0", kPass},
        {"10", "25", kPass},
        {"0", "5", kPass},
        {"", "", {"Hiba mindkét intervallumban! Nem ütött be semmit!", typeNumber}},
        {"", "5", {"Hiba az első értékben! Nem ütött be semmit!", typeNumber}},
        {"5", "", {"Hiba a második értékben! Nem ütött be semmit!", typeNumber}},
        {"", "05", {"Hiba az első értékben! Nem ütött be semmit!", typeNumber}},
        {"05", "07", {"Hiba mindkét értékben!", noZero}},
        {"05", "7", {"Hiba az első értékben!", noZero}},
        {"05", "0", {"Hiba az első értékben!", noZero}},
        {"0", "05", {"Hiba a második értékben!", noZero}},
        {"7", "05", {"Hiba a második értékben!", noZero}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        check(ValidateFramePair(u8(c.start), u8(c.end)), c.expect);
    }
}

TEST(KeyFilters, PassOrRefuse)
{
    const QChar refused(kRefusedKey);
    const QChar backspace(kBackspace);
    for (char16_t c = 0; c < 0x180; ++c) {
        const QChar key(c);
        const bool digit = c >= u'0' && c <= u'9';
        const bool timeChar = digit || c == u':' || c == u',';
        SCOPED_TRACE(int(c));
        EXPECT_EQ(FilterTimeKey(key), timeChar || key == backspace ? key : refused);
        EXPECT_EQ(FilterDigitKey(key), digit || key == backspace ? key : refused);
    }
    for (char16_t c : {u'.', u' ', u'-', u'٣', u'\r', u'\x1b'}) {
        SCOPED_TRACE(int(c));
        EXPECT_EQ(FilterTimeKey(QChar(c)), refused);
        EXPECT_EQ(FilterDigitKey(QChar(c)), refused);
    }
}

TEST(KeyFilters, BackspaceKeepsSeparators)
{
    const QChar refused(kRefusedKey);
    const QChar backspace(kBackspace);
    for (int caret = -1; caret <= 13; ++caret) {
        SCOPED_TRACE(caret);
        const bool separatorBefore = caret == 3 || caret == 6 || caret == 9;
        EXPECT_EQ(FilterTimeKeyAt(backspace, caret), separatorBefore ? refused : backspace);
        EXPECT_EQ(FilterTimeKeyAt(QChar(u'5'), caret), QChar(u'5'));
        EXPECT_EQ(FilterTimeKeyAt(QChar(u':'), caret), QChar(u':'));
        EXPECT_EQ(FilterTimeKeyAt(QChar(u'a'), caret), refused);
    }
}

} // namespace
} // namespace sarvo
