#pragma once

#include "gameplay/mapobjects/spawn_records.h"
#include "net/packet_handler.h"

#include <cstdint>

namespace pq {

// The monster record that 236 and 238 share, from the 16 skipped
// bytes after the template id to the end.
MobSpawn read_mob_spawn(PacketReader& reader, int32_t oid, int32_t id, int8_t mode);

// A monster appears on the map (236): queued with the monster container.
class SpawnMobHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
