#pragma once

#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"

#include <cstdint>

namespace pq {

// The mists of the current map. A removed mist is only hidden; a later
// record with its oid shows it again unchanged.
class MapMists {
public:
    void send_spawn(MistSpawn&& spawn) { spawns_.push(std::move(spawn)); }
    // Hides the mist; nothing when it is not present.
    void remove_mist(int32_t oid);
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        mists_.draw(layer, view_x, view_y, alpha);
    }
    void clear();

    const MapObjects& get_mists() const { return mists_; }

private:
    MapObjects mists_;
    SpawnQueue<MistSpawn> spawns_;
};

}  // namespace pq
