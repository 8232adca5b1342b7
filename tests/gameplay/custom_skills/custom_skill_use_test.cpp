// The player's own custom skills: the use packet, charging and throwing,
// twins recalls and the damage bonus of marks.
#include "skill_use_fixture.h"

#include "gameplay/combat/attack_result.h"
#include "gameplay/custom_skills/custom_skill_use.h"
#include "gameplay/mapobjects/mob_attack.h"

#include <limits>

namespace pq {
namespace {

class CustomSkillUse : public test::SkillUseFixture {
protected:
    void SetUp() override {
        SkillUseFixture::SetUp();
        connect();
    }
    // The first hammer out. Tests assert the number of hammers before they look at it.
    static const ZoneHammer& hammer() { return zone().get_hammers().at(0); }
};

TEST_F(CustomSkillUse, ZoneSkillsSendTheirUseAndDoorsAndRescuesStartNoCooldown) {
    struct Case {
        int32_t skill;
        bool cooldown;
    };
    // The player faces left, which is the true at the end of each expected body. The number before
    // it is 2 for a use without a charge, 0 for the start of a charge and 1 for its throw.
    player().set_direction(false);
    for (const Case& c : {Case{DOOR, false}, Case{RESCUE, false}, Case{HEX_SKILL, true}}) {
        EXPECT_TRUE(use(c.skill, 3)) << c.skill;
        EXPECT_EQ(player().has_cooldown(c.skill), c.cooldown) << c.skill;
    }
    EXPECT_FALSE(zone().is_charging());
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>{use_body(DOOR, 3, 2, true), use_body(RESCUE, 3, 2, true),
                                                         use_body(HEX_SKILL, 3, 2, true)}));
}

TEST_F(CustomSkillUse, AnUnknownKindIsNotHandledUnlessItCharges) {
    // The refused use sends nothing either: the packets below hold the charge alone.
    EXPECT_FALSE(use(ODD));
    EXPECT_TRUE(use(ODD_CHARGE, 2));
    EXPECT_TRUE(zone().is_charging());
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>{use_body(ODD_CHARGE, 2, 0, false)}));
}

TEST_F(CustomSkillUse, ChargesOfATrapOrOfNoKindThrowAHammer) {
    for (const int32_t skill : {TRAP_CHARGE, ODD_CHARGE}) {
        // Takes away the hammer of the round before, so that the count of 1 belongs to this skill.
        zone().clear();
        use(skill);
        update(10);
        zone().release_charge_of(skill);
        ASSERT_EQ(zone().get_hammers().size(), 1u) << skill;
        EXPECT_TRUE(zone().get_sweeps().empty());
        EXPECT_EQ(hammer().target, (Point<int16_t>(70, 0)));  // in front of the player, who faces right
        EXPECT_FALSE(hammer().confirmed);
    }
}

TEST_F(CustomSkillUse, HalfAChargeThrowsHalfwayBetweenNearAndFar) {
    use(QUAKE);
    const ZoneCharge& own = zone().get_charges().at(me());
    EXPECT_EQ(own.full, 200);
    // Half of the 200 steps that make a full charge. Range and scale both follow that share: a
    // full charge reaches 300, so 200 at the half puts the near end at 100, and 100 / 200 gives
    // the scale of 0.5.
    update(100);
    zone().release_charge_of(QUAKE);
    ASSERT_EQ(zone().get_hammers().size(), 1u);
    EXPECT_EQ(hammer().range, 200);
    EXPECT_FLOAT_EQ(hammer().scale, 0.5f);
    EXPECT_TRUE(zone().get_charges().empty());
    EXPECT_FALSE(zone().is_charging());
    // The cooldown comes with the throw: a charge that is cancelled leaves none.
    EXPECT_TRUE(player().has_cooldown(QUAKE));
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>{use_body(QUAKE, 1, 0, false), use_body(QUAKE, 1, 1, false)}));
}

TEST_F(CustomSkillUse, ASweepReleasedAtOnceReachesAtLeast40) {
    player().set_direction(false);
    use(SWEEPER);
    // No step has passed since the press, so the charge is still at zero and the reach is held at
    // its lower limit.
    zone().release_charge_of(SWEEPER);
    ASSERT_EQ(zone().get_sweeps().size(), 1u);
    EXPECT_EQ(zone().get_sweeps()[0].reach, 40);
    EXPECT_EQ(zone().get_sweeps()[0].direction, -1);
    EXPECT_TRUE(zone().get_hammers().empty());
    EXPECT_EQ(uses(),
              (std::vector<std::vector<uint8_t>>{use_body(SWEEPER, 1, 0, true), use_body(SWEEPER, 1, 1, true)}));
}

TEST_F(CustomSkillUse, PassiveBouncesFollowTheHammerUpToTwo) {
    for (const int32_t skill : {SKY_A, SKY_B, SKY_LOCKED})
        learn(skill);
    // The locked passive needs a base skill that is not learned.
    EXPECT_EQ(passive_skill_sum(player(), "skyBounces"), 5);
    player().set_direction(false);
    use(QUAKE);
    // The last of the 200 steps throws the hammer without a release, at the full range of 300.
    update(200);  // full: thrown by itself
    ASSERT_EQ(zone().get_hammers().size(), 1u);
    EXPECT_EQ(hammer().range, 300);
    // The passives add up to 5, but the hammer takes no more than 2 bounces.
    ASSERT_EQ(hammer().bounces.size(), 2u);
    // The hammer lands 70 px to the left, and each bounce goes 60 px further the same way: -130,
    // then -190.
    EXPECT_EQ(hammer().bounces[0].point, (Point<int16_t>(-70 - 60, 0)));
    EXPECT_EQ(hammer().bounces[1].point, (Point<int16_t>(-70 - 120, 0)));
    EXPECT_EQ(hammer().bounces[0].reach, 150);  // 50 % of 300
    // Each bounce reaches half as far as the hit before it, 300, 150 and then 75, and not half of
    // the first hit each time.
    EXPECT_EQ(hammer().bounces[1].reach, 75);
    EXPECT_EQ(hammer().bounce_interval, 12);
    EXPECT_FLOAT_EQ(hammer().height_factor, 1.0f);
}

TEST_F(CustomSkillUse, APressWhileChargingSendsNothing) {
    use(QUAKE);
    update(5);
    // The press counts as handled, for the charging skill and for a different one alike, but the
    // running charge keeps its skill and its 5 steps.
    EXPECT_TRUE(use(QUAKE));
    EXPECT_TRUE(use(SWEEPER));
    EXPECT_EQ(zone().get_charge_skill(), QUAKE);
    EXPECT_EQ(zone().get_charges().at(me()).elapsed, 5);
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>{use_body(QUAKE, 1, 0, false)}));
}

TEST_F(CustomSkillUse, AFullChargeThrowsItself) {
    use(QUAKE);
    // One step short of full, the charge still has to be running; the next step throws it.
    update(199);
    EXPECT_TRUE(zone().is_charging());
    update();
    EXPECT_FALSE(zone().is_charging());
    ASSERT_EQ(zone().get_hammers().size(), 1u);
    EXPECT_FLOAT_EQ(hammer().scale, 1.0f);
    zone().release_charge_of(QUAKE);  // the key let go afterwards changes nothing
    EXPECT_EQ(zone().get_hammers().size(), 1u);
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>{use_body(QUAKE, 1, 0, false), use_body(QUAKE, 1, 1, false)}));
}

TEST_F(CustomSkillUse, DeathOrALadderCancelsSilently) {
    // Both states are noticed by the next step, not by a key. The charge then goes without a
    // throw, a cooldown or a second packet.
    for (const uint8_t state : {Char::DIED, Char::LADDER}) {
        // The round before left the player dead, and a new charge needs it standing.
        player().set_state(Char::STAND);
        use(QUAKE);
        update(3);
        player().set_state(state);
        update();
        EXPECT_FALSE(zone().is_charging()) << int{state};
        EXPECT_TRUE(zone().get_charges().empty());
        EXPECT_TRUE(zone().get_hammers().empty());
        EXPECT_FALSE(player().has_cooldown(QUAKE));
    }
    // A release that finds the player dead throws nothing either.
    player().set_state(Char::STAND);
    use(QUAKE);
    player().set_state(Char::DIED);
    // There is no step between the death and the release, so the release has to look at the
    // player's state for itself.
    zone().release_charge_of(QUAKE);
    EXPECT_FALSE(zone().is_charging());
    EXPECT_TRUE(zone().get_hammers().empty());
    EXPECT_FALSE(player().has_cooldown(QUAKE));
    // Three charges were begun, two in the loop and one after it, and the server hears of their
    // start alone.
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>(3, use_body(QUAKE, 1, 0, false))));
}

TEST_F(CustomSkillUse, TwinsRecallsWaitTheirGap) {
    struct Case {
        int32_t level;
        int32_t gap;
    };
    // False hands the press back to the ordinary use, and nothing is sent from here.
    EXPECT_FALSE(zone().recall_gap(player(), TWIN));  // no twins out: an ordinary use
    place_own(1, TWIN);
    // Twins are out, but they belong to another skill, so this one is used as usual.
    EXPECT_FALSE(zone().recall_gap(player(), HEX_SKILL));
    for (const Case& c : {Case{1, 37}, Case{2, 100}}) {
        // The gap depends on the level of the skill: 37 steps at level 1 and 100 at level 2.
        learn(TWIN, c.level);
        EXPECT_TRUE(zone().recall_gap(player(), TWIN));
        EXPECT_EQ(zone().get_recall_gap(), c.gap);
        update(c.gap - 1);
        // One step of the gap is left. The press counts as handled but sends nothing, which is why
        // the list below holds one packet per level and not two.
        EXPECT_TRUE(zone().recall_gap(player(), TWIN));  // swallowed
        update();
        EXPECT_EQ(zone().get_recall_gap(), 0);
    }
    EXPECT_EQ(uses(), (std::vector<std::vector<uint8_t>>{use_body(TWIN, 1, 2, false), use_body(TWIN, 2, 2, false)}));
}

TEST_F(CustomSkillUse, MarksOfThePlayerAndItsPartyRaiseTheDamage) {
    spawn_mob(MOB, 0);
    spawn_mob(MOB + 1, 50);
    spawn_mob(MOB + 2, 100);
    // Makes 77 a party member, which is what lets the first mark below count and not the second.
    player().get_party().set(77, {}, 0);
    mark(OTHER, 77, 50, 10000, {MOB});         // a party member's
    mark(OTHER + 1, 78, 50, 10000, {MOB + 1});  // a stranger's
    mark(me(), -1, 100, 10000, {MOB + 2});    // the player's own
    AttackResult result;
    // At 50 %, 100 becomes 150 and 7 becomes 10, with the half cut off. A line of 0 stays 0, so a
    // miss does not turn into a hit, and the flag of each line is kept.
    result.targets[MOB] = {{100, false}, {0, false}, {7, true}};
    result.targets[MOB + 1] = {{100, false}};
    // 100 % more would be twice the largest int32_t, so the sum has to be held at the limit before
    // it goes back into the line.
    result.targets[MOB + 2] = {{std::numeric_limits<int32_t>::max(), false}};
    zone().apply_mark_bonus(player(), result);
    EXPECT_EQ(result.targets[MOB], (std::vector<DamageLine>{{150, false}, {0, false}, {10, true}}));
    EXPECT_EQ(result.targets[MOB + 1], (std::vector<DamageLine>{{100, false}}));
    // Doubling the largest line stays at the largest line.
    EXPECT_EQ(result.targets[MOB + 2], (std::vector<DamageLine>{{std::numeric_limits<int32_t>::max(), false}}));

    // The mark itself still stands, but its owner is no longer in the party, so the bonus is gone
    // at once. Membership is looked up when the damage is worked out, not when the mark is set.
    player().get_party().clear();
    result.targets[MOB] = {{100, false}};
    zone().apply_mark_bonus(player(), result);
    EXPECT_EQ(result.targets[MOB], (std::vector<DamageLine>{{100, false}}));
}

TEST_F(CustomSkillUse, NoKnockBackWhileCharging) {
    MobAttack touch;
    touch.watk = 50;
    touch.origin = {100, 0};
    PhysicsObject& body = player().get_physics_object();
    // First without a charge, to show that this touch does hurt and push. The monster is at x 100,
    // to the right, so the push goes left.
    ASSERT_GT(player().take_touch_damage(touch).damage, 0);
    EXPECT_LT(body.hspeed, 0.0);  // pushed away from the monster

    // Clears what the first push left behind; otherwise the zeros expected below could not tell
    // the two touches apart.
    body.hspeed = 0.0;
    body.vforce = 0.0;
    use(QUAKE);
    player().take_touch_damage(touch);
    EXPECT_DOUBLE_EQ(body.hspeed, 0.0);
    EXPECT_DOUBLE_EQ(body.vforce, 0.0);
}

}  // namespace
}  // namespace pq
