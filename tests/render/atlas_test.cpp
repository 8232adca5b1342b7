/*
 * Checks how the renderer packs images into its 8192 x 8192 atlas, through the offsets it returns,
 * the uploads a recording backend notes and the state of the current shelf. Images stand side by
 * side on shelves, with a border of one texel all round, and are doubled in size where that fits
 * and is not excluded. Space under shorter neighbours is kept as leftovers and filled later. A
 * placement is found again by the image's id until a reset, so a test that needs a fresh one uses
 * a new id or clears the atlas.
 */
#include "render/graphics_gl.h"

#include "../support/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace pq {
namespace {

using test::RecordingGlBackend;
using test::RenderTest;
using Offset = GraphicsGL::Offset;
using Leftover = GraphicsGL::Leftover;

// The value is copied in the machine's byte order, so on a little-endian processor 0xFF336699
// becomes the bytes 99 66 33 FF: blue, green, red, alpha.
std::vector<uint8_t> solid(int w, int h, uint32_t bgra = 0xFF336699u) {
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        std::memcpy(&pixels[i], &bgra, 4);
    }
    return pixels;
}

// Makes a comparison independent of the order in which the renderer lists its leftovers.
std::vector<Leftover> sorted(std::vector<Leftover> v) {
    std::sort(v.begin(), v.end(), [](const Leftover& a, const Leftover& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    });
    return v;
}

// The renderer without fonts: the first shelf starts right below row 0.
class AtlasTest : public RenderTest {
protected:
    // Uploads a w x h block without doubling, so its placed size is (w + 2) x (h + 2).
    Offset place_plain(uint64_t id, int w, int h) {
        // Has to precede the upload, because the size is settled when the image is placed.
        gl().exclude_from_upscale(id);
        const auto pixels = solid(w, h);
        return gl().upload_pixels(id, static_cast<int16_t>(w), static_cast<int16_t>(h), pixels.data());
    }
};

TEST_F(AtlasTest, SmallImageIsDoubledAndBordered) {
    const int16_t y = gl().shelf().y;
    const auto pixels = solid(10, 10);
    const Offset offset = gl().upload_pixels(7, 10, 10, pixels.data());
    // 10 doubled is 20, and a border texel on each side makes 22. The offset, in the order left,
    // right, top, bottom, leaves the border out and so spans 1 to 21.
    EXPECT_EQ(offset, (Offset{1, 21, static_cast<int16_t>(y + 1), static_cast<int16_t>(y + 21)}));
    ASSERT_EQ(backend().uploads.size(), 1u);
    const auto& upload = backend().uploads[0];
    EXPECT_EQ(upload.x, 0);
    EXPECT_EQ(upload.y, y);
    EXPECT_EQ(upload.w, 22);
    EXPECT_EQ(upload.h, 22);
    EXPECT_EQ(upload.format, PixelFormat::BGRA);
    EXPECT_EQ(gl().shelf().x, 22);

    // A draw finds the placement without uploading again.
    gl().draw_pixels(7, 10, 10, pixels.data(), Rectangle<int16_t>(0, 10, 0, 10), Range(), Color(1, 1, 1, 1.0f), 0);
    EXPECT_EQ(backend().uploads.size(), 1u);
    EXPECT_EQ(gl().quads().at(0).vertices[0].u, offset.left);
}

TEST_F(AtlasTest, DoublingStopsAtHalfTheAtlas) {
    struct Case {
        int16_t width;
        int32_t placed_width;
        int16_t offset_width;
    };
    // 4095 doubled plus the border is exactly 8192 and still fits. 4096 would need 8194, so it
    // keeps its own size and takes 4098.
    const Case cases[] = {{4095, 8192, 8190}, {4096, 4098, 4096}};
    uint64_t id = 1;
    for (const Case& c : cases) {
        const auto pixels = solid(c.width, 1);
        const Offset offset = gl().upload_pixels(id++, c.width, 1, pixels.data());
        EXPECT_EQ(backend().uploads.back().w, c.placed_width) << c.width;
        EXPECT_EQ(offset.right - offset.left, c.offset_width) << c.width;
    }
}

TEST_F(AtlasTest, BorderRepeatsTheEdgePixels) {
    backend().keep_pixels = true;
    gl().exclude_from_upscale(1);
    // 2 x 1 image: blue then red.
    const uint32_t blue = 0xFFFF0000u;
    const uint32_t red = 0xFF0000FFu;
    std::vector<uint8_t> pixels(8);
    std::memcpy(&pixels[0], &blue, 4);
    std::memcpy(&pixels[4], &red, 4);
    gl().upload_pixels(1, 2, 1, pixels.data());
    const auto& upload = backend().uploads.at(0);
    ASSERT_EQ(upload.w, 4);
    ASSERT_EQ(upload.h, 3);
    // The single source row is repeated above and below, so the three rows of four texels, 16
    // bytes each, are alike.
    for (int row = 0; row < 3; ++row) {
        uint32_t p[4];
        std::memcpy(p, upload.pixels.data() + row * 16, 16);
        EXPECT_EQ(p[0], blue);
        EXPECT_EQ(p[1], blue);
        EXPECT_EQ(p[2], red);
        EXPECT_EQ(p[3], red);
    }
}

TEST_F(AtlasTest, UpscaleBlendsCornersOnlyAcrossEdges) {
    const uint32_t a = 0xFF000000u;  // opaque black
    const uint32_t b = 0xFFFFFFFFu;  // opaque white
    // 3 x 3: top row and left column a, the rest b.
    const uint32_t image[9] = {a, a, a, a, b, b, a, b, b};
    const uint32_t* out = gl().upscale(reinterpret_cast<const uint8_t*>(image), 3, 3);
    // The centre pixel (1, 1) becomes the output block from (2, 2) to (3, 3), in rows of 6.
    auto at = [&](int x, int y) { return out[y * 6 + x]; };
    // Halves the four channels at once; the mask drops the bit that each byte would pass to its
    // neighbour. The blend here is 0x7F7F7F7F + 0x7F000000 = 0xFE7F7F7F, so opaque input loses one
    // step of alpha.
    auto half = [](uint32_t p) { return (p >> 1) & 0x7F7F7F7Fu; };
    const uint32_t blended = half(b) + half(half(a) + half(a));
    EXPECT_EQ(at(2, 2), blended);  // centre, top-left: left and up alike, up differs from the centre
    EXPECT_EQ(at(3, 2), b);        // top-right: right (b) and up (a) differ
    EXPECT_EQ(at(2, 3), b);        // bottom-left: down (b) is like the centre
    EXPECT_EQ(at(3, 3), b);

    const uint32_t flat[4] = {b, b, b, b};
    const uint32_t* same = gl().upscale(reinterpret_cast<const uint8_t*>(flat), 2, 2);
    EXPECT_TRUE(std::all_of(same, same + 16, [&](uint32_t p) { return p == b; }));
}

TEST_F(AtlasTest, ShelfGrowthLeavesLeftoverOnlyWhenMuchTaller) {
    struct Case {
        int second_height;
        bool leftover;
    };
    // The first image takes 12 rows. Heights 41 and 42 take 43 and 44, so 31 or 32 rows stay free
    // under the first, and a leftover is kept from 32 on.
    for (const Case c : {Case{10 + 31, false}, Case{10 + 32, true}}) {
        GraphicsGL& g = gl();
        g.clear_atlas();
        const int16_t y = g.shelf().y;
        place_plain(100, 38, 10);  // placed 40 x 12 at column 0
        EXPECT_TRUE(g.leftovers().empty());
        place_plain(101, 10, c.second_height);
        const auto leftovers = g.leftovers();
        if (c.leftover) {
            ASSERT_EQ(leftovers.size(), 1u);
            EXPECT_EQ(leftovers[0], (Leftover{0, 40, static_cast<int16_t>(y + 12),
                                              static_cast<int16_t>(y + c.second_height + 2)}));
        } else {
            EXPECT_TRUE(leftovers.empty());
        }
    }
}

// Makes the 100 x 100 leftover {0, 100, y + 10, y + 110}: an image 100 x 10
// placed, then a 110-high one beside it.
class LeftoverTest : public AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        y = gl().shelf().y;
        place_plain(1, 98, 8);
        place_plain(2, 10, 108);
        // A fatal failure here keeps the test body from running on a different layout.
        ASSERT_EQ(gl().leftovers(), (std::vector<Leftover>{{0, 100, static_cast<int16_t>(y + 10),
                                                             static_cast<int16_t>(y + 110)}}));
    }

    int16_t row(int offset) const { return static_cast<int16_t>(y + offset); }

    int16_t y = 0;
};

TEST_F(LeftoverTest, SquareImageSplitsTheLeftoverInThree) {
    // Placed at the leftover's top-left corner, it leaves 40 columns and 40 rows: a strip to the
    // right, one below and the corner between them.
    const Offset offset = place_plain(3, 58, 58);  // placed 60 x 60
    EXPECT_EQ(offset, (Offset{1, 59, row(11), row(69)}));
    EXPECT_EQ(sorted(gl().leftovers()), sorted({{60, 100, row(70), row(110)},
                                                {0, 60, row(70), row(110)},
                                                {60, 100, row(10), row(70)}}));
}

TEST_F(LeftoverTest, NarrowRemaindersAreDropped) {
    struct Case {
        const char* name;
        int w;
        int h;
        // Only the count and the columns are compared with this; the expected rows depend on y and
        // are worked out in the loop.
        std::vector<Leftover> rest;
    };
    // An image takes w + 2 by h + 2 of the 100 x 100 leftover, and a remainder under 32 is
    // dropped: 66 leaves 32 and 67 leaves 31. A strip that remains alone spans the full side of
    // the leftover.
    const Case cases[] = {
        {"right remainder 30: strip below", 68, 58, {{0, 100, 0, 0}}},
        {"right remainder 31 and 31 below: nothing", 67, 67, {}},
        {"right remainder 31, 32 below: strip below", 67, 66, {{0, 100, 0, 0}}},
        {"right remainder 32, 31 below: strip to the right", 66, 67, {{68, 100, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses up the leftover, so it is built anew, and y is read again because row()
        // counts from it.
        gl().clear_atlas();
        y = gl().shelf().y;
        place_plain(1, 98, 8);
        place_plain(2, 10, 108);
        place_plain(10, c.w, c.h);
        const auto rest = gl().leftovers();
        ASSERT_EQ(rest.size(), c.rest.size());
        if (!rest.empty()) {
            const Leftover& l = rest[0];
            EXPECT_EQ(l.left, c.rest[0].left);
            EXPECT_EQ(l.right, c.rest[0].right);
            EXPECT_EQ(l.bottom, row(110));
            EXPECT_EQ(l.top, l.left == 0 ? row(10 + c.h + 2) : row(10));
        }
    }
}

TEST_F(AtlasTest, FullAtlasResetsAndPlacesAtTheTop) {
    const int16_t first = gl().shelf().y;
    // Too wide to double, each image fills all 8192 columns and takes a shelf of 2002 rows. Four
    // take 8008, so the fifth no longer fits and forces the reset.
    const auto tall = solid(8190, 2000);
    for (uint64_t id = 1; id <= 4; ++id) {
        gl().upload_pixels(id, 8190, 2000, tall.data());
    }
    EXPECT_EQ(gl().placed_count(), 4u);
    const Offset offset = gl().upload_pixels(5, 8190, 2000, tall.data());
    EXPECT_EQ(gl().placed_count(), 1u);
    EXPECT_EQ(offset.top, first + 1);
    EXPECT_EQ(gl().find_offset(1), nullptr);
}

TEST_F(AtlasTest, ImageThatCanNeverFitIsRefusedWithoutReset) {
    const auto small = solid(4, 4);
    gl().upload_pixels(1, 4, 4, small.data());
    const auto shelf_before = gl().shelf();
    const size_t uploads_before = backend().uploads.size();

    const auto wide = solid(8193, 1);
    const auto tall = solid(1, 8192);
    // A refusal that reset the atlas would lose image 1, and would empty the atlas again at each
    // further attempt.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(gl().upload_pixels(2, 8193, 1, wide.data()), Offset{});
        EXPECT_EQ(gl().upload_pixels(3, 1, 8192, tall.data()), Offset{});
    }
    EXPECT_EQ(gl().placed_count(), 1u);
    EXPECT_NE(gl().find_offset(1), nullptr);
    EXPECT_EQ(gl().shelf().x, shelf_before.x);
    EXPECT_EQ(gl().shelf().y, shelf_before.y);
    EXPECT_EQ(backend().uploads.size(), uploads_before);
}

TEST_F(AtlasTest, EightyPercentRuleKeepsBelowAndResetsAbove) {
    // Rows in use = the first shelf row plus every finished shelf; 80 % of
    // 8192 rows is 6553.6.
    struct Case {
        int bottom;
        bool reset;
    };
    const auto block = solid(8190, 998);
    for (const Case c : {Case{6553, false}, Case{6554, true}}) {
        gl().clear_atlas();
        const int start = gl().shelf().y;
        uint64_t id = c.bottom * 100;
        int y = start;
        // Stacks shelves of 1000 rows, then one that ends exactly at the wanted row. From a start
        // at row 1, 6553 takes six blocks up to row 6001 and a last image of 550 rows plus 2 of
        // border.
        while (c.bottom - y > 1000) {
            gl().upload_pixels(id++, 8190, 998, block.data());
            y += 1000;
        }
        const auto last = solid(8190, c.bottom - y - 2);
        gl().upload_pixels(id++, 8190, static_cast<int16_t>(c.bottom - y - 2), last.data());
        ASSERT_EQ(gl().shelf().y + gl().shelf().height, c.bottom);
        const size_t placed = gl().placed_count();
        // Unlike clear_atlas(), clear() resets only when the rows in use pass the limit.
        gl().clear();
        EXPECT_EQ(gl().placed_count(), c.reset ? 0u : placed) << c.bottom;
    }
}

TEST_F(AtlasTest, ExcludingAfterPlacementWaitsForTheNextReset) {
    const auto pixels = solid(10, 10);
    const Rectangle<int16_t> rect(0, 10, 0, 10);
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    gl().draw_pixels(9, 10, 10, pixels.data(), rect, Range(), white, 0.0f);
    gl().exclude_from_upscale(9);
    // The placement from the first draw is found again, so the width stays 20 despite the
    // exclusion.
    gl().draw_pixels(9, 10, 10, pixels.data(), rect, Range(), white, 0.0f);
    ASSERT_NE(gl().find_offset(9), nullptr);
    EXPECT_EQ(gl().find_offset(9)->right - gl().find_offset(9)->left, 20);
    gl().clear_atlas();
    gl().draw_pixels(9, 10, 10, pixels.data(), rect, Range(), white, 0.0f);
    ASSERT_NE(gl().find_offset(9), nullptr);
    EXPECT_EQ(gl().find_offset(9)->right - gl().find_offset(9)->left, 10);
}

TEST_F(AtlasTest, EmptyInputGivesTheNullOffset) {
    const auto pixels = solid(1, 1);
    EXPECT_EQ(gl().upload_pixels(1, 0, 5, pixels.data()), Offset{});
    EXPECT_EQ(gl().upload_pixels(1, 5, -1, pixels.data()), Offset{});
    EXPECT_EQ(gl().upload_pixels(1, 1, 1, nullptr), Offset{});
    EXPECT_TRUE(backend().uploads.empty());
}

TEST_F(RenderTest, ImagesTooTallToDoubleBelowTheBandArePlacedAtTheirOwnSize) {
    ASSERT_TRUE(start(test::default_font_paths()));
    const int16_t band = gl().font_region();
    ASSERT_GT(band, 1);
    // Doubled it would need 2h + 2 rows, more than the space below the band.
    const int16_t h = static_cast<int16_t>((8192 - band) / 2);
    // The atlas as a whole could hold the doubled image: with a band of 200, h is 3996 and the
    // 7994 rows needed are under 8192. Only the 7992 rows below the band are too few.
    const auto pixels = solid(1, h);
    const Offset offset = gl().upload_pixels(1, 1, h, pixels.data());
    EXPECT_EQ(offset.bottom - offset.top, h);
    EXPECT_GE(offset.top, band);
}

}  // namespace
}  // namespace pq
