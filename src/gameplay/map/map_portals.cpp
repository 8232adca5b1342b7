#include "gameplay/map/map_portals.h"

namespace pq {

void MapPortals::init() {}

}  // namespace pq
