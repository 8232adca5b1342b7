/*
 * Checks how shorten_with_dots cuts a Text to a width in pixels, using the real fonts to measure.
 * The cases compare the text left in the object with the full one and measure widths again instead
 * of relying on fixed pixel counts, so they do not depend on the exact font metrics.
 */
#include <gtest/gtest.h>

#include "../../support/render_fixture.h"
#include "app/string_utils.h"
#include "render/text.h"

namespace pq {
namespace {

class ShortenWithDotsTest : public test::RenderTest {
protected:
    // Text widths need loaded fonts, so a failed start ends the case here.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(start(test::default_font_paths()));
    }

    // Measures with the same font as the cases; another font would make the comparison in the
    // prefix test meaningless.
    static int16_t width_of(const std::string& s) {
        return Text(Text::REGULAR_12, Text::LEFT, Text::BLACK, s).width();
    }
};

// A text exactly as wide as the limit counts as fitting.
TEST_F(ShortenWithDotsTest, FittingTextIsUntouched) {
    Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, "Short");
    const int16_t width = text.width();
    shorten_with_dots(text, width);
    EXPECT_EQ(text.get_text(), "Short");
    shorten_with_dots(text, static_cast<int16_t>(width + 50));
    EXPECT_EQ(text.get_text(), "Short");
}

TEST_F(ShortenWithDotsTest, KeepsTheLongestPrefixThatFitsWithDots) {
    const std::string full = "A rather long guild name for a small box";
    for (int16_t max_width : {40, 60, 100}) {
        Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, full);
        // Makes sure the limit really forces a cut; otherwise the checks below would look for dots
        // in an untouched text.
        ASSERT_GT(text.width(), max_width);
        shorten_with_dots(text, max_width);
        const std::string& result = text.get_text();
        ASSERT_GE(result.size(), 2u);
        EXPECT_EQ(result.substr(result.size() - 2), "..") << max_width;
        const std::string prefix = result.substr(0, result.size() - 2);
        EXPECT_EQ(full.compare(0, prefix.size(), prefix), 0) << result;
        EXPECT_LE(text.width(), max_width) << result;
        // One more character would not have fitted.
        EXPECT_GT(width_of(full.substr(0, prefix.size() + 1) + ".."), max_width) << result;
    }
}

// One pixel is too narrow for anything, so this shows the lower bound: the first character and the
// dots stay, even though they exceed the limit.
TEST_F(ShortenWithDotsTest, NothingFitsKeepsOneCharacter) {
    const struct {
        const char* full;
        const char* shortened;
    } cases[] = {
        {"Anything at all", "A.."},
        {"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\x84.."},
        {"W", "W"},                  // one character is never cut
        {"\xE6\xBC\xA2", "\xE6\xBC\xA2"},  // nor one multi-byte character
    };
    for (const auto& c : cases) {
        Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, c.full);
        shorten_with_dots(text, 1);
        EXPECT_EQ(text.get_text(), c.shortened) << c.full;
    }
}

TEST_F(ShortenWithDotsTest, MultiByteCharactersAreRemovedWhole) {
    const std::string umlauts = "\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C\xC3\x84\xC3\x96\xC3\x9C";
    Text text(Text::REGULAR_12, Text::LEFT, Text::BLACK, umlauts);
    // Half the width forces a cut somewhere in the middle of the text.
    shorten_with_dots(text, static_cast<int16_t>(text.width() / 2));
    const std::string& result = text.get_text();
    ASSERT_GE(result.size(), 2u);
    const std::string prefix = result.substr(0, result.size() - 2);
    // Every character here takes two bytes, so an odd length would mean that one was cut in half.
    EXPECT_EQ(prefix.size() % 2, 0u) << result;
    EXPECT_EQ(umlauts.compare(0, prefix.size(), prefix), 0);
}

}  // namespace
}  // namespace pq
