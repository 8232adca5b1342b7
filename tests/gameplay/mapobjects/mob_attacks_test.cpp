/*
 * Drives a mob's attacks step by step and checks when one is chosen, when its shot is released,
 * how the shot flies and whom it hits. SetUp writes three attack images and mounts them. The tests
 * then start an attack through try_attack, start_attack or use_server_action, run update_attack
 * until a shot appears, and pass player boxes to check_shots. Mob::target() is shared state, reset
 * by the fixture around each test, so it is set after the base SetUp.
 */
#include "gameplay/mapobjects/mob.h"

#include "mob_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pq {
namespace {

using test::MobFixture;

// Mob 100100 has an area attack of range (-120, -40)-(0, 10), released after
// 400 ms, with a 2500 ms cooldown; 100101 an aimed ball; 100102 a ground ball.
// Every attack animation runs 10 frames of 100 ms (125 steps).
class MobAttacks : public MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        const auto attacker = [this](int32_t id, demo::MobAttackInfo info) {
            auto& image = images.walker(id);
            image["info"]["PADamage"] = 20;
            demo::put_mob_attack(image["attack1"], images.frames(40, 50, 10), info);
        };
        attacker(100100, {{-120, -40}, {0, 10}, 400, 2500});
        demo::MobAttackInfo ball{{-300, -300}, {0, 300}, 80, {}};
        ball.ball = images.frames(10, 10, 2);
        attacker(100101, ball);
        // Copied from the aimed ball, so it keeps the ball frames and the 80 ms release. Its own
        // changes are the ground flag and the upper left corner.
        demo::MobAttackInfo ground = ball;
        ground.ground = true;
        ground.lt = {-200, -30};
        attacker(100102, ground);
        mount();
        Mob::target().attackable = true;
    }

    // Runs the attack until it released its shot; the steps it took.
    static int release(Mob& mob) {
        // The limit of 200 steps ends the loop if no shot ever appears.
        int steps = 0;
        while (mob.get_shots().empty() && steps < 200) {
            mob.update_attack();
            ++steps;
        }
        return steps;
    }
};

TEST_F(MobAttacks, TheRangeIsMirroredForATargetOnTheRight) {
    struct Case {
        int16_t x;
        bool attacks;
    };
    // Unmirrored, the range covers x -120 to 0, and mirrored 0 to 120. So 100 is in reach on
    // either side and 130 is 10 px too far.
    for (const Case c : {Case{100, true}, Case{-100, true}, Case{130, false}, Case{-130, false}}) {
        SCOPED_TRACE(c.x);
        const auto mob = make(100100, 1);
        Mob::target().position = {c.x, 0};
        mob->try_attack();
        EXPECT_EQ(mob->get_attack_index(), c.attacks ? 0 : -1);
        if (c.attacks) {
            EXPECT_EQ(mob->is_facing_right(), c.x > 0);
        }
    }
}

TEST_F(MobAttacks, AttackAfter400MsReleasesTheShotAtStep50) {
    const auto mob = make(100100, 1);
    mob->start_attack(0, {0, 0});
    // One step is 8 ms, so 400 / 8 = 50.
    EXPECT_EQ(release(*mob), 50);
    EXPECT_TRUE(mob->get_shots().front().area);
}

TEST_F(MobAttacks, TheCooldownHoldsTheNextChoiceFor2500To3000Ms) {
    const auto mob = make(100100, 1);
    Mob::target().position = {50, 0};
    // update_attack does not move the fake clock, so the whole animation plays at this instant and
    // the two times below count exactly from the choice.
    const int64_t start = fake_now();
    mob->try_attack();
    ASSERT_EQ(mob->get_attack_index(), 0);
    while (mob->get_attack_index() >= 0) mob->update_attack();
    fake_now() = start + 2499;
    mob->try_attack();
    EXPECT_EQ(mob->get_attack_index(), -1);
    fake_now() = start + 3000;
    mob->try_attack();
    EXPECT_EQ(mob->get_attack_index(), 0);
}

TEST_F(MobAttacks, RelayedActions) {
    const auto relayed = make(100100, 0, Mob::STAND);
    relayed->use_server_action(25, 0);
    EXPECT_EQ(relayed->get_attack_index(), 0);
    EXPECT_FALSE(relayed->is_facing_right());

    // 25 was accepted above, yet its neighbour 26 is refused, as this mob has a single attack. A
    // refused byte leaves the index at -1.
    for (const uint8_t action : {uint8_t{42}, uint8_t{26}, uint8_t{23}, uint8_t{0x80 | 24}}) {
        SCOPED_TRACE(static_cast<int>(action));
        const auto mob = make(100100, 0, Mob::STAND);
        mob->use_server_action(action, 0);
        EXPECT_EQ(mob->get_attack_index(), -1);
    }
    // Mode 1 makes the mob ours, and it ignores relayed actions.
    const auto ours = make(100100, 1, Mob::STAND);
    ours->use_server_action(24, 0);
    EXPECT_EQ(ours->get_attack_index(), -1);
}

TEST_F(MobAttacks, AnAimedBallFliesAt3Point6PxPerStep) {
    const auto up = make(100101, 0, Mob::STAND, {0, 0});
    up->start_attack(0, {0, -500});
    release(*up);
    const Mob::Shot& shot = up->get_shots().front();
    EXPECT_NEAR(shot.speed_x, 0.0, 1e-9);
    EXPECT_NEAR(shot.speed_y, -3.6, 1e-9);

    // No aim at all: level, the way the mob faces (a stand byte of 4 faces right).
    const auto level = make(100101, 0, Mob::STAND, {0, 0});
    level->start_attack(0, {0, -25});  // the mob's middle: head at -50, feet at 0
    release(*level);
    EXPECT_NEAR(level->get_shots().front().speed_x, 3.6, 1e-9);
    EXPECT_NEAR(level->get_shots().front().speed_y, 0.0, 1e-9);
}

TEST_F(MobAttacks, AGroundBallHitsOnceAndRollsOn) {
    const auto mob = make(100102, 0, Mob::STAND, {0, 0});
    mob->start_attack(0, {200, 0});
    release(*mob);
    const Mob::Shot& shot = mob->get_shots().front();
    ASSERT_TRUE(shot.ground);
    // A box 10 px wide around the ball and 40 px high from the floor. It copies the ball's x,
    // because shot refers into the mob's own list.
    const Rectangle<int16_t> player(static_cast<int16_t>(shot.x - 5), static_cast<int16_t>(shot.x + 5), -40, 0);
    const MobAttack hit = mob->check_shots(player);
    EXPECT_TRUE(hit.valid);
    EXPECT_EQ(hit.index, 0);
    EXPECT_EQ(hit.watk, 20);
    EXPECT_FALSE(mob->check_shots(player).valid);
    mob->update_shots();
    ASSERT_EQ(mob->get_shots().size(), 1u);
    EXPECT_FALSE(mob->get_shots().front().done);
}

TEST_F(MobAttacks, AnAreaStrikeMeetsOneHitTest) {
    const auto mob = make(100100, 0, Mob::STAND, {0, 0});
    mob->start_attack(0, {0, 0});
    release(*mob);
    // The unmirrored range ends at x 0 and would miss this box, so a hit proves the mirroring.
    const Rectangle<int16_t> player(40, 60, -40, 0);  // right of the mob, which faces right
    const MobAttack hit = mob->check_shots(player);
    EXPECT_TRUE(hit.valid);
    EXPECT_EQ(hit.origin, Point<int16_t>(0, 0));
    EXPECT_FALSE(mob->check_shots(player).valid);
    mob->update_shots();
    EXPECT_TRUE(mob->get_shots().empty());
}

}  // namespace
}  // namespace pq
