#pragma once

#include "gameplay/mapobjects/mob.h"
#include "net/packet_handler.h"

#include <cstdint>
#include <vector>

namespace pq {

// One entry per set bit, those of mask A from bit 0 up, then those of mask B.
std::vector<MobStatusEntry> read_mob_status_entries(PacketReader& reader, int32_t mask_a, int32_t mask_b);

// Statuses are put on a monster (242).
class ApplyMonsterStatusHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
