/*
 * Owns map objects by oid and keeps a parallel index of ids per draw layer. Adding, removing and
 * stepping an object change both together, because draw walks the layer sets and looks each id up
 * in the map. An object leaves during a step by returning REMOVE from its own update.
 */
#include "gameplay/mapobjects/map_objects.h"

#include "app/core/constants.h"

#include <algorithm>
#include <cmath>

namespace pq {

size_t MapObjects::layer_index(int8_t layer) {
    return static_cast<size_t>(std::clamp<int8_t>(layer, 0, MapObject::LAYERS - 1));
}

void MapObjects::add(std::unique_ptr<MapObject> object) {
    if (!object) {
        return;
    }
    // The oid and layer are read before the pointer is moved, after which object is empty.
    const int32_t oid = object->get_oid();
    const size_t layer = layer_index(object->get_layer());
    auto it = objects_.find(oid);
    if (it != objects_.end()) {
        // The replacement may report another layer, so the old entry must go first.
        forget_layer(oid);
        it->second = std::move(object);
    } else {
        objects_.emplace(oid, std::move(object));
    }
    layers_[layer].insert(oid);
}

void MapObjects::remove(int32_t oid) {
    auto it = objects_.find(oid);
    if (it == objects_.end()) {
        return;
    }
    forget_layer(oid);
    objects_.erase(it);
}

void MapObjects::forget_layer(int32_t oid) {
    // The id's layer is not stored anywhere else, so every set is tried.
    for (auto& set : layers_) {
        set.erase(oid);
    }
}

void MapObjects::clear() {
    objects_.clear();
    for (auto& set : layers_) {
        set.clear();
    }
}

MapObject* MapObjects::get(int32_t oid) const {
    auto it = objects_.find(oid);
    return it == objects_.end() ? nullptr : it->second.get();
}

// An object's update must not add to or remove from this container: that could invalidate the
// iterator held here.
void MapObjects::update(const Physics& physics) {
    for (auto it = objects_.begin(); it != objects_.end();) {
        // add() never stores a null object.
        const int32_t oid = it->first;
        const int8_t new_layer = it->second->update(physics);
        if (new_layer == MapObject::REMOVE) {
            forget_layer(oid);
            it = objects_.erase(it);
            continue;
        }
        // One look-up when the layer stays; a changed layer leaves whichever
        // set held the id, so no id is ever drawn twice.
        std::unordered_set<int32_t>& target = layers_[layer_index(new_layer)];
        if (!target.count(oid)) {
            forget_layer(oid);
            target.insert(oid);
        }
        ++it;
    }
}

void MapObjects::draw(int8_t layer, double view_x, double view_y, float alpha) const {
    if (layer < 0 || layer >= MapObject::LAYERS) {
        return;
    }
    const Constants& constants = Constants::get();
    const int32_t view_width = constants.get_uiwidth();
    const int32_t view_height = constants.get_uiheight();
    // The set is unordered, so objects of one layer overlap in no defined order.
    for (int32_t oid : layers_[static_cast<size_t>(layer)]) {
        const MapObject* object = get(oid);
        if (object == nullptr || !object->is_active()) {
            continue;
        }
        const Point<int16_t> position = object->get_position();
        const double sx = position.x() + view_x;
        const double sy = position.y() + view_y;
        // With a view 800 wide, an object at screen x 1120 is still drawn and one at 1121 is
        // skipped.
        if (sx < -DRAW_MARGIN || sx > view_width + DRAW_MARGIN || sy < -DRAW_MARGIN ||
            sy > view_height + DRAW_MARGIN) {
            continue;
        }
        object->draw(view_x, view_y, alpha);
    }
}

}  // namespace pq
