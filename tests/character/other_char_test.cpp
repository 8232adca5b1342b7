/*
 * Feeds movement lists to another player's character and checks where it goes and which stance it
 * shows. send_movement takes its target from fragments with map positions and the stance from the
 * last fragment; a far target or a teleport is reached at once, a near one by gliding in update. A
 * new stance also waits for update, and for a running attack to end. An odd stance byte faces left
 * and its state is the even number below: 7 is state 6.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "char_fixture.h"

namespace pq::char_test {
namespace {

constexpr int16_t START_X = 100;

Movement absolute(int16_t x, int16_t y, uint8_t stance = 4) {
    return Movement(Movement::ABSOLUTE, 0, x, y, 0, 0, 1, stance, 100);
}

// Here x and y are offsets, so they must not be taken for a place on the map.
Movement relative(int16_t dx, int16_t dy, uint8_t stance = 4) {
    return Movement(Movement::RELATIVE, 1, dx, dy, 0, 0, 0, stance, 100);
}

Movement teleport(int16_t x, int16_t y) { return Movement(Movement::TELEPORT, 3, x, y, 0, 0, 1, 6, 0); }

class OtherCharTest : public CharArchives {
protected:
    OtherChar other(int16_t job = 100, uint8_t stance = 4) {
        return OtherChar(77, look(), 30, job, "Wren", stance, P(START_X, FLOOR));
    }
};

TEST_F(OtherCharTest, StartsWhereItSpawnedAndShowsItsStanceFromTheFirstStep) {
    OtherChar c = other(100, 21);  // sit, facing left
    EXPECT_EQ(c.get_position(), P(START_X, FLOOR));
    EXPECT_EQ(c.get_physics_object().last_x, START_X);
    EXPECT_EQ(c.get_level(), 30);
    EXPECT_EQ(c.get_job(), 100);
    EXPECT_EQ(c.get_attack_speed(), 6);
    EXPECT_EQ(c.get_skill_level(2001002), 0);
    c.set_skill_level(2001002, 12);
    EXPECT_EQ(c.get_skill_level(2001002), 12);
    // Construction does not show the stance yet; the first update does.
    EXPECT_NE(c.get_state(), Char::SIT);
    c.update(physics);
    EXPECT_EQ(c.get_state(), Char::SIT);
    EXPECT_FALSE(c.is_facing_right());
    EXPECT_EQ(c.get_position(), P(START_X, FLOOR)) << "no forces or footholds: it stays";
}

TEST_F(OtherCharTest, GlidesTowardTheTargetWithoutOvershooting) {
    OtherChar c = other();
    c.send_movement({absolute(START_X + 150, FLOOR)});
    c.update(physics);
    EXPECT_DOUBLE_EQ(c.get_physics_object().x, START_X + 27.0) << "0.18 of 150";
    EXPECT_DOUBLE_EQ(c.get_physics_object().last_x, START_X);
    double previous = c.get_physics_object().x;
    // The glide may neither turn back nor pass x = 250, and 200 more steps are enough to arrive at
    // the whole-number position.
    for (int i = 0; i < 200; ++i) {
        c.update(physics);
        const double x = c.get_physics_object().x;
        EXPECT_GE(x, previous);
        EXPECT_LE(x, START_X + 150.0);
        previous = x;
    }
    EXPECT_EQ(c.get_position(), P(START_X + 150, FLOOR));
}

TEST_F(OtherCharTest, FarTargetsAreJumpedTo) {
    struct Case {
        int16_t dx;
        int16_t dy;
        bool jumps;
    };
    // The limit is a straight-line distance, and exactly 200 still glides: 120 across and 160 down
    // make 200, while 120 and 161 make about 200.8.
    for (const Case k : {Case{201, 0, true}, Case{200, 0, false}, Case{120, 161, true}, Case{120, 160, false}}) {
        OtherChar c = other();
        c.send_movement({absolute(static_cast<int16_t>(START_X + k.dx), static_cast<int16_t>(FLOOR + k.dy))});
        // No update has run, so a change seen here comes from send_movement itself.
        const bool moved = c.get_physics_object().x != START_X;
        EXPECT_EQ(moved, k.jumps) << k.dx << ", " << k.dy;
        if (k.jumps) {
            EXPECT_EQ(c.get_physics_object().last_x, START_X + k.dx) << "no trail";
            EXPECT_EQ(c.get_physics_object().hspeed, 0.0);
        }
    }
}

TEST_F(OtherCharTest, ATeleportAnywhereInTheListJumpsWithTheEffect) {
    OtherChar c = other();
    // A target 15 away would otherwise glide, so the jump is owed to the teleport. It ends at the
    // last position of the list, not at the teleport's own.
    c.send_movement({teleport(START_X + 10, FLOOR), absolute(START_X + 15, FLOOR)});
    EXPECT_EQ(c.get_position(), P(START_X + 15, FLOOR));
    EXPECT_EQ(c.get_effects().size(), 1u);
    drawn();
    c.draw(0, 0, 1.0f);
    std::vector<int> widths;
    // A mirrored quad has a negative width, hence the absolute value.
    for (const Box& b : drawn()) widths.push_back(std::abs(b.width));
    EXPECT_NE(std::find(widths.begin(), widths.end(), TELEPORT_W), widths.end());
}

TEST_F(OtherCharTest, OnlyFragmentsWithMapCoordinatesMoveTheTarget) {
    OtherChar c = other();
    c.send_movement({absolute(START_X + 50, FLOOR, 4), relative(5, 0, 3)});
    EXPECT_EQ(c.get_last_move().x, START_X + 50) << "a relative offset is not a position";
    EXPECT_EQ(c.get_last_move().stance, 3) << "but it states the stance";

    // An empty list offers no position, so the target set above must survive it.
    c.send_movement({});
    c.send_movement({relative(-5, 0, 7)});
    EXPECT_EQ(c.get_last_move().x, START_X + 50);
    EXPECT_EQ(c.get_last_move().stance, 7);
    c.update(physics);
    EXPECT_GT(c.get_physics_object().x, START_X) << "still gliding toward the last position";
    EXPECT_EQ(c.get_state(), 6);
    EXPECT_FALSE(c.is_facing_right());
}

TEST_F(OtherCharTest, StancesWaitWhileAttacking) {
    OtherChar c = other(100, 4);
    c.update(physics);
    c.attack_stance(23);
    ASSERT_TRUE(c.is_attacking());
    c.send_movement({absolute(START_X + 40, FLOOR, 5)});
    c.update(physics);
    EXPECT_TRUE(c.is_facing_right()) << "the relayed stance waits";
    EXPECT_GT(c.get_physics_object().x, START_X) << "the position still glides";
    // The bound turns an attack that does not end into a failed check instead of a hang.
    for (int i = 0; i < 200 && c.is_attacking(); ++i) c.update(physics);
    EXPECT_FALSE(c.is_attacking());
    c.update(physics);
    EXPECT_FALSE(c.is_facing_right());
}

TEST_F(OtherCharTest, GameMastersWearTheStyledNameTag) {
    NxWriter ui;
    auto& style = ui.root()["NameTag.img"]["0"];
    sprite(style["w"], 3, 14, {0, 0});
    sprite(style["c"], 2, 14, {0, 0});
    sprite(style["e"], 3, 14, {0, 0});
    nx_ui = mount(ui, "UI.nx");
    struct Case {
        int16_t job;
        bool styled;
    };
    // The style goes by exact job, not by everything from 900 up: 911 keeps the plain tag.
    for (const Case k : {Case{900, true}, Case{910, true}, Case{911, false}, Case{100, false}}) {
        EXPECT_EQ(other(k.job).get_name_tag().is_styled(), k.styled) << k.job;
    }
}

TEST_F(OtherCharTest, ALookChangeKeepsTheRelayedStance) {
    OtherChar c = other(100, 5);
    LookEntry entry;
    entry.skin = 0;
    entry.hair = 30000;
    entry.face = 20000;
    c.update_look(entry);
    // No update runs in between: the left facing of stance 5 must hold right after the new look is
    // put in. A look that is not flipped faces left.
    EXPECT_FALSE(c.is_facing_right());
    EXPECT_FALSE(c.get_look().get_flip());
    EXPECT_EQ(c.get_look().get_hair_id(), 30000);
    EXPECT_EQ(c.get_state(), Char::STAND);
}

}  // namespace
}  // namespace pq::char_test
