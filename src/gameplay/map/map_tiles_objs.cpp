#include "gameplay/map/map_tiles_objs.h"

#include "data/nx/nx_files.h"
#include "data/nx/nx_format.h"
#include "render/graphics_gl.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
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

    // The key's words mixed one by one: cheaper than hashing its bytes as
    // text, which showed in the load of a map with thousands of records.
    struct Hash {
        size_t operator()(const ScenerySpriteKey& key) const {
            uint64_t hash = reinterpret_cast<uintptr_t>(key.below_);
            for (size_t at = 0; at < key.bytes_.size(); at += sizeof(uint64_t)) {
                uint64_t word = 0;
                std::memcpy(&word, key.bytes_.data() + at, sizeof(word));
                hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
                hash ^= hash >> 29;
            }
            return static_cast<size_t>(hash);
        }
    };

private:
    const NxNodeRecord* below_ = nullptr;
    std::array<uint8_t, VALUES * VALUE_BYTES> bytes_{};
};

// The pictures of one map load. A picture that many tiles or objects show is
// looked up, built and placed in the atlas once; every further use copies the
// built value, which reads no node, decodes nothing and, for a tile, allocates
// nothing. A record whose values were seen before finds its built picture in
// one lookup.
class SceneryArt {
public:
    struct TileArt {
        Texture texture;
        uint8_t z = 0;
    };

    // The picture a tile record names below the layer's tile set.
    const TileArt& tile(const Tile::Record& record, NxNode tile_set) {
        forget_after_atlas_reset();
        const TileArt*& art = tiles_by_values_[ScenerySpriteKey(tile_set, {record.u, record.no, {}, {}})];
        if (art == nullptr) {
            art = &tile_art(Tile::sprite(record, tile_set));
        } else {
            // As when each tile built its own texture: a bitmap still placed
            // costs one lookup here.
            GraphicsGL::get().add_bitmap(art->texture.get_bitmap());
        }
        placed_ = GraphicsGL::get().placed_count();
        return *art;
    }

    // The object picture or animation a record names below Map.nx "Obj".
    const Animation& object(const Obj::Record& record, NxNode obj_root) {
        forget_after_atlas_reset();
        const Animation*& animation =
            objects_by_values_[ScenerySpriteKey(obj_root, {record.set, record.l0, record.l1, record.l2})];
        if (animation == nullptr) {
            const NxNode sprite = Obj::sprite(record, obj_root, set_name_);
            auto [it, added] = objects_.try_emplace(sprite.record());
            if (added) {
                it->second = Animation(sprite);
            }
            animation = &it->second;
        }
        placed_ = GraphicsGL::get().placed_count();
        return *animation;
    }

private:
    // Records that store other values may name the same picture.
    TileArt& tile_art(NxNode sprite) {
        auto [it, added] = tiles_.try_emplace(sprite.record());
        TileArt& art = it->second;
        if (added) {
            art.texture = Texture(sprite);
            art.z = Tile::sort_key(sprite);
        } else {
            GraphicsGL::get().add_bitmap(art.texture.get_bitmap());
        }
        return art;
    }

    // An atlas that filled up and started over during the load no longer
    // holds the pictures placed before; they are built and placed again at
    // their next use, as when every tile and object built its own.
    void forget_after_atlas_reset() {
        if (GraphicsGL::get().placed_count() < placed_) {
            tiles_by_values_.clear();
            objects_by_values_.clear();
            tiles_.clear();
            objects_.clear();
        }
    }

    std::unordered_map<ScenerySpriteKey, const TileArt*, ScenerySpriteKey::Hash> tiles_by_values_;
    std::unordered_map<ScenerySpriteKey, const Animation*, ScenerySpriteKey::Hash> objects_by_values_;
    std::string set_name_;
    std::unordered_map<const NxNodeRecord*, TileArt> tiles_;
    std::unordered_map<const NxNodeRecord*, Animation> objects_;
    size_t placed_ = 0;
};

// Ascending z; equal keys keep their node order. The keys are bytes, so a
// counting sort moves each item once.
template <typename Item>
void sort_by_z(std::vector<std::pair<uint8_t, Item>>& items) {
    if (std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; })) {
        return;
    }
    std::array<uint32_t, 256> next{};
    for (const auto& item : items) {
        ++next[item.first];
    }
    uint32_t start = 0;
    for (uint32_t& slot : next) {
        const uint32_t count = slot;
        slot = start;
        start += count;
    }
    std::vector<uint32_t> order(items.size());
    for (uint32_t i = 0; i < items.size(); ++i) {
        order[next[items[i].first]++] = i;
    }
    std::vector<std::pair<uint8_t, Item>> sorted;
    sorted.reserve(items.size());
    for (const uint32_t i : order) {
        sorted.push_back(std::move(items[i]));
    }
    items = std::move(sorted);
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
                const SceneryArt::TileArt& picture = art.tile(record, tile_set);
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
                Obj built(art.object(record, obj_root), record);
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
