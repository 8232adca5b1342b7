#pragma once

#include "app/core/point.h"

#include <cstdint>

namespace pq {

class PacketReader;

// The support zones of the server's custom skills (war cries, lures, heals).
// It holds no zones yet, so no character lures a mob.
class SupportZoneManager {
public:
    static SupportZoneManager& get();

    // The character a mob at that position walks toward, written to target;
    // false for a boss or when no luring zone runs.
    bool lure_target(Point<int16_t>, bool, Point<int16_t>&) const { return false; }

    // The zone packet's support sub-ops, the reader just past the sub-op byte.
    // Dropped unread until support zones exist.
    void handle_packet(int8_t, PacketReader&) {}
    // One step, the drawing pass and the map's end.
    void update() {}
    void draw(double, double, float) const {}
    void clear() {}
};

}  // namespace pq
