#pragma once

#include <cstdint>
#include <string>

namespace pq {

// The child of String.nx Map.img under which the texts of a map are stored,
// chosen from the map id.
std::string map_category(int32_t map_id);

}  // namespace pq
