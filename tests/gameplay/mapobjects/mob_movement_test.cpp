/*
 * These tests run single mobs through physics steps and check position, stance, status bits and
 * the 188 reports that reach the server. The fixture prepares two templates: 100100 walks, and
 * 100200 has only a standing pose, so a push is what moves it. One step lasts 8 ms, which is how
 * step counts and the times in test names fit together: 225 steps make 1800 ms and 375 make 3 s.
 * Tests that read reports call connect() before they make the mob, then filter received() through
 * reports().
 */
#include "gameplay/mapobjects/mob.h"

#include "../../support/app_temp_dir.h"
#include "mob_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pq {
namespace {

using test::MobFixture;

class MobMovement : public MobFixture {
protected:
    void SetUp() override {
        MobFixture::SetUp();
        auto& walker = images.walker(100100);
        walker["info"]["speed"] = 0;
        walker["info"]["pushed"] = 1;
        auto& still = images.image(100200);
        demo::put_mob_frames(still["stand"], images.frames(40, 50));
        mount();
    }

    // A controlled walker moving right on the floor.
    std::unique_ptr<Mob> walker_moving_right(Point<int16_t> at = {0, 0}) {
        // The five steps give the mob speed before the test begins, so a later change or lack of
        // change in x says something about the step under test.
        auto mob = make(100100, 1, Mob::MOVE, at);
        step(*mob, 5);
        return mob;
    }

    // The (flag, action) of every 188 the server got.
    static std::vector<std::pair<uint8_t, uint8_t>> reports(const std::vector<std::vector<uint8_t>>& bodies) {
        std::vector<std::pair<uint8_t, uint8_t>> out;
        for (const auto& body : bodies) {
            // Bytes 8 and 9 are read, so a body needs at least ten. A shorter 188 is left out
            // without notice and shows up only as a missing entry. The order of arrival is kept,
            // which the checks on the first and last report need.
            if (opcode_of(body) == 188 && body.size() > 9)
                out.emplace_back(body[8], body[9]);
        }
        return out;
    }
};

// The freeze is counted in steps: the position must be the same after step 5 and larger after step
// 6.
TEST_F(MobMovement, HitStopFreezesTheMobForItsSteps) {
    const auto mob = walker_moving_right();
    const Point<int16_t> before = mob->get_position();
    mob->set_hit_stop(5);
    step(*mob, 5);
    EXPECT_EQ(mob->get_position(), before);
    step(*mob);
    EXPECT_GT(mob->get_position().x(), before.x());
}

TEST_F(MobMovement, AStunEndsAfter1800MsWithoutACancelARootWaitsForOne) {
    const auto stunned = walker_moving_right();
    stunned->apply_status(Mob::STUN, 0, {{Mob::STUN, 1, 2, 3}});
    EXPECT_EQ(stunned->get_stance(), Mob::STAND);
    step(*stunned, 30);  // only friction moves it: it comes to rest
    const Point<int16_t> held = stunned->get_position();
    // Together with the 30 steps of coming to rest this makes 224 steps, and 224 x 8 = 1792 ms.
    // The resting position is taken after the friction has died out, or the comparison below would
    // fail on the last bit of sliding.
    step(*stunned, 194);  // 1792 ms
    EXPECT_TRUE(stunned->is_stunned());
    EXPECT_EQ(stunned->get_position(), held);
    step(*stunned);  // 1800 ms
    EXPECT_FALSE(stunned->is_stunned());
    EXPECT_FALSE(stunned->has_status(Mob::STUN));

    const auto rooted = walker_moving_right();
    rooted->apply_status(Mob::ROOT, 0, {});
    // 500 steps are 4000 ms, more than twice the life of a stun, and the root still holds. Only
    // the cancel ends it.
    step(*rooted, 500);
    EXPECT_TRUE(rooted->is_rooted());
    rooted->cancel_status(0, Mob::ROOT);
    EXPECT_FALSE(rooted->is_rooted());
}

// The hit lasts 31 steps, 31 x 8 = 248 ms: after 30 the stance is still HIT, and the next step
// picks another. Facing and movement are opposite here, since the mob looks right at the attacker
// while x shrinks.
TEST_F(MobMovement, AHitSlidesAwayFromTheAttackerAndChoosesAgain31StepsLater) {
    const auto mob = walker_moving_right();
    step(*mob, 40);
    mob->apply_damage(5, true);  // the attacker stands to the right: the mob turns right
    EXPECT_EQ(mob->get_stance(), Mob::HIT);
    EXPECT_TRUE(mob->is_facing_right());
    const int16_t x = mob->get_position().x();
    step(*mob, 30);
    EXPECT_EQ(mob->get_stance(), Mob::HIT);
    EXPECT_LT(mob->get_position().x(), x);  // pushed away from the side it faces
    step(*mob);
    EXPECT_NE(mob->get_stance(), Mob::HIT);
}

TEST_F(MobMovement, ASlideReportsEveryThirdStepAndLands) {
    connect();
    const auto mob = make(100200, 1, Mob::STAND, {0, 0});
    step(*mob, 3);
    mob->push(1, 60);
    ASSERT_TRUE(mob->is_pushing());
    int steps = 0;
    // The bound of 400 only keeps a broken slide from hanging the test. The lock is checked after
    // each step, so it must still hold on the very step that ends the slide.
    while (mob->is_pushing() && steps < 400) {
        ++steps;
        step(*mob);
        EXPECT_TRUE(mob->is_push_locked());
    }
    EXPECT_FALSE(mob->is_pushing());
    // Fewer than 375 steps means the slide ended by landing and not by the time limit.
    EXPECT_LT(steps, 375);
    EXPECT_GT(mob->get_position().x(), 20);
    const auto sent = reports(received());
    // The first report, one every third slide step, and the landing.
    ASSERT_GE(sent.size(), 2u + static_cast<size_t>(steps / 3));
    // The pair (0, 0) is the report of new control, sent before the push. The slide and its
    // landing use flag 1. With 30 slide steps, for example, at least 2 + 30 / 3 = 12 reports are
    // due.
    EXPECT_EQ(sent.front(), std::make_pair(uint8_t{0}, uint8_t{0}));
    EXPECT_EQ(sent.back(), std::make_pair(uint8_t{1}, uint8_t{0}));
}

TEST_F(MobMovement, ASlideThatNeverSettlesGivesUpAfter375StepsWithItsQuillLine) {
    test::ScopedEnv log("LARKSPIRE_AUTOPLAY_LOG", "1");
    reset_quill_log();
    // Floating in the air far from the floor: it never lands.
    auto mob = make(100200, 1, Mob::STAND, {0, -30000});
    // With the FIXED type the mob does not fall to the floor, so landing cannot end the slide and
    // the step limit has to.
    mob->get_physics_object().type = PhysicsObject::FIXED;
    mob->push(-1, 300);
    ASSERT_TRUE(mob->is_pushing());
    int steps = 0;
    while (mob->is_pushing() && steps < 400) {
        ++steps;
        mob->update(physics);
    }
    // A slide that ran on would stop at the loop bound with 400 and fail here. 375 steps of 8 ms
    // are the 3 s named in the log line.
    EXPECT_EQ(steps, 375);
    reset_quill_log();
    const std::string text = test::read_text_file(archives.dir().path() / "quill.log");
    EXPECT_NE(text.find("quill push mob 100: speed "), std::string::npos) << text;
    EXPECT_NE(text.find("; gave up after 3 s on foothold "), std::string::npos) << text;
}

// The walker starts 10 px before the edge at 2000 and must have turned back without passing it.
// The slider is pushed towards the same edge, and its facing is compared with the one before the
// push, so the test does not depend on which way it first looks.
TEST_F(MobMovement, AMobTurnsAtTheEdgeOfItsPlatformButNotWhileSliding) {
    const auto walker = walker_moving_right({1990, 0});
    step(*walker, 60);
    EXPECT_FALSE(walker->is_facing_right());
    EXPECT_LE(walker->get_position().x(), 2000);

    const auto slider = make(100200, 1, Mob::STAND, {1990, 0});
    step(*slider, 2);
    const bool facing = slider->is_facing_right();
    slider->push(1, 200);
    step(*slider, 20);
    EXPECT_EQ(slider->is_facing_right(), facing);
}

// 64 steps hold four intervals of 16, which gives four (1, 0) reports after the opening (0, 0).
// The exact comparison also catches an extra report.
TEST_F(MobMovement, AWalkerReportsEvery16StepsAStandingMobNever) {
    connect();
    const auto walker = make(100100, 1, Mob::MOVE);
    step(*walker, 64);
    EXPECT_EQ(reports(received()),
              (std::vector<std::pair<uint8_t, uint8_t>>{{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}));
}

TEST_F(MobMovement, AStandingMobReportsOnlyOnceUnderNewControl) {
    connect();
    const auto still = make(100200, 1, Mob::STAND);
    step(*still, 64);
    EXPECT_EQ(reports(received()), (std::vector<std::pair<uint8_t, uint8_t>>{{0, 0}}));
}

// A calculated hit that has not arrived yet delays the death. The three mobs show the ways out:
// the wait runs full, the hit arrives, or the hit is already too old when the kill comes.
TEST_F(MobMovement, AKillWaitsForAHitOnItsWayAtMost125Steps) {
    Attack attack;
    attack.hitcount = 1;
    attack.damagetype = Attack::FIXED;
    attack.fixdamage = 10;

    const auto waiting = make(100100, 1);
    waiting->calculate_damage(attack);
    step(*waiting, 10);
    waiting->kill(1);
    EXPECT_TRUE(waiting->is_dying());
    // The wait counts from the kill and not from the calculation: ten steps had passed before it,
    // and still 124 more do not start the death, while the 125th does.
    step(*waiting, 124);
    EXPECT_NE(waiting->get_stance(), Mob::DIE);
    step(*waiting);
    // Either result proves that the wait is over, since a mob whose death has already finished is
    // inactive.
    EXPECT_TRUE(waiting->get_stance() == Mob::DIE || waiting->is_active() == false);

    const auto hit = make(100100, 1);
    hit->calculate_damage(attack);
    hit->kill(1);
    EXPECT_NE(hit->get_stance(), Mob::DIE);
    hit->apply_damage(10, false);  // the hit arrives: the death starts with it
    EXPECT_EQ(hit->get_stance(), Mob::DIE);

    const auto late = make(100100, 1);
    late->calculate_damage(attack);
    // After 190 steps the hit no longer holds anything back, so the kill takes effect at once.
    step(*late, 190);
    late->kill(1);
    EXPECT_EQ(late->get_stance(), Mob::DIE);
}

TEST_F(MobMovement, ACancelKeepsTheBitsItNeverErases) {
    const auto mob = make(100100);
    mob->apply_status(0x100000 | 0x4, 0, {{0x100000, 5, 1, 10}, {0x4, 5, 1, 10}});
    // The cancel names both bits, one in each argument, yet only 0x4 goes and 0x100000 stays set.
    mob->cancel_status(0x100000, 0x4);
    EXPECT_TRUE(mob->has_status(0x100000));
    EXPECT_FALSE(mob->has_status(0x4));
}

TEST_F(MobMovement, ARelayedListWithoutCoordinatesLeavesTheMobInPlace) {
    const auto mob = make(100100, 0, Mob::STAND, {100, 0});
    step(*mob, 3);
    const Point<int16_t> before = mob->get_position();
    const Movement relative(Movement::RELATIVE, 2, 5, 5, 0, 0, 0, Mob::MOVE, 100);
    // Neither the start point (0, 0) nor the offset (5, 5) may move the mob, but the stance of the
    // entry is still taken over.
    mob->apply_server_move({0, 0}, {relative});
    EXPECT_EQ(mob->get_position(), before);
    EXPECT_EQ(mob->get_stance(), Mob::MOVE);

    const Movement absolute(Movement::ABSOLUTE, 0, 300, 0, 290, 0, 1, Mob::STAND, 100);
    // The absolute entry sets the position and the relative one after it adds nothing: the result
    // is (300, 0) and not (305, 5).
    mob->apply_server_move({0, 0}, {absolute, relative});
    EXPECT_EQ(mob->get_position(), Point<int16_t>(300, 0));
}

}  // namespace
}  // namespace pq
