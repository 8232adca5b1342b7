/*
 * Drives a player through key presses and fixed update steps on the fixture's test map, then
 * checks the state byte, the physics body and the key flags. The fixture's place puts the player
 * at a chosen x, and press and release feed the keys. Nothing that depends on held keys is settled
 * until steps or land has run, so most checks follow one of the two. Keys stay held until they are
 * released, also across the cases of a loop. The second fixture connects to a test server as well
 * and compares the packets it received byte for byte.
 */
#include "player_motion_fixture.h"

#include "character/player/player_state.h"
#include "ui/windows/notice/ui_yes_no.h"

#include <gtest/gtest.h>

#include <string>

namespace pq {
namespace {

using test::FAR_Y;
using test::NEAR_Y;
using test::UPPER_Y;
namespace K = KeyAction;

class PlayerStatesTest : public test::PlayerMotionTest {};

TEST_F(PlayerStatesTest, StateObjectsByStateByte) {
    for (uint8_t state : {2, 4, 6, 10, 12, 14, 16, 20})
        EXPECT_NE(get_player_state(state), nullptr) << int{state};
    for (uint8_t state : {0, 8, 18, 22, 255})
        EXPECT_EQ(get_player_state(state), nullptr) << int{state};
    // Two state bytes share one object, so the object alone does not tell which of the two states
    // the player is in.
    EXPECT_EQ(get_player_state(14), get_player_state(16));
}

TEST_F(PlayerStatesTest, FreshPlayerStandsFacingRightWithNoKeys) {
    CharEntry entry;
    Player fresh(entry);
    EXPECT_EQ(fresh.get_state(), Char::STAND);
    EXPECT_TRUE(fresh.is_facing_right());
    EXPECT_FALSE(fresh.is_key_down(K::LEFT));
    fresh.send_action(K::LEFT, true);
    EXPECT_TRUE(fresh.is_key_down(K::LEFT));
    fresh.send_action(K::LEFT, false);
    EXPECT_FALSE(fresh.is_key_down(K::LEFT));
}

TEST_F(PlayerStatesTest, SettledOnTheUpperFloor) {
    EXPECT_EQ(player.get_state(), Char::STAND);
    EXPECT_TRUE(body().on_ground);
    EXPECT_EQ(player.get_position(), Point<int16_t>(200, UPPER_Y));
}

TEST_F(PlayerStatesTest, WalkingByOneArrowAndStoppingWithBoth) {
    // Left is pressed first on purpose: it turns the player left, and the later stand must keep
    // that direction although right is held too.
    press(K::LEFT);
    steps(20);
    EXPECT_EQ(player.get_state(), Char::WALK);
    EXPECT_FALSE(player.is_facing_right());
    EXPECT_LT(body().x, 200.0);

    // Both arrows give no force: the walk slows to 0 and becomes a stand,
    // which both arrows do not leave either.
    press(K::RIGHT);
    steps(100);
    EXPECT_EQ(player.get_state(), Char::STAND);
    // The comparison is exact: friction has to end at 0.0 and not at a tiny rest, or the walk
    // would never turn into a stand.
    EXPECT_EQ(body().hspeed, 0.0);
    EXPECT_FALSE(player.is_facing_right());

    // Right has been down all along, so releasing left is enough to start the walk. The states
    // read the held keys and need no new press.
    release(K::LEFT);
    steps(20);
    EXPECT_EQ(player.get_state(), Char::WALK);
    EXPECT_TRUE(player.is_facing_right());
    release(K::RIGHT);
    steps(100);
    EXPECT_EQ(player.get_state(), Char::STAND);
}

TEST_F(PlayerStatesTest, ProneByDownAloneAndBackUp) {
    press(K::DOWN);
    steps(2);
    EXPECT_EQ(player.get_state(), Char::PRONE);
    // Up together with down ends the prone state. Once up is released, down counts as alone again
    // and the next step lies down without a new press.
    press(K::UP);
    steps(1);
    EXPECT_EQ(player.get_state(), Char::STAND);
    release(K::UP);
    steps(1);
    EXPECT_EQ(player.get_state(), Char::PRONE);
    press(K::LEFT);
    steps(1);
    EXPECT_EQ(player.get_state(), Char::WALK);
    release(K::LEFT);
    // The walk first has to slow down, which takes many steps, while up from prone takes one.
    steps(100);
    // Down alone again, from the walk.
    EXPECT_EQ(player.get_state(), Char::PRONE);
    release(K::DOWN);
    steps(1);
    EXPECT_EQ(player.get_state(), Char::STAND);
}

TEST_F(PlayerStatesTest, JumpFallsAndLands) {
    press(K::JUMP);
    // The key is up again before the first step runs, so a short tap must be enough for a jump.
    release(K::JUMP);
    steps(2);
    EXPECT_EQ(player.get_state(), Char::FALL);
    // The y axis points down: a smaller y is higher.
    EXPECT_LT(body().y, double{UPPER_Y});
    land();
    EXPECT_EQ(player.get_state(), Char::STAND);
    EXPECT_EQ(player.get_position().y(), UPPER_Y);

    // Landing with down held alone lies down.
    press(K::JUMP);
    release(K::JUMP);
    steps(2);
    // Down is pressed only in the air, so the jump itself is an ordinary one that starts from a
    // stand.
    press(K::DOWN);
    land();
    EXPECT_EQ(player.get_state(), Char::PRONE);
}

TEST_F(PlayerStatesTest, JumpDownOnlyOverAFloorCloserThan600) {
    struct Case {
        int16_t x;
        bool from_walk;
        int16_t lands_at;
    };
    // The limit of 600 px lies between the two lower floors. At x 200 the floor 300 px below is
    // near enough, at x 800 the one 900 px below is not, and at x 500 there is none. A refused
    // jump down has to end on the upper floor again.
    const Case cases[] = {
        {200, false, NEAR_Y},   // 300 px below: through
        {200, true, NEAR_Y},    // the same while walking with down held
        {800, false, UPPER_Y},  // 900 px below: not allowed
        {500, false, UPPER_Y},  // nothing below
    };
    for (const Case& c : cases) {
        place(c.x, false);
        press(K::DOWN);
        if (c.from_walk) press(K::LEFT);
        steps(2);
        // With down and left both held, walking wins over lying down, so the jump down is tried
        // from two different states.
        ASSERT_EQ(player.get_state(), c.from_walk ? Char::WALK : Char::PRONE) << c.x;
        press(K::JUMP);
        release(K::JUMP);
        land();
        EXPECT_EQ(player.get_position().y(), c.lands_at) << c.x << " walking " << c.from_walk;
        // Keys left down here would carry over into the next case and change its starting state.
        release(K::DOWN);
        release(K::LEFT);
    }
}

TEST_F(PlayerStatesTest, AirJumpsNeedTheSkillAFreshPressAndAtMostTwoPerFlight) {
    // A failed ASSERT inside a lambda leaves only the lambda; the test itself goes on after it.
    const auto leave_ground = [this] {
        press(K::JUMP);
        release(K::JUMP);
        steps(2);
        ASSERT_EQ(player.get_state(), Char::FALL);
    };

    leave_ground();
    // The flight without the skill has to come first, because the skill stays in the book for the
    // rest of the test.
    press(K::JUMP);
    EXPECT_FALSE(player.take_air_jump()) << "without the skill";
    release(K::JUMP);
    land();

    player.get_skills().set_skill(4111006, 1, 10, 0);
    leave_ground();
    press(K::JUMP);
    press(K::JUMP);  // auto-repeat: no second request
    // The count rises at the press and not when the jump is taken. The repeated press without a
    // release in between leaves it at 1.
    EXPECT_EQ(player.get_air_jumps(), 1);
    EXPECT_TRUE(player.take_air_jump());
    EXPECT_FALSE(player.take_air_jump());
    release(K::JUMP);
    // Two more fresh presses follow: the first raises the count from 1 to 2, the second meets the
    // limit and changes nothing. One request is then waiting to be taken.
    press(K::JUMP);
    release(K::JUMP);
    press(K::JUMP);
    release(K::JUMP);
    EXPECT_EQ(player.get_air_jumps(), 2);
    EXPECT_TRUE(player.take_air_jump());

    // Landing resets the count and a pending request.
    press(K::JUMP);
    release(K::JUMP);
    land();
    steps(1);
    EXPECT_EQ(player.get_air_jumps(), 0);
    EXPECT_FALSE(player.take_air_jump());
}

TEST_F(PlayerStatesTest, LadderGrabClimbAndFallOffTheTop) {
    place(650, false);
    player.set_ladder(&ladder);
    EXPECT_EQ(player.get_state(), Char::LADDER);
    // Grabbing moves the player sideways from x 650 onto the ladder's x of 700, where the fixed
    // body type holds it while it climbs.
    EXPECT_EQ(body().x, 700.0);
    EXPECT_EQ(body().type, PhysicsObject::FIXED);
    EXPECT_EQ(player.get_layer(), 7);

    press(K::UP);
    steps(10);
    EXPECT_EQ(player.get_state(), Char::LADDER);
    // 10 steps at 1 px each give 10 px upwards. The tolerance only covers rounding in the sum.
    EXPECT_NEAR(body().y, UPPER_Y - 10.0, 1e-9);  // climb speed 1 at SPEED 100
    EXPECT_EQ(body().x, 700.0);

    // Past the top the climber lets go and may not grab again for 250 ms.
    steps(200);
    EXPECT_EQ(player.get_ladder(), nullptr);
    EXPECT_NE(player.get_state(), Char::LADDER);
    release(K::UP);
    land();
    EXPECT_TRUE(player.can_climb());

    player.set_ladder(&ladder);
    player.start_climb_wait();
    // The figures fit a step of 8 ms: after 31 steps 248 ms have passed and the 250 ms wait still
    // holds, after 32 steps it is 256 ms and climbing is allowed.
    steps(31);
    EXPECT_FALSE(player.can_climb());
    steps(1);
    EXPECT_TRUE(player.can_climb());
}

// The far floor lies 900 px under the ladder: a player who left the ladder
// under the upper floor would land there.
TEST_F(PlayerStatesTest, LeavingALadderAtItsBottomStandsOnTheFloorItTouches) {
    // The ladder ends either exactly at the floor or 3 px above it, and the player starts down
    // either at once or after climbing 30 px. All four combinations must end on the same floor.
    for (const int16_t bottom : {UPPER_Y, static_cast<int16_t>(UPPER_Y - 3)}) {
        for (const int climbed : {0, 30}) {
            SCOPED_TRACE("bottom " + std::to_string(bottom) + ", climbed " + std::to_string(climbed));
            const Ladder short_ladder{700, -200, bottom, true};
            place(700, false);
            player.set_ladder(&short_ladder);
            press(K::UP);
            steps(climbed);
            release(K::UP);
            press(K::DOWN);
            // 100 steps at 1 px each are more than the 30 px climbed, so the bottom is reached in
            // every combination.
            steps(100);
            release(K::DOWN);
            // Down held alone on a floor means lying down, so the stand can be checked only after
            // the release and another step.
            steps(2);
            EXPECT_EQ(player.get_ladder(), nullptr);
            EXPECT_EQ(player.get_state(), Char::STAND);
            EXPECT_TRUE(body().on_ground);
            EXPECT_EQ(player.get_position(), Point<int16_t>(700, UPPER_Y));
        }
    }
}

TEST_F(PlayerStatesTest, JumpingOffARopeWithBothArrowsFacesRightAndMovesLeft) {
    place(320, false);
    player.set_ladder(&rope);
    ASSERT_EQ(player.get_state(), Char::ROPE);
    press(K::UP);
    steps(20);
    release(K::UP);
    press(K::LEFT);
    press(K::RIGHT);
    press(K::JUMP);
    steps(1);
    EXPECT_EQ(player.get_state(), Char::FALL);
    EXPECT_EQ(player.get_ladder(), nullptr);
    // On the ground two held arrows cancel each other out. Here they do not: the facing follows
    // the right arrow while the movement follows the left one.
    EXPECT_TRUE(player.is_facing_right());
    EXPECT_LT(body().x, 300.0);
    // Jumping off starts the climb wait too; otherwise the player could grab the rope again at
    // once.
    EXPECT_FALSE(player.can_climb());
}

TEST_F(PlayerStatesTest, FallOffLadderAfterAHit) {
    // Not on a ladder: nothing happens.
    player.fall_off_ladder(true);
    EXPECT_EQ(player.get_state(), Char::STAND);
    EXPECT_TRUE(player.can_climb());

    place(650, false);
    player.set_ladder(&ladder);
    press(K::UP);
    steps(50);
    release(K::UP);
    player.fall_off_ladder(true);
    EXPECT_EQ(player.get_state(), Char::FALL);
    EXPECT_EQ(player.get_ladder(), nullptr);
    // No step runs between the call and these checks, so fall_off_ladder sets the speeds itself
    // and they can be compared exactly. The negative vertical speed throws the player upwards.
    EXPECT_EQ(body().hspeed, -1.5);
    EXPECT_EQ(body().vspeed, -2.0);
    EXPECT_FALSE(player.can_climb());
}

TEST_F(PlayerStatesTest, SwimMapFliesInTheAirAndWalksOnTheFloor) {
    place(200, true);
    press(K::JUMP);
    release(K::JUMP);
    steps(3);
    // On a swim map the airborne state is SWIM where other maps give FALL, and the body type
    // changes with it. Touching the floor has to set the type back to NORMAL, as checked at the
    // end.
    EXPECT_EQ(player.get_state(), Char::SWIM);
    EXPECT_EQ(body().type, PhysicsObject::SWIMMING);

    // Up swims upwards; the forces stay while no key is held.
    const double before = body().y;
    press(K::UP);
    steps(20);
    EXPECT_LT(body().y, before);
    release(K::UP);
    press(K::RIGHT);
    steps(1);
    EXPECT_TRUE(player.is_facing_right());
    release(K::RIGHT);

    land(3000);
    EXPECT_EQ(player.get_state(), Char::STAND);
    EXPECT_EQ(body().type, PhysicsObject::NORMAL);
}

TEST_F(PlayerStatesTest, AttackBlocksEveryStateButDeath) {
    // The right arrow stays down for the whole test; it is what makes the player walk after the
    // attack is cancelled.
    press(K::RIGHT);
    steps(5);
    ASSERT_EQ(player.get_state(), Char::WALK);
    player.set_attacking(true);
    player.set_state(Char::STAND);
    EXPECT_EQ(player.get_state(), Char::WALK);

    // Cancelling the attack lets the null state decide: the arrow still walks.
    player.cancel_attack();
    // STAND was refused during the attack and is not made up for later: the new state comes from
    // the held keys.
    EXPECT_FALSE(player.is_attacking());
    EXPECT_EQ(player.get_state(), Char::WALK);

    // Releasing keeps the pose; death clears both.
    player.set_attacking(true);
    player.release_attack();
    EXPECT_TRUE(player.is_attack_pose_held());
    EXPECT_FALSE(player.is_attacking());
    // The attack is set again while the pose is still held, so that death has both flags to clear.
    player.set_attacking(true);
    player.set_state(Char::DIED);
    EXPECT_EQ(player.get_state(), Char::DIED);
    EXPECT_FALSE(player.is_attacking());
    EXPECT_FALSE(player.is_attack_pose_held());

    // Nothing to cancel while dead.
    player.set_attack_pose_held(true);
    player.cancel_attack();
    EXPECT_TRUE(player.is_attack_pose_held());
}

TEST_F(PlayerStatesTest, StunDropsPressesButKeepsReleases) {
    press(K::LEFT);
    player.give_buff(Buff{40, 1, 0, 1000});
    release(K::LEFT);
    // If a stun swallowed the release as well, left would count as held afterwards and the player
    // would walk on with no key pressed.
    EXPECT_FALSE(player.is_key_down(K::LEFT));
    press(K::RIGHT);
    EXPECT_FALSE(player.is_key_down(K::RIGHT));
    steps(20);
    EXPECT_EQ(player.get_state(), Char::STAND);
    press(K::JUMP);
    steps(2);
    EXPECT_EQ(player.get_state(), Char::STAND);
}

TEST_F(PlayerStatesTest, MapSeatAndStandingUp) {
    player.sit_on_seat(nullptr);
    EXPECT_EQ(player.get_state(), Char::STAND);

    const Point<int16_t> seat(250, UPPER_Y);
    player.sit_on_seat(&seat);
    EXPECT_EQ(player.get_state(), Char::SIT);
    EXPECT_EQ(player.get_position(), seat);
    // A map seat has no chair item, so the chair id stays 0 while the player sits.
    EXPECT_EQ(player.get_chair(), 0);
    press(K::JUMP);
    // No step runs here or in the cases below: a key press ends sitting at once, and an arrow goes
    // straight to walking in its direction.
    EXPECT_EQ(player.get_state(), Char::STAND);

    struct Case {
        int32_t key;
        bool faces_right;
    };
    for (const Case& c : {Case{K::LEFT, false}, Case{K::RIGHT, true}}) {
        player.sit_on_seat(&seat);
        press(c.key);
        EXPECT_EQ(player.get_state(), Char::WALK) << c.key;
        EXPECT_EQ(player.is_facing_right(), c.faces_right) << c.key;
        release(c.key);
    }
}

TEST_F(PlayerStatesTest, RespawnForgetsKeysAttackAndLadder) {
    press(K::LEFT);
    place(650, false);
    player.set_ladder(&ladder);
    player.set_attack_pose_held(false);
    player.respawn({400, UPPER_Y}, false);
    EXPECT_FALSE(player.is_key_down(K::LEFT));
    EXPECT_EQ(player.get_ladder(), nullptr);
    EXPECT_EQ(player.get_position(), Point<int16_t>(400, UPPER_Y));
    EXPECT_EQ(player.get_state(), Char::STAND);

    // From the lower floor back up: the player stands on the floor it was
    // put on instead of dropping through it.
    press(K::DOWN);
    steps(2);
    press(K::JUMP);
    release(K::JUMP);
    // Down is released during the fall, so that the player lands standing and not prone.
    release(K::DOWN);
    land();
    ASSERT_EQ(player.get_position().y(), NEAR_Y);
    player.respawn({200, UPPER_Y}, false);
    // 50 steps leave time for a fall to show, should the body still be tied to the lower floor.
    steps(50);
    EXPECT_EQ(player.get_position(), Point<int16_t>(200, UPPER_Y));
    EXPECT_EQ(player.get_state(), Char::STAND);
}

TEST_F(PlayerStatesTest, ForceFigures) {
    struct Case {
        int32_t speed;
        int32_t jump;
        float walk;
        float climb;
        float jump_force;
    };
    // The figures grow in a straight line with the totals: walk force 0.05 + 0.11 x SPEED / 100,
    // climb speed SPEED / 100, jump force 1 + 3.5 x JUMP / 100. For 140 and 123 this gives 0.05 +
    // 0.154 = 0.204, then 1.4, and 1 + 4.305 = 5.305.
    const Case cases[] = {
        {100, 100, 0.16f, 1.0f, 4.5f},
        {0, 0, 0.05f, 0.0f, 1.0f},
        {140, 123, 0.204f, 1.4f, 5.305f},
    };
    for (const Case& c : cases) {
        player.get_stats().set_total(EquipStat::SPEED, c.speed);
        player.get_stats().set_total(EquipStat::JUMP, c.jump);
        EXPECT_NEAR(player.get_walk_force(), c.walk, 1e-5f) << c.speed;
        EXPECT_NEAR(player.get_climb_speed(), c.climb, 1e-5f) << c.speed;
        EXPECT_NEAR(player.get_jump_force(), c.jump_force, 1e-5f) << c.jump;
    }
    // The totals of the last case, 140 and 123, are still set here.
    EXPECT_EQ(player.get_fly_force(), 0.25f);
    EXPECT_EQ(player.get_slow_factor(), 1.0f);
}

// What the player sends while sitting, dying and answering the death notice.
class PlayerServerStatesTest : public test::PlayerMotionTest {
protected:
    void SetUp() override {
        test::PlayerMotionTest::SetUp();
        connect();
    }

    UIYesNo* notice() { return UI::get().get_element<UIYesNo>(); }
};

TEST_F(PlayerServerStatesTest, StandingUpFromAChairSendsLeaveOnce) {
    player.set_chair(3010000);
    player.set_state(Char::SIT);
    press(K::JUMP);
    release(K::JUMP);
    EXPECT_EQ(player.get_state(), Char::STAND);
    EXPECT_EQ(player.get_chair(), 0);
    // This press finds the player standing with chair id 0 and must not send a second leave.
    press(K::JUMP);
    const auto bodies = received();
    std::vector<std::vector<uint8_t>> leaves;
    for (const auto& b : bodies)
        if (test::opcode_of(b) == 42) leaves.push_back(b);
    // The body is opcode 42 in two bytes, low byte first, followed by -1 as a 16-bit number.
    EXPECT_EQ(leaves, (std::vector<std::vector<uint8_t>>{{42, 0, 0xFF, 0xFF}}));
}

TEST_F(PlayerServerStatesTest, DyingOnAChairSendsLeaveOnce) {
    player.set_chair(3010000);
    player.set_state(Char::SIT);
    player.set_state(Char::DIED);
    player.set_state(Char::DIED);
    EXPECT_EQ(player.get_chair(), 0);
    // The whole list is compared, so dying may send nothing besides the one leave.
    EXPECT_EQ(opcodes(received()), (std::vector<uint16_t>{42}));
}

TEST_F(PlayerServerStatesTest, ReturnOpensTheDeathNoticeOnlyWhileDeadAndOnce) {
    press(K::RETURN);
    EXPECT_EQ(notice(), nullptr);

    player.set_state(Char::DIED);
    player.give_buff(Buff{40, 1, 0, 1000});  // stunned: RETURN still works
    press(K::RETURN);
    UIYesNo* first = notice();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->is_active());
    EXPECT_EQ(first->get_message(),
              "You have died. OK returns you to the nearest town. Cancel leaves you flying over your grave. "
              "Press Enter later to choose again.");
    release(K::RETURN);
    press(K::RETURN);
    // While the notice is open, RETURN keeps the same window and does not stack another one.
    EXPECT_EQ(notice(), first);

    // Cancel: still dead, nothing sent; RETURN asks again.
    first->button_pressed(UIYesNo::BT_CANCEL);
    EXPECT_TRUE(player.is_dead());
    release(K::RETURN);
    press(K::RETURN);
    UIYesNo* second = notice();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->is_active());

    second->button_pressed(UIYesNo::BT_OK);
    const auto bodies = received();
    // Exactly one packet for the whole exchange also proves that opening the notice and cancelling
    // it sent nothing.
    ASSERT_EQ(opcodes(bodies), (std::vector<uint16_t>{38}));
    EXPECT_EQ(bodies[0], (std::vector<uint8_t>{38, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace pq
