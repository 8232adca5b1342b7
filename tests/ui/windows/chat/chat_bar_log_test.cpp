/*
 * Adds lines to the chat bar's log and checks how they are tagged, coloured, wrapped, drawn,
 * scrolled and dropped. Lines are numbered from 0, which is the welcome line present from the
 * start, so the first line a test adds is number 1. Heights are measured from the bar's position:
 * the newest row starts 88 pixels above it and each older row 16 pixels higher. Drawing tests give
 * pictures a name first, then open a new frame, draw, and search the recorded quads.
 */
#include "chat_bar_fixture.h"

#include <gtest/gtest.h>

namespace pq::test {

class ChatBarLog : public ChatBarTest {};

TEST_F(ChatBarLog, StartsClosedWithTheWelcomeLine) {
    ASSERT_EQ(bar().get_lines().size(), 1u);
    EXPECT_EQ(bar().get_lines()[0].text, "[Welcome] Welcome to Brackenholme!");
    EXPECT_EQ(bar().get_lines()[0].type, ChatLineType::NOTICE);
    EXPECT_FALSE(bar().is_open());
    EXPECT_EQ(bar().get_rows(), 4);
    EXPECT_EQ(bar().get_row(), 0);
}

TEST_F(ChatBarLog, LineTypesChooseTheirColours) {
    const Text::Color expected[] = {Text::WHITE,  Text::WHITE,  Text::RED,   Text::LIGHT_BLUE, Text::YELLOW,
                                    Text::PINK,   Text::PALE_SKY_BLUE,      Text::GREEN,      Text::ORANGE,
                                    Text::LIME,   Text::LIGHT_BLUE,         Text::PINK,       Text::GREEN,
                                    Text::YELLOW};
    // Types 10 to 13 belong to the tabs 0 to 3, so type 12 must give tab 2; all lower types carry
    // -1, no tab.
    for (int32_t type = 0; type < 14; ++type) {
        bar().add_line("x", static_cast<ChatLineType>(type));
        EXPECT_EQ(bar().get_lines().back().layout.get_color(), expected[type]) << type;
        EXPECT_EQ(bar().get_lines().back().tab, type >= 10 ? type - 10 : -1) << type;
    }
    // One value past each end of the range: both fall back to white and no tab instead of reading
    // outside a table.
    for (int32_t type : {14, -1}) {
        bar().add_line("x", static_cast<ChatLineType>(type));
        EXPECT_EQ(bar().get_lines().back().layout.get_color(), Text::WHITE) << type;
        EXPECT_EQ(bar().get_lines().back().tab, -1) << type;
    }
}

TEST_F(ChatBarLog, GroupKindsTagTheirLines) {
    struct Case {
        uint8_t kind;
        const char* text;
        Text::Color color;
    };
    // Kinds 2 and 3 share the "[Alliance]" tag and differ only in colour. Kind 9 has no tag of its
    // own and comes out as a white "[Chat]" line.
    const Case cases[] = {
        {0, "[Buddy] Ann: hi", Text::ORANGE},     {1, "[Party] Ann: hi", Text::PALE_SKY_BLUE},
        {2, "[Alliance] Ann: hi", Text::ORANGE},  {3, "[Alliance] Ann: hi", Text::LIME},
        {4, "[World] Ann: hi", Text::GREEN},      {9, "[Chat] Ann: hi", Text::WHITE},
    };
    for (const Case& c : cases) {
        bar().receive_group_chat(c.kind, "Ann", "hi");
        EXPECT_EQ(bar().get_lines().back().text, c.text) << int{c.kind};
        EXPECT_EQ(bar().get_lines().back().layout.get_color(), c.color) << int{c.kind};
    }
}

// A long line wraps over rows in the open log and shows cut to one row
// ending in "..." while the box is closed.
TEST_F(ChatBarLog, LongLinesWrapOpenAndShortenClosed) {
    std::string text;
    // Measured with the same font, because the width of a character count is not known beforehand.
    while (Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, text).width() <= 600)
        text += "word ";
    // Lines of 8,000 characters, with and without spaces, are wider than the
    // 800 pixels at which even the preview's own layout wraps.
    std::string spaced = "Rowan: ";
    std::string hebrew = "Rowan: ";
    // Both strings grow in the same loop. The second uses right-to-left letters of two bytes each,
    // so a cut at any odd place within a word would split one.
    while (spaced.size() < 8000) {
        spaced += "spam of the meadow ";
        hebrew += "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ";
    }
    struct Case {
        std::string line;
        int16_t rows;
    };
    // With a line break early the second row decides the cut.
    const Case cases[] = {{text, 1}, {spaced, 1}, {std::string(8000, 'm'), 1}, {hebrew, 1}, {"Rowan:\\n" + spaced, 2}};
    const int16_t row = Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, "word").height();
    for (const auto& [line, rows] : cases) {
        SCOPED_TRACE(line.size());
        bar().add_line(line, ChatLineType::NORMAL);
        // 32 pixels are two rows of 16, so the line has wrapped in the open log.
        EXPECT_GE(bar().get_lines().back().layout.height(), 32);
        const Text& preview = bar().get_preview();
        EXPECT_TRUE(preview.get_text().ends_with("..."));
        EXPECT_LE(preview.width(), UIChatBar::PREVIEW_WIDTH);
        EXPECT_EQ(preview.height(), rows * row);
        // The longest start that fits: one character more does not.
        const std::string shown = preview.get_text().substr(0, preview.get_text().size() - 3);
        // The rest of the loop uses the length of the kept part as a position in the line, which
        // makes sense only if it really is the line's beginning.
        ASSERT_TRUE(line.starts_with(shown));
        size_t next = shown.size() + 1;
        // Moves to the end of the first character that was left out. UTF-8 continuation bytes have
        // the form 10xxxxxx, so masking with 0xC0 gives 0x80 and they are stepped over; a one-byte
        // character ends the loop at once.
        while (next < line.size() && (static_cast<uint8_t>(line[next]) & 0xC0) == 0x80)
            ++next;
        // Together with the width check above this pins the cut exactly: the kept part fits, and
        // one more character would not.
        EXPECT_GT(Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, line.substr(0, next) + "...").width(),
                  UIChatBar::PREVIEW_WIDTH);
    }

    // The cut falls inside "é": the whole character goes.
    std::string accents = "a";
    while (Text(Text::REGULAR_12, Text::LEFT, Text::WHITE, accents).width() <= 700)
        accents += "é";
    bar().add_line(accents, ChatLineType::NORMAL);
    const std::string cut = bar().get_preview().get_text();
    ASSERT_TRUE(cut.ends_with("..."));
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_TRUE(accents.starts_with(kept));
    // The kept text is one byte for "a" and two for each "é". Three whole accents make 7 bytes and
    // (7 - 1) % 2 = 0; half an accent would leave an odd rest.
    EXPECT_EQ((kept.size() - 1) % 2, 0u) << "a character was split";

    std::string two = "a\xC3\xA9";
    drop_last_utf8_character(two);
    EXPECT_EQ(two, "a");
}

TEST_F(ChatBarLog, AnEmptyLineTakesOneRow) {
    bar().set_open(true);
    bar().add_line("", ChatLineType::NORMAL);
    bar().add_line("below", ChatLineType::NORMAL);
    const int16_t newest_y = static_cast<int16_t>(p().y() - 88);
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(newest_y + 2)), 2);
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(newest_y - 14)), 1);
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(newest_y - 30)), 0);
}

TEST_F(ChatBarLog, MegaphoneLinesSplitNameAndMessage) {
    struct Case {
        const char* text;
        const char* name;
        const char* message;
    };
    // The name ends before the colon and before a space in front of it, while both stay with the
    // message, so the two parts joined give the full text again. Text without a colon has no name
    // and is all message.
    const Case cases[] = {{"Ann : hi", "Ann", " : hi"}, {"Ann: hi", "Ann", ": hi"}, {"hi", "", "hi"}};
    for (const Case& c : cases) {
        bar().add_line(c.text, ChatLineType::MEGAPHONE_2);
        EXPECT_EQ(bar().get_lines().back().name.get_text(), c.name) << c.text;
        EXPECT_EQ(bar().get_lines().back().message.get_text(), c.message) << c.text;
    }
    // Without a name the icon sits at x 4, the message right after it.
    bar().set_open(true);
    // The picture is named before drawing so that its quads can be told apart from the others.
    name(nx_ui.resolve("UIWindow.img/Megaphone/2"), "icon");
    new_frame();
    bar().draw(1.0f);
    bool found = false;
    // The earlier cases are still in the log with icons of their own. Only the newest line, "hi",
    // has its icon 5 pixels below the bottom row's top, and found makes sure that one was drawn at
    // all.
    for (const DrawnQuad& quad : drawn())
        if (quad.name == "icon" && quad.top == p().y() - 88 + 5) {
            EXPECT_EQ(quad.left, 4);
            found = true;
        }
    EXPECT_TRUE(found);
}

// With four rows the fourth line up starts 7 pixels above the log's top: it
// is left out whole instead of heading the log with its tall glyphs cut off
// (the dots sit low enough to show below the top).
TEST_F(ChatBarLog, ALineStartingAboveTheTopIsNotDrawn) {
    bar().set_open(true);
    for (const char* text : {"....", "b", "c", "d"})
        bar().add_line(text, ChatLineType::NORMAL);
    new_frame();
    bar().draw(1.0f);
    long glyphs = 0;
    // Each letter is one quad, so "b", "c" and "d" give 3. Any part of the dotted line would raise
    // the count.
    for (const DrawnQuad& quad : drawn())
        glyphs += quad.name == "glyph";
    EXPECT_EQ(glyphs, 3);
    // The line at the bottom row is the newest.
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(bar().log_top() + 3)), UIChatBar::NO_LINE);
    // The fourth line's row starts 7 pixels above the top and is 16 high, so it reaches down to
    // log_top() + 9. A point at + 3 is still in it and names no line, as nothing is drawn there; +
    // 10 is in the third line up, last() - 2.
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(bar().log_top() + 10)), bar().get_log().last() - 2);
}

// A face picked in the emoticon picker is drawn where its markup stands, in
// an ordinary line and after a megaphone line's icon.
TEST_F(ChatBarLog, InlineFacesAreDrawnInTheirLines) {
    name(nx_character.resolve("Face/00020000.img/wink/0/face"), "face");
    name(nx_ui.resolve("UIWindow.img/Megaphone/2"), "megaphone");
    struct Case {
        const char* text;
        ChatLineType type;
    };
    const Case cases[] = {{"Ann: hi #e1# there", ChatLineType::NORMAL}, {"Ann : hi #e1#", ChatLineType::MEGAPHONE_2}};
    bar().set_open(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bar().add_line(c.text, c.type);
        const UIChatBar::Line& line = bar().get_lines().back();
        // A line with a tab is laid out as separate name and message, so its icon positions are
        // counted from the message; other lines use the whole layout.
        const Text& text = line.tab >= 0 ? line.message : line.layout;
        ASSERT_EQ(text.inline_icons().size(), 1u);
        const TextLayout::Icon& icon = text.inline_icons()[0];
        new_frame();
        bar().draw(1.0f);
        // An ordinary line's text starts at x 4. In a megaphone line the message starts 2 pixels
        // right of the icon, so x is moved once that quad is seen. The faces are collected first
        // and compared after the loop, when x is final.
        int16_t x = 4;
        std::vector<DrawnQuad> faces;
        for (const DrawnQuad& quad : drawn()) {
            if (quad.name == "megaphone")
                x = static_cast<int16_t>(quad.right + 2);
            if (quad.name == "face")
                faces.push_back(quad);
        }
        // In the newest line, centred on the icon's 14-pixel square.
        const int16_t y = static_cast<int16_t>(p().y() - 88);
        bool found = false;
        // The face is larger than the square, so the offsets are negative: (14 - 20) / 2 = -3
        // across and (14 - 18) / 2 = -2 down. The first case's face is still in the log during the
        // second case, hence the search for any match.
        for (const DrawnQuad& face : faces)
            found = found || (face.left == x + icon.position.x() + (icon.size - face.width()) / 2 &&
                              face.top == y + icon.position.y() + (icon.size - face.height()) / 2);
        EXPECT_TRUE(found) << faces.size() << " faces";
    }
}

TEST_F(ChatBarLog, GameMessagesPauseBeforeRepeating) {
    const size_t before = bar().get_lines().size();
    // The same message twice in a row writes one line; the second call comes too soon and is
    // dropped.
    bar().show_game_message(8, ChatLineType::ERROR);
    bar().show_game_message(8, ChatLineType::ERROR);
    EXPECT_EQ(lines_after(before), (std::vector<std::string>{"It worked!"}));
    EXPECT_EQ(bar().get_lines().back().type, ChatLineType::ERROR);
}

TEST_F(ChatBarLog, WheelScrollsOnlyOpenAndStopsAtTheEnds) {
    for (int i = 0; i < 3; ++i)
        bar().add_line("line " + std::to_string(i), ChatLineType::NORMAL);
    // With the welcome line there are four lines, 0 to 3, and the row starts at the newest, 3. The
    // box is closed, so the wheel must not move it.
    bar().send_scroll(1.0);
    EXPECT_EQ(bar().get_row(), 3);
    bar().set_open(true);
    // Five steps up from row 3 are more than there are lines; the row stops at 0 and does not go
    // negative.
    for (int i = 0; i < 5; ++i)
        bar().send_scroll(1.0);
    EXPECT_EQ(bar().get_row(), 0);
    bar().send_scroll(-1.0);
    EXPECT_EQ(bar().get_row(), 1);
    for (int i = 0; i < 5; ++i)
        bar().send_scroll(-1.0);
    EXPECT_EQ(bar().get_row(), 3);

    // Button 2 shows newer lines, button 3 older ones: opposite to the wheel.
    bar().button_pressed(UIChatBar::BT_SCROLL_DOWN);
    EXPECT_EQ(bar().get_row(), 2);
    // Back to row 3, the newest line. The next press of the same button finds nothing further and
    // must leave the row alone.
    bar().button_pressed(UIChatBar::BT_SCROLL_UP);
    EXPECT_EQ(bar().get_row(), 3);
    bar().button_pressed(UIChatBar::BT_SCROLL_UP);
    EXPECT_EQ(bar().get_row(), 3);
}

TEST_F(ChatBarLog, ClosingHidesThePickerAndEndsTyping) {
    bar().set_open(true);
    bar().button_pressed(UIChatBar::BT_EMOTICONS);
    EXPECT_TRUE(bar().emoticons_shown());
    EXPECT_TRUE(bar().is_input_active());
    // The emoticon button had opened the picker and started typing; closing the box has to end
    // both, or keys would still go to a hidden input.
    bar().button_pressed(UIChatBar::BT_CLOSE);
    EXPECT_FALSE(bar().emoticons_shown());
    EXPECT_FALSE(bar().is_input_active());
    EXPECT_FALSE(bar().is_open());
}

// Numbers never wrap: the newest 5,000 lines stay, older numbers name none.
TEST_F(ChatBarLog, ManyLinesKeepTheNewestAndNoStaleIndex) {
    // The welcome line has number 0, so the line added in pass i has number i and the last one is
    // 40000.
    for (int i = 1; i <= 40000; ++i)
        bar().add_line("n" + std::to_string(i), ChatLineType::NORMAL);
    EXPECT_EQ(bar().get_lines().size(), ChatLog::KEPT);
    EXPECT_EQ(bar().get_log().last(), 40000);
    EXPECT_EQ(bar().get_row(), 40000);
    // With 5,000 lines kept the oldest is 40000 - 4999 = 35001, so 35000 is the first number that
    // is gone.
    EXPECT_EQ(bar().get_log().find(40000 - 5000), nullptr);
    ASSERT_NE(bar().get_log().find(40000 - 4999), nullptr);
    // 40000 does not fit in 16 signed bits. If numbers were cut to 16 bits, -30000 would mean
    // 65536 - 30000 = 35536, a line that is still kept; it must find nothing.
    EXPECT_EQ(bar().get_log().find(-30000), nullptr);
    bar().set_open(true);
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(p().y() - 86)), 40000);
    EXPECT_EQ(bar().line_at(0), UIChatBar::NO_LINE);
    // 6,000 steps are more than the 4,999 that separate the newest from the oldest kept line, so
    // the row has to stop at 35001.
    for (int i = 0; i < 6000; ++i)
        bar().send_scroll(1.0);
    EXPECT_EQ(bar().get_row(), 40000 - 4999);
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(p().y() - 86)), 40000 - 4999);
    // One row above the oldest kept line there is nothing left to show, even though smaller
    // numbers once existed.
    EXPECT_EQ(bar().line_at(static_cast<int16_t>(p().y() - 86 - 16)), UIChatBar::NO_LINE);
}

}  // namespace pq::test
