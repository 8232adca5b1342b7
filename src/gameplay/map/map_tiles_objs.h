#pragma once

#include "app/core/point.h"
#include "data/nx/nx_node.h"
#include "gameplay/map/obj.h"
#include "gameplay/map/tile.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace pq {

// The tiles and objects of one layer, each with its sort key and sorted by
// it; equal keys keep the order of the map's nodes.
struct TilesObjs {
    std::vector<std::pair<uint8_t, Tile>> tiles;
    std::vector<std::pair<uint8_t, Obj>> objs;
};

// The still scenery of the current map in its eight layers.
class MapTilesObjs {
public:
    static constexpr int32_t LAYERS = 8;

    MapTilesObjs() = default;
    // From the map's image node: layer i from its child "i".
    explicit MapTilesObjs(NxNode map);

    // One layer: every object, then every tile on top of them. A layer
    // outside 0..7 draws nothing.
    void draw(int32_t layer, Point<int16_t> view, float alpha) const;
    // One step of every object's animation.
    void update();

    // Empty for a layer outside 0..7.
    const TilesObjs& layer(int32_t index) const;

private:
    std::array<TilesObjs, LAYERS> layers_;
};

}  // namespace pq
