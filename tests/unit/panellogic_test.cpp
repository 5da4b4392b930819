/*
 * Table-driven tests for the editor panel's pure functions. The functions cover bar-separated line
 * text and its letter counts, the difference shown between two values by notation, the key, paste
 * and Enter rules of the value edits, code-page splitting, and the checks on typed times. Each
 * test runs one function over a case table and compares every field of the result. SCOPED_TRACE
 * tags each failure with the case's inputs. The texts are written as UTF-8 literals and reach the
 * functions as QString through u8, so accented letters and surrogate pairs arrive as real UTF-16
 * code units.
 */
#include "editor/panellogic.h"
#include "subtitle/filetext.h"

#include <gtest/gtest.h>

#include <QtCore/qnamespace.h>

#include <optional>
#include <ostream>
#include <string>

// gtest picks up this overload to print a QString in a failed expectation as quoted UTF-8, instead
// of as an opaque object.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace sarvo {
namespace {

// Every case table stores its text as UTF-8, so this conversion is what turns a four-byte sequence
// into one surrogate pair and an accented letter into one code unit.
QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// --- text lines -----------------------------------------------------------

TEST(ShowTextLines, LinesLabelAndFirstFiveCounts)
{
    // One input with the three things ShowTextLines must give: the lines split at each bar, the
    // count label and the per-line lengths.
    struct Case {
        const char* text;
        QStringList lines;
        const char* label;
        LineLengths lineLen;
    };
    // A bar always starts a new line, so "a||b" gives an empty middle line, and a leading or
    // trailing bar gives an empty first or last line. With two or more lines the label joins the
    // counts with + and adds their sum, as in "5+6=11"; the empty text gives "0=0". lineLen keeps
    // at most five counts, so the six-line case lists 1 to 5 while its label still sums all six to
    // 21. Markup counts as letters ("<i>Hé, te!</i>" is 14), and the surrogate pair after a counts
    // once, so that line is 2.
    const Case cases[] = {
        {"", {}, "0=0 betű", {}},
        {"abcd", {"abcd"}, "4 betű", {4}},
        {"abcde|abcdef", {"abcde", "abcdef"}, "5+6=11 betű", {5, 6}},
        {"a||b", {"a", "", "b"}, "1+0+1=2 betű", {1, 0, 1}},
        {"abcde|", {"abcde", ""}, "5+0=5 betű", {5, 0}},
        {"|ab", {"", "ab"}, "0+2=2 betű", {0, 2}},
        {"a|bb|ccc|dddd|eeeee|ffffff",
         {"a", "bb", "ccc", "dddd", "eeeee", "ffffff"},
         "1+2+3+4+5+6=21 betű",
         {1, 2, 3, 4, 5}},
        {"<i>Hé, te!</i>", {u8("<i>Hé, te!</i>")}, "14 betű", {14}},
        {"a\xF0\x9F\x98\x80|b", {u8("a\xF0\x9F\x98\x80"), "b"}, "2+1=3 betű", {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = u8(c.text);
        const TextLinesView view = ShowTextLines(text);
        EXPECT_EQ(view.lines, c.lines);
        EXPECT_EQ(view.label, u8(c.label));
        EXPECT_EQ(view.lineLen, c.lineLen);
        // Both ways of computing the lengths must agree, so ComputeLineLengths can stand in for
        // the view's field.
        EXPECT_EQ(view.lineLen, ComputeLineLengths(text));
        // Only non-empty text is checked here, because the empty text's label "0=0 betű" differs
        // from what RecountLabel gives for an empty memo, checked below.
        if (!text.isEmpty()) {
            EXPECT_EQ(RecountLabel(text), view.label);
            // Joining the lines with newlines, as a memo holds them, and converting back must
            // rebuild the bar text exactly, including its empty lines.
            EXPECT_EQ(MemoTextToBar(view.lines.join(u'\n')), text);
        }
    }
    EXPECT_EQ(RecountLabel(u""), u8("0 betű")); // a memo cleared by typing
}

TEST(TextBoxLimit, ALongerTextIsNamedNotShown)
{
    // The limit is inclusive: exactly kTextBoxLimit characters still fit, and one more is too
    // long.
    EXPECT_FALSE(TooLongForTextBox(QString(kTextBoxLimit, u'a')));
    EXPECT_TRUE(TooLongForTextBox(QString(kTextBoxLimit + 1, u'a')));
    // Bars are not letters, so "ab|cd|" counts 4 even with its trailing empty line.
    EXPECT_EQ(LetterCount(u8("ab|cd|")), 4);
    EXPECT_EQ(LetterCount(u8("ő\xF0\x9F\x98\x80|x")), 3); // a surrogate pair is one letter
    // The notice embeds LetterCount of the text: "ab|ab|ab" has three lines of 2, so it shows 6.
    EXPECT_EQ(TooLongNotice(u8("ab|ab|ab")),
              u8("Túl hosszú sor (6 betű): itt nem szerkeszthető, de a szövege megmarad."));
}

// Every carriage return is removed wherever it stands, even without a following newline, so
// "a\r\rb" becomes "ab". Each newline becomes a bar, so "\n\nx" keeps its two empty lines as
// "||x".
TEST(MemoTextToBar, DropsCarriageReturnsAndJoinsLines)
{
    const struct {
        const char* memo;
        const char* text;
    } cases[] = {
        {"", ""},   {"a\r\nb\r\nc", "a|b|c"}, {"a\nb", "a|b"},  {"a\n", "a|"},
        {"\r", ""}, {"a\r\rb", "ab"},         {"\n\nx", "||x"}, {"no break", "no break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memo);
        EXPECT_EQ(MemoTextToBar(u8(c.memo)), u8(c.text));
    }
}

// --- duration ---------------------------------------------------------------

TEST(ComputeDifference, ByNotation)
{
    using Show = Difference::Show;
    // Both non-text results carry empty text and negative false, so only show tells them apart.
    const Difference empty{Show::Empty, {}, false};
    const Difference unchanged{Show::Unchanged, {}, false};
    // Builds an expected Show::Text result; negative defaults to false and is set only by cases
    // whose difference is below zero.
    auto text = [](const char* t, bool negative = false) {
        return Difference{Show::Text, QString::fromUtf8(t), negative};
    };
    struct Case {
        const char* notation;
        const char* storedStart;
        const char* storedEnd;
        const char* editStart;
        const char* editEnd;
        Difference expect;
    };
    // In Time the result is stored end minus stored start, written as a time with a leading minus
    // when negative. For example, 00:00:02,500 minus 00:00:01,000 gives 00:00:01,500, and
    // 02:00:00,000 minus 01:59:59,999 gives 00:00:00,001 across the hour. An empty or unreadable
    // stored value gives Empty, as does a frame number where a time belongs. In Frame both stored
    // values must be plain numbers, but the edits are subtracted: stored 1 and 2 with edits 5 and
    // 50 give 45. The notation must match exactly, so "time" and any other text give Unchanged.
    const Case cases[] = {
        // Time: the stored values count, the edits do not.
        {"Time", "00:00:01,000", "00:00:02,500", "", "", text("00:00:01,500")},
        {"Time", "00:00:05,000", "00:00:03,500", "x", "y", text("-00:00:01,500", true)},
        {"Time", "00:00:00,000", "00:00:00,000", "", "", text("00:00:00,000")},
        {"Time", "00:00:00,001", "00:00:00,000", "", "", text("-00:00:00,001", true)},
        {"Time", "00:00:00,000", "23:59:59,999", "", "", text("23:59:59,999")},
        {"Time", "01:59:59,999", "02:00:00,000", "", "", text("00:00:00,001")},
        {"Time", "", "00:00:02,500", "", "", empty},
        {"Time", "00:00:01,000", "", "", "", empty},
        {"Time", "00:0x:01,000", "00:00:02,500", "", "", empty},
        {"Time", "00:00:01,000", "125", "", "", empty},
        // Frame: stored values checked, the edits counted.
        {"Frame", "100", "125", "100", "125", text("25")},
        {"Frame", "100", "90", "100", "90", text("-10", true)},
        {"Frame", "100", "125", "100", "100", text("0")},
        {"Frame", "1", "2", "5", "50", text("45")},
        {"Frame", "", "125", "100", "125", empty},
        {"Frame", "00:00:01,000", "125", "100", "125", empty},
        {"Frame", "100", "125", "", "125", empty},
        {"Frame", "100", "125", "100", "12a", empty},
        // Any other notation text.
        {"", "00:00:01,000", "00:00:02,500", "", "", unchanged},
        {"time", "00:00:01,000", "00:00:02,500", "", "", unchanged},
        {"Idő", "1", "2", "1", "2", unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.notation) + " " + c.storedStart + " " + c.storedEnd + " / " + c.editStart + " "
                     + c.editEnd);
        const Difference got =
            ComputeDifference(u8(c.notation), u8(c.storedStart), u8(c.storedEnd), u8(c.editStart), u8(c.editEnd));
        // The enum is compared as int, so a mismatch prints as a number.
        EXPECT_EQ(int(got.show), int(c.expect.show));
        EXPECT_EQ(got.text, c.expect.text);
        EXPECT_EQ(got.negative, c.expect.negative);
    }
}

// --- value edit keys ----------------------------------------------------------

TEST(ValueEditKeyDown, ArrowsWithShiftAndGuardedDelete)
{
    using E = ValueEdit;
    // In all three edits and both notations, a shifted arrow is swallowed and never enables the
    // value button, while the same arrow without Shift passes through. The caret position 4 plays
    // no part in this rule.
    for (E edit : {E::Kezdes, E::Befejezes, E::Emodositas}) {
        for (bool time : {true, false}) {
            for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
                SCOPED_TRACE(std::to_string(int(edit)) + " " + std::to_string(key));
                const KeyDownRule shifted = ValueEditKeyDown(edit, key, true, 4, time);
                EXPECT_TRUE(shifted.swallow);
                EXPECT_FALSE(shifted.enableBertek);
                EXPECT_FALSE(ValueEditKeyDown(edit, key, false, 4, time).swallow);
            }
        }
    }

    struct Case {
        E edit;
        int key;
        int caret;
        bool time;
        bool swallow;
        bool bertek;
    };
    // Carets 2, 5 and 8 stand just before the two colons and the comma of a 00:00:00,000 text. For
    // the first two edits, Delete is swallowed there only in Time; in Frame it is allowed and
    // enables the button. Emodositas swallows Delete at caret 5 even in Frame. A Delete that is
    // let through enables the button for the first two edits but never for Emodositas. Backspace
    // never swallows and enables the button only in Befejezes, whatever the caret.
    const Case cases[] = {
        // Delete right before a separator.
        {E::Kezdes, Qt::Key_Delete, 2, true, true, false},
        {E::Kezdes, Qt::Key_Delete, 5, true, true, false},
        {E::Kezdes, Qt::Key_Delete, 8, true, true, false},
        {E::Befejezes, Qt::Key_Delete, 2, true, true, false},
        {E::Emodositas, Qt::Key_Delete, 2, true, true, false},
        {E::Emodositas, Qt::Key_Delete, 5, false, true, false},
        {E::Kezdes, Qt::Key_Delete, 2, false, false, true},
        {E::Befejezes, Qt::Key_Delete, 8, false, false, true},
        // Delete anywhere else.
        {E::Kezdes, Qt::Key_Delete, 0, true, false, true},
        {E::Kezdes, Qt::Key_Delete, 3, true, false, true},
        {E::Befejezes, Qt::Key_Delete, 9, true, false, true},
        {E::Emodositas, Qt::Key_Delete, 3, true, false, false},
        // Backspace enables the value button in the end edit only.
        {E::Kezdes, Qt::Key_Backspace, 4, true, false, false},
        {E::Befejezes, Qt::Key_Backspace, 4, true, false, true},
        {E::Befejezes, Qt::Key_Backspace, 3, true, false, true},
        {E::Emodositas, Qt::Key_Backspace, 4, false, false, false},
        // Other keys.
        {E::Kezdes, Qt::Key_A, 2, true, false, false},
        {E::Befejezes, Qt::Key_Home, 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.edit)) + " key " + std::to_string(c.key) + " caret " + std::to_string(c.caret)
                     + (c.time ? " Time" : " Frame"));
        // Shift is false here, so only the Delete, Backspace and other-key rules above apply.
        const KeyDownRule got = ValueEditKeyDown(c.edit, c.key, false, c.caret, c.time);
        EXPECT_EQ(got.swallow, c.swallow);
        EXPECT_EQ(got.enableBertek, c.bertek);
    }
}

// ValueEditKeyPress gives the character to insert, with kRefusedKey meaning nothing is inserted.
// It also tells whether the stored value is put back and whether the value button is enabled.
TEST(ValueEditKeyPress, FilterRestoreAndValueButton)
{
    using E = ValueEdit;
    const QChar esc(kRefusedKey);
    const QChar bs(kBackspace);
    struct Case {
        E edit;
        QChar key;
        int caret;
        bool time;
        QChar expectKey;
        bool restore;
        bool bertek;
    };
    // Kezdes: a ':' is accepted at caret 2 only in Time. Backspace at caret 3 would remove the
    // colon at index 2, so it is refused in Time but accepted in Frame. Every refusal there
    // restores the stored value. Befejezes never enables the button here and restores only on the
    // refused key itself. Emodositas never restores or enables: ',' is taken at caret 8 in Time,
    // and Backspace at caret 9, which would remove that comma, is refused.
    const Case cases[] = {
        // kezdes: accepted keys enable the button, refused ones restore.
        {E::Kezdes, u'5', 0, true, u'5', false, true},
        {E::Kezdes, u':', 2, true, u':', false, true},
        {E::Kezdes, bs, 4, true, bs, false, true},
        {E::Kezdes, u'a', 4, true, esc, true, false},
        {E::Kezdes, esc, 4, true, esc, true, false},
        {E::Kezdes, bs, 3, true, esc, true, false},
        {E::Kezdes, u':', 2, false, esc, true, false},
        {E::Kezdes, bs, 3, false, bs, false, true},
        {E::Kezdes, u'7', 1, false, u'7', false, true},
        // befejezes: Esc restores, a refused key is only not inserted.
        {E::Befejezes, u'7', 1, true, u'7', false, false},
        {E::Befejezes, u'a', 4, true, esc, false, false},
        {E::Befejezes, bs, 6, true, esc, false, false},
        {E::Befejezes, esc, 4, true, esc, true, false},
        {E::Befejezes, esc, 1, false, esc, true, false},
        {E::Befejezes, u',', 1, false, esc, false, false},
        // Emodositas: filtered only.
        {E::Emodositas, u'1', 0, false, u'1', false, false},
        {E::Emodositas, u',', 9, false, esc, false, false},
        {E::Emodositas, u',', 8, true, u',', false, false},
        {E::Emodositas, bs, 9, true, esc, false, false},
        {E::Emodositas, esc, 0, true, esc, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.edit)) + " key " + std::to_string(c.key.unicode()) + " caret "
                     + std::to_string(c.caret) + (c.time ? " Time" : " Frame"));
        const KeyPressRule got = ValueEditKeyPress(c.edit, c.key, c.caret, c.time);
        EXPECT_EQ(got.key, c.expectKey);
        EXPECT_EQ(got.restoreStored, c.restore);
        EXPECT_EQ(got.enableBertek, c.bertek);
    }
}

// --- Enter --------------------------------------------------------------------

TEST(CompleteTimeText, ElevenCharactersGetAThirdMillisecondDigit)
{
    // Exactly eleven characters get a trailing 0 whatever they hold, even "abcdefghijk". Any other
    // length, including the empty text and a full twelve, comes back unchanged.
    const struct {
        const char* typed;
        const char* completed;
    } cases[] = {
        {"00:00:01,23", "00:00:01,230"}, {"00:00:01,234", "00:00:01,234"}, {"00:00:01,2", "00:00:01,2"}, {"", ""},
        {"abcdefghijk", "abcdefghijk0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompleteTimeText(u8(c.typed)), u8(c.completed)) << c.typed;
}

TEST(KezdesEnterPressed, CompletesAndCopiesALaterStart)
{
    struct Case {
        const char* kezdes;
        const char* befejezes;
        const char* expectKezdes;
        const char* copied;  // nullptr: the end stays
        const char* refusal; // first line of the message, nullptr: none
    };
    // The typed start is completed first and then compared as a time with the end. Only a strictly
    // later start is copied into the end, which also enables the button; an equal one leaves the
    // end as it is. An empty end counts as zero, so 00:00:05,000 is copied but 00:00:00,000 is
    // not. Hours run past 24 up to 99, so 25:00:00,000 is later than 00:00:05,000. Completion
    // happens even when the text then fails validation, so "00:0x:01,23" comes back as
    // "00:0x:01,230" together with the refusal.
    const Case cases[] = {
        {"00:00:01,23", "00:00:05,000", "00:00:01,230", nullptr, nullptr},
        {"00:00:06,00", "00:00:05,000", "00:00:06,000", "00:00:06,000", nullptr},
        {"00:00:05,001", "00:00:05,000", "00:00:05,001", "00:00:05,001", nullptr},
        {"00:00:05,000", "00:00:05,000", "00:00:05,000", nullptr, nullptr},
        {"01:00:00,000", "00:59:59,999", "01:00:00,000", "01:00:00,000", nullptr},
        // An empty end reads as 0; an unreadable one is left alone.
        {"00:00:05,000", "", "00:00:05,000", "00:00:05,000", nullptr},
        {"00:00:00,000", "", "00:00:00,000", nullptr, nullptr},
        {"00:00:05,000", "00:00:0x,000", "00:00:05,000", nullptr, nullptr},
        {"00:00:05,000", "5", "00:00:05,000", nullptr, nullptr},
        // Every hour a row holds, past the day too.
        {"25:00:00,000", "00:00:05,000", "25:00:00,000", "25:00:00,000", nullptr},
        {"23:59:59,600", "24:00:00,500", "23:59:59,600", nullptr, nullptr},
        {"99:59:59,99", "30:00:00,000", "99:59:59,990", "99:59:59,990", nullptr},
        // A start that is not a valid time text gives the start box's message.
        {"00:0x:01,23", "00:00:00,000", "00:0x:01,230", nullptr, "Hiba az első értékben!"},
        {"00:60:00,000", "00:00:05,000", "00:60:00,000", nullptr, "Hiba az első értékben!"},
        {"00:00:01;000", "", "00:00:01;000", nullptr, "Hiba az első értékben!"},
        // Too short for a time: only the focus moves (as in "Frame").
        {"00:00:1,23", "00:00:00,000", "00:00:1,23", nullptr, nullptr},
        {"125", "100", "125", nullptr, nullptr},
        {"", "", "", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kezdes) + " / " + c.befejezes);
        const KezdesEnter got = KezdesEnterPressed(u8(c.kezdes), u8(c.befejezes));
        EXPECT_EQ(got.kezdes, u8(c.expectKezdes));
        // No end is expected exactly when nothing was copied, and the button follows the copy one
        // to one.
        EXPECT_EQ(got.newBefejezes, c.copied ? std::optional(u8(c.copied)) : std::nullopt);
        EXPECT_EQ(got.enableBertek, c.copied != nullptr);
        ASSERT_EQ(got.refusal.has_value(), c.refusal != nullptr);
        if (c.refusal) {
            EXPECT_EQ(got.refusal->line1, u8(c.refusal));
            // The whole refusal must equal what ValidateRowValue gives for the start box, so Enter
            // and the row check show the same message.
            EXPECT_EQ(*got.refusal, *ValidateRowValue(true, ValueBox::Start, got.kezdes));
        }
    }
}

TEST(PanelLogic, CodePageSplitKeepsWhatTheFileCanHold)
{
    struct Case {
        const char* text;
        const char* kept;
        const char* dropped;
    };
    // Characters the code page cannot hold move to dropped in order of first appearance, and a
    // repeat is listed once: "漢漢x漢" drops a single 漢. The spaces around a removed character stay,
    // which leaves a double space in the first case. The Hungarian letters, typographic quotes,
    // dash, ellipsis, tab and newline are all kept, and a surrogate pair is dropped as a whole.
    const Case cases[] = {
        {"a ő 漢 € ✓", "a ő  € ", "漢✓"},
        {"Árvíztűrő „tükör” – …", "Árvíztűrő „tükör” – …", ""},
        {"漢漢x漢", "x", "漢"},
        {"a😀b", "ab", "😀"}, // a surrogate pair goes whole
        {"tab\tand\nline", "tab\tand\nline", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = u8(c.text);
        const CodePageSplit split = SplitByCodePage(text);
        EXPECT_EQ(split.kept, u8(c.kept));
        EXPECT_EQ(split.dropped, u8(c.dropped));
        // IsCodePageText must agree with the split: true exactly when nothing would be dropped.
        EXPECT_EQ(IsCodePageText(text), split.dropped.isEmpty());
    }
    // The bytes the code page leaves undefined still round-trip.
    EXPECT_TRUE(IsCodePageText(QString(QChar(0x81))));
}

TEST(PanelLogic, DroppedCharactersAreListedUpToTwenty)
{
    // line2 lists the dropped characters themselves, up to twenty, and ends with an ellipsis
    // (U+2026) when more are given.
    EXPECT_EQ(DroppedCharactersMessage(u8("漢✓")).line2, u8("漢✓"));
    QString many;
    for (char16_t c = 0x4E00; c < 0x4E00 + 25; ++c)
        many += QChar(c);
    const QString shown = DroppedCharactersMessage(many).line2;
    // Twenty-five consecutive ideographs give the first twenty plus the ellipsis.
    EXPECT_EQ(shown, many.first(20) + QChar(0x2026));
    const QString pairs = u8("😀😁😂😃😄😅😆😇😈😉😊😋😌😍😎😏😐😑😒😓😔");
    // The limit counts characters, not code units: twenty-one single-pair characters show their
    // first forty code units, that is twenty whole characters, before the ellipsis.
    EXPECT_EQ(DroppedCharactersMessage(pairs).line2, pairs.first(40) + QChar(0x2026));
}

TEST(PanelLogic, PastedValuesKeepOnlyWhatTheKeyFilterTakes)
{
    struct Case {
        const char* pasted;
        bool time;
        const char* kept;
    };
    // Only what the key filter would insert survives a paste. In Time that is digits, ':' and ',';
    // in Frame only digits. Spaces, newlines, letters, minus, dot and a backspace character are
    // dropped, so "-5.0" in Frame keeps "50".
    const Case cases[] = {
        {"ab:cd", true, ":"},     {" 01:02:03,456\n", true, "01:02:03,456"},
        {"12:34", false, "1234"}, {"-5.0", false, "50"},
        {"\b1", true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        const QString pasted = u8(c.pasted);
        EXPECT_EQ(FilterPastedValue(pasted, c.time), u8(c.kept));
    }
}

// --- values typed into the panel ------------------------------------------------

// The panel takes every value a row holds (hours 00 to 99) in both boxes,
// and a refusal names the box it means.
TEST(CheckEditedTimes, TimeChecksTheStartFirstFrameChecksThePair)
{
    struct Case {
        bool time;
        const char* start;
        const char* end;
        const char* line1; // of the refusal; nullptr: stored
        const char* line2;
    };
    // In Time each box must be a full two-digit-hour time: a one-digit hour is refused with the
    // format example. Minute or second 60 is refused with its 0-59 range. In Frame an empty value
    // and a leading zero are refused, while twelve-digit numbers pass. Line1 names the box the
    // refusal means.
    const Case cases[] = {
        {true, "00:00:01,777", "00:00:02,888", nullptr, nullptr},
        {true, "23:59:59,600", "24:00:00,500", nullptr, nullptr},
        {true, "30:00:00,000", "99:59:59,999", nullptr, nullptr},
        {true, "99:59:59,999", "30:00:00,000", nullptr, nullptr}, // as typed, also ending before it starts
        {true, "25:00:00,000", "xx", "Hiba a második értékben!", "Helyes megadás pl: 01:10:34,567"},
        {true, "00:00:01,777", "", "Hiba a második értékben!", "Helyes megadás pl: 01:10:34,567"},
        {true, "00:60:00,000", "00:00:02,000", "Hiba az első értékben!", "A perc időintervalluma: 0-59!"},
        {true, "00:00:01,000", "24:00:60,000", "Hiba a második értékben!", "A másodperc időintervalluma: 0-59!"},
        {true, "1:00:00,000", "2:00:00,000", "Hiba az első értékben!", "Helyes megadás pl: 01:10:34,567"},
        {false, "25", "50", nullptr, nullptr},
        {false, "999999999999", "999999999999", nullptr, nullptr},
        {false, "", "50", "Hiba az első értékben! Nem ütött be semmit!", "Üss be egy számot!"},
        {false, "25", "050", "Hiba a második értékben!", "0-val nem kezdődhet az érték!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        const Refusal refusal = CheckEditedTimes(c.time, u8(c.start), u8(c.end));
        ASSERT_EQ(refusal.has_value(), c.line1 != nullptr);
        if (refusal) {
            // Every refusal carries the same caption whatever box or rule it comes from.
            EXPECT_EQ(refusal->caption, "Hiba!");
            EXPECT_EQ(refusal->line1, u8(c.line1));
            EXPECT_EQ(refusal->line2, u8(c.line2));
        }
    }
}

TEST(TimesPending, OnlyTypedValuesThatDifferFromTheRow)
{
    struct Case {
        bool typed;
        const char* start;
        const char* end;
        bool pending;
    };
    // Only a typed value that differs from the row's 00:00:01,000 and 00:00:01,900 is pending.
    // Typing the same values back leaves nothing pending, and boxes the program cleared are not
    // pending even though they are empty.
    const Case cases[] = {
        {true, "00:00:01,000", "00:00:01,900", false}, // typed back to the row's values
        {true, "00:00:01,777", "00:00:01,900", true},
        {true, "00:00:01,000", "", true},
        {false, "", "", false}, // emptied by the program, not typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(TimesPending(c.typed, u"00:00:01,000", u"00:00:01,900", u8(c.start), u8(c.end)), c.pending);
    }
}

} // namespace
} // namespace sarvo
