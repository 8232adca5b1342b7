#pragma once

#include "app/core/point.h"
#include "character/look/char_look.h"
#include "render/animation.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace pq {

// A sum or difference of positions, computed wide and kept on the map's
// 16-bit grid.
inline int16_t skill_clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// One effect played once at a fixed place, after an optional delay.
struct SkillEffect {
    Point<int16_t> position;
    int32_t ticks_left = 0;
    bool flipped = false;
    Animation animation;
    int32_t delay_ticks = 0;
    // The art's node name (a literal), so the effect can be told apart.
    std::string_view name;
};

// An object of a custom skill placed on the map: a sentry, a doll, or a
// twin that copies its owner's look.
struct SkillObject {
    enum Pose : int8_t { STAND = 0, WALK = 1, JUMP = 2, BLINK = 3 };

    int32_t id = 0;
    int32_t owner = 0;
    int32_t skill = 0;
    int8_t kind = 0;
    Point<int16_t> position;
    Point<int16_t> previous_position;
    int32_t hp = 0;
    int32_t max_hp = 1;
    int32_t ticks_left = 0;
    int32_t glide_left = 0;
    int32_t glide_total = 1;
    bool facing_right = false;
    Animation body;
    Animation shot;
    bool shot_playing = false;
    CharLook look;
    bool look_ready = false;
    int32_t pose_delay = 0;
    int8_t pose = STAND;
    int32_t hurt_ticks = 0;

    bool is_sentry() const { return kind == 1 || kind == 3; }
    bool is_doll() const { return kind == 4; }
    bool is_twin() const { return !is_sentry() && !is_doll(); }

    // Along the current glide from the previous position; the position
    // itself when no glide runs.
    Point<int16_t> drawn_position() const;
    // The width of the health bar's fill, 0 to 40 px.
    int16_t bar_fill() const;
    // The pose's stance and the facing, once the look is ready and no
    // action delays the pose.
    void apply_pose();
    // The pose's stance and the facing, unconditionally.
    void show_pose();
};

}  // namespace pq
