/*
 * Runs a Stage against a test server and checks which drops the hero's pets go for, when they ask
 * for them and what the packets hold. A typical test grants looting time, lays drops around the
 * hero, steps once so that they exist, and then hands out a pet. It reads the chosen targets from
 * the loot slots, or decodes the pick-up requests that reached the server. The looting timer, the
 * clock source and the item data outlive a fixture, so they are set before each test and put back
 * after it.
 */
#include "gameplay/mapobjects/pet_loot.h"

#include "app/game_clock.h"
#include "data/nx/nx_file.h"
#include "data/nx/nx_files.h"
#include "gameplay/stage/stage.h"
#include "nxwrite/nx_writer.h"

#include "../../support/stage_server_fixture.h"
#include "../../support/summon_stage_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// Its own namespace: the fixture carries the name of the class it tests.
namespace pq::pet_loot_test {
namespace {

using P = Point<int16_t>;
using Bodies = std::vector<std::vector<uint8_t>>;

constexpr uint16_t PET_PICKUP = 170;
// Equipment that requires level 29 and 30, and an etc item.
constexpr int32_t CAP_29 = 1002931;
constexpr int32_t CAP_30 = 1002932;
constexpr int32_t STONE = 4009931;
constexpr int32_t PET = 5000000;

// The sums are worked out as int and cast back to the 16 bits of a point, so offsets have to stay
// small.
P offset(P p, int dx, int dy) { return P(static_cast<int16_t>(p.x() + dx), static_cast<int16_t>(p.y() + dy)); }

// Pet looting on the Stage with a fake clock: the hero's pets and drops
// around the hero, the server taking what is sent.
class PetLoot : public test::StageServerTest {
protected:
    // Static because the clock source is a plain function with no fixture to read from. The time
    // moves only where a test adds to it, so a grant of 100 seconds does not run out however many
    // steps are made.
    static inline int64_t now_ms = 1'000'000;
    static int64_t fake_clock() { return now_ms; }

    void SetUp() override {
        StageServerTest::SetUp();
        now_ms = 1'000'000;
        GameClock::set_source(fake_clock);
        // Ends a grant that an earlier test may have left, before the stage makes its first steps.
        pet_loot_set_timer(0, false);
        NxWriter character;
        // The two caps lie on either side of a filter level of 30.
        character.root()["Cap"]["01002931.img"]["info"]["reqLevel"] = 29;
        character.root()["Cap"]["01002932.img"]["info"]["reqLevel"] = 30;
        NxWriter item;
        item.root()["Etc"]["0400.img"]["04009931"]["info"]["price"] = 1;
        character.save((dir.path() / "Character.nx").string());
        item.save((dir.path() / "Item.nx").string());
        files.push_back(std::make_unique<NxFile>((dir.path() / "Character.nx").string()));
        files.push_back(std::make_unique<NxFile>((dir.path() / "Item.nx").string()));
        nx_character = files[0]->root();
        nx_item = files[1]->root();
        enter();
        step(100);
        // Read after the 100 steps, when the hero has had time to settle: the tests measure the
        // distance of their drops from this point.
        feet = stage.get_player().get_position();
    }

    void TearDown() override {
        pet_loot_set_timer(0, false);
        GameClock::set_source(nullptr);
        // The nodes are emptied here while the files behind them are still open; the files close
        // later, with the fixture.
        nx_character = NxNode();
        nx_item = NxNode();
        StageServerTest::TearDown();
    }

    void give_pet(uint8_t slot, int32_t unique_id, P at) {
        stage.get_player().set_pet(slot, PET, "Bo", unique_id, at, 0, 0);
    }
    PetLook& pet(uint8_t slot) { return stage.get_player().get_pet(slot); }
    // An id below 1000000 is laid as gold, so 10 is gold while the caps and the stone are items.
    // Start and destination are the same point and the drop is already lying, so its distance is
    // exact at once. The spawn is only sent here: step once before relying on the drop.
    void lay(int32_t oid, int32_t id, P at, int8_t type = 2, bool player_drop = false) {
        DropSpawn spawn;
        spawn.oid = oid;
        spawn.id = id;
        spawn.gold = id < 1000000;
        spawn.start = at;
        spawn.dest = at;
        spawn.pickup_type = type;
        spawn.mode = DropSpawn::LYING;
        spawn.player_drop = player_drop;
        stage.get_drops().send_spawn(std::move(spawn));
    }
    const pq::PetLoot& loot() const { return stage.get_pet_loot(); }
    // The drops asked for by pets, in order, with the step (counted by
    // markers) in which each request left.
    std::vector<std::pair<int, int32_t>> requests(Bodies bodies) {
        std::vector<std::pair<int, int32_t>> out;
        // Counts the markers seen so far, so under counted_steps a request made in the first step
        // gets 1.
        int s = 0;
        for (const auto& body : bodies) {
            if (opcode_of(body) == MARKER)
                ++s;
            // A request has 2 bytes of opcode, 4 of pet id, 13 zeros and 4 of drop id, 23 in all.
            // The drop id therefore starts at byte 19, low byte first, and the length check keeps
            // these indexes in range.
            if (opcode_of(body) == PET_PICKUP && body.size() == 23)
                out.emplace_back(s, body[19] | body[20] << 8 | body[21] << 16 | body[22] << 24);
        }
        return out;
    }
    // The marker goes out before its step, so that what the step sends is counted under it and not
    // under the one before.
    void counted_steps(int count) {
        for (int i = 0; i < count; ++i) {
            marker();
            step();
        }
    }

    // Keeps the files open for as long as nx_character and nx_item point into them.
    std::vector<std::unique_ptr<NxFile>> files;
    P feet;
};

// The drop lies 150 px off so that the pet is still on its way when the grant ends one step later.
TEST_F(PetLoot, WithoutTheGrantNothingIsAskedAndPetsStop) {
    give_pet(0, 4242, feet);
    lay(1, 10, offset(feet, 150, 0));
    step();
    step(3);
    EXPECT_EQ(loot().get_slots()[0].target, 0) << "not granted";
    pet_loot_set_timer(10, true);
    step();
    EXPECT_EQ(loot().get_slots()[0].target, 1);
    EXPECT_TRUE(pet(0).is_looting());
    pet_loot_set_timer(10, false);
    step();
    EXPECT_EQ(loot().get_slots()[0].target, 0);
    EXPECT_FALSE(pet(0).is_looting());
    step(200);
    for (const auto& body : received()) EXPECT_NE(opcode_of(body), PET_PICKUP);
}

TEST_F(PetLoot, OnlyDropsWithin200PxOfThePlayerCountHoweverNearThePet) {
    pet_loot_set_timer(100, true);
    lay(1, 10, offset(feet, 201, 0));
    step();
    // The pet stands right on the drop, so only the distance from the player can rule it out.
    give_pet(0, 4242, offset(feet, 201, 0));
    step();
    EXPECT_EQ(loot().get_slots()[0].target, 0) << "201 px from the player";
    lay(2, 10, offset(feet, 150, 0));
    step(2);
    EXPECT_EQ(loot().get_slots()[0].target, 2) << "150 px from the player";
    for (const auto& [s, oid] : requests(received())) EXPECT_NE(oid, 1);
}

TEST_F(PetLoot, LowTypesPlayerDropsAndFadingDropsAreNeverTaken) {
    pet_loot_set_timer(100, true);
    lay(1, 10, offset(feet, 20, 0), 0);
    lay(2, 10, offset(feet, 20, 0), 1);
    lay(3, 10, offset(feet, 20, 0), 2, true);
    lay(4, 10, offset(feet, 20, 0), 3);
    // Drop 4 has to exist before it can start to fade.
    step();
    stage.get_drops().remove_drop(4, Drop::EXPIRE_FADE);
    give_pet(0, 4242, offset(feet, 20, 0));
    counted_steps(100);
    EXPECT_TRUE(requests(received()).empty());
}

TEST_F(PetLoot, TheLevelFilterKeepsLowEquipmentOnly) {
    pet_loot_set_timer(100, true);
    stage.get_player().loot_filter_mode = 30;
    lay(1, CAP_29, offset(feet, 20, 0));
    lay(2, CAP_30, offset(feet, 20, 0));
    lay(3, STONE, offset(feet, 20, 0));
    lay(4, 10, offset(feet, 20, 0));
    step();
    ASSERT_EQ(stage.get_drops().get_drops().size(), 4u);
    give_pet(0, 4242, offset(feet, 20, 0));
    // Three requests with 12 idle steps between them fit into 60 steps, and 60 is too short for a
    // drop to be asked for twice.
    counted_steps(60);
    stage.get_player().loot_filter_mode = 0;
    std::vector<int32_t> asked;
    for (const auto& [s, oid] : requests(received())) asked.push_back(oid);
    // The order in which the drops are asked for is not part of this rule.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(PetLoot, TwoPetsGoForTwoDifferentDrops) {
    pet_loot_set_timer(100, true);
    // Both drops are equally far from both pets, so distance alone would not send the pets apart.
    lay(1, 10, offset(feet, 120, 0));
    lay(2, 10, offset(feet, -120, 0));
    step();
    give_pet(0, 4242, feet);
    give_pet(1, 4343, feet);
    step();
    const auto& slots = loot().get_slots();
    EXPECT_NE(slots[0].target, 0);
    EXPECT_NE(slots[1].target, 0);
    EXPECT_NE(slots[0].target, slots[1].target);
    EXPECT_EQ(slots[2].target, 0) << "no pet";
}

TEST_F(PetLoot, APetThatCannotReachItsDropIn90StepsIsPutOnIt) {
    pet_loot_set_timer(100, true);
    const P drop = offset(feet, 150, 0);
    lay(1, 10, drop);
    step();
    give_pet(0, 4242, feet);
    // Looting stepped alone: the pet itself never walks.
    pq::PetLoot alone;
    for (int i = 0; i < 120; ++i) {
        marker();
        alone.update(stage.get_player(), stage.get_drops());
        if (i == 88) {
            EXPECT_EQ(pet(0).get_body().get_position(), feet) << "still waiting at the 89th step";
        }
        // Counting starts at 0, so i = 89 is the 90th step. The request follows at i = 90, after
        // the 91st marker.
        if (i == 89) {
            EXPECT_NEAR(pet(0).get_body().get_position().x(), drop.x(), 1) << "put onto the drop at the 90th";
        }
    }
    const auto asked = requests(received());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 91) << "asked at the next step";
}

TEST_F(PetLoot, AfterARequestThePetRests12StepsAndTheDropIsLeftAlone300) {
    pet_loot_set_timer(100, true);
    lay(1, 10, offset(feet, 10, 0));
    lay(2, 10, offset(feet, 10, 0));
    step();
    give_pet(0, 4242, offset(feet, 10, 0));
    // Long enough for the first drop to come round again after 300 steps, as nothing takes the
    // drops away.
    counted_steps(340);
    const auto asked = requests(received());
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[1].first - asked[0].first, 13) << "12 idle steps";
    EXPECT_NE(asked[1].second, asked[0].second);
    EXPECT_EQ(asked[2].second, asked[0].second);
    EXPECT_EQ(asked[2].first - asked[0].first, 300);
}

TEST_F(PetLoot, ThePickUpRequestNamesThePetAndTheDrop) {
    pet_loot_set_timer(100, true);
    lay(0x1234, 10, offset(feet, 10, 0));
    step();
    // Four different bytes in the id show up a wrong byte order.
    give_pet(0, 0x0A0B0C0D, offset(feet, 10, 0));
    step(2);
    Bodies asked;
    for (auto& body : received())
        if (opcode_of(body) == PET_PICKUP)
            asked.push_back(body);
    ASSERT_EQ(asked.size(), 1u);
    test::Bytes expected;
    expected.i16(PET_PICKUP).i32(0x0A0B0C0D);
    for (int i = 0; i < 13; ++i) expected.i8(0);
    expected.i32(0x1234);
    EXPECT_EQ(asked[0], expected.out);
}

TEST_F(PetLoot, TheGrantCountsWholeSecondsOfTheClock) {
    pet_loot_set_timer(10, true);
    EXPECT_EQ(pet_loot_seconds_left(), 10);
    EXPECT_TRUE(pet_loot_running());
    // A started second counts in full: 9001 ms left still reads 10, and 9000 ms reads 9.
    now_ms += 999;
    EXPECT_EQ(pet_loot_seconds_left(), 10);
    now_ms += 1;
    EXPECT_EQ(pet_loot_seconds_left(), 9);
    now_ms += 9000;
    EXPECT_EQ(pet_loot_seconds_left(), 0);
    EXPECT_FALSE(pet_loot_running());
    now_ms += 5000;
    EXPECT_EQ(pet_loot_seconds_left(), 0) << "never below 0";
    pet_loot_set_timer(-4, true);
    EXPECT_EQ(pet_loot_seconds_left(), 0);
    pet_loot_set_timer(7, false);
    EXPECT_EQ(pet_loot_seconds_left(), 7) << "stopped: the stored seconds";
    EXPECT_FALSE(pet_loot_running());
}

TEST_F(PetLoot, TheLootRequestIsOneZeroByteAndPetsAreCounted) {
    EXPECT_FALSE(pet_loot_has_pet(stage.get_player()));
    // A pet in the last slot alone is enough, so the check may not stop at slot 0.
    give_pet(2, 1, feet);
    EXPECT_TRUE(pet_loot_has_pet(stage.get_player()));
    pet_loot_request();
    Bodies sent;
    for (auto& body : received())
        if (opcode_of(body) == 265)
            sent.push_back(body);
    ASSERT_EQ(sent.size(), 1u);
    // 265 is 1 x 256 + 9, sent low byte first as 9, 1; the last byte is the body.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{9, 1, 0}));
}

}  // namespace
}  // namespace pq::pet_loot_test
