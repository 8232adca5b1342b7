// lookpreview draws a look from the demo archives with the real renderer:
// the body's colour shows at the navel and the face's eyebrow at the brow,
// mirrored with --flip; bad arguments and a missing folder are refused.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/nx_temp_dir.h"
#include "../nx_tool_run.h"
#include "character/look/body_draw_info.h"
#include "data/nx/nx_files.h"
#include "demodata/content/character_palette.h"
#include "demodata/demo_contributors.h"
#include "lookpreview/look_preview.h"

namespace pq {
namespace {

using namespace pq::lookpreview;

std::string lookpreview() {
    return std::string(PQ_BINARY_DIR) + "/testkit/lookpreview/lookpreview";
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // True when the pixel at (x, y) or one of its neighbours has the colour
    // (0xRRGGBB) within the tolerance on every channel.
    bool shows(int x, int y, uint32_t colour, int tolerance = 12) const {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx;
                const int py = y + dy;
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                const uint8_t* p = &rgba[static_cast<size_t>((py * width + px) * 4)];
                const int want[3] = {static_cast<int>(colour >> 16 & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                                     static_cast<int>(colour & 0xFF)};
                if (std::abs(p[0] - want[0]) <= tolerance && std::abs(p[1] - want[1]) <= tolerance &&
                    std::abs(p[2] - want[2]) <= tolerance) {
                    return true;
                }
            }
        }
        return false;
    }
};

Image load_png(const std::string& path) {
    Image image;
    int channels = 0;
    if (stbi_uc* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4)) {
        image.rgba.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
        stbi_image_free(data);
    }
    return image;
}

class LookPreview : public ::testing::Test {
protected:
    // The demo set is written once for the program (it takes a few seconds).
    static void SetUpTestSuite() {
        folder_ = new test::NxTempDir();
        demo::demo_write_archives(folder_->path() / "demo");
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void TearDown() override { nx_character = NxNode(); }

    static std::string demo() { return (folder_->path() / "demo").string(); }
    static std::string out(const std::string& name) { return folder_->file(name); }

    static test::NxTempDir* folder_;
};

test::NxTempDir* LookPreview::folder_ = nullptr;

TEST_F(LookPreview, HairAndFaceSitOnTheHead) {
    const std::string look = " --skin 2 --face 21000 --hair 31043 --stance walk1 --frame 1";
    const test::ToolResult plain = test::run_tool(lookpreview() + " " + demo() + " " + out("look.png") + look);
    ASSERT_EQ(plain.status, 0) << plain.out;
    const test::ToolResult flipped =
        test::run_tool(lookpreview() + " " + demo() + " " + out("flip.png") + look + " --flip");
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
        const Image image = load_png(out(c.file));
        ASSERT_EQ(image.width, PREVIEW_WIDTH);
        ASSERT_EQ(image.height, PREVIEW_HEIGHT);
        EXPECT_TRUE(image.shows(PREVIEW_FEET_X + c.mirror * navel.x(), PREVIEW_FEET_Y + navel.y(), demo::skin_tones[2]));
        EXPECT_TRUE(image.shows(PREVIEW_FEET_X + c.mirror * brow.x(), PREVIEW_FEET_Y + brow.y(), demo::eyebrow_colour));
        // Nothing of the look far above the head: the background.
        EXPECT_TRUE(image.shows(PREVIEW_FEET_X, 10, 0xDBE5EF, 3));
    }
}

TEST_F(LookPreview, RefusesBadArgumentsAndMissingArchives) {
    struct Case { std::string arguments; int status; const char* message; };
    const Case cases[] = {
        {demo() + " " + out("a.png") + " --stance Stand1", 2, "unknown stance \"Stand1\""},
        {demo() + " " + out("a.png") + " --expression grin", 2, "unknown expression \"grin\""},
        {demo() + " " + out("a.png") + " --frame 256", 2, "--frame needs a number from 0 to 255"},
        {demo() + " " + out("a.png") + " --skin two", 2, "--skin needs a number"},
        {demo(), 2, "usage: lookpreview"},
        {out("nowhere") + " " + out("a.png"), 1, "Character.nx is missing"},
    };
    for (const auto& c : cases) {
        const test::ToolResult result = test::run_tool(lookpreview() + " " + c.arguments);
        EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.out;
        EXPECT_NE(result.out.find(c.message), std::string::npos) << result.out;
    }
    EXPECT_FALSE(std::filesystem::exists(out("a.png")));
}

}  // namespace
}  // namespace pq
