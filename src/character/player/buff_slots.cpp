/*
 * Searches the slots by the skill that filled them, not by statistic.
 */
#include "character/player/buff_slots.h"

namespace pq {

bool BuffSlots::has_buff_from_skill(int32_t skill_id) const {
    for (const Buff& buff : slots_) {
        if (buff.stat != 0 && buff.skill == skill_id) {
            return true;
        }
    }
    return false;
}

}  // namespace pq
