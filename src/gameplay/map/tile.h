#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "render/texture.h"

#include <cstdint>

namespace pq {

// One still picture of a map layer, from the layer's tile set.
class Tile {
public:
    // The properties of a tile record, read in one walk of its children.
    struct Record {
        explicit Record(NxNode src);
        NxNode u;
        NxNode no;
        NxNode x;
        NxNode y;
    };

    // The picture a tile record names: its "u", then its "no", below the
    // layer's tile set node.
    static NxNode sprite(const Record& record, NxNode tile_set);
    // The sort key of a tile picture: its own "z", or "zM" when that is 0.
    static uint8_t sort_key(NxNode sprite);

    // Position from the record's "x" and "y".
    Tile(const Texture& texture, const Record& record, uint8_t z);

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
