/*
 * Answers yes-or-no questions about skill ids by searching fixed tables; the exclusion test also
 * asks the teleport check and the custom skill data. Nothing here keeps state, so the calls may
 * come in any order.
 */
#include "gameplay/autoplay/auto_skill_ids.h"

#include <algorithm>
#include <array>

#include "gameplay/combat/combat.h"
#include "gameplay/custom_skills/skill_kinds.h"

namespace pq {
namespace {

// The search is linear, so order does not matter. The size must match the number of ids: a larger
// one fills the rest with 0, and id 0 would then count as listed.
constexpr std::array<int32_t, 24> EXCLUDED_SKILLS = {
    1004,    1121011, 1221012, 1321010, 2121008, 2221008,  2311002,  2321006,
    2321009, 3121009, 3221008, 4001003, 4111004, 4111006,  4121009,  4211006,
    4221008, 9001004, 9101004, 10001004, 11101005, 13101003, 14001003, 20001004};

constexpr std::array<int32_t, 12> BOOSTER_SKILLS = {1101004, 1101005, 1201004, 1201005, 1301004, 1301005,
                                                    2111005, 2211005, 3101002, 3201002, 4101003, 4201002};

constexpr std::array<int32_t, 8> ELEMENT_CHARGE_SKILLS = {1211003, 1211004, 1211005, 1211006,
                                                          1211007, 1211008, 1221003, 1221004};

constexpr std::array<int32_t, 3> PUPPET_SKILLS = {3111002, 3211002, 13111004};

// N is deduced from the table, so one search serves tables of different lengths.
template <size_t N>
bool listed(const std::array<int32_t, N>& ids, int32_t skill_id) {
    return std::find(ids.begin(), ids.end(), skill_id) != ids.end();
}

}  // namespace

// One match is enough, and the table is asked before the custom skill data.
bool is_auto_excluded(int32_t skill_id) {
    return listed(EXCLUDED_SKILLS, skill_id) || is_teleport_skill(skill_id) ||
           !custom_skill_move_kind(skill_id).empty() || custom_skill_no_auto(skill_id);
}

bool is_booster_skill(int32_t skill_id) {
    return listed(BOOSTER_SKILLS, skill_id);
}

bool is_element_charge_skill(int32_t skill_id) {
    return listed(ELEMENT_CHARGE_SKILLS, skill_id);
}

bool is_puppet_skill(int32_t skill_id) {
    return listed(PUPPET_SKILLS, skill_id);
}

}  // namespace pq
