// Hammers, sweeps and the shock waves of their landings.
#include "zone_fixture.h"

#include <algorithm>
#include <cmath>

namespace pq {
namespace {

// Throws hammers, starts sweeps and sets off slams in the skill zone, then steps the zone and
// compares positions, lifts, effects and waves with worked values. The helpers make one standard
// throw and read results back from the zone and the player. A tick is 8 ms, and several tests stop
// one tick before a change and again on it. Whatever a test alters on a hammer must be set before
// the update that lands it.
class HammersSweeps : public test::ZoneFixture {
protected:
    // Returns the stored hammer by reference, so a test can replace its bounces after the throw
    // and before the landing uses them.
    static ZoneHammer& throw_hammer(int32_t skill, Point<int16_t> target = {300, 0}, int32_t owner = OTHER) {
        return zone().add_hammer(owner, skill, {0, -40}, target, 100, 1.0f);
    }
    static const ZoneHammer& hammer() { return zone().get_hammers().at(0); }
    // Negates the force because y grows downward, so a lift reads as a positive number; the
    // player's speed below stays negative when rising.
    static double rise_of(const Mob& m) { return -m.get_physics_object().vforce; }
    static double& player_vspeed() { return Stage::get().get_player().get_physics_object().vspeed; }
};

TEST_F(HammersSweeps, TheFlightLastsAtLeast100Milliseconds) {
    struct Case {
        int32_t skill;
        int32_t ticks;
    };
    // 100 ms at 8 ms a tick is 12.5, cut to 12; HAMMER flies 50 ticks, or 400 ms, well above that
    // least time.
    for (const Case& c : {Case{BARE, 12}, Case{QUICK, 12}, Case{HAMMER, 50}})
        EXPECT_EQ(throw_hammer(c.skill).flight_ticks, c.ticks) << c.skill;
}

TEST_F(HammersSweeps, AHammerWithoutBouncesReturnsAfterLanding) {
    throw_hammer(HAMMER);
    update(49);
    EXPECT_FALSE(hammer().landed);
    update();
    EXPECT_TRUE(hammer().landed);
    ASSERT_EQ(zone().get_effects().size(), 1u);  // the slam
    EXPECT_EQ(zone().get_effects()[0].ticks, 65);
    EXPECT_EQ(zone().get_effects()[0].position, (Point<int16_t>(300, 0)));
    ASSERT_EQ(zone().get_waves().size(), 2u);
    EXPECT_EQ(zone().get_waves()[0].end_x, 200);
    EXPECT_EQ(zone().get_waves()[1].end_x, 400);
    update(44);
    EXPECT_EQ(zone().get_hammers().size(), 1u);
    update();
    EXPECT_TRUE(zone().get_hammers().empty());
}

TEST_F(HammersSweeps, ALandingLiftsEveryGroundedMonsterAndThePlayer) {
    // Far outside the throw's range of 100, to show that the landing's lift does not depend on
    // distance.
    spawn_mob(100, -1900);
    spawn_mob(101, 1900);
    // The pairs sit either side of the box's limit: inside at -120 and -300, one pixel too far at
    // -121 and -301.
    throw_hammer(HAMMER).bounces = {{{0, -120}, 100}, {{0, -121}, 100}, {{0, -300}, 900}, {{0, -301}, 900}};
    update(50);
    const double landing = std::sqrt(40 * 0.28);
    EXPECT_DOUBLE_EQ(rise_of(mob(100)), landing);
    EXPECT_DOUBLE_EQ(rise_of(mob(101)), landing);
    EXPECT_DOUBLE_EQ(player_vspeed(), -landing);

    // Each bounce lifts only the grounded monsters inside its box (the first
    // ones are still in the air): reach 100 reaches 120 px up, 900 reaches 300.
    const double bounce = std::sqrt(20 * 0.28);
    struct Case {
        bool inside;
    };
    for (const Case& c : {Case{true}, Case{false}, Case{true}, Case{false}}) {
        // Gives each round a monster of its own, 200 to 203, since those lifted earlier are no
        // longer grounded.
        const int32_t oid = 200 + static_cast<int32_t>(hammer().bounce_index);
        spawn_mob(oid, 50);
        // The speed stays from the last lift, so without this a bounce that misses could not read
        // 0.
        player_vspeed() = 0.0;
        update();
        EXPECT_DOUBLE_EQ(rise_of(mob(oid)), c.inside ? bounce : 0.0) << oid;
        EXPECT_DOUBLE_EQ(player_vspeed(), c.inside ? -bounce : 0.0) << oid;
    }
    EXPECT_EQ(hammer().bounce_index, 4u);
    EXPECT_EQ(zone().get_effects().size(), 5u);
    EXPECT_FLOAT_EQ(zone().get_effects()[1].scale, 0.75f);
    EXPECT_FLOAT_EQ(zone().get_effects()[2].scale, 0.55f);
}

TEST_F(HammersSweeps, AnAirborneOrClimbingPlayerStays) {
    throw_hammer(HAMMER);
    Stage::get().get_player().get_physics_object().on_ground = false;
    update(50);
    EXPECT_DOUBLE_EQ(player_vspeed(), 0.0);
}

TEST_F(HammersSweeps, WithoutABounceValueTheForcesAreTheLeast) {
    throw_hammer(BARE).bounces = {{{0, 0}, 100}};
    update(12);
    EXPECT_DOUBLE_EQ(player_vspeed(), -std::sqrt(2.8));
    player_vspeed() = 0.0;
    update();
    // The least bounce follows one tick after the landing with half its square: about 1.18 against
    // 1.67.
    EXPECT_DOUBLE_EQ(player_vspeed(), -std::sqrt(1.4));
}

TEST_F(HammersSweeps, ASweepRunsOutAcrossAndBack) {
    zone().add_sweep(OTHER, SWEEP, {0, 0}, false, 200, 50, 50, 50);
    const ZoneSweep& sweep = zone().get_sweeps().at(0);
    // Each phase was given as 50 ms and is raised to 100.
    EXPECT_EQ(sweep.out, 100);
    EXPECT_EQ(sweep.across, 100);
    EXPECT_EQ(sweep.back, 100);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(100, sweep), 200.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(150, sweep), 0.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(200, sweep), -200.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(300, sweep), 0.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(400, sweep), 0.0);

    // Dust on the first step and every eighth after, under the head.
    update();
    ASSERT_EQ(zone().get_effects().size(), 1u);
    // One tick is 8 of the 100 ms outward, so the head is at 200 * 8 / 100 = 16.
    EXPECT_EQ(zone().get_effects()[0].position, (Point<int16_t>(16, 0)));
    EXPECT_EQ(zone().get_effects()[0].ticks, 35);
    update(7);
    EXPECT_EQ(zone().get_effects().size(), 1u);
    update();
    EXPECT_EQ(zone().get_effects().size(), 2u);
    update(28);
    // 37 ticks are 296 ms, still short of the 300 ms of the three phases.
    EXPECT_EQ(zone().get_sweeps().at(0).counter, 37);
    update();
    EXPECT_TRUE(zone().get_sweeps().empty());  // counter 38: 304 ms
}

// Phase times from the archive near the 32-bit edge: their sums must not
// wrap, or the sweep would end on its first step.
TEST_F(HammersSweeps, PhasesOfTwoBillionMillisecondsRunInOrder) {
    // Three of these make 6,000,000,000, while a signed 32-bit number ends at 2,147,483,647.
    constexpr int32_t LONG = 2'000'000'000;
    zone().add_sweep(OTHER, SWEEP, {0, 0}, false, 200, LONG, LONG, LONG);
    update(3);
    ASSERT_EQ(zone().get_sweeps().size(), 1u);
    const ZoneSweep& sweep = zone().get_sweeps().at(0);
    EXPECT_EQ(sweep.phase, 0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(1'000'000'000, sweep), 100.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(3'000'000'000, sweep), 0.0);
    // 500 million ms into the way back is a quarter of it, so -200 has shrunk to -150.
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(4'500'000'000, sweep), -150.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(6'000'000'001, sweep), 0.0);
}

TEST_F(HammersSweeps, ALeftwardSweepMirrorsTheOffsets) {
    zone().add_sweep(OTHER, SWEEP, {0, 0}, true, 200, 100, 100, 100);
    const ZoneSweep& sweep = zone().get_sweeps().at(0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(100, sweep), -200.0);
    EXPECT_DOUBLE_EQ(SkillZoneManager::sweep_offset(200, sweep), 200.0);
}

TEST_F(HammersSweeps, WavesRunToTheirEnd) {
    zone().add_slam(HAMMER, {0, 0}, 0, 1.0f, 1.0f);
    ASSERT_EQ(zone().get_waves().size(), 2u);
    update();
    EXPECT_TRUE(zone().get_waves().empty());

    // A reach past the map's 16-bit edge ends at the edge, on its own side.
    zone().add_slam(HAMMER, {32000, 0}, 2000, 1.0f, 1.0f);
    ASSERT_EQ(zone().get_waves().size(), 2u);
    EXPECT_EQ(zone().get_waves()[0].end_x, 30000);
    // 32000 + 2000 is 34000, past 32767; a plain 16-bit cast would wrap to the far left.
    EXPECT_EQ(zone().get_waves()[1].end_x, 32767);
    EXPECT_DOUBLE_EQ(zone().get_waves()[1].speed, 1.4 * 11.0);
    update();
    EXPECT_EQ(zone().get_waves().size(), 2u);
}

TEST_F(HammersSweeps, TheChainStartsAtTheOwnersHand) {
    // Its owner is not on the map: the chain hangs from the start point.
    start_renderer();
    throw_hammer(HAMMER, {400, 14});
    EXPECT_EQ(zone().hammer_position(hammer()), (Point<int16_t>(0, -80)));
    update(25);  // half-way: 220 px above the line
    EXPECT_EQ(zone().hammer_position(hammer()), (Point<int16_t>(200, -280)));
    // A link every 9 px between: 283 px give 31 parts, 30 links.
    std::vector<Quad> quads = draw();
    const std::vector<Quad> links = of_side(quads, LINK);
    // The 283 px are the diagonal from (0, -80) to (200, -280), and 283 / 9 gives 31 whole parts.
    ASSERT_EQ(links.size(), 30u);
    EXPECT_EQ(top_left(links[0]), (Point<int16_t>(6, -86)));
    // The head, mirrored: it is thrown to the right.
    const auto head = std::find_if(quads.begin(), quads.end(), [](const Quad& q) { return height(q) == 11; });
    ASSERT_NE(head, quads.end());
    EXPECT_EQ(width(*head), -11);
    // With the owner on the map at x 100, the hammer returns to that hand instead of the start
    // point.
    spawn_char(OTHER, 100);
    update(25);
    EXPECT_EQ(zone().hammer_position(hammer()), (Point<int16_t>(400, 0)));
    update(20);
    EXPECT_EQ(zone().hammer_position(hammer()), (Point<int16_t>(100, -40)));
    EXPECT_TRUE(of_side(draw(), LINK).empty());  // the head rests in the hand
}

}  // namespace
}  // namespace pq
