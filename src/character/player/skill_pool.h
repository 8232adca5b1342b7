#pragma once

#include <vector>

#include "data/cache/skill_class_table.h"

namespace pq {

class SkillBook;

// The process-wide skill pool: a copy of the built-in rows, made on the first
// call and kept until exit; the server may replace its content
// (replace_skill_pool). Main thread only.
std::vector<SkillPoolEntry>& get_skill_pool();

// The server runs its own classes when its pool starts with a custom skill.
// Not stored: every call reads the current pool.
bool is_custom_class_mode();

// In custom-class mode, the first pool row (in pool order) that is an air
// jump, is learned in the book and suits the weapon; 0 otherwise.
int32_t air_jump_skill(const SkillBook& skills, int32_t weapon_type);
// The skills that allow a jump in the air outside custom-class mode.
inline constexpr int32_t AIR_JUMP_SKILL = 4111006;
inline constexpr int32_t AIR_JUMP_SKILL_KNIGHT = 13101003;

}  // namespace pq
