/*
 * Checks how a material image stored with an item recolours that item's sprites, shells, icons and
 * weapon art. Most tests write item data through item(), call mount_items(), then read it back
 * through info() and hand it to AiSkin. What AiSkin reads for an id is remembered for that id, so
 * the order of calls within a test matters and the tests use separate ids. Expected colours are
 * built from a few constants: one grey for the source art, whose shade is known, and a handful of
 * flat material colours. Some tests build an AiSkin::Material by hand, to check shading, sampling
 * or warnings without item data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai_skin_fixture.h"

namespace pq {
namespace {

using test::Bgra;
using test::image_of;
using test::pixel_at;

class AiSkinMaterial : public test::AiSkinFixture {};

// Source art at this grey has luminance 0.741, which the default shading
// turns into the top band, 1.08.
constexpr uint8_t kMailGrey = 189;
// Channels are in blue, green, red, alpha order, as in all pixel literals here.
constexpr Bgra kMailGreyPixel = {kMailGrey, kMailGrey, kMailGrey, 255};
// Factor that kMailGrey art puts on the material colour. It holds for the default bands and
// shading values, so a test that changes those can't build its expected colours with shaded().
constexpr float kTop = 1.08f;

// The cast truncates: 200 gives 216, and 10 gives 10.8 and so 10. Keep inputs at 237 or below,
// since 238 x 1.08 is 257.04, which doesn't fit the result type. This is why expected channels of
// 255 are written out and not passed through here.
uint8_t shaded(uint8_t channel) { return static_cast<uint8_t>(kTop * static_cast<float>(channel)); }

// A material whose columns take the given colours in turn.
NxPixels columns(std::vector<Bgra> colours, uint16_t height = 1) {
    // The image is as wide as the list is long. The row is ignored, so with a larger height each
    // column keeps a single colour.
    return image_of(static_cast<uint16_t>(colours.size()), height,
                    [colours](int x, int) { return colours[static_cast<size_t>(x)]; });
}

// With 200 as the brightest channel, the shaded colours stay at 216, clear of the limit at 255, so
// a wrong factor would show and not be hidden by clamping.
constexpr Bgra kRed = {0, 0, 200, 255};
constexpr Bgra kGreen = {0, 200, 0, 255};
constexpr Bgra kBlue = {200, 0, 0, 255};
constexpr Bgra kYellow = {0, 200, 200, 255};

// Alpha is set to 255 whatever the input has, because visible skinned pixels are expected to be
// opaque.
Bgra shaded(Bgra colour) { return {shaded(colour[0]), shaded(colour[1]), shaded(colour[2]), 255}; }

TEST_F(AiSkinMaterial, WithoutUsableSkinNothingIsLoadedGeneratedOrPrinted) {
    const std::vector<int32_t> ids = {1049001, 1049002, 1049003};
    // The three ids cover a missing key, a string and a vector. None of them is a bitmap, and a
    // scale on its own doesn't make a material.
    item(1049001)["aiSkinScale"] = 12.0;  // no "aiSkin" at all
    item(1049002)["aiSkin"] = "cloth.png";
    item(1049003)["aiSkin"] = NxVector{4, 4};
    for (int32_t id : ids) {
        item(id)["stand1"]["0"]["mail"] = NxPixels::solid(4, 4, 1, 2, 3);
        item(id)["icon"] = NxPixels::solid(4, 4, 1, 2, 3);
    }
    // The one usable material, kept out of ids so that the loop doesn't touch it.
    item(1049004)["aiSkin"] = NxPixels::solid(2, 2, 9, 9, 9);
    mount_items();

    // Capturing spans the whole loop, so a message from any of the calls below would make the
    // final comparison with the empty string fail.
    testing::internal::CaptureStdout();
    for (int32_t id : ids) {
        EXPECT_FALSE(AiSkin::has_material(id, info(id))) << id;
        const NxNode part = info(id)["stand1"]["0"]["mail"];
        EXPECT_FALSE(AiSkin::skin_sprite(id, "stand1", 0, "mail", part).is_valid()) << id;
        EXPECT_FALSE(AiSkin::skinned_shell(id, part, "test/shell", false).is_valid()) << id;
        EXPECT_FALSE(AiSkin::skin_icon(id, info(id)["icon"], "small").is_valid()) << id;
        float r = 0;
        float g = 0;
        float b = 0;
        EXPECT_FALSE(AiSkin::average_tint(id, info(id), r, g, b)) << id;
        // Weapon art without a material is the plain bitmap.
        std::vector<uint8_t> pixels;
        int16_t w = 0;
        int16_t h = 0;
        // Unlike the calls above, this one succeeds without a material, so callers can use it for
        // any weapon bitmap. ASSERT stops here on failure, before size and pixels are compared.
        ASSERT_TRUE(AiSkin::skin_weapon_pixels(id, info(id), part, false, pixels, w, h));
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 4);
        EXPECT_EQ(pixels, NxPixels::solid(4, 4, 1, 2, 3).bgra);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // The keys are read once: a later request with usable data changes nothing.
    EXPECT_FALSE(AiSkin::has_material(1049001, info(1049004)));
    // First request for this id, so it is the one that reads the data. The next line passes an
    // empty node and still gets true, which can only come from the remembered result.
    EXPECT_TRUE(AiSkin::has_material(1049004, info(1049004)));
    EXPECT_TRUE(AiSkin::has_material(1049004, NxNode()));
}

TEST_F(AiSkinMaterial, SpritesNeedTheMaterialAskedForFirst) {
    item(1049005)["aiSkin"] = NxPixels::solid(2, 2, 0, 0, 200);
    item(1049005)["stand1"]["0"]["mail"] = NxPixels::solid(3, 3, kMailGrey, kMailGrey, kMailGrey);
    mount_items();
    const NxNode part = info(1049005)["stand1"]["0"]["mail"];
    // skin_sprite gets the part but not the item's info node, so it depends on a material that
    // has_material has already loaded. The early request fails without lasting effect: the same
    // call succeeds two lines later.
    EXPECT_FALSE(AiSkin::skin_sprite(1049005, "stand1", 0, "mail", part).is_valid());
    ASSERT_TRUE(AiSkin::has_material(1049005, info(1049005)));
    EXPECT_TRUE(AiSkin::skin_sprite(1049005, "stand1", 0, "mail", part).is_valid());
}

TEST_F(AiSkinMaterial, WarnsAboutOversizedAndTranslucentMaterials) {
    // The dash is written as escaped bytes and joined on separately, so the expected text doesn't
    // depend on how this source file is encoded.
    const std::string dash = "\xE2\x80\x94";
    struct Case {
        int32_t id;
        uint16_t width;
        uint16_t height;
        int translucent;  // leading pixels with alpha 249; the rest have 250
        std::string expected;
    };
    // Both limits are inclusive: 1024 x 1024 prints nothing, and neither does 20 of 400 pixels.
    // The share is compared before it is rounded: 21 of 400 is 5.25 %, which warns but prints 5,
    // and 39 of 400 is 9.75 %, which prints 9.
    const Case cases[] = {
        {1049010, 2048, 16, 0,
         "[AiSkin] WARNING item 1049010: material is 2048x16 (expected <=1024, wasteful)\n"},
        {1049011, 1024, 1024, 0, ""},
        {1049012, 20, 20, 20, ""},  // exactly 5 %
        {1049013, 20, 20, 21,
         "[AiSkin] WARNING item 1049013: material is not opaque (5% translucent pixels) " + dash +
             " background may leak into the equip\n"},
        {1049014, 20, 20, 39,
         "[AiSkin] WARNING item 1049014: material is not opaque (9% translucent pixels) " + dash +
             " background may leak into the equip\n"},
    };
    for (const Case& c : cases) {
        item(c.id)["aiSkin"] = image_of(c.width, c.height, [&](int x, int y) {
            // Counts pixels row by row, so the first c.translucent of them get alpha 249. The
            // others have 250, which already counts as opaque: the 1024 x 1024 case consists of
            // nothing else and stays silent.
            const bool translucent = y * c.width + x < c.translucent;
            return Bgra{50, 60, 70, static_cast<uint8_t>(translucent ? 249 : 250)};
        });
    }
    mount_items();
    for (const Case& c : cases) {
        // Captured anew for each case, so that a message is compared with the item that caused it.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(AiSkin::has_material(c.id, info(c.id)));  // used either way
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected) << c.id;
    }
}

TEST_F(AiSkinMaterial, TranslucentPercentOfAHugeMaterialDoesNotOverflow) {
    // 22 million translucent pixels: the count times 100 passes 2^31.
    AiSkin::Material material;
    material.present = 1;
    material.width = 4700;
    material.height = 4700;
    // Zero bytes mean alpha 0 throughout, so 22,090,000 pixels count as translucent. Times 100
    // that is 2,209,000,000, above the 32-bit signed maximum of 2,147,483,647.
    material.pixels.assign(static_cast<size_t>(4700) * 4700 * 4, 0);
    testing::internal::CaptureStdout();
    AiSkin::warn_material(7, material);
    const std::string out = testing::internal::GetCapturedStdout();
    // The size and opacity warnings are independent, and this material gets both. Searching for
    // fragments allows for that, where a comparison of the whole text would have to list both
    // lines.
    EXPECT_NE(out.find("material is 4700x4700"), std::string::npos) << out;
    EXPECT_NE(out.find("not opaque (100% translucent pixels)"), std::string::npos) << out;
}

// Unusable values fall back to the default of their own parameter and leave the material itself
// usable.
TEST_F(AiSkinMaterial, ReadsParametersOnlyWhenUsable) {
    struct Case {
        int32_t id;
        // write runs before mount_items() and check after it, so the two halves of a case can't be
        // merged into one function.
        std::function<void(NxWriter::Node&)> write;
        std::function<void(const AiSkin::Material&)> check;
    };
    // The fallbacks seen here are scale 24 for zero or negative input, 4 bands for a fractional
    // number, and no trim for a string, even one made of digits. Whole numbers are accepted for
    // fractional parameters, as the shade strength of 3 shows.
    const Case cases[] = {
        {1049020, [](auto& n) { n["aiSkinScale"] = 0; },
         [](const auto& m) { EXPECT_FLOAT_EQ(m.scale, 24.0f); }},
        {1049021, [](auto& n) { n["aiSkinScale"] = -3.0; },
         [](const auto& m) { EXPECT_FLOAT_EQ(m.scale, 24.0f); }},
        {1049022,
         [](auto& n) {
             n["aiSkinScale"] = 12.5;
             n["aiSkinShadeMid"] = 0.5;
             n["aiSkinShadeStrength"] = 3;
             n["aiSkinGloss"] = 2.0;
         },
         [](const auto& m) {
             EXPECT_FLOAT_EQ(m.scale, 12.5f);
             EXPECT_FLOAT_EQ(m.shade_mid, 0.5f);
             EXPECT_FLOAT_EQ(m.shade_strength, 3.0f);
             EXPECT_FLOAT_EQ(m.gloss, 2.0f);
         }},
        {1049023, [](auto& n) { n["aiSkinBands"] = 2.5; }, [](const auto& m) { EXPECT_EQ(m.bands, 4); }},
        {1049024, [](auto& n) { n["aiSkinBands"] = 1; }, [](const auto& m) { EXPECT_EQ(m.bands, 1); }},
        {1049025, [](auto& n) { n["aiSkinTrim"] = "16711680"; }, [](const auto& m) { EXPECT_EQ(m.trim_on, 0); }},
        {1049026, [](auto& n) { n["aiSkinTrim"] = 0x123456; },
         [](const auto& m) {
             // The colour is packed as 0xRRGGBB, so 0x123456 splits into 0x12, 0x34 and 0x56.
             EXPECT_EQ(m.trim_on, 1);
             EXPECT_EQ(m.trim_red, 0x12);
             EXPECT_EQ(m.trim_green, 0x34);
             EXPECT_EQ(m.trim_blue, 0x56);
         }},
        {1049027, [](auto& n) { n["aiSkinDecalPos"] = NxVector{5, 6}; },
         [](const auto& m) {
             // A position without a decal bitmap is dropped: the position stays (0, 0) although
             // the item has (5, 6).
             EXPECT_EQ(m.decal_width, 0);
             EXPECT_EQ(m.decal_position, Point<int16_t>(0, 0));
         }},
        {1049028,
         [](auto& n) {
             n["aiSkinDecal"] = NxPixels::solid(3, 2, 1, 2, 3);
             n["aiSkinDecalPos"] = NxVector{5, -6};
         },
         [](const auto& m) {
             EXPECT_EQ(m.decal_width, 3);
             EXPECT_EQ(m.decal_height, 2);
             EXPECT_EQ(m.decal_pixels, NxPixels::solid(3, 2, 1, 2, 3).bgra);
             EXPECT_EQ(m.decal_position, Point<int16_t>(5, -6));
             EXPECT_EQ(m.arm, nullptr);
         }},
        {1049029,
         [](auto& n) {
             n["aiSkinArm"] = NxPixels::solid(3, 1, 7, 8, 9);
             n["aiSkinTrim"] = 0xFFFFFF;
             n["aiSkinScale"] = 6;
             n["aiSkinDecal"] = NxPixels::solid(1, 1, 1, 2, 3);
         },
         [](const auto& m) {
             // The assertion guards the dereferences below. It leaves just this lambda, not the
             // test, which is harmless as long as nothing after the check relies on it.
             ASSERT_NE(m.arm, nullptr);
             // The arm bitmap doesn't replace the main one: the item keeps its 2 x 2 image and the
             // 3 x 1 image goes to the arm material.
             EXPECT_EQ(m.width, 2);
             EXPECT_EQ(m.arm->present, 1);
             EXPECT_EQ(m.arm->width, 3);
             EXPECT_EQ(m.arm->height, 1);
             EXPECT_EQ(m.arm->pixels, NxPixels::solid(3, 1, 7, 8, 9).bgra);
             // The arm material has its own pixels but shares the item's trim, scale and decal,
             // which were written once, on the item.
             EXPECT_EQ(m.arm->trim_on, 1);
             EXPECT_FLOAT_EQ(m.arm->scale, 6.0f);
             EXPECT_EQ(m.arm->decal_width, 1);
             // Arm materials don't nest, so following arm ends after one step.
             EXPECT_EQ(m.arm->arm, nullptr);
         }},
        {1049030, [](auto& n) { n["aiSkinArm"] = "arm.png"; }, [](const auto& m) { EXPECT_EQ(m.arm, nullptr); }},
    };
    for (const Case& c : cases) {
        item(c.id)["aiSkin"] = NxPixels::solid(2, 2, 10, 20, 30);
        c.write(item(c.id));
    }
    mount_items();
    for (const Case& c : cases) {
        // The checks inside the lambdas don't mention the item, so the trace is what ties a
        // failure to its id.
        SCOPED_TRACE(c.id);
        const AiSkin::Material& m = AiSkin::get_material(c.id, info(c.id));
        ASSERT_EQ(m.present, 1);
        EXPECT_EQ(m.pixels, NxPixels::solid(2, 2, 10, 20, 30).bgra);
        c.check(m);
    }
}

TEST_F(AiSkinMaterial, ShadingQuantisesIntoBandsAndKeepsOutlinesDark) {
    struct Case {
        int32_t bands;
        float gloss;
        float luminance;
        float expected;
    };
    const Case cases[] = {
        {4, 1, 0.74f, 1.08f},      // the neutral 1.0 lands on the top band
        {4, 1, 0.5f, 0.913333f},   // third band
        {4, 1, 0.3f, 0.746667f},   // second band
        {4, 1, 0.1f, 0.58f},       // lowest band, not yet darkened
        {4, 1, 0.0f, 0.203f},      // 0.58 x 0.35
        {1, 1, 0.0f, 0.21f},       // unbanded floor 0.6 x 0.35
        {1, 1, 0.74f, 1.0f},
        {1, 1, 0.5f, 0.870270f},
        {1, 3, 0.777f, 1.06f},     // highlight 1.02 gains (0.02 x 3)
        {1, 3, 1.0f, 1.08f},       // clamped
        {0, 1, 0.74f, 1.0f},       // 0 bands is continuous too
    };
    for (const Case& c : cases) {
        AiSkin::Material m;
        m.bands = c.bands;
        m.gloss = c.gloss;
        // The expected values are rounded to six decimals at most, hence a tolerance and not an
        // exact match.
        EXPECT_NEAR(m.shade(c.luminance), c.expected, 1e-4) << c.bands << " " << c.luminance;
    }
}

TEST_F(AiSkinMaterial, SamplingWrapsAndAveragesUpToFourByFourTaps) {
    // Columns and rows numbered in red and green.
    AiSkin::Material grid;
    grid.present = 1;
    grid.width = 4;
    grid.height = 3;
    // Red is ten times the column and green ten times the row, so a sampled colour tells which
    // texel was taken.
    grid.pixels = image_of(4, 3, [](int x, int y) {
                      return Bgra{0, static_cast<uint8_t>(10 * y), static_cast<uint8_t>(10 * x), 255};
                  }).bgra;
    struct Case {
        float x;
        float y;
        float red;
        float green;
    };
    // Coordinates round down before they wrap. Column -0.5 becomes -1 and then 3, giving red 30,
    // where cutting towards zero would give column 0. Likewise 9.9 becomes 9, which wraps to 1.
    // Row -4 wraps to 2 in a height of 3.
    const Case wraps[] = {{-1, -1, 30, 20}, {-0.5f, 0.5f, 30, 0}, {4, 3, 0, 0}, {-5, -4, 30, 20}, {9.9f, 1, 10, 10}};
    for (const Case& c : wraps) {
        float r = 0;
        float g = 0;
        float b = 0;
        // With a radius of half a texel the result is the exact colour of one texel, with no
        // blending of neighbours.
        grid.sample(c.x, c.y, 0.5f, r, g, b);
        EXPECT_FLOAT_EQ(r, c.red) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(g, c.green) << c.x << ", " << c.y;
    }

    // 256 wide at scale 24: taps over a radius of 5.33 texels, at columns and
    // rows 90, 94, 97 and 101 around 96. One marked tap gives 1/16 of it;
    // a marked texel between taps gives nothing.
    const int32_t id = 1049040;
    const int32_t fine = 1049041;
    auto marked = image_of(256, 256, [](int x, int y) {
        // Texel (94, 97) lies on a tap and (95, 97) between two. Were both counted, the red below
        // would be 20, not 160 / 16 = 10.
        if ((x == 94 && y == 97) || (x == 95 && y == 97)) return Bgra{0, 0, 160, 255};
        if (x == 9 && y == 9) return Bgra{0, 0, 200, 255};
        return Bgra{0, 0, 0, 255};
    });
    item(id)["aiSkin"] = marked;
    item(fine)["aiSkin"] = marked;
    item(fine)["aiSkinScale"] = 256;  // one texel per pixel
    // One visible pixel 9 px right of and below the origin.
    item(id)["part"] = image_of(10, 10, [](int x, int y) { return x == 9 && y == 9 ? kMailGreyPixel : Bgra{}; });
    mount_items();

    const AiSkin::Material& m = AiSkin::get_material(id, info(id));
    float r = 0;
    float g = 0;
    float b = 0;
    // The third argument is half the width of one pixel in texels: 256 / 24 is 10.67, and half of
    // it 5.33.
    m.sample(96, 96, 256.0f / 24.0f * 0.5f, r, g, b);
    EXPECT_FLOAT_EQ(r, 10.0f);

    struct Skin {
        int32_t id;
        uint8_t red;
    };
    // The same part pixel (9, 9) reaches different texels. At scale 24 it maps to 9 x 10.67 = 96
    // and gets the averaged red of 10. At scale 256 it maps to texel (9, 9) and gets the full 200.
    // Both are then shaded.
    for (const Skin& s : {Skin{id, shaded(10)}, Skin{fine, shaded(200)}}) {
        std::vector<uint8_t> out;
        int16_t w = 0;
        int16_t h = 0;
        ASSERT_TRUE(AiSkin::get_material(s.id, info(s.id))
                        .skin_pixels(info(id)["part"], false, Point<int16_t>(0, 0), false, false, out, w, h));
        EXPECT_EQ(pixel_at(out, w, 9, 9), (Bgra{0, 0, s.red, 255})) << s.id;
        EXPECT_EQ(pixel_at(out, w, 0, 0), (Bgra{0, 0, 0, 0}));  // transparent stays untouched
    }
}

// The switch is a hard one: alpha 127 leaves the material colour untouched and 128 replaces it
// entirely, with no mix of the two. The replaced colour is still shaded like the rest. Without
// details even an opaque decal is ignored.
TEST_F(AiSkinMaterial, DecalReplacesTheColourFromHalfOpacity) {
    struct Case {
        int32_t id;
        uint8_t decal_alpha;
        bool details;
        Bgra expected;
    };
    const Case cases[] = {
        {1049050, 127, true, shaded(kBlue)},
        {1049051, 128, true, shaded(kRed)},
        {1049052, 255, false, shaded(kBlue)},
    };
    for (const Case& c : cases) {
        item(c.id)["aiSkin"] = NxPixels::solid(2, 2, 200, 0, 0);
        // No position is written, so the decal sits at (0, 0) and its single pixel covers the
        // single pixel of the part.
        item(c.id)["aiSkinDecal"] = NxPixels::solid(1, 1, 0, 0, 200, c.decal_alpha);
        item(c.id)["part"] = NxPixels::solid(1, 1, kMailGrey, kMailGrey, kMailGrey);
    }
    mount_items();
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        int16_t w = 0;
        int16_t h = 0;
        ASSERT_TRUE(AiSkin::get_material(c.id, info(c.id))
                        .skin_pixels(info(c.id)["part"], false, Point<int16_t>(0, 0), false, c.details, out, w, h));
        EXPECT_EQ(pixel_at(out, w, 0, 0), c.expected) << c.id;
    }
}

TEST_F(AiSkinMaterial, TrimColoursEdgePixelsOnly) {
    const int32_t id = 1049055;
    item(id)["aiSkin"] = NxPixels::solid(2, 2, 200, 0, 0);
    item(id)["aiSkinTrim"] = 0xFF8000;
    // One pixel wide, so each pixel has the image border beside it and counts as an edge. The 3 x
    // 3 square leaves just its centre as body.
    item(id)["thin"] = NxPixels::solid(1, 5, kMailGrey, kMailGrey, kMailGrey);
    item(id)["square"] = NxPixels::solid(3, 3, kMailGrey, kMailGrey, kMailGrey);
    // A hole at (2, 2) makes its four neighbours edges too.
    item(id)["holed"] = image_of(5, 5, [](int x, int y) { return x == 2 && y == 2 ? Bgra{} : kMailGreyPixel; });
    mount_items();
    const AiSkin::Material& m = AiSkin::get_material(id, info(id));
    // 0xFF8000 in blue, green, red order. The trim is shaded too: green goes from 128 to 138,
    // while red, already 255, stays at that limit.
    const Bgra trim = {0, shaded(128), 255, 255};
    const Bgra body = shaded(kBlue);

    // ASSERT_TRUE needs a function that returns void, so the results come back through reference
    // parameters. A failure in here ends the lambda but not the test.
    auto skin = [&](const char* name, std::vector<uint8_t>& out, int16_t& w) {
        int16_t h = 0;
        ASSERT_TRUE(m.skin_pixels(info(id)[name], true, Point<int16_t>(), false, true, out, w, h));
    };
    std::vector<uint8_t> out;
    int16_t w = 0;
    skin("thin", out, w);
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(pixel_at(out, w, 0, y), trim) << y;
    }
    skin("square", out, w);
    EXPECT_EQ(pixel_at(out, w, 1, 1), body);
    EXPECT_EQ(pixel_at(out, w, 0, 1), trim);
    EXPECT_EQ(pixel_at(out, w, 2, 2), trim);
    skin("holed", out, w);
    // (1, 1) touches the hole only at a corner, so diagonal neighbours don't make an edge.
    EXPECT_EQ(pixel_at(out, w, 1, 1), body);
    EXPECT_EQ(pixel_at(out, w, 2, 1), trim);
    EXPECT_EQ(pixel_at(out, w, 3, 2), trim);
    EXPECT_EQ(pixel_at(out, w, 2, 2), (Bgra{0, 0, 0, 0}));

    // Without details the trim is left out.
    int16_t h = 0;
    // Repeats the first image, in which each pixel was trim, so body colour here can come only
    // from the details switch.
    ASSERT_TRUE(m.skin_pixels(info(id)["thin"], true, Point<int16_t>(), false, false, out, w, h));
    EXPECT_EQ(pixel_at(out, w, 0, 0), body);
}

TEST_F(AiSkinMaterial, PartAnchorTakesTheLastMapVector) {
    auto& part = item(1049070)["stand1"]["0"]["mail"];
    part = NxPixels::solid(2, 2, 1, 1, 1);
    part["origin"] = NxVector{10, 20};
    part["map"]["hand"] = NxVector{1, 1};
    part["map"]["navel"] = NxVector{2, 3};
    // Last by name but no vector, so it must be skipped and not end the search or reset the
    // anchor.
    part["map"]["zz"] = "not a vector";
    mount_items();
    const NxNode node = info(1049070)["stand1"]["0"]["mail"];
    const AiSkin::PartAnchor where = AiSkin::part_anchor("stand1", "mail", node);
    EXPECT_EQ(where.origin, Point<int16_t>(10, 20));
    // Origin plus navel: (10 + 2, 20 + 3). Taking hand, the first vector, would give (11, 21).
    EXPECT_EQ(where.anchor, Point<int16_t>(12, 23));

    struct Case {
        const char* stance;
        const char* part;
        bool arm;
        bool prone;
    };
    // A part is an arm when its name contains "Arm" anywhere. Case matters, so "arm" isn't one.
    // The lying flag depends on the stance alone, and both flags work without a part node.
    const Case cases[] = {
        {"prone", "mail", false, true},      {"proneStab", "mailArm", true, true},
        {"stand1", "Arm", true, false},      {"ladder", "arm", false, false},
        {"walk1", "leftArmBand", true, false}, {"alert", "", false, false},
    };
    for (const Case& c : cases) {
        const AiSkin::PartAnchor a = AiSkin::part_anchor(c.stance, c.part, NxNode());
        EXPECT_EQ(a.is_arm, c.arm) << c.part;
        EXPECT_EQ(a.is_prone, c.prone) << c.stance;
        EXPECT_EQ(a.anchor, Point<int16_t>(0, 0));
    }
}

TEST_F(AiSkinMaterial, SpritePartsFollowTheirAnchorOrTheirCentre) {
    // Materials two texels wide at scale 2: one texel per pixel, so a part
    // two pixels wide shows which texel each pixel took.
    const int32_t with_arm = 1049060;
    const int32_t plain = 1049061;
    const int32_t trimmed = 1049062;
    for (int32_t id : {with_arm, plain, trimmed}) {
        item(id)["aiSkin"] = columns({kRed, kGreen});
        item(id)["aiSkinScale"] = 2;
        auto& frame = item(id)["stand1"]["0"];
        frame["mailArm"] = columns({kMailGreyPixel, kMailGreyPixel});
        // The pattern on an arm is measured from the image centre, so this origin must not shift
        // it. It is set to odd values to show that it still reaches the finished texture.
        frame["mailArm"]["origin"] = NxVector{7, 3};
        // Anchored at origin + navel = (0, 0).
        frame["mail"] = columns({kMailGreyPixel, kMailGreyPixel});
        frame["mail"]["origin"] = NxVector{1, 0};
        frame["mail"]["map"]["navel"] = NxVector{-1, 0};
    }
    // Blue and yellow may appear on mailArm alone; mail of the same item keeps red and green.
    item(with_arm)["aiSkinArm"] = columns({kBlue, kYellow});
    // The parts are one row high, so all their pixels are edges, and trimming turns the whole mail
    // white.
    item(trimmed)["aiSkinTrim"] = 0xFFFFFF;
    mount_items();

    struct Case {
        int32_t id;
        const char* part;
        Bgra left;
        Bgra right;
        Point<int16_t> origin;
    };
    const Bgra white = {255, 255, 255, 255};
    const Case cases[] = {
        // Centred: pixel 0 lies at -1 and wraps to the second texel.
        {plain, "mailArm", shaded(kGreen), shaded(kRed), {7, 3}},
        {plain, "mail", shaded(kRed), shaded(kGreen), {1, 0}},
        {with_arm, "mailArm", shaded(kYellow), shaded(kBlue), {7, 3}},
        {with_arm, "mail", shaded(kRed), shaded(kGreen), {1, 0}},
        {trimmed, "mailArm", shaded(kGreen), shaded(kRed), {7, 3}},  // arms get no trim
        {trimmed, "mail", white, white, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.part);
        // skin_sprite below needs the material loaded, so this call is a required step as well as
        // a check.
        ASSERT_TRUE(AiSkin::has_material(c.id, info(c.id)));
        const Texture t = AiSkin::skin_sprite(c.id, "stand1", 0, c.part, info(c.id)["stand1"]["0"][c.part]);
        ASSERT_TRUE(t.is_valid());
        EXPECT_EQ(t.get_origin(), c.origin);
        // Finished pixels are looked up by item id, stance, frame and part name, so the key must
        // match the arguments given to skin_sprite.
        const auto& pixels = registered("aiskin/" + std::to_string(c.id) + "/stand1.0." + c.part);
        EXPECT_EQ(pixel_at(pixels, 2, 0, 0), c.left);
        EXPECT_EQ(pixel_at(pixels, 2, 1, 0), c.right);
    }
}

TEST_F(AiSkinMaterial, LyingPoseTurnsThePattern) {
    const int32_t id = 1049065;
    item(id)["aiSkin"] = columns({kRed, kGreen});
    item(id)["aiSkinScale"] = 2;
    // A column two pixels high: upright it stays on texel column 0; turned,
    // its second pixel moves to column -1, which wraps to the green texel.
    for (const char* stance : {"prone", "proneStab", "stand1", "ladder"}) {
        // No map vector is written, and mail then counts from (0, 0), not from its centre.
        // Centred, pixel 0 would lie at row -1 and turn to the green column, not the red one
        // expected below.
        item(id)[stance]["0"]["mail"] = image_of(1, 2, [](int, int) { return kMailGreyPixel; });
    }
    item(id)["shell"] = image_of(1, 2, [](int, int) { return kMailGreyPixel; });
    mount_items();
    ASSERT_TRUE(AiSkin::has_material(id, info(id)));

    struct Case {
        const char* stance;
        Bgra lower;
    };
    const Case cases[] = {
        {"prone", shaded(kGreen)}, {"proneStab", shaded(kGreen)}, {"stand1", shaded(kRed)}, {"ladder", shaded(kRed)}};
    for (const Case& c : cases) {
        const NxNode part = info(id)[c.stance]["0"]["mail"];
        ASSERT_TRUE(AiSkin::skin_sprite(id, c.stance, 0, "mail", part).is_valid());
        const auto& pixels = registered("aiskin/" + std::to_string(id) + "/" + c.stance + ".0.mail");
        // The first pixel lies on the turning point and stays red in each stance, so the second
        // one is what shows the turn.
        EXPECT_EQ(pixel_at(pixels, 1, 0, 0), shaded(kRed)) << c.stance;
        EXPECT_EQ(pixel_at(pixels, 1, 0, 1), c.lower) << c.stance;
    }

    // Shell images turn the pattern when asked to.
    for (const bool prone : {false, true}) {
        // Each variant gets its own name, because the name passed to skinned_shell is also the key
        // its pixels are looked up by.
        const std::string name = prone ? "test/shell/prone" : "test/shell/upright";
        ASSERT_TRUE(AiSkin::skinned_shell(id, info(id)["shell"], name, prone).is_valid());
        EXPECT_EQ(pixel_at(registered(name), 1, 0, 1), prone ? shaded(kGreen) : shaded(kRed));
    }
}

TEST_F(AiSkinMaterial, WeaponPixelsAreSkinnedWhenTheItemHasAMaterial) {
    const int32_t id = 1049075;
    item(id)["aiSkin"] = NxPixels::solid(2, 2, 0, 0, 200);
    item(id)["weapon"] = NxPixels::solid(3, 2, kMailGrey, kMailGrey, kMailGrey);
    item(id)["weapon"]["origin"] = NxVector{1, 1};
    item(id)["not a bitmap"] = 5;
    mount_items();
    std::vector<uint8_t> out;
    int16_t w = 0;
    int16_t h = 0;
    ASSERT_TRUE(AiSkin::skin_weapon_pixels(id, info(id), info(id)["weapon"], false, out, w, h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(pixel_at(out, w, 2, 1), shaded(kRed));
    // A material doesn't help when there is no bitmap to colour: both a number and an empty node
    // give false, so callers must check the result before using the buffer.
    EXPECT_FALSE(AiSkin::skin_weapon_pixels(id, info(id), info(id)["not a bitmap"], false, out, w, h));
    EXPECT_FALSE(AiSkin::skin_weapon_pixels(id, info(id), NxNode(), false, out, w, h));
}

TEST_F(AiSkinMaterial, TintTakesTheDominantColour) {
    struct Case {
        int32_t id;
        NxPixels material;
        float red;
        float green;
        float blue;
    };
    // The tint is scaled so that its largest channel is 1, which turns mid grey into white; black
    // stays 0 in all three. In the mixed case the grey weighs about a hundredth of the orange:
    // (128 + 0.9) / (255 + 0.9) is 0.5037. A plain average would give 218 / 345, or 0.63.
    const Case cases[] = {
        {1049080, NxPixels::solid(4, 4, 0, 0, 255), 1, 0, 0},
        {1049081, NxPixels::solid(4, 4, 128, 128, 128), 1, 1, 1},
        {1049082, NxPixels::solid(4, 4, 0, 0, 0), 0, 0, 0},
        // Half saturated orange, half grey: the grey barely counts.
        {1049083, image_of(2, 1, [](int x, int) { return x == 0 ? Bgra{0, 128, 255, 255} : Bgra{90, 90, 90, 255}; }),
         1, 0.5037f, 0.0035f},
    };
    for (const Case& c : cases) {
        item(c.id)["aiSkin"] = c.material;
    }
    mount_items();
    for (const Case& c : cases) {
        // Starts outside the valid range, so the zeros expected for black prove that the outputs
        // were really written.
        float r = -1;
        float g = -1;
        float b = -1;
        ASSERT_TRUE(AiSkin::average_tint(c.id, info(c.id), r, g, b)) << c.id;
        EXPECT_NEAR(r, c.red, 0.002) << c.id;
        EXPECT_NEAR(g, c.green, 0.002) << c.id;
        EXPECT_NEAR(b, c.blue, 0.002) << c.id;
    }
}

}  // namespace
}  // namespace pq
