#pragma once

// The colours of the demo character art, shared by the body, face and hair
// content and by the tests that probe a drawn character.

#include <array>
#include <cstdint>

namespace pq::demo {

// Skin tones of skins 0 to 3 (0xRRGGBB).
inline constexpr std::array<uint32_t, 4> skin_tones = {0xF2C9A0, 0xD9A274, 0x8A5A3C, 0xF7E0D2};

// The eyebrow colour of every demo face; each face's brow point lies in the
// middle of its eyebrow.
inline constexpr uint32_t eyebrow_colour = 0x3A2418;

// Hair colours 0 to 7: the last digit of a hair id.
inline constexpr std::array<uint32_t, 8> hair_colours = {0x2A2320, 0xB0342A, 0xD9822B, 0xE8C860,
                                                         0x4E8F3A, 0x3A62B8, 0x7A4AA8, 0x6B4426};

// Skeleton of the demo body in look coordinates (the feet at (0, 0), facing
// left): every body part's origin is the feet; the head's origin is its neck.
inline constexpr int head_brow_x = -7;  // the brow relative to the neck
inline constexpr int head_brow_y = -15;

}  // namespace pq::demo

namespace pq::demo {

// The stances of the demo body with their frame counts; the hair follows the
// same list. Climbing stances are seen from behind.
struct DemoLookStance {
    const char* name;
    int frames;
    bool from_behind;
};

inline constexpr DemoLookStance demo_look_stances[] = {
    {"stand1", 3, false}, {"stand2", 3, false},  {"walk1", 4, false},  {"walk2", 4, false},
    {"alert", 3, false},  {"jump", 1, false},    {"prone", 1, false},  {"proneStab", 2, false},
    {"sit", 1, false},    {"fly", 2, false},     {"ladder", 2, true},  {"rope", 2, true},
    {"dead", 1, false},   {"heal", 3, false},    {"stabO1", 2, false}, {"swingO1", 3, false},
    {"swingT1", 3, false}, {"shoot1", 2, false}, {"shot", 3, false},
};

}  // namespace pq::demo
