// The reach table auto-play asks before it casts a custom skill.
#include "skill_use_fixture.h"

namespace pq {
namespace {

class ReachTable : public test::SkillUseFixture {
protected:
    bool reach(int32_t skill) { return zone().custom_skill_reach(player(), skill); }
    // Sub-op 31 for the player: crystals and the recall window.
    void crystals(int8_t count, int8_t threshold, int32_t recall_ms) {
        send(testserver::zone_subop(31).i32(me()).i32(RECALL_SKILL).i8(count).i8(threshold).i32(60000).i32(recall_ms));
    }
};

TEST_F(ReachTable, AnAnchorWantsABossOrMoreThanTwoMonsters) {
    mount_with_boss();
    spawn_mob(MOB, 100);
    spawn_mob(MOB + 1, -300);
    spawn_mob(MOB + 2, 301);  // outside the box
    EXPECT_FALSE(reach(ANCHOR_SKILL));
    spawn_boss(MOB + 3, 0);
    EXPECT_TRUE(reach(ANCHOR_SKILL));

    // While anchored, never.
    send(testserver::zone_subop(SkillObjectManager::ANCHOR)
             .i32(me()).i32(ANCHOR_SKILL).point(0, 0).i16(50).i32(5000).i32(0).i32(10));
    ASSERT_TRUE(SkillObjectManager::get().player_anchored());
    EXPECT_FALSE(reach(ANCHOR_SKILL));
}

TEST_F(ReachTable, AHexWantsTwoMonstersWithoutTheOwnMark) {
    spawn_mob(MOB, 150);
    spawn_mob(MOB + 1, -150);
    EXPECT_TRUE(reach(HEX_SKILL));
    mark(me(), -1, 0, 300 * 8, {MOB});
    EXPECT_FALSE(reach(HEX_SKILL));
    // Nearly run out (250 ticks or fewer), the own mark counts again.
    update(50);
    EXPECT_TRUE(reach(HEX_SKILL));
    // Another's mark never hides a monster.
    zone().clear();
    mark(OTHER, 5, 0, 10000, {MOB});
    EXPECT_TRUE(reach(HEX_SKILL));
    EXPECT_EQ(zone().count_mobs_in_reach(149, 150, false), 0);
}

TEST_F(ReachTable, PlacedObjectsAreNotPlacedTwice) {
    spawn_mob(MOB, 100);
    struct Case {
        int32_t skill;
    };
    for (const Case& c : {Case{SENTRY_SKILL}, Case{TWIN}, Case{DECOY_SKILL}}) {
        EXPECT_TRUE(reach(c.skill)) << c.skill;
        place_own(c.skill, c.skill);
        EXPECT_FALSE(reach(c.skill)) << c.skill;
    }
}

TEST_F(ReachTable, ARecallWaitsForItsCrystalsOrTheWindowsEnd) {
    EXPECT_FALSE(reach(RECALL_SKILL));  // window closed
    crystals(2, 3, 1000);
    EXPECT_FALSE(reach(RECALL_SKILL));  // 125 ticks left, threshold not reached
    crystals(3, 3, 1000);
    EXPECT_TRUE(reach(RECALL_SKILL));
    crystals(2, 3, 87 * 8);
    EXPECT_TRUE(reach(RECALL_SKILL));
    crystals(2, 3, 88 * 8);
    EXPECT_FALSE(reach(RECALL_SKILL));
}

TEST_F(ReachTable, KindsWithoutATableRow) {
    spawn_mob(MOB, 100);
    EXPECT_TRUE(reach(1001004));  // not a custom skill
    EXPECT_TRUE(reach(ODD));      // no kind
    EXPECT_FALSE(reach(DOOR));
    EXPECT_FALSE(reach(GUARD));  // the support query: a warcry without "aidRange" finds no member
    EXPECT_TRUE(reach(TRAP_CHARGE));
}

TEST_F(ReachTable, AChargeSkillWantsAMonsterWithinItsThrow) {
    EXPECT_TRUE(reach(PLAIN_HAMMER));  // not a charge skill
    spawn_mob(MOB, 100);
    EXPECT_FALSE(reach(BARE_HAMMER));  // no quakeFar, no range
    EXPECT_EQ(zone().get_autoplay_hold(), 0);
    EXPECT_TRUE(reach(QUAKE));  // 260 x 130 around the player
    EXPECT_EQ(zone().get_autoplay_hold(), 20);
    update(19);
    EXPECT_EQ(zone().get_autoplay_hold(), 1);
    update();
    EXPECT_EQ(zone().get_autoplay_hold(), 0);
}

TEST_F(ReachTable, AChargeBegunInsideTheHoldIsAnAutoCharge) {
    connect();
    spawn_mob(MOB, 100);
    ASSERT_TRUE(reach(QUAKE));
    update(19);
    use(QUAKE);
    EXPECT_TRUE(zone().is_auto_charging());
    EXPECT_EQ(zone().get_autoplay_hold(), 0);
    zone().release_auto_charge();
    EXPECT_FALSE(zone().is_charging());
    EXPECT_EQ(zone().get_hammers().size(), 1u);

    // After the hold, a charge is the player's own and auto-play leaves it be.
    ASSERT_TRUE(reach(QUAKE));
    update(20);
    use(QUAKE);
    EXPECT_TRUE(zone().is_charging());
    EXPECT_FALSE(zone().is_auto_charging());
    zone().release_auto_charge();
    EXPECT_TRUE(zone().is_charging());
    EXPECT_EQ(uses().size(), 3u);
}

}  // namespace
}  // namespace pq
