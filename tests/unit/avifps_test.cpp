#include "tools/avifps.h"

#include <gtest/gtest.h>

namespace sarvo {
namespace {

const QStringList kBoxItems = {"15", "20", "23,976", "24", "25", "29,976", "30"};

TEST(AviFps, RateTextIsTheShortestDecimalWithAComma)
{
    struct Case {
        std::uint32_t rate, scale;
        const char* text;
    } cases[] = {
        {25, 1, "25"},
        {50, 2, "25"},
        {25, 2, "12,5"},
        {8, 1, "8"},
        {2997, 100, "29,97"},
        {24000, 1001, "23,9760239760239"},
        {30000, 1001, "29,9700299700299"},
        {1, 3, "0,333333333333333"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AviRateText(c.rate, c.scale), QString::fromUtf8(c.text));
    }
}

TEST(AviFps, ChoosesWhatTheBoxShows)
{
    using A = FpsBoxChoice::Action;
    struct Case {
        const char* rate;
        A action;
        const char* text;
    } cases[] = {
        // Two characters: a known rate is shown, another leaves the box.
        {"25", A::Show, "25"},
        {"30", A::Show, "30"},
        {"50", A::Keep, ""},
        {"12", A::Keep, ""},
        // Longer: six characters kept, the two NTSC texts as they are.
        {"23,9760239760239", A::Show, "23,976"},
        {"29,976", A::Show, "29,976"},
        // Other rates to two decimals, halves to the even neighbour.
        {"29,9700299700299", A::Add, "29,97"},
        {"12,5", A::Add, "12,5"},
        {"25,001", A::Show, "25"},
        {"24,995", A::Show, "25"},
        {"24,985", A::Add, "24,98"},
        {"24,975", A::Add, "24,98"},
        {"100", A::Add, "100"},
        {"123456", A::Add, "123456"},
        {"123456,7", A::Add, "123456"},
        {"12345,6", A::Add, "12345"},
        {"0,333333333333333", A::Add, "0,33"},
        // Nothing to show: refused with a message.
        {"8", A::Refuse, ""},
        {"", A::Refuse, ""},
        {"0,004", A::Refuse, ""},
        // A whole part the box cannot hold is never cut to another rate.
        {"1234567", A::Refuse, ""},
        {"1000000000", A::Refuse, ""},
        {"4294967295", A::Refuse, ""},
        // A rate that comes to 0 in six characters.
        {"0,000000005820766", A::Refuse, ""},
        {"0,0000", A::Refuse, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const FpsBoxChoice choice = ChooseFpsBoxText(QString::fromUtf8(c.rate), kBoxItems);
        EXPECT_EQ(int(choice.action), int(c.action));
        EXPECT_EQ(choice.text, QString::fromUtf8(c.text));
        EXPECT_EQ(choice.closesWindow(), c.action != A::Refuse);
        if (c.action == A::Refuse) {
            EXPECT_EQ(choice.message.caption, "Sikertlen kísérlet!");
            EXPECT_EQ(choice.message.line1, "Ehhez a file-hoz nem tudok FPS-t rendelni!");
        }
    }
    // A rate added before is shown the next time.
    EXPECT_EQ(int(ChooseFpsBoxText(u"29,9700299700299", kBoxItems + QStringList{"29,97"}).action),
              int(FpsBoxChoice::Action::Show));
}

// From the header's rate and scale to the box: rates the box cannot hold
// whole and rates that come to 0 are refused with the message, never put
// into the list or left unsaid.
TEST(AviFps, RatesTheBoxCannotHoldAreRefused)
{
    using A = FpsBoxChoice::Action;
    struct Case {
        std::uint32_t rate, scale;
        A action;
        const char* text;
    } cases[] = {
        {1000000000, 1, A::Refuse, ""}, {0xFFFFFFFF, 1, A::Refuse, ""},   {25, 0xFFFFFFFF, A::Refuse, ""},
        {1000000, 1, A::Refuse, ""},    {19999999, 10, A::Refuse, ""},    {1, 1000, A::Refuse, ""},
        {999999, 1, A::Add, "999999"},  {9999999, 10, A::Add, "999999"},  {1, 100, A::Add, "0,01"},
        {50, 1, A::Keep, ""},           {24000, 1001, A::Show, "23,976"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << "/" << c.scale);
        const FpsBoxChoice choice = ChooseFpsBoxText(AviRateText(c.rate, c.scale), kBoxItems);
        EXPECT_EQ(int(choice.action), int(c.action));
        EXPECT_EQ(choice.text, QString::fromUtf8(c.text));
        if (c.action == A::Refuse) {
            EXPECT_EQ(choice.message.line1, "Ehhez a file-hoz nem tudok FPS-t rendelni!");
        }
    }
}

TEST(AviFps, ReadFailureMessage)
{
    const Message m = AviReadFailedMessage();
    EXPECT_EQ(m.caption, "Sikertlen kísérlet!");
    EXPECT_EQ(m.kind, MessageKind::Error);
    EXPECT_EQ(m.line1, "Hiba a file megnyitásakor!");
    EXPECT_EQ(m.line2, "Valami nincs rendben a file-lal!");
}

} // namespace
} // namespace sarvo
