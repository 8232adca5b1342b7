/*
 * Checks what the map's object containers do with spawn records and removals that arrive between
 * updates. send_spawn only queues a record, and the next update turns it into an object; a removal
 * acts at once. When the oid already has an object, a new record shows that object again and does
 * not replace or move it. The tests therefore depend on the order of calls before update_all,
 * which runs one step of all five containers.
 */
#include "gameplay/mapobjects/door.h"
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_doors.h"
#include "gameplay/mapobjects/map_drops.h"
#include "gameplay/mapobjects/map_mists.h"
#include "gameplay/mapobjects/map_reactors.h"

#include "character/other_char.h"
#include "data/nx/nx_files.h"

#include "../../support/map_ground_archive.h"

#include <gtest/gtest.h>

namespace pq {
namespace {

using P = Point<int16_t>;

// One container of each kind over a floor at y = 300; no art is needed.
class SpawnQueues : public ::testing::Test {
protected:
    void SetUp() override { physics = Physics(archives.footholds({{"1", -1000, 300, 1000, 300}})); }
    void update_all() {
        doors.update(physics);
        mists.update(physics);
        drops.update(physics);
        reactors.update(physics);
        chars.update(physics);
    }

    test::GeneratedArchives archives;
    Physics physics;
    MapDoors doors;
    MapMists mists;
    MapDrops drops;
    MapReactors reactors;
    MapChars chars;
};

// Start and destination are equal, so the x a test reads back tells which record built the drop.
DropSpawn gold(int32_t oid, P at) {
    DropSpawn spawn;
    spawn.oid = oid;
    spawn.id = 10;
    spawn.gold = true;
    spawn.start = at;
    spawn.dest = at;
    spawn.mode = DropSpawn::LYING;
    return spawn;
}

CharSpawn character(int32_t oid, const std::string& name) {
    CharSpawn spawn;
    spawn.oid = oid;
    spawn.name = name;
    spawn.position = P(10, 300);
    return spawn;
}

TEST_F(SpawnQueues, ASpawnAndARemoveInOneStep) {
    // The handlers of one step: the remove finds nothing yet.
    doors.send_spawn({1, 1, P(0, 0), false});
    doors.remove_door(1);
    mists.send_spawn({2, 9, P(0, 0), P(10, 10), 0, 1, 0});
    mists.remove_mist(2);
    drops.send_spawn(gold(3, P(0, 300)));
    drops.remove_drop(3, Drop::EXPIRE_HIDE);
    reactors.send_spawn({4, 2000000, 0, P(0, 0)});
    reactors.remove(4, 0, P(0, 0));
    chars.send_spawn(character(5, "Wren"));
    chars.remove(5);
    // Sizes are unsigned, so the sum is zero only when every container is empty.
    EXPECT_EQ(doors.get_doors().size() + mists.get_mists().size() + drops.get_drops().size() +
                  reactors.get_reactors().size() + chars.get_chars().size(),
              0u);
    update_all();
    // Doors, mists and reactors are built; a character that left, or a drop
    // taken, before it was built never is.
    for (const MapObjects* objects : {&doors.get_doors(), &mists.get_mists(), &reactors.get_reactors()}) {
        // The fatal check also guards the next line, since begin() of an empty container must not
        // be dereferenced.
        ASSERT_EQ(objects->size(), 1u);
        EXPECT_TRUE(objects->begin()->second->is_active());
    }
    EXPECT_EQ(drops.get_drops().size(), 0u);
    EXPECT_EQ(chars.get_chars().size(), 0u);

    // A record that comes after the removal builds it.
    drops.remove_drop(3, Drop::EXPIRE_HIDE);
    drops.send_spawn(gold(3, P(0, 300)));
    chars.remove(5);
    chars.send_spawn(character(5, "Wren"));
    update_all();
    EXPECT_EQ(drops.get_drops().size(), 1u);
    EXPECT_EQ(chars.get_chars().size(), 1u);
}

TEST_F(SpawnQueues, TwoRecordsWithOneOid) {
    doors.send_spawn({1, 1, P(0, 0), false});
    doors.send_spawn({1, 1, P(50, 0), true});
    drops.send_spawn(gold(3, P(0, 300)));
    drops.send_spawn(gold(3, P(90, 300)));
    chars.send_spawn(character(5, "Wren"));
    chars.send_spawn(character(5, "Other"));
    update_all();
    const auto* door = static_cast<const Door*>(doors.get_doors().get(1));
    // The first record wins in each container: the door keeps (0, 0) and not (50, 0), and the drop
    // keeps x 0 and not 90.
    EXPECT_EQ(door->get_position(), P(0, 0));
    EXPECT_FALSE(door->is_town());
    EXPECT_EQ(drops.get_drops().get(3)->get_position().x(), 0);
    EXPECT_EQ(chars.get_char(5)->get_name(), "Wren") << "the second character record is dropped";

    // A hidden object is shown again by a second record.
    drops.remove_drop(3, Drop::EXPIRE_HIDE);
    // No update runs in between: this kind of removal hides the drop immediately and leaves it in
    // the container.
    EXPECT_FALSE(drops.get_drops().get(3)->is_active());
    drops.send_spawn(gold(3, P(90, 300)));
    update_all();
    EXPECT_TRUE(drops.get_drops().get(3)->is_active());
    // Showing it again takes nothing from the new record's position, so x is still 0.
    EXPECT_EQ(drops.get_drops().get(3)->get_position().x(), 0);
}

TEST_F(SpawnQueues, ADoorRespawnedElsewhereStaysAtItsFirstPoint) {
    doors.send_spawn({1, 1, P(100, 200), false});
    update_all();
    doors.remove_door(1);
    EXPECT_FALSE(doors.get_doors().get(1)->is_active());
    doors.send_spawn({1, 1, P(700, 20), false});
    update_all();
    EXPECT_TRUE(doors.get_doors().get(1)->is_active());
    // Only visibility comes back; the point (700, 20) of the second record is ignored.
    EXPECT_EQ(doors.get_doors().get(1)->get_position(), P(100, 200));
}

TEST_F(SpawnQueues, FivePetsSetThreeAndMountZeroSetsNone) {
    CharSpawn five = character(5, "Wren");
    // The item ids run from 5000000 to 5000004. Slots 0 to 2 take the first three in order, and
    // the last two records must do no harm.
    for (int32_t i = 0; i < 5; ++i) {
        five.pets.push_back({5000000 + i, "pet" + std::to_string(i), 100 + i, P(10, 300), 0, 0});
    }
    chars.send_spawn(std::move(five));
    CharSpawn mounted = character(6, "Rider");
    mounted.mount = 1902000;
    chars.send_spawn(std::move(mounted));
    CharSpawn guild = character(7, "Guildie");
    guild.guild_name = "Oaks";
    guild.mark = 3;
    chars.send_spawn(std::move(guild));
    update_all();
    // Characters exist only after the update, so the pointer is fetched here and not right after
    // send_spawn.
    const OtherChar* wren = chars.get_char(5);
    for (uint8_t slot = 0; slot < 3; ++slot) EXPECT_EQ(wren->get_pet(slot).get_item_id(), 5000000 + slot);
    // This record never set a mount, so the id stays 0 while the rider's is taken over.
    EXPECT_EQ(wren->get_mount_id(), 0);
    EXPECT_EQ(chars.get_char(6)->get_mount_id(), 1902000);
    EXPECT_TRUE(chars.get_char(7)->get_guild_tag().has_guild());
    // The record's single mark value ends up as the third element of the tag's mark.
    EXPECT_EQ(chars.get_char(7)->get_guild_tag().get_mark()[2], 3);
    EXPECT_FALSE(wren->get_guild_tag().has_guild());
}

TEST_F(SpawnQueues, ReactorsStandOnTheFloorBelowTheirPoint) {
    reactors.send_spawn({4, 2000000, 0, P(100, 120)});
    update_all();
    const P below = physics.get_y_below(P(100, 120));
    EXPECT_EQ(below.x(), 100);
    // The expected point comes from the same physics object, so this bound makes sure it really is
    // near the floor; a lookup that handed back y 120 would otherwise pass the comparison below.
    EXPECT_GE(below.y(), 290) << "on the floor at 300, not at the spawn point";
    EXPECT_EQ(reactors.get_reactors().get(4)->get_position(), below);
}

TEST_F(SpawnQueues, ClearDropsQueuedRecords) {
    doors.send_spawn({1, 1, P(0, 0), false});
    mists.send_spawn({2, 9, P(0, 0), P(10, 10), 0, 1, 0});
    drops.send_spawn(gold(3, P(0, 300)));
    reactors.send_spawn({4, 2000000, 0, P(0, 0)});
    chars.send_spawn(character(5, "Wren"));
    doors.clear();
    mists.clear();
    drops.clear();
    reactors.clear();
    chars.clear();
    // The update comes after the clears because a record left in a queue would only show up once
    // it is built.
    update_all();
    EXPECT_EQ(doors.get_doors().size() + mists.get_mists().size() + drops.get_drops().size() +
                  reactors.get_reactors().size() + chars.get_chars().size(),
              0u);
}

}  // namespace
}  // namespace pq
