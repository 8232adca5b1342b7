#pragma once

#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"

#include <cstdint>

namespace pq {

// The doors and the town portal of the current map. A removed door is only
// hidden; a later record with its oid shows it again where it first stood.
class MapDoors {
public:
    // The oid of the town portal.
    static constexpr int32_t TOWN_PORTAL = -777;

    void send_spawn(DoorSpawn&& spawn) { spawns_.push(std::move(spawn)); }
    // Hides the door; nothing when it is not present.
    void remove_door(int32_t oid);
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        doors_.draw(layer, view_x, view_y, alpha);
    }
    void clear();

    const MapObjects& get_doors() const { return doors_; }

private:
    MapObjects doors_;
    SpawnQueue<DoorSpawn> spawns_;
};

}  // namespace pq
