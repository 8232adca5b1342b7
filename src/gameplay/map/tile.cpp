#include "gameplay/map/tile.h"

namespace pq {

NxNode Tile::sprite(NxNode src, NxNode tile_set) {
    return tile_set[src["u"]][src["no"]];
}

uint8_t Tile::sort_key(NxNode sprite) {
    // The sort key belongs to the picture, not to the map's placement of it.
    const uint8_t z = sprite["z"].to_uint8();
    return z != 0 ? z : sprite["zM"].to_uint8();
}

Tile::Tile(const Texture& texture, NxNode src, uint8_t z)
    : texture_(texture), position_(src["x"].to_int16(), src["y"].to_int16()), z_(z) {}

void Tile::draw(Point<int16_t> view) const {
    const Point<int16_t> at = view + position_;
    texture_.draw(DrawParams(at, at, Point<int16_t>(), 1.0f, 1.0f, 1.0f, 0.0f));
}

}  // namespace pq
