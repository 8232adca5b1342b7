#pragma once

#include <cstdint>

namespace pq::demo {

// The flat colours (0xRRGGBB) of the demo's aura, freeze and crystal art,
// which the end-to-end tests look for on screen.
inline constexpr uint32_t kAuraRing = 0xE040C0;
inline constexpr uint32_t kFreezeIce = 0x30E8E8;
inline constexpr uint32_t kCrystalCore = 0x7040FF;

}  // namespace pq::demo
