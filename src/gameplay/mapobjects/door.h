#pragma once

#include "gameplay/mapobjects/map_object.h"
#include "render/animation.h"

#include <cstdint>

namespace pq {

// A character's door or the town portal that belongs to it: art on the top
// layer; what it does in the game is the server's.
class Door : public MapObject {
public:
    // The door art, Map.nx MapHelper.img/portal/game/portal; an empty frame
    // when the node is missing.
    Door(int32_t oid, int32_t owner, Point<int16_t> position, bool town);

    void draw(double view_x, double view_y, float alpha) const override;
    // Advances the art; always the top layer.
    int8_t update(const Physics& physics) override;
    int8_t get_layer() const override { return LAYERS - 1; }

    int32_t get_owner() const { return owner_; }
    bool is_town() const { return town_; }

private:
    int32_t owner_;
    bool town_;
    Animation animation_;
};

}  // namespace pq
