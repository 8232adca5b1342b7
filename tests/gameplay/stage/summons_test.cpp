/*
 * Checks summons on a running Stage: how they appear, attack, move and leave, and what their
 * container does with held and queued ones. A spawn is only queued when it is sent, and a step
 * turns it into a summon that can be looked up by oid, so nearly every test steps once before it
 * inspects anything. Removal works in a similar way: a summon may turn inactive at once but is
 * dropped from the container by a later step. Times in the data are milliseconds while countdowns
 * and cooldowns are counted in steps of 8 ms.
 */
#include "gameplay/stage/stage.h"

#include "character/stats/stat_balance_mode.h"

#include "../../support/summon_stage_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;

// Summons on the Stage: their data, states and the container's rules.
class Summons : public test::SummonStageTest {
protected:
    // Far from the player and the mobs, where nothing follows or attacks.
    P aside() const { return P(static_cast<int16_t>(feet.x() + 40), static_cast<int16_t>(feet.y() - 200)); }
    // The range around the summon, relative to its position.
    Rectangle<int16_t> relative_range(const Summon& s, bool facing_left) const {
        // Subtracting the position lets the tests compare fixed numbers wherever the player
        // landed. The constructor takes left, right, top, bottom, so R(-150, 30, -120, 60) spans x
        // from -150 to 30 and y from -120 to 60.
        const Rectangle<int16_t> r = s.get_range(facing_left);
        const P p = s.get_position();
        return Rectangle<int16_t>(static_cast<int16_t>(r.left() - p.x()), static_cast<int16_t>(r.right() - p.x()),
                                  static_cast<int16_t>(r.top() - p.y()), static_cast<int16_t>(r.bottom() - p.y()));
    }
};

TEST_F(Summons, WithoutAnAppearingImageASummonStandsAtOnce) {
    spawn_summon(1, ATTACKER, aside());
    step();
    ASSERT_NE(summon(1), nullptr);
    EXPECT_EQ(summon(1)->get_state(), Summon::STAND);
}

TEST_F(Summons, AnAppearingSummonCannotAttackBeforeItHasAppeared) {
    spawn_mob(500, feet);
    // The mob gets 60 steps to settle before its position is read, because the summon is placed 60
    // px beside that point and must have it in range.
    step(60);
    const P mob = stage.get_mobs().get_mob_position(500);
    spawn_summon(1, APPEARING, P(static_cast<int16_t>(mob.x() + 60), mob.y()), 0, true);
    step();
    ASSERT_EQ(summon(1)->get_state(), Summon::SUMMONED);
    // Counts the step already taken above. The limit of 200 ends the loop if the summon stays in
    // its appearing state.
    int steps = 1;
    while (summon(1)->get_state() == Summon::SUMMONED && steps < 200) {
        EXPECT_EQ(summon(1)->get_hit_countdown(), 0) << "no attack while appearing";
        step();
        ++steps;
    }
    // 300 ms of appearing: 38 steps of 8 ms.
    EXPECT_NEAR(steps, 38, 1);
    // The loop stops on the step that ends the appearing; the attack begins on the one after it.
    step();
    EXPECT_EQ(summon(1)->get_state(), Summon::ATTACK) << "the mob is in range";
}

TEST_F(Summons, TheRangeComesFromTheAttackInfoAndIsMirroredFacingRight) {
    spawn_summon(1, ATTACKER, aside());
    spawn_summon(2, PLAIN, aside());
    step();
    using R = Rectangle<int16_t>;
    EXPECT_EQ(relative_range(*summon(1), true), R(-150, 30, -120, 60)) << "only r 150";
    EXPECT_EQ(relative_range(*summon(2), true), R(-200, 30, -120, 60)) << "no range node";
    // Mirroring negates and swaps the sides: x from -200 to 30 becomes -30 to 200, while top and
    // bottom stay.
    EXPECT_EQ(relative_range(*summon(2), false), R(-30, 200, -120, 60)) << "facing right";
}

TEST_F(Summons, TheMobCountIsAtLeastOneAndAtMost255) {
    // The count is held in a uint8_t, where an unlimited 256 would wrap to 0; the cap turns it
    // into 255 instead.
    const struct {
        int32_t skill;
        uint8_t count;
    } cases[] = {{PLAIN, 1}, {COUNT_ZERO, 1}, {COUNT_256, 255}, {TWO_TARGETS, 2}};
    int32_t oid = 1;
    for (const auto& c : cases) spawn_summon(oid++, c.skill, aside());
    step();
    // The oids were given out in the order of the cases, so counting from 1 again pairs each
    // summon with its case.
    oid = 1;
    for (const auto& c : cases) EXPECT_EQ(summon(oid++)->get_mob_count(), c.count) << c.skill;
}

TEST_F(Summons, TheHitComesAttackAfterIntoTheAttackAndTheCooldownFollowsItsLength) {
    // At 8 ms a step, LATE_HIT's 600 ms make the 75 steps until its hit. Its cooldown is 187
    // steps, while the 1200 ms attack of SLOW sets 225, so the longer attack also waits longer.
    const struct {
        int32_t skill;
        int hit_after;      // steps from the start of the attack
        uint16_t cooldown;  // steps set at the start
    } cases[] = {{LATE_HIT, 75, 187}, {ATTACKER, 1, 187}, {SLOW, 1, 225}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        // Both containers are emptied so that mob 500 and summon 1 can be used again by the next
        // case.
        stage.get_mobs().clear();
        stage.get_summons().clear();
        spawn_mob(500, feet);
        step(60);
        const P mob = stage.get_mobs().get_mob_position(500);
        spawn_summon(1, c.skill, P(static_cast<int16_t>(mob.x() + 60), mob.y()), 0, true);
        step();
        ASSERT_EQ(summon(1)->get_state(), Summon::ATTACK);
        EXPECT_EQ(summon(1)->get_cooldown(), c.cooldown);
        EXPECT_EQ(summon(1)->get_hit_countdown(), c.hit_after);
        EXPECT_EQ(summon(1)->get_targets(), std::vector<int32_t>{500});
        // Exactly as many steps as the countdown showed: the targets are cleared on the step that
        // brings it to 0.
        step(c.hit_after);
        EXPECT_TRUE(summon(1)->get_targets().empty()) << "the hit was delivered";
        EXPECT_EQ(summon(1)->get_hit_countdown(), 0);
    }
    // After the loop summon 1 is the one from the last case, SLOW.
    EXPECT_EQ(summon(1)->get_attack_duration(), 1200);
}

TEST_F(Summons, AttackAfterIsNeverLaterThanTheAttack) {
    spawn_summon(1, LATE_HIT, aside());
    step();
    // The hit time is limited to the length of the attack, so it cannot fall after the animation
    // has ended. These 600 ms are the 75 steps seen in the test of the hit.
    EXPECT_EQ(summon(1)->get_attack_duration(), 600);
    EXPECT_EQ(summon(1)->get_attack_after(), 600);
}

TEST_F(Summons, InBalanceMode1ANewAttackerOfThePlayerSendsTheOlderOnesAway) {
    const struct {
        uint8_t mode;
        bool kept;
    } cases[] = {{1, false}, {0, true}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        stage.get_summons().clear();
        // The mode has to be set before the third summon arrives, since that arrival is what sends
        // the older one away.
        stat_balance_mode = c.mode;
        spawn_summon(1, ATTACKER, aside());
        spawn_summon(2, ATTACKER, aside(), 0, false, 77);  // another character's
        step();
        // Spawned a step later than the other two, so they are already standing when it arrives.
        spawn_summon(3, PLAIN, aside());
        step();
        EXPECT_EQ(summon(1)->get_state(), c.kept ? Summon::STAND : Summon::DIE) << "goes with its die animation";
        EXPECT_EQ(summon(2)->get_state(), Summon::STAND) << "another owner's stays";
        EXPECT_TRUE(summon(3)->is_active());
        if (!c.kept) {
            step(30);
            EXPECT_EQ(summon(1), nullptr) << "gone after its die animation";
        }
    }
}

TEST_F(Summons, RemoveAllOfTakesTheOwnersSummonsAndQueuedSpawns) {
    spawn_summon(1, ATTACKER, aside(), 0, false, 77);
    spawn_summon(2, ATTACKER, aside(), 0, false, 78);
    step();
    // These two are not stepped, so they are still queued when the owner's summons are removed:
    // one of each owner, which leaves a queue of 1.
    spawn_summon(3, ATTACKER, aside(), 0, false, 77);
    spawn_summon(4, ATTACKER, aside(), 0, false, 78);
    EXPECT_TRUE(stage.get_summons().has_summon(77, ATTACKER));
    EXPECT_TRUE(stage.get_summons().has_attacker(77));
    stage.get_summons().remove_all_of(77);
    // Already inactive but still held, which is why it can be looked up here; the next step drops
    // it.
    EXPECT_FALSE(summon(1)->is_active()) << "at once, without its die animation";
    EXPECT_EQ(stage.get_summons().queued(), 1u);
    step();
    EXPECT_EQ(summon(1), nullptr);
    EXPECT_EQ(summon(3), nullptr) << "its queued spawn was dropped";
    EXPECT_NE(summon(2), nullptr);
    EXPECT_NE(summon(4), nullptr);
    EXPECT_FALSE(stage.get_summons().has_summon(77, ATTACKER));
    EXPECT_FALSE(stage.get_summons().has_attacker(77));
    EXPECT_FALSE(stage.get_summons().has_attacker(stage.get_player().get_oid()));
}

TEST_F(Summons, AnAnimatedRemovalPlaysTheDieImageOrEndsAtOnce) {
    spawn_summon(1, ATTACKER, aside());
    spawn_summon(2, IDLER, aside(), 0, false, 77);
    step();
    EXPECT_FALSE(summon(2)->is_attacker()) << "no attack animation";
    stage.get_summons().remove(1, true);
    stage.get_summons().remove(2, true);
    stage.get_summons().remove(99, true);  // not held: nothing
    EXPECT_EQ(summon(1)->get_state(), Summon::DIE);
    EXPECT_FALSE(summon(2)->is_active()) << "no die image";
    stage.get_summons().attack(1, true);
    EXPECT_EQ(summon(1)->get_state(), Summon::DIE) << "a leaving summon does not attack";
    // The step drops the inactive summon 2 but keeps summon 1, whose die animation is still
    // running.
    step();
    EXPECT_EQ(summon(2), nullptr);
    EXPECT_NE(summon(1), nullptr);
}

TEST_F(Summons, TheServersMovesGlideToTheLastMapPointAndAListWithoutOneChangesNothing) {
    const P start = aside();
    spawn_summon(1, IDLER, start, 0, false, 77);
    step();
    std::vector<Movement> relative = {
        Movement(Movement::RELATIVE, 1, 30, 0, 0, 0, 0, 5, 100),
    };
    stage.get_summons().move(1, start, relative);
    step(50);
    EXPECT_EQ(summon(1)->get_position(), start) << "no map coordinates: it stays";
    EXPECT_FALSE(summon(1)->is_facing_right()) << "the stance was still taken";

    const P to(static_cast<int16_t>(start.x() + 80), static_cast<int16_t>(start.y() - 20));
    // The relative entry comes last on purpose: the goal is the last entry with map coordinates,
    // not the last entry of the list.
    std::vector<Movement> moves = {Movement(to.x(), to.y(), 0, 0, 2, 100), relative[0]};
    stage.get_summons().move(1, start, moves);
    step(100);
    // It stops within a pixel of the point.
    EXPECT_NEAR(summon(1)->get_position().x(), to.x(), 1);
    EXPECT_NEAR(summon(1)->get_position().y(), to.y(), 1);
    EXPECT_FALSE(summon(1)->is_moving());
}

TEST_F(Summons, ServerAttacksOfOthersSummonsPlayTheAttack) {
    spawn_summon(1, ATTACKER, aside(), 0, false, 77);
    spawn_summon(2, IDLER, aside(), 0, false, 77);
    step();
    stage.get_summons().attack(1, true);
    stage.get_summons().attack(2, true);
    EXPECT_EQ(summon(1)->get_state(), Summon::ATTACK);
    EXPECT_FALSE(summon(1)->is_facing_right());
    EXPECT_EQ(summon(2)->get_state(), Summon::STAND) << "no attack image";
    // 80 steps are 640 ms, enough for the attack to end and the summon to stand again.
    step(80);
    EXPECT_EQ(summon(1)->get_state(), Summon::STAND);
}

TEST_F(Summons, TotalDelayCountsMissingDelaysAs100AndStopsAt65535) {
    NxWriter writer;
    auto& root = writer.root();
    for (int i = 0; i < 3; ++i) root["a"][std::to_string(i)]["delay"] = 120;
    // A child other than the delay makes frame 0 exist without one, so b adds up to 100 + 50 =
    // 150.
    root["b"]["0"]["x"] = 1;
    root["b"]["1"]["delay"] = 50;
    // Three times 30000 is 90000, which would wrap to 24464 in 16 bits; the total stops at 65535
    // instead.
    for (int i = 0; i < 3; ++i) root["c"][std::to_string(i)]["delay"] = 30000;
    writer.save((dir.path() / "delays.nx").string());
    NxFile file((dir.path() / "delays.nx").string());
    EXPECT_EQ(Summon::total_delay(file.root()["a"]), 360);
    EXPECT_EQ(Summon::total_delay(file.root()["b"]), 150);
    EXPECT_EQ(Summon::total_delay(file.root()["c"]), 65535);
    EXPECT_EQ(Summon::total_delay(file.root()["none"]), 0);
}

TEST_F(Summons, ClearingTheMapTakesEverySummonAndQueuedSpawn) {
    spawn_summon(1, ATTACKER, aside());
    step();
    // Not stepped, so the map is cleared with one summon held and one still queued.
    spawn_summon(2, ATTACKER, aside());
    stage.clear();
    EXPECT_EQ(stage.get_summons().get_summons().size(), 0u);
    EXPECT_EQ(stage.get_summons().queued(), 0u);
}

}  // namespace
}  // namespace pq
