/*
 * Maps a ranking line's chest number to its display word, with a dash for numbers outside 1 to 4.
 */
#include "features/open_boss/boss_clock_state.h"

namespace pq {

std::string open_boss_reward_name(uint8_t chest) {
    switch (chest) {
        case 1: return "Wooden";
        case 2: return "Iron";
        case 3: return "Gold";
        case 4: return "Gold + Safe Stone";
        default: return "-";
    }
}

}  // namespace pq
