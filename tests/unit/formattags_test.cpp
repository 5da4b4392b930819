/*
 * Checks the row-tag editing functions on a one-row SubtitleRows, and the plain-text helpers
 * behind clipboard cut, paste and selection tagging. Each row test builds its row through OneRow.
 * It then compares the resulting text, the checked state returned, the change count and the mark
 * counters.
 */
#include "editor/formattags.h"

#include <gtest/gtest.h>

#include <string>

namespace sarvo {
namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

// UpdateRowMarks runs before post so the counters include this row. The change log is merged
// afterwards so that changeCount in the tests sees only what the tested call changes.
void OneRow(SubtitleRows& rows, const char* text)
{
    rows.table.append();
    rows.table.setValue(kSzoveg, u8(text));
    UpdateRowMarks(rows);
    rows.table.post();
    rows.table.mergeChangeLog();
}

QString Text(const SubtitleRows& rows)
{
    return rows.table.value(kSzoveg);
}

TEST(RowTags, WrapAndRemove)
{
    struct Case {
        const char* name;
        const char* text;
        FormatTag tag;
        bool checked;
        const char* want;
        bool wantChecked;
        int wantChanges;
    };
    // ApplyRowTag returns the new checked state: checked false wraps the text, true removes the
    // tag, and Italic2 adds or removes only an opening <i>. Removal counts one change per pass, so
    // two italic pairs cost two, and so does a bold pair with a lone opening bold.
    const Case cases[] = {
        {"italic", "Szia", FormatTag::Italic, false, "<i>Szia</i>", true, 1},
        {"italic off", "<i>Szia</i>", FormatTag::Italic, true, "Szia", false, 1},
        {"second italic", "Szia", FormatTag::Italic2, false, "<i>Szia", true, 1},
        {"second italic off", "<i>Szia", FormatTag::Italic2, true, "Szia", false, 1},
        {"bold", "Szia", FormatTag::Bold, false, "<b>Szia</b>", true, 1},
        {"underline", "Szia", FormatTag::Underline, false, "<u>Szia</u>", true, 1},
        {"two italic pairs, two passes", "<i>a</i>|<i>b</i>", FormatTag::Italic, true, "a|b", false, 2},
        {"unbalanced", "<b>a</b>|<b>b", FormatTag::Bold, true, "a|b", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubtitleRows rows;
        OneRow(rows, c.text);
        EXPECT_EQ(ApplyRowTag(rows, c.tag, c.checked), c.wantChecked);
        EXPECT_EQ(Text(rows), u8(c.want));
        EXPECT_EQ(rows.table.changeCount(), c.wantChanges);
    }
}

TEST(RowTags, RemoveAllAndMarks)
{
    SubtitleRows rows;
    OneRow(rows, "<i>a</i>|<b>b</b>|<u>c</u>");
    ASSERT_EQ(rows.counters.threeLineRows, 1);
    RemoveAllTags(rows);
    EXPECT_EQ(Text(rows), "a|b|c");
    // After removal, the stored counters must equal a full recount by CountMarks.
    EXPECT_EQ(rows.counters, CountMarks(rows.table));

    // On an empty table, the call adds no row and returns true here.
    SubtitleRows empty;
    EXPECT_TRUE(ApplyRowTag(empty, FormatTag::Bold, true));
    EXPECT_EQ(empty.table.recordCount(), 0);
}

TEST(RowTags, StoringKeepsTheMarks)
{
    SubtitleRows rows;
    OneRow(rows, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    ASSERT_EQ(rows.counters.longLineRows, 0);
    // 36 letters pass; wrapped in bold the line counts 43 and is long.
    ApplyRowTag(rows, FormatTag::Bold, false);
    EXPECT_EQ(rows.table.value(kBetu38), kMarkSet);
    EXPECT_EQ(rows.counters.longLineRows, 1);
    ApplyRowTag(rows, FormatTag::Bold, true);
    EXPECT_EQ(rows.counters.longLineRows, 0);
}

TEST(RowClipboardText, SelectionCutPasteAndTags)
{
    EXPECT_EQ(SelectionToClipboard(u"két\nsor"), "két|sor");
    // Line feeds, CR LF pairs and paragraph separators each become '|', and the NUL character is
    // dropped.
    EXPECT_EQ(SelectionToClipboard(QStringLiteral("a\r\nb") + QChar::ParagraphSeparator + QChar(0) + u'c'), "a|b|c");

    struct Cut {
        const char* text;
        const char* clipboard;
        int position; // where the selection starts in the text box
        const char* want;
    };
    const Cut cuts[] = {
        {"egy|kettő|három", "kettő|három", 4, "egy"},
        {"ab ab", "ab", 3, "ab "}, // the selected one goes
        {"ab ab", "ab", 0, " ab"},
        {"ab ab ab", "ab", 4, "ab  ab"}, // not there: the nearest one
        {"ab ab ab", "ab", 5, "ab ab "},
        {"ab ab", "ab", 5, "ab "},             // the box still shows two dropped breaks
        {"<i>szöveg</i>", "<i>szö", 0, "veg"}, // no dangling closing italic
        {"nincs", "más", 0, "nincs"},
        {"vége|", "x", 0, "vége"},
        {"abc</i>", "", 0, "abc"},
    };
    // CutFromText removes the clipboard text at the selection start when it is there, else the
    // nearest occurrence. Text not present leaves the row as it was. A trailing bar, or a closing
    // italic without an opening one, is dropped.
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.position);
        EXPECT_EQ(CutFromText(u8(c.text), u8(c.clipboard), c.position), u8(c.want));
    }

    struct Paste {
        const char* text;
        const char* clipboard;
        int position;
        const char* want;
    };
    const Paste pastes[] = {
        {"egy", "|kettő", 3, "egy|kettő"},
        {"", "szó", 0, "szó"},
        {"ab", "X", 1, "aXb"},
        {"ab", "X", 99, "abX"},
        {"ab", "X", -3, "Xab"},
        {"szöveg", "</i>", 6, "szöveg"},
    };
    // Positions outside the text are clamped to its ends, and pasting a lone closing italic adds
    // nothing.
    for (const Paste& p : pastes) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(PasteIntoText(u8(p.text), u8(p.clipboard), p.position), u8(p.want));
    }

    // The position picks which occurrence gets tagged. A selection not found in the text, or an
    // empty one, yields nullopt. FixLoneClosingItalic leaves both of its texts unchanged.
    EXPECT_EQ(TagSelection(u8("a szó és a szó"), u8("szó"), 11, FormatTag::Italic), u8("a szó és a <i>szó</i>"));
    EXPECT_EQ(TagSelection(u8("a szó és a szó"), u8("szó"), 2, FormatTag::Italic), u8("a <i>szó</i> és a szó"));
    EXPECT_EQ(TagSelection(u8("egy|kettő"), u8("egy|k"), 0, FormatTag::Bold), u8("<b>egy|k</b>ettő"));
    EXPECT_EQ(TagSelection(u8("abc"), u8("x"), 0, FormatTag::Underline), std::nullopt);
    EXPECT_EQ(TagSelection(u8("abc"), QString(), 0, FormatTag::Underline), std::nullopt);
    EXPECT_EQ(FixLoneClosingItalic(u8("<i>a</i>")), u8("<i>a</i>"));
    EXPECT_EQ(FixLoneClosingItalic(u8("a</i>b</i>")), u8("a</i>b</i>"));
}

} // namespace
} // namespace sarvo
