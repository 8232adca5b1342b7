/*
 * Passes on shifted parameters; params_ itself stays relative to the parent.
 */
#include "render/sprite.h"

namespace pq {

void Sprite::draw(Point<int16_t> parent, float alpha) const {
    animation_.draw(params_ + parent, alpha);
}

}  // namespace pq
