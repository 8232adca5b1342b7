// Summons on the server's word: spawns, removals, moves, attacks, damage and
// skills.
#include "players_fixture.h"

namespace pq::test {
namespace {

using testserver::Packet;

// Sends opcodes 175 to 180 and checks the summons they queue, move, pose or end, along with the
// damage numbers in combat. A spawn packet only queues its summon, so step_summons() has to run
// before summon(oid) can find it. The cut checks compare the summon text, the world text or both,
// which catches a change made before the whole packet was read.
class SummonHandlers : public SummonHandlerTest {};

TEST_F(SummonHandlers, SpawnsKeepRowsAndCirclesAndStayOtherwise) {
    const struct {
        // Movement bytes 1 and 3 are kept as sent, while 2, 4 and -1 all end up as 0, the summon
        // that stays in place.
        int8_t wire;
        uint8_t kept;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 3}, {4, 0}, {-1, 0}};
    int32_t oid = 10;
    for (const auto& c : cases) EXPECT_EQ(dispatch(summon_spawn(2, oid++, c.wire)), "");
    EXPECT_EQ(Stage::get().get_summons().queued(), 6u) << "built at the next update";
    step_summons();
    oid = 10;
    for (const auto& c : cases) {
        ASSERT_NE(summon(oid), nullptr);
        EXPECT_EQ(summon(oid)->get_movement(), c.kept) << int{c.wire};
        ++oid;
    }
    EXPECT_EQ(summon(10)->get_owner(), 2);
    EXPECT_EQ(summon(10)->get_skill(), HAWK);
    EXPECT_EQ(summon(10)->get_level(), 10);
    EXPECT_EQ(summon(10)->get_position(), Point<int16_t>(40, -20));
    EXPECT_FALSE(summon(10)->is_facing_right()) << "stance bit 0";
    EXPECT_TRUE(summon(10)->is_attacker());
    // Object id 30 is new here, so a cut spawn that was queued anyway would raise the queued count
    // that opens the summons() text.
    expect_summon_cuts_change_nothing(summon_spawn(2, 30, 1));
}

TEST_F(SummonHandlers, RemovalMode4PlaysTheDieAnimationOthersEndAtOnce) {
    dispatch(summon_spawn(2, 10, 0));
    dispatch(summon_spawn(2, 11, 0));
    step_summons();
    // The cuts run while summon 10 still stands; after the real removal a wrongly applied cut
    // could no longer be told apart.
    expect_summon_cuts_change_nothing(std::move(Packet(176).i32(2).i32(10).i8(4)));
    EXPECT_EQ(dispatch(std::move(Packet(176).i32(2).i32(10).i8(4))), "");
    EXPECT_EQ(dispatch(std::move(Packet(176).i32(2).i32(11).i8(1))), "");
    EXPECT_EQ(dispatch(std::move(Packet(176).i32(2).i32(99).i8(4))), "") << "unknown oid";
    EXPECT_EQ(summon(10)->get_state(), Summon::DIE);
    EXPECT_FALSE(summon(11)->is_active());
}

TEST_F(SummonHandlers, MovesGlideToTheLastPoint) {
    dispatch(summon_spawn(2, 10, 0));
    step_summons();
    Packet move(177);
    // The first point is where the summon already stands and the second is the target. The 2 near
    // the end has bit 0 clear, which turns the summon to the right, whereas the spawn's 1 had it
    // facing left.
    move.i32(2).i32(10).point(40, -20).i8(1).i8(0).point(90, -30).zeros(6).i8(2).i16(100);
    expect_summon_cuts_change_nothing(move);
    EXPECT_EQ(dispatch(move), "");
    EXPECT_TRUE(summon(10)->is_moving());
    EXPECT_EQ(summon(10)->get_move_target(), Point<int16_t>(90, -30));
    EXPECT_TRUE(summon(10)->is_facing_right());
}

TEST_F(SummonHandlers, AttacksPlayForOthersAndShowNumbersForEveryOwner) {
    // The attack entries below name object id 5, so this mob is spawned and its container updated
    // first to give them a target.
    Packet mob(236);
    mob.i32(5).i8(0).i32(100100).zeros(16).point(0, 0).i8(2).zeros(2).i16(1).i8(0).i8(0).zeros(4);
    EXPECT_EQ(dispatch(mob), "");
    Stage::get().get_mobs().update(Stage::get().get_physics());
    const int32_t me = player().get_oid();
    dispatch(summon_spawn(me, 10, 0, false));  // it does not attack by itself here
    dispatch(summon_spawn(2, 11, 0));
    step_summons();
    const auto attack = [](int32_t owner, int32_t oid, int8_t count) {
        Packet p(178);
        // 0x80 does not fit a signed byte as a positive number, hence the cast; what counts is
        // that bit 7 is set.
        p.i32(owner).i32(oid).i8(0).i8(static_cast<int8_t>(0x80)).i8(count);
        for (int8_t i = 0; i < count; ++i) p.i32(5).i8(static_cast<int8_t>(i == 0 ? 0x80 : 0)).i32(100 + i);
        return p;
    };
    const size_t numbers = Stage::get().get_combat().get_damage_numbers().size();

    EXPECT_EQ(dispatch(attack(me, 10, 2)), "");
    EXPECT_EQ(summon(10)->get_state(), Summon::STAND) << "the player's own: no pose";
    EXPECT_EQ(Stage::get().get_combat().get_damage_numbers().size(), numbers + 2);

    EXPECT_EQ(dispatch(attack(2, 11, 1)), "");
    EXPECT_EQ(summon(11)->get_state(), Summon::ATTACK);
    EXPECT_FALSE(summon(11)->is_facing_right()) << "bit 7: facing left";
    EXPECT_EQ(Stage::get().get_combat().get_damage_numbers().size(), numbers + 3);

    // A negative count reads no entries.
    EXPECT_EQ(dispatch(std::move(Packet(178).i32(2).i32(11).i8(0).i8(0).i8(-3))), "");
    EXPECT_EQ(Stage::get().get_combat().get_damage_numbers().size(), numbers + 3);
    // The head takes 11 bytes and each entry 9, so a cut at 20 holds one complete entry of the two
    // announced. Even then no damage number may appear.
    expect_summon_cuts_change_nothing(attack(2, 11, 2));
}

TEST_F(SummonHandlers, DamageAndSkillsAreReadOnly) {
    spawn(2);
    const std::string before = world();
    // Nothing with object id 900 was spawned, yet both packets are read without an error. The 50
    // damage would show in world() if it became a damage number.
    EXPECT_EQ(dispatch(std::move(Packet(179).i32(2).i32(900).i8(0).i32(50))), "");
    EXPECT_EQ(dispatch(std::move(Packet(180).i32(2).i32(900).i8(3))), "");
    EXPECT_EQ(world(), before);
    expect_cuts_change_nothing(std::move(Packet(179).i32(2).i32(900).i8(0).i32(50)));
    expect_cuts_change_nothing(std::move(Packet(180).i32(2).i32(900).i8(3)));
}

}  // namespace
}  // namespace pq::test
