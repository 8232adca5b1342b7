/*
 * Checks the icons that AiSkin builds from bitmaps in the character archive, and its lookup of
 * shell icons and materials. Each test fills a writer, mounts it as nx_character and passes nodes
 * from there to AiSkin. Generated icons are registered in the texture image cache, so the tests
 * read their pixels back by key instead of drawing them.
 */
#include <gtest/gtest.h>

#include "../../support/records_archives.h"
#include "character/look/ai_skin.h"
#include "data/nx/nx_files.h"

namespace pq {
namespace {

class AiSkinTest : public test::RecordArchives {
protected:
    // The registered pixels of a generated icon.
    static const std::vector<uint8_t>& icon_pixels(int32_t id, const std::string& suffix) {
        return *Texture::image_cache().at("aiskin/" + std::to_string(id) + "/icon." + suffix).pixels;
    }
    // The rows and columns of a 32 x 32 icon that hold any pixel.
    static void covered(const std::vector<uint8_t>& pixels, int& left, int& right, int& top, int& bottom) {
        // The bounds start inverted, so an icon without visible pixels gives left 32 and right -1
        // instead of a false box.
        left = top = 32;
        right = bottom = -1;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Pixels take four bytes and the fourth is alpha. For x = 6, y = 11 that is byte
                // (11 * 32 + 6) * 4 + 3 = 1435.
                if (pixels[static_cast<std::size_t>((y * 32 + x) * 4 + 3)] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }
};

TEST_F(AiSkinTest, IconsFitAndCentreTheImage) {
    NxWriter character;
    auto& root = character.root();
    struct Case { int32_t id; uint16_t w; uint16_t h; int left; int right; int top; int bottom; };
    // Wide images shrink to 32 columns and smaller ones keep their size. The rest is split evenly:
    // 8 rows start at (32 - 8) / 2 = 12. At 100 x 1 the scaled height would be below one row, yet
    // one row remains, at 31 / 2 = 15.
    const Case cases[] = {
        {1302100, 64, 16, 0, 31, 12, 19},   // halved: 32 x 8
        {1302101, 20, 10, 6, 25, 11, 20},   // small: kept at 20 x 10
        {1302102, 100, 1, 0, 31, 15, 15},   // 32 x 1
        {1302103, 32, 32, 0, 31, 0, 31},
    };
    for (const auto& c : cases) {
        root[std::to_string(c.id)]["image"] = NxPixels::solid(c.w, c.h, 10, 20, 30);
    }
    mount(character, "Character.nx", nx_character);
    for (const auto& c : cases) {
        const NxNode info = nx_character[std::to_string(c.id)];
        const Texture icon = AiSkin::make_icon(c.id, info, info["image"], "test");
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
    const auto& pixels = icon_pixels(1302101, "test");
    // This is the top left pixel of the 20 x 10 image, at column 6 and row 11.
    const std::size_t inside = (11 * 32 + 6) * 4;
    EXPECT_EQ(pixels[inside], 10);
    EXPECT_EQ(pixels[inside + 1], 20);
    EXPECT_EQ(pixels[inside + 2], 30);
    EXPECT_EQ(pixels[inside + 3], 255);
}

TEST_F(AiSkinTest, NearestNeighbourKeepsColumnsInOrder) {
    NxWriter character;
    NxPixels stripes = NxPixels::solid(64, 2, 0, 0, 0);
    // Each column stores its own number in the first colour byte, so an output pixel tells which
    // source column it came from.
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 2; ++y) stripes.bgra[static_cast<std::size_t>((y * 64 + x) * 4)] = static_cast<uint8_t>(x);
    }
    // An origin under the info node's icon child is taken over as it stands, in place of the
    // default (0, 32).
    character.root()["info"]["icon"]["origin"] = NxVector{-3, 29};
    character.root()["image"] = stripes;
    mount(character, "Character.nx", nx_character);
    const Texture icon = AiSkin::make_icon(1302110, nx_character["info"], nx_character["image"], "stripes");
    EXPECT_EQ(icon.get_origin(), Point<int16_t>(-3, 29));
    const auto& pixels = icon_pixels(1302110, "stripes");
    // 64 x 2 becomes 32 x 1 at row 15: column j takes source column 2j.
    for (int j = 0; j < 32; ++j) {
        EXPECT_EQ(pixels[static_cast<std::size_t>((15 * 32 + j) * 4)], 2 * j) << j;
    }
}

TEST_F(AiSkinTest, ShellIconsAndMaterials) {
    NxWriter character;
    // The shell picture may be the upright node itself or its child "0". A lone child "1" is not
    // accepted, nor is an item without a shell.
    auto& direct = character.root()["1040100"]["aiShell"]["upright"];
    direct = NxPixels::solid(8, 8, 1, 2, 3);
    character.root()["1040101"]["aiShell"]["upright"]["0"] = NxPixels::solid(8, 8, 1, 2, 3);
    character.root()["1040102"]["aiShell"]["upright"]["1"] = NxPixels::solid(8, 8, 1, 2, 3);
    character.root()["1040103"]["aiSkin"] = NxPixels::solid(4, 4, 9, 9, 9);
    character.root()["1040104"]["aiSkin"] = "not a bitmap";
    mount(character, "Character.nx", nx_character);

    auto info = [](int32_t id) { return nx_character[std::to_string(id)]; };
    EXPECT_TRUE(AiSkin::make_shell_icon(1040100, info(1040100)).is_valid());
    EXPECT_TRUE(AiSkin::make_shell_icon(1040101, info(1040101)).is_valid());
    EXPECT_FALSE(AiSkin::make_shell_icon(1040102, info(1040102)).is_valid());
    EXPECT_FALSE(AiSkin::make_shell_icon(1040103, info(1040103)).is_valid());

    EXPECT_TRUE(AiSkin::has_material(1040103, info(1040103)));
    EXPECT_EQ(AiSkin::get_material(1040103, info(1040103)).width, 4);
    // The aiSkin node exists here but holds text, so its presence alone does not make a material.
    EXPECT_FALSE(AiSkin::has_material(1040104, info(1040104)));
    EXPECT_FALSE(AiSkin::has_material(1040100, info(1040100)));
    // Cached by id on the first call.
    EXPECT_TRUE(AiSkin::has_material(1040103, NxNode()));
    // The item's node is a parent, not a bitmap, so no icon can be made from it.
    EXPECT_FALSE(AiSkin::make_icon(1040100, info(1040100), info(1040100), "x").is_valid());
}

}  // namespace
}  // namespace pq
