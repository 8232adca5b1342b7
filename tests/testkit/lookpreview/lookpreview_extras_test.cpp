// lookpreview's extras, probed in the PNGs it writes: a dead look lies in the
// dead stance and its ghost rises over it, a rider sits on the mount, the pet
// stands beside the look, and the equipment effects add to the picture.

#include <string>
#include <vector>

#include "character/look/mount_look.h"
#include "data/nx/nx_files.h"
#include "demodata/content/character_poses.h"
#include "lookpreview/look_preview.h"
#include "lookpreview_fixture.h"

namespace pq {
namespace {

using namespace pq::lookpreview;

constexpr uint32_t SHORTS = 0x3B5D8C;     // the demo body's shorts, around its hip
constexpr uint32_t RAM_WOOL = 0xF1E9D8;   // the demo mount 1902000
constexpr uint32_t FOX_FUR = 0xF08A3C;    // the demo pet 5000000
constexpr const char* LOOK = "--skin 0 --face 20000 --hair 30030";

// True when a pixel of the box [x0, x1] x [y0, y1] has the colour.
bool any_in(const test::PreviewPng& image, int x0, int y0, int x1, int y1, uint32_t colour, int tolerance = 12) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && image.near(x, y, colour, tolerance))
                return true;
    return false;
}

// True when every pixel of the box has the colour.
bool all_in(const test::PreviewPng& image, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!image.near(x, y, colour, 3)) return false;
    return true;
}

// Shorts within 6 px of a hip: the front leg may lie over the hip itself.
bool shorts_around(const test::PreviewPng& image, Point<int16_t> hip) {
    return any_in(image, hip.x() - 6, hip.y() - 6, hip.x() + 6, hip.y() + 6, SHORTS);
}

// The hip of the demo body in a stance's first frame, on the picture of a
// look whose feet are at feet (facing left, as drawn unflipped).
Point<int16_t> hip(const char* stance, Point<int16_t> feet) {
    for (const demo::StanceArt& art : demo::demo_body_stances())
        if (std::string(art.name) == stance)
            return {static_cast<int16_t>(feet.x() + art.frames[0].hip.x),
                    static_cast<int16_t>(feet.y() + art.frames[0].hip.y)};
    ADD_FAILURE() << "no stance " << stance;
    return feet;
}

class LookPreviewExtras : public test::LookPreviewFixture {
protected:
    void TearDown() override { nx_character = NxNode(); }

    // The PNG of a preview with these extras; fails the test when the tool does.
    static test::PreviewPng preview(const std::string& file, const std::string& extras) {
        const test::ToolResult result = run(demo() + " " + out(file) + " " + LOOK + " " + extras);
        EXPECT_EQ(result.status, 0) << result.out;
        return test::load_preview_png(out(file));
    }

    static constexpr Point<int16_t> FEET{PREVIEW_FEET_X, PREVIEW_FEET_Y};
};

TEST_F(LookPreviewExtras, DeadLooksLieInTheDeadStanceUnderTheirGhost) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    const test::PreviewPng fallen = preview("dead0.png", "--dead 0");
    ASSERT_EQ(fallen.width, PREVIEW_WIDTH);
    const Point<int16_t> lying = hip("dead", FEET);
    EXPECT_TRUE(shorts_around(fallen, lying));
    // Nothing stands: no shorts where a standing body has its hip.
    const Point<int16_t> standing = hip("stand1", FEET);
    EXPECT_FALSE(any_in(fallen, standing.x() - 1, standing.y() - 1, standing.x() + 1, standing.y() + 1, SHORTS));
    // Above the lying head nothing yet; once risen, the ghost is there.
    const int x0 = PREVIEW_FEET_X - 20, x1 = PREVIEW_FEET_X + 20, y0 = PREVIEW_FEET_Y - 70, y1 = PREVIEW_FEET_Y - 36;
    EXPECT_TRUE(all_in(fallen, x0, y0, x1, y1, test::PREVIEW_BACKGROUND));
    const test::PreviewPng risen = preview("dead1500.png", "--dead 1500");
    EXPECT_TRUE(shorts_around(risen, lying));
    EXPECT_FALSE(all_in(risen, x0, y0, x1, y1, test::PREVIEW_BACKGROUND));
}

TEST_F(LookPreviewExtras, RidersSitOnTheirMount) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    const test::PreviewPng image = preview("mount.png", "--mount 1902000");
    ASSERT_EQ(image.width, PREVIEW_WIDTH);
    nx_character = nx_add_file(demo() + "/Character.nx");
    MountLook mount;
    mount.set_id(1902000);
    const Point<int16_t> seat = FEET + mount.get_seat(MountSlot::STAND);
    ASSERT_NE(seat, FEET);
    // The ram under the rider, the rider's hip on the seat in the sit stance.
    EXPECT_TRUE(any_in(image, PREVIEW_FEET_X - 20, PREVIEW_FEET_Y - 50, PREVIEW_FEET_X + 20, PREVIEW_FEET_Y - 25,
                       RAM_WOOL));
    const Point<int16_t> sitting = hip("sit", seat);
    EXPECT_TRUE(shorts_around(image, sitting));
    // A standing rider would have its hip 10 px higher, where the sitting one has its belly.
    const Point<int16_t> standing = hip("stand1", seat);
    EXPECT_FALSE(any_in(image, standing.x() - 1, standing.y() - 1, standing.x() + 1, standing.y() + 1, SHORTS));
}

TEST_F(LookPreviewExtras, PetStandsBesideTheLook) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    // Unflipped, the pet stands 50 px to the right of the feet.
    const int x0 = PREVIEW_FEET_X + 35, x1 = PREVIEW_FEET_X + 65, y0 = PREVIEW_FEET_Y - 35, y1 = PREVIEW_FEET_Y;
    const test::PreviewPng alone = preview("alone.png", "");
    ASSERT_EQ(alone.width, PREVIEW_WIDTH);
    EXPECT_FALSE(any_in(alone, x0, y0, x1, y1, FOX_FUR));
    const test::PreviewPng with_pet = preview("pet.png", "--pet 5000000");
    EXPECT_TRUE(any_in(with_pet, x0, y0, x1, y1, FOX_FUR));
}

TEST_F(LookPreviewExtras, EquipmentEffectsDrawAroundTheLook) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    const test::PreviewPng plain = preview("plain.png", "");
    const test::PreviewPng effects = preview("effects.png", "--effects 40");
    ASSERT_EQ(plain.width, PREVIEW_WIDTH);
    ASSERT_EQ(effects.width, PREVIEW_WIDTH);
    // The effects of the demo's ring and cap change pixels near the look only.
    int near_look = 0;
    int far_away = 0;
    for (int y = 0; y < PREVIEW_HEIGHT; ++y)
        for (int x = 0; x < PREVIEW_WIDTH; ++x) {
            const uint32_t was = static_cast<uint32_t>(plain.rgb(x, y)[0] << 16 | plain.rgb(x, y)[1] << 8 |
                                                       plain.rgb(x, y)[2]);
            if (effects.near(x, y, was, 8)) continue;
            const bool near = std::abs(x - PREVIEW_FEET_X) <= 80 && y >= PREVIEW_FEET_Y - 120 && y <= PREVIEW_FEET_Y + 20;
            ++(near ? near_look : far_away);
        }
    EXPECT_GT(near_look, 20);
    EXPECT_EQ(far_away, 0);
}

}  // namespace
}  // namespace pq
