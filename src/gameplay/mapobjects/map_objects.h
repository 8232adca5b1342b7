#pragma once

#include "gameplay/mapobjects/map_object.h"
#include "gameplay/physics/physics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace pq {

// The container under every map-object container: objects by object id, and
// for each of the eight map layers the ids of the objects drawn in it. Every
// id stands in exactly one layer set, the layer its object last reported.
class MapObjects {
public:
    using Objects = std::unordered_map<int32_t, std::unique_ptr<MapObject>>;

    // An off-screen object is still drawn while it is this close to the view.
    static constexpr int32_t DRAW_MARGIN = 320;

    MapObjects() = default;
    MapObjects(const MapObjects&) = delete;
    MapObjects& operator=(const MapObjects&) = delete;

    // Enters the object under its oid in the layer it reports; an object
    // already held under that oid is destroyed. A null object is ignored.
    void add(std::unique_ptr<MapObject> object);
    // Destroys the object with that oid; nothing when there is none.
    void remove(int32_t oid);
    // Destroys every object.
    void clear();

    // Null when no object has that oid (an inactive object is returned too).
    MapObject* get(int32_t oid) const;
    MapObject* find(int32_t oid) const { return get(oid); }
    bool contains(int32_t oid) const { return objects_.count(oid) != 0; }
    size_t size() const { return objects_.size(); }

    // The ids drawn in a layer (0..7; others give layer 0's or 7's).
    const std::unordered_set<int32_t>& layer_ids(int8_t layer) const { return layers_[layer_index(layer)]; }

    Objects::const_iterator begin() const { return objects_.begin(); }
    Objects::const_iterator end() const { return objects_.end(); }

    // One step of every object, inactive ones included: REMOVE destroys the
    // object, another layer moves its id to that layer's set.
    void update(const Physics& physics);
    // The active objects of one layer whose position on the screen lies
    // within DRAW_MARGIN of the logical view (bounds included).
    void draw(int8_t layer, double view_x, double view_y, float alpha) const;

private:
    // A layer outside 0..7 is a subclass fault; it is drawn in the nearest
    // valid layer rather than indexing past the sets.
    static size_t layer_index(int8_t layer);
    // Takes the id out of every layer set.
    void forget_layer(int32_t oid);

    Objects objects_;
    std::array<std::unordered_set<int32_t>, MapObject::LAYERS> layers_;
};

}  // namespace pq
