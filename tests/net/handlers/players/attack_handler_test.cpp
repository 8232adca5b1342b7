// Other characters' attacks and other players' damage on monsters.
#include "players_fixture.h"

#include "gameplay/combat/damage_number.h"
#include "net/handlers/players/attack_handler.h"

namespace pq::test {
namespace {

using testserver::Packet;

// The fields of an attack body, with defaults for one target and one line. Nothing ties the counts
// to the targets, so a test that changes one must set the other to match.
struct WireAttack {
    int32_t attacker = 2;
    // The high four bits count the targets and the low four the lines of each: 0x12 is one target
    // with two lines, 0x21 two targets with one line each.
    uint8_t counts = 0x11;
    uint8_t level = 1;
    int32_t skill = 1001004;
    uint8_t speed = 4;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> targets;  // the lines of each target
    bool counted = false;  // each target states its line count
};

Packet attack_packet(uint16_t opcode, const WireAttack& a) {
    Packet packet(opcode);
    packet.i32(a.attacker).i8(static_cast<int8_t>(a.counts)).i8(0).i8(static_cast<int8_t>(a.level));
    if (a.level != 0)
        packet.i32(a.skill);
    // In order: the spare byte 9, facing left, stance 3, the speed, a zero byte and the bullet id.
    // TheBodyFillsTheResult checks these same constants, so change both together.
    packet.i8(9).boolean(true).i8(3).i8(static_cast<int8_t>(a.speed)).i8(0).i32(2070000);
    for (const auto& [oid, lines] : a.targets) {
        packet.i32(oid).i8(0);
        if (a.counted)
            packet.i8(static_cast<int8_t>(lines.size()));
        for (int32_t line : lines)
            packet.i32(line);
    }
    return packet;
}

// Runs the parser directly, without a stage or a dispatch. The opcode 186 has no effect here,
// since its two bytes are dropped and the kind comes in as an argument.
AttackResult parsed(const WireAttack& a, int32_t kind = Attack::CLOSE) {
    const Packet packet = attack_packet(186, a);
    const std::vector<int8_t> body(packet.body().begin() + 2, packet.body().end());
    PacketReader reader(body.data(), body.size());
    AttackResult result = pq::AttackHandler::parse(reader, kind);
    EXPECT_FALSE(reader.available());
    return result;
}

// Bears the same name as the handler under test and hides it in this namespace, so the handler has
// to be written as pq::AttackHandler.
class AttackHandler : public PlayersHandlerTest {
protected:
    // A monster at the origin, stepped into the map.
    void spawn_mob(int32_t oid) {
        Packet spawn(236);
        spawn.i32(oid).i8(0).i32(100100).zeros(16).point(0, 0).i8(2).zeros(2).i16(1).i8(0).i8(0).zeros(4);
        EXPECT_EQ(dispatch(spawn), "");
        Stage::get().get_mobs().update(Stage::get().get_physics());
    }
};

TEST_F(AttackHandler, TheBodyFillsTheResult) {
    WireAttack a;
    a.counts = 0x22;
    // 0x80000064 is bit 31 plus 0x64, so it must come out as a critical line of 100.
    a.targets = {{5, {10, static_cast<int32_t>(0x80000064u)}}, {6, {1, 2}}};
    const AttackResult r = parsed(a, Attack::RANGED);
    EXPECT_EQ(r.type, Attack::RANGED);
    EXPECT_EQ(r.attacker, 2);
    EXPECT_EQ(r.mob_count, 2);
    EXPECT_EQ(r.hit_count, 2);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.skill, 1001004);
    EXPECT_EQ(r.extra, 9);
    EXPECT_TRUE(r.to_left);
    EXPECT_EQ(r.stance, 3);
    EXPECT_EQ(r.speed, 4);
    EXPECT_EQ(r.bullet, 2070000);
    // Bit 31 marks a critical hit of the low 31 bits.
    EXPECT_EQ(r.targets.at(5), (std::vector<DamageLine>{{10, false}, {100, true}}));
    EXPECT_EQ(r.targets.at(6), (std::vector<DamageLine>{{1, false}, {2, false}}));
}

TEST_F(AttackHandler, EdgeBodies) {
    WireAttack none;
    none.counts = 0x00;
    EXPECT_TRUE(parsed(none).targets.empty());

    // Level 0: no skill id; the next byte is the spare byte.
    WireAttack plain;
    plain.level = 0;
    plain.targets = {{5, {7}}};
    const AttackResult p = parsed(plain);
    EXPECT_EQ(p.skill, 0);
    EXPECT_EQ(p.extra, 9);
    EXPECT_EQ(p.targets.at(5), (std::vector<DamageLine>{{7, false}}));

    // The counted skill takes each target's count from the body, not 3.
    WireAttack counted;
    // The low four bits say three lines, but the target's own count byte says five, and five must
    // be read.
    counted.counts = 0x13;
    counted.skill = 4211006;
    counted.counted = true;
    counted.targets = {{5, {1, 2, 3, 4, 5}}};
    EXPECT_EQ(parsed(counted).targets.at(5).size(), 5u);

    // One oid twice keeps both groups in order.
    WireAttack twice;
    twice.counts = 0x21;
    twice.targets = {{5, {1}}, {5, {2}}};
    EXPECT_EQ(parsed(twice).targets.at(5), (std::vector<DamageLine>{{1, false}, {2, false}}));
}

// The attacker's speed is the visible trace that an attack went through combat: it changes even
// when there are no targets to damage.
TEST_F(AttackHandler, EveryKindReachesCombatEvenWithoutTargets) {
    const struct {
        uint16_t opcode;
        // Differs in each case, so a speed left over from the case before cannot pass.
        uint8_t speed;
    } cases[] = {{186, 2}, {187, 5}, {188, 8}};
    OtherChar& attacker = spawn(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opcode);
        WireAttack a;
        a.counts = 0x00;
        a.speed = c.speed;
        EXPECT_EQ(dispatch(attack_packet(c.opcode, a)), "");
        // Dispatching only queues the attack; this update applies it to the attacker.
        Stage::get().get_combat().update();
        EXPECT_EQ(attacker.get_attack_speed(), c.speed);
    }
}

TEST_F(AttackHandler, ACutAttackQueuesNothing) {
    OtherChar& attacker = spawn(2);
    WireAttack a;
    a.counts = 0x12;
    a.speed = 9;
    a.targets = {{5, {1, 2}}};
    expect_cuts_change_nothing(attack_packet(186, a));
    // Had a cut body been queued, this update would have given the attacker speed 9.
    Stage::get().get_combat().update();
    EXPECT_EQ(attacker.get_attack_speed(), OtherChar::DEFAULT_ATTACK_SPEED);
}

TEST_F(AttackHandler, MonsterDamageShowsOnlyPositiveNumbersOfKindOne) {
    spawn_mob(5);
    const Combat& combat = Stage::get().get_combat();
    // Zero and negative damage are accepted without an error but show no number.
    for (int32_t damage : {0, -5}) {
        EXPECT_EQ(dispatch(std::move(Packet(246).i32(5).i8(0).i32(damage))), "");
        EXPECT_TRUE(combat.get_damage_numbers().empty());
    }
    // Whatever the kind byte says.
    EXPECT_EQ(dispatch(std::move(Packet(246).i32(5).i8(0).i32(40))), "");
    // Stops the test if the list is empty, because front() on the next line needs an element.
    ASSERT_EQ(combat.get_damage_numbers().size(), 1u);
    EXPECT_EQ(combat.get_damage_numbers().front().get_kind(), 1);
    // No monster 77 was spawned, so the packet is accepted and the count stays at one.
    EXPECT_EQ(dispatch(std::move(Packet(246).i32(77).i8(1).i32(40))), "");
    EXPECT_EQ(combat.get_damage_numbers().size(), 1u);
    expect_cuts_change_nothing(std::move(Packet(246).i32(5).i8(1).i32(40)));
}

}  // namespace
}  // namespace pq::test
