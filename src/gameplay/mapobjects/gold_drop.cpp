/*
 * Draws gold from a shared animation, faded and turned per drop.
 */
#include "gameplay/mapobjects/gold_drop.h"

namespace pq {

void GoldDrop::draw_at(Point<int16_t> position, float angle, float alpha) const {
    animation_.draw(DrawParams(position, position, {}, 1.0f, 1.0f, opacity_at(alpha), angle), alpha);
}

}  // namespace pq
