#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pq {

// One row of the skill pool: how a skill is classed, which weapons and
// ammunition it needs and the character level it asks for.
struct SkillPoolEntry {
    int32_t skill_id = 0;
    // 0 attack; 1 and 2 other active skills; 3 mid-air jump; 4 passive.
    uint8_t skill_class = 0;
    // Bit i allows weapon type 130 + i; 0 allows every weapon.
    uint32_t weapon_mask = 0;
    // Kinds of ammunition consumed; only zero versus non-zero matters.
    uint8_t ammunition = 0;
    uint16_t required_level = 0;

    // Whether the skill suits a weapon type: any weapon for a built-in skill
    // that is not an attack or a mask of 0; otherwise only the weapons of its
    // mask.
    bool allows_weapon(int32_t weapon_type) const;

    bool operator==(const SkillPoolEntry&) const = default;
};

// Skills of a server's own classes have ids 10000 to 19999.
constexpr bool is_custom_skill_id(int32_t skill_id) { return skill_id >= 10000 && skill_id <= 19999; }

namespace skill_class {
inline constexpr uint8_t ATTACK = 0;
inline constexpr uint8_t ACTIVE = 1;
inline constexpr uint8_t ACTIVE_OTHER = 2;
inline constexpr uint8_t AIR_JUMP = 3;
inline constexpr uint8_t PASSIVE = 4;
}  // namespace skill_class

// Most rows a skill-pool packet may carry.
inline constexpr std::size_t MAX_SKILL_POOL_ROWS = 512;

// The 220 built-in rows in ascending skill-id order: the pool until the server
// sends its own.
const std::vector<SkillPoolEntry>& builtin_skill_pool();

// Weapon mask bit of a weapon type code: 1 << (type - 130) for 130 to 161, else 0.
uint32_t weapon_mask_bit(int32_t weapon_type);

// Skill id -> row, mirroring the current pool; filled from get_skill_pool()
// on first use. When two rows share an id, the first in pool order is kept.
const std::unordered_map<int32_t, SkillPoolEntry>& skill_class_table();

// The row of a skill, or null. Ids 21110007 and 21110008 are looked up as
// 21110002, ids 21120009 and 21120010 as 21120002.
const SkillPoolEntry* find_skill_class(int32_t skill_id);

// Replaces the whole pool with rows received from the server (in received
// order) and rebuilds the class lookup. A row count outside 1 to 512 changes
// nothing and gives false.
bool replace_skill_pool(std::vector<SkillPoolEntry> rows);

}  // namespace pq
