// The demo's material-skinned equipment loads and dresses its neutral art:
// the top's torso shows the cloth's colour at the navel, its sleeve the knit,
// and the overall's shell poses are all usable images.

#include <gtest/gtest.h>

#include <string>

#include "ai_skin_fixture.h"
#include "demodata/demo_contributors.h"

namespace pq {
namespace {

using test::Bgra;
using test::pixel_at;

class AiSkinDemo : public test::AiSkinFixture {
protected:
    void SetUp() override {
        AiSkinFixture::SetUp();
        demo::DemoArchiveSet set;
        demo::add_character_materials(set);
        mount(set.archive("Character.nx"), "Character.nx", nx_character);
    }
    static NxNode item_node(const char* path) { return nx_character.resolve(path); }
};

TEST_F(AiSkinDemo, TopIsClothColouredAtTheNavel) {
    const NxNode top = item_node("Coat/01042900.img");
    const NxNode info = top["info"];
    testing::internal::CaptureStdout();
    ASSERT_TRUE(AiSkin::has_material(1042900, info));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // opaque and small: no warning
    const AiSkin::Material& m = AiSkin::get_material(1042900, info);
    EXPECT_EQ(m.trim_on, 1);
    EXPECT_GT(m.decal_width, 0);
    ASSERT_NE(m.arm, nullptr);

    float red = 0;
    float green = 0;
    float blue = 0;
    ASSERT_TRUE(AiSkin::average_tint(1042900, info, red, green, blue));
    EXPECT_LT(red, green);  // a teal cloth
    EXPECT_LT(red, blue);

    const NxNode mail = top["stand1"]["0"]["mail"];
    const Texture t = AiSkin::skin_sprite(1042900, "stand1", 0, "mail", mail);
    ASSERT_TRUE(t.is_valid());
    const AiSkin::PartAnchor where = AiSkin::part_anchor("stand1", "mail", mail);
    // Just above the navel, inside the torso's outline.
    const Bgra navel = pixel_at(registered("aiskin/1042900/stand1.0.mail"), t.width(), where.anchor.x(),
                                where.anchor.y() - 2);
    EXPECT_EQ(navel[3], 255);
    EXPECT_GT(navel[1], navel[2] + 20) << "green over red";
    EXPECT_GT(navel[0], navel[2] + 20) << "blue over red";
    EXPECT_TRUE(AiSkin::skin_sprite(1042900, "walk1", 3, "mailArm", top["walk1"]["3"]["mailArm"]).is_valid());
    EXPECT_TRUE(AiSkin::skin_icon(1042900, info["icon"], "small").is_valid());
}

TEST_F(AiSkinDemo, OverallHasEveryShellPose) {
    const NxNode info = item_node("Longcoat/01052900.img/info");
    ASSERT_TRUE(AiSkin::has_material(1052900, info));
    const NxNode shell = info["aiShell"];
    for (const char* pose : {"upright", "attack/0", "attack/1", "jump", "sit", "back", "prone", "uprightBehind"}) {
        const NxNode image = shell.resolve(pose);
        EXPECT_TRUE(AiSkin::skinned_shell(1052900, image, std::string("test/demo/") + pose, false).is_valid()) << pose;
    }
    EXPECT_TRUE(AiSkin::make_shell_icon(1052900, info).is_valid());
    EXPECT_TRUE(AiSkin::squashed_shell(1052900, info, shell["upright"], "test/demo/jumpsq", 0.82f).is_valid());
    EXPECT_TRUE(AiSkin::prone_shell(1052900, info, shell["upright"], "test/demo/pronerot").is_valid());
    EXPECT_TRUE(AiSkin::rotated_shell(1052900, info, shell["attack"]["0"], "test/demo/r30", 0.5235988f).is_valid());
}

}  // namespace
}  // namespace pq
