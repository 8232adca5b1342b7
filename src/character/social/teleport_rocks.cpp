/*
 * Strips the empty-slot marker from a replacement list and moves the rest, order kept, into the
 * chosen list.
 */
#include "character/social/teleport_rocks.h"

#include <algorithm>
#include <utility>

namespace pq {

void TeleportRocks::set_rocks(std::vector<int32_t> map_ids, bool extended) {
    map_ids.erase(std::remove(map_ids.begin(), map_ids.end(), EMPTY_SLOT), map_ids.end());
    (extended ? extended_rocks_ : rocks_) = std::move(map_ids);
}

}  // namespace pq
