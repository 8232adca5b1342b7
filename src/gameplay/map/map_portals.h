#pragma once

namespace pq {

// The portals of the current map.
class MapPortals {
public:
    // One-time load of the portal animations at start-up.
    static void init();
};

}  // namespace pq
