/*
 * Turns queued door records into doors on each update, before the doors are stepped. Removal
 * reaches only doors already built, and leaving the map also empties the queue.
 */
#include "gameplay/mapobjects/map_doors.h"

#include "gameplay/mapobjects/door.h"

namespace pq {

std::unique_ptr<Door> DoorSpawn::instantiate() const { return std::make_unique<Door>(oid, owner, position, town); }

void MapDoors::remove_door(int32_t oid) {
    if (MapObject* door = doors_.get(oid))
        door->deactivate();
}

void MapDoors::update(const Physics& physics) {
    spawn_or_show(spawns_, doors_, [](const DoorSpawn& spawn) { return spawn.instantiate(); });
    doors_.update(physics);
}

void MapDoors::clear() {
    doors_.clear();
    spawns_.clear();
}

}  // namespace pq
