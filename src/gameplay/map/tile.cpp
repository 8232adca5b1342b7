/*
 * Turns a tile record into a picture, a sort key and a placed tile. The caller looks up the sprite
 * and its key first, then passes the key to the constructor, which does not read it itself.
 */
#include "gameplay/map/tile.h"

namespace pq {

Tile::Record::Record(NxNode src) {
    static const NxChildNames names{"u", "no", "x", "y"};
    // The indexes below follow the order of names; change both together.
    const auto values = src.find_children(names);
    u = values[0];
    no = values[1];
    x = values[2];
    y = values[3];
}

NxNode Tile::sprite(const Record& record, NxNode tile_set) {
    return tile_set[record.u][record.no];
}

uint8_t Tile::sort_key(NxNode sprite) {
    // The sort key belongs to the picture, not to the map's placement of it.
    const uint8_t z = sprite["z"].to_uint8();
    return z != 0 ? z : sprite["zM"].to_uint8();
}

Tile::Tile(const Texture& texture, const Record& record, uint8_t z)
    : texture_(texture), position_(record.x.to_int16(), record.y.to_int16()), z_(z) {}

void Tile::draw(Point<int16_t> view) const {
    // view is added, so it is the offset from map to screen, not the camera's map position.
    const Point<int16_t> at = view + position_;
    texture_.draw(DrawParams(at, at, Point<int16_t>(), 1.0f, 1.0f, 1.0f, 0.0f));
}

}  // namespace pq
