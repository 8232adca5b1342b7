#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai_skin_fixture.h"

namespace pq {
namespace {

using test::Bgra;
using test::image_of;
using test::pixel_at;

class AiSkinImages : public test::AiSkinFixture {
protected:
    static const std::vector<uint8_t>& icon_pixels(int32_t id, const std::string& suffix) {
        return registered("aiskin/" + std::to_string(id) + "/icon." + suffix);
    }
    // The rows and columns of a 32 x 32 icon that hold any pixel.
    static void covered(const std::vector<uint8_t>& pixels, int& left, int& right, int& top, int& bottom) {
        left = top = 32;
        right = bottom = -1;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (pixel_at(pixels, 32, x, y)[3] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }
};

constexpr uint8_t kGrey = 189;  // shades by the top band, 1.08

TEST_F(AiSkinImages, IconsFitAndCentreTheImage) {
    struct Case {
        int32_t id;
        uint16_t w;
        uint16_t h;
        int left;
        int right;
        int top;
        int bottom;
    };
    const Case cases[] = {
        {1059100, 64, 16, 0, 31, 12, 19},  // halved: 32 x 8
        {1059101, 20, 10, 6, 25, 11, 20},  // small: kept at 20 x 10
        {1059102, 100, 1, 0, 31, 15, 15},  // 32 x 1
        {1059103, 32, 32, 0, 31, 0, 31},
        {1059104, 1, 300, 15, 15, 0, 31},  // 1 x 32: never narrower than a pixel
    };
    for (const auto& c : cases) {
        item(c.id)["image"] = NxPixels::solid(c.w, c.h, 10, 20, 30);
    }
    mount_items();
    for (const auto& c : cases) {
        const NxNode node = info(c.id);
        const Texture icon = AiSkin::make_icon(c.id, node, node["image"], "test");
        ASSERT_TRUE(icon.is_valid()) << c.id;
        EXPECT_EQ(icon.width(), 32);
        EXPECT_EQ(icon.height(), 32);
        EXPECT_EQ(icon.get_origin(), Point<int16_t>(0, 32));  // no "icon" child
        int left, right, top, bottom;
        covered(icon_pixels(c.id, "test"), left, right, top, bottom);
        EXPECT_EQ(left, c.left) << c.id;
        EXPECT_EQ(right, c.right) << c.id;
        EXPECT_EQ(top, c.top) << c.id;
        EXPECT_EQ(bottom, c.bottom) << c.id;
    }
    EXPECT_EQ(pixel_at(icon_pixels(1059101, "test"), 32, 6, 11), (Bgra{10, 20, 30, 255}));
}

TEST_F(AiSkinImages, NearestNeighbourKeepsColumnsInOrder) {
    const int32_t id = 1059110;
    item(id)["icon"]["origin"] = NxVector{-3, 29};
    item(id)["image"] = image_of(64, 2, [](int x, int) { return Bgra{static_cast<uint8_t>(x), 0, 0, 255}; });
    mount_items();
    const Texture icon = AiSkin::make_icon(id, info(id), info(id)["image"], "stripes");
    EXPECT_EQ(icon.get_origin(), Point<int16_t>(-3, 29));
    const auto& pixels = icon_pixels(id, "stripes");
    // 64 x 2 becomes 32 x 1 at row 15: column j takes source column 2j.
    for (int j = 0; j < 32; ++j) {
        EXPECT_EQ(pixel_at(pixels, 32, j, 15)[0], 2 * j) << j;
    }
}

TEST_F(AiSkinImages, ShellIconsUseTheUprightImageOrItsFirstFrame) {
    item(1059120)["aiShell"]["upright"] = NxPixels::solid(8, 8, 1, 2, 3);
    item(1059121)["aiShell"]["upright"]["0"] = NxPixels::solid(8, 8, 1, 2, 3);
    item(1059122)["aiShell"]["upright"]["1"] = NxPixels::solid(8, 8, 1, 2, 3);
    item(1059123)["aiSkin"] = NxPixels::solid(4, 4, 9, 9, 9);
    mount_items();
    EXPECT_TRUE(AiSkin::make_shell_icon(1059120, info(1059120)).is_valid());
    EXPECT_TRUE(AiSkin::make_shell_icon(1059121, info(1059121)).is_valid());
    EXPECT_FALSE(AiSkin::make_shell_icon(1059122, info(1059122)).is_valid());
    EXPECT_FALSE(AiSkin::make_shell_icon(1059123, info(1059123)).is_valid());
    EXPECT_FALSE(AiSkin::make_icon(1059120, info(1059120), info(1059120), "x").is_valid());
    EXPECT_FALSE(AiSkin::make_icon(1059120, info(1059120), NxNode(), "x").is_valid());
}

TEST_F(AiSkinImages, IconsOfAnItemWithAMaterialAreSkinned) {
    const int32_t id = 1059130;
    item(id)["aiSkin"] = NxPixels::solid(2, 2, 0, 0, 200);
    item(id)["aiSkinTrim"] = 0x00FF00;
    item(id)["image"] = NxPixels::solid(4, 4, kGrey, kGrey, kGrey);
    item(id)["icon"] = NxPixels::solid(6, 4, kGrey, kGrey, kGrey);
    item(id)["icon"]["origin"] = NxVector{0, 4};
    mount_items();

    // The fitted icon takes the skinned art with its trim.
    ASSERT_TRUE(AiSkin::make_icon(id, info(id), info(id)["image"], "weapon").is_valid());
    const auto& fitted = icon_pixels(id, "weapon");
    EXPECT_EQ(pixel_at(fitted, 32, 14, 14), (Bgra{0, 255, 0, 255}));   // edge: trim
    EXPECT_EQ(pixel_at(fitted, 32, 15, 15), (Bgra{0, 0, 216, 255}));   // inside: material

    // The item's own icon keeps its size and origin, without trim.
    ASSERT_TRUE(AiSkin::has_material(id, info(id)));
    const Texture own = AiSkin::skin_icon(id, info(id)["icon"], "small");
    ASSERT_TRUE(own.is_valid());
    EXPECT_EQ(own.get_dimensions(), Point<int16_t>(6, 4));
    EXPECT_EQ(own.get_origin(), Point<int16_t>(0, 4));
    EXPECT_EQ(pixel_at(icon_pixels(id, "small"), 6, 0, 0), (Bgra{0, 0, 216, 255}));
    EXPECT_FALSE(AiSkin::skin_icon(id, info(id)["iconRaw"], "raw").is_valid());
}

TEST_F(AiSkinImages, SquashKeepsRowsAtTheFactor) {
    const int32_t id = 1059140;
    // Rows numbered in blue.
    item(id)["image"] = image_of(3, 50, [](int, int y) { return Bgra{static_cast<uint8_t>(y), 0, 0, 255}; });
    item(id)["image"]["origin"] = NxVector{1, 40};
    mount_items();
    struct Case {
        float factor;
        bool valid;
        int16_t rows;
        int16_t origin_y;
    };
    const Case cases[] = {
        {0.82f, true, 41, 32}, {1.0f, true, 50, 40}, {0.01f, true, 1, 0},
        {1.2f, false, 0, 0},   {0.0f, false, 0, 0},  {-0.5f, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string name = "test/squash/" + std::to_string(c.factor);
        const Texture t = AiSkin::squashed_shell(id, info(id), info(id)["image"], name, c.factor);
        ASSERT_EQ(t.is_valid(), c.valid) << c.factor;
        if (!c.valid) {
            continue;
        }
        EXPECT_EQ(t.get_dimensions(), Point<int16_t>(3, c.rows)) << c.factor;
        EXPECT_EQ(t.get_origin(), Point<int16_t>(1, c.origin_y)) << c.factor;
    }
    // Output row i is source row i / 0.82.
    const auto& rows = registered("test/squash/" + std::to_string(0.82f));
    const std::pair<int, int> mapped[] = {{0, 0}, {1, 1}, {5, 6}, {40, 48}};
    for (const auto& [out, source] : mapped) {
        EXPECT_EQ(pixel_at(rows, 3, 2, out)[0], source) << out;
    }
    EXPECT_FALSE(AiSkin::squashed_shell(id, info(id), NxNode(), "test/squash/none", 0.5f).is_valid());
}

TEST_F(AiSkinImages, ProneLaysTheImageDown) {
    const int32_t id = 1059150;
    item(id)["image"] = image_of(10, 20, [](int x, int y) {
        return Bgra{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255};
    });
    item(id)["image"]["origin"] = NxVector{3, 18};
    mount_items();
    const Texture t = AiSkin::prone_shell(id, info(id), info(id)["image"], "test/prone");
    ASSERT_TRUE(t.is_valid());
    EXPECT_EQ(t.get_dimensions(), Point<int16_t>(20, 10));
    EXPECT_EQ(t.get_origin(), Point<int16_t>(18, 6));
    // Output (x, y) is source (9 - y, x): the right edge on top, the top edge on the left.
    const auto& pixels = registered("test/prone");
    const std::pair<int, int> points[] = {{0, 0}, {19, 0}, {0, 9}, {7, 4}};
    for (const auto& [x, y] : points) {
        EXPECT_EQ(pixel_at(pixels, 20, x, y), (Bgra{static_cast<uint8_t>(9 - y), static_cast<uint8_t>(x), 0, 255}))
            << x << ", " << y;
    }
    EXPECT_FALSE(AiSkin::prone_shell(id, info(id), info(id)["missing"], "test/prone/none").is_valid());
}

// Rotation without turning: each output pixel mixes its source pixel (2 x 2 of
// the 9 sub-samples), the one to its left (2), the one above (2) and the one
// up-left (1).
TEST_F(AiSkinImages, RotationByZeroGrowsOnePixelAndOutlines) {
    const Bgra colour = {100, 150, 200, 255};
    const Bgra dark = {35, 52, 70, 255};
    const NxPixels solid = NxPixels::solid(4, 4, 100, 150, 200);
    std::vector<uint8_t> out;
    int16_t w = 0;
    int16_t h = 0;
    Point<int16_t> origin;
    ASSERT_TRUE(AiSkin::rotate_image(solid.bgra, 4, 4, Point<int16_t>(2, 2), 0, 1, out, w, h, origin));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(origin, Point<int16_t>(2, 2));
    struct Case {
        int x;
        int y;
        Bgra expected;
    };
    const Case cases[] = {
        {2, 2, colour}, {1, 1, colour}, {3, 3, colour},  // inside
        {0, 0, dark},                                     // 4/9 on the border: outline
        {4, 2, dark},                                     // 3/9 on the border: outline
        {4, 4, {0, 0, 0, 0}},                             // 1/9: nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pixel_at(out, w, c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(AiSkinImages, CoverageDecidesTheAlpha) {
    const Bgra colour = {40, 80, 120, 255};
    // Opaque even rows: odd output rows see 3 of 9 opaque samples, even ones 6.
    const NxPixels stripes = image_of(6, 6, [&](int, int y) { return y % 2 == 0 ? colour : Bgra{}; });
    // Opaque where x and y are even: output (even, odd) sees 2 of 9.
    const NxPixels dots = image_of(6, 6, [&](int x, int y) { return x % 2 == 0 && y % 2 == 0 ? colour : Bgra{}; });
    struct Case {
        const NxPixels* source;
        int x;
        int y;
        Bgra expected;
    };
    const Case cases[] = {
        {&stripes, 3, 1, {40, 80, 120, 85}},
        {&stripes, 3, 3, {40, 80, 120, 85}},
        {&stripes, 3, 2, colour},
        {&dots, 2, 3, {0, 0, 0, 0}},
        {&dots, 3, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        int16_t w = 0;
        int16_t h = 0;
        Point<int16_t> origin;
        ASSERT_TRUE(AiSkin::rotate_image(c.source->bgra, 6, 6, Point<int16_t>(0, 0), 0, 1, out, w, h, origin));
        EXPECT_EQ(pixel_at(out, w, c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(AiSkinImages, LonePixelIsOutlined) {
    const NxPixels lone = NxPixels::solid(1, 1, 100, 150, 200);
    std::vector<uint8_t> out;
    int16_t w = 0;
    int16_t h = 0;
    Point<int16_t> origin;
    ASSERT_TRUE(AiSkin::rotate_image(lone.bgra, 1, 1, Point<int16_t>(0, 0), 0, 1, out, w, h, origin));
    ASSERT_EQ(w, 2);
    ASSERT_EQ(h, 2);
    EXPECT_EQ(pixel_at(out, w, 0, 0), (Bgra{35, 52, 70, 255}));
    EXPECT_EQ(pixel_at(out, w, 1, 0)[3], 0);  // 2 of 9
    EXPECT_EQ(pixel_at(out, w, 1, 1)[3], 0);
}

TEST_F(AiSkinImages, RotationFailsBeyondItsLimits) {
    struct Case {
        const char* what;
        int16_t width;
        int16_t height;
        size_t bytes;
        float angle;
        float scale;
        bool ok;
        int16_t out_width;
        int16_t out_height;
    };
    const Case cases[] = {
        {"256 wide at most", 255, 1, 255 * 4, 0, 1, true, 256, 2},
        {"257 wide", 256, 1, 256 * 4, 0, 1, false, 0, 0},
        {"diagonal of 283", 200, 200, 200 * 200 * 4, 0.7853982f, 1, false, 0, 0},
        {"half height", 4, 4, 64, 0, 0.5f, true, 5, 3},
        {"scale 0", 4, 4, 64, 0, 0, false, 0, 0},
        {"negative scale", 4, 4, 64, 0, -1, false, 0, 0},
        {"no width", 0, 4, 0, 0, 1, false, 0, 0},
        {"short pixels", 4, 4, 60, 0, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> pixels(c.bytes, 255);
        std::vector<uint8_t> out;
        int16_t w = 0;
        int16_t h = 0;
        Point<int16_t> origin;
        EXPECT_EQ(AiSkin::rotate_image(pixels, c.width, c.height, Point<int16_t>(0, 0), c.angle, c.scale, out, w, h,
                                       origin),
                  c.ok)
            << c.what;
        if (c.ok) {
            EXPECT_EQ(w, c.out_width) << c.what;
            EXPECT_EQ(h, c.out_height) << c.what;
            EXPECT_EQ(out.size(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4) << c.what;
        }
    }
}

TEST_F(AiSkinImages, RotatedShellsAreSkinnedAndRegistered) {
    const int32_t id = 1059160;
    item(id)["aiSkin"] = NxPixels::solid(2, 2, 0, 0, 200);
    item(id)["shell"] = NxPixels::solid(20, 10, kGrey, kGrey, kGrey);
    item(id)["shell"]["origin"] = NxVector{10, 0};
    item(id)["wide"] = NxPixels::solid(300, 4, kGrey, kGrey, kGrey);
    mount_items();
    const Texture t = AiSkin::rotated_shell(id, info(id), info(id)["shell"], "test/rotated", 0);
    ASSERT_TRUE(t.is_valid());
    EXPECT_EQ(t.get_dimensions(), Point<int16_t>(21, 11));
    EXPECT_EQ(t.get_origin(), Point<int16_t>(10, 0));
    EXPECT_EQ(pixel_at(registered("test/rotated"), 21, 10, 5), (Bgra{0, 0, 216, 255}));
    // Asked again, the registered image is handed back as it is.
    const Texture again = AiSkin::rotated_shell(id, info(id), info(id)["shell"], "test/rotated", 0);
    EXPECT_EQ(again.get_pixel_id(), t.get_pixel_id());
    EXPECT_EQ(again.get_origin(), t.get_origin());

    EXPECT_FALSE(AiSkin::rotated_shell(id, info(id), info(id)["wide"], "test/rotated/wide", 0).is_valid());
    EXPECT_FALSE(AiSkin::rotated_shell(id, info(id), NxNode(), "test/rotated/none", 0).is_valid());
}

}  // namespace
}  // namespace pq
