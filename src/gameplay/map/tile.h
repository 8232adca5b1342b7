#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstdint>
#include <string>

namespace pq {

// One still picture of a map layer, from the layer's tile set.
class Tile {
public:
    Tile(NxNode src, const std::string& tileset);

    void draw(Point<int16_t> view) const;

    uint8_t z() const { return z_; }
    Point<int16_t> position() const { return position_; }
    const Texture& texture() const { return texture_; }

private:
    Texture texture_;
    Point<int16_t> position_;
    uint8_t z_ = 0;
};

}  // namespace pq
