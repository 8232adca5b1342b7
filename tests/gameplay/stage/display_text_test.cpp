/*
 * Checks the stage's text helpers and the boss clock row without drawing anything. Formatted
 * times, tenths and tagged names are compared with literal strings, and a row is built once
 * highlighted and once plain so that the text, font, alignment and colour of its three cells can
 * be read back through getters.
 */
#include "gameplay/stage/display_text.h"
#include "gameplay/stage/boss_clock_row.h"


#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace pq {
namespace {

TEST(DisplayText, FormatsNumbersAtTheirEdges) {
    struct Case {
        std::string got;
        std::string want;
    };
    // Minutes in format_minutes_seconds do not roll over into hours, so 3600 gives 60:00, while
    // format_clock adds an hour field from 3600 on: 3725 is 1 hour, 2 minutes and 5 seconds, so
    // 1:02:05. Negative input shows as zero, and a tag equal to the name is dropped.
    const Case cases[] = {
        {format_minutes_seconds(75), "1:15"},
        {format_minutes_seconds(5), "0:05"},
        {format_minutes_seconds(3600), "60:00"},
        {format_minutes_seconds(-10), "0:00"},
        {format_clock(59), "0:59"},
        {format_clock(3599), "59:59"},
        {format_clock(3600), "1:00:00"},
        {format_clock(3725), "1:02:05"},
        {format_clock(-10), "0:00"},
        {format_tenths(123), "12.3"},
        {format_tenths(7), "0.7"},
        {format_tenths(-5), "0.0"},
        {prefix_tag("Ashfall", "RED"), "[RED] Ashfall"},
        {prefix_tag("Ashfall", ""), "Ashfall"},
        {prefix_tag("Ashfall", "Ashfall"), "Ashfall"},
        {prefix_tag("", "RED"), "[RED] "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(BossClockRow, HighlightedRowIsBoldAndGold) {
    struct Case {
        bool highlight;
        Text::Font name_font;
        Text::Color color;
    };
    for (const Case c : {Case{true, Text::BOLD_11, Text::GOLD}, Case{false, Text::REGULAR_11, Text::WHITE}}) {
        // The value goes in as tenths: 457 is shown as 45.7.
        const BossClockRow row(3, "Wren", 457, c.highlight);
        EXPECT_EQ(row.is_highlighted(), c.highlight);
        EXPECT_EQ(row.rank().get_text(), "3");
        EXPECT_EQ(row.rank().get_font(), Text::BOLD_11);
        EXPECT_EQ(row.rank().get_alignment(), Text::RIGHT);
        // The rank stays bold and silver in both cases; the highlight changes the name's font and
        // the colour of name and value.
        EXPECT_EQ(row.rank().get_color(), Text::SILVER);
        EXPECT_EQ(row.name().get_text(), "Wren");
        EXPECT_EQ(row.name().get_font(), c.name_font);
        EXPECT_EQ(row.name().get_alignment(), Text::LEFT);
        EXPECT_EQ(row.name().get_color(), c.color);
        EXPECT_EQ(row.value().get_text(), "45.7");
        EXPECT_EQ(row.value().get_font(), Text::BOLD_11);
        EXPECT_EQ(row.value().get_alignment(), Text::RIGHT);
        EXPECT_EQ(row.value().get_color(), c.color);
    }
    // The colours the rows name.
    EXPECT_FLOAT_EQ(Text::rgb(Text::SILVER).r, 0.67f);
    EXPECT_FLOAT_EQ(Text::rgb(Text::GOLD).g, 0.8f);
}

}  // namespace
}  // namespace pq
