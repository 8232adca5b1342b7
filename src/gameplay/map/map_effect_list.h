#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/animation.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pq {

// One short-lived effect placed in the world.
struct MapEffect {
    Animation animation;
    Point<int16_t> position;
    int8_t z = 0;
    bool flipped = false;
    // Milliseconds before it starts; 0 while running.
    int16_t delay = 0;
};

// Short-lived effect animations in the world (hooks, leaps, thrown objects,
// loot hits), each removed when its animation ends.
class MapEffectList {
public:
    // Nothing is added for a missing node; a delay of 0 or less starts at once.
    // True when an effect was added.
    bool add(NxNode animation, Point<int16_t> position, int8_t z, bool flipped, int16_t delay);
    // The looting skill's hit mark on a drop, at most one per drop every 2 seconds.
    void add_skill_loot_hit(Point<int16_t> position, int32_t oid, int16_t delay);
    void update();
    // The running effects of that layer.
    void draw(int32_t layer, double view_x, double view_y, float alpha) const;
    void clear();

    const std::vector<MapEffect>& effects() const { return effects_; }
    // Steps left before another loot hit may show on that drop (0 when none).
    int16_t cooldown(int32_t oid) const;

private:
    std::vector<MapEffect> effects_;
    std::unordered_map<int32_t, int16_t> cooldowns_;
};

}  // namespace pq
