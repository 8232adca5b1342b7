/*
 * Checks frames that are put together from separate pictures: a nine-piece box that grows in
 * tiles, a context menu with repeated rows, and a title that picks one of two pictures. The
 * nine-piece tests get their art from make_frame(), which can leave pieces out, and of() picks one
 * piece's quads from the record in drawing order. A nine-piece box is placed by its bottom centre,
 * whereas the menu and the title are placed by their top left.
 */
#include "ui/widgets/frame.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pq {
namespace {

using P = Point<int16_t>;

class FrameTest : public test::WidgetTest {
protected:
    // A nine-piece frame with 10 x 10 tiles unless a piece is left out.
    NxNode make_frame(const std::vector<std::string>& skip = {}) {
        NxWriter w;
        auto& f = w.root()["frame"];
        for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"}) {
            if (std::find(skip.begin(), skip.end(), piece) == skip.end()) {
                test::put_picture(f[piece], 10, 10);
            }
        }
        // The file count goes into the name to keep apart the frames that one test makes.
        NxNode root = open(w, "Frame" + std::to_string(files.size()) + ".nx");
        for (const char* piece : {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"}) {
            // Runs over all nine pieces, including skipped ones, so name() has to accept a node
            // that is not there.
            name(root["frame"][piece], piece);
        }
        return root["frame"];
    }

    std::vector<test::DrawnQuad> of(const std::string& piece) {
        std::vector<test::DrawnQuad> out;
        for (const auto& d : drawn()) {
            if (d.name == piece) {
                out.push_back(d);
            }
        }
        return out;
    }
};

TEST_F(FrameTest, NineFrameSizesAndPieces) {
    struct Case {
        int16_t width;
        int16_t height;
        int16_t box_width;
        int16_t box_height;
    };
    // The width becomes 10 * (width / 10 + 2) and the height 10 * (height / 10), in whole-number
    // division. So 95 by 95 gives 110 by 90, and 9 by 19 gives 20 by 10.
    const Case cases[] = {
        {95, 95, 110, 90}, {0, 0, 20, 0}, {10, 10, 30, 10}, {9, 19, 20, 10}, {200, 40, 220, 40},
    };
    NineFrame frame(make_frame());
    EXPECT_EQ(frame.tile_width(), 10);
    EXPECT_EQ(frame.tile_height(), 10);
    for (const Case& c : cases) {
        new_frame();
        frame.draw({300, 400}, c.width, c.height);
        // The position is the middle of the bottom edge: for a box of 110 by 90 at (300, 400),
        // left is 245, top 310 and right 355.
        const int16_t left = static_cast<int16_t>(300 - c.box_width / 2);
        const int16_t top = static_cast<int16_t>(400 - c.box_height);
        const int16_t right = static_cast<int16_t>(left + c.box_width);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));

        EXPECT_EQ(of("nw").at(0).left_top(), P(left, top));
        // The lower pieces start at y 400 and the right-hand ones at the right edge, so they lie
        // outside the computed box.
        EXPECT_EQ(of("sw").at(0).left_top(), P(left, 400));
        EXPECT_EQ(of("ne").at(0).left_top(), P(right, top));
        EXPECT_EQ(of("se").at(0).left_top(), P(right, 400));

        auto west = of("w");
        auto east = of("e");
        // One side piece per 10 pixels of height, so a box of height 0 has none.
        ASSERT_EQ(west.size(), static_cast<size_t>(c.box_height / 10));
        ASSERT_EQ(east.size(), west.size());
        for (size_t i = 0; i < west.size(); ++i) {
            EXPECT_EQ(west[i].left_top(), P(left, static_cast<int16_t>(top + 10 * i)));
            EXPECT_EQ(east[i].left_top(), P(right, static_cast<int16_t>(top + 10 * i)));
        }
        auto north = of("n");
        auto south = of("s");
        ASSERT_EQ(north.size(), static_cast<size_t>(c.box_width / 10));
        for (size_t i = 0; i < north.size(); ++i) {
            EXPECT_EQ(north[i].left_top(), P(static_cast<int16_t>(left + 10 * i), top));
            EXPECT_EQ(south[i].left_top(), P(static_cast<int16_t>(left + 10 * i), 400));
        }
        auto centre = of("c");
        // The centre is a single picture stretched over the box, and is left out when there is no
        // height to fill.
        if (c.box_height == 0) {
            EXPECT_TRUE(centre.empty());
        } else {
            ASSERT_EQ(centre.size(), 1u);
            EXPECT_EQ(centre[0].left_top(), P(left, top));
            EXPECT_EQ(centre[0].width(), c.box_width);
            EXPECT_EQ(centre[0].height(), c.box_height);
        }
    }
}

TEST_F(FrameTest, NineFramePaintOrder) {
    NineFrame frame(make_frame());
    frame.draw({300, 400}, 5, 10);  // 20 x 10: one side row, two edge columns
    // Left corners first, then a west and east pair per row, the centre, a north and south pair
    // per column, and the right corners last. Later pieces cover earlier ones where they overlap.
    EXPECT_EQ(drawn_names(),
              (std::vector<std::string>{"nw", "sw", "w", "e", "c", "n", "s", "n", "s", "ne", "se"}));
}

TEST_F(FrameTest, MissingEdgePiecesStepByOnePixel) {
    NineFrame no_north(make_frame({"n"}));
    // The tile width comes from "n" alone: it falls to 1 although "s" is still 10 wide.
    EXPECT_EQ(no_north.tile_width(), 1);
    no_north.draw({300, 400}, 3, 10);  // W = 1 * (3 + 2) = 5
    EXPECT_EQ(of("s").size(), 5u);
    // The left edge is 300 - 5 / 2 = 298, and the right corner follows 5 pixels on.
    EXPECT_EQ(of("se").at(0).left, 298 + 5);

    new_frame();
    NineFrame no_west(make_frame({"w"}));
    // In the same way the tile height comes from "w" alone, whatever the size of "e".
    EXPECT_EQ(no_west.tile_height(), 1);
    no_west.draw({300, 400}, 0, 4);  // H = 4, side pieces every pixel
    auto east = of("e");
    ASSERT_EQ(east.size(), 4u);
    // The box starts at 400 - 4 = 396, so the second row is one pixel lower.
    EXPECT_EQ(east[1].top, 397);
}

TEST_F(FrameTest, EmptyNineFrameDrawsNothing) {
    NineFrame frame;
    frame.draw({300, 400}, 50, 50);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(FrameTest, ContextMenuRows) {
    NxWriter w;
    auto& menu = w.root()["menu"];
    test::put_picture(menu["top"], 50, 22);
    test::put_picture(menu["center"], 50, 14);
    test::put_picture(menu["bottom"], 50, 5);
    NxNode root = open(w, "Menu.nx");
    for (const char* piece : {"top", "center", "bottom"}) {
        name(root["menu"][piece], piece);
    }
    ContextMenuFrame frame(root["menu"]);
    struct Case {
        size_t rows;
        std::vector<int16_t> tops;
    };
    // The rows start below the 22-pixel top at 122 and step by 14; the bottom follows at 122 + 3 *
    // 14 = 164. Without rows it takes the place of the first one at 122.
    const Case cases[] = {{0, {100, 122}}, {3, {100, 122, 136, 150, 164}}};
    for (const Case& c : cases) {
        new_frame();
        frame.draw({40, 100}, c.rows);
        std::vector<int16_t> tops;
        for (const auto& d : drawn()) {
            EXPECT_EQ(d.left, 40);
            tops.push_back(d.top);
        }
        EXPECT_EQ(tops, c.tops) << c.rows;
        EXPECT_EQ(drawn_names().back(), "bottom");
    }
}

TEST_F(FrameTest, PartySearchTitleDrawsOne) {
    NxWriter w;
    test::put_picture(w.root()["p"]["titleMake"], 30, 10);
    test::put_picture(w.root()["p"]["titleSettings"], 40, 10);
    NxNode root = open(w, "Party.nx");
    name(root["p"]["titleMake"], "make");
    name(root["p"]["titleSettings"], "settings");
    PartySearchTitle title(root["p"]);
    // The flag chooses the picture: true gives titleMake, false titleSettings. Both draws go into
    // one record, so the names appear in call order.
    title.draw({10, 20}, true);
    title.draw({10, 20}, false);
    EXPECT_EQ(drawn_names(), (std::vector<std::string>{"make", "settings"}));
    EXPECT_EQ(drawn()[0].left_top(), P(10, 20));
}

}  // namespace
}  // namespace pq
