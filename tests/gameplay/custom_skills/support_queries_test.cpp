// The questions asked of the support zones: the monsters' lure and whether
// auto-play casts a support skill.
#include "support_fixture.h"

#include "character/stats/basic_stat.h"
#include "character/stats/equip_stat.h"

namespace pq {
namespace {

// Asks the support zone manager two questions and checks the answers: where a monster is lured to,
// and whether a support skill is worth casting now. The lure is worked out from the stored marks
// and the current state of the marked characters. The casting answer depends on the kind given as
// text, and draws on the player's HP, the party, the running auras, the monsters and the skill's
// aid range. Marks are handed straight to the support manager, while auras go through the general
// packet path because another manager holds them. The answers follow the present state, so a test
// can change one condition and ask again.
class SupportQueries : public test::SupportFixture {
protected:
    // The boss flag is an argument, so these tests need no real monster behind the position.
    static bool lure(Point<int16_t> monster, bool boss, Point<int16_t>& out) {
        return support().lure_target(monster, boss, out);
    }
    // Skill and kind are separate: the skill supplies the reach and the kind picks the rule. A
    // test can therefore ask for "mend" with a skill that has no range.
    static bool asks(int32_t skill, const std::string& kind) { return support().aid_reach(the_player(), skill, kind); }
    static void player_hp(int32_t hp, int32_t max_hp) {
        the_player().get_stats().set_stat(BasicStat::HP, hp);
        the_player().get_stats().set_total(EquipStat::MAXHP, max_hp);
    }
    // Death is a state of the character on the map. The HP in the party list stays as it was, so a
    // member can be dead here with 100 of 100 HP.
    static void kill(int32_t oid) { other(oid).set_state(Char::DIED); }
};

TEST_F(SupportQueries, BossesAreNeverLuredNorAnyoneWithoutAMark) {
    spawn_char(OTHER, 200);
    // The odd starting value shows that a refused question leaves the output untouched.
    Point<int16_t> out(1, 1);
    EXPECT_FALSE(lure({0, 0}, false, out));
    send_support(mark(OTHER, ROAR, 8000));
    EXPECT_FALSE(lure({0, 0}, true, out));
    EXPECT_EQ(out, Point<int16_t>(1, 1));
    ASSERT_TRUE(lure({0, 0}, false, out));
    EXPECT_EQ(out, Point<int16_t>(200, 0));
}

// Distance is the sum of the x and y differences, not the straight line. The third character is
// about 168 px away in a straight line but 210 by the sum, so it loses to the two at 200.
TEST_F(SupportQueries, TheNearestMarkedCharacterLuresAndTheFirstMetOnATie) {
    spawn_char(OTHER, 200);
    spawn_char(OTHER + 1, -200);
    spawn_char(OTHER + 2, 50);
    move_char(OTHER + 2, 50, -160);  // 210 by x + y
    for (const int32_t oid : {OTHER, OTHER + 1, OTHER + 2}) send_support(mark(oid, ROAR, 8000));
    // The winner of a tie depends on the order in which the marks are walked, so the test reads
    // that order instead of assuming one.
    int32_t first = 0;
    for (const auto& [oid, entry] : support().get_marks())
        if (oid != OTHER + 2) {
            first = oid;
            break;
        }
    Point<int16_t> out;
    ASSERT_TRUE(lure({0, 0}, false, out));
    EXPECT_EQ(out, (Point<int16_t>(first == OTHER ? 200 : -200, 0)));
    // From x = 60 the sums are 140, 260 and 170, so the tie is gone and the character at 200 wins.
    ASSERT_TRUE(lure({60, 0}, false, out));
    EXPECT_EQ(out, Point<int16_t>(200, 0));
}

TEST_F(SupportQueries, ADeadOrAbsentMarkedCharacterLuresNobody) {
    spawn_char(OTHER, 200);
    send_support(mark(OTHER, ROAR, 8000));
    send_support(mark(9999, ROAR, 8000));  // not on the map
    kill(OTHER);
    Point<int16_t> out;
    EXPECT_FALSE(lure({0, 0}, false, out));
}

TEST_F(SupportQueries, TheLuredMonsterWalksTowardTheMark) {
    spawn_mob(100, 0);
    Stage::get().get_mobs().set_control(100, 1);
    send_support(mark(me(), ROAR, 8000));
    // The player moves after being marked, so the monster has to follow the current position, not
    // the one at the time of the mark.
    the_player().get_physics_object().x = 600;
    Mob& walker = mob(100);
    step(walker, 3);
    // The low bit is masked off so that the walking stance matches in either direction; the next
    // line checks the direction itself.
    EXPECT_EQ(walker.get_stance() & ~1, Mob::MOVE);
    EXPECT_TRUE(walker.is_facing_right());
}

// Two monsters are too few and three are enough. Standing 1900 px to either side, they show that
// no range is applied.
TEST_F(SupportQueries, RoarCountsLivingNonBossMonstersAnywhere) {
    spawn_mob(100, -1900);
    spawn_mob(101, 1900);
    EXPECT_FALSE(asks(ROAR, "roar"));
    spawn_mob(102, 0);
    EXPECT_TRUE(asks(ROAR, "roar"));
}

TEST_F(SupportQueries, MendAsksBelowSixtyPercent) {
    // The limit itself does not count: 60 of 100 is refused and 59 is accepted. Likewise 600,000
    // is just above sixty percent of 999,999, and a maximum of 0 gives no request.
    player_hp(60, 100);
    EXPECT_FALSE(asks(MEND, "mend"));
    player_hp(59, 100);
    EXPECT_TRUE(asks(MEND, "mend"));
    player_hp(600'000, 999'999);  // the products leave 32 bits
    EXPECT_FALSE(asks(MEND, "mend"));
    player_hp(0, 0);
    EXPECT_FALSE(asks(MEND, "mend"));
}

TEST_F(SupportQueries, MendAsksForAMemberBelowSixtyPercentInTheEllipse) {
    // The player is at full HP, so a yes in this test can only come from the member.
    player_hp(100, 100);
    spawn_char(OTHER, 250);
    party_with({member(OTHER, 60, 100)});
    EXPECT_FALSE(asks(MEND, "mend"));
    party_with({member(OTHER, 59, 100)});
    EXPECT_TRUE(asks(MEND, "mend"));
    // Thirty million HP: the products leave 32 bits.
    party_with({member(OTHER, 17'000'000, 30'000'000)});
    EXPECT_TRUE(asks(MEND, "mend"));
    party_with({member(OTHER, 30'000'000, 30'000'000)});
    EXPECT_FALSE(asks(MEND, "mend"));
    // (250 / 300)² + (80 / 120)² > 1: outside.
    move_char(OTHER, 250, -80);
    EXPECT_FALSE(asks(MEND, "mend"));
    move_char(OTHER, 250, 0);
    kill(OTHER);
    EXPECT_FALSE(asks(MEND, "mend"));
}

TEST_F(SupportQueries, ReviveAsksForADeadMemberInReachOnlyInAParty) {
    spawn_char(OTHER, 100);
    kill(OTHER);
    EXPECT_FALSE(asks(REVIVE, "revive"));
    party_with({member(OTHER)});
    EXPECT_TRUE(asks(REVIVE, "revive"));
    // The range is 300 px, so one pixel more at the same height is out of reach.
    move_char(OTHER, 301, 0);
    EXPECT_FALSE(asks(REVIVE, "revive"));
}

TEST_F(SupportQueries, WarcryAsksWhileItsOwnAuraIsNearlyGone) {
    spawn_char(OTHER, 100);
    EXPECT_FALSE(asks(WARCRY, "warcry"));  // no party
    party_with({member(OTHER)});
    EXPECT_TRUE(asks(WARCRY, "warcry"));  // no aura
    // The aura counts as nearly gone below 375 ticks, which is 3 seconds: 374 still asks for a new
    // cast and 375 does not.
    send(aura(me(), WARCRY, 374 * 8));
    ASSERT_EQ(AuraManager::get().aura_ticks(me(), WARCRY), 374);
    EXPECT_TRUE(asks(WARCRY, "warcry"));
    send(aura(me(), WARCRY, 375 * 8));
    EXPECT_FALSE(asks(WARCRY, "warcry"));
    for (const char* kind : {"bodyguard", "eagle", "spring"}) EXPECT_FALSE(asks(WARCRY, kind)) << kind;
    // A duration of 0 ends the aura, so what makes the last question fail is the dead member, not
    // a running aura.
    send(aura(me(), WARCRY, 0));
    for (const char* kind : {"bodyguard", "eagle", "spring"}) EXPECT_TRUE(asks(WARCRY, kind)) << kind;
    kill(OTHER);
    EXPECT_FALSE(asks(WARCRY, "warcry"));
}

TEST_F(SupportQueries, WithoutAnAidRangeNoMemberIsInReach) {
    // The member stands where the player does, so even a distance of 0 is outside a missing range.
    spawn_char(OTHER, 0);
    party_with({member(OTHER, 10, 100)});
    EXPECT_FALSE(asks(BARE_AID, "warcry"));
    EXPECT_FALSE(asks(BARE_AID, "mend"));
    kill(OTHER);
    EXPECT_FALSE(asks(BARE_AID, "revive"));
}

TEST_F(SupportQueries, RescueIsNeverCast) {
    // A dead member in reach and a player at 1 percent would satisfy "revive" and "mend"; "rescue"
    // is refused all the same.
    spawn_char(OTHER, 0);
    kill(OTHER);
    party_with({member(OTHER, 1, 100)});
    player_hp(1, 100);
    EXPECT_FALSE(asks(REVIVE, "rescue"));
}

TEST_F(SupportQueries, SkillLevelValuesReadLevelOneBelowOne) {
    // The archive gives this skill level 1 alone, so levels 0 and -3 can only find 300 and 120 by
    // being raised to 1. A value that is absent reads as 0.
    EXPECT_EQ(skill_level_value(WARCRY, 0, "aidRange"), 300);
    EXPECT_EQ(skill_level_value(WARCRY, -3, "aidHeight"), 120);
    EXPECT_EQ(skill_level_value(BARE_AID, 1, "aidRange"), 0);
}

}  // namespace
}  // namespace pq
