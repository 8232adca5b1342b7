#pragma once

#include "app/core/point.h"

namespace pq {

// The support zones of the server's custom skills (war cries, lures, heals).
// It holds no zones yet, so no character lures a mob.
class SupportZoneManager {
public:
    static SupportZoneManager& get();

    // The character a mob at that position walks toward, written to target;
    // false for a boss or when no luring zone runs.
    bool lure_target(Point<int16_t>, bool, Point<int16_t>&) const { return false; }
};

}  // namespace pq
