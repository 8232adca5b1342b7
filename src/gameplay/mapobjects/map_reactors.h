#pragma once

#include "app/core/point.h"
#include "gameplay/mapobjects/map_objects.h"
#include "gameplay/mapobjects/spawn_queue.h"
#include "gameplay/mapobjects/spawn_records.h"

#include <cstdint>

namespace pq {

// The reactors of the current map. A removed reactor plays its break and
// hides; a later record with its oid shows it again as it was.
class MapReactors {
public:
    void send_spawn(ReactorSpawn&& spawn) { spawns_.push(std::move(spawn)); }
    // The server moved the reactor to a state; nothing when it is absent.
    void trigger(int32_t oid, int8_t state);
    // The server removed the reactor; the state and position it sends are
    // not needed.
    void remove(int32_t oid, int8_t state, Point<int16_t> position);
    void update(const Physics& physics);
    void draw(int8_t layer, double view_x, double view_y, float alpha) const {
        reactors_.draw(layer, view_x, view_y, alpha);
    }
    void clear();

    const MapObjects& get_reactors() const { return reactors_; }

private:
    MapObjects reactors_;
    SpawnQueue<ReactorSpawn> spawns_;
};

}  // namespace pq
