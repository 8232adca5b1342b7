/*
 * Draws the item's still icon, faded and turned with the drop.
 */
#include "gameplay/mapobjects/item_drop.h"

namespace pq {

void ItemDrop::draw_at(Point<int16_t> position, float angle, float alpha) const {
    icon_.draw(DrawParams(position, position, {}, 1.0f, 1.0f, opacity_at(alpha), angle));
}

}  // namespace pq
