#pragma once

#include "net/packet_handler.h"

#include <cstdint>
#include <vector>

namespace pq {

// One statistic that the server forces: the bit of its mask and the value.
struct ForcedStat {
    uint8_t bit = 0;
    int32_t value = 0;
};

// The forced-stat body after its mask: bits 0..11 in order while bytes
// remain, an int16 for bits 0..9 (the four basic stats unsigned) and an
// unsigned byte for speed and jump; nothing past bit 11 is read.
std::vector<ForcedStat> read_forced_stats(PacketReader& reader, uint32_t mask);

// Statistics forced to fixed values in the map (opcode 34). The values are
// read whole before any is stored, so a cut body changes nothing.
class ForcedStatSetHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

// The map restricts equipment (opcode 133): a white status line.
class ForcedMapEquipHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
