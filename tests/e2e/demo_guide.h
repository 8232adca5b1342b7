// The demo guide NPC that several end-to-end cases place and click.
#pragma once

#include <cstdint>

namespace pq {

inline constexpr int32_t GUIDE = 1002000;
// The guide's picture height, for clicks on its body and probes above it.
inline constexpr int GUIDE_HEIGHT = 68;

}  // namespace pq
