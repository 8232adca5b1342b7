#include "features/city/quill_city_state.h"

#include <utility>

namespace pq {

QuillCityState& QuillCityState::get() {
    static QuillCityState state;
    return state;
}

void QuillCityState::set_town_owners(std::vector<TownOwner> owners) {
    town_owners = std::move(owners);
    ++town_owners_version;
}

const TownOwner* QuillCityState::find(uint8_t kind, int32_t region_id) const {
    for (const TownOwner& owner : town_owners)
        if (owner.kind == kind && owner.region_id == region_id)
            return &owner;
    return nullptr;
}

void QuillCityState::reset() {
    town_owners.clear();
    town_owners_version = 0;
}

}  // namespace pq
