// Window art of the demo that carries its own words, read at the places the
// client uses: the options dialog's tick boxes stand where the dialog draws
// its ticks, each with its name beside it, and every tab of the guild window,
// in a guild or not, shows its name in both its looks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../support/map_ground_archive.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "ui/windows/system/ui_option_menu.h"

namespace pq::demo {
// The guild window's contributor, listed in the registry only.
void add_guild_window(DemoArchiveSet& set);
}  // namespace pq::demo

namespace pq {
namespace {

// The colour of a pixel of a decoded bitmap as 0xRRGGBB, or -1 where it is
// transparent or outside.
int64_t colour_at(const NxBitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= static_cast<int>(bitmap.width()) || y >= static_cast<int>(bitmap.height()))
        return -1;
    const uint8_t* p = bitmap.data() + (static_cast<size_t>(y) * bitmap.width() + static_cast<size_t>(x)) * 4;
    if (p[3] == 0)
        return -1;
    return (int64_t{p[2]} << 16) | (int64_t{p[1]} << 8) | p[0];
}

// Pixels of the box whose colour is far from the given one on every side: a
// dark stroke on a light fill counts, the fill and its blending do not.
size_t dark_pixels(const NxBitmap& bitmap, int left, int top, int width, int height) {
    size_t count = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const int64_t c = colour_at(bitmap, x, y);
            if (c >= 0 && ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60)
                ++count;
        }
    }
    return count;
}

class DemoWindowArt : public ::testing::Test {
protected:
    NxNode open_ui(void (*contributor)(demo::DemoArchiveSet&)) {
        demo::DemoArchiveSet set;
        contributor(set);
        return archives_.open(set.archive("UI.nx"), "UI.nx");
    }

    test::GeneratedArchives archives_;
};

TEST_F(DemoWindowArt, EveryTickBoxOfTheOptionsStandsWhereItsTickGoesWithItsName) {
    const NxNode dialog = open_ui(demo::add_hud_menus)["UIWindow2.img"]["OptionMenu"];
    const NxNode back = dialog["backgrnd"];
    ASSERT_EQ(back.data_type(), NxNode::BITMAP);
    ASSERT_EQ(back["origin"].x(), 0);
    ASSERT_EQ(back["origin"].y(), 0);
    const NxBitmap bitmap = back.get_bitmap();
    const NxBitmap tick = dialog["check"].get_bitmap();
    ASSERT_GT(tick.width(), 0u);
    for (const Point<int16_t> corner : UIOptionMenu::BOX_CORNERS) {
        SCOPED_TRACE("box at " + std::to_string(corner.x()) + "," + std::to_string(corner.y()));
        const int x = corner.x();
        const int y = corner.y();
        const auto w = static_cast<int>(tick.width());
        const auto h = static_cast<int>(tick.height());
        // A frame round a light square of the tick's size.
        EXPECT_EQ(dark_pixels(bitmap, x, y, w, 1), static_cast<size_t>(w));
        EXPECT_EQ(dark_pixels(bitmap, x, y + h - 1, w, 1), static_cast<size_t>(w));
        EXPECT_EQ(dark_pixels(bitmap, x + 1, y + 1, w - 2, h - 2), 0u);
        // Its name in the row on its right.
        EXPECT_GE(dark_pixels(bitmap, x + w + 2, y, 30, h), 15u);
    }
}

TEST_F(DemoWindowArt, EveryGuildTabShowsItsNameInBothLooks) {
    const NxNode team = open_ui(demo::add_guild_window)["UIWindow2.img"]["QuillTeam"];
    struct Tabs {
        const char* node;
        int count;
    };
    for (const Tabs tabs : {Tabs{"Tab", 4}, Tabs{"TabNone", 2}}) {
        for (int i = 0; i < tabs.count; ++i) {
            for (const char* look : {"disabled", "enabled"}) {
                SCOPED_TRACE(std::string(tabs.node) + "/" + look + "/" + std::to_string(i));
                const NxNode picture = team[tabs.node][look][std::to_string(i)];
                ASSERT_EQ(picture.data_type(), NxNode::BITMAP);
                const NxBitmap bitmap = picture.get_bitmap();
                const auto w = static_cast<int>(bitmap.width());
                const auto h = static_cast<int>(bitmap.height());
                EXPECT_GE(dark_pixels(bitmap, 0, 0, w, h), 20u);
                // Inside the tab, clear of its edges.
                EXPECT_EQ(dark_pixels(bitmap, 0, 0, w, 2) + dark_pixels(bitmap, 0, h - 2, w, 2), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace pq
