// The demo's single-image caps and weapons draw in every stance frame of the
// demo body: each cap once in the cap layer, each weapon exactly once, in one
// layer, from a frame that could be turned.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/look/body_draw_info.h"
#include "character/look/procedural_weapon.h"
#include "character/look/static_cap.h"
#include "demodata/content/character_palette.h"
#include "demodata/demo_contributors.h"
#include "look_fixture.h"

namespace pq::look_test {
namespace {

class SingleImageDemo : public LookArchives {
protected:
    void SetUp() override {
        LookArchives::SetUp();
        forget();
        demo::DemoArchiveSet set;
        demo::add_character_body(set);
        demo::add_character_materials(set);
        mount_character(set.archive("Character.nx"));
        info.init();
    }
    void TearDown() override {
        forget();
        LookArchives::TearDown();
    }
    static void forget() {
        std::erase_if(Texture::image_cache(),
                      [](const auto& entry) { return entry.first.starts_with("procwpn/"); });
    }
    static NxNode item(const char* path) { return nx_character.resolve(path); }

    // Quads drawn over all equipment layers for one stance frame.
    template <typename Drawable>
    std::size_t quads_over_layers(Drawable& drawable, Stance stance, uint8_t frame, bool flip) {
        for (std::size_t layer = 0; layer < CLOTHING_LAYER_COUNT; ++layer) {
            drawable.draw(stance, static_cast<ClothingLayer>(layer), frame, DrawParams(Point<int16_t>(400, 300), flip));
        }
        return drawn().size();
    }

    BodyDrawInfo info;
};

TEST_F(SingleImageDemo, EveryStanceFrameDraws) {
    StaticCap hat(item("Cap/01002900.img"), info);
    const StaticCap lantern(item("Cap/01002901.img"), info);
    ProceduralWeapon sword(item("Weapon/01302900.img"), 1302900, info);
    ProceduralWeapon spear(item("Weapon/01432900.img"), 1432900, info);
    ASSERT_TRUE(hat.is_valid());
    ASSERT_TRUE(lantern.is_valid());
    ASSERT_TRUE(sword.is_valid());
    ASSERT_TRUE(spear.is_valid());
    EXPECT_EQ(spear.get_weapon_type(), 143);

    for (const demo::DemoLookStance& listed : demo::demo_look_stances) {
        const Stance stance = stance_by_name(listed.name);
        for (int f = 0; f < listed.frames; ++f) {
            const auto frame = static_cast<uint8_t>(f);
            const std::string what = std::string(listed.name) + " " + std::to_string(f);
            for (bool flip : {false, true}) {
                // The hat with its sparkle; the lantern alone.
                EXPECT_EQ(quads_over_layers(hat, stance, frame, flip), 2u) << what;
                EXPECT_EQ(quads_over_layers(lantern, stance, frame, flip), 1u) << what;
                EXPECT_EQ(quads_over_layers(sword, stance, frame, flip), 1u) << what;
                EXPECT_EQ(quads_over_layers(spear, stance, frame, flip), 1u) << what;
            }
            hat.update();
        }
    }
}

TEST_F(SingleImageDemo, LanternSitsWhereTheHeadWas) {
    const StaticCap lantern(item("Cap/01002901.img"), info);
    // The demo head's centre lies 5 px behind and 2 px below its brow.
    const Point<int16_t> face = info.get_face_position(Stance::STAND1, 0);
    for (bool flip : {false, true}) {
        lantern.draw(Stance::STAND1, ClothingLayer::CAP, 0, DrawParams(Point<int16_t>(400, 300), flip));
        const std::vector<Box> boxes = drawn();
        ASSERT_EQ(boxes.size(), 1u);
        // The gourd's middle, (15, 14) of the picture, drawn at 88 %.
        const float sign = flip ? -1.0f : 1.0f;
        const float x = static_cast<float>(boxes[0].left) + sign * 15 * 0.88f;
        const float y = static_cast<float>(boxes[0].top) + 14 * 0.88f;
        EXPECT_NEAR(x, 400 + sign * static_cast<float>(face.x() + 5), 2.0f) << flip;
        EXPECT_NEAR(y, 300 + face.y() + 2, 2.0f) << flip;
    }
}

}  // namespace
}  // namespace pq::look_test
