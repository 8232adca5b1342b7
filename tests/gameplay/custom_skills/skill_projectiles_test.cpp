/*
 * Tests what skill objects and casters send flying: arrows, lances, grenades and bursts of shards.
 * A packet names an object or a caster, the manager turns it into flights with a start, an end and
 * a length in ticks, and updates carry them until they leave an effect at their end. Travel times
 * are milliseconds divided by 8. Flights start at a fixed offset from the object on the side it
 * faces, and y grows downward, so points above the ground are negative.
 */
#include "skill_object_fixture.h"

namespace pq::test {
namespace {

class SkillProjectiles : public SkillObjectTest {
protected:
    static testserver::Packet arrow(int32_t object, bool at_char, int32_t target, int16_t travel) {
        return body().i32(object).i8(at_char ? 1 : 0).i32(target).i16(travel);
    }
    static testserver::Packet lance(int32_t object, int32_t target, int16_t travel, int32_t skill) {
        // Begins with the same fields as an arrow, with the character flag at 0, and adds the
        // skill that throws the lance.
        return body().i32(object).i8(0).i32(target).i16(travel).i32(skill);
    }
    // A burst of count entries at the origins given (the first repeated).
    static testserver::Packet burst(int32_t caster, int16_t count, std::vector<Point<int16_t>> origins) {
        // The count is written as given and one entry follows for each origin, so callers pass
        // matching numbers. The head takes 10 bytes after the opcode and each entry 9: a byte, an
        // id and a point.
        testserver::Packet packet = body().i32(caster).i32(LANCER).i16(count);
        for (size_t i = 0; i < origins.size(); ++i)
            packet.i8(1).i32(77).point(origins[i].x(), origins[i].y());
        return packet;
    }
};

TEST_F(SkillProjectiles, AnArrowAtAMissingTargetFliesAheadAndSparksThere) {
    place_sentry(1, {100, 0});  // placed from its own point: facing left
    send(SkillObjectManager::ARROW, arrow(1, false, MOB, 80));
    ASSERT_EQ(manager().get_projectiles().size(), 1u);
    const SkillProjectile& flight = manager().get_projectiles()[0];
    // The arrow leaves 22 pixels ahead of the sentry and 28 above it. With no monster to aim at,
    // it flies 200 pixels on to the left, from 78 to -122, and 80 ms make 10 ticks.
    EXPECT_EQ(flight.start, Point<int16_t>(78, -28));
    EXPECT_EQ(flight.target, Point<int16_t>(-122, -28));
    EXPECT_EQ(flight.total, 10);
    EXPECT_TRUE(object(1)->shot_playing);
    steps(10);
    EXPECT_TRUE(manager().get_projectiles().empty());
    EXPECT_EQ(effects().back(), "spark@-122,-28");
}

TEST_F(SkillProjectiles, TheMissedReachStaysOnTheMap) {
    place_sentry(1, {32760, 0});
    send(SkillObjectManager::ARROW, arrow(1, false, MOB, 80));
    send(SkillObjectManager::OBJECT_MOVE, body().i32(1).point(32760, 0).i8(0).i8(1));
    send(SkillObjectManager::ARROW, arrow(1, false, MOB, 80));
    EXPECT_EQ(manager().get_projectiles()[0].target.x(), 32760 - 22 - 200);
    // After the turn to the right, 32760 + 22 would exceed the largest 16-bit value and wrap to
    // the far left, so the start is held at 32767, and so is the target.
    EXPECT_EQ(manager().get_projectiles()[1].start.x(), 32767);
    EXPECT_EQ(manager().get_projectiles()[1].target.x(), 32767);
}

TEST_F(SkillProjectiles, AnArrowFollowsItsMonsterAndKeepsItsLastPoint) {
    spawn_mob(MOB, 300, 0);
    place_sentry(1, {100, 0});
    send(SkillObjectManager::ARROW, arrow(1, false, MOB, 160));
    // The sentry was placed facing left and turns toward the monster, which puts the start at 100
    // + 22.
    EXPECT_TRUE(object(1)->facing_right);
    EXPECT_EQ(manager().get_projectiles()[0].start, Point<int16_t>(122, -28));
    EXPECT_EQ(manager().get_projectiles()[0].target, Point<int16_t>(300, -22));
    Stage::get().get_mobs().get_mobs().find(MOB)->set_position({320, 0});
    steps(1);
    // The target is taken from the monster again on update, 22 pixels above its position.
    EXPECT_EQ(manager().get_projectiles()[0].target, Point<int16_t>(320, -22));
    Stage::get().get_mobs().clear();  // the monster is gone mid-flight
    // With the step above, these make up the 20 ticks of a 160 ms travel. The flight ends at the
    // monster's last known point, not at its first.
    steps(19);
    EXPECT_TRUE(manager().get_projectiles().empty());
    EXPECT_EQ(effects().back(), "spark@320,-22");
}

TEST_F(SkillProjectiles, ATravelOfNothingTakesOneTick) {
    place_sentry(1, {0, 0});
    send(SkillObjectManager::ARROW, arrow(1, true, me(), 0));
    // A travel of 0 is raised to one tick, so the flight still exists until the next update.
    EXPECT_EQ(manager().get_projectiles()[0].total, 1);
    steps(1);
    EXPECT_TRUE(manager().get_projectiles().empty());
}

TEST_F(SkillProjectiles, ALanceFromASentryPlaysNoAction) {
    place_sentry(1, {0, 0});
    send(SkillObjectManager::LANCE, lance(1, MOB, 100, LANCER));
    ASSERT_EQ(manager().get_projectiles().size(), 1u);
    EXPECT_EQ(manager().get_projectiles()[0].skill, LANCER);
    EXPECT_EQ(manager().get_projectiles()[0].start, Point<int16_t>(-16, -40));
    // An arrow would set this flag. A lance from a sentry leaves both the flag and the pose delay
    // alone.
    EXPECT_FALSE(object(1)->shot_playing);
    EXPECT_EQ(object(1)->pose_delay, 0);
}

TEST_F(SkillProjectiles, ALanceFromATwinPlaysItsBaseSkillsAction) {
    struct Case {
        int32_t skill;
        const char* action;
    };
    // The first skill finds its action through its quillBase, at the first action entry of
    // 2001002. The second has no base and falls back to "magic1".
    for (const Case c : {Case{LANCER, "swingO1"}, Case{PLAIN_LANCER, "magic1"}}) {
        SkillObjectManager::reset();
        place_twin(1, me(), {0, 0}, {0, 0});
        send(SkillObjectManager::LANCE, lance(1, MOB, 100, c.skill));
        EXPECT_EQ(object(1)->pose_delay, 56) << c.action;
        // The twin shows the action as the owner's look would.
        CharLook expected = player().get_look();
        // The expected look is built from the owner's by standing it still and then starting the
        // action, so the twin is compared with what the player would show.
        expected.cancel_action(Stance::STAND1);
        expected.set_action(c.action);
        EXPECT_EQ(object(1)->look.get_stance(), expected.get_stance()) << c.action;
        // Were the expected stance the standing one, the check above would also pass for a twin
        // that played nothing.
        EXPECT_NE(expected.get_stance(), Stance::STAND1) << c.action;
    }
}

TEST_F(SkillProjectiles, AGrenadeArcsOntoItsPointAndBooms) {
    send(SkillObjectManager::PLACE_OBJECT, place(1, me(), LANCER, 4, {0, 0}, {0, 0}, 5000));
    send(SkillObjectManager::GRENADE, body().i32(1).point(-200, 10).i16(40).i16(9));
    ASSERT_EQ(manager().get_grenades().size(), 1u);
    const SkillGrenade& grenade = manager().get_grenades()[0];
    EXPECT_EQ(grenade.start, Point<int16_t>(-14, -34));
    // The arc grows with the horizontal distance: from -14 to -200 is 186 pixels, and a quarter of
    // that plus 70 is 116.5.
    EXPECT_DOUBLE_EQ(grenade.arc_height, 186 * 0.25 + 70);
    EXPECT_EQ(grenade.total, 5);
    steps(5);
    EXPECT_TRUE(manager().get_grenades().empty());
    EXPECT_EQ(effects().back(), "boom@-200,10");
}

TEST_F(SkillProjectiles, ABurstWithoutItsCasterReadsAllAndShowsNothing) {
    const testserver::Packet packet = burst(OTHER, 3, {{0, 0}, {10, 0}, {20, 0}});
    const std::vector<uint8_t>& bytes = packet.body();
    PacketReader reader(reinterpret_cast<const int8_t*>(bytes.data()) + 2, bytes.size() - 2);
    manager().handle_packet(SkillObjectManager::SHARDS, reader);
    // The entries are read even though there is no caster to fly to, so no bytes of the burst are
    // left in the reader.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_TRUE(manager().get_shards().empty());
    EXPECT_TRUE(manager().get_effects().empty());
}

TEST_F(SkillProjectiles, ABurstReadsAtMostTwoHundredEntries) {
    std::vector<Point<int16_t>> origins(250, Point<int16_t>(0, 0));
    testserver::Packet packet = burst(me(), 250, origins);
    // Four more bytes after the entries, which must still be in the reader at the end.
    packet.i32(0x5EED);
    const std::vector<uint8_t>& bytes = packet.body();
    PacketReader reader(reinterpret_cast<const int8_t*>(bytes.data()) + 2, bytes.size() - 2);
    manager().handle_packet(SkillObjectManager::SHARDS, reader);
    // Reading stops after 200 of the 250 entries. Each of them gives three shards and one "pop",
    // and the other 50 entries of 9 bytes stay unread with the four bytes behind them.
    EXPECT_EQ(manager().get_shards().size(), 600u);
    EXPECT_EQ(manager().get_effects().size(), 200u);
    EXPECT_EQ(reader.remaining(), 50u * 9 + 4);
}

TEST_F(SkillProjectiles, ShardFlightsLastTwentyFiveToFortyThreeTicks) {
    place_player(0, 0);
    send(SkillObjectManager::SHARDS, burst(me(), 2, {{0, 92}, {3000, 0}}));
    const std::vector<SkillShard>& shards = manager().get_shards();
    ASSERT_EQ(shards.size(), 6u);
    // Three shards come from each origin, so index 0 belongs to the near one and index 3 to the
    // far one. Although 3000 pixels away, the far shards take just 43 ticks.
    EXPECT_EQ(shards[0].total, 25);
    EXPECT_EQ(shards[3].total, 43);
    // Shards end 62 pixels above the caster, which place_player has put at 0,0.
    EXPECT_EQ(shards[0].end, Point<int16_t>(0, -62));
    EXPECT_EQ(shards[1].delay_ticks, 6);
    EXPECT_EQ(shards[2].delay_ticks, 12);
    // The pop shows 30 pixels above its origin, so 92 becomes 62.
    EXPECT_EQ(effects().front(), "pop@0,62");
    // The far burst's shards wait, fly and spark at the caster.
    steps(43 + 12);
    EXPECT_TRUE(manager().get_shards().empty());
    EXPECT_EQ(effects().back(), "spark@0,-62");
}

TEST_F(SkillProjectiles, ACutBurstAddsNothing) {
    // The caster is the player, who is present, so an empty result comes from the cut and not from
    // a missing caster.
    place_player(0, 0);
    const testserver::Packet packet = burst(me(), 3, {{0, 0}, {10, 0}, {20, 0}});
    const size_t length = packet.body().size() - 2;
    // The 37 bytes include cuts that fall right after a complete entry. Even then nothing may be
    // added, so the burst has to be read in full before the first shard is made.
    for (size_t cut = 0; cut < length; ++cut) {
        EXPECT_TRUE(send_cut(SkillObjectManager::SHARDS, packet, cut)) << cut;
        EXPECT_TRUE(manager().get_shards().empty()) << cut;
        EXPECT_TRUE(manager().get_effects().empty()) << cut;
    }
}

TEST_F(SkillProjectiles, FlightsOfUnknownObjectsAreIgnored) {
    // No object has been placed, so id 9 gives none of the three packets a starting point.
    send(SkillObjectManager::ARROW, arrow(9, false, MOB, 80));
    send(SkillObjectManager::LANCE, lance(9, MOB, 80, LANCER));
    send(SkillObjectManager::GRENADE, body().i32(9).point(0, 0).i16(40).i16(0));
    EXPECT_TRUE(manager().get_projectiles().empty());
    EXPECT_TRUE(manager().get_grenades().empty());
}

}  // namespace
}  // namespace pq::test
