// The auto-play field's art, read back as the client reads a map: every
// platform, wall, ladder and rope of the layout has its picture where the
// layout puts it, over a sky rather than the black screen. And the demo's
// ladders as the client climbs them: Up at the foot takes hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../support/map_ground_archive.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/map/map_info.h"
#include "gameplay/physics/foothold_tree.h"
#include "layouts/map_layouts.h"

namespace pq {
namespace {

// A placed picture's box in map coordinates.
struct Box {
    std::string kind;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Box box_of(const std::string& kind, NxNode picture, int x, int y) {
    const int left = x - picture["origin"].x();
    const int top = y - picture["origin"].y();
    const NxBitmap bitmap = picture.get_bitmap();
    return {kind, left, top, left + static_cast<int>(bitmap.width()), top + static_cast<int>(bitmap.height())};
}

class DemoAutoPlayField : public ::testing::Test {
protected:
    void SetUp() override {
        demo::DemoArchiveSet set;
        demo::add_autoplay_field(set);
        demo::add_autoplay_field_art(set);
        map_ = archives_.open(set.archive("Map.nx"), "Map.nx");
        const NxNode field = map_.resolve("Map/Map1/" + std::to_string(demo::AUTOPLAY_FIELD_MAP) + ".img");
        back_ = field["back"];
        const NxNode layer = field["0"];
        const NxNode tile_set = map_["Tile"][layer["info"]["tS"].to_string() + ".img"];
        for (NxNode tile : layer["tile"]) {
            const std::string kind = tile["u"].to_string();
            tiles_.push_back(box_of(kind, tile_set[kind][std::to_string(tile["no"].to_int32())], tile["x"].to_int32(),
                                    tile["y"].to_int32()));
        }
        for (NxNode obj : layer["obj"]) {
            const NxNode picture = map_["Obj"][obj["oS"].to_string() + ".img"][obj["l0"].to_string()]
                                       [obj["l1"].to_string()][obj["l2"].to_string()]["0"];
            objects_.push_back(box_of(obj["l1"].to_string(), picture, obj["x"].to_int32(), obj["y"].to_int32()));
        }
    }

    // Whether pictures of the kind, side by side, cover x from left to right
    // at the height y.
    static bool covered(const std::vector<Box>& boxes, const std::string& kind, int left, int right, int y) {
        for (int x = left; x < right; ++x) {
            const bool any = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
                return b.kind == kind && b.left <= x && x < b.right && b.top <= y && y < b.bottom;
            });
            if (!any)
                return false;
        }
        return true;
    }

    test::GeneratedArchives archives_;
    NxNode map_;
    NxNode back_;
    std::vector<Box> tiles_;
    std::vector<Box> objects_;
};

TEST_F(DemoAutoPlayField, EveryPlatformWallLadderAndRopeIsDrawnWhereTheLayoutPutsIt) {
    const layouts::MapLayout layout = layouts::autoplay_field();
    for (const layouts::FootholdLine& fh : layout.footholds) {
        SCOPED_TRACE("foothold " + std::to_string(fh.id));
        const int left = std::min(fh.x1, fh.x2);
        const int right = std::max(fh.x1, fh.x2);
        const int top = std::min(fh.y1, fh.y2);
        const int bottom = std::max(fh.y1, fh.y2);
        if (fh.x1 == fh.x2) {
            // A wall: stone on one side of it, or a post on a platform, from
            // its top to its foot.
            const auto drawn = [&](const std::vector<Box>& boxes, const char* kind, int x) {
                for (int y = top; y < bottom; ++y)
                    if (!covered(boxes, kind, x, x + 1, y))
                        return false;
                return true;
            };
            EXPECT_TRUE(drawn(tiles_, "stone", fh.x1 - 1) || drawn(tiles_, "stone", fh.x1) ||
                        drawn(objects_, "post", fh.x1));
        } else if (fh.y1 == fh.y2) {
            // Grass on the line and earth just below it, end to end.
            EXPECT_TRUE(covered(tiles_, "enH0", left, right, fh.y1));
            EXPECT_TRUE(covered(tiles_, fh.y1 >= 0 ? "bsc" : "slab", left, right, fh.y1 + 1));
        } else {
            EXPECT_TRUE(covered(objects_, "slope", left, right, (top + bottom) / 2));
        }
    }
    for (const layouts::LadderLine& ladder : layout.ladders) {
        SCOPED_TRACE("ladder at " + std::to_string(ladder.x));
        const std::string kind = ladder.ladder ? "ladder" : "rope";
        const auto art = std::find_if(objects_.begin(), objects_.end(), [&](const Box& b) {
            return b.kind == kind && b.left < ladder.x && ladder.x < b.right;
        });
        ASSERT_NE(art, objects_.end());
        EXPECT_EQ(art->top, ladder.y1);
        EXPECT_EQ(art->bottom, ladder.y2);
        EXPECT_EQ(art->left + art->right, 2 * ladder.x);
    }
    // The sky stands behind it all: no black screen.
    const std::string sky = back_["0"]["bS"].to_string();
    ASSERT_FALSE(sky.empty());
    EXPECT_GT(map_["Back"][sky + ".img"]["back"][back_["0"]["no"].to_string()].get_bitmap().height(), 0u);
}

// A player standing on the floor at the foot of a ladder reaches it with Up
// alone and does not catch it with Down, through the client's own look-up on
// each generated map: the two demo maps' ladder (their rope hangs above the
// ground and is caught by a jump) and every ladder and rope of the field.
TEST(DemoLadders, UpAtTheFootTakesHoldAndDownDoesNot) {
    demo::DemoArchiveSet set;
    demo::add_demo_maps(set);
    demo::add_autoplay_field(set);
    test::GeneratedArchives archives;
    const NxNode maps = archives.open(set.archive("Map.nx"), "Map.nx");
    struct Field {
        int id;
        bool ropes;
    };
    for (const Field field : {Field{100000000, false}, Field{100000001, false}, Field{demo::AUTOPLAY_FIELD_MAP, true}}) {
        const NxNode map = maps.resolve("Map/Map1/" + std::to_string(field.id) + ".img");
        const FootholdTree tree(map["foothold"]);
        const MapInfo info(map, tree.get_walls(), tree.get_borders());
        size_t checked = 0;
        for (const Ladder& ladder : info.get_ladders()) {
            if (!ladder.is_ladder() && !field.ropes)
                continue;
            SCOPED_TRACE("map " + std::to_string(field.id) + ", x " + std::to_string(ladder.get_x()));
            // The floor it stands on: the first one under a point just above
            // its foot.
            const Point<int16_t> above_foot(ladder.get_x(), static_cast<int16_t>(ladder.get_y2() - 10));
            ASSERT_NE(tree.get_fhid_below(above_foot), 0);
            const Point<int16_t> foot(ladder.get_x(), tree.get_y_below(above_foot));
            EXPECT_EQ(info.find_ladder(foot, true), &ladder) << "floor y " << foot.y() << ", foot y " << ladder.get_y2();
            EXPECT_EQ(info.find_ladder(foot, false), nullptr);
            ++checked;
        }
        EXPECT_GT(checked, 0u) << "map " << field.id;
    }
}

}  // namespace
}  // namespace pq
