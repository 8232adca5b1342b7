#include "gameplay/map/map_tiles_objs.h"

#include <string>

namespace pq {

MapTilesObjs::MapTilesObjs(NxNode map) {
    for (int32_t i = 0; i < LAYERS; ++i) {
        const NxNode source = map[i];
        TilesObjs& layer = layers_[static_cast<size_t>(i)];
        const std::string tileset = source["info"]["tS"] + ".img";
        // multimap::emplace places an entry after the others of equal z.
        for (const NxNode tile : source["tile"]) {
            Tile built(tile, tileset);
            layer.tiles.emplace(built.z(), std::move(built));
        }
        for (const NxNode obj : source["obj"]) {
            Obj built(obj);
            layer.objs.emplace(built.z(), std::move(built));
        }
    }
}

const TilesObjs& MapTilesObjs::layer(int32_t index) const {
    static const TilesObjs none;
    if (index < 0 || index >= LAYERS) {
        return none;
    }
    return layers_[static_cast<size_t>(index)];
}

void MapTilesObjs::draw(int32_t index, Point<int16_t> view, float alpha) const {
    const TilesObjs& layer = this->layer(index);
    for (const auto& [z, obj] : layer.objs) {
        obj.draw(view, alpha);
    }
    for (const auto& [z, tile] : layer.tiles) {
        tile.draw(view);
    }
}

void MapTilesObjs::update() {
    for (TilesObjs& layer : layers_) {
        for (auto& [z, obj] : layer.objs) {
            obj.update();
        }
    }
}

}  // namespace pq
