#pragma once

#include "app/core/point.h"

#include <cstdint>

namespace pq {

class PacketReader;

// Auras, crystals and the status marks that custom skills put on mobs. It
// holds no marks yet: no mob is chilled and no mark is drawn.
class AuraManager {
public:
    static AuraManager& get();

    // A chill or freeze mark runs on that mob.
    bool is_mob_chilled(int32_t) const { return false; }
    // The mob's status marks, drawn after its body and effects.
    void draw_mob_status(int32_t, Point<int16_t>, Point<int16_t>, float, float) const {}

    // The zone packet's status marks (sub-op 6), auras (7) and crystals (31),
    // the reader just past the sub-op byte. Dropped unread until auras exist.
    void handle_mob_status(PacketReader&) {}
    void handle_aura(PacketReader&) {}
    void handle_crystal(PacketReader&) {}
    // One step, the drawing pass and the map's end.
    void update() {}
    void draw(double, double, float) const {}
    void clear() {}
};

}  // namespace pq
