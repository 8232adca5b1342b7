/*
 * Calls five map object containers with random values for 10,000 steps and checks their layer sets
 * after each one. A step makes up to six calls, updates the containers and then compares the ids
 * in the layers with the objects held. The containers are independent except that drops look up
 * their looters among the characters, so a looter may vanish while a drop still refers to it.
 */
#include "gameplay/mapobjects/map_chars.h"
#include "gameplay/mapobjects/map_doors.h"
#include "gameplay/mapobjects/map_drops.h"
#include "gameplay/mapobjects/map_mists.h"
#include "gameplay/mapobjects/map_reactors.h"

#include "../../support/map_ground_archive.h"

#include <gtest/gtest.h>

#include <random>

namespace pq {
namespace {

using P = Point<int16_t>;

// Every oid of a container stands in exactly one layer set, and every id of
// a set is held.
void expect_layers_sound(const MapObjects& objects, const char* kind, int step) {
    // Together with the lookup, the total shows ids left behind: three objects with one of them
    // still listed in an old layer give four ids.
    size_t ids = 0;
    for (int8_t layer = 0; layer < MapObject::LAYERS; ++layer) {
        for (int32_t oid : objects.layer_ids(layer)) {
            ASSERT_TRUE(objects.contains(oid)) << kind << " step " << step;
            ++ids;
        }
    }
    ASSERT_EQ(ids, objects.size()) << kind << " step " << step;
}

// Handlers call the containers in any order with any values: duplicate oids,
// removals before spawns, unknown modes, looters that leave mid-flight.
TEST(MapObjectsReliability, TenThousandRandomStepsKeepEveryOidInOneLayer) {
    test::GeneratedArchives archives;
    // A wide floor at y 300 and a shorter one at y 100 in layer 3 let objects land on different
    // layers. Random points reach x 3000 either way, so some lie beyond both floors.
    const Physics physics(archives.footholds({{"1", -2000, 300, 2000, 300}, {"2", -500, 100, 500, 100, 0, 0, "3"}}));
    MapChars chars;
    MapDrops drops;
    MapReactors reactors;
    MapDoors doors;
    MapMists mists;
    // The finder borrows a pointer into the character and gives null once the character is gone.
    // It captures chars by reference, which is declared before drops and therefore outlives it.
    drops.set_looter_finder([&](int32_t oid, int8_t) -> const PhysicsObject* {
        const OtherChar* looter = chars.get_char(oid);
        return looter ? &looter->get_physics_object() : nullptr;
    });

    std::mt19937 rng(20261216);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // The range includes negative oids and 0, and is small enough for frequent duplicates.
    auto oid = [&] { return any(-3, 40); };
    auto point = [&] { return P(static_cast<int16_t>(any(-3000, 3000)), static_cast<int16_t>(any(-1000, 1000))); };

    for (int step = 0; step < 10000; ++step) {
        // Zero to six calls come before one update, so spawns and removals of the same oid can
        // wait in one step.
        for (int op = any(0, 6); op > 0; --op) {
            switch (any(0, 13)) {
            case 0: {
                CharSpawn spawn;
                spawn.oid = oid();
                spawn.position = point();
                spawn.mount = any(0, 1) * 1902000;
                for (int i = any(0, 5); i > 0; --i) spawn.pets.push_back({5000000, "p", i, point(), 0, 0});
                chars.send_spawn(std::move(spawn));
                break;
            }
            case 1: chars.remove(oid()); break;
            case 2: chars.send_movement(oid(), {Movement(point().x(), point().y(), 0, 0, 4, 100)}); break;
            case 3: {
                DropSpawn spawn;
                spawn.oid = oid();
                spawn.gold = any(0, 3) != 0;
                // Gold amounts may be 0 or negative; about one drop in four is an item instead.
                spawn.id = spawn.gold ? any(-10, 5000) : 2000999;
                spawn.start = point();
                spawn.dest = point();
                spawn.mode = static_cast<int8_t>(any(-2, 6));
                spawn.pickup_type = static_cast<int8_t>(any(0, 3));
                spawn.player_drop = any(0, 1) != 0;
                drops.send_spawn(std::move(spawn));
                break;
            }
            case 4:
                drops.remove_drop(oid(), static_cast<int8_t>(any(-2, 6)), {oid(), static_cast<int8_t>(any(-1, 3))});
                break;
            case 5: drops.find_loot_in_range(point()); break;
            case 6: drops.collect_gold(oid(), any(-1, 5)); break;
            case 7: reactors.send_spawn({oid(), any(2000000, 2000002), static_cast<int8_t>(any(-1, 4)), point()}); break;
            case 8: reactors.trigger(oid(), static_cast<int8_t>(any(-128, 127))); break;
            case 9: reactors.remove(oid(), 0, point()); break;
            case 10: doors.send_spawn({oid(), oid(), point(), any(0, 1) != 0}); break;
            case 11: doors.remove_door(oid()); break;
            case 12: mists.send_spawn({oid(), oid(), point(), point(), any(-1, 3000000), 1, 0}); break;
            default: mists.remove_mist(oid()); break;
            }
        }
        // One chance in 2001 per step clears the containers about five times in a run, long enough
        // apart for them to fill up again.
        if (any(0, 2000) == 0) {
            chars.clear();
            drops.clear();
        }
        reactors.update(physics);
        // Characters are stepped before the drops, which can ask for a looter's physics object.
        chars.update(physics);
        drops.update(physics);
        doors.update(physics);
        mists.update(physics);
        // The answer is not checked; the call runs the cursor lookup with a random view offset,
        // and it must leave the layers intact.
        chars.send_cursor(false, point(), point());
        expect_layers_sound(chars.get_chars(), "characters", step);
        expect_layers_sound(drops.get_drops(), "drops", step);
        expect_layers_sound(reactors.get_reactors(), "reactors", step);
        expect_layers_sound(doors.get_doors(), "doors", step);
        expect_layers_sound(mists.get_mists(), "mists", step);
        // A failed ASSERT in the helper only leaves the helper, so the loop has to stop itself
        // here; otherwise one broken step would repeat its failure in the following ones.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace pq
