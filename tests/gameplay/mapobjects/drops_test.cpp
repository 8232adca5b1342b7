/*
 * Follows item and gold drops in MapDrops from the queued spawn record to their removal.
 * send_spawn just queues a record; the next step builds the drop and already moves it once, so the
 * tests step before they look a drop up by its oid. The search for loot has a memory of its own:
 * after a hit it pauses, and it skips drops asked for shortly before, until clear resets both. The
 * ground comes from the fixture's physics, the art and item data from the shared nx_item.
 */
#include "gameplay/mapobjects/gold_drop.h"
#include "gameplay/mapobjects/item_drop.h"
#include "gameplay/mapobjects/map_drops.h"

#include "data/nx/nx_files.h"

#include "../../support/map_ground_archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Item ids of this program's Item.nx: one with data, one without.
constexpr int32_t TONIC = 2000100;
constexpr int32_t NO_SUCH_ITEM = 2000999;

// A floor at y = 220 across the map, an Item.nx with the tonic and the four
// gold animations (2 to 4 frames each); the archive roots are reset after.
class Drops : public ::testing::Test {
protected:
    static constexpr int16_t FLOOR = 220;

    void SetUp() override {
        physics = Physics(archives.footholds({{"1", -3000, FLOOR, 3000, FLOOR}}));
        NxWriter item;
        item.root()["Consume"]["0200.img"]["02000100"]["info"]["iconRaw"] = NxPixels::pattern(24, 24, 3);
        for (int kind = 0; kind < 4; ++kind) {
            NxWriter::Node& raw = item.root()["Special"]["0900.img"]["0900000" + std::to_string(kind)]["iconRaw"];
            // 2 + kind % 3 gives 2, 3, 4 and 2 frames for the kinds 0 to 3.
            for (int frame = 0; frame < 2 + kind % 3; ++frame) {
                raw[std::to_string(frame)] = NxPixels::solid(8, 8, 0, static_cast<uint8_t>(40 * kind), 200);
                raw[std::to_string(frame)]["delay"] = 100;
            }
        }
        // Set before init, so that the gold animations can be found in it.
        nx_item = archives.open(item, "Item.nx");
        drops.init();
    }
    // nx_item outlives the fixture, so it is emptied here, before the archives member it was
    // opened from is destroyed.
    void TearDown() override { nx_item = NxNode(); }

    // id is an item id, but for gold it carries the amount.
    static DropSpawn spawn(int32_t oid, P start, P dest, int8_t mode = DropSpawn::FALL, bool gold = false,
                           int32_t id = TONIC) {
        DropSpawn record;
        record.oid = oid;
        record.id = id;
        record.gold = gold;
        record.owner = 5;
        record.start = start;
        record.dest = dest;
        record.mode = mode;
        return record;
    }
    // A drop lying at (x, y): spawned in mode 2 with y + 4 as its point.
    void lay(int32_t oid, int16_t x, int16_t y, bool player_drop = false, int8_t pickup_type = 0) {
        // A drop rests 4 px above its record's point, so y + 4 puts it at y; it then bobs from y +
        // 5.
        DropSpawn record = spawn(oid, P(x, static_cast<int16_t>(y + 4)), P(x, y), DropSpawn::LYING);
        record.player_drop = player_drop;
        record.pickup_type = pickup_type;
        drops.send_spawn(std::move(record));
    }
    const Drop* drop(int32_t oid) const { return static_cast<const Drop*>(drops.get_drops().get(oid)); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) drops.update(physics);
    }

    // Declared first, so it is destroyed last, after the physics and the drops built from its
    // data.
    test::GeneratedArchives archives;
    Physics physics;
    MapDrops drops;
};

TEST_F(Drops, AFallStartsAboveItsStartLandsOnItsPointAndBobs) {
    drops.send_spawn(spawn(1, P(100, 200), P(196, 220)));
    EXPECT_EQ(drops.get_drops().get(1), nullptr) << "built by the next update";
    // The drop as built, before its first step.
    const auto built = spawn(1, P(100, 200), P(196, 220)).instantiate({});
    // A drop seen through MapDrops has already moved once, so the starting values are read from a
    // second drop, built straight from an equal record.
    const PhysicsObject& start = built->get_physics_object();
    EXPECT_EQ(built->get_position(), P(100, 196));
    // From x 100 to 196 are 96 px, which take 48 steps at 2 px each. The negative vertical speed
    // first sends the drop upwards.
    EXPECT_DOUBLE_EQ(start.hspeed, 2.0);
    EXPECT_DOUBLE_EQ(start.vspeed, -5.0);

    step();
    ASSERT_NE(drop(1), nullptr);
    int steps = 1;
    // The limit ends the loop for a drop that does not land; the state check after it then fails.
    while (drop(1)->get_state() == Drop::FALLING && steps < 400) {
        EXPECT_GT(drop(1)->get_angle(), 0.0f) << "spins while falling";
        step();
        ++steps;
    }
    ASSERT_EQ(drop(1)->get_state(), Drop::FLOATING);
    EXPECT_EQ(drop(1)->get_position(), P(196, 221)) << "landed at (196, 216), bobbing from the bottom";
    EXPECT_EQ(drop(1)->get_angle(), 0.0f);
    // y grows downwards, so low holds the highest point of the bob, the resting place 216, and
    // high its lowest, 5 px further down.
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 400; ++i) {
        step();
        low = std::min(low, drop(1)->get_physics_object().y);
        high = std::max(high, drop(1)->get_physics_object().y);
        EXPECT_EQ(drop(1)->get_physics_object().x, 196.0);
    }
    EXPECT_NEAR(low, 216.0, 0.01);
    EXPECT_NEAR(high, 221.0, 0.01);
}

TEST_F(Drops, SpawnModesSetTheStartingState) {
    struct Case {
        int8_t mode;
        Drop::State state;
    };
    // An unknown mode lies at its point like mode 2.
    for (const Case c : {Case{0, Drop::FALLING}, Case{1, Drop::FALLING}, Case{2, Drop::FLOATING},
                         Case{3, Drop::TAKEN}, Case{7, Drop::FLOATING}, Case{-1, Drop::FLOATING}}) {
        const auto built = spawn(1, P(0, 100), P(50, 220), c.mode).instantiate({});
        ASSERT_NE(built, nullptr);
        // int{} makes the message show a number, as an int8_t would be streamed as a character.
        EXPECT_EQ(built->get_state(), c.state) << "mode " << int{c.mode};
    }
}

TEST_F(Drops, AFallingDropIsTakenOnlyAfter150StepsEvenInTheAir) {
    // No floor under x = 5000: it falls for ever.
    drops.send_spawn(spawn(1, P(5000, 200), P(5000, 220)));
    step();
    int steps = 1;
    while (drop(1)->get_fall_steps() < MapDrops::PICKUP_AFTER_FALL_STEPS) {
        // Searching at the drop's own position rules out distance as the reason for finding
        // nothing. These empty searches must not start the pause either, or the search after the
        // loop would fail.
        EXPECT_EQ(drops.find_loot_in_range(drop(1)->get_position()).oid, 0) << "after " << steps;
        step();
        ++steps;
    }
    EXPECT_EQ(drop(1)->get_state(), Drop::FALLING);
    EXPECT_EQ(drops.find_loot_in_range(drop(1)->get_position()).oid, 1);
}

TEST_F(Drops, ReachIs42AcrossAnd55Down) {
    struct Case {
        P at;
        bool in_range;
    };
    const P player(500, 300);
    int32_t oid = 1;
    // The limits are inclusive and equal in both directions: 500 + 42 = 542 and 300 - 55 = 245 are
    // in reach, one pixel more on either axis is not.
    for (const Case c : {Case{P(542, 355), true}, Case{P(458, 245), true}, Case{P(543, 300), false},
                         Case{P(500, 356), false}, Case{P(457, 300), false}, Case{P(500, 244), false}}) {
        // Also resets the pause and the recent requests; otherwise the hit in the first case would
        // silence the second.
        drops.clear();
        // Lying drops bob from 5 px below their point: lay them 5 px higher.
        lay(oid, c.at.x(), static_cast<int16_t>(c.at.y() - 5));
        step();
        ASSERT_EQ(drop(oid)->get_position(), c.at);
        const MapDrops::Loot loot = drops.find_loot_in_range(player);
        EXPECT_EQ(loot.oid, c.in_range ? oid : 0) << c.at.x() << "," << c.at.y();
        if (c.in_range) {
            EXPECT_EQ(loot.position, c.at);
        }
        ++oid;
    }
}

TEST_F(Drops, PlayerDropsAndTypeTwoComeFirst) {
    // These lie at the same spot as 40 and 41 and have lower oids, so neither distance nor oid
    // order can put those two first.
    for (int32_t oid = 1; oid <= 20; ++oid) lay(oid, 500, 295);
    lay(40, 500, 295, true);
    lay(41, 500, 295, false, 2);
    step();
    std::vector<int32_t> order;
    for (int i = 0; i < 3; ++i) {
        order.push_back(drops.find_loot_in_range(P(500, 300)).oid);
        // Steps through the pause so that the next search can answer. The first two drops are
        // still excluded by then, which leaves an ordinary one for the third answer.
        step(MapDrops::PICKUP_COOLDOWN);
    }
    EXPECT_TRUE((order[0] == 40 && order[1] == 41) || (order[0] == 41 && order[1] == 40));
    EXPECT_LE(order[2], 20);
}

TEST_F(Drops, RequestsArePacedAndNeverRepeatWithin32Steps) {
    // oid 0 lies among them, but a result of 0 means no loot, so 1 to 4 are the ones that can be
    // asked for.
    for (int32_t oid = 0; oid < 5; ++oid) lay(oid, 500, 295);
    step();
    std::vector<std::pair<int, int32_t>> asked;  // step, oid
    for (int s = 0; s < 200; ++s) {
        const MapDrops::Loot loot = drops.find_loot_in_range(P(500, 300));
        if (loot.oid != 0) asked.emplace_back(s, loot.oid);
        step();
    }
    // Keeps the gap checks below from passing on a nearly empty list. With at least 13 steps
    // between requests, 200 steps have room for 16 at most: 0, 13 and so on up to 195.
    ASSERT_GE(asked.size(), 10u);
    for (size_t i = 1; i < asked.size(); ++i) EXPECT_GE(asked[i].first - asked[i - 1].first, 13);
    for (size_t i = 0; i < asked.size(); ++i) {
        for (size_t j = i + 1; j < asked.size(); ++j) {
            if (asked[i].second == asked[j].second) {
                EXPECT_GE(asked[j].first - asked[i].first, 32);
            }
        }
    }
    for (const auto& a : asked) EXPECT_NE(a.second, 0) << "oid 0 means none";
}

TEST_F(Drops, GoldAmountsChooseTheirAnimation) {
    struct Case {
        int32_t amount;
        size_t kind;
    };
    int32_t oid = 1;
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{99, 1}, Case{100, 2}, Case{999, 2},
                         Case{1000, 3}, Case{2000000000, 3}}) {
        // Amounts below 50, zero and negative ones included, give kind 0; kind 1 starts at 50,
        // kind 2 at 100 and kind 3 at 1000.
        EXPECT_EQ(MapDrops::gold_kind(c.amount), c.kind) << c.amount;
        drops.send_spawn(spawn(oid, P(0, 200), P(0, 220), DropSpawn::LYING, true, c.amount));
        step();
        const auto* gold = static_cast<const GoldDrop*>(drop(oid));
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->get_gold(), c.amount);
        EXPECT_EQ(gold->get_item_id(), 0);
        // Compares addresses: the drop must refer to the animation held by MapDrops, not to a
        // copy.
        EXPECT_EQ(&gold->get_animation(), &drops.get_gold_animation(c.kind));
        ++oid;
    }
}

TEST_F(Drops, RemoveModes) {
    struct Case {
        int8_t mode;
        bool active_after;
        Drop::State state;
    };
    // Indexed by oid - 1, so drop 1 gets mode 0. Modes 0 and 2 make a taken drop that stays active
    // while it leaves, 1 and 4 deactivate it at once and keep its state, and 3 changes neither.
    const Case cases[] = {Case{0, true, Drop::TAKEN}, Case{1, false, Drop::FLOATING}, Case{2, true, Drop::TAKEN},
                          Case{3, true, Drop::FLOATING}, Case{4, false, Drop::FLOATING}};
    for (int32_t oid = 1; oid <= 5; ++oid) lay(oid, 100, 215);
    step();
    for (int32_t oid = 1; oid <= 5; ++oid) {
        const Case& c = cases[oid - 1];
        drops.remove_drop(oid, c.mode, {});
        EXPECT_EQ(drop(oid)->is_active(), c.active_after) << "mode " << int{c.mode};
        EXPECT_EQ(drop(oid)->get_state(), c.state) << "mode " << int{c.mode};
    }
    // Taken drops leave in their 49th step; hidden and lying ones stay.
    step(48);
    EXPECT_NE(drop(1), nullptr);
    EXPECT_NE(drop(3), nullptr);
    step();
    EXPECT_EQ(drop(1), nullptr);
    EXPECT_EQ(drop(3), nullptr);
    EXPECT_NE(drop(2), nullptr);
    EXPECT_NE(drop(4), nullptr);
    EXPECT_NE(drop(5), nullptr);
    drops.remove_drop(77, 0, {});  // absent: nothing
}

TEST_F(Drops, ATakenDropChasesItsLooterAndTheLastPositionSeenOnceItIsGone) {
    auto looter = std::make_unique<PhysicsObject>();
    looter->x = 400;
    looter->hspeed = 0;
    bool looter_here = true;
    // Hands out a plain pointer, or null once the looter has left. The oid 9 and pet 1 it expects
    // are those given to remove_drop below.
    drops.set_looter_finder([&](int32_t oid, int8_t pet) -> const PhysicsObject* {
        EXPECT_EQ(oid, 9);
        EXPECT_EQ(pet, 1);
        return looter_here ? looter.get() : nullptr;
    });
    lay(1, 100, 215);
    step();
    drops.remove_drop(1, Drop::EXPIRE_LOOTED, {9, 1});
    step(10);
    const double x_mid = drop(1)->get_physics_object().x;
    EXPECT_GT(x_mid, 100.0) << "flies right, towards the looter";
    // The looter leaves the map: its body is destroyed.
    looter_here = false;
    // With the body freed, the drop must aim at a point it has copied and not through the pointer
    // it got earlier.
    looter.reset();
    step(10);
    EXPECT_GT(drop(1)->get_physics_object().x, x_mid) << "keeps chasing the last point seen";
    // 10 + 10 + 29 steps make the 49 after which a taken drop is gone.
    step(29);
    EXPECT_EQ(drop(1), nullptr);
}

TEST_F(Drops, AnItemWithoutDataIsNeverBuilt) {
    // This record is skipped without holding up the one queued behind it.
    drops.send_spawn(spawn(1, P(0, 200), P(0, 220), DropSpawn::LYING, false, NO_SUCH_ITEM));
    drops.send_spawn(spawn(2, P(0, 200), P(0, 220), DropSpawn::LYING, false, TONIC));
    step();
    EXPECT_EQ(drop(1), nullptr);
    ASSERT_NE(drop(2), nullptr);
    EXPECT_EQ(drop(2)->get_item_id(), TONIC);
    EXPECT_EQ(drop(2)->get_gold(), 0);
}

TEST_F(Drops, CollectGoldByOwnerOrParty) {
    auto gold = [&](int32_t oid, int32_t owner, int32_t amount) {
        DropSpawn record = spawn(oid, P(0, 200), P(0, 220), DropSpawn::LYING, true, amount);
        record.owner = owner;
        drops.send_spawn(std::move(record));
    };
    gold(1, 5, 100);   // the owner's
    gold(2, 70, 40);   // the party's
    gold(3, 8, 60);    // someone else's
    gold(4, 5, 0);     // no amount
    gold(5, 5, 300);   // taken
    gold(6, 5, 500);   // hidden
    // Has the right owner but is not gold, so it must not show up in the lists.
    DropSpawn item = spawn(7, P(0, 200), P(0, 220), DropSpawn::LYING);
    item.owner = 5;
    drops.send_spawn(std::move(item));
    step();
    drops.remove_drop(5, Drop::EXPIRE_FADE, {});
    drops.remove_drop(6, Drop::EXPIRE_HIDE, {});

    // Sorts the oids, so the checks do not depend on the order of the result.
    auto oids = [](const std::vector<MapDrops::Gold>& list) {
        std::vector<int32_t> out;
        for (const auto& g : list) out.push_back(g.oid);
        std::sort(out.begin(), out.end());
        return out;
    };
    // A record's owner may be the player or the party: 5 matches drop 1 and 70 matches drop 2.
    // Drop 4 has no amount, 5 is taken and 6 is hidden, so they are left out.
    EXPECT_EQ(oids(drops.collect_gold(5, 70)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(oids(drops.collect_gold(5, 0)), (std::vector<int32_t>{1}));
    EXPECT_EQ(oids(drops.collect_gold(70, 0)), (std::vector<int32_t>{2}));
    const auto one = drops.collect_gold(8, -1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].amount, 60);
    EXPECT_EQ(one[0].position, drop(3)->get_position());
}

TEST_F(Drops, ClearForgetsDropsRecordsAndPacing) {
    lay(1, 500, 295);
    step();
    // This hit starts the pause and marks oid 1 as asked for; either would hide the new drop 1 at
    // the end if clear kept it.
    EXPECT_EQ(drops.find_loot_in_range(P(500, 300)).oid, 1);
    // Still queued when clear runs; the step after it would build this drop if the record were
    // kept.
    lay(2, 500, 295);
    drops.clear();
    step();
    EXPECT_EQ(drops.get_drops().size(), 0u) << "queued records of the old map are dropped";
    lay(1, 500, 295);
    step();
    EXPECT_EQ(drops.find_loot_in_range(P(500, 300)).oid, 1) << "no cooldown or exclusion survives";
}

}  // namespace
}  // namespace pq
