#pragma once

#include "gameplay/mapobjects/drop.h"
#include "render/animation.h"

namespace pq {

// Gold on the map, shown by the drop container's animation for its amount,
// so all gold of one kind turns in step.
class GoldDrop : public Drop {
public:
    GoldDrop(int32_t oid, int32_t owner, Point<int16_t> start, Point<int16_t> dest, int8_t pickup_type, int8_t mode,
             bool player_drop, int32_t amount, const Animation& animation)
        : Drop(oid, owner, start, dest, pickup_type, mode, player_drop), animation_(animation), amount_(amount) {}

    int32_t get_gold() const override { return amount_; }
    void draw_at(Point<int16_t> position, float angle, float alpha) const override;
    const Animation& get_animation() const { return animation_; }

private:
    const Animation& animation_;
    int32_t amount_;
};

}  // namespace pq
