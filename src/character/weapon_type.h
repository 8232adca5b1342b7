#pragma once

#include <cstdint>

namespace pq {

// The value itself when it is a weapon type code (130 to 133, 137, 138,
// 140 to 149 or 170), otherwise 0 (no weapon).
int32_t to_weapon_type(int32_t value);

}  // namespace pq
