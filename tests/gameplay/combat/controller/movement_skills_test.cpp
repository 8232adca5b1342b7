/*
 * Stands the player on small floors and checks where teleports, grapples, dashes, leaps and direct
 * placement take it. A test calls ground() first, which swaps the map and resets the body, and
 * then asks the combat object for a move. The last argument of teleport, grapple and dash decides
 * between asking whether the move is possible (true) and carrying it out (false). Held arrow keys
 * and the teleport cooldown carry over between the cases of a test, so loops step the cooldown off
 * before the next row. The tests through use_move also cover the skill delay and the packet that
 * is sent.
 */
#include "combat_fixture.h"

#include "../../../support/movement_floors.h"
#include "ui/widgets/key_mapping.h"

#include <cmath>

namespace pq::test {
namespace {

using P = Point<int16_t>;

class MovementSkills : public CombatFixture {
protected:
    static constexpr int32_t TELEPORT = 2101002;  // no level: 130 px
    static constexpr int32_t DASH = 11101005;

    // A map of these rows with the player standing at x on y 0, facing right.
    // A teleport puts the player one pixel above the floor it lands on
    // (the floor's y as the physics reports it); the next step lands it.
    void ground(const std::vector<FootholdRow>& rows, int16_t x = 0) {
        // The whole physics is replaced, so the foothold id below has to be looked up in the new
        // tree.
        physics = Physics(archives.footholds(rows));
        PhysicsObject& body = player.get_physics_object();
        // Assigning a fresh object drops speeds, flags and the movement type left by the case
        // before.
        body = PhysicsObject(P(x, 0));
        // The search starts 10 px above the floor, as y grows downward and the floor under the
        // player lies at 0.
        body.fhid = physics.get_fht().get_fhid_below(x, -10.0);
        // Set by hand, since no physics step runs here that could land the player.
        body.on_ground = true;
        player.set_direction(true);
    }

    P position() const { return player.get_position(); }
};

TEST_F(MovementSkills, ASidewaysTeleportFollowsItsFloorUpTo128Px) {
    struct Case {
        const char* name;
        std::vector<FootholdRow> rows;
        int16_t x;
        int16_t y;
    };
    // The x values reached are multiples of 8: the range of 130 ends at 128, a rise at 50 stops
    // the player at 48 and a gap from 60 at 56. The y is the floor's minus 1, so a drop of 30
    // gives 29.
    const std::vector<Case> cases = {
        {"flat", floors::flat(), 128, -1},
        {"rise of 40 at 50", floors::rising(50, 40), 48, -1},
        {"drop of 30 at 50", floors::rising(50, -30), 128, 29},
        {"gap from 60", floors::gap(60, 300), 56, -1},
    };
    for (const Case& c : cases) {
        ground(c.rows);
        // Effects of earlier rows may still be in the list, so only the growth by one is checked.
        const size_t effects = player.get_effects().size();
        EXPECT_TRUE(combat.teleport(combat.get_move(TELEPORT), true)) << c.name;
        // The question alone must not move the player.
        EXPECT_EQ(position(), P(0, 0)) << c.name;
        ASSERT_TRUE(combat.teleport(combat.get_move(TELEPORT), false)) << c.name;
        EXPECT_EQ(position(), P(c.x, c.y)) << c.name;
        EXPECT_EQ(combat.get_teleport_cooldown(), Combat::TELEPORT_COOLDOWN) << c.name;
        EXPECT_EQ(player.get_effects().size(), effects + 1) << c.name;  // the Teleport art
        // Without this wait the next row would be refused because of the cooldown and not because
        // of its floor.
        update(Combat::TELEPORT_COOLDOWN);
    }
}

TEST_F(MovementSkills, TeleportingUpLandsOnAPlatformOrRisesIntoTheAirBelowTheTop) {
    // The key stays held through all rows and turns the teleport upward.
    player.send_action(KeyAction::UP, true);
    struct Case {
        const char* name;
        std::vector<FootholdRow> rows;
        int32_t level;
        int16_t y;
        uint16_t foothold;
    };
    // The level selects the range. Landing on the platform gives -100 - 1 = -101 and foothold 2; a
    // rise into the air keeps foothold 1. At level 2 the 400 px are cut at the top border, -300 +
    // 10 = -290.
    const std::vector<Case> cases = {
        {"platform 100 up", floors::platform_above(100), 1, -101, 2},
        {"no platform", floors::flat(), 1, -130, 1},
        {"no platform, 400 px", floors::flat(), 2, -290, 1},  // top border -300, plus 10
        {"no platform, undefined range: 130 px", floors::flat(), 3, -130, 1},
    };
    for (const Case& c : cases) {
        ground(c.rows);
        player.change_skill(CUSTOM_BLINK, c.level, 2, 0);
        ASSERT_TRUE(combat.teleport(combat.get_move(CUSTOM_BLINK), false)) << c.name;
        EXPECT_EQ(position(), P(0, c.y)) << c.name;
        EXPECT_EQ(player.get_physics_object().fhid, c.foothold) << c.name;
        update(Combat::TELEPORT_COOLDOWN);
    }
}

TEST_F(MovementSkills, TeleportingDownNeedsAFloorBelow) {
    player.send_action(KeyAction::DOWN, true);
    ground(floors::floor_below(60));
    ASSERT_TRUE(combat.teleport(combat.get_move(TELEPORT), false));
    EXPECT_EQ(position(), P(0, 59));
    EXPECT_EQ(player.get_physics_object().fhid, 2);
    // With the cooldown run off, the refusals below can only come from the missing floor.
    update(Combat::TELEPORT_COOLDOWN);
    ground(floors::flat());
    EXPECT_FALSE(combat.teleport(combat.get_move(TELEPORT), true));
    EXPECT_FALSE(combat.teleport(combat.get_move(TELEPORT), false));
    EXPECT_EQ(position(), P(0, 0));
    // A refused teleport costs nothing: neither the position nor the cooldown changes.
    EXPECT_EQ(combat.get_teleport_cooldown(), 0);
}

TEST_F(MovementSkills, ASecondTeleportWithin44StepsIsRefused) {
    ground(floors::flat());
    ASSERT_TRUE(combat.teleport(combat.get_move(TELEPORT), false));
    // One step short of the full cooldown, so the next try must fail and the single update after
    // it must be enough.
    update(Combat::TELEPORT_COOLDOWN - 1);
    EXPECT_FALSE(combat.teleport(combat.get_move(TELEPORT), false));
    EXPECT_EQ(position(), P(128, -1));
    update();
    EXPECT_TRUE(combat.teleport(combat.get_move(TELEPORT), false));
    // The second teleport starts from where the first one ended: 128 + 128 = 256.
    EXPECT_EQ(position(), P(256, -1));
}

TEST_F(MovementSkills, TheGrappleReaches322PxStraightAheadAndBacksOffTheWalls) {
    player.change_skill(Combat::GRAPPLE_SKILL, 10, 10, 0);
    struct Case {
        const char* name;
        std::vector<FootholdRow> rows;
        bool found;
        int16_t x;
    };
    // The wall stands 25 px before the end of the floor: 300 gives 275 and 36 gives 11. The point
    // is held 1 px off the wall, so 275 allows 274, while a wall at 11 leaves too little room and
    // nothing is found.
    const std::vector<Case> cases = {
        {"open floor", floors::flat(), true, 322},
        {"wall at 275", floors::flat(-300, 300), true, 274},
        {"wall at 11", floors::flat(-300, 36), false, 0},
    };
    for (const Case& c : cases) {
        ground(c.rows);
        P point;
        // The search and the question to grapple must agree on each floor. The point is compared
        // only where one was found.
        EXPECT_EQ(combat.find_grapple_point(10, 1, false, false, false, 0, point), c.found) << c.name;
        EXPECT_EQ(combat.grapple(combat.get_move(Combat::GRAPPLE_SKILL), true), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(point, P(c.x, -1)) << c.name;
        }
    }
}

TEST_F(MovementSkills, APullOver114PxEndsWithin12PxInAtMost20Steps) {
    player.change_skill(Combat::GRAPPLE_SKILL, 10, 10, 0);
    ground(floors::flat(-300, 140));  // right wall at 115: the point is 114 px ahead
    ASSERT_TRUE(combat.grapple(combat.get_move(Combat::GRAPPLE_SKILL), false));
    EXPECT_TRUE(combat.is_grappling());
    EXPECT_EQ(combat.get_grapple_target(), P(114, -1));
    EXPECT_EQ(combat.get_grapple_steps(), 20);
    // During the pull the body is FIXED; the end of the pull has to give NORMAL back.
    EXPECT_EQ(player.get_physics_object().type, PhysicsObject::FIXED);
    int steps = 0;
    // The bound of 30 turns a pull that never ends into a failed check instead of an endless loop.
    while (combat.is_grappling() && steps < 30) {
        update();
        ++steps;
        // Asked again because the update may just have ended the pull, and a new grapple is
        // refused only while one is running.
        if (combat.is_grappling()) {
            EXPECT_FALSE(combat.grapple(combat.get_move(Combat::GRAPPLE_SKILL), true));
        }
    }
    EXPECT_LE(steps, 20);
    EXPECT_EQ(position(), P(114, -1));
    EXPECT_EQ(player.get_physics_object().type, PhysicsObject::NORMAL);
    EXPECT_FALSE(player.get_physics_object().is_flag_set(PhysicsObject::NO_GRAVITY));
}

// A map change clears the combat: a pull toward a point of the old map ends
// where the player stands, and its physics are the player's own again.
TEST_F(MovementSkills, AMapChangeEndsAPullWhereThePlayerStands) {
    player.change_skill(Combat::GRAPPLE_SKILL, 10, 10, 0);
    ground(floors::flat());
    ASSERT_TRUE(combat.grapple(combat.get_move(Combat::GRAPPLE_SKILL), false));
    // On the open floor the point is 322 px ahead, so after three steps the player is still on the
    // way.
    update(3);
    ASSERT_TRUE(combat.is_grappling());
    const P stopped = position();
    // If the player had not moved yet, the comparison at the end would prove nothing.
    ASSERT_GT(stopped.x(), 0);
    combat.clear();
    EXPECT_FALSE(combat.is_grappling());
    EXPECT_EQ(player.get_physics_object().type, PhysicsObject::NORMAL);
    EXPECT_FALSE(player.get_physics_object().is_flag_set(PhysicsObject::NO_GRAVITY));
    // Long enough for a pull that was still running to show: the one over 114 px needs at most 20
    // steps.
    update(30);
    EXPECT_EQ(position(), stopped) << "no longer pulled toward the old point";
}

TEST_F(MovementSkills, ALeapAndTheJumpBoostsSetTheSpeedsInTheAir) {
    ground(floors::flat());
    PhysicsObject& body = player.get_physics_object();
    combat.jump_boost(100, 0);
    EXPECT_EQ(body.hspeed, 0.0);  // on the ground nothing happens
    // Put in the air by hand, because the speeds below are expected only off the ground.
    body.on_ground = false;
    body.hspeed = 2.0;
    body.vspeed = 1.0;
    player.send_action(KeyAction::UP, true);
    combat.perform_movement(combat.get_move(CUSTOM_LEAP));
    EXPECT_DOUBLE_EQ(body.vspeed, -std::sqrt(28.0));
    EXPECT_DOUBLE_EQ(body.hspeed, 0.6);
    // The key is released so that the next leap takes the branch without an arrow key.
    player.send_action(KeyAction::UP, false);
    body.vspeed = 1.0;
    combat.perform_movement(combat.get_move(CUSTOM_LEAP));  // power 150, no arrow key
    // Power 150 multiplies the base speed of 7.5 to 11.25. The speed is set, not added, or the 0.6
    // from the leap before would show.
    EXPECT_DOUBLE_EQ(body.hspeed, 7.5 * 1.5);
    EXPECT_DOUBLE_EQ(body.vspeed, -3.0);
    player.send_action(KeyAction::DOWN, true);
    combat.perform_movement(combat.get_move(CUSTOM_LEAP));
    // Holding DOWN stops the sideways movement and gives a downward speed, which is positive here.
    EXPECT_EQ(body.hspeed, 0.0);
    EXPECT_EQ(body.vspeed, 9.0);
}

TEST_F(MovementSkills, ADashAtLevel3CoversAtMost176Px) {
    player.change_skill(DASH, 3, 10, 0);
    struct Case {
        const char* name;
        std::vector<FootholdRow> rows;
        bool done;
        int16_t goal;
    };
    // The goal is again a multiple of 8: a gap from 100 gives 96. A gap from 15 leaves too little
    // floor, and the dash is refused.
    const std::vector<Case> cases = {
        {"open floor", floors::flat(), true, 176},
        {"gap from 100", floors::gap(100, 400), true, 96},
        {"gap from 15", floors::gap(15, 400), false, 0},
    };
    for (const Case& c : cases) {
        ground(c.rows);
        ASSERT_EQ(combat.dash(combat.get_move(DASH), true), c.done) << c.name;
        if (!c.done)
            continue;
        ASSERT_TRUE(combat.dash(combat.get_move(DASH), false));
        // No step has run, so the goal is read and not the position. Its y is the floor's own,
        // without the pixel that a teleport adds.
        EXPECT_EQ(combat.get_move_to(), P(c.goal, 0)) << c.name;
    }
}

TEST_F(MovementSkills, ARefusedMoveSendsNothingAndStartsNoDelay) {
    ground(floors::flat());
    // The flat map has no second floor, so a blink downward is sure to be refused.
    player.send_action(KeyAction::DOWN, true);
    combat.use_move(CUSTOM_BLINK);
    EXPECT_EQ(combat.get_skill_delay(), 0);
    EXPECT_EQ(position(), P(0, 0));
    EXPECT_TRUE(of(received(), 91).empty());
}

TEST_F(MovementSkills, ABlinksSkillUseCarriesItsDirectionAndPath) {
    ground(floors::flat());
    player.send_action(KeyAction::RIGHT, true);
    combat.use_move(CUSTOM_BLINK);
    EXPECT_EQ(combat.get_skill_delay(), Combat::SKILL_DELAY);
    EXPECT_EQ(position(), P(128, -1));
    // Puff at both ends and three sparks between.
    EXPECT_EQ(Stage::get().get_effect_list().effects().size(), 5u);
    // The Stage is shared between tests, so the effects are removed again.
    Stage::get().get_effect_list().clear();
    const auto bodies = of(received(), 91);
    ASSERT_EQ(bodies.size(), 1u);
    // The first six bytes are left out of the comparison: the two of the opcode and the four after
    // it.
    const std::vector<uint8_t> tail(bodies[0].begin() + 6, bodies[0].end());
    // Skill, level 1, direction 4 (right), from (0, 0), to (128, -1).
    const std::vector<uint8_t> expected = {0x7E, 0x27, 0, 0, 1, 0, 4, 0, 0, 0, 0, 128, 0, 0xFF, 0xFF};
    EXPECT_EQ(tail, expected);
}

TEST_F(MovementSkills, TeleportSkillsAreTheFiveIdsAndTheCustomBlinks) {
    for (const int32_t id : {2101002, 2201002, 2301001, 9001002, 9101002, CUSTOM_BLINK})
        EXPECT_TRUE(is_teleport_skill(id)) << id;
    // 2101001 lies right beside a teleport id, so the ids have to match exactly.
    for (const int32_t id : {0, 2101001, CUSTOM_GRAPPLE, CUSTOM_LEAP})
        EXPECT_FALSE(is_teleport_skill(id)) << id;
}

TEST_F(MovementSkills, PlacingThePlayerNeedsAFloorAndADomeThatAllowsIt) {
    ground(floors::flat());
    EXPECT_TRUE(combat.place_player(P(50, 5)));  // inside the floor: settled onto it
    EXPECT_EQ(position(), P(50, 0));
    EXPECT_TRUE(player.get_physics_object().on_ground);
    EXPECT_FALSE(combat.place_player(P(3000, -40)));  // no floor
    EXPECT_EQ(position(), P(50, 0));
    // The dome reaches from x 200 to 400 and has no members. The player at 50 is outside, and the
    // target at 300 would be inside.
    combat.set_dome(1, 0, CUSTOM_DOME, P(300, 0), 100, 80, 10, 1000, {}, {});
    EXPECT_FALSE(combat.place_player(P(300, -10)));  // inside a dome the player is not in
    EXPECT_EQ(position(), P(50, 0));
}

}  // namespace
}  // namespace pq::test
