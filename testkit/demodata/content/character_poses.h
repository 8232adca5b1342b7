#pragma once

// The skeleton of the demo body, frame by frame, shared by the body art and
// the equipment drawn to fit it.

#include <cmath>
#include <vector>

#include "demodata/art/canvas.h"

namespace pq::demo {

// One frame's skeleton in look coordinates (the feet at (0, 0), y up is
// negative, facing left).
struct Pose {
    Vec2 hip;
    Vec2 neck;
    Vec2 front_foot;
    Vec2 back_foot;
    Vec2 front_hand;
    Vec2 back_hand;
    int delay = 0;
};

struct StanceArt {
    const char* name;
    std::vector<Pose> frames;
    bool from_behind = false;
};

// Every stance of the demo body in the order of demo_look_stances.
std::vector<StanceArt> demo_body_stances();

// Body part pictures are demo_body_width x demo_body_height with the look's
// position (the feet) at demo_body_feet.
inline constexpr int demo_body_width = 80;
inline constexpr int demo_body_height = 80;
inline constexpr Vec2 demo_body_feet{40, 72};

// The navel the body's "navel" map point names.
inline Vec2 navel_of(const Pose& p) {
    return {std::round(p.hip.x + (p.neck.x - p.hip.x) * 0.4f), std::round(p.hip.y + (p.neck.y - p.hip.y) * 0.4f)};
}

// Where the arms hang from.
inline Vec2 shoulder_of(const Pose& p) {
    return {p.neck.x + 1, p.neck.y + 3};
}

// A body lying on the ground (prone, dead): its spine runs more across than up.
inline bool lying(const Pose& p) {
    return std::fabs(p.neck.x - p.hip.x) > std::fabs(p.neck.y - p.hip.y);
}

}  // namespace pq::demo
