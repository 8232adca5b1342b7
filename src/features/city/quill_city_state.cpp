#include "features/city/quill_city_state.h"

namespace pq {

QuillCityState& QuillCityState::get() {
    static QuillCityState state;
    return state;
}

const TownOwner* QuillCityState::find_town(int32_t region_id) const {
    for (const TownOwner& owner : town_owners)
        if (owner.kind == 0 && owner.region_id == region_id)
            return &owner;
    return nullptr;
}

void QuillCityState::reset() {
    town_owners.clear();
    town_owners_version = 0;
}

}  // namespace pq
