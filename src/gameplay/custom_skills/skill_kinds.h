#pragma once

#include "data/nx/nx_node.h"

#include <cstdint>
#include <string>

namespace pq {

// The server's own skills are the ids 10000..19999.
constexpr int32_t FIRST_CUSTOM_SKILL = 10000;
constexpr int32_t LAST_CUSTOM_SKILL = 19999;

bool is_custom_skill(int32_t skill_id);

// Skill.nx 001.img/skill/<id in 7 digits>: the node of one of the server's
// own skills.
NxNode custom_skill_node(int32_t skill_id);

// The zone kind a custom skill names in "quillZone" when it is one of the
// accepted kinds (exact, case-sensitive), else empty; empty for any id
// outside the custom range. Read once per id and kept for the run.
const std::string& skill_zone_kind(int32_t skill_id);
// The eight kinds that make a support zone.
bool is_support_zone_kind(const std::string& kind);
bool is_support_skill(int32_t skill_id);
bool is_rescue_or_revive(const std::string& kind);
// The skill whose action or art a custom skill borrows ("quillBase"); 0
// outside the custom range or when absent. Read once per id.
int32_t skill_quill_base(int32_t skill_id);
// The second base skill a passive custom skill needs learned ("quillBase2");
// 0 outside the custom range or when absent. Read once per id.
int32_t skill_quill_base2(int32_t skill_id);

// The movement kind ("quillMove": "blink", "grapple", "leap", ...) and the
// aim kind ("quillAim": "far", "chain", ...) of a custom skill; empty outside
// the custom range or when absent. Read once per id and kept for the run.
const std::string& custom_skill_move_kind(int32_t skill_id);
const std::string& custom_aim_kind(int32_t skill_id);
// A custom skill its author keeps away from auto-play ("noAuto" non-zero);
// false outside the custom range. Read once per id and kept for the run.
bool custom_skill_no_auto(int32_t skill_id);

// Forgets the cached kinds and bases (tests swap the archives between cases).
void reset_skill_kinds();

}  // namespace pq
