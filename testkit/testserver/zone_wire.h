#pragma once

// Bodies of the custom skills' zone packet (opcode 416), one builder per
// sub-op that the skill zone manager reads itself, field by field in wire
// order, for tests, fuzz seeds, benchmarks and the demo. The sub-ops of the
// other managers start with zone_subop and go on with their own fields.

#include "testserver/packet.h"

#include <cstdint>
#include <vector>

namespace pq::testserver {

inline constexpr uint16_t QUILL_ZONE_OPCODE = 416;

// The opcode and the sub-op byte; the caller writes the rest.
Packet zone_subop(int8_t subop);

// Sub-op 1.
struct WireZoneMarks {
    int32_t caster = 0;
    int32_t party = -1;
    int32_t skill = 0;
    int16_t bonus = 0;
    int32_t duration = 0;  // milliseconds
    std::vector<int32_t> mobs;
    std::vector<int32_t> chars;
};
Packet zone_marks(const WireZoneMarks& marks);

// Sub-op 2.
struct WireZoneTrap {
    int32_t id = 0;
    int32_t owner = 0;
    int32_t skill = 0;
    int16_t x = 0, y = 0;
    int16_t origin_x = 0, origin_y = 0;
    int32_t duration = 0;  // milliseconds; 0 or less removes the trap
    bool wheels = false;
};
Packet zone_trap(const WireZoneTrap& trap);
// Sub-op 3: the trap id and the unused byte.
Packet zone_trap_sprung(int32_t id);
// Sub-op 16.
Packet zone_trap_moved(int32_t id, int16_t x, int16_t y, bool moving, bool facing);

// Sub-op 4.
Packet zone_charge(int32_t oid, int32_t skill);

// Sub-op 5.
struct WireHammerBounce {
    int16_t x = 0, y = 0;
    int16_t reach = 0;
};
struct WireZoneHammer {
    int32_t owner = 0;
    int32_t skill = 0;
    int16_t charge = 0;  // milliseconds
    int16_t start_x = 0, start_y = 0;
    int16_t target_x = 0, target_y = 0;
    int16_t range = 0;
    int16_t height = 100;  // percent
    std::vector<WireHammerBounce> bounces;
    // The count byte as sent; below 0: the number of bounces written.
    int32_t bounce_count = -1;
};
Packet zone_hammer(const WireZoneHammer& hammer);

// Sub-op 22.
struct WireZoneSweep {
    int32_t owner = 0;
    int32_t skill = 0;
    int16_t level = 1;
    int16_t x = 0, y = 0;
    bool facing_left = false;
    int16_t reach = 0;
    int16_t out = 0, across = 0, back = 0;  // milliseconds
};
Packet zone_sweep(const WireZoneSweep& sweep);

// Sub-op 30.
Packet zone_push(int32_t mob_oid, int8_t flags, int16_t distance);

}  // namespace pq::testserver
