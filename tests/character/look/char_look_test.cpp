#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "character/look/char_look.h"
#include "net/handlers/login/look_entry.h"
#include "wardrobe.h"

namespace pq::look_test {
namespace {

using namespace wardrobe;
using P = Point<int16_t>;
// The fixture takes the class's name so that every case reports as CharLook.*.
using Look = pq::CharLook;

class CharLook : public Wardrobe {
protected:
    // Calls update n times; the result of the last call.
    static bool run(Look& look, int n, uint16_t timestep = 8) {
        bool result = false;
        for (int i = 0; i < n; ++i) result = look.update(timestep);
        return result;
    }
};

TEST_F(CharLook, NewLookStandsAndDrawsNothingWithoutParts) {
    const Look empty;
    EXPECT_EQ(empty.get_stance(), Stance::STAND1);
    EXPECT_EQ(empty.get_frame(), 0);
    EXPECT_TRUE(empty.get_flip());
    EXPECT_EQ(empty.get_body(), nullptr);
    empty.draw(DrawParams(P(400, 300)), 1.0f);
    empty.draw_at(P(400, 300), false, Stance::STAND1, Expression::DEFAULT);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(CharLook, BuiltFromALookRecord) {
    LookEntry entry;
    entry.skin = SKIN;
    entry.hair = HAIR;
    entry.face = FACE;
    // The record's slot numbers are not used; each item names its own slot.
    entry.equips = {{-11, CLAYMORE}, {3, TOP}, {40, PANTS}};
    entry.masked_equips = {{-111, SWORD}};
    const Look look(entry);
    EXPECT_EQ(look.get_skin_id(), SKIN);
    EXPECT_EQ(look.get_hair_id(), HAIR);
    EXPECT_EQ(look.get_face_id(), FACE);
    EXPECT_EQ(look.get_body(), &body_cache().at(SKIN));
    EXPECT_EQ(look.get_hair(), &hair_cache().at(HAIR));
    EXPECT_EQ(look.get_face(), &face_cache().at(FACE));
    EXPECT_EQ(look.get_equips().get_weapon(), CLAYMORE);
    EXPECT_EQ(look.get_equips().get_equip(EquipSlot::TOP), TOP);
    EXPECT_EQ(look.get_equips().get_equip(EquipSlot::PANTS), PANTS);
    // The two-handed weapon makes it stand in stand2.
    EXPECT_EQ(look.get_stance(), Stance::STAND2);
    EXPECT_EQ(look.get_frame(), 0);

    // A copy shares the interned sprites.
    const Look copy = look;
    EXPECT_EQ(copy.get_body(), look.get_body());
    EXPECT_EQ(copy.get_equips().get_weapon(), CLAYMORE);
}

TEST_F(CharLook, WeaponChangesRefitStandingAndWalking) {
    Look look = dressed({CLAYMORE});
    EXPECT_EQ(look.get_stance(), Stance::STAND2);
    run(look, 13);
    ASSERT_EQ(look.get_frame(), 1);

    look.remove_equip(EquipSlot::TOP);  // no weapon change: nothing moves
    EXPECT_EQ(look.get_stance(), Stance::STAND2);
    EXPECT_EQ(look.get_frame(), 1);

    look.remove_equip(EquipSlot::WEAPON);
    EXPECT_EQ(look.get_stance(), Stance::STAND1);
    EXPECT_EQ(look.get_frame(), 0);

    look.set_stance(Stance::WALK1);
    look.add_equip(CLAYMORE);
    EXPECT_EQ(look.get_stance(), Stance::WALK2);
    look.add_equip(SWORD);
    EXPECT_EQ(look.get_stance(), Stance::WALK1);

    // Other stances stay whatever is held.
    look.set_stance(Stance::JUMP);
    look.add_equip(CLAYMORE);
    EXPECT_EQ(look.get_stance(), Stance::JUMP);
}

TEST_F(CharLook, UpdateZeroOnlySettlesTheValues) {
    Look look = dressed({});
    look.set_alerted(5000);
    look.set_expression(Expression::SMILE);
    run(look, 13);
    ASSERT_EQ(look.frame_state().get_before(), 0);
    ASSERT_EQ(look.frame_state().get(), 1);

    EXPECT_FALSE(look.update(0));
    EXPECT_EQ(look.frame_state().get_before(), 1);
    EXPECT_EQ(look.frame_state().get(), 1);
    EXPECT_EQ(look.stance_state().get_before(), Stance::STAND1);
    EXPECT_EQ(look.get_elapsed(), 4);
    EXPECT_TRUE(look.is_alerted());
    // Neither timer moved: the alert ends after the same 625 - 13 calls.
    run(look, 611);
    EXPECT_TRUE(look.is_alerted());
    run(look, 1);
    EXPECT_FALSE(look.is_alerted());
}

TEST_F(CharLook, TimersCountEightPerCall) {
    struct Case { int64_t set; int calls_on; };
    const Case cases[] = {{5000, 624}, {8, 0}, {3, 0}, {9, 1}};
    for (const Case& c : cases) {
        Look look = dressed({});
        look.set_alerted(c.set);
        run(look, c.calls_on, 16);  // any timestep counts 8
        EXPECT_TRUE(look.is_alerted()) << c.set;
        run(look, 1, 1);
        EXPECT_FALSE(look.is_alerted()) << c.set;
    }
}

TEST_F(CharLook, FrameAdvancesWithinTheStep) {
    Look look = dressed({});
    EXPECT_FALSE(run(look, 12));
    EXPECT_EQ(look.get_frame(), 0);
    EXPECT_EQ(look.get_elapsed(), 96);
    EXPECT_FALSE(look.update(8));
    EXPECT_EQ(look.get_frame(), 1);
    EXPECT_EQ(look.get_elapsed(), 4);
    EXPECT_FLOAT_EQ(look.frame_state().get_threshold(), 0.5f);
    EXPECT_EQ(look.frame_state().get(0.49f), 0);
    EXPECT_EQ(look.frame_state().get(0.5f), 1);
    // Back to frame 0 after the third frame: the animation reports its end.
    EXPECT_FALSE(run(look, 12));
    EXPECT_TRUE(run(look, 13));
    EXPECT_EQ(look.get_frame(), 0);
}

TEST_F(CharLook, ShortFramesAdvanceInsteadOfStalling) {
    // heal: frame 0 lasts 10, frame 1 lasts 4, shorter than the time carried
    // into it.
    Look look = dressed({});
    look.set_stance(Stance::HEAL);
    run(look, 2);
    ASSERT_EQ(look.get_frame(), 1);
    ASSERT_EQ(look.get_elapsed(), 6);
    EXPECT_TRUE(look.update(8));
    EXPECT_EQ(look.get_frame(), 0);
    EXPECT_FLOAT_EQ(look.frame_state().get_threshold(), 0.0f);

    // A gun without a "handgun" action: the shot stance runs on from the
    // standing frame's elapsed time and advances on the next call.
    Look gunner = dressed({GUN});
    run(gunner, 10);
    ASSERT_EQ(gunner.get_elapsed(), 80);
    gunner.attack_with_weapon(false);
    EXPECT_EQ(gunner.get_stance(), Stance::SHOT);
    EXPECT_EQ(gunner.get_elapsed(), 80);
    gunner.update(8);
    EXPECT_EQ(gunner.get_frame(), 1);
}

TEST_F(CharLook, StanceAndActionRules) {
    Look look = dressed({});
    look.set_stance(Stance::WALK1);
    run(look, 12);
    ASSERT_EQ(look.get_frame(), 1);
    look.set_stance(Stance::WALK1);  // already shown: keeps running
    EXPECT_EQ(look.get_frame(), 1);
    look.set_stance(Stance::NONE);
    EXPECT_EQ(look.get_stance(), Stance::WALK1);
    // A stance by name always restarts.
    look.set_action("walk1");
    EXPECT_EQ(look.get_frame(), 0);
    look.set_action("no such thing");
    EXPECT_EQ(look.get_stance(), Stance::WALK1);
    look.set_action("");
    EXPECT_EQ(look.get_stance(), Stance::WALK1);

    look.set_action("slash");
    EXPECT_EQ(look.get_action_name(), "slash");
    EXPECT_EQ(look.get_stance(), Stance::SWINGO1);
    EXPECT_TRUE(look.in_attack_pose());
    look.set_stance(Stance::JUMP);
    look.attack_with_stance(Stance::STABO1);
    EXPECT_EQ(look.get_stance(), Stance::SWINGO1);
    EXPECT_EQ(look.get_attack_delay(0, 0), 0);
    EXPECT_EQ(look.get_attack_delay(1, 0), 180);
    EXPECT_EQ(look.get_attack_delay(2, 0), 0);

    // 120, 60, 90 ms: the action ends on the call that passes 270.
    EXPECT_FALSE(run(look, 15));
    EXPECT_EQ(look.get_frame(), 1);
    EXPECT_FALSE(run(look, 18));
    EXPECT_EQ(look.get_stance(), Stance::STAND1);
    EXPECT_EQ(look.get_frame(), 2);
    EXPECT_TRUE(run(look, 1));
    EXPECT_EQ(look.get_action_name(), "");
    EXPECT_FALSE(look.in_attack_pose());
    EXPECT_EQ(look.get_stance(), Stance::STAND1);

    look.set_action("slash");
    look.cancel_action(Stance::DEAD);
    EXPECT_EQ(look.get_action_name(), "");
    EXPECT_EQ(look.get_stance(), Stance::DEAD);
    EXPECT_EQ(look.get_attack_delay(0, 2), 200);
    EXPECT_EQ(look.get_attack_delay(0, 0), 0);
}

TEST_F(CharLook, DefaultFaceBlinksAndExpressionsAreHeld) {
    Look look = dressed({});
    // default lasts 300: 37 calls of 8 stay, the 38th blinks.
    run(look, 37);
    EXPECT_EQ(look.get_expression(), Expression::DEFAULT);
    run(look, 1);
    EXPECT_EQ(look.get_expression(), Expression::BLINK);
    // Two blink frames of 50 ms, then the default face again.
    run(look, 11);
    EXPECT_EQ(look.get_expression(), Expression::BLINK);
    EXPECT_EQ(look.get_expression_frame(), 1);
    run(look, 1);
    EXPECT_EQ(look.get_expression(), Expression::DEFAULT);

    look.set_expression(Expression::SMILE);
    EXPECT_TRUE(look.is_expression_held());
    look.set_expression(Expression::DEFAULT);  // ignored while held
    EXPECT_EQ(look.get_expression(), Expression::SMILE);
    // Smile loops while held (5000 ms = 625 calls) ...
    run(look, 600);
    EXPECT_EQ(look.get_expression(), Expression::SMILE);
    // ... and ends at the end of its cycle once the hold is over.
    run(look, 40);
    EXPECT_FALSE(look.is_expression_held());
    EXPECT_EQ(look.get_expression(), Expression::DEFAULT);

    look.set_expression(Expression::BLINK);
    run(look, 100);  // held: the blink does not end
    EXPECT_EQ(look.get_expression(), Expression::BLINK);
    look.set_expression(Expression::DEFAULT);
    EXPECT_EQ(look.get_expression(), Expression::BLINK);
    run(look, 600);

    // 60 ms smile frames: when the hold ends at 5000 ms the smile is in the
    // middle of its cycle, and the default face may come at once.
    look.set_expression(Expression::SMILE);
    run(look, 100);
    look.set_expression(Expression::DEFAULT);
    EXPECT_EQ(look.get_expression(), Expression::SMILE);
    run(look, 525);
    ASSERT_FALSE(look.is_expression_held());
    ASSERT_EQ(look.get_expression(), Expression::SMILE);
    look.set_expression(Expression::DEFAULT);
    EXPECT_EQ(look.get_expression(), Expression::DEFAULT);
    EXPECT_TRUE(look.is_expression_held());
}

TEST_F(CharLook, DeadHoldsItsLastFrameWithBlink) {
    Look look = dressed({});
    look.set_expression(Expression::SMILE);
    look.set_stance(Stance::DEAD);
    EXPECT_FALSE(run(look, 13));
    EXPECT_EQ(look.get_frame(), 1);
    EXPECT_EQ(look.get_expression(), Expression::BLINK);
    EXPECT_EQ(look.get_expression_frame(), 0);
    // The last frame runs out every 100 ms and stays.
    EXPECT_FALSE(run(look, 11));
    EXPECT_TRUE(look.update(8));
    EXPECT_FALSE(run(look, 12));
    EXPECT_TRUE(look.update(8));
    EXPECT_EQ(look.get_frame(), 1);
    EXPECT_EQ(look.get_stance(), Stance::DEAD);
}

TEST_F(CharLook, AttackStances) {
    Look look = dressed({});
    struct Case { uint8_t attack; bool degenerate; std::set<Stance> allowed; };
    const Case cases[] = {
        {0, false, {Stance::STAND1}},
        {10, false, {Stance::STAND1}},
        {255, true, {Stance::STAND1}},
        {1, false, {Stance::STABO1, Stance::STABO2, Stance::SWINGO1, Stance::SWINGO2, Stance::SWINGO3}},
        {1, true, {Stance::NONE}},
        {3, false, {Stance::SHOOT1}},
        {3, true, {Stance::SWINGT1, Stance::SWINGT3}},
        {4, true, {Stance::SWINGT1, Stance::STABT1}},
        {8, false, {Stance::NONE}},
        {9, false, {Stance::SHOT}},
        {9, true, {Stance::SWINGP1, Stance::STABT2}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(c.allowed.count(look.get_attack_stance(c.attack, c.degenerate)) != 0)
                << int{c.attack} << " " << c.degenerate;
        }
    }
    look.set_stance(Stance::PRONE);
    EXPECT_EQ(look.get_attack_stance(0, false), Stance::PRONESTAB);
    EXPECT_EQ(look.get_attack_stance(3, true), Stance::PRONESTAB);
}

TEST_F(CharLook, AttackWithWeapon) {
    Look bare = dressed({});
    run(bare, 13);
    bare.attack_with_weapon(false);  // no weapon: nothing at all
    EXPECT_EQ(bare.get_stance(), Stance::STAND1);
    EXPECT_EQ(bare.get_frame(), 1);

    struct Case { int32_t weapon; bool degenerate; std::set<Stance> allowed; };
    const Case cases[] = {
        {BOW, false, {Stance::SHOOT1}},
        {BOW, true, {Stance::SWINGT1, Stance::SWINGT3}},
        {WAND, false, {Stance::SWINGO1, Stance::SWINGO2}},  // type 137 attacks as 6
        {SWORD, true, {Stance::NONE}},
    };
    for (const Case& c : cases) {
        Look look = dressed({c.weapon});
        run(look, 13);
        look.attack_with_weapon(c.degenerate);
        EXPECT_TRUE(c.allowed.count(look.get_stance()) != 0) << c.weapon;
        EXPECT_EQ(look.get_frame(), 0);
        EXPECT_EQ(look.get_elapsed(), 0);
        EXPECT_TRUE(look.in_attack_pose() || look.get_stance() == Stance::NONE);
    }
    // Without a "handgun" action a shot by stance changes nothing.
    Look gunner = dressed({GUN});
    gunner.attack_with_stance(Stance::SHOT);
    EXPECT_EQ(gunner.get_stance(), Stance::STAND1);
    gunner.attack_with_stance(Stance::NONE);
    EXPECT_EQ(gunner.get_stance(), Stance::STAND1);
    gunner.attack_with_stance(Stance::STABO1);
    EXPECT_EQ(gunner.get_stance(), Stance::STABO1);
}

TEST(RandomBelow, StaysBelowTheCount) {
    EXPECT_EQ(random_below(0), 0u);
    EXPECT_EQ(random_below(1), 0u);
    std::set<uint64_t> seen;
    for (int i = 0; i < 400; ++i) {
        const uint64_t value = random_below(5);
        EXPECT_LT(value, 5u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
}  // namespace pq::look_test
