// lookpreview draws a dressed look through the composed look: the top's
// colour shows at the navel, the cap above the brow, the alert stance runs,
// and a look of unknown ids leaves the frame empty.

#include <string>

#include "character/look/body_draw_info.h"
#include "data/nx/nx_files.h"
#include "lookpreview/look_preview.h"
#include "lookpreview_fixture.h"

namespace pq {
namespace {

using namespace pq::lookpreview;

// Colours are 0xRRGGBB, the form near() takes: 0x3A62B8 is red 58, green 98, blue 184.
constexpr uint32_t TOP_BLUE = 0x3A62B8;  // the demo top 1040002
constexpr uint32_t CAP_TEAL = 0x2E7A78;  // the demo cap 1002000

class LookPreviewEquipment : public test::LookPreviewFixture {
protected:
    // nx_character is a global that outlives a test, so it is emptied here to keep one test's
    // Character.nx from reaching the next.
    void TearDown() override { nx_character = NxNode(); }

    static test::ToolResult preview(const std::string& file, const std::string& arguments) {
        return run(demo() + " " + out(file) + " " + arguments);
    }
};

TEST_F(LookPreviewEquipment, TopAtTheNavelAndCapAboveTheBrow) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    const std::string look = "--skin 1 --face 20000 --hair 30030 --equip 1040002,1060002,1072001,1002000,1302000";
    // Two poses, so that the clothes are shown to follow the body's joints from frame to frame.
    for (const std::string& frame : {std::string("--stance walk1 --frame 2"), std::string("--stance stand1")}) {
        SCOPED_TRACE(frame);
        const test::ToolResult result = preview("dressed.png", look + " " + frame);
        ASSERT_EQ(result.status, 0) << result.out;

        // The expected joints are read from the demo's own Character.nx instead of being written
        // down as pixels. It has to be assigned before init(), which builds the positions from it.
        nx_character = nx_add_file((folder_->path() / "demo" / "Character.nx").string());
        BodyDrawInfo info;
        info.init();
        const Stance stance = frame.find("walk1") != std::string::npos ? Stance::WALK1 : Stance::STAND1;
        // Must match the arguments above: walk1 is drawn with --frame 2, while stand1 names no
        // frame and is compared with frame 0.
        const uint8_t f = stance == Stance::WALK1 ? 2 : 0;
        const Point<int16_t> navel = info.get_body_position(stance, f);
        const Point<int16_t> brow = info.get_face_position(stance, f);

        const test::PreviewPng image = test::load_preview_png(out("dressed.png"));
        ASSERT_EQ(image.width, PREVIEW_WIDTH);
        EXPECT_TRUE(image.near(PREVIEW_FEET_X + navel.x(), PREVIEW_FEET_Y + navel.y(), TOP_BLUE));
        // Joints are offsets from the feet and y grows downwards, so this probes 2 px right of the
        // brow and 6 px above it.
        EXPECT_TRUE(image.near(PREVIEW_FEET_X + brow.x() + 2, PREVIEW_FEET_Y + brow.y() - 6, CAP_TEAL));
    }

    // The alert stance runs and the sheet holds every stance.
    ASSERT_EQ(preview("alert.png", look + " --stance stand1 --alert").status, 0);
    const test::ToolResult sheet = preview("sheet.png", look + " --sheet");
    ASSERT_EQ(sheet.status, 0) << sheet.out;
    EXPECT_GT(test::load_preview_png(out("sheet.png")).width, PREVIEW_WIDTH);
}

TEST_F(LookPreviewEquipment, UnknownIdsDrawNothing) {
    if (!can_draw())
        GTEST_SKIP() << "no X display";
    const test::ToolResult result = preview("empty.png", "--skin 77 --face 29999 --hair 39999 --equip 1049999");
    // Unknown but well-formed ids are no error: the tool still succeeds and writes a picture.
    ASSERT_EQ(result.status, 0) << result.out;
    const test::PreviewPng image = test::load_preview_png(out("empty.png"));
    ASSERT_EQ(image.width, PREVIEW_WIDTH);
    for (int y = 0; y < image.height; ++y) {
        // ASSERT ends the test at the first differing pixel, so a drawn look gives one message and
        // not one per pixel.
        for (int x = 0; x < image.width; ++x) ASSERT_TRUE(image.near(x, y, test::PREVIEW_BACKGROUND, 3)) << x << ", " << y;
    }
}

TEST_F(LookPreviewEquipment, RefusesBadItemLists) {
    // An empty entry in the middle, a word, a negative number and a trailing comma. Status 2 is
    // expected with or without a display, hence no can_draw() check.
    for (const char* list : {"1040002,,1002000", "1040002,cap", "-5", "1040002,"}) {
        const test::ToolResult result = preview("bad.png", std::string("--equip ") + list);
        EXPECT_EQ(result.status, 2) << list;
        EXPECT_NE(result.out.find("--equip needs item ids"), std::string::npos) << result.out;
    }
}

}  // namespace
}  // namespace pq
