/*
 * Builds the packet that reports a custom skill use, and answers questions about such skills from
 * the skill data, the player's learned levels and the party. No function here keeps state between
 * calls. The passive sum walks the skill pool and counts a row only once its id, class, level and
 * both base skills have passed.
 */
#include "gameplay/custom_skills/custom_skill_use.h"

#include "character/player/player.h"
#include "character/player/skill_pool.h"
#include "data/cache/skill_class_table.h"
#include "data/cache/skill_data.h"
#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/custom_skills/skill_zone_records.h"
#include "net/outgoing_opcodes.h"
#include "net/packet_writer.h"

#include <algorithm>
#include <limits>
#include <string>

namespace pq {
namespace {

// A base skill is required only when it is named (above 0).
bool use_base_learned(const Player& player, int32_t base) {
    return base <= 0 || player.get_skill_level(base) > 0;
}

}  // namespace

PacketWriter build_skill_use_packet(int32_t skill, int32_t level, CustomSkillUseMode mode, bool facing_left) {
    PacketWriter packet(CUSTOM_SKILL_USE);
    packet.write_time();
    packet.write_int(skill);
    // Clamped before it narrows to 16 bits, so a level of 40000 goes out as 32767 and -3 as 0
    // instead of wrapping.
    packet.write_short(static_cast<int16_t>(std::clamp<int32_t>(level, 0, std::numeric_limits<int16_t>::max())));
    packet.write_byte(static_cast<int8_t>(mode));
    packet.write_byte(facing_left ? 1 : 0);
    return packet;
}

bool is_charge_skill(int32_t skill) {
    return is_custom_skill(skill) && SkillData::get(skill).get_level_int("chargeMax", 1) >= 1;
}

int32_t passive_skill_sum(const Player& player, std::string_view key) {
    int64_t sum = 0;
    for (const SkillPoolEntry& row : get_skill_pool()) {
        if (!is_custom_skill(row.skill_id) || row.skill_class != skill_class::PASSIVE)
            continue;
        const int32_t level = player.get_skill_level(row.skill_id);
        if (level <= 0 || !use_base_learned(player, skill_quill_base(row.skill_id)) ||
            !use_base_learned(player, skill_quill_base2(row.skill_id)))
            continue;
        sum += SkillData::get(row.skill_id).get_level_int(key, level);
    }
    // Adding in 64 bits keeps large values from overflowing midway; three of 1000000000 come back
    // as 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool is_own_mark(const ZoneMark& mark, const Player& player) {
    if (mark.caster == player.get_oid())
        return true;
    const Party& party = player.get_party();
    // A mark whose party is 0 or less can match by its caster alone.
    return mark.party > 0 && party.has_party() && party.get_id() == mark.party;
}

}  // namespace pq
