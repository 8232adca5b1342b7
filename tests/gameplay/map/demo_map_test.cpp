/*
 * Checks that the generated demo maps can be played: the spawn point has ground under it, portals
 * lead to portals that exist, and ladders, seats, music and portal art are in place. The archives
 * are written to a temporary directory and opened once for the suite, and the tests only read from
 * them. Each test builds the physics, portal or map info objects it needs from a map's node, so no
 * game state passes between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/nx/nx_file.h"
#include "demodata/demo_archive_set.h"
#include "demodata/demo_contributors.h"
#include "gameplay/map/map_info.h"
#include "gameplay/map/map_portals.h"
#include "gameplay/physics/physics.h"

#include "../../support/nx_temp_dir.h"

namespace pq {
namespace {

// The demo maps' archives, generated once for the whole program.
class DemoMapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new test::NxTempDir();
        demo::DemoArchiveSet set;
        demo::add_demo_maps(set);
        set.save(dir_->path());
        map_ = new NxFile(dir_->file("Map.nx"));
        sound_ = new NxFile(dir_->file("Sound.nx"));
    }

    static void TearDownTestSuite() {
        // The archives are closed before the directory that holds them is deleted, the reverse of
        // the order in which they were created.
        delete sound_;
        delete map_;
        delete dir_;
    }

    // Works only for ids stored under "Map1". Portal targets are looked up through it as well, so
    // a demo portal leading to another group would find no node.
    static NxNode map_node(int32_t id) { return map_->root()["Map"]["Map1"][std::to_string(id) + ".img"]; }

    static test::NxTempDir* dir_;
    static NxFile* map_;
    static NxFile* sound_;
};

test::NxTempDir* DemoMapTest::dir_ = nullptr;
NxFile* DemoMapTest::map_ = nullptr;
NxFile* DemoMapTest::sound_ = nullptr;

TEST_F(DemoMapTest, SpawnPortalStandsOverTheFloor) {
    for (int32_t id : {100000000, 100000001}) {
        const NxNode map = map_node(id);
        ASSERT_TRUE(map.exists()) << id;
        const Physics physics(map["foothold"]);
        const MapPortals portals(map["portal"], id);

        // y grows downwards, so -1 is just above the floor at 0. The point comes from portal 0,
        // moved down to the ground below it.
        const Point<int16_t> spawn = physics.get_y_below(portals.get_portal_by_id(0));
        const uint16_t floor = physics.get_fht().get_fhid_below(spawn);
        // Foothold id 0 means there is no ground, and the landing check further down would mean
        // nothing without a real one.
        ASSERT_NE(floor, 0) << id;
        EXPECT_EQ(spawn.y(), -1) << id;  // one pixel above the ground floor at y 0

        // A character dropped there lands on that floor and stays.
        PhysicsObject p(spawn);
        for (int i = 0; i < 50; ++i) {
            physics.move_object(p);
        }
        EXPECT_TRUE(p.on_ground) << id;
        EXPECT_EQ(p.fhid, floor) << id;
        EXPECT_DOUBLE_EQ(p.y, 0.0) << id;
    }
}

TEST_F(DemoMapTest, PortalsLeadWhereTheySay) {
    for (int32_t id : {100000000, 100000001}) {
        const MapPortals portals(map_node(id)["portal"], id);
        int exits = 0;
        int hidden = 0;
        for (const auto& [portal_id, portal] : portals.get_portals()) {
            const WarpInfo& warp = portal.get_warp_info();
            // Hidden portals are counted before the validity check, so one without a target still
            // counts.
            if (portal.get_type() == 10) {
                ++hidden;
            }
            if (!warp.valid) {
                continue;
            }
            // The named portal exists on the target map.
            const MapPortals target(map_node(warp.mapid)["portal"], warp.mapid);
            // The position (0, 0) is taken as the answer for an unknown name, so a demo portal
            // placed exactly at the origin would fail here too.
            EXPECT_NE(target.get_portal_by_name(warp.toname), Point<int16_t>(0, 0))
                << id << " " << warp.name << " -> " << warp.mapid << " " << warp.toname;
            // Only visible portals to the other map count as exits. Warps within the map have
            // their target checked above but do not add to the count.
            if (!warp.intramap && portal.get_type() == 2) {
                ++exits;
            }
        }
        EXPECT_EQ(exits, 1) << id;
        EXPECT_EQ(hidden, 1) << id;
    }
}

TEST_F(DemoMapTest, InfoLaddersSeatsAndMusic) {
    const NxNode map = map_node(100000000);
    const Physics physics(map["foothold"]);
    const MapInfo info(map, physics.get_fht().get_walls(), physics.get_fht().get_borders());
    EXPECT_LT(info.get_walls().first, info.get_walls().second);
    // The music path is resolved from the root of Sound.nx and has to end at real audio data, not
    // merely at an existing node.
    EXPECT_EQ(sound_->root().resolve(info.get_bgm()).data_type(), NxNode::AUDIO) << info.get_bgm();
    EXPECT_EQ(info.get_seats().size(), 2u);

    // A ladder and a rope up to the platform, which lies less than 600 px
    // over the ground, so one can jump back down.
    ASSERT_EQ(info.get_ladders().size(), 2u);
    const Ladder* ladder = info.find_ladder({700, -5}, true);
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(ladder->is_ladder());
    // Looking down from one pixel above the ladder's top finds the platform itself instead of the
    // ground far below.
    const uint16_t platform = physics.get_fht().get_fhid_below(ladder->get_x(), ladder->get_y1() - 1);
    ASSERT_NE(platform, 0);
    PhysicsObject p(Point<int16_t>(ladder->get_x(), ladder->get_y1()));
    p.fhid = platform;
    // The flag must be set before update_fh(), which is expected to fill in can_jump_down from the
    // ground beneath the platform.
    p.set_flag(PhysicsObject::CHECK_BELOW);
    physics.get_fht().update_fh(p);
    EXPECT_TRUE(p.on_ground);
    EXPECT_TRUE(p.can_jump_down);

    // The portal art: visible and hidden portal animations with frames.
    const NxNode game = map_->root()["MapHelper.img"]["portal"]["game"];
    EXPECT_EQ(game["pv"]["0"].data_type(), NxNode::BITMAP);
    EXPECT_EQ(game["ph"]["default"]["portalContinue"]["0"].data_type(), NxNode::BITMAP);
}

}  // namespace
}  // namespace pq
