/*
 * Checks a number against the fixed weapon type codes; 134, for example, becomes 0.
 */
#include "character/weapon_type.h"

namespace pq {

int32_t to_weapon_type(int32_t value) {
    const bool known = (value >= 130 && value <= 133) || value == 137 || value == 138 ||
                       (value >= 140 && value <= 149) || value == 170;
    return known ? value : 0;
}

}  // namespace pq
