#include "gameplay/map/tile.h"

#include "data/nx/nx_files.h"

namespace pq {

Tile::Tile(NxNode src, const std::string& tileset) {
    const NxNode sprite = nx_map["Tile"][tileset][src["u"]][src["no"]];
    texture_ = Texture(sprite);
    position_ = Point<int16_t>(src["x"].to_int16(), src["y"].to_int16());
    // The sort key belongs to the picture, not to the map's placement of it.
    z_ = sprite["z"].to_uint8();
    if (z_ == 0) {
        z_ = sprite["zM"].to_uint8();
    }
}

void Tile::draw(Point<int16_t> view) const {
    const Point<int16_t> at = view + position_;
    texture_.draw(DrawParams(at, at, Point<int16_t>(), 1.0f, 1.0f, 1.0f, 0.0f));
}

}  // namespace pq
