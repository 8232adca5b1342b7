/*
 * Queues reactor spawns until update and passes state changes straight to the reactors already
 * present.
 */
#include "gameplay/mapobjects/map_reactors.h"

#include "gameplay/mapobjects/reactor.h"

namespace pq {

std::unique_ptr<Reactor> ReactorSpawn::instantiate(const Physics& physics) const {
    return std::make_unique<Reactor>(oid, id, state, physics.get_y_below(position));
}

void MapReactors::trigger(int32_t oid, int8_t state) {
    // The container holds nothing but reactors.
    if (auto* reactor = static_cast<Reactor*>(reactors_.get(oid)))
        reactor->set_state(state);
}

// The reactor is told to break but is not erased here, so a later record with its oid can still
// find it and show it again.
void MapReactors::remove(int32_t oid, int8_t, Point<int16_t>) {
    if (auto* reactor = static_cast<Reactor*>(reactors_.get(oid)))
        reactor->destroy();
}

void MapReactors::update(const Physics& physics) {
    spawn_or_show(spawns_, reactors_, [&physics](const ReactorSpawn& spawn) { return spawn.instantiate(physics); });
    reactors_.update(physics);
}

void MapReactors::clear() {
    reactors_.clear();
    spawns_.clear();
}

}  // namespace pq
