#pragma once

#include "app/core/point.h"
#include "render/animation.h"
#include "render/draw_params.h"
#include "render/sprite.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace pq {

// The short-lived effects playing on one object (level-up bursts, item-use
// effects, skill and hit effects). Each effect has a depth: a negative one is
// drawn below the owner, the others above it, in ascending depth and then in
// the order of adding. An effect is removed on the step on which its
// animation ends. How many effects one layer holds at once is bounded by the
// EffectsQuality setting.
class EffectLayer {
public:
    struct Effect {
        Sprite sprite;
        float speed = 1.0f;
    };

    void add(const Animation& animation) { add(animation, DrawParams(), 0, 1.0f); }
    void add(const Animation& animation, const DrawParams& params) { add(animation, params, 0, 1.0f); }
    void add(const Animation& animation, const DrawParams& params, int8_t z) { add(animation, params, z, 1.0f); }
    // Plays a copy of the animation from where it stands, at speed (1 = real
    // time). Dropped silently while the layer is full.
    void add(const Animation& animation, const DrawParams& params, int8_t z, float speed);

    // Every effect with a negative depth, at the owner's position.
    void draw_below(Point<int16_t> position, float alpha) const;
    // Every effect with a depth of 0 or more.
    void draw_above(Point<int16_t> position, float alpha) const;
    // One fixed step of every effect; removes the finished ones.
    void update();

    // The number of effects playing.
    std::size_t size() const;
    // The effects playing, by depth.
    const std::map<int8_t, std::vector<Effect>>& entries() const { return effects_; }
    // How many effects a layer accepts at once with the current setting:
    // EffectsQuality x 48 / 100 + 2.
    static std::size_t limit();
    // Milliseconds one update advances an effect of that speed: speed x 8,
    // truncated, at least 1 (so every effect ends) and at most 65535.
    static uint16_t timestep(float speed);

private:
    std::map<int8_t, std::vector<Effect>> effects_;
};

}  // namespace pq
