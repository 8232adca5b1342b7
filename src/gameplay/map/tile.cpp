#include "gameplay/map/tile.h"

namespace pq {

NxNode Tile::sprite(NxNode src, NxNode tile_set) {
    static const NxChildNames names{"u", "no"};
    const auto path = src.find_children(names);
    return tile_set[path[0]][path[1]];
}

uint8_t Tile::sort_key(NxNode sprite) {
    // The sort key belongs to the picture, not to the map's placement of it.
    const uint8_t z = sprite["z"].to_uint8();
    return z != 0 ? z : sprite["zM"].to_uint8();
}

Tile::Tile(const Texture& texture, NxNode src, uint8_t z) : texture_(texture), z_(z) {
    static const NxChildNames names{"x", "y"};
    const auto values = src.find_children(names);
    position_ = Point<int16_t>(values[0].to_int16(), values[1].to_int16());
}

void Tile::draw(Point<int16_t> view) const {
    const Point<int16_t> at = view + position_;
    texture_.draw(DrawParams(at, at, Point<int16_t>(), 1.0f, 1.0f, 1.0f, 0.0f));
}

}  // namespace pq
