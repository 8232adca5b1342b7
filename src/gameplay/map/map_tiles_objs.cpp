#include "gameplay/map/map_tiles_objs.h"

#include "data/nx/nx_files.h"
#include "data/nx/nx_format.h"
#include "render/graphics_gl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pq {

namespace {

// The values that name a tile's or an object's picture below one node, by
// their stored form (type and eight value bytes; a missing value is all
// zeros): records that store the same values name the same picture, so its
// path is followed once per load. Equal strings stored apart only miss the
// shortcut.
class ScenerySpriteKey {
public:
    static constexpr size_t VALUES = 4;
    static constexpr size_t VALUE_BYTES = 10;

    ScenerySpriteKey(NxNode below, std::array<NxNode, VALUES> values) : below_(below.record()) {
        for (size_t i = 0; i < VALUES; ++i) {
            if (const NxNodeRecord* record = values[i].record()) {
                std::memcpy(bytes_.data() + i * VALUE_BYTES, record->bytes + 10, VALUE_BYTES);
            }
        }
    }

    bool operator==(const ScenerySpriteKey& other) const = default;

    struct Hash {
        size_t operator()(const ScenerySpriteKey& key) const {
            const std::string_view bytes(reinterpret_cast<const char*>(key.bytes_.data()), key.bytes_.size());
            return std::hash<std::string_view>()(bytes) ^ std::hash<const NxNodeRecord*>()(key.below_);
        }
    };

private:
    const NxNodeRecord* below_ = nullptr;
    std::array<uint8_t, VALUES * VALUE_BYTES> bytes_{};
};

// The pictures of one map load. A picture that many tiles or objects show is
// looked up, built and placed in the atlas once; every further use copies the
// built value, which reads no node, decodes nothing and, for a tile, allocates
// nothing.
class SceneryArt {
public:
    struct TileArt {
        Texture texture;
        uint8_t z = 0;
    };

    const TileArt& tile(NxNode sprite) {
        forget_after_atlas_reset();
        auto [it, added] = tiles_.try_emplace(sprite.record());
        TileArt& art = it->second;
        if (added) {
            art.texture = Texture(sprite);
            art.z = Tile::sort_key(sprite);
        } else {
            // As when each tile built its own texture: a bitmap still placed
            // costs one lookup here.
            GraphicsGL::get().add_bitmap(art.texture.get_bitmap());
        }
        placed_ = GraphicsGL::get().placed_count();
        return art;
    }

    // The tile picture a record names below the layer's tile set.
    NxNode tile_sprite(const Tile::Record& record, NxNode tile_set) {
        auto [it, added] = sprites_.try_emplace(ScenerySpriteKey(tile_set, {record.u, record.no, {}, {}}));
        if (added) {
            it->second = Tile::sprite(record, tile_set);
        }
        return it->second;
    }

    // The object picture or animation a record names below Map.nx "Obj".
    NxNode object_sprite(const Obj::Record& record, NxNode obj_root) {
        auto [it, added] =
            sprites_.try_emplace(ScenerySpriteKey(obj_root, {record.set, record.l0, record.l1, record.l2}));
        if (added) {
            it->second = Obj::sprite(record, obj_root, set_name_);
        }
        return it->second;
    }

    const Animation& object(NxNode sprite) {
        forget_after_atlas_reset();
        auto [it, added] = objects_.try_emplace(sprite.record());
        if (added) {
            it->second = Animation(sprite);
        }
        placed_ = GraphicsGL::get().placed_count();
        return it->second;
    }

private:
    // An atlas that filled up and started over during the load no longer
    // holds the pictures placed before; they are built and placed again at
    // their next use, as when every tile and object built its own.
    void forget_after_atlas_reset() {
        if (GraphicsGL::get().placed_count() < placed_) {
            tiles_.clear();
            objects_.clear();
        }
    }

    std::unordered_map<ScenerySpriteKey, NxNode, ScenerySpriteKey::Hash> sprites_;
    std::string set_name_;
    std::unordered_map<const NxNodeRecord*, TileArt> tiles_;
    std::unordered_map<const NxNodeRecord*, Animation> objects_;
    size_t placed_ = 0;
};

// Ascending z; equal keys keep their node order.
template <typename Item>
void sort_by_z(std::vector<std::pair<uint8_t, Item>>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

MapTilesObjs::MapTilesObjs(NxNode map) {
    SceneryArt art;
    // Looked up at their first use, so that a map without tiles or objects
    // asks for nothing.
    NxNode tile_root;
    NxNode obj_root;
    for (int32_t i = 0; i < LAYERS; ++i) {
        const NxNode source = map[i];
        TilesObjs& layer = layers_[static_cast<size_t>(i)];

        const std::string tile_set_name = source["info"]["tS"] + ".img";
        const NxNode tiles = source["tile"];
        if (tiles.size() > 0) {
            if (!tile_root) {
                tile_root = nx_map["Tile"];
            }
            const NxNode tile_set = tile_root[tile_set_name];
            layer.tiles.reserve(tiles.size());
            for (const NxNode tile : tiles) {
                const Tile::Record record(tile);
                const SceneryArt::TileArt& picture = art.tile(art.tile_sprite(record, tile_set));
                layer.tiles.emplace_back(picture.z, Tile(picture.texture, record, picture.z));
            }
            sort_by_z(layer.tiles);
        }

        const NxNode objs = source["obj"];
        if (objs.size() > 0) {
            if (!obj_root) {
                obj_root = nx_map["Obj"];
            }
            layer.objs.reserve(objs.size());
            for (const NxNode obj : objs) {
                const Obj::Record record(obj);
                Obj built(art.object(art.object_sprite(record, obj_root)), record);
                layer.objs.emplace_back(built.z(), std::move(built));
            }
            sort_by_z(layer.objs);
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
