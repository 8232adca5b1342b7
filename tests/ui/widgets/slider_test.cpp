/*
 * Drives a Slider through its cursor, wheel and setter calls and checks three things after each
 * step: the row it reports, the up or down moves it hands to its callback, and the pictures it
 * draws. SetUp writes small scroll bar art into an archive and names the pictures, so a drawn
 * frame can be compared as a list of names. The callback appends to a vector in the fixture, which
 * take_moves empties, so each check sees the moves since the previous take. Much of the expected
 * geometry follows from a 200-pixel bar with 11-pixel arrows, which leaves 178 pixels to share
 * among the rows.
 */
#include "ui/widgets/slider.h"

#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace pq {
namespace {

using P = Point<int16_t>;
using Names = std::vector<std::string>;

// A bar of type 9 at x 100 from y 20 to y 220 (200 pixels), 11-pixel arrows.
class SliderTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        NxWriter w;
        // Arrows of a height of their own per node, so that a bar shows
        // which node it took.
        const std::pair<const char*, uint16_t> arrows[] = {{"VScr9", 11}, {"VScr", 12}, {"VScr-3", 14}};
        for (const auto& [node, arrow] : arrows) {
            // The enabled arrows are 11 high under each node while the disabled ones differ, so a
            // row height that follows 12 or 14 can only have come from the disabled pictures.
            auto& s = w.root()["Basic.img"][node];
            test::put_picture(s["disabled"]["base"], 9, 10);
            test::put_picture(s["disabled"]["prev"], 9, arrow);
            // The last two numbers are the picture's origin. With the origin at its full height
            // the down arrow hangs upwards from its anchor: on a bar ending at 140 its top is at
            // 129.
            test::put_picture(s["disabled"]["next"], 9, arrow, 0, arrow);
            test::put_picture(s["enabled"]["prev0"], 9, 11);
            test::put_picture(s["enabled"]["prev1"], 9, 11);
            test::put_picture(s["enabled"]["next0"], 9, 11, 0, 11);
            test::put_picture(s["enabled"]["next1"], 9, 11, 0, 11);
            test::put_picture(s["enabled"]["thumb0"], 9, 20);
            test::put_picture(s["enabled"]["thumb1"], 9, 20);
        }
        // This node has a disabled "next" but no "prev" and no enabled art, so the 13 pixels
        // expected for type 106 can come from that one picture alone.
        auto& chat = w.root()["StatusBar2.img"]["chat"]["common"]["scroll"];
        test::put_picture(chat["disabled"]["base_c"], 7, 5);
        test::put_picture(chat["disabled"]["next"], 7, 13);
        nx_ui = open(w, "UI.nx");
        const NxNode s = nx_ui["Basic.img"]["VScr9"];
        // Names are tied to nodes of VScr9 alone, so the drawing tests must use a slider of type
        // 9, which is the default of make.
        name(s["disabled"]["base"], "track");
        for (const char* n : {"prev", "next"}) {
            name(s["disabled"][n], std::string(n) + "_off");
        }
        for (const char* n : {"prev0", "prev1", "next0", "next1", "thumb0", "thumb1"}) {
            name(s["enabled"][n], n);
        }
    }

    Slider make(int16_t unit_rows, int16_t rows, int16_t type = 9) {
        // The callback captures the fixture, so a slider made here must not be used after the test
        // object is gone. True in moves means up, towards row 0, and false means down.
        return Slider(type, Range(20, 220), 100, unit_rows, rows, [this](bool up) { moves.push_back(up); });
    }

    // Draws into a fresh frame and returns the names in drawing order. The track tiles are dropped
    // because they would put 19 equal names into each list; the arrows and the thumb remain.
    Names frame(const Slider& s) {
        new_frame();
        s.draw({0, 0});
        Names out;
        for (const auto& n : drawn_names()) {
            if (n != "track") {
                out.push_back(n);
            }
        }
        return out;
    }

    std::vector<bool> take_moves() {
        std::vector<bool> out;
        // Swapping with an empty vector hands the moves over and clears the record in one step, so
        // a later check can't count them again.
        out.swap(moves);
        return out;
    }

    std::vector<bool> moves;
};

TEST_F(SliderTest, RowsAndRowHeight) {
    Slider s = make(5, 20);
    EXPECT_EQ(s.get_row_max(), 15);
    EXPECT_EQ(s.get_row_height(), 11);  // (200 - 22) / 15
    EXPECT_EQ(s.get_row(), 0);
    // The first number is how many rows are visible and the second how many exist. With 5 of 5
    // visible there is no further row, and the row height becomes 0 instead of a division by zero.
    s.set_rows(5, 5);
    EXPECT_EQ(s.get_row_max(), 0);
    EXPECT_EQ(s.get_row_height(), 0);
    // The current row comes first here, then visible and total: 30 - 10 gives 20 steps, and 178 /
    // 20 is rounded down to 8.
    s.set_rows_from(3, 10, 30);
    EXPECT_EQ(s.get_row(), 3);
    EXPECT_EQ(s.get_row_max(), 20);
    EXPECT_EQ(s.get_row_height(), 8);
    // More visible rows than existing ones would give a negative row count, and this too ends in a
    // row height of 0.
    s.set_rows(2, 1);
    EXPECT_EQ(s.get_row_height(), 0);
}

TEST_F(SliderTest, ArtNodesByType) {
    // One row: the row height is the bar less both arrows.
    struct Case {
        int16_t type;
        int16_t arrow;
    };
    // Type 0 takes the node without a number and -3 the one with the minus sign in its name. No
    // art was written for type 12, so its arrows count as 0 pixels and the row height is the full
    // 200.
    for (const Case c : {Case{9, 11}, Case{0, 12}, Case{-3, 14}, Case{106, 13}, Case{12, 0}}) {
        EXPECT_EQ(make(0, 1, c.type).get_row_height(), 200 - 2 * c.arrow) << c.type;
    }
}

TEST_F(SliderTest, DrawingEnabledAndDisabled) {
    Slider s = make(5, 20);
    EXPECT_EQ(frame(s), (Names{"prev0", "next0", "thumb0"}));
    int tiles = 0;
    for (const auto& d : drawn()) {
        if (d.name == "track") {
            EXPECT_EQ(d.left, 100);
            EXPECT_EQ(d.top, 30 + 10 * tiles);
            ++tiles;
        }
    }
    EXPECT_EQ(tiles, 19);  // y = 30, 40, ... 210
    // The thumb is drawn last, so it is the last picture of the frame. At row 0 it sits right
    // below the up arrow: 20 + 11 = 31.
    EXPECT_EQ(drawn_pictures().back().left_top(), P(100, 31));

    s.set_rows_from(15, 5, 20);  // the last row: thumb at the bottom
    frame(s);
    // The row formula gives the same place, 31 + 15 * 11 = 196. NothingToScroll expects 196 with a
    // row height of 0 as well, so the last row's place must not depend on the row height.
    EXPECT_EQ(drawn_pictures().back().left_top(), P(100, 196));
    s.set_rows_from(14, 5, 20);
    frame(s);
    EXPECT_EQ(drawn_pictures().back().left_top(), P(100, 20 + 11 + 14 * 11));

    s.set_enabled(false);
    EXPECT_EQ(frame(s), (Names{"prev_off", "next_off"}));
    // A list that fits whole is drawn like a switched-off bar: disabled arrows and no thumb,
    // though nobody called set_enabled.
    Slider short_list = make(5, 5);
    EXPECT_EQ(frame(short_list), (Names{"prev_off", "next_off"}));
}

TEST_F(SliderTest, ArrowsAndHover) {
    Slider s = make(5, 20);
    // Up arrow at row 0: pressed but nothing moves.
    EXPECT_EQ(s.send_cursor({104, 25}, true), Cursor::VSCROLL_HELD);
    EXPECT_TRUE(take_moves().empty());
    EXPECT_EQ(frame(s), (Names{"prev1", "next0", "thumb0"}));

    EXPECT_EQ(s.send_cursor({104, 215}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 1);
    EXPECT_EQ(take_moves(), std::vector<bool>{false});
    EXPECT_EQ(frame(s), (Names{"prev0", "next1", "thumb0"}));

    EXPECT_EQ(s.send_cursor({104, 25}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 0);
    EXPECT_EQ(take_moves(), std::vector<bool>{true});

    // Hovering lights an arrow; hovering the thumb leaves it unlit.
    EXPECT_EQ(s.send_cursor({104, 215}, false), Cursor::VSCROLL);
    EXPECT_EQ(frame(s), (Names{"prev0", "next1", "thumb0"}));
    // The thumb answers first, so the lit arrow stays lit until the cursor leaves.
    EXPECT_EQ(s.send_cursor({104, 40}, false), Cursor::VSCROLL);
    EXPECT_EQ(frame(s), (Names{"prev0", "next1", "thumb0"}));
    EXPECT_EQ(s.send_cursor({104, 100}, false), Cursor::VSCROLL);
    EXPECT_EQ(frame(s), (Names{"prev0", "next0", "thumb0"}));

    // Down arrow at the last row.
    s.set_rows_from(15, 5, 20);
    EXPECT_EQ(s.send_cursor({104, 215}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 15);
    EXPECT_TRUE(take_moves().empty());
}

TEST_F(SliderTest, ColumnIsNinePixelsWide) {
    Slider s = make(5, 20);
    s.send_cursor({104, 215}, false);
    EXPECT_EQ(s.send_cursor({108, 100}, false), Cursor::VSCROLL);
    EXPECT_EQ(s.send_cursor({109, 100}, false), Cursor::IDLE);
    EXPECT_EQ(s.send_cursor({99, 100}, false), Cursor::IDLE);
    EXPECT_EQ(s.send_cursor({104, 19}, false), Cursor::IDLE);
    // Leaving the bar unlights everything.
    EXPECT_EQ(frame(s), (Names{"prev0", "next0", "thumb0"}));
}

TEST_F(SliderTest, TrackPressMovesAtMostTwoRows) {
    // A press on the track aims at a row rounded to the nearest, but one event goes at most two
    // rows towards it, and the callback runs once per row.
    Slider s = make(5, 20);
    // ry = 180: target (180 - 22) / 11 = 14.4 -> 14.
    EXPECT_EQ(s.send_cursor({104, 200}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 2);
    EXPECT_EQ(take_moves(), (std::vector<bool>{false, false}));
    // Six more presses of two rows bring row 2 to 14. At row 12 the thumb spans y 163 to 183, so
    // the press at 200 still meets the track. At row 14 it would span 185 to 205, and a further
    // press would take hold of it.
    for (int i = 0; i < 6; ++i) {
        s.send_cursor({104, 200}, true);
    }
    EXPECT_EQ(s.get_row(), 14);
    // A press above the thumb moves up.
    s.send_cursor({104, 60}, true);  // target (40 - 22) / 11 = 1.6 -> 2
    EXPECT_EQ(s.get_row(), 12);
    EXPECT_EQ(take_moves().back(), true);
    // Without a press the track only answers the look.
    EXPECT_EQ(s.send_cursor({104, 60}, false), Cursor::VSCROLL);
    EXPECT_EQ(s.get_row(), 12);
}

TEST_F(SliderTest, DraggingTheThumb) {
    Slider s = make(5, 20);
    EXPECT_EQ(s.send_cursor({104, 40}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(frame(s), (Names{"prev0", "next0", "thumb1"}));
    // While held the column does not matter; one row per event at most.
    EXPECT_EQ(s.send_cursor({300, 47}, true), Cursor::VSCROLL_HELD);  // d = 5: not past half a row
    EXPECT_EQ(s.get_row(), 0);
    EXPECT_EQ(s.send_cursor({300, 48}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 1);
    // A jump of 152 pixels still gives one row, so a fast drag catches up over several events.
    EXPECT_EQ(s.send_cursor({300, 200}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 2);
    EXPECT_EQ(s.send_cursor({300, 20}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 1);
    EXPECT_EQ(take_moves(), (std::vector<bool>{false, false, true}));
    // The release ends the drag and is handled like a hover, outside the column too.
    EXPECT_EQ(s.send_cursor({300, 100}, false), Cursor::VSCROLL);
    EXPECT_EQ(s.send_cursor({300, 100}, false), Cursor::IDLE);

    // The thumb is at row 1 now, from y 42 to 62, so this press takes hold of it. remove_cursor
    // has to let go as a release would, or the next press at x 300 would still drag.
    s.send_cursor({104, 51}, true);
    s.remove_cursor();
    EXPECT_EQ(frame(s), (Names{"prev0", "next0", "thumb0"}));
    EXPECT_EQ(s.send_cursor({300, 100}, true), Cursor::IDLE);
}

TEST_F(SliderTest, NothingToScroll) {
    Slider s = make(10, 8);
    EXPECT_EQ(s.get_row_height(), 0);
    // A press on the track of a list that fits answers like a hover, not as held, because there is
    // no row to go to.
    EXPECT_EQ(s.send_cursor({104, 100}, true), Cursor::VSCROLL);
    s.send_scroll(-1.0);
    s.send_scroll(1.0);
    EXPECT_EQ(s.get_row(), 0);
    // The thumb is hit-tested where it would be, though not drawn.
    EXPECT_EQ(s.thumb_position(), P(100, 196));
    // Taking hold of the undrawn thumb must be harmless too: with a row height of 0 the drag to
    // 150 is still answered as held, but neither the row nor the callback sees a move.
    EXPECT_EQ(s.send_cursor({104, 200}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.send_cursor({104, 150}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 0);
    EXPECT_TRUE(take_moves().empty());
}

TEST_F(SliderTest, Wheel) {
    Slider s = make(5, 7);
    s.send_scroll(0.0);
    EXPECT_TRUE(take_moves().empty());
    // The wheel counts by its sign and not its size: -3.0 goes one row down and 0.5 one row up.
    // With 7 rows and 5 visible the last row is 2, so the third turn down reports nothing.
    s.send_scroll(-3.0);
    s.send_scroll(-1.0);
    s.send_scroll(-1.0);
    EXPECT_EQ(s.get_row(), 2);
    EXPECT_EQ(take_moves(), (std::vector<bool>{false, false}));
    s.send_scroll(0.5);
    EXPECT_EQ(s.get_row(), 1);
    EXPECT_EQ(take_moves(), std::vector<bool>{true});
}

TEST_F(SliderTest, MovesWithoutAHandler) {
    // The callback is empty here. Rows must still change, once by the wheel and once by the arrow,
    // without the empty function being called.
    Slider s(9, Range(20, 220), 100, 0, 10, {});
    s.send_scroll(-1.0);
    s.send_cursor({104, 215}, true);
    EXPECT_EQ(s.get_row(), 2);

    Slider placeholder;
    placeholder.send_scroll(-1.0);
    EXPECT_EQ(placeholder.send_cursor({4, 4}, true), Cursor::IDLE);
    // A default slider has a bar of no length at y 0, and that single line still answers the
    // cursor while y 4 is already outside.
    EXPECT_EQ(placeholder.send_cursor({4, 0}, true), Cursor::VSCROLL);
    placeholder.draw({0, 0});
    EXPECT_EQ(placeholder.get_row(), 0);
    // Assignment must bring the callback along with the geometry, as the move recorded below
    // shows.
    placeholder = make(0, 10);
    placeholder.send_scroll(-1.0);
    EXPECT_EQ(take_moves(), std::vector<bool>{false});
}

TEST_F(SliderTest, MovingTheBar) {
    Slider s = make(5, 20);
    s.set_rows_from(3, 5, 20);
    s.set_vertical(Range(40, 140));
    EXPECT_EQ(s.get_row(), 3);
    EXPECT_EQ(s.get_row_height(), (100 - 22) / 15);
    frame(s);
    auto pictures = drawn_pictures();
    ASSERT_GE(pictures.size(), 3u);
    // Pictures are counted from the end because the number of track tiles before them depends on
    // the bar's length. The order at the end is up arrow, down arrow, thumb.
    EXPECT_EQ(pictures[pictures.size() - 3].left_top(), P(100, 40));   // up arrow
    EXPECT_EQ(pictures[pictures.size() - 2].left_top(), P(100, 129));  // down arrow
    EXPECT_EQ(s.send_cursor({104, 135}, true), Cursor::VSCROLL_HELD);
    EXPECT_EQ(s.get_row(), 4);
}

}  // namespace
}  // namespace pq
