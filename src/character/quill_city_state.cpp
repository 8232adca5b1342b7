/*
 * Holds the one shared state; find() scans its list in order, and the pointer ends when the list
 * is replaced.
 */
#include "character/quill_city_state.h"

namespace pq {

QuillCityState& QuillCityState::get() {
    static QuillCityState state;
    return state;
}

const CityTerritory* QuillCityState::find(uint8_t kind, int32_t id) const {
    for (const CityTerritory& territory : town_owners_)
        if (territory.kind == kind && territory.id == id)
            return &territory;
    return nullptr;
}

}  // namespace pq
