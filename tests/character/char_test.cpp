/*
 * Drives a character through its states, timers and attached effects without a running game. A
 * test builds a TestChar from the fixture's look, changes it through setters, advances it with run
 * and then reads getters or the recorded quads. Time moves in update steps of 8 ms, so the
 * durations below are step counts: 2000 ms is 250 steps. Tests of an end time stop one step before
 * it and then take the last step, which pins the exact step on which something ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "char_fixture.h"

namespace pq::char_test {
namespace {

class CharTest : public CharArchives {
protected:
    // n steps of the character's own update.
    void run(Char& c, int n) {
        for (int i = 0; i < n; ++i) c.update(physics);
    }

    // The glyph quads of a number drawn alone.
    std::vector<Box> glyphs(const DamageNumber& number) {
        // The first drawn() takes away what was recorded earlier, so the second returns this
        // number's quads alone.
        drawn();
        number.draw(0, 0, 1.0f);
        return drawn();
    }
};

TEST_F(CharTest, OrbCountsAndPositions) {
    struct Case {
        int16_t count;
        uint8_t shown;
    };
    // A negative count hides the orbs, while 0 already shows one. Counts above 5 are cut to 5.
    for (const Case c : {Case{-1, 0}, Case{0, 1}, Case{3, 3}, Case{5, 5}, Case{7, 5}}) {
        TestChar ch(look());
        ch.set_orbs(c.count);
        EXPECT_EQ(ch.get_orb_count(), c.shown) << c.count;
    }

    TestChar ch(look());
    const P centre(100, 200);
    EXPECT_EQ(ch.get_orb_position(0, centre), centre) << "no orbs: the centre itself";
    // The orbs sit on an ellipse around a point 36 px above the centre, 34 px wide and 16 px high
    // to each side. With four orbs, orb 1 is at a quarter turn: x = 100 + 0, y = 200 - 36 + 16 =
    // 180. As y grows downwards, that is the lowest point.
    ch.set_orbs(0);
    EXPECT_EQ(ch.get_orb_position(0, centre), P(134, 164)) << "angle 0: right of the body, 36 px up";
    ch.set_orbs(4);
    EXPECT_EQ(ch.get_orb_position(1, centre), P(100, 180)) << "a quarter turn: the lowest point";
    EXPECT_EQ(ch.get_orb_position(2, centre), P(66, 164)) << "half a turn: left";
}

TEST_F(CharTest, OrbsTurnOnlyWhileShownButFlyingOrbsAlwaysFly) {
    TestChar ch(look());
    ch.launch_orb({0, 0}, {100, 0});
    run(ch, 10);
    EXPECT_EQ(ch.get_orb_angle(), 0.0f);
    ch.set_orbs(0);
    run(ch, 4);
    // A step turns the orbs by 0.025, so 4 steps give 0.1. The 260 steps below bring the total to
    // 6.6, which is past 2 pi and wraps to about 0.32.
    EXPECT_NEAR(ch.get_orb_angle(), 0.1f, 1e-5f);
    // A whole turn wraps back below 2 pi.
    run(ch, 260);
    EXPECT_LT(ch.get_orb_angle(), Char::TWO_PI);

    TestChar flyer(look());
    flyer.launch_orb({0, 0}, {100, 0});
    run(flyer, 62);
    EXPECT_EQ(flyer.get_flying_orbs().size(), 1u);
    run(flyer, 1);
    EXPECT_TRUE(flyer.get_flying_orbs().empty()) << "a flight lasts 63 steps";
}

TEST_F(CharTest, DyingTwiceResetsTheGhostOnce) {
    TestChar ch(look());
    ch.set_state(Char::STAND);
    ch.set_state(Char::DIED);
    // The fade timer grows by 8 per step, so 20 steps give 160. It must be above zero here, or the
    // check after the second DIED could not tell a reset from no reset.
    run(ch, 20);
    const uint16_t risen = ch.get_ghost().get_fade_timer();
    EXPECT_EQ(risen, 160);
    ch.set_state(Char::DIED);
    EXPECT_EQ(ch.get_ghost().get_fade_timer(), risen) << "still dead: the ghost keeps rising";
    ch.set_state(Char::STAND);
    ch.set_state(Char::DIED);
    EXPECT_EQ(ch.get_ghost().get_fade_timer(), 0) << "a new death starts the ghost over";
    EXPECT_EQ(ch.get_look().get_stance(), Stance::DEAD);
}

TEST_F(CharTest, AttacksAreIgnoredWhileDeadAndDeathEndsThem) {
    TestChar ch(look());
    ch.set_state(Char::STAND);
    ch.attack_stance(23);
    EXPECT_TRUE(ch.is_attacking());
    ch.set_state(Char::DIED);
    EXPECT_FALSE(ch.is_attacking());
    ch.attack_weapon(false);
    ch.attack_action("swingO1");
    EXPECT_FALSE(ch.is_attacking());
}

TEST_F(CharTest, PetSlotsOutOfRange) {
    TestChar ch(look());
    EXPECT_FALSE(ch.has_pet());
    ch.set_pet(0, 5000000, "Rusty", 1, {0, 0}, 2, 0);
    // Slot 3 is outside the table: setting or removing it changes nothing, whereas reading it
    // falls back to slot 0. An empty slot reports item id 0.
    ch.set_pet(3, 5000001, "Stray", 2, {0, 0}, 2, 0);
    EXPECT_TRUE(ch.has_pet());
    EXPECT_EQ(ch.get_pet(3).get_item_id(), 5000000) << "slot 3 reads slot 0";
    for (uint8_t slot = 1; slot < Char::PET_SLOTS; ++slot) EXPECT_EQ(ch.get_pet(slot).get_item_id(), 0);
    ch.remove_pet(3);
    EXPECT_EQ(ch.get_pet(0).get_item_id(), 5000000);
    ch.remove_pet(0);
    EXPECT_FALSE(ch.has_pet());
}

TEST_F(CharTest, StatusLabelColours) {
    struct Case {
        const char* text;
        Text::Color color;
    };
    // The text is compared exactly, so "Freeze" with a capital gets the ordinary yellow.
    for (const Case c : {Case{"freeze", Text::PALE_SKY_BLUE}, Case{"stun", Text::YELLOW}, Case{"poison", Text::YELLOW},
                         Case{"Freeze", Text::YELLOW}}) {
        TestChar ch(look());
        ch.set_status_label(c.text);
        EXPECT_EQ(ch.get_status_text(), c.text);
        EXPECT_EQ(ch.get_status_color(), c.color) << c.text;
    }
}

TEST_F(CharTest, StanceBytes) {
    struct Case {
        uint8_t byte;
        bool right;
        uint8_t state;
        Stance stance;
    };
    // The low bit of the byte is the facing, set for left, and the rest selects the state: 4 and 5
    // both stand, one facing right and the other left. The look's flip has to follow the facing.
    for (const Case c : {Case{5, false, Char::STAND, Stance::STAND1}, Case{4, true, Char::STAND, Stance::STAND1},
                         Case{3, false, Char::WALK, Stance::WALK1}, Case{19, false, Char::DIED, Stance::DEAD},
                         Case{20, true, Char::SIT, Stance::SIT}}) {
        TestChar ch(look());
        ch.apply_stance_byte(c.byte);
        EXPECT_EQ(ch.is_facing_right(), c.right) << int(c.byte);
        EXPECT_EQ(ch.get_look().get_flip(), c.right) << int(c.byte);
        EXPECT_EQ(ch.get_state(), c.state) << int(c.byte);
        EXPECT_EQ(ch.get_look().get_stance(), c.stance) << int(c.byte);
    }
}

TEST_F(CharTest, LayerIsSevenOnLaddersAndRopes) {
    TestChar ch(look());
    ch.get_physics_object().fhlayer = 3;
    ch.set_state(Char::STAND);
    EXPECT_EQ(ch.update(physics), 3);
    ch.set_state(Char::ROPE);
    EXPECT_EQ(ch.update(physics), 7);
}

TEST_F(CharTest, DamageNumbersStackOneRowApartAndStartTheFlash) {
    for (const bool first_kind : {true, false}) {
        TestChar ch(look());
        ch.set_position({100, 300});
        for (int i = 0; i < 3; ++i) ch.show_damage(12, first_kind);
        EXPECT_TRUE(ch.is_invincible());
        EXPECT_TRUE(ch.get_look().is_alerted());
        const int16_t row = first_kind ? 36 : 30;
        const int32_t kind = first_kind ? DamageNumber::CRITICAL : DamageNumber::TAKEN;
        int n = 0;
        for (const DamageNumber& number : ch.get_damage_numbers()) {
            // The reference number is built at the place where the row should be, 60 px above the
            // feet and 10 px left of them. Going up by row, y is 240, 204, 168 for the first kind
            // and 240, 210, 180 for the other. No step runs before the comparison, so both sides
            // are in their initial state.
            const DamageNumber expected(kind, 12, static_cast<int16_t>(300 - n * row - 60), 90);
            EXPECT_EQ(glyphs(number), glyphs(expected)) << "row " << n << (first_kind ? " first kind" : "");
            ++n;
        }
        EXPECT_EQ(n, 3);
    }
}

TEST_F(CharTest, HealsAboveZeroOnly) {
    TestChar ch(look());
    ch.set_position({100, 300});
    ch.show_heal(0);
    ch.show_heal(-40);
    EXPECT_TRUE(ch.get_damage_numbers().empty());
    ch.show_heal(5);
    ASSERT_EQ(ch.get_damage_numbers().size(), 1u);
    EXPECT_EQ(glyphs(ch.get_damage_numbers().front()), glyphs(DamageNumber(DamageNumber::HEAL, 5, 240, 100)));
    EXPECT_FALSE(ch.is_invincible()) << "a heal does not flash";
}

TEST_F(CharTest, FlashesCountDownAndRestart) {
    TestChar ch(look());
    ch.start_invincibility();
    run(ch, 249);
    EXPECT_TRUE(ch.is_invincible());
    run(ch, 1);
    EXPECT_FALSE(ch.is_invincible()) << "2000 ms: 250 steps";
    EXPECT_EQ(ch.get_invincible_left(), 0);

    ch.show_iron_body();
    // After 62 steps, 496 ms have passed and the effect would end on the next step. The restart
    // therefore has to show as a full new 63 steps, not as time left over from the first trigger.
    run(ch, 62);
    EXPECT_TRUE(ch.is_iron_body());
    ch.show_iron_body();
    EXPECT_EQ(ch.get_iron_body_left(), Char::IRON_BODY_MS) << "triggered again: full length";
    run(ch, 63);
    EXPECT_FALSE(ch.is_iron_body());
}

TEST_F(CharTest, ShieldLabelsStandSideBySideAndEndOnTheir95thStep) {
    TestChar ch(look());
    ch.set_position({100, 300});
    ch.show_shield_text();
    ch.show_shield_text();
    // A reference to the character's own list, so the checks after run see the moved and removed
    // labels. The second label stands 14 px to the right, and both rise 0.25 px per step: 94 steps
    // take y from 240 to 216.5.
    const auto& labels = ch.get_floating_texts();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels.front().x, 100.0);
    EXPECT_EQ(labels.back().x, 114.0);
    EXPECT_EQ(labels.front().y, 240.0);
    run(ch, 94);
    EXPECT_EQ(labels.size(), 2u);
    EXPECT_NEAR(labels.front().y, 240.0 - 94 * 0.25, 1e-9);
    run(ch, 1);
    EXPECT_TRUE(labels.empty());
}

TEST_F(CharTest, ADeadBodySettlesOnTheFloorBelow) {
    struct Case {
        const char* name;
        bool on_ground;
        int y_after;  // the physics puts a body one pixel above the floor line
    };
    for (const Case c : {Case{"died in mid-air", false, FLOOR - 1}, Case{"died on the ground", true, 300}}) {
        TestChar ch(look());
        ch.set_position({100, 300});
        ch.get_physics_object().on_ground = c.on_ground;
        ch.set_state(Char::DIED);
        run(ch, 1);
        EXPECT_EQ(ch.get_position(), P(100, static_cast<int16_t>(c.y_after))) << c.name;
        // The previous position must be moved together with the current one. After the jump to the
        // floor, five more steps must not shift the body again.
        EXPECT_EQ(ch.get_physics_object().last_y, c.y_after) << c.name << ": no trail";
        run(ch, 5);
        EXPECT_EQ(ch.get_position(), P(100, static_cast<int16_t>(c.y_after))) << c.name << ": stays";
    }
}

TEST_F(CharTest, SlowSpeedsHoldTheLook) {
    struct Case {
        float speed;
        uint16_t advance;
    };
    // One update advances the look by 8 ms times the speed, cut to whole milliseconds: 0.1 gives
    // 0.8 and so 0, while 1.6 gives 12.8 and so 12.
    for (const Case c : {Case{0.1f, 0}, Case{0.125f, 1}, Case{1.0f, 8}, Case{1.6f, 12}}) {
        TestChar ch(look());
        ch.set_state(Char::STAND);
        const uint16_t before = ch.get_look().get_elapsed();
        ch.update_char(physics, c.speed);
        EXPECT_EQ(ch.get_look().get_elapsed(), before + c.advance) << c.speed;
    }
}

TEST_F(CharTest, StanceSpeedFollowsMovementOrAttackSpeed) {
    TestChar ch(look());
    // The negative value shows that walking uses the size of the speed, not its sign. Standing
    // ignores both speeds, and a running attack takes precedence over the state.
    ch.get_physics_object().hspeed = -1.5;
    ch.get_physics_object().vspeed = 0.5;
    ch.set_state(Char::WALK);
    EXPECT_FLOAT_EQ(ch.get_stance_speed(), 1.5f);
    ch.set_state(Char::LADDER);
    EXPECT_FLOAT_EQ(ch.get_stance_speed(), 0.5f);
    ch.set_state(Char::STAND);
    EXPECT_FLOAT_EQ(ch.get_stance_speed(), 1.0f);
    ch.attack_stance(23);
    EXPECT_FLOAT_EQ(ch.get_stance_speed(), 1.1f) << "attack speed 6: 1.7 - 0.6";
}

TEST_F(CharTest, BalloonStyles) {
    TestChar ch(look());
    ch.speak_styled("hello", 3);
    EXPECT_EQ(ch.get_balloon_style(), 3);
    EXPECT_TRUE(ch.get_chat_balloon().is_shown());
    ch.speak("plain");
    EXPECT_EQ(ch.get_balloon_style(), 0) << "speaking plainly rebuilds the balloon in style 0";
    EXPECT_TRUE(ch.get_chat_balloon().is_shown());
}

TEST_F(CharTest, EffectsGoToTheLayer) {
    TestChar ch(look());
    ch.show_effect(Char::LEVELUP);
    ch.show_effect(Char::SCROLL_FAILURE);
    EXPECT_EQ(ch.get_effects().size(), 2u);
    drawn();
    ch.draw(0, 0, 1.0f);
    // The two effects are told apart by the width of their pictures, 60 and 63 px.
    std::vector<int> w = widths();
    EXPECT_NE(std::find(w.begin(), w.end(), 60), w.end()) << "LevelUp";
    EXPECT_NE(std::find(w.begin(), w.end(), 63), w.end()) << "Enchant/Failure";
    ch.show_effect(static_cast<Char::Effect>(9));  // out of the table: an empty animation
}

}  // namespace
}  // namespace pq::char_test
