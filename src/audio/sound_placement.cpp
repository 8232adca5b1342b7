/*
 * Turns the offset between a listener and a sound into loudness and left/right balance; at or past
 * the silent radius the default, inaudible placement is returned unchanged.
 */
#include "audio/sound_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pq {

namespace {
constexpr double FULL_VOLUME_DISTANCE = 400.0;
constexpr double SILENT_DISTANCE = 1200.0;
constexpr double PAN_DISTANCE = 800.0;
}  // namespace

SoundPlacement place_sound(Point<int16_t> listener, Point<int16_t> position) {
    // Differences in 32 bits: two 16-bit coordinates can be 65535 apart.
    const auto dx = static_cast<double>(int32_t{position.x()} - int32_t{listener.x()});
    const auto dy = static_cast<double>(int32_t{position.y()} - int32_t{listener.y()});
    const double distance = std::sqrt(dx * dx + dy * dy);

    SoundPlacement placement;
    if (distance >= SILENT_DISTANCE) return placement;

    placement.audible = true;
    // At 800 pixels the fade gives (1200 - 800) / 800 = 0.5.
    placement.volume = distance <= FULL_VOLUME_DISTANCE
                           ? 1.0f
                           : static_cast<float>((SILENT_DISTANCE - distance) /
                                                (SILENT_DISTANCE - FULL_VOLUME_DISTANCE));
    // An audible sound can still lie more than 800 pixels to the side: dx = 1000 gives 1.25,
    // clamped to 1.
    placement.pan = std::clamp(static_cast<float>(dx / PAN_DISTANCE), -1.0f, 1.0f);
    return placement;
}

}  // namespace pq
