/*
 * Moves the cursor over the open and the closed chat bar and checks resizing, text selection, the
 * emoticon picker and clicks. Tests work out their points from the bar's current position or the
 * log's top, as the log changes height during a test. A drag is sent as the UI would see it: move,
 * press, move while held, release. Results are read from the bar itself, the recorded quads and
 * the host's clipboard and expression list.
 */
#include "chat_bar_fixture.h"

#include "net/outgoing_opcodes.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

namespace pq::test {

class ChatBarMouse : public ChatBarTest {
public:
    // The middle of the log row that holds line n counting from the newest (0).
    Point<int16_t> row_point(int16_t x, int rows_up) {
        // The newest row starts at -88 and is 16 high, so + 8 is its middle; one line up is -88 +
        // 8 - 16 = -96.
        return {x, static_cast<int16_t>(p().y() - 88 + 8 - rows_up * 16)};
    }
    void drag(Point<int16_t> from, Point<int16_t> to) {
        move(from);
        press();
        move(to);
        // Reports the button as still held at the end point, before it is let go there.
        UI::get().send_cursor(true);
        release();
    }
};

TEST_F(ChatBarMouse, TheHandleResizesTheLogWithinItsBounds) {
    bar().set_open(true);
    // A function and not a fixed point, because each resize moves the log's top and the handle
    // with it.
    const auto handle = [this] { return Point<int16_t>(100, static_cast<int16_t>(bar().log_top() + 3)); };
    // From 4 rows, 20 pixels down take one row away and 5 pixels up give it back. The long drags
    // of 400 pixels stop at the limits, 16 rows and 1 row.
    drag(handle(), handle() + Point<int16_t>(0, 20));
    EXPECT_EQ(bar().get_rows(), 3);
    drag(handle(), handle() + Point<int16_t>(0, -5));
    EXPECT_EQ(bar().get_rows(), 4);
    drag(handle(), handle() + Point<int16_t>(0, -400));
    EXPECT_EQ(bar().get_rows(), 16);
    drag(handle(), handle() + Point<int16_t>(0, 400));
    EXPECT_EQ(bar().get_rows(), 1);

    // The background follows at once: 1 row is 17 pixels high.
    new_frame();
    bar().draw(1.0f);
    bool background = false;
    for (const DrawnQuad& quad : drawn_pictures())
        if (quad.name == "box" && quad.width() == UIChatBar::LOG_WIDTH) {
            EXPECT_EQ(quad.height(), 17);
            EXPECT_EQ(quad.top, bar().log_top() + 2);
            background = true;
        }
    EXPECT_TRUE(background);
}

TEST_F(ChatBarMouse, SelectionOverTwoLinesCopiesBothWaysThroughTheCopyKey) {
    bar().set_open(true);
    bar().add_line("xa", ChatLineType::NORMAL);
    bar().add_line("bx", ChatLineType::NORMAL);
    // Measures where the "x" ends. The two x positions lie one pixel to either side of that, after
    // the text's inset of 4, so the selection starts behind the "x" of "xa" and ends behind the
    // "b" of "bx".
    const Text probe(Text::REGULAR_12, Text::LEFT, Text::WHITE, "xa");
    const auto after_x = static_cast<int16_t>(4 + probe.advance(1) + 1);
    const auto before_x = static_cast<int16_t>(4 + probe.advance(1) - 1);
    for (bool upward : {false, true}) {
        // Emptied for each direction, so the second pass cannot succeed on what the first one
        // copied.
        host->clipboard.clear();
        if (upward)
            drag(row_point(before_x, 0), row_point(after_x, 1));
        else
            drag(row_point(after_x, 1), row_point(before_x, 0));
        EXPECT_EQ(bar().get_selected_text(), "a\nb") << upward;
        UI::get().send_key(GLFW_KEY_LEFT_CONTROL, true);
        key(GLFW_KEY_C);
        UI::get().send_key(GLFW_KEY_LEFT_CONTROL, false);
        EXPECT_EQ(host->clipboard, "a\nb") << upward;
    }
}

// Offsets snap to character starts, so a selection never splits one.
TEST_F(ChatBarMouse, CharAtSnapsToCharacterStarts) {
    bar().set_open(true);
    bar().add_line("\xC3\xA9\xC3\xA9\xC3\xA9", ChatLineType::NORMAL);
    const int32_t n = bar().get_log().last();
    // The line is three characters of two bytes, so only the offsets 0, 2, 4 and 6 are allowed and
    // all are even. Far right of the text the answer is the end, 6; for a line number that does
    // not exist it is 0.
    for (int16_t x = 0; x < 60; ++x)
        EXPECT_EQ(bar().char_at(n, x) % 2, 0) << x;
    EXPECT_EQ(bar().char_at(n, 400), 6);
    EXPECT_EQ(bar().char_at(n + 1, 30), 0);
}

TEST_F(ChatBarMouse, RangeAndPickerCells) {
    bar().set_open(true);
    const Point<int16_t> inside(100, static_cast<int16_t>(p().y() - 30));
    EXPECT_TRUE(bar().is_in_range(inside));
    // This point is outside the bar as long as the picker is hidden. The same point counts as
    // inside once the picker is open, otherwise its clicks would miss the bar.
    EXPECT_FALSE(bar().is_in_range({501, static_cast<int16_t>(p().y() - 100)}));
    bar().button_pressed(UIChatBar::BT_EMOTICONS);
    ASSERT_TRUE(bar().emoticons_shown());
    EXPECT_TRUE(bar().is_in_range({501, static_cast<int16_t>(p().y() - 100)}));

    const Point<int16_t> e = bar().emoticon_origin();
    // Cells are 28 pixels wide and high, six to a row, after a margin of 8; + 10 is a point inside
    // the cell. Cell 24 is column 0 of row 4, at x + 18 and y + 8 + 112 + 10 = 130.
    const auto cell = [e](int i) {
        return Point<int16_t>(static_cast<int16_t>(e.x() + 8 + 28 * (i % 6) + 10),
                              static_cast<int16_t>(e.y() + 8 + 28 * (i / 6) + 10));
    };
    move(cell(24));
    EXPECT_EQ(bar().get_hovered_emoticon(), 24);
    // Cell 25 would be next to 24 in the last row but holds no face, so nothing is hovered there.
    // The same goes for the point 2 pixels right of the sixth column.
    move(cell(25));
    EXPECT_EQ(bar().get_hovered_emoticon(), -1);
    move({static_cast<int16_t>(e.x() + 8 + 28 * 6 + 2), cell(0).y()});
    EXPECT_EQ(bar().get_hovered_emoticon(), -1);

    // A face: its markup at the caret, the expression shown and sent.
    click(cell(3));
    EXPECT_EQ(bar().get_input().get_text(), "#e3#");
    EXPECT_FALSE(bar().emoticons_shown());
    EXPECT_TRUE(bar().is_input_active());
    EXPECT_EQ(host->expressions, (std::vector<std::string>{expression_name(3)}));
}

TEST_F(ChatBarMouse, ClosedBoxTypesOnClickSelectsNothingAndStillResizes) {
    bar().add_line("a line", ChatLineType::NORMAL);
    // A click on the log of a closed box neither selects text nor opens it; only the click further
    // down, at the input, does.
    click(row_point(10, 0));
    EXPECT_TRUE(bar().get_selected_text().empty());
    EXPECT_FALSE(bar().is_open());

    const Point<int16_t> handle(100, static_cast<int16_t>(bar().log_top() + 3));
    // 40 pixels down take the log from 4 rows to 2, and the box stays closed.
    drag(handle, handle + Point<int16_t>(0, 40));
    EXPECT_EQ(bar().get_rows(), 2);
    EXPECT_FALSE(bar().is_open());

    click({200, static_cast<int16_t>(p().y() - 45)});
    EXPECT_TRUE(bar().is_open());
    EXPECT_TRUE(bar().is_input_active());
}

}  // namespace pq::test
