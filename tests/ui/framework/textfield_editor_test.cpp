/*
 * Checks the text-editing core behind a text field without a window or a real font. A fake shown
 * text gives an ASCII character a width of 6, so a pixel position can be turned into a byte index
 * by hand. The first tests cover the UTF-8 helpers; the others build an editor, drive it through
 * caret moves, mouse selections, typing, pasting, masking or an offered value, and read back its
 * text and caret. Carets, limits and selection ends count bytes, not characters, and the caret
 * must rest at the start of a character or at the end of the text.
 */
#include "ui/framework/textfield_editor.h"

#include "../../support/ui_frame_fake_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using Editor = TextfieldEditor<test::FakeShownText>;

// "a" (1 byte), "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes).
const std::string E_ACUTE = "\xC3\xA9";
const std::string EURO = "\xE2\x82\xAC";
const std::string GRIN = "\xF0\x9F\x98\x80";

// A limit of 0 sets no byte limit and leaves the width rule in charge; the default box of 1000 is
// far wider than the short texts used here. change_text() puts the caret at the end, so a test
// that needs another position has to move it first.
Editor make(std::string text = "", size_t limit = 0, int16_t box_width = 1000) {
    Editor e(test::FakeShownText{}, box_width, limit);
    e.change_text(std::move(text));
    return e;
}

TEST(Utf8Test, EncodesEachLengthAndRefusesNonCharacters) {
    struct Case {
        uint32_t cp;
        std::string bytes;
    };
    // The values sit on the edges of the encoding: 0x7FF is the last 2-byte and 0xFFFF the last
    // 3-byte code point. Surrogates (0xD800 to 0xDFFF) and values above 0x10FFFF are no characters
    // and give an empty string.
    const std::vector<Case> cases = {
        {0x41, "A"},         {0xE9, E_ACUTE},   {0x7FF, "\xDF\xBF"}, {0x20AC, EURO},
        {0xFFFF, "\xEF\xBF\xBF"}, {0x1F600, GRIN}, {0xD800, ""},      {0xDFFF, ""},
        {0x110000, ""},      {0xFFFFFFFF, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8::encode(c.cp), c.bytes) << std::hex << c.cp;
}

TEST(Utf8Test, CharacterBoundaries) {
    const std::string text = "a" + E_ACUTE + EURO + GRIN;  // bytes: 0 | 1 2 | 3 4 5 | 6 7 8 9 | 10
    // Entry c is the answer for caret c. From inside a character the next start is the one after
    // it: 4 lies in the euro sign at 3 to 5 and gives 6. The end stays at 10, and so does 11,
    // which is past the end.
    const std::vector<size_t> next = {1, 3, 3, 6, 6, 6, 10, 10, 10, 10, 10, 10};
    // From inside a character the previous start is that character's own: 4 gives 3. From a start
    // it is the character before: 3 gives 1. Caret 0 stays at 0.
    const std::vector<size_t> prev = {0, 0, 1, 1, 3, 3, 3, 6, 6, 6, 6};
    for (size_t c = 0; c < next.size(); ++c)
        EXPECT_EQ(utf8::next_start(text, c), next[c]) << c;
    for (size_t c = 0; c < prev.size(); ++c)
        EXPECT_EQ(utf8::previous_start(text, c), prev[c]) << c;
    // Only continuation bytes before the caret: back to the start.
    EXPECT_EQ(utf8::previous_start("\x80\x80\x80", 3), 0u);
}

TEST(TextfieldEditorTest, CaretWalksWholeCharactersOfMultiByteText) {
    Editor e = make("a" + E_ACUTE);
    ASSERT_EQ(e.caret(), 3u);
    e.move_left();
    EXPECT_EQ(e.caret(), 1u);
    e.move_left();
    EXPECT_EQ(e.caret(), 0u);
    // At the start a further move left does nothing, so the caret cannot wrap below 0.
    e.move_left();
    EXPECT_EQ(e.caret(), 0u);
    e.move_right();
    EXPECT_EQ(e.caret(), 1u);
    e.move_right();
    EXPECT_EQ(e.caret(), 3u);
    e.move_right();
    EXPECT_EQ(e.caret(), 3u);
}

TEST(TextfieldEditorTest, CaretWalksWordsOfMixedText) {
    // Two words with characters of every length, walked to each word edge.
    const std::string first = EURO + "x" + GRIN;  // 8 bytes
    const std::string second = E_ACUTE + E_ACUTE;  // 4 bytes
    Editor e = make(first + " " + second);
    e.move_home();
    // Three moves cross 3, 1 and 4 bytes and end at byte 8, just before the space.
    for (int i = 0; i < 3; ++i)
        e.move_right();
    EXPECT_EQ(e.caret(), first.size());
    e.move_right();
    EXPECT_EQ(e.text().substr(e.caret()), second);
    e.move_end();
    // From the end at byte 13, two moves left cross two 2-byte characters and reach byte 9, just
    // after the space.
    e.move_left();
    e.move_left();
    EXPECT_EQ(e.caret(), first.size() + 1);
    e.backspace();
    EXPECT_EQ(e.text(), first + second);
    // The caret is at byte 8 now, so this removes the 4-byte character before it and leaves the
    // caret at 4.
    e.backspace();
    EXPECT_EQ(e.text(), EURO + "x" + second);
    EXPECT_EQ(e.caret(), 4u);
}

TEST(TextfieldEditorTest, BackspaceAndDeleteRemoveWholeCharacters) {
    Editor e = make("a" + E_ACUTE);
    e.backspace();
    EXPECT_EQ(e.text(), "a");
    EXPECT_EQ(e.caret(), 1u);

    e = make(EURO + "b");
    e.move_home();
    e.erase_forward();
    EXPECT_EQ(e.text(), "b");
    EXPECT_EQ(e.caret(), 0u);

    // Nothing at the edges.
    e.backspace();
    EXPECT_EQ(e.text(), "b");
    e.move_end();
    e.erase_forward();
    EXPECT_EQ(e.text(), "b");
}

// An arrow moves from the caret, not from an edge of the selection: after End the caret is at 5
// while "ell" is still selected, and a move left gives 4 and drops the selection.
TEST(TextfieldEditorTest, ArrowsClearTheSelectionHomeAndEndKeepIt) {
    Editor e = make("hello");
    e.press_at(6);    // index 1
    e.drag_to(24);    // index 4
    ASSERT_TRUE(e.has_selection());
    e.move_home();
    EXPECT_TRUE(e.has_selection());
    EXPECT_EQ(e.caret(), 0u);
    e.move_end();
    EXPECT_TRUE(e.has_selection());
    EXPECT_EQ(e.selected_text(), "ell");
    e.move_left();
    EXPECT_FALSE(e.has_selection());
    EXPECT_FALSE(e.selecting());
    EXPECT_EQ(e.caret(), 4u);

    e.press_at(0);
    e.drag_to(12);
    ASSERT_TRUE(e.has_selection());
    e.move_right();
    EXPECT_FALSE(e.has_selection());
}

TEST(TextfieldEditorTest, SelectionIsReplacedByTypingAndErasedByKeys) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*act)(Editor&);
        std::string text;
        size_t caret;
    };
    const std::vector<Case> cases = {
        {"type", [](Editor& e) { e.type('X'); }, "hXo", 2},
        {"backspace", [](Editor& e) { e.backspace(); }, "ho", 1},
        {"delete", [](Editor& e) { e.erase_forward(); }, "ho", 1},
        {"paste", [](Editor& e) { e.insert("12"); }, "h12o", 3},
    };
    for (const Case& c : cases) {
        Editor e = make("hello");
        // Dragging backwards puts the anchor at 4 and the moving end at 1. The edits must order
        // the two ends themselves, or the range would be negative.
        e.press_at(24);  // index 4, dragged back to 1
        e.drag_to(6);
        ASSERT_EQ(e.selected_text(), "ell") << c.name;
        // The selection goes first and the new text lands at its lower end, byte 1. Hence the
        // caret is 2 after one typed byte, 3 after two pasted ones and 1 after a plain erase.
        c.act(e);
        EXPECT_EQ(e.text(), c.text) << c.name;
        EXPECT_EQ(e.caret(), c.caret) << c.name;
        EXPECT_FALSE(e.has_selection()) << c.name;
    }
}

// With nothing selected, selected_text() returns the whole text, so a caller that must tell the
// two cases apart has to ask has_selection().
TEST(TextfieldEditorTest, SelectedTextFallsBackToTheWholeText) {
    Editor e = make("abc");
    EXPECT_EQ(e.selected_text(), "abc");
    e.press_at(6);
    EXPECT_FALSE(e.has_selection());  // a press without a drag selects nothing
    EXPECT_EQ(e.selected_text(), "abc");
    e.drag_to(18);
    EXPECT_EQ(e.selected_text(), "bc");
}

// Typing asks whether the text is below the limit before the character goes in, not whether the
// result fits: 2 bytes are below 3, so a 2-byte character is taken and the text ends at 4 bytes.
// At 4 the next one is refused.
TEST(TextfieldEditorTest, ByteLimitIsTestedOncePerCharacter) {
    Editor e = make("ab", 3);
    EXPECT_TRUE(e.type(0xE9));
    EXPECT_EQ(e.text(), "ab" + E_ACUTE);
    EXPECT_EQ(e.text().size(), 4u);
    EXPECT_FALSE(e.type('c'));
    EXPECT_EQ(e.text().size(), 4u);
}

// The selected byte has to be removed before the limit is tested: "abc" is full at 3 bytes, but
// "bc" has room for one more.
TEST(TextfieldEditorTest, FullFieldAcceptsTypingOverASelection) {
    Editor e = make("abc", 3);
    ASSERT_FALSE(e.fits_more());
    e.press_at(0);
    e.drag_to(6);
    EXPECT_TRUE(e.type('Z'));
    EXPECT_EQ(e.text(), "Zbc");
}

TEST(TextfieldEditorTest, WidthLimitUsesTheAdvanceOfTheEnd) {
    struct Case {
        int16_t box;
        std::string expected;
    };
    // Each ASCII character is 6 wide: one more goes in while end + 50 < box.
    const std::vector<Case> cases = {{0, ""}, {50, ""}, {51, "x"}, {56, "x"}, {57, "xx"}, {63, "xxx"}};
    for (const Case& c : cases) {
        Editor e = make("", 0, c.box);
        for (int i = 0; i < 10; ++i)
            e.type('x');
        EXPECT_EQ(e.text(), c.expected) << c.box;
    }
}

// Unlike typing, a paste needs the whole character to fit. It also stops there instead of trying
// shorter ones: with "ab" and a limit of 3, the "x" after a 2-byte character is left out although
// it would fit.
TEST(TextfieldEditorTest, PasteStopsAtTheFirstCharacterPastTheByteLimit) {
    struct Case {
        const char* name;
        std::string text;
        size_t limit;
        std::string paste;
        std::string expected;
    };
    // Five 2-byte characters make 10 bytes. A sixth would need 12, so an 11-byte field ends one
    // byte short of full.
    const std::string e5 = E_ACUTE + E_ACUTE + E_ACUTE + E_ACUTE + E_ACUTE;
    const Case cases[] = {
        {"a 2-byte character one byte short", "ab", 3, E_ACUTE + "x", "ab"},
        {"a 2-byte character that fills the field", "ab", 4, E_ACUTE + "x", "ab" + E_ACUTE},
        {"ASCII up to the limit", "ab", 3, "xy", "abx"},
        {"an account field of 11 bytes", "", 11, e5 + E_ACUTE + E_ACUTE, e5},
        {"a 4-byte character in 3 free bytes", "abcdefgh", 11, GRIN, "abcdefgh"},
        {"a 3-byte character in 3 free bytes", "abcdefgh", 11, EURO + "z", "abcdefgh" + EURO},
        {"a full field", "abc", 3, "d", "abc"},
    };
    for (const Case& c : cases) {
        Editor e = make(c.text, c.limit);
        e.insert(c.paste);
        EXPECT_EQ(e.text(), c.expected) << c.name;
        EXPECT_LE(e.text().size(), c.limit) << c.name;
        EXPECT_EQ(e.caret(), e.text().size()) << c.name;
    }
}

TEST(TextfieldEditorTest, PasteInsertsWholeCharactersOnly) {
    // A character cut short or a stray continuation byte never goes in.
    Editor e = make("", 20);
    // The literals are split because a hex escape would otherwise take the following "b" or "c" as
    // more digits. Bad bytes are skipped and the paste goes on, so the letters around them arrive.
    e.insert("a\xC3" "b\x80" "c" + EURO.substr(0, 2));
    EXPECT_EQ(e.text(), "abc");
    // 0xC0 0xAF is an overlong form and 0xFF never occurs in UTF-8; the valid character after them
    // still goes in.
    e.insert("\xC0\xAF\xFF" + GRIN);
    EXPECT_EQ(e.text(), "abc" + GRIN);
    EXPECT_EQ(e.caret(), e.text().size());

    // Pasting in the middle moves the caret past the pasted text.
    e = make("ad");
    e.move_left();
    e.insert("bc");
    EXPECT_EQ(e.text(), "abcd");
    EXPECT_EQ(e.caret(), 3u);
}

TEST(TextfieldEditorTest, MaskShowsOneCharacterPerByteCutToTheBox) {
    Editor e(test::FakeShownText{}, 1000, 0);
    e.set_mask('*');
    e.change_text("abc");
    EXPECT_EQ(e.shown().text(), "***");
    e.change_text(E_ACUTE + E_ACUTE);
    EXPECT_EQ(e.shown().text(), "****");
    EXPECT_EQ(e.text(), E_ACUTE + E_ACUTE);

    // Box 20: room for 16 pixels of mask, two characters of 6.
    Editor small(test::FakeShownText{}, 20, 0);
    small.set_mask('*');
    small.change_text("secret");
    EXPECT_EQ(small.shown().text(), "**");
    EXPECT_EQ(small.shown_string(), "**");
    EXPECT_EQ(small.text(), "secret");
}

TEST(TextfieldEditorTest, ChangeTextResetsSelectionAndPutsTheCaretAtTheEnd) {
    Editor e = make("hello");
    e.press_at(0);
    e.drag_to(12);
    // The result is the new length in bytes: 2 for "hi" and 3 for the euro sign.
    EXPECT_EQ(e.change_text("hi" + EURO), 5u);
    EXPECT_EQ(e.caret(), 5u);
    EXPECT_FALSE(e.has_selection());
    EXPECT_FALSE(e.selecting());
    EXPECT_EQ(e.anchor(), 0u);
    EXPECT_EQ(e.selection_end(), 0u);
}

TEST(TextfieldEditorTest, NearestBoundarySkipsContinuationBytesAndPrefersTheLowerOnATie) {
    // x of each boundary: 0 (a), 6 (é), 16 (b), 22 (end).
    Editor e = make("a" + E_ACUTE + "b");
    struct Case {
        int32_t x;
        size_t index;
    };
    // The midpoints are 3, 11 and 19, and a tie goes to the lower boundary. Positions beyond
    // either end are held to 0 and 4.
    const std::vector<Case> cases = {{-40, 0}, {3, 0}, {4, 1}, {11, 1}, {12, 3}, {19, 3}, {20, 4}, {500, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(e.index_at(c.x), c.index) << c.x;
}

// An offered value (a prompt's count) is kept until the first character:
// typing or pasting replaces it whole, while a key that edits or moves, or
// a press in the text, works on it and keeps it.
TEST(TextfieldEditorTest, AnOfferedValueIsReplacedByTypingAndKeptByEditing) {
    struct Case {
        const char* name;
        void (*act)(Editor&);
        std::string text;
    };
    // Each action ends with a typed digit where needed to show whether the offer was still
    // pending. After backspace "1254" is "125" and the "3" is appended; after an empty paste the
    // offer still stands, so the "2" replaces it.
    const Case cases[] = {
        {"typed", [](Editor& e) { e.type('2'); }, "2"},
        {"typed twice", [](Editor& e) { e.type('2'); e.type('5'); }, "25"},
        {"pasted", [](Editor& e) { e.insert("30"); }, "30"},
        {"an empty paste keeps it", [](Editor& e) { e.insert(""); e.type('2'); }, "2"},
        {"backspace", [](Editor& e) { e.backspace(); e.type('3'); }, "1253"},
        {"delete at the end", [](Editor& e) { e.erase_forward(); e.type('3'); }, "12543"},
        {"left", [](Editor& e) { e.move_left(); e.type('3'); }, "12534"},
        {"right", [](Editor& e) { e.move_right(); e.type('3'); }, "12543"},
        {"home", [](Editor& e) { e.move_home(); e.type('3'); }, "31254"},
        {"end", [](Editor& e) { e.move_end(); e.type('3'); }, "12543"},
        {"a press in the text", [](Editor& e) { e.press_at(test::FakeShownText::ascii_width * 2); e.type('3'); }, "12354"},
        {"new text", [](Editor& e) { e.change_text("7"); e.type('3'); }, "73"},
    };
    for (const Case& c : cases) {
        Editor e = make("", 10);
        e.offer("1254");
        EXPECT_TRUE(e.offered());
        EXPECT_EQ(e.text(), "1254");
        c.act(e);
        EXPECT_EQ(e.text(), c.text) << c.name;
        EXPECT_FALSE(e.offered()) << c.name;
    }
}

}  // namespace
}  // namespace pq
