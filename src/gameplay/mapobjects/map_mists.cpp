/*
 * Turns queued mist records into mists on each update, before the mists are stepped. Removal
 * deactivates a mist already built, and leaving the map drops both mists and waiting records.
 */
#include "gameplay/mapobjects/map_mists.h"

#include "gameplay/mapobjects/mist.h"

namespace pq {

std::unique_ptr<Mist> MistSpawn::instantiate() const {
    return std::make_unique<Mist>(oid, owner, lt, rb, skill, level, kind);
}

void MapMists::remove_mist(int32_t oid) {
    if (MapObject* mist = mists_.get(oid))
        mist->deactivate();
}

void MapMists::update(const Physics& physics) {
    spawn_or_show(spawns_, mists_, [](const MistSpawn& spawn) { return spawn.instantiate(); });
    mists_.update(physics);
}

void MapMists::clear() {
    mists_.clear();
    spawns_.clear();
}

}  // namespace pq
