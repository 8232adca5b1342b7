// lookpreview draws a look from the demo archives with the real renderer:
// the body's colour shows at the navel and the face's eyebrow at the brow,
// mirrored with --flip; bad arguments and a missing folder are refused.

#include <string>

#include "character/look/body_draw_info.h"
#include "data/nx/nx_files.h"
#include "demodata/content/character_palette.h"
#include "lookpreview/look_preview.h"
#include "lookpreview_fixture.h"

namespace pq {
namespace {

using namespace pq::lookpreview;

// True when the pixel at (x, y) or one of its neighbours has the colour
// (0xRRGGBB) within the tolerance on every channel.
bool shows(const test::PreviewPng& image, int x, int y, uint32_t colour, int tolerance = 12) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            if (image.near(px, py, colour, tolerance)) return true;
        }
    }
    return false;
}

class LookPreview : public test::LookPreviewFixture {
protected:
    void TearDown() override { nx_character = NxNode(); }
};

TEST_F(LookPreview, HairAndFaceSitOnTheHead) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    const std::string look = " --skin 2 --face 21000 --hair 31043 --stance walk1 --frame 1";
    const test::ToolResult plain = run(demo() + " " + out("look.png") + look);
    ASSERT_EQ(plain.status, 0) << plain.out;
    const test::ToolResult flipped =
        run(demo() + " " + out("flip.png") + look + " --flip");
    ASSERT_EQ(flipped.status, 0) << flipped.out;

    nx_character = nx_add_file(demo() + "/Character.nx");
    BodyDrawInfo info;
    info.init();
    const Point<int16_t> navel = info.get_body_position(Stance::WALK1, 1);
    const Point<int16_t> brow = info.get_face_position(Stance::WALK1, 1);
    ASSERT_NE(navel, brow);

    struct Case { const char* file; int mirror; };
    for (const Case c : {Case{"look.png", 1}, Case{"flip.png", -1}}) {
        SCOPED_TRACE(c.file);
        const test::PreviewPng image = test::load_preview_png(out(c.file));
        ASSERT_EQ(image.width, PREVIEW_WIDTH);
        ASSERT_EQ(image.height, PREVIEW_HEIGHT);
        EXPECT_TRUE(shows(image, PREVIEW_FEET_X + c.mirror * navel.x(), PREVIEW_FEET_Y + navel.y(), demo::skin_tones[2]));
        EXPECT_TRUE(shows(image, PREVIEW_FEET_X + c.mirror * brow.x(), PREVIEW_FEET_Y + brow.y(), demo::eyebrow_colour));
        // Nothing of the look far above the head: the background.
        EXPECT_TRUE(shows(image, PREVIEW_FEET_X, 10, 0xDBE5EF, 3));
    }
}

TEST_F(LookPreview, RefusesBadArgumentsAndMissingArchives) {
    expect_refusals({
        {demo() + " " + out("a.png") + " --stance Stand1", 2, "unknown stance \"Stand1\""},
        {demo() + " " + out("a.png") + " --expression grin", 2, "unknown expression \"grin\""},
        {demo() + " " + out("a.png") + " --frame 256", 2, "--frame needs a number from 0 to 255"},
        {demo() + " " + out("a.png") + " --skin two", 2, "--skin needs a number"},
        {demo(), 2, "usage: lookpreview"},
        {out("nowhere") + " " + out("a.png"), 1, "Character.nx is missing"},
    });
}

}  // namespace
}  // namespace pq
