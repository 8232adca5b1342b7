/*
 * Finds a card by id and loads it on a miss; std::map keeps returned references valid while later
 * cards are added.
 */
#include "features/monster_life/unit_card_cache.h"

#include "data/nx/nx_files.h"

#include <string>

namespace pq {

const Texture& UnitCardCache::get(int32_t unit_id) {
    const auto found = cards_.find(unit_id);
    if (found != cards_.end())
        return found->second;
    const NxNode art = nx_ui["FamiliarCard.img"][std::to_string(unit_id)]["normal"]["0"];
    return cards_.emplace(unit_id, Texture(art)).first->second;
}

}  // namespace pq
