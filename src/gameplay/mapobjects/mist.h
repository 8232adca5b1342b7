#pragma once

#include "data/nx/nx_node.h"
#include "gameplay/mapobjects/map_object.h"
#include "render/animation.h"

#include <array>
#include <cstdint>

namespace pq {

// The area a skill leaves behind, shown by copies of the skill's art spread
// over it. Its position is the lt corner, which the container's cull uses.
class Mist : public MapObject {
public:
    Mist(int32_t oid, int32_t owner, Point<int16_t> lt, Point<int16_t> rb, int32_t skill, int8_t level, int8_t kind);

    void draw(double view_x, double view_y, float alpha) const override;
    // Advances the art when visible; always the top layer.
    int8_t update(const Physics& physics) override;
    int8_t get_layer() const override { return LAYERS - 1; }

    // The skill's "tile/0" when "tile/0/0" is a bitmap, else its "effect"
    // when "effect/0" is one; empty when the skill has neither (or its id
    // is not above 0).
    static NxNode find_art(int32_t skill);

    // Where the copies stand, in map coordinates: up to four points, fewer
    // for a narrow area. Corners may come in either order.
    struct Copies {
        std::array<Point<int16_t>, 4> points;
        int32_t count = 0;
    };
    static Copies copy_points(Point<int16_t> lt, Point<int16_t> rb);

    bool is_visible() const { return visible_; }
    int32_t get_owner() const { return owner_; }
    Point<int16_t> get_lt() const { return lt_; }
    Point<int16_t> get_rb() const { return rb_; }
    int32_t get_skill() const { return skill_; }
    int8_t get_level() const { return level_; }
    int8_t get_kind() const { return kind_; }

private:
    int32_t owner_;
    Point<int16_t> lt_;
    Point<int16_t> rb_;
    int32_t skill_;
    int8_t level_;
    int8_t kind_;
    Animation animation_;
    bool visible_ = false;
};

}  // namespace pq
