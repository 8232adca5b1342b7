/*
 * Builds the combat requests sent to the server, each constructor appending its fields in wire
 * order, so the sequence of writes and skips is itself the format and cannot be rearranged. The
 * attack packets turn a finished AttackResult into a header followed by one block per target,
 * while the others take plain values. Lists are cut to what their count field can hold. A skill
 * use is built in two steps: the constructor writes the common part, then one extension may be
 * appended before the packet is dispatched.
 */
#include "gameplay/combat/combat_packets.h"

#include <algorithm>

#include "net/outgoing_opcodes.h"

namespace pq {

namespace {

constexpr uint8_t MAX_NIBBLE = 15;
// The sender in combat_pvp_gold_pull.cpp trims its list to the same number through PVP_TARGETS, so
// change both together.
constexpr size_t MAX_PVP_TARGETS = 14;

// Types other than 0 and 1 go out as magic. The body layout is chosen separately by type == 1 in
// AttackPacket, so the two choices have to agree.
int16_t attack_opcode(int32_t type) {
    switch (type) {
        case 0: return CLOSE_ATTACK;
        case 1: return RANGED_ATTACK;
        default: return MAGIC_ATTACK;
    }
}

bool has_long_ranged_tail(int32_t skill_id) {
    return skill_id == 3121004 || skill_id == 3221001 || skill_id == 5221004 || skill_id == 13111002;
}

// Keeps the low 8 bits and reinterprets them as signed: 0xF2 becomes -14, which is the same byte
// on the wire.
int8_t byte_of(uint32_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value)); }

}  // namespace

bool AttackPacket::has_charge(int32_t skill_id) {
    switch (skill_id) {
        case 2121001:
        case 2221001:
        case 2321001:
        case 5101004:
        case 5201002:
        case 14111006:
        case 15101003: return true;
        default: return false;
    }
}

AttackPacket::AttackPacket(const AttackResult& result) : PacketWriter(attack_opcode(result.type)) {
    const uint8_t mobs = std::min(result.mob_count, MAX_NIBBLE);
    const uint8_t hits = std::min(result.hit_count, MAX_NIBBLE);
    skip(1);
    // Mobs take the high four bits and hits the low four: 3 mobs with 2 hits give 0x32. The counts
    // come from mob_count and hit_count, but the blocks below come from targets, so the caller
    // must keep them in step.
    write_byte(byte_of((mobs << 4) | hits));
    write_int(result.skill);
    // The charge is present for these skills alone and shifts every later field, so has_charge
    // must match what the receiver expects.
    if (has_charge(result.skill)) {
        write_int(result.charge);
    }
    skip(8);
    write_byte(static_cast<int8_t>(result.extra));
    write_byte(result.to_left ? 1 : 0);
    write_byte(static_cast<int8_t>(result.stance));
    skip(1);
    write_byte(static_cast<int8_t>(result.speed));
    if (result.type == 1) {
        skip(1);
        write_byte(result.to_left ? 1 : 0);
        write_int(result.bullet);
        skip(3);
        if (has_long_ranged_tail(result.skill)) {
            skip(4);
        }
    } else {
        skip(4);
    }
    size_t written = 0;
    for (const auto& [oid, lines] : result.targets) {
        // The test sees the count before the increment, so 15 targets are written and the
        // sixteenth ends the loop.
        if (written++ == MAX_NIBBLE) {
            break;
        }
        write_int(oid);
        skip(14);
        const size_t count = std::min<size_t>(lines.size(), MAX_NIBBLE);
        for (size_t i = 0; i < count; ++i) {
            const auto [damage, critical] = lines[i];
            // The top bit marks a critical line: 1000 becomes 0x800003E8. A line of 0 damage is
            // never marked, even when flagged critical.
            const uint32_t bits = static_cast<uint32_t>(damage) | (critical && damage > 0 ? 0x80000000u : 0u);
            write_int(static_cast<int32_t>(bits));
        }
        skip(4);
    }
}

GoldExplosionAttackPacket::GoldExplosionAttackPacket(const AttackResult& result,
                                                     const std::vector<int32_t>& drop_oids)
    : PacketWriter(CLOSE_ATTACK) {
    const size_t targets = std::min<size_t>(result.targets.size(), MAX_NIBBLE);
    skip(1);
    // The low four bits are fixed at 1, because each mob block below carries its own line count.
    // Three mobs give 0x31.
    write_byte(byte_of(static_cast<uint32_t>(targets << 4) | 1u));
    write_int(result.skill);
    skip(8);
    write_byte(static_cast<int8_t>(result.extra));
    write_byte(result.to_left ? 1 : 0);
    write_byte(static_cast<int8_t>(result.stance));
    skip(1);
    write_byte(static_cast<int8_t>(result.speed));
    skip(4);
    size_t written = 0;
    for (const auto& [oid, lines] : result.targets) {
        // Uses the same trimmed number as the counts byte, so header and blocks agree.
        if (written++ == targets) {
            break;
        }
        write_int(oid);
        skip(4);
        for (int i = 0; i < 4; ++i) {
            write_short(0);
        }
        // The count has a whole byte here, so up to 255 lines fit instead of 15. Just the damage
        // is written; the critical flag is not sent.
        const size_t count = std::min<size_t>(lines.size(), 255);
        write_byte(byte_of(static_cast<uint32_t>(count)));
        for (size_t i = 0; i < count; ++i) {
            write_int(lines[i].first);
        }
        skip(4);
    }
    skip(4);
    // Drops past 255 are left out, since their count is one byte.
    const size_t drops = std::min<size_t>(drop_oids.size(), 255);
    write_byte(byte_of(static_cast<uint32_t>(drops)));
    for (size_t i = 0; i < drops; ++i) {
        write_int(drop_oids[i]);
        skip(1);
    }
    write_short(0);
}

UseSkillPacket::UseSkillPacket(int32_t skill_id, int16_t level) : PacketWriter(USE_SKILL) {
    write_time();
    write_int(skill_id);
    write_short(level);
    // Matches every id whose last seven digits are 0001004, such as 1004, 10001004 and 20001004.
    if (skill_id % 10000000 == 1004) {
        skip(2);
    }
}

void UseSkillPacket::add_pulled(const std::vector<int32_t>& mob_oids, bool to_left) {
    // The count goes first and the list is written whole, so the caller decides how many mobs it
    // holds.
    write_int(static_cast<int32_t>(mob_oids.size()));
    for (const int32_t oid : mob_oids) {
        write_int(oid);
        write_byte(1);
    }
    write_byte(to_left ? 1 : 0);
}

void UseSkillPacket::add_summon(Point<int16_t> position, bool to_left) {
    write_point(position);
    write_byte(to_left ? 1 : 0);
}

void UseSkillPacket::add_move(uint8_t direction, Point<int16_t> from, Point<int16_t> to) {
    write_byte(static_cast<int8_t>(direction));
    write_point(from);
    write_point(to);
}

AimSkillPacket::AimSkillPacket(int32_t skill_id, uint8_t level, uint8_t speed, bool to_left) : PacketWriter(AIM_SKILL) {
    write_int(skill_id);
    // Level 0 is sent as 1.
    write_byte(static_cast<int8_t>(std::max<uint8_t>(level, 1)));
    write_byte(0);
    write_byte(static_cast<int8_t>(speed));
    write_byte(to_left ? 1 : 0);
}

int16_t HitReactorPacket::pose(int16_t stance, bool to_left) {
    if (stance == 0 || stance == 2) {
        return to_left ? 1 : 3;
    }
    return stance;
}

HitReactorPacket::HitReactorPacket(int32_t oid, Point<int16_t> position, int16_t pose) : PacketWriter(HIT_REACTOR) {
    write_int(oid);
    write_point(position);
    write_short(pose);
    skip(4);
    write_int(0);
}

PvpAttackPacket::PvpAttackPacket(int32_t skill_id, uint8_t hits,
                                 const std::vector<std::pair<int32_t, int32_t>>& targets)
    : PacketWriter(PVP_ATTACK) {
    const size_t count = std::min(targets.size(), MAX_PVP_TARGETS);
    write_byte(static_cast<int8_t>(count));
    write_int(skill_id);
    // Hits are kept within 1 to 15: 0 is sent as 1 and 20 as 15.
    write_byte(static_cast<int8_t>(hits == 0 ? 1 : std::min(hits, MAX_NIBBLE)));
    for (size_t i = 0; i < count; ++i) {
        write_int(targets[i].first);
        // Zero or negative damage is raised to 1, so a listed character is always sent a hit.
        write_int(std::max(targets[i].second, 1));
    }
}

}  // namespace pq
