// The text box of one or several lines: its frame is placed from the text's
// real extent, so every line, descenders included, stands inside the frame
// whatever the size of the frame's tiles.
#include "ui/framework/text_tooltip.h"
#include "ui/widgets/frame.h"

#include "data/nx/nx_files.h"

#include "../../support/ui_widget_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Named: the test programs compile in batches, where another file's
// helpers of the same names would clash with these.
namespace pq::text_box_lines {
namespace {

using test::DrawnQuad;

constexpr const char* PIECES[] = {"c", "e", "ne", "n", "nw", "w", "sw", "s", "se"};

// Nine-piece art whose edges and corners lie outside the centre, as the
// tooltip art does: tile is the width of "n" and the height of "w", border
// the thickness of the edges.
struct FrameArt {
    uint16_t tile;
    uint16_t border;
};

class TextBoxLines : public test::WidgetTest {
protected:
    // The tooltip frame (UIToolTip.img/Item/Frame2) of that art, with a
    // cover, in a UI.nx of its own; returns the frame's node.
    NxNode write_tooltip_art(FrameArt art) {
        NxWriter w;
        auto& frame = w.root()["UIToolTip.img"]["Item"]["Frame2"];
        const uint16_t t = art.tile;
        const uint16_t b = art.border;
        struct Piece {
            const char* name;
            uint16_t width;
            uint16_t height;
            int32_t origin_x;
            int32_t origin_y;
        };
        const Piece pieces[] = {
            {"nw", b, b, b, b}, {"n", t, b, 0, b}, {"ne", b, b, 0, b}, {"w", b, t, b, 0}, {"c", t, t, 0, 0},
            {"e", b, t, 0, 0},  {"sw", b, b, b, 0}, {"s", t, b, 0, 0}, {"se", b, b, 0, 0},
        };
        for (const Piece& p : pieces)
            test::put_picture(frame[p.name], p.width, p.height, p.origin_x, p.origin_y);
        test::put_picture(frame["cover"], 120, 36);
        nx_ui = open(w, "UI" + std::to_string(files.size()) + ".nx");
        const NxNode node = nx_ui["UIToolTip.img"]["Item"]["Frame2"];
        for (const char* piece : PIECES)
            name(node[piece], piece);
        name(node["cover"], "cover");
        return node;
    }

    std::vector<DrawnQuad> named(const std::string& label) const {
        std::vector<DrawnQuad> out;
        for (const DrawnQuad& d : drawn())
            if (d.name == label)
                out.push_back(d);
        return out;
    }

    // The rectangle every piece of the frame covers together.
    DrawnQuad frame_outline() const {
        DrawnQuad box;
        bool first = true;
        for (const DrawnQuad& d : drawn()) {
            if (std::find(std::begin(PIECES), std::end(PIECES), d.name) == std::end(PIECES))
                continue;
            box.left = first ? d.left : std::min(box.left, d.left);
            box.top = first ? d.top : std::min(box.top, d.top);
            box.right = first ? d.right : std::max(box.right, d.right);
            box.bottom = first ? d.bottom : std::max(box.bottom, d.bottom);
            first = false;
        }
        return box;
    }

    static bool inside(const DrawnQuad& inner, const DrawnQuad& outer) {
        return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
               inner.bottom <= outer.bottom;
    }
};

// n lines, each with capitals, an accent and descenders, the first of the
// given length: the widest line sets the box's width.
std::string lines_of(int n, size_t first_length) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += "\\n";
        text += i == 0 ? std::string("\xC3\x85gjpq ") + std::string(first_length, 'W') : "Mouse only: jpqy gQ";
    }
    return text;
}

TEST_F(TextBoxLines, EveryLineStandsInsideTheFrame) {
    const FrameArt arts[] = {{8, 6}, {13, 10}, {5, 3}, {1, 2}};
    // From a one-word hint to a line that fills the 340-pixel wrap width.
    const size_t widths[] = {0, 6, 14, 60};
    // Free, at the right edge and at the bottom edge (where the box is lifted).
    const Point<int16_t> places[] = {{100, 100}, {1270, 300}, {400, 715}};
    for (const FrameArt& art : arts) {
        write_tooltip_art(art);
        for (int lines = 1; lines <= 6; ++lines) {
            for (size_t width : widths) {
                const std::string text = lines_of(lines, width);
                for (const Point<int16_t> place : places) {
                    SCOPED_TRACE("tile " + std::to_string(art.tile) + ", " + std::to_string(lines) + " lines, " +
                                 std::to_string(width) + " wide, at " + std::to_string(place.x()) + "," +
                                 std::to_string(place.y()));
                    TextTooltip tooltip;
                    tooltip.set_text(text);
                    new_frame();
                    tooltip.draw(place);

                    const std::vector<DrawnQuad> centre = named("c");
                    if (centre.size() != 1) {
                        ADD_FAILURE() << "a frame without its one centre: " << centre.size();
                        continue;
                    }
                    const DrawnQuad outline = frame_outline();
                    const std::vector<DrawnQuad> glyphs = named("glyph");
                    ASSERT_FALSE(glyphs.empty());
                    // Each line's glyphs, descenders and the accent included,
                    // lie in the frame's centre, inside its edges.
                    int16_t top = glyphs[0].top;
                    int16_t bottom = glyphs[0].bottom;
                    for (const DrawnQuad& g : glyphs) {
                        EXPECT_TRUE(inside(g, centre[0]))
                            << "glyph " << g.left << "," << g.top << ".." << g.right << "," << g.bottom
                            << " centre " << centre[0].left << "," << centre[0].top << ".." << centre[0].right
                            << "," << centre[0].bottom;
                        top = std::min(top, g.top);
                        bottom = std::max(bottom, g.bottom);
                    }
                    EXPECT_TRUE(inside(centre[0], outline));
                    // The frame hugs the text: less than a tile and a few
                    // pixels of room more than the lines take (a last line
                    // without descenders takes 3 fewer).
                    EXPECT_LT(centre[0].height(), bottom - top + art.tile + 12);
                    // The whole box stays on the screen.
                    EXPECT_GE(outline.left, 0);
                    EXPECT_LE(outline.right, 1280);
                    EXPECT_LE(outline.bottom, 720);
                }
            }
        }
    }
}

TEST_F(TextBoxLines, TheFrameAroundAnAreaCoversItInWholeTiles) {
    struct Case {
        FrameArt art;
        Rectangle<int16_t> area;  // left, right, top, bottom
        Rectangle<int16_t> centre;
    };
    const Case cases[] = {
        // 33 x 17 in tiles of 8: 40 x 24, the 7 and 7 spare pixels shared.
        {{8, 6}, {100, 133, 200, 217}, {97, 137, 197, 221}},
        // Already whole tiles: the box is the area.
        {{8, 6}, {100, 132, 200, 216}, {100, 132, 200, 216}},
        // Narrower than two tiles: two tiles wide; one row of a tile.
        {{8, 6}, {50, 53, 10, 11}, {44, 60, 7, 15}},
        // Tiles of 13: 27 x 40 become 39 x 52.
        {{13, 10}, {100, 127, 100, 140}, {94, 133, 94, 146}},
    };
    for (const Case& c : cases) {
        const NxNode frame = write_tooltip_art(c.art);
        NineFrame nine(frame);
        new_frame();
        nine.draw_around(c.area);
        const std::vector<DrawnQuad> centre = named("c");
        SCOPED_TRACE(std::to_string(c.area.left()) + "," + std::to_string(c.area.top()));
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_EQ(Rectangle<int16_t>(centre[0].left, centre[0].right, centre[0].top, centre[0].bottom), c.centre);
        // The edges step over the whole box in tiles.
        EXPECT_EQ(named("n").size(), static_cast<size_t>(centre[0].width() / c.art.tile));
        EXPECT_EQ(named("w").size(), static_cast<size_t>(centre[0].height() / c.art.tile));
    }

    // An empty area still gets the two-tile box of no height.
    write_tooltip_art({8, 6});
    NineFrame nine(nx_ui["UIToolTip.img"]["Item"]["Frame2"]);
    new_frame();
    nine.draw_around(Rectangle<int16_t>(40, 40, 30, 30));
    EXPECT_TRUE(named("c").empty());
    EXPECT_EQ(named("n").size(), 2u);
    EXPECT_EQ(named("nw").at(0).right, 32);
}

}  // namespace
}  // namespace pq::text_box_lines
