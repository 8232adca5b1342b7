/*
 * Follows an attack from its range box through the choice of targets to the packets that are sent.
 * The first two tests call compute_range and find_targets directly. The others place monsters or
 * reactors, make a move with use_move and take apart the bodies the fixture received, chiefly the
 * byte with both counts and the body's length. Together these two show whether the number of
 * target blocks and damage lines agrees with the header.
 */
#include "combat_fixture.h"

#include "../../../support/app_temp_dir.h"
#include "../../../support/process_state.h"
#include "gameplay/physics/quill_log.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

namespace pq::test {
namespace {

class AttackResolution : public CombatFixture {
protected:
    // The header of a close attack without a charge field: opcode, 1 zero
    // byte, counts, skill, 8 zero bytes, 5 fields, 4 zero bytes.
    static constexpr size_t CLOSE_HEADER = 25;
    // Follows the opcode and one zero byte. Monsters are in the high four bits and hits in the low
    // four, so 0x32 means three monsters with two hits each.
    static constexpr size_t COUNTS_AT = 3;

    // Split into lines so that a test can ask for two phrases in the same entry.
    std::vector<std::string> quill_lines() {
        reset_quill_log();
        std::istringstream text(read_text_file(archives.dir().path() / "quill.log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(AttackResolution, RangeBoxesGrowByKindAndReach) {
    struct Case {
        const char* name;
        int32_t type;
        int32_t skill;
        int32_t bullet;
        bool to_left;
        Rectangle<int16_t> range;
        float hrange;
        Rectangle<int16_t> expected;
    };
    // Ranges are given for an attacker facing left, with the reach on the negative side; facing
    // right mirrors them, so near spans 0 to 100.
    const Rectangle<int16_t> near(-100, 0, -50, 10);
    const Rectangle<int16_t> wide(-300, 100, -200, 200);
    // Plain attacks grow by 20 px across and 120 px up and down, ranged ones by 45 px across: 0 to
    // 100 becomes -45 to 145. A bullet moves the front edge to 400, while the custom skill and an
    // empty range do not grow. The factor applies to the reach before the growth, 100 x 1.5 + 20 =
    // 170, and leaves the back edge alone. An undefined factor counts as no reach, so only the
    // growth of 20 remains.
    const std::vector<Case> cases = {
        {"close left", Attack::CLOSE, 0, 0, true, near, 1.0f, {-120, 20, -170, 130}},
        {"close right", Attack::CLOSE, 0, 0, false, near, 1.0f, {-20, 120, -170, 130}},
        {"ranged right", Attack::RANGED, 0, 0, false, near, 1.0f, {-45, 145, -170, 130}},
        {"custom", Attack::CLOSE, CUSTOM_STRIKE, 0, false, near, 1.0f, {0, 100, -50, 10}},
        {"bullet right", Attack::RANGED, 0, 2070000, false, near, 1.0f, {-45, 400, -170, 130}},
        {"bullet left", Attack::RANGED, 0, 2070000, true, near, 1.0f, {-400, 45, -170, 130}},
        {"4201005 right", Attack::CLOSE, 4201005, 0, false, wide, 1.0f, {-30, 180, -80, 50}},
        {"4201005 left", Attack::CLOSE, 4201005, 0, true, wide, 1.0f, {-180, 30, -80, 50}},
        {"empty", Attack::CLOSE, 0, 2070000, false, {}, 1.0f, {0, 0, 0, 0}},
        {"factor 1.5 right", Attack::CLOSE, 0, 0, false, near, 1.5f, {-20, 170, -170, 130}},
        // Factors from a hostile archive: the front edge runs to the map's
        // end, never round past it.
        {"huge factor right", Attack::CLOSE, 0, 0, false, near, 1e30f, {-20, 32767, -170, 130}},
        {"huge factor left", Attack::CLOSE, 0, 0, true, near, 1e30f, {-32768, 20, -170, 130}},
        {"infinite factor right", Attack::CLOSE, 0, 0, false, near, INFINITY, {-20, 32767, -170, 130}},
        {"undefined factor right", Attack::CLOSE, 0, 0, false, near, NAN, {-20, 20, -170, 130}},
    };
    for (const Case& c : cases) {
        Attack attack;
        attack.type = c.type;
        attack.skill = c.skill;
        attack.bullet = c.bullet;
        attack.range = c.range;
        attack.hrange = c.hrange;
        EXPECT_EQ(combat.compute_range(attack, c.to_left), c.expected) << c.name;
    }
}

TEST_F(AttackResolution, EqualDistancesKeepTheContainersOrder) {
    spawn(5, 60);
    spawn(6, -60);
    // Both monsters are 60 px from the origin, so only the container's order can decide. It is
    // read here and not assumed from the spawns.
    std::vector<int32_t> order;
    for (const auto& entry : mobs.get_mobs())
        order.push_back(entry.first);
    const Rectangle<int16_t> box(-200, 200, -100, 10);
    EXPECT_EQ(combat.find_targets(mobs.get_mobs(), box, {0, 0}, 2, true), order);
    // With room for one target, the tie goes to the first in that order.
    EXPECT_EQ(combat.find_targets(mobs.get_mobs(), box, {0, 0}, 1, true), std::vector<int32_t>{order.front()});
}

TEST_F(AttackResolution, MobCountThreeOfFiveHitsTheNearestThree) {
    // Set before the move, since the log lines checked at the end are written while the targets
    // are chosen.
    ScopedEnv env("LARKSPIRE_AUTOPLAY_LOG", "1");
    for (int32_t i = 0; i < 5; ++i)
        spawn(10 + i, static_cast<int16_t>(90 - i * 20));  // 90, 70, 50, 30, 10
    combat.use_move(CUSTOM_STRIKE);
    const auto attacks = of(received(), 44);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0][COUNTS_AT], 0x32);
    EXPECT_EQ(combat.get_last_attack_targets(), 3);
    std::vector<int32_t> hit;
    // One block is 30 bytes: the oid, 14 bytes, two lines of 4 and 4 more. The step must match the
    // hit count, or the reads after the first would land inside a block.
    for (size_t at = CLOSE_HEADER; at + 4 <= attacks[0].size(); at += 4 + 14 + 2 * 4 + 4) {
        int32_t oid = 0;
        std::memcpy(&oid, attacks[0].data() + at, 4);
        hit.push_back(oid);
    }
    // Sorted because the test is about which three are hit, not the order of their blocks.
    std::sort(hit.begin(), hit.end());
    EXPECT_EQ(hit, (std::vector<int32_t>{12, 13, 14}));
    int misses = 0;
    for (const std::string& line : quill_lines()) {
        if (line.find("miss (in box, over the target count)") != std::string::npos) {
            ++misses;
            // Monsters 10 and 11 stand at 90 and 70, the farthest two. The space after the number
            // keeps a longer oid from matching.
            EXPECT_TRUE(line.find("target 10 ") != std::string::npos || line.find("target 11 ") != std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(misses, 2);
}

TEST_F(AttackResolution, TheEchoBuffDoublesShortAttacksOnly) {
    spawn(5, 60);
    player.give_buff(Buff{50, 1, 1234, 100000});
    combat.use_move(CUSTOM_SLOW);  // 3 hits
    update(200);
    combat.use_move(CUSTOM_WIDE);  // 20 hits, held to 15
    const auto attacks = of(received(), 44);
    ASSERT_EQ(attacks.size(), 2u);
    // One monster and 3 x 2 = 6 hits; the length confirms that six lines were really written.
    EXPECT_EQ(attacks[0][COUNTS_AT], 0x16);
    EXPECT_EQ(attacks[0].size(), CLOSE_HEADER + 4 + 14 + 6 * 4 + 4);
    // 15 is the most the four bits can hold, and the count stays there with the buff active.
    EXPECT_EQ(attacks[1][COUNTS_AT], 0x1F);
}

TEST_F(AttackResolution, AnEmptySwingCountsAndSendsItsAttack) {
    combat.use_move(0);
    EXPECT_EQ(combat.get_attack_count(), 1);
    EXPECT_EQ(combat.get_last_attack_targets(), 0);
    const auto attacks = of(received(), 44);
    ASSERT_EQ(attacks.size(), 1u);
    // No monsters but one hit: the attack is sent even when it meets nothing, and the body ends
    // with the header.
    EXPECT_EQ(attacks[0][COUNTS_AT], 0x01);
    EXPECT_EQ(attacks[0].size(), CLOSE_HEADER);
}

TEST_F(AttackResolution, OnlyTheNearestReactorIsHitAfterTheAttack) {
    // A box reactor: state 0 of one 40 x 30 frame with an event, so hittable.
    NxWriter writer;
    auto& state = writer.root()["2000000.img"]["0"];
    state["0"] = NxPixels::solid(40, 30, 10, 20, 30);
    state["event"]["0"]["type"] = 0;
    mount_archive(writer, "reactor", nx_reactor);
    // The nearer reactor, 22, is spawned second, so picking the first one spawned would fail the
    // test.
    for (const auto& [oid, x] : {std::pair<int32_t, int16_t>{21, 70}, {22, 40}}) {
        ReactorSpawn spawn;
        spawn.oid = oid;
        spawn.id = 2000000;
        spawn.position = {x, 0};
        reactors.send_spawn(std::move(spawn));
    }
    // Has to run before the move, so that the spawns just sent are on the map when it looks for a
    // reactor.
    reactors.update(physics);
    combat.use_move(CUSTOM_STRIKE);
    const auto bodies = received();
    std::vector<uint16_t> order;
    // Other packets are left out, so only the order of the attack and the reactor hit is compared.
    for (const auto& body : bodies)
        if (opcode_of(body) == 44 || opcode_of(body) == 205)
            order.push_back(opcode_of(body));
    EXPECT_EQ(order, (std::vector<uint16_t>{44, 205}));
    const auto hits = of(bodies, 205);
    ASSERT_EQ(hits.size(), 1u);
    // Opcode, oid, position, pose and two fields of 4 bytes; the oid is therefore read from offset
    // 2.
    ASSERT_EQ(hits[0].size(), 2u + 4 + 4 + 2 + 4 + 4);
    int32_t oid = 0;
    std::memcpy(&oid, hits[0].data() + 2, 4);
    EXPECT_EQ(oid, 22);
}

TEST_F(AttackResolution, CountsAbove15AreHeldTo15BeforeTargetsAndLines) {
    // Twenty monsters, from x 10 to 371 in steps of 19, so that more are offered than the 15 that
    // can be hit.
    for (int32_t i = 0; i < 20; ++i)
        spawn(100 + i, static_cast<int16_t>(10 + i * 19));
    combat.use_move(CUSTOM_WIDE);
    const auto attacks = of(received(), 44);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0][COUNTS_AT], 0xFF);
    // The length depends on both limits, 15 blocks with 15 lines each, so it would show a count
    // held in the header but not in the blocks.
    EXPECT_EQ(attacks[0].size(), CLOSE_HEADER + 15 * (4 + 14 + 15 * 4 + 4));
    EXPECT_EQ(combat.get_last_attack_targets(), 15);
}

}  // namespace
}  // namespace pq::test
