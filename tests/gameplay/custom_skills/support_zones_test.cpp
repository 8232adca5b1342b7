// The support zone manager's rings, marks, waves, links and pillars: what
// each sub-op adds, how they step and how they are drawn.
#include "support_fixture.h"

namespace pq {
namespace {

// Feeds single support packets to the manager, steps it tick by tick and checks both its records
// and the quads it draws. A packet adds, replaces or removes a record, each step ages the records
// by 8 ms, and drawing turns them into squares whose side tells the kind. Most tests call the
// manager directly, so nothing else steps or draws in between; the last one goes through the zone
// manager to check the wiring. The manager is one shared object that the fixture resets around
// each test, so no record carries over.
class SupportZones : public test::SupportFixture {};

// The packet of a fixed ring carries no duration: the 112 ticks come from the manager. The
// position is taken once, on arrival, so moving the caster afterwards has no effect.
TEST_F(SupportZones, AFixedRingLasts112TicksWhereTheCasterStood) {
    spawn_char(OTHER, 200);
    EXPECT_FALSE(send_support(ring(OTHER, WARCRY, 30, 15)));
    ASSERT_EQ(support().get_rings().size(), 1u);
    // This reference points into the manager's own list, so it is used only before the steps.
    // Later checks fetch the ring again, since a step may remove it.
    const SupportRing& made = support().get_rings()[0];
    EXPECT_EQ(made.lifetime, 112);
    EXPECT_FALSE(made.follows);
    EXPECT_EQ(made.position, Point<int16_t>(200, 0));
    move_char(OTHER, 500, 0);
    // One tick remains after 111 steps; the next step removes the ring.
    support_steps(111);
    ASSERT_EQ(support().get_rings().size(), 1u);
    EXPECT_EQ(support().get_rings()[0].position, Point<int16_t>(200, 0));
    support_steps(1);
    EXPECT_TRUE(support().get_rings().empty());
}

TEST_F(SupportZones, AFollowingRingFollowsAndFadesOverItsLast50TicksNeverAbove085) {
    start_renderer();
    spawn_char(OTHER, 200);
    // 1000 ms: 125 ticks; radii equal to the art's, so a grown ring is 10 px.
    send_support(following_ring(OTHER, WARCRY, RING_SIDE, RING_SIDE, 1000));
    move_char(OTHER, 300, 0);
    // The steps add up from call to call. A ring of another size is not found by its side, so the
    // first look waits until the growth is over.
    const auto opacity_after = [&](int steps) {
        support_steps(steps);
        const std::vector<Quad> rings = of_side(draw_support(), RING_SIDE);
        // A plain expectation is used because an assertion that returns early does not compile in
        // a lambda with a return value. The -1 then makes the caller's check fail instead of
        // reading an empty list.
        EXPECT_EQ(rings.size(), 1u);
        return rings.empty() ? -1.0f : rings[0].vertices[0].a;
    };
    // 88 / 50 would be 1.76, so the cap of 0.85 holds. The cap stops mattering once fewer than
    // 42.5 ticks are left, and from there the opacity is the ticks left over 50.
    EXPECT_NEAR(opacity_after(37), 0.85f, 1e-3);  // grown, 88 ticks left
    EXPECT_EQ(support().get_rings()[0].position, Point<int16_t>(300, 0));
    EXPECT_NEAR(opacity_after(38), 0.85f, 1e-3);  // 50 left: 50 / 50 capped
    EXPECT_NEAR(opacity_after(25), 0.5f, 1e-3);   // 25 left
    EXPECT_NEAR(opacity_after(24), 0.02f, 1e-3);  // 1 left
    support_steps(1);
    EXPECT_TRUE(support().get_rings().empty());
}

TEST_F(SupportZones, ARingGrowsFromAThirdOfItsSizeToItsRadii) {
    start_renderer();
    // The wanted radii are twice those of the art, so the 12 px picture ends at 24 px. It starts
    // at 0.35 of that, 8.4 px, drawn as 8.
    send_support(ring(me(), PLAIN_RING, 200, 100));  // art radii 100 x 50 by default
    std::vector<Quad> quads = draw_support();
    // The side changes while the ring grows, so the test counts the quads drawn instead of
    // searching by side.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(width(quads[0]), 8);  // 12 px × 2 × 0.35
    support_steps(37);
    quads = draw_support();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(width(quads[0]), 24);
    EXPECT_EQ(height(quads[0]), 24);
    EXPECT_NEAR(quads[0].vertices[0].a, 1.0f, 1e-3);  // a fixed ring: 75 / 43, capped at 1
}

// A following ring is known by its caster and skill together. The second WARCRY ring takes the
// place of the first, while the ROAR ring of the same caster stands beside it. Fixed rings have no
// such identity and pile up.
TEST_F(SupportZones, ASecondFollowingRingReplacesASecondFixedRingAdds) {
    spawn_char(OTHER, 200);
    send_support(following_ring(OTHER, WARCRY, 30, 15, 2000));
    send_support(following_ring(OTHER, WARCRY, 40, 20, 3000));
    send_support(following_ring(OTHER, ROAR, 40, 20, 3000));
    ASSERT_EQ(support().get_rings().size(), 2u);
    EXPECT_EQ(support().get_rings()[0].radius_x, 40);
    // 3000 ms are 375 ticks: the replacement brings its own time and radii and keeps nothing of
    // the 2000 ms ring.
    EXPECT_EQ(support().get_rings()[0].lifetime, 375);
    send_support(ring(OTHER, WARCRY, 30, 15));
    send_support(ring(OTHER, WARCRY, 30, 15));
    EXPECT_EQ(support().get_rings().size(), 4u);
}

TEST_F(SupportZones, AFollowingRingOfNoDurationRemovesEvenAfterTheCasterLeft) {
    spawn_char(OTHER, 200);
    send_support(following_ring(OTHER, WARCRY, 30, 15, 2000));
    send_support(ring(OTHER, WARCRY, 30, 15));
    // Adding a ring needs the caster on the map, but removing one must not, or a ring whose caster
    // has left could not be ended by the packet.
    Stage::get().get_chars().clear();
    send_support(following_ring(OTHER, WARCRY, 30, 15, 0));
    // The fixed ring has the same caster and skill and still stays, so the removal looks at
    // following rings only.
    ASSERT_EQ(support().get_rings().size(), 1u);
    EXPECT_FALSE(support().get_rings()[0].follows);
    // Off the map, it still ages where it was.
    support_steps(3);
    EXPECT_EQ(support().get_rings()[0].position, Point<int16_t>(200, 0));
}

// Waves belong to the start of a mark. They need a character to start from, and marking someone
// who already has a mark refreshes the skill and time without a second burst.
TEST_F(SupportZones, ANewMarkOfACharacterOnTheMapSendsEightWaves) {
    spawn_char(OTHER, 200);
    send_support(mark(OTHER, ROAR, 8000));
    ASSERT_EQ(support().get_marks().count(OTHER), 1u);
    EXPECT_EQ(support().get_marks().at(OTHER).ticks_left, 1000);
    EXPECT_EQ(support().get_mark_skill(), ROAR);
    const std::vector<SupportWave>& waves = support().get_waves();
    ASSERT_EQ(waves.size(), 8u);
    for (size_t i = 0; i < waves.size(); ++i) {
        // The waves start 35 px above the character's feet.
        EXPECT_EQ(waves[i].origin, Point<int16_t>(200, -35));
        // The first four go left and the last four right, each group with delays of 0, 10, 20 and
        // 30 ticks. Wave 6, for example, goes right after 20 ticks.
        EXPECT_EQ(waves[i].direction, i < 4 ? -1 : 1);
        EXPECT_EQ(waves[i].delay, static_cast<int32_t>(i % 4) * 10);
    }

    // Marked again: a new skill and time, no new waves.
    send_support(mark(OTHER, WARCRY, 80));
    EXPECT_EQ(support().get_marks().at(OTHER).skill, WARCRY);
    EXPECT_EQ(support().get_marks().at(OTHER).ticks_left, 10);
    EXPECT_EQ(support().get_mark_skill(), WARCRY);
    EXPECT_EQ(support().get_waves().size(), 8u);

    // The last two waves wait 30 ticks, then live 90.
    support_steps(119);
    EXPECT_EQ(support().get_waves().size(), 2u);
    support_steps(1);
    EXPECT_TRUE(support().get_waves().empty());
}

TEST_F(SupportZones, WavesStart20PxOutAndTravel12PxATick) {
    start_renderer();
    send_support(mark(me(), ROAR, 8000));
    // The waves' pictures, the one to the left mirrored: its corners swap.
    const auto drawn_waves = [] {
        std::vector<Quad> found;
        for (const Quad& quad : draw_support())
            if (std::abs(width(quad)) == WAVE_SIDE && height(quad) == WAVE_SIDE)
                found.push_back(quad);
        return found;
    };
    // Only the pair without a delay is drawn; the other six exist but stay hidden until their
    // turn.
    ASSERT_EQ(drawn_waves().size(), 2u);  // the others still wait
    support_steps(5);
    const std::vector<Quad> waves = drawn_waves();
    ASSERT_EQ(waves.size(), 2u);
    std::vector<int> centres;
    // The middle of two opposite corners is the same for a mirrored picture, so both directions
    // can be measured alike. Taking off the view offset gives map positions.
    for (const Quad& quad : waves) centres.push_back((quad.vertices[0].x + quad.vertices[2].x) / 2 - VIEW_X);
    std::sort(centres.begin(), centres.end());
    // After 5 ticks a wave is 20 + 5 × 12 = 80 px out, to the left and to the right. Its opacity
    // falls evenly over its 90 ticks.
    EXPECT_NEAR(centres[0], -80, 3);
    EXPECT_NEAR(centres[1], 80, 3);
    EXPECT_NEAR(waves[0].vertices[0].a, 1.0f - 5.0f / 90.0f, 1e-3);
}

// Without the character there is no place for waves to start, but the mark is kept and still
// counts.
TEST_F(SupportZones, AMarkOffTheMapIsStoredWithoutWaves) {
    send_support(mark(OTHER, ROAR, 8000));
    EXPECT_EQ(support().get_marks().count(OTHER), 1u);
    EXPECT_TRUE(support().get_waves().empty());
}

TEST_F(SupportZones, MarkTimes) {
    // No mark to remove: nothing changes.
    send_support(mark(OTHER, ROAR, 0));
    EXPECT_TRUE(support().get_marks().empty());
    // A packet that removes must not record its skill as the one whose art is shown, even when it
    // finds no mark.
    EXPECT_EQ(support().get_mark_skill(), 0);
    // One millisecond is one tick.
    send_support(mark(OTHER, ROAR, 1));
    // The time is rounded up: cutting 1 / 8 down to 0 ticks would turn a short mark into a
    // removal.
    EXPECT_EQ(support().get_marks().at(OTHER).ticks_left, 1);
    support_steps(1);
    EXPECT_TRUE(support().get_marks().empty());
    // A duration of 0 or less removes a running mark.
    send_support(mark(OTHER, ROAR, 8000));
    send_support(mark(OTHER, ROAR, -5));
    EXPECT_TRUE(support().get_marks().empty());
}

TEST_F(SupportZones, WithAnyMarkEveryLivingNonBossMonsterShowsTheMarkArt) {
    start_renderer();
    spawn_mob(100, -300);
    spawn_mob(101, 400);
    // The boss is built by hand because it needs its own monster id. It stands at 100, between the
    // two walkers, so a picture drawn over it would raise the count.
    MobSpawn boss;
    boss.oid = 102;
    boss.id = BOSS;
    boss.foothold = 1;
    boss.position = {100, 0};
    Stage::get().get_mobs().send_spawn(boss);
    fake_now() += 8;
    Stage::get().get_mobs().update(physics);
    ASSERT_TRUE(mob(102).is_boss());
    // The monsters alone show nothing: a stored mark has to exist first.
    EXPECT_TRUE(of_side(draw_support(), MARK_SIDE).empty());

    send_support(mark(OTHER, ROAR, 8000));  // the marked character is not even on the map
    std::vector<Point<int16_t>> drawn;
    for (const Quad& quad : of_side(draw_support(), MARK_SIDE)) drawn.push_back(top_left(quad));
    // Sorting by x puts the monster at -300 first, so the check does not depend on the order in
    // which monsters are drawn.
    std::sort(drawn.begin(), drawn.end(), [](auto a, auto b) { return a.x() < b.x(); });
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& [i, oid] : {std::pair{0, 100}, std::pair{1, 101}}) {
        const Point<int16_t> head = mob(oid).get_head();
        EXPECT_NEAR(drawn[i].x(), head.x(), 3);
        EXPECT_NEAR(drawn[i].y(), head.y() - 14, 6);
    }
}

TEST_F(SupportZones, AShortLinkDrawsNoSegmentAndItsHookOnceArrived) {
    start_renderer();
    spawn_char(OTHER, 4);
    // 80 ms: travel 10 ticks, then 32 held.
    send_support(link(me(), OTHER, MEND, 80));
    // From 40 px above the player to 35 px above the other: 5 px apart.
    EXPECT_TRUE(draw_support().empty());
    // The hook is held back until the link arrives: nothing at tick 9, one quad at tick 10.
    support_steps(9);
    EXPECT_TRUE(draw_support().empty());
    support_steps(1);
    const std::vector<Quad> quads = draw_support();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(width(quads[0]), HOOK_SIDE);
    // This is tick 41 of 10 + 32, so the link is on its last tick.
    support_steps(31);
    EXPECT_EQ(support().get_links().size(), 1u);
    support_steps(1);
    EXPECT_TRUE(support().get_links().empty());
}

TEST_F(SupportZones, ALinkIsThrownASegmentEvery8PxAndPulledBack) {
    start_renderer();
    spawn_char(OTHER, 160);
    send_support(link(me(), OTHER, MEND, 80));
    support_steps(5);  // half way: 80 px, 10 segments
    EXPECT_EQ(of_side(draw_support(), LINK_SIDE).size(), 10u);
    EXPECT_TRUE(of_side(draw_support(), HOOK_SIDE).empty());
    // Arrived, the link spans 160 px, which gives 20 segments, and the hook joins them.
    support_steps(5);
    EXPECT_EQ(of_side(draw_support(), LINK_SIDE).size(), 20u);
    EXPECT_EQ(of_side(draw_support(), HOOK_SIDE).size(), 1u);

    // Pulled back: replaces an earlier returning link of the pair only.
    send_support(link_back(me(), OTHER, MEND));
    send_support(link_back(me(), OTHER, MEND));
    // The two are the outgoing link and one returning link. The second returning packet replaced
    // the first and left the outgoing link of the same pair alone.
    ASSERT_EQ(support().get_links().size(), 2u);
    // The outgoing link is now at tick 28 of 42 and still drawn at full opacity. The returning one
    // is fading, so dropping the opaque quads leaves its segments only.
    support_steps(18);
    std::vector<Quad> back = of_side(draw_support(), LINK_SIDE);
    // Straight, from the other's chest to the player's, fading.
    back.erase(std::remove_if(back.begin(), back.end(), [](const Quad& q) { return q.vertices[0].a > 0.99f; }),
               back.end());
    ASSERT_EQ(back.size(), 20u);
    // A returning link lives 37 ticks although its packet says 0 ms. After 18 of them the opacity
    // is about 0.51.
    EXPECT_NEAR(back[0].vertices[0].a, 1.0f - 18.0f / 37.0f, 1e-3);
    // The returning link reaches its 37th tick here. The outgoing one ended on the way, at tick 42
    // of its own.
    support_steps(19);
    EXPECT_TRUE(support().get_links().empty());
}

// The packet names a character but the pillar keeps only the place, looked up on arrival. An id
// that is not on the map therefore adds nothing.
TEST_F(SupportZones, APillarStands112TicksWhereTheCharacterWas) {
    start_renderer();
    spawn_char(OTHER, 250);
    send_support(pillar(OTHER, REVIVE));
    send_support(pillar(9999, REVIVE));  // off the map: nothing
    ASSERT_EQ(support().get_pillars().size(), 1u);
    EXPECT_EQ(support().get_pillars()[0].position, Point<int16_t>(250, 0));
    EXPECT_EQ(of_side(draw_support(), PILLAR_SIDE).size(), 1u);
    // Like a fixed ring, the pillar has no time in its packet: it is there after 111 steps and
    // gone after 112.
    support_steps(111);
    EXPECT_EQ(support().get_pillars().size(), 1u);
    support_steps(1);
    EXPECT_TRUE(support().get_pillars().empty());
}

// Both kinds of ring take their first position from the caster, so without one there is nothing to
// place, whatever the duration.
TEST_F(SupportZones, CharactersOffTheMapAddNoRing) {
    send_support(ring(OTHER, WARCRY, 30, 15));
    send_support(following_ring(OTHER, WARCRY, 30, 15, 1000));
    EXPECT_TRUE(support().get_rings().empty());
}

// A handler has to read its whole body before it changes anything. If it stored a record first, a
// short packet would leave half-read data behind.
TEST_F(SupportZones, ACutBodyChangesNothing) {
    // With the character on the map, these packets would add something if they were whole, so the
    // empty lists can be put down to the cut.
    spawn_char(OTHER, 200);
    const std::vector<testserver::Packet> packets = {
        ring(OTHER, WARCRY, 30, 15),      mark(OTHER, ROAR, 8000),      following_ring(OTHER, WARCRY, 30, 15, 900),
        link(me(), OTHER, MEND, 800),     link_back(me(), OTHER, MEND), pillar(OTHER, REVIVE)};
    for (const testserver::Packet& packet : packets) {
        // The first 3 bytes come before the body proper, the sub-op being the last of them. One
        // byte less than the rest cuts into the final field.
        const size_t length = packet.body().size() - 3;
        EXPECT_TRUE(send_support(packet, length - 1)) << "sub-op " << int{packet.body()[2]};
        EXPECT_TRUE(support().get_rings().empty());
        EXPECT_TRUE(support().get_marks().empty());
        EXPECT_TRUE(support().get_waves().empty());
        EXPECT_TRUE(support().get_links().empty());
        EXPECT_TRUE(support().get_pillars().empty());
    }
}

TEST_F(SupportZones, TheZonePacketRoutesAndTheHubStepsAndClears) {
    spawn_char(OTHER, 200);
    // These go through the general packet path instead of the direct call, so they fail if the
    // zone packet does not pass the support sub-ops on.
    send(ring(OTHER, WARCRY, 30, 15));
    send(mark(OTHER, ROAR, 8000));
    EXPECT_EQ(support().get_rings().size(), 1u);
    // Stepping the zone manager steps the support manager once per tick: 2 updates age the ring by
    // 2, not more.
    update(2);
    EXPECT_EQ(support().get_rings()[0].elapsed, 2);
    // The zone manager's clear reaches the support records too, so one call is enough on leaving a
    // map.
    zone().clear();
    EXPECT_TRUE(support().get_rings().empty());
    EXPECT_TRUE(support().get_marks().empty());
    EXPECT_TRUE(support().get_waves().empty());
    EXPECT_EQ(support().get_mark_skill(), ROAR);  // the art stays
}

}  // namespace
}  // namespace pq
