/*
 * Tests how placed skill objects live: placing, replacing, gliding, being hit, expiring and being
 * removed, and the effects each of these shows. Nearly all of it goes in as packet bodies and is
 * read back from the manager's objects, effects and damage numbers. Times arrive in milliseconds
 * and are kept as ticks of 8 ms, so many expected values are integer divisions by 8. Placing an
 * object already adds an effect, which is why several tests note the effect count before the step
 * they check.
 */
#include "skill_object_fixture.h"

#include "character/player/skill_pool.h"

namespace pq::test {
namespace {

class SkillObjects : public SkillObjectTest {};

TEST_F(SkillObjects, AFewMillisecondsLiveOneTick) {
    // Both durations give 0 when divided by 8, yet the object must still get one tick. The id can
    // be used again in the second round because the first object has expired by then.
    for (const int32_t duration : {1, 7}) {
        send(SkillObjectManager::PLACE_OBJECT, place(1, me(), SENTRY, 1, {0, 0}, {0, 0}, duration));
        ASSERT_NE(object(1), nullptr);
        EXPECT_EQ(object(1)->ticks_left, 1);
        steps(1);
        EXPECT_EQ(object(1), nullptr) << duration;
    }
}

TEST_F(SkillObjects, RemovalOfAnUnknownIdPlaysNothing) {
    place_sentry(1, {10, 0});
    const size_t before = manager().get_effects().size();
    // A duration of 0 asks for removal, here of id 2, which was never placed. End mode 1 would
    // play "break" for a sentry that exists.
    send(SkillObjectManager::PLACE_OBJECT, place(2, me(), SENTRY, 1, {0, 0}, {0, 0}, 0, 1));
    EXPECT_EQ(manager().get_effects().size(), before);
    EXPECT_NE(object(1), nullptr);
}

TEST_F(SkillObjects, RemovalEffectsFollowKindAndEndMode) {
    struct Case {
        int32_t skill;
        int8_t kind;
        int8_t end_mode;
        const char* effect;
        int32_t ticks;
    };
    // The last column divides milliseconds by 8 and drops the rest: 420 gives 52 ticks, 400 gives
    // 50, 480 gives 60 and 350 gives 43. A decoy's effect depends on the end mode, while both twin
    // rows give "puff".
    const Case cases[] = {
        {DECOY, 4, 2, "boom", 420 / 8},  {DECOY, 4, 1, "puff", 400 / 8},  {SENTRY, 1, 1, "break", 480 / 8},
        {SENTRY, 3, 2, "appear", 350 / 8}, {TWINS, 0, 2, "puff", 420 / 8}, {TWINS, 7, 1, "puff", 420 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " kind " + std::to_string(c.kind));
        SkillObjectManager::reset();
        send(SkillObjectManager::PLACE_OBJECT, place(3, OTHER, c.skill, c.kind, {40, 5}, {40, 5}, 5000));
        // The removal carries the point 0,0, but its effect must appear at 40,5, where the object
        // was stored. The owner is never spawned, so the effect does not depend on it.
        send(SkillObjectManager::PLACE_OBJECT, place(3, OTHER, c.skill, c.kind, {0, 0}, {0, 0}, 0, c.end_mode));
        EXPECT_EQ(object(3), nullptr);
        // One effect comes from the placing and one from the removal, so the last is the one to
        // check.
        ASSERT_EQ(manager().get_effects().size(), 2u);
        const SkillEffect& effect = manager().get_effects().back();
        EXPECT_EQ(effect.name, c.effect);
        EXPECT_EQ(effect.position, Point<int16_t>(40, 5));
        EXPECT_EQ(effect.ticks_left, c.ticks);
    }
}

TEST_F(SkillObjects, PlacingShowsItsEffectAndFacesTheWayItCame) {
    // Moving from x 10 to x 50 makes the object face right. The last two arguments are 7 hit
    // points out of a maximum of 0, and that maximum is raised to 1.
    send(SkillObjectManager::PLACE_OBJECT, place(1, me(), DECOY, 4, {50, 0}, {10, 0}, 5000, 0, 7, 0));
    ASSERT_NE(object(1), nullptr);
    EXPECT_TRUE(object(1)->facing_right);
    EXPECT_EQ(object(1)->max_hp, 1);
    EXPECT_EQ(object(1)->glide_left, 0);  // only twins glide
    EXPECT_EQ(effects(), std::vector<std::string>{"appear@50,0"});
    // The same id again replaces it without a removal effect.
    send(SkillObjectManager::PLACE_OBJECT, place(1, me(), SENTRY, 1, {60, 0}, {90, 0}, 5000));
    EXPECT_TRUE(object(1)->is_sentry());
    EXPECT_FALSE(object(1)->facing_right);
    EXPECT_EQ(effects(), (std::vector<std::string>{"appear@50,0", "appear@60,0"}));
}

TEST_F(SkillObjects, ATwinOfAnAbsentOwnerGetsItsLookWhenTheOwnerArrives) {
    place_twin(1, OTHER, {100, 0}, {100, 0});
    EXPECT_FALSE(object(1)->look_ready);
    steps(1);
    EXPECT_FALSE(object(1)->look_ready);
    spawn_other(OTHER, 0, 0);
    // The look is tried again on update, so one tick after the owner's arrival is enough.
    steps(1);
    EXPECT_TRUE(object(1)->look_ready);
}

TEST_F(SkillObjects, ATwinNeverTakesThePlayersLookLater) {
    // Placed for an owner that is absent, the twin does not fall back to
    // the player's look, even when the player's oid owns it.
    place_twin(1, OTHER, {0, 0}, {0, 0});
    place_twin(2, me(), {0, 0}, {0, 0});
    EXPECT_TRUE(object(2)->look_ready);  // the player's own twin copies at once
    steps(3);
    EXPECT_FALSE(object(1)->look_ready);
}

TEST_F(SkillObjects, ATwinGlidesOnlyWhenItComesFromElsewhere) {
    place_twin(1, me(), {100, 0}, {100, 0});
    EXPECT_EQ(object(1)->glide_left, 0);
    EXPECT_EQ(object(1)->drawn_position(), Point<int16_t>(100, 0));
    place_twin(2, me(), {127, 0}, {0, 0});
    // The glide is counted in ticks, and the drawn point starts at the place the twin came from.
    EXPECT_EQ(object(2)->glide_left, 27);
    EXPECT_EQ(object(2)->drawn_position(), Point<int16_t>(0, 0));
    steps(10);
    // Ten of the 27 ticks have passed, and 127 * 10 / 27 is 47 after rounding down. The 17 steps
    // that follow use up the rest.
    EXPECT_EQ(object(2)->drawn_position(), Point<int16_t>(47, 0));
    steps(17);
    EXPECT_EQ(object(2)->drawn_position(), Point<int16_t>(127, 0));
}

TEST_F(SkillObjects, AMoveWithTheSamePoseMovesOnly) {
    place_twin(1, me(), {0, 0}, {0, 0});
    const auto move = [](int16_t x, int8_t pose, bool right) {
        // The fields are the object id, its new point, the pose and the facing.
        return body().i32(1).point(x, 0).i8(pose).i8(right ? 1 : 0);
    };
    // Placed from its own point: not facing right, standing.
    send(SkillObjectManager::OBJECT_MOVE, move(70, 0, false));
    EXPECT_EQ(object(1)->glide_left, 14);
    EXPECT_EQ(object(1)->previous_position, Point<int16_t>(0, 0));
    EXPECT_EQ(object(1)->look.get_stance(), Stance::STAND1);
    send(SkillObjectManager::OBJECT_MOVE, move(140, 1, true));
    EXPECT_EQ(object(1)->pose, 1);
    EXPECT_TRUE(object(1)->facing_right);
    EXPECT_EQ(object(1)->look.get_stance(), Stance::WALK1);
    // A blink puffs at both ends and stands the twin still.
    steps(7);
    // Taken before the blink, because the first puff belongs where the twin is drawn in mid-glide
    // and not at the point it was heading for.
    const Point<int16_t> drawn = object(1)->drawn_position();
    const size_t before = manager().get_effects().size();
    send(SkillObjectManager::OBJECT_MOVE, move(300, 3, false));
    // Pose 3 is a one-time order to blink and is not stored, so the twin is left in pose 0.
    EXPECT_EQ(object(1)->pose, 0);
    EXPECT_EQ(object(1)->glide_left, 0);
    EXPECT_EQ(object(1)->drawn_position(), Point<int16_t>(300, 0));
    EXPECT_EQ(object(1)->look.get_stance(), Stance::STAND1);
    const std::vector<std::string> all = effects();
    ASSERT_EQ(all.size(), before + 2);
    EXPECT_EQ(all[before], "puff@" + std::to_string(drawn.x()) + ",0");
    EXPECT_EQ(all[before + 1], "puff@300,0");
}

TEST_F(SkillObjects, ABlinkWithoutABlinkSkillInThePoolPuffsAnyway) {
    place_twin(1, me(), {0, 0}, {0, 0});
    // No blink skill in the pool: the twin's own skill.
    send(SkillObjectManager::OBJECT_MOVE, body().i32(1).point(5, 0).i8(3).i8(0));
    EXPECT_EQ(manager().get_effects().back().name, "puff");
    EXPECT_EQ(object(1)->pose, 0);
}

TEST_F(SkillObjects, AHealOfNothingChangesOnlyTheHitPoints) {
    place_sentry(1, {0, 0});
    const size_t effects_before = manager().get_effects().size();
    // The fields are the id, the new hit points, the amount and the mode. The hit points are
    // absolute, so 33 replaces the 50 from the placing even though the mode is a heal.
    send(SkillObjectManager::OBJECT_HIT, body().i32(1).i32(33).i32(0).i8(2));
    EXPECT_EQ(object(1)->hp, 33);
    EXPECT_EQ(object(1)->hurt_ticks, 0);
    EXPECT_TRUE(manager().get_damage_numbers().empty());
    EXPECT_EQ(manager().get_effects().size(), effects_before);
    // Mode 1 hurts, numbers the damage and shares it above the object.
    send(SkillObjectManager::OBJECT_HIT, body().i32(1).i32(20).i32(13).i8(1));
    EXPECT_EQ(object(1)->hurt_ticks, 20);
    EXPECT_EQ(manager().get_damage_numbers().size(), 1u);
    // Up is negative y, so the effect sits 45 pixels above an object standing at 0.
    EXPECT_EQ(effects().back(), "share@0,-45");
    // An unknown id reads its body and changes nothing.
    send(SkillObjectManager::OBJECT_HIT, body().i32(9).i32(1).i32(5).i8(0));
    EXPECT_EQ(manager().get_damage_numbers().size(), 1u);
}

TEST_F(SkillObjects, ATwinStrikeWaitsForItsImpact) {
    place_twin(1, me(), {0, 0}, {0, 0});
    send(SkillObjectManager::TWIN_STRIKE, body().i32(1));
    // The impact time of 240 ms comes from the archive, and 690 / 8 gives 86 ticks.
    EXPECT_EQ(object(1)->pose_delay, (240 + 450) / 8);
    const SkillEffect& frost = manager().get_effects().back();
    EXPECT_EQ(frost.name, "frost");
    EXPECT_EQ(frost.delay_ticks, 30);
    // The lifetime includes the wait: 30 ticks of delay plus 87 of showing make 117.
    EXPECT_EQ(frost.ticks_left, 30 + 700 / 8);
}

TEST_F(SkillObjects, EffectDelaysCountInTicksAndInTheLifetime) {
    struct Case {
        int32_t delay_ms;
        int32_t delay_ticks;
    };
    // A delay of zero or less means none, and a positive one lasts at least one tick. Otherwise it
    // is divided by 8 and rounded down, so 15 ms gives 1 tick and 100 ms gives 12.
    for (const Case c : {Case{0, 0}, Case{-5, 0}, Case{1, 1}, Case{8, 1}, Case{15, 1}, Case{16, 2}, Case{100, 12}}) {
        SkillObjectManager::reset();
        manager().add_effect(SENTRY, "spark", {0, 0}, 80, false, c.delay_ms);
        // The reference is read before any stepping, since the update that ends the effect also
        // removes it from the list.
        const SkillEffect& effect = manager().get_effects().back();
        EXPECT_EQ(effect.delay_ticks, c.delay_ticks) << c.delay_ms;
        EXPECT_EQ(effect.ticks_left, c.delay_ticks + 10) << c.delay_ms;
        // The 80 ms are 10 ticks, so the effect must survive one tick short of its full lifetime
        // and vanish on the next.
        steps(c.delay_ticks + 9);
        EXPECT_EQ(manager().get_effects().size(), 1u);
        steps(1);
        EXPECT_TRUE(manager().get_effects().empty());
    }
}

TEST_F(SkillObjects, TheHealthBarDividesByAtLeastOneAndStopsAtFortyPixels) {
    SkillObject object;
    // A maximum of 0 is treated as 1, so one hit point fills the bar and the division by zero is
    // avoided.
    for (const int32_t max_hp : {0, 1}) {
        object.max_hp = max_hp;
        object.hp = 1;
        EXPECT_EQ(object.bar_fill(), 40);
        object.hp = 0;
        EXPECT_EQ(object.bar_fill(), 0);
    }
    object.max_hp = 100;
    object.hp = 250;
    // 250 of 100 would be 100 pixels and is held to 40, while 50 of 100 gives 40 * 50 / 100 = 20.
    // Negative hit points give an empty bar.
    EXPECT_EQ(object.bar_fill(), 40);
    object.hp = 50;
    EXPECT_EQ(object.bar_fill(), 20);
    object.hp = -30;
    EXPECT_EQ(object.bar_fill(), 0);
}

TEST_F(SkillObjects, HasObjectMatchesOwnerAndSkill) {
    place_twin(1, OTHER, {0, 0}, {0, 0});
    // The owner is matched by its oid alone, so it need not be on the map.
    EXPECT_TRUE(manager().has_object(OTHER, TWINS));
    EXPECT_FALSE(manager().has_object(me(), TWINS));
    EXPECT_FALSE(manager().has_object(OTHER, SENTRY));
}

TEST_F(SkillObjects, CutBodiesChangeNothing) {
    const testserver::Packet packets[] = {
        place(1, me(), SENTRY, 1, {0, 0}, {0, 0}, 5000),
        body().i32(1).i32(20).i32(13).i8(1),
        body().i32(1).point(70, 0).i8(1).i8(1),
    };
    // Each sub-op belongs to the packet at the same index above, and the loop's 3 is the length of
    // both arrays.
    const int8_t subs[] = {SkillObjectManager::PLACE_OBJECT, SkillObjectManager::OBJECT_HIT,
                           SkillObjectManager::OBJECT_MOVE};
    place_sentry(1, {0, 0});
    const size_t effects_before = manager().get_effects().size();
    for (size_t i = 0; i < 3; ++i) {
        const size_t length = packets[i].body().size() - 2;
        // Covers each length from empty to one byte short. The handler has to read the whole body
        // before it changes anything, or a late cut would leave a half-applied move, hit or
        // placement.
        for (size_t cut = 0; cut < length; ++cut) {
            EXPECT_TRUE(send_cut(subs[i], packets[i], cut));
            EXPECT_EQ(object(1)->position, Point<int16_t>(0, 0));
            EXPECT_EQ(object(1)->hp, 50);
            EXPECT_EQ(manager().get_effects().size(), effects_before);
        }
    }
}

TEST_F(SkillObjects, ClearAndUnknownSubOpsLeaveNothing) {
    place_sentry(1, {0, 0});
    send(23, body().i32(1));  // not this manager's: unread
    send(1, body().i32(1));
    EXPECT_NE(object(1), nullptr);
    manager().clear();
    // Clearing drops the object together with its "appear" effect and adds no removal effect in
    // its place.
    EXPECT_TRUE(manager().get_objects().empty());
    EXPECT_TRUE(manager().get_effects().empty());
}

}  // namespace
}  // namespace pq::test
