#pragma once

#include <cstdint>

namespace pq {

// The layout of the sun and moon arc and the strengths of stars and glows,
// read once per run from the balance data.
struct SkyBodySettings {
    bool attempted = false;
    bool loaded = false;
    int16_t horizon_y = 0;
    int16_t arc_top_y = 0;
    int16_t margin_x = 0;
    int32_t star_count = 0;
    int32_t star_brightness = 0;
    int32_t star_twinkle = 0;
    int32_t night_sky = 0;
    int32_t sun_glow = 0;
    int32_t moon_glow = 0;
    float night_red = 0.0f;
    float night_green = 0.0f;
    float night_blue = 0.0f;
};

// The settings, read on the first call; a missing key leaves them off for the run.
const SkyBodySettings& sky_body_settings();
// Forgets the settings and the star clock (tests).
void reset_sky_body_settings();

}  // namespace pq
