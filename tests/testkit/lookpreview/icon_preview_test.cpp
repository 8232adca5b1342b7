// lookpreview --icon writes an item's icon enlarged: the material-skinned
// top shows its cloth colour, the single-image sword its generated icon;
// bad ids and items without an icon are refused.

#include <algorithm>
#include <array>
#include <string>

#include "lookpreview/icon_preview.h"
#include "lookpreview_fixture.h"

namespace pq {
namespace {

using namespace pq::lookpreview;

using Rgb = std::array<int, 3>;

// The colour of icon pixel (x, y): every enlarged pixel of its block has it.
bool icon_pixel(const test::PreviewPng& png, int x, int y, Rgb& colour) {
    const int left = (ICON_BORDER + x) * ICON_ZOOM;
    const int top = (ICON_BORDER + y) * ICON_ZOOM;
    colour = png.rgb(left, top);
    for (int dy = 0; dy < ICON_ZOOM; ++dy) {
        for (int dx = 0; dx < ICON_ZOOM; ++dx) {
            if (png.rgb(left + dx, top + dy) != colour) return false;
        }
    }
    return true;
}

using IconPreview = test::LookPreviewFixture;

TEST_F(IconPreview, EnlargesTheGeneratedIcon) {
    const int side = (32 + 2 * ICON_BORDER) * ICON_ZOOM;

    const test::ToolResult top = run(demo() + " " + out("top.png") + " --icon 1042900");
    ASSERT_EQ(top.status, 0) << top.out;
    EXPECT_NE(top.out.find("generated"), std::string::npos) << top.out;
    const test::PreviewPng cloth = test::load_preview_png(out("top.png"));
    ASSERT_EQ(cloth.width, side);
    ASSERT_EQ(cloth.height, side);
    EXPECT_EQ(cloth.rgb(2, 2), (Rgb{219, 230, 240})) << "background around the icon";
    Rgb chest{};
    ASSERT_TRUE(icon_pixel(cloth, 16, 16, chest));
    EXPECT_GT(chest[1], chest[0] + 20) << "the teal cloth: green over red";
    EXPECT_GT(chest[2], chest[0] + 20) << "blue over red";

    // The sword has no icon of its own: one is made from its upright picture,
    // shrunk to 32 px high and centred.
    const test::ToolResult sword = run(demo() + " " + out("sword.png") + " --icon 1302900");
    ASSERT_EQ(sword.status, 0) << sword.out;
    Rgb blade{};
    ASSERT_TRUE(icon_pixel(test::load_preview_png(out("sword.png")), 16, 10, blade));
    EXPECT_GT(std::min({blade[0], blade[1], blade[2]}), 120) << "light steel";
    EXPECT_LT(std::max({blade[0], blade[1], blade[2]}) - std::min({blade[0], blade[1], blade[2]}), 40);
}

TEST_F(IconPreview, RefusesBadRequests) {
    expect_refusals({
        {demo() + " " + out("a.png") + " --icon abc", 2, "--icon needs an item id, not \"abc\""},
        {demo() + " " + out("a.png") + " --icon", 2, "--icon needs an item id"},
        {demo() + " --icon 1042900", 2, "usage: lookpreview DIR OUT.png --icon ID"},
        {demo() + " " + out("a.png") + " --icon 1999999", 1, "item 1999999 has no icon"},
        {out("nowhere") + " " + out("a.png") + " --icon 1042900", 1, "Character.nx is missing"},
    });
}

}  // namespace
}  // namespace pq
