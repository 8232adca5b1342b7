/*
 * Reads the sky settings from the balance data on first use and keeps them in one function-local
 * object that every caller shares. The attempt is recorded apart from its success, so callers must
 * check loaded before using the values.
 */
#include "gameplay/map/sky_body_settings.h"

#include "data/nx/nx_files.h"

#include <algorithm>
#include <iostream>

namespace pq {

namespace {

SkyBodySettings& settings() {
    static SkyBodySettings s;
    return s;
}

void read(SkyBodySettings& s) {
    static constexpr const char* required[] = {"skyHorizonY",   "skyArcTopY", "skyMarginX", "starCount",
                                               "starBrightness", "starTwinkleMs", "nightSky", "nightSkyColor",
                                               "sunGlow",       "moonGlow"};
    const NxNode balance = nx_etc["QuillBalance.img"];
    // All keys are checked before a value is stored, so a missing one leaves every setting at its
    // default and loaded false.
    for (const char* key : required) {
        if (!balance[key].exists()) {
            std::cerr << "[SkyBodies] Etc.nx QuillBalance.img/" << key << " missing: no sun, moon or stars"
                      << std::endl;
            return;
        }
    }
    s.horizon_y = balance["skyHorizonY"].to_int16();
    s.arc_top_y = balance["skyArcTopY"].to_int16();
    s.margin_x = balance["skyMarginX"].to_int16();
    s.star_count = std::clamp(balance["starCount"].to_int32(), 0, 60);
    s.star_brightness = balance["starBrightness"].to_int32();
    // The star drawing divides by a multiple of this, so it must not reach zero.
    s.star_twinkle = std::max(balance["starTwinkleMs"].to_int32(), 200);
    s.night_sky = balance["nightSky"].to_int32();
    const int64_t color = balance["nightSkyColor"].to_int64();
    // The colour is packed as 0xRRGGBB: 0x336699 gives 51, 102 and 153, each divided by 255.
    s.night_red = static_cast<float>((color >> 16) & 0xFF) / 255.0f;
    s.night_green = static_cast<float>((color >> 8) & 0xFF) / 255.0f;
    s.night_blue = static_cast<float>(color & 0xFF) / 255.0f;
    s.sun_glow = balance["sunGlow"].to_int32();
    s.moon_glow = balance["moonGlow"].to_int32();
    s.loaded = true;
}

}  // namespace

const SkyBodySettings& sky_body_settings() {
    SkyBodySettings& s = settings();
    if (!s.attempted) {
        // Set before reading, so a failed read is not repeated, nor its message printed, at every
        // call.
        s.attempted = true;
        read(s);
    }
    return s;
}

void reset_sky_body_settings() {
    settings() = SkyBodySettings{};
}

}  // namespace pq
