#pragma once

#include <cstdint>

namespace pq {

// Skills auto-play never fires on its own: the listed ids (recovery,
// doors, money and mount skills, the game masters' and the other skills
// that need the person's judgement), the teleports, the custom skills that
// move the player and the custom skills marked "noAuto".
bool is_auto_excluded(int32_t skill_id);

// The boosters: they share one buff (BuffStat 34), so one booster running
// makes every other one pointless.
bool is_booster_skill(int32_t skill_id);
// The weapon charges of the white knight: they share BuffStat 46. (The
// custom charge-and-release skills are another thing: is_charge_skill.)
bool is_element_charge_skill(int32_t skill_id);
// The summons that only draw the monsters' attention: one of them may stand
// beside an attacking summon.
bool is_puppet_skill(int32_t skill_id);

}  // namespace pq
