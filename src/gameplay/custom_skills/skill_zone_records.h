#pragma once

#include "app/core/point.h"
#include "render/animation.h"

#include <cstdint>
#include <vector>

namespace pq {

// The records the skill zone manager keeps for the custom skills' effects.
// Times count in 8-millisecond steps (ticks).

// A mark on a monster or a character; a new mark has never been written.
struct ZoneMark {
    int32_t caster = 0;
    int32_t party = -1;
    int32_t bonus = 0;  // percent
    int32_t ticks = 0;
    bool seen = false;  // the marked monster has been on the map since
};

// A trap, tossed from its origin, that may glide on wheels.
struct ZoneTrap {
    int32_t id = 0;
    int32_t owner = 0;
    int32_t skill = 0;
    Point<int16_t> position;
    Point<int16_t> origin;  // where the toss starts
    int32_t toss_counter = 0;
    int32_t toss_length = 0;
    int32_t ticks = 0;
    Animation trap;
    Animation toss;
    bool wheels = false;
    Point<int16_t> glide_origin;
    int32_t glide_counter = 0;
    int32_t glide_length = 0;
    int8_t moving = 0;  // as received; non-zero turns the wheels
    bool mirrored = false;
    Animation wheel;
};

// A character charging a throw.
struct ZoneCharge {
    int32_t oid = 0;
    int32_t skill = 0;
    int32_t elapsed = 0;
    int32_t full = 1;
};

// A one-shot animation: a sprung trap, a slam, dust.
struct ZoneEffect {
    Point<int16_t> position;
    int32_t ticks = 0;
    Animation animation;
    float scale = 1.0f;
};

struct HammerBounce {
    Point<int16_t> point;
    int16_t reach = 0;
};

// A hammer on a chain: flight, landing, up to four bounces, return.
struct ZoneHammer {
    static constexpr size_t MAX_BOUNCES = 4;

    int32_t owner = 0;
    int32_t skill = 0;
    Point<int16_t> start;
    Point<int16_t> target;
    int16_t range = 0;  // reach of the landing's shock waves
    float scale = 0.0f;  // the charge fraction
    int32_t counter = 0;  // ticks in the current phase
    int32_t flight_ticks = 1;
    int32_t return_ticks = 20;
    bool landed = false;
    Animation head;
    float height_factor = 1.0f;
    std::vector<HammerBounce> bounces;
    int32_t bounce_interval = 1;
    size_t bounce_index = 0;  // bounces already started
    Point<int16_t> bounce_origin;
    bool confirmed = false;  // the server's throw has been applied to it
};

// A chained head swung out, across and back in front of its owner.
struct ZoneSweep {
    int32_t owner = 0;
    int32_t skill = 0;
    Point<int16_t> origin;
    int16_t direction = 1;  // +1 right, -1 left
    int16_t reach = 0;
    int32_t out = 100;  // milliseconds of each phase, at least 100
    int32_t across = 100;
    int32_t back = 100;
    int32_t counter = 0;
    int32_t phase = 0;
    int32_t dust_countdown = 0;
    Animation head;
};

// A shock wave running along the ground from a slam.
struct ZoneWave {
    Point<int16_t> point;
    int16_t direction = 1;
    int16_t end_x = 0;
    double x = 0.0;
    double speed = 0.0;  // pixels per tick
    Animation animation;
    float scale = 1.0f;
};

}  // namespace pq
