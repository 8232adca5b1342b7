/*
 * Plays a client's side of a fight against the simulated field: it builds movement, attack and
 * skill packets by hand, feeds them to receive and checks the packets that come back. Time stands
 * still until advance is called, so respawns and buff ends can be pinned to the millisecond. The
 * monsters' HP is set with fight before start, and a move must come before the attacks, because
 * hits are judged by the player's last reported position. The later cases build their own plans to
 * see where killed monsters return.
 */
#include "testserver/field_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <cstdint>
#include <vector>

namespace pq::testserver {
namespace {

// The field's first monsters: one on the ground near x 760, one on the
// island far above.
constexpr int32_t FIGHT_GROUND_MOB = 5000;
constexpr int32_t FIGHT_ISLAND_MOB = 5001;
constexpr int32_t FIGHT_SKILL = 1001005;

// The position is written twice, and the 1 after it is the foothold the player stands on.
std::vector<uint8_t> fight_move(int16_t x, int16_t y) {
    Packet packet(41);
    packet.zeros(9).i8(1).i8(0).i16(x).i16(y).i16(x).i16(y).i16(1).i8(4).i16(1);
    return packet.body();
}

// A close attack as the client writes it: the head, then per target its
// oid, 14 bytes, one damage line per hit and 4 bytes.
std::vector<uint8_t> fight_attack(const std::vector<int32_t>& targets, const std::vector<int32_t>& lines) {
    // One byte carries both counts, targets in the high four bits and damage lines in the low
    // four: one target hit twice gives 0x12, eight targets hit once give 0x81. Neither count may
    // pass 15.
    Packet packet(44);
    packet.i8(0).i8(static_cast<int8_t>(targets.size() << 4 | lines.size())).i32(FIGHT_SKILL).zeros(8);
    packet.i8(0).i8(0).i8(0).i8(0).i8(4).zeros(4);
    for (const int32_t oid : targets) {
        packet.i32(oid).zeros(14);
        for (const int32_t damage : lines)
            packet.i32(damage);
        packet.zeros(4);
    }
    return packet.body();
}

std::vector<uint16_t> opcodes(const std::vector<Packet>& packets) {
    std::vector<uint16_t> out;
    for (const Packet& packet : packets)
        out.push_back(packet.opcode());
    return out;
}

class FieldWorldFight : public ::testing::Test {
protected:
    // The second argument is the seed, and each monster gets 10 HP. Standing at x 600 puts the
    // ground monster within reach and leaves the island one out of it.
    FieldWorldFight() : world(*field_plan("autoplay"), 5, false) {
        world.fight(10);
        world.start(false);
        world.receive(fight_move(600, 0));
    }
    FieldWorld world;
};

TEST_F(FieldWorldFight, HitsTakeHpUntilTheMonsterDiesDropsAndComesBackLater) {
    std::vector<Packet> answers = world.receive(fight_attack({FIGHT_GROUND_MOB}, {3, 3}));
    ASSERT_EQ(opcodes(answers), (std::vector<uint16_t>{250}));
    // 4 of 10 left: the gauge shows 40 %.
    EXPECT_EQ(answers[0].body(), (std::vector<uint8_t>{0xFA, 0x00, 0x88, 0x13, 0x00, 0x00, 40}));

    // Five damage against the 4 HP left ends at zero, not below, and brings the monster's removal
    // and its drop in the same answer.
    answers = world.receive(fight_attack({FIGHT_GROUND_MOB}, {5}));
    ASSERT_EQ(opcodes(answers), (std::vector<uint16_t>{250, 237, 268}));
    EXPECT_EQ(answers[0].body().back(), 0);
    // The drop: mode, oid, gold, amount, owner, then the pick-up type pets take.
    ASSERT_GT(answers[2].body().size(), 16u);
    // Two opcode bytes and 1 + 4 + 1 + 4 + 4 bytes of fields come before it, hence index 16.
    EXPECT_EQ(answers[2].body()[16], 2);
    EXPECT_EQ(world.killed(), (std::vector<std::string>{"ground"}));
    // A hit on the dead monster changes nothing.
    EXPECT_TRUE(world.receive(fight_attack({FIGHT_GROUND_MOB}, {5})).empty());

    EXPECT_TRUE(world.advance(FieldWorld::RESPAWN_AFTER_KILL_MS - 1).empty());
    EXPECT_EQ(opcodes(world.advance(1)), (std::vector<uint16_t>{236}));
    // The blow at the dead monster is not a rejected hit, yet it still counts among the attacks
    // below.
    EXPECT_EQ(world.rejected_hits(), 0u);
    EXPECT_EQ(world.attacks(), (std::vector<int32_t>{FIGHT_SKILL, FIGHT_SKILL, FIGHT_SKILL}));
}

TEST_F(FieldWorldFight, HitsFarFromThePlayersLastPositionAreRejected) {
    // Each target is judged by itself: the island one is refused while the ground one in the same
    // packet still takes its damage.
    const std::vector<Packet> answers = world.receive(fight_attack({FIGHT_ISLAND_MOB, FIGHT_GROUND_MOB}, {4}));
    EXPECT_EQ(opcodes(answers), (std::vector<uint16_t>{250}));
    EXPECT_EQ(world.rejected_hits(), 1u);
    ASSERT_FALSE(world.log().empty());
    EXPECT_EQ(world.log().back().rfind("rejected hit on 5001", 0), 0u) << world.log().back();
    EXPECT_EQ(world.most_targets(), 2);
    // A body cut inside its targets is rejected too, without an answer.
    std::vector<uint8_t> cut = fight_attack({FIGHT_GROUND_MOB}, {1});
    // Six bytes are the 4 closing ones and half of the damage value.
    cut.resize(cut.size() - 6);
    EXPECT_TRUE(world.receive(cut).empty());
    EXPECT_EQ(world.rejected_hits(), 2u);
}

TEST_F(FieldWorldFight, ABuffsUseIsAnsweredWithTheBuffAndItsEndAfterItsTime) {
    world.grant_buffs({{1101006, 60}});
    Packet use(91);
    use.i32(1234).i32(1101006).i16(1);
    EXPECT_EQ(opcodes(world.receive(use.body())), (std::vector<uint16_t>{32}));
    Packet other(91);
    other.i32(1234).i32(1001004).i16(1);
    EXPECT_TRUE(world.receive(other.body()).empty());
    EXPECT_EQ(world.skill_uses(), (std::vector<int32_t>{1101006, 1001004}));
    // The buff was granted for 60 seconds, so the last of 60000 ms ends it.
    EXPECT_TRUE(world.advance(59999).empty());
    EXPECT_EQ(opcodes(world.advance(1)), (std::vector<uint16_t>{33}));
}


// Where the monsters an attack killed come back, as "platform" names the
// plan gives for the spots (by the 236's position).
std::vector<std::string> fight_respawn_platforms(FieldWorld& world, const FieldPlan& plan, int32_t kills) {
    std::vector<int32_t> oids;
    // Monsters are numbered upwards from the first oid in spawn order, so the plan needs at least
    // this many spawns. The 100 damage kills each one at once.
    for (int32_t i = 0; i < kills; ++i)
        oids.push_back(FIGHT_GROUND_MOB + i);
    world.receive(fight_attack(oids, {100}));
    std::vector<std::string> platforms;
    for (const Packet& packet : world.advance(FieldWorld::RESPAWN_AFTER_KILL_MS)) {
        const std::vector<uint8_t>& body = packet.body();
        // Position is stored low byte first; the cast brings back the sign of negative
        // coordinates.
        const auto x = static_cast<int16_t>(body[27] | body[28] << 8);
        const auto y = static_cast<int16_t>(body[29] | body[30] << 8);
        std::string found = "?";
        for (const auto* list : {&plan.kill_spots, &plan.traps})
            for (const FieldSpot& spot : *list)
                if (std::abs(spot.x - x) <= FieldWorld::SPOT_JITTER && world.floor_y(spot.platform, x) == y)
                    found = spot.platform + " " + std::to_string(spot.x);
        platforms.push_back(found);
    }
    return platforms;
}

TEST(FieldWorldKills, KilledMonstersComeBackOnEverySpotOfARoundTheTrapLast) {
    FieldPlan plan = *field_plan("autoplay");
    // All monsters start on one spot, so a single attack reaches them all, and there is one for
    // each spot a round can use.
    plan.spawns.assign(plan.kill_spots.size() + plan.traps.size(), FieldSpot{"ground", 760});
    const auto round = [&plan](uint32_t seed) {
        FieldWorld world(plan, seed, false);
        world.fight(10);
        world.start(false);
        world.receive(fight_move(700, 0));
        return fight_respawn_platforms(world, plan, static_cast<int32_t>(plan.spawns.size()));
    };
    const std::vector<std::string> first = round(3);
    ASSERT_EQ(first.size(), plan.spawns.size());
    EXPECT_EQ(first.back(), "dead end 2530");
    // The order of the kill spots depends on the seed, so they are compared sorted; the trap's
    // last place was checked above.
    std::vector<std::string> sorted(first.begin(), first.end() - 1);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"ground 1300", "ledge 300", "perch 2020", "slope 500", "slope 800",
                                                "upper 1560", "upper 850"}));
    EXPECT_EQ(round(3), first);
    EXPECT_NE(round(4), first);
}

TEST(FieldWorldKills, WhileThePlayerStandsInTheTrapMonstersComeBackThere) {
    FieldPlan plan = *field_plan("autoplay");
    plan.spawns = {{"dead end", 2530}};
    FieldWorld world(plan, 1, false);
    world.fight(10);
    world.start(false);
    // The dead end's floor (foothold 12) at y 80.
    Packet move(41);
    move.zeros(9).i8(1).i8(0).i16(2500).i16(80).i16(2500).i16(80).i16(12).i8(4).i16(1);
    world.receive(move.body());
    // With one kill, the usual order would have used a kill spot first.
    EXPECT_EQ(fight_respawn_platforms(world, plan, 1), std::vector<std::string>{"dead end 2530"});
    EXPECT_EQ(world.rejected(), 0u);
}

}  // namespace
}  // namespace pq::testserver
