/*
 * Drives the player's own summons through the stage one step at a time and checks them from two
 * sides: the state of the Summon objects and the packets that the server would receive. Mobs are
 * spawned and given time to land before a summon appears, because targets and packet contents
 * depend on where they come to rest. A spawned summon is queued and gets built by the next step,
 * so each test steps before it looks at one. PvP, guild and city settings are undone within the
 * test that makes them.
 */
#include "gameplay/stage/stage.h"

#include "character/social/city_state.h"
#include "character/social/guild_state.h"
#include "net/packet_reader.h"

#include "../../support/summon_stage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace pq {
namespace {

using P = Point<int16_t>;
using Bodies = std::vector<std::vector<uint8_t>>;

constexpr uint16_t SUMMON_MOVE = 175;
constexpr uint16_t SUMMON_HIT = 176;

// Adding an int to an int16_t yields an int, so each sum is cast back to the point's type.
P offset(P p, int dx, int dy) { return P(static_cast<int16_t>(p.x() + dx), static_cast<int16_t>(p.y() + dy)); }

// The player's own summons on the Stage: following, targets, attacks and the
// two packets the server receives.
class OwnSummons : public test::SummonStageTest {
protected:
    // A standing mob, landed; its position.
    P landed_mob(int32_t oid, P at) {
        // The position is read after 60 steps because a mob is not at rest where it is spawned
        // until it has landed; packets are compared with the landed position.
        spawn_mob(oid, at);
        step(60);
        return stage.get_mobs().get_mob_position(oid);
    }
    // Picks the bodies with one opcode and keeps the order in which they were sent.
    Bodies of(uint16_t opcode) {
        Bodies out;
        for (auto& body : received())
            if (opcode_of(body) == opcode)
                out.push_back(body);
        return out;
    }
};

TEST_F(OwnSummons, FacingRightWithAMobOnlyOnItsLeftItTurnsAndAttacks) {
    const P mob = landed_mob(500, feet);
    // Standing 60 to the right of the mob, the summon has nothing in front of it and must turn
    // left before it can attack.
    spawn_summon(1, ATTACKER, offset(mob, 60, 0));
    step();
    Summon& s = *summon(1);
    EXPECT_FALSE(s.is_facing_right());
    EXPECT_EQ(s.get_state(), Summon::ATTACK);
    EXPECT_EQ(s.get_targets(), std::vector<int32_t>{500});
}

TEST_F(OwnSummons, NoTargetOnEitherSideStartsNoAttack) {
    landed_mob(500, offset(feet, 400, 0));
    // The mob is 700 pixels away, too far on either side. The cooldown of 0 shows that no attack
    // was started and already finished within the five steps.
    spawn_summon(1, ATTACKER, offset(feet, -300, -10));
    step(5);
    EXPECT_EQ(summon(1)->get_state(), Summon::STAND);
    EXPECT_EQ(summon(1)->get_cooldown(), 0);
}

TEST_F(OwnSummons, EqualDistancesWithCountOneTakeTheContainersFirst) {
    spawn_mob(500, feet);
    spawn_mob(501, feet);
    step(60);
    const P mob = stage.get_mobs().get_mob_position(500);
    ASSERT_EQ(stage.get_mobs().get_mob_position(501), mob);
    // Both mobs are equally far away, so the container's own order decides. The expected id is
    // read from the container instead of assuming that 500 comes before 501.
    const int32_t first = stage.get_mobs().get_mobs().begin()->first;
    spawn_summon(1, ATTACKER, offset(mob, 60, 0), 0, true);
    step();
    EXPECT_EQ(summon(1)->get_targets(), std::vector<int32_t>{first});
}

TEST_F(OwnSummons, TheNearestMobsComeFirstUpToTheMobCount) {
    const P near = landed_mob(500, offset(feet, -40, 0));
    landed_mob(501, offset(feet, -100, 0));
    landed_mob(502, offset(feet, -10, 0));
    // The summon stands at 20 right of feet, so mob 502 is 30 away, 500 is 60 and 501 is 120. Two
    // places are filled from the nearest outwards, which leaves 501 out although it was spawned
    // before 502.
    spawn_summon(1, TWO_TARGETS, offset(near, 60, 0), 0, true);
    step();
    EXPECT_EQ(summon(1)->get_targets(), (std::vector<int32_t>{502, 500}));
}

TEST_F(OwnSummons, ATargetDyingAtTheHitIsListedAndOneGoneIsNot) {
    spawn_mob(500, feet);
    spawn_mob(501, feet);
    step(60);
    const P mob = stage.get_mobs().get_mob_position(500);
    spawn_summon(1, TWO_TARGETS, offset(mob, 60, 0), 0, true);
    step();
    ASSERT_EQ(summon(1)->get_targets().size(), 2u);
    stage.get_mobs().kill(501, 1);  // dies and leaves before the hit
    while (summon(1)->get_hit_countdown() > 1) step();
    // With the countdown at 1 the next step is the hit, so mob 500 is still in the container,
    // dying, when the packet is put together. Mob 501 was killed early enough to be gone by then.
    stage.get_mobs().kill(500, 1);  // dying at the hit
    step();
    ASSERT_TRUE(stage.get_mobs().contains(500));
    ASSERT_FALSE(stage.get_mobs().contains(501));
    const Bodies hits = of(SUMMON_HIT);
    ASSERT_EQ(hits.size(), 1u);
    const P at = summon(1)->get_position();
    // After the summon's id come the facing, 0x80 for left, and the number of targets, then the
    // summon's position twice. Each target adds its id and its own position twice. The count is 1
    // although two targets were chosen, so it covers the mobs still present.
    const std::vector<uint8_t> expected = test::Bytes{}
                                              .i16(SUMMON_HIT)
                                              .i32(1)
                                              .i32(0)
                                              .i8(0x80)
                                              .i8(1)
                                              .pt(at)
                                              .pt(at)
                                              .i32(500)
                                              .i32(0)
                                              .i32(0)
                                              .pt(mob)
                                              .pt(mob)
                                              .i16(0)
                                              .i32(0)
                                              .out;
    EXPECT_EQ(hits[0], expected);
}

TEST_F(OwnSummons, TheHitFacingRightNamesEveryTargetInOrder) {
    const P a = landed_mob(500, offset(feet, 40, 0));
    const P b = landed_mob(501, offset(feet, 90, 0));
    // The summon stands 20 left of the first mob and 70 left of the second, so both are in front
    // of it and it keeps facing right. The facing byte is then 0, and the nearer mob is listed
    // first.
    spawn_summon(1, TWO_TARGETS, offset(a, -20, 0));
    step();
    ASSERT_TRUE(summon(1)->is_facing_right());
    step(50);
    const P at = summon(1)->get_position();
    const Bodies hits = of(SUMMON_HIT);
    ASSERT_EQ(hits.size(), 1u);
    const std::vector<uint8_t> expected = test::Bytes{}
                                              .i16(SUMMON_HIT)
                                              .i32(1)
                                              .i32(0)
                                              .i8(0)
                                              .i8(2)
                                              .pt(at)
                                              .pt(at)
                                              .i32(500)
                                              .i32(0)
                                              .i32(0)
                                              .pt(a)
                                              .pt(a)
                                              .i16(0)
                                              .i32(0)
                                              .i32(501)
                                              .i32(0)
                                              .i32(0)
                                              .pt(b)
                                              .pt(b)
                                              .i16(0)
                                              .i32(0)
                                              .out;
    EXPECT_EQ(hits[0], expected);
}

TEST_F(OwnSummons, OnlyOtherPlayersInRangeOnAPvpMapSendAnAttackWithoutTargets) {
    CharSpawn other;
    other.oid = 77;
    other.name = "Wren";
    other.position = offset(feet, -60, 0);
    stage.get_chars().send_spawn(std::move(other));
    spawn_summon(1, ATTACKER, feet, 0, true);
    step();
    EXPECT_EQ(summon(1)->get_state(), Summon::STAND) << "not a PvP map";
    // Nothing but this flag changes between the two checks, so the attack comes from the other
    // player becoming a valid reason for one.
    stage.get_player().pvp_enabled = true;
    step();
    EXPECT_EQ(summon(1)->get_state(), Summon::ATTACK);
    step(2);
    stage.get_player().pvp_enabled = false;
    const Bodies hits = of(SUMMON_HIT);
    ASSERT_EQ(hits.size(), 1u);
    const P at = summon(1)->get_position();
    // The player's id is not sent: the target count is 0 and the body ends after the two
    // positions.
    EXPECT_EQ(hits[0], test::Bytes{}.i16(SUMMON_HIT).i32(1).i32(0).i8(0x80).i8(0).pt(at).pt(at).out);
}

TEST_F(OwnSummons, PartyAndGuildMatesOnAPvpMapAreNoTargets) {
    CharSpawn other;
    other.oid = 77;
    other.name = "Wren";
    other.position = offset(feet, -60, 0);
    stage.get_chars().send_spawn(std::move(other));
    // The previous test attacks from this same placement once PvP is on, so standing still here
    // has to come from the membership. Mates are matched by id: the member's 77 is the other
    // player's oid.
    for (const bool in_guild : {false, true}) {
        SCOPED_TRACE(in_guild ? "guild" : "party");
        if (in_guild) {
            guild_set(40, "Wardens", 27);
            GuildMember member;
            member.id = 77;
            guild_upsert_member(member);
        } else {
            PartyMember member;
            member.id = 77;
            stage.get_player().get_party().set(5, {member}, 77);
        }
        stage.get_player().pvp_enabled = true;
        // The guild pass uses a new summon, so nothing left from the party pass can affect its
        // state.
        const int32_t oid = in_guild ? 2 : 1;
        spawn_summon(oid, ATTACKER, feet, 0, true);
        step(3);
        // Everything is reset before the assertions, since a failed ASSERT leaves the test at once
        // and would skip a reset placed after it.
        stage.get_player().pvp_enabled = false;
        stage.get_player().get_party().clear();
        guild_clear();
        ASSERT_NE(summon(oid), nullptr);
        EXPECT_EQ(summon(oid)->get_state(), Summon::STAND);
    }
}

TEST_F(OwnSummons, AGuildMemberAndACityFriendlyIdOnAPvpMapAreNoTargets) {
    // Both players stand on the same spot in range, so one of them failing its exemption is enough
    // to start an attack and fail the test.
    for (const int32_t oid : {77, 78}) {
        CharSpawn other;
        other.oid = oid;
        other.name = "Wren";
        other.position = offset(feet, -60, 0);
        stage.get_chars().send_spawn(std::move(other));
    }
    guild_set(40, "Wardens", 27);
    GuildMember member;
    member.id = 77;
    guild_upsert_member(member);
    // The city packet's friendly ids (mode 5): one id, 78.
    const int8_t friendly[] = {1, 0, 78, 0, 0, 0};
    PacketReader reader(friendly, sizeof friendly);
    city_set_friendly_ids(reader);
    stage.get_player().pvp_enabled = true;
    spawn_summon(1, ATTACKER, feet, 0, true);
    step(3);
    stage.get_player().pvp_enabled = false;
    guild_clear();
    city_clear_friendly_ids();
    ASSERT_NE(summon(1), nullptr);
    EXPECT_EQ(summon(1)->get_state(), Summon::STAND);
}

TEST_F(OwnSummons, ThreeSummonsInARowStandBehindThePlayerInSkillOrder) {
    stage.get_player().face_direction(true);
    ASSERT_EQ(stage.get_player().get_flip(), 1);
    // Queued out of skill order, from one point.
    spawn_summon(3, IDLER_3, feet, 1);
    spawn_summon(1, IDLER, feet, 1);
    spawn_summon(2, IDLER_2, feet, 1);
    // Long enough for all three to glide from the shared starting point to their places.
    step(300);
    const P p = stage.get_player().get_position();
    const struct {
        int32_t oid;
        int dx;
        int dy;
    } cases[] = {{1, -102, -24}, {2, -50, -42}, {3, 2, -60}};
    for (const auto& c : cases) {
        const P at = summon(c.oid)->get_position();
        EXPECT_NEAR(at.x(), p.x() + c.dx, 1) << c.oid;
        EXPECT_NEAR(at.y(), p.y() + c.dy, 1) << c.oid;
        EXPECT_TRUE(summon(c.oid)->is_facing_right());
    }
}

TEST_F(OwnSummons, ACirclerFarFromItsPointJumpsThere) {
    const P p = stage.get_player().get_position();
    // A last argument of 3 makes the summon circle. It starts 600 to the right, which is far
    // enough for a jump instead of a glide.
    spawn_summon(1, IDLER, offset(p, 600, 0), 3);
    step();
    // First controlled step: angle 0, so the point is 70 right of and 70
    // above the player.
    EXPECT_EQ(summon(1)->get_position(), offset(p, 70, -70));
    step(200);
    const P at = summon(1)->get_position();
    // The path is an ellipse around a point 70 above the player, 70 wide and 28 high to each side.
    // Scaled by these radii, a point on it has a squared distance of 1. The tolerance is wide
    // because one pixel in height already shifts the sum by up to about 0.07.
    const double rx = (at.x() - p.x()) / 70.0;
    const double ry = (at.y() - (p.y() - 70)) / 28.0;
    EXPECT_NEAR(rx * rx + ry * ry, 1.0, 0.3) << "on its ellipse";
}

TEST_F(OwnSummons, ASummonThatStaysNeverReportsItsPosition) {
    const P start = offset(feet, 50, -100);
    spawn_summon(1, IDLER, start, 0);
    step();
    // The move comes from the server's side. It changes the position, yet a summon spawned with 0
    // must not send that change back.
    stage.get_summons().move(1, start, {Movement(static_cast<int16_t>(start.x() + 60), start.y(), 0, 0, 2, 100)});
    // Covers six full intervals of 31 steps, so a summon that did report would have had several
    // chances.
    step(200);
    EXPECT_NE(summon(1)->get_position(), start) << "the server moved it";
    EXPECT_TRUE(of(SUMMON_MOVE).empty());
}

TEST_F(OwnSummons, AMovingSummonReportsAtMostEvery31StepsAndOnlyAfterMoving) {
    const P start = offset(feet, 200, -30);
    spawn_summon(1, IDLER, start, 1);
    step();  // built; its first report would come at its 31st controlled step
    std::vector<int> sent_at;  // the step after which each report left
    std::vector<P> where;
    for (int s = 1; s <= 400; ++s) {
        // A marker goes out ahead of each step, so counting markers in the recorded stream tells
        // during which step a report was sent.
        marker();
        step();
        where.push_back(summon(1)->get_position());
    }
    const Bodies bodies = without_movements(received());
    int s = 0;
    // The first report starts from the spawn point, and each later one from the position given in
    // the report before it.
    P reported = start;
    for (const auto& body : bodies) {
        if (opcode_of(body) == MARKER) {
            ++s;
            continue;
        }
        if (opcode_of(body) != SUMMON_MOVE)
            continue;
        sent_at.push_back(s);
        // Reported during step s, before that step's glide.
        const P at = s >= 2 ? where[static_cast<size_t>(s - 2)] : start;
        const std::vector<uint8_t> expected = test::Bytes{}
                                                  .i16(SUMMON_MOVE)
                                                  .i32(1)
                                                  .pt(reported)
                                                  .i8(1)
                                                  .i8(0)
                                                  .pt(at)
                                                  .i16(0)
                                                  .i16(0)
                                                  .i16(0)
                                                  .i8(summon(1)->is_facing_right() ? 2 : 3)
                                                  .i16(250)
                                                  .out;
        EXPECT_EQ(body, expected) << "step " << s;
        reported = at;
    }
    // At least two reports are needed: the next check reads the first one, and the spacing check
    // needs a second to compare.
    ASSERT_GE(sent_at.size(), 2u);
    EXPECT_EQ(sent_at[0], 30) << "the 31st controlled step";
    // Possible report steps are 30, 61, 92 and so on. A step at which the summon has not moved is
    // passed over, so gaps may be any multiple of 31.
    for (size_t i = 1; i < sent_at.size(); ++i) EXPECT_EQ((sent_at[i] - sent_at[0]) % 31, 0);
    EXPECT_LT(sent_at.size(), 400u / 31u + 1u) << "it settles and stops reporting";
    EXPECT_EQ(summon(1)->get_reported_position(), reported);
}

}  // namespace
}  // namespace pq
