#pragma once

#include "gameplay/mapobjects/drop.h"
#include "render/texture.h"

namespace pq {

// An item on the map, shown by its raw icon (held by the item cache).
class ItemDrop : public Drop {
public:
    ItemDrop(int32_t oid, int32_t owner, Point<int16_t> start, Point<int16_t> dest, int8_t pickup_type, int8_t mode,
             bool player_drop, int32_t item_id, const Texture& icon)
        : Drop(oid, owner, start, dest, pickup_type, mode, player_drop), icon_(icon), item_id_(item_id) {}

    int32_t get_item_id() const override { return item_id_; }
    void draw_at(Point<int16_t> position, float angle, float alpha) const override;

private:
    const Texture& icon_;
    int32_t item_id_;
};

}  // namespace pq
