// The one text cutter of the windows: the longest start that fits with the
// dots, cut before a UTF-8 character, and the cut text that cuts again only
// when what it shows changes.
#include "ui/widgets/ellipsized_text.h"

#include "../../support/render_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pq {
namespace {

// The fixture loads real fonts, so the expected boxes are measured with the same text style and
// not written as pixel numbers that would change with the font.
class TextCut : public test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Measuring needs the fonts. A failed assertion in SetUp makes the test framework skip the
        // test body, so no case runs on wrong widths.
        ASSERT_TRUE(start(test::default_font_paths()));
    }

    static Text style() { return Text(Text::REGULAR_12, Text::LEFT, Text::BLACK); }

    // Measures without a width limit, in the style that cut uses. Both must share style(), or an
    // "exact fit" would not be exact.
    static int16_t width_of(const std::string& s) {
        Text text = style();
        text.change_text(s);
        return text.width();
    }

    static std::string cut(const std::string& s, int16_t max_width, const CutStyle& how = {}) {
        Text text = style();
        set_text_cut(text, s, max_width, how);
        return text.get_text();
    }

    // Checks that shown is the longest start of s, ended before a character,
    // that fits max_width with the dots: one character more does not.
    static void expect_longest_fitting_start(const std::string& s, const std::string& shown, int16_t max_width,
                                             const std::string& dots = "...") {
        // A failed ASSERT leaves this helper but not the calling test, so the caller goes on with
        // its next case. The order matters: the dots must be there before their length is taken
        // off.
        ASSERT_TRUE(shown.ends_with(dots)) << shown;
        const std::string kept = shown.substr(0, shown.size() - dots.size());
        ASSERT_TRUE(s.starts_with(kept));
        // Something must have been dropped, which also makes sure that the byte looked at next
        // belongs to the text.
        ASSERT_LT(kept.size(), s.size());
        // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for
        // them. The first dropped byte must not be one, or the cut went through a character.
        EXPECT_NE(static_cast<uint8_t>(s[kept.size()]) & 0xC0, 0x80) << "a character was split";
        EXPECT_LE(width_of(shown), max_width);
        // Steps over one whole character. With two umlauts kept, which are 4 bytes, next starts at
        // 5, skips the continuation byte there and stops at 6.
        size_t next = kept.size() + 1;
        while (next < s.size() && (static_cast<uint8_t>(s[next]) & 0xC0) == 0x80)
            ++next;
        EXPECT_GT(width_of(s.substr(0, next) + dots), max_width);
    }
};

TEST_F(TextCut, KeepsTheLongestStartThatFitsWithTheDots) {
    const std::string name = "Rowan the Brave";
    const std::string umlauts = "\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C";       // ÄÖÜÄÖÜ
    const std::string han = "\xE6\xBC\xA2\xE5\xAD\x97\xE6\xBC\xA2\xE5\xAD\x97";           // 漢字漢字
    // The literal is split because a hex escape takes as many hex digits as follow: without the
    // gap, the letters after \xA9 would be read as part of the escape.
    const std::string after_accent = "Z\xC3\xA9" "abcdef";                                  // Zéabcdef
    // Two dots, and at least one character kept even when the box has no room for it.
    const CutStyle name_cut{"..", 1};
    struct Case {
        const char* what;
        std::string s;
        std::string width_of;  // the box is as wide as this text ...
        int16_t more;          // ... plus this many pixels
        CutStyle how;
        std::optional<std::string> shown;  // none: the longest start that fits, measured
    };
    // Most boxes are given as the width of a wanted result, so taking one pixel off must cost
    // exactly one character: "Row..." becomes "Ro...". The substr lengths count bytes: 4 bytes are
    // two umlauts and 6 bytes two Han characters. When not even the dots fit, they are shown
    // anyway and overrun the box, except for an empty text, which stays empty.
    const Case cases[] = {
        {"fits whole", name, name, 10, {}, name},
        {"exact fit", name, name, 0, {}, name},
        {"one pixel short of the whole", name, name, -1, {}, std::nullopt},
        {"exact fit of a cut", name, "Row...", 0, {}, "Row..."},
        {"one character over", name, "Row...", -1, {}, "Ro..."},
        {"two-byte characters", umlauts, umlauts.substr(0, 4) + "...", 0, {}, umlauts.substr(0, 4) + "..."},
        {"inside a two-byte character", umlauts, umlauts.substr(0, 4) + "...", -1, {}, umlauts.substr(0, 2) + "..."},
        {"three-byte characters", han, han.substr(0, 6) + "...", 0, {}, han.substr(0, 6) + "..."},
        {"a character before a dropped one stays", after_accent, "Z\xC3\xA9...", 0, {}, "Z\xC3\xA9..."},
        {"empty", "", "", 0, {}, ""},
        {"empty in no room", "", "", -5, {}, ""},
        {"narrower than the dots", name, ".", 0, {}, "..."},
        {"narrower than the dots, one character kept", name, ".", 0, name_cut, "R.."},
        {"narrower than the dots, a two-byte first character", umlauts, ".", 0, name_cut, umlauts.substr(0, 2) + ".."},
        {"one character is never cut", "W", ".", 0, name_cut, "W"},
        {"nor one multi-byte character", han.substr(0, 3), ".", 0, name_cut, han.substr(0, 3)},
        {"other dots", name, "Rowan..", 0, name_cut, "Rowan.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sum is an int after promotion, hence the cast. It may be negative, as in the case
        // with -5.
        const auto max_width = static_cast<int16_t>(width_of(c.width_of) + c.more);
        const std::string shown = cut(c.s, max_width, c.how);
        if (c.shown)
            EXPECT_EQ(shown, *c.shown);
        else
            expect_longest_fitting_start(c.s, shown, max_width);
    }
}

// At 4 pixels a letter, 10000 letters would be 40000 pixels wide, more than the 32767 an int16_t
// holds. A cutter that trusted the width of the whole text could take such a text for a short one.
TEST_F(TextCut, VeryLongTextsGiveTheLongestFittingStart) {
    std::string words;
    while (words.size() < 10000)
        words += "Rowan took Oakhill ";
    std::string hebrew;
    while (hebrew.size() < 6000)
        hebrew += "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ";  // "shalom", read right to left
    // One, two and three bytes in turn, so a cut by byte count would often land inside a
    // character.
    std::string mixed;
    while (mixed.size() < 9000)
        mixed += "a\xC3\xA9\xE6\xBC\xA2";
    // The "\\n" in the line break text is a backslash followed by the letter n, two characters of
    // the string, and not a newline byte.
    const struct {
        const char* what;
        std::string s;
    } texts[] = {
        {"one letter", std::string(10000, 'm')},
        {"words that wrap", words},
        {"an early line break", "Rowan:\\n" + words},
        {"right to left", hebrew},
        {"mixed widths of characters", mixed},
    };
    for (const auto& t : texts) {
        for (const int16_t max_width : {int16_t{30}, int16_t{113}, int16_t{480}}) {
            SCOPED_TRACE(std::string(t.what) + " in " + std::to_string(max_width));
            expect_longest_fitting_start(t.s, cut(t.s, max_width), max_width);
        }
    }
}

TEST_F(TextCut, TheTextsOwnStringIsCutToo) {
    Text text = style();
    text.change_text("Rowan the Brave");
    // The source is the string of the same Text that is being changed, so the cutter must not lose
    // the full text when it writes its first attempt.
    set_text_cut(text, text.get_text(), width_of("Row.."), CutStyle{"..", 1});
    EXPECT_EQ(text.get_text(), "Row..");
}

TEST_F(TextCut, ACutTextCutsAgainWhenItsTextOrWidthChanges) {
    // The given Text serves as a pattern: its colour stays, its words are dropped.
    EllipsizedText text(Text(Text::REGULAR_12, Text::LEFT, Text::BLUE, "not kept"));
    EXPECT_EQ(text.get_text(), "");
    EXPECT_EQ(text.text().get_color(), Text::BLUE);

    const int16_t narrow = width_of("Row...");
    text.set("Rowan the Brave", narrow);
    EXPECT_EQ(text.get_text(), "Row...");
    // The same text and width again must leave the cut as it is. In particular the shown "Row..."
    // must not be taken as the new source.
    text.set("Rowan the Brave", narrow);
    EXPECT_EQ(text.get_text(), "Row...");
    // A colour change goes to the shown text and must not bring the uncut one back.
    text.change_color(Text::RED);
    EXPECT_EQ(text.get_text(), "Row...");

    const int16_t wide = width_of("Rowan the...");
    text.set("Rowan the Brave", wide);
    EXPECT_EQ(text.get_text(), "Rowan the...");
    // The width is the same and only the text differs, so comparing widths alone would leave the
    // old cut on screen.
    text.set("Corbin the Brave of the northern gate", wide);
    expect_longest_fitting_start("Corbin the Brave of the northern gate", text.get_text(), wide);
    text.set("Corbin", wide);
    EXPECT_EQ(text.get_text(), "Corbin");
    // set_whole ignores the width of earlier calls. The empty text set next must then replace it,
    // although its width was used before with another text.
    text.set_whole("Corbin the Brave, keeper of the northern gate");
    EXPECT_EQ(text.get_text(), "Corbin the Brave, keeper of the northern gate");
    text.set("", narrow);
    EXPECT_EQ(text.get_text(), "");
    EXPECT_EQ(text.width(), 0);

    // A cut text cuts with its own dots.
    EllipsizedText other(style(), CutStyle{"..", 1});
    // One pixel has no room for anything, so this shows the two dots and the one kept character of
    // this object's own style.
    other.set("Rowan the Brave", 1);
    EXPECT_EQ(other.get_text(), "R..");
}

}  // namespace
}  // namespace pq
