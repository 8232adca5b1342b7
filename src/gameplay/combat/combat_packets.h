#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/core/point.h"
#include "gameplay/combat/attack_result.h"
#include "net/packet_writer.h"

namespace pq {

// The player's attack (44 close, 45 ranged, 46 magic) from its result. The
// counts byte holds two 4-bit counts, so at most 15 targets of at most 15
// lines are written.
class AttackPacket : public PacketWriter {
public:
    explicit AttackPacket(const AttackResult& result);

    // The skills whose attack carries a charge value.
    static bool has_charge(int32_t skill_id);
};

// The gold explosion (skill 4211006) with the drops it blew up.
class GoldExplosionAttackPacket : public PacketWriter {
public:
    GoldExplosionAttackPacket(const AttackResult& result, const std::vector<int32_t>& drop_oids);
};

// A skill use; at most one of the three extensions follows.
class UseSkillPacket : public PacketWriter {
public:
    UseSkillPacket(int32_t skill_id, int16_t level);

    // The pull skill: the mobs it placed.
    void add_pulled(const std::vector<int32_t>& mob_oids, bool to_left);
    // A summon skill: where the summon appears.
    void add_summon(Point<int16_t> position, bool to_left);
    // A custom movement skill: direction (0 none, 1 up, 2 down, 3 left, 4 right) and path.
    void add_move(uint8_t direction, Point<int16_t> from, Point<int16_t> to);
};

// The start of an aimed custom skill.
class AimSkillPacket : public PacketWriter {
public:
    AimSkillPacket(int32_t skill_id, uint8_t level, uint8_t speed, bool to_left);
};

// A hit on the nearest reactor in range.
class HitReactorPacket : public PacketWriter {
public:
    HitReactorPacket(int32_t oid, Point<int16_t> position, int16_t pose);

    // The attack's stance, except that stances 0 and 2 become the facing:
    // 1 facing left, 3 facing right.
    static int16_t pose(int16_t stance, bool to_left);
};

// Hits on characters of a PvP map: one damage value per character, at most
// 14 characters.
class PvpAttackPacket : public PacketWriter {
public:
    PvpAttackPacket(int32_t skill_id, uint8_t hits, const std::vector<std::pair<int32_t, int32_t>>& targets);
};

}  // namespace pq
