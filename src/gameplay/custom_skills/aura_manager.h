#pragma once

#include "app/core/point.h"

#include <cstdint>

namespace pq {

// Auras, crystals and the status marks that custom skills put on mobs. It
// holds no marks yet: no mob is chilled and no mark is drawn.
class AuraManager {
public:
    static AuraManager& get();

    // A chill or freeze mark runs on that mob.
    bool is_mob_chilled(int32_t) const { return false; }
    // The mob's status marks, drawn after its body and effects.
    void draw_mob_status(int32_t, Point<int16_t>, Point<int16_t>, float, float) const {}
};

}  // namespace pq
