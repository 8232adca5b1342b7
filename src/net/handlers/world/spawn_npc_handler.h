#pragma once

#include "net/packet_handler.h"

namespace pq {

struct NpcSpawn;

// Reads what follows the oid in an NPC's spawn record (257, and 259 when it
// places one): template, position, facing, foothold and the bytes after.
void read_npc_spawn_record(PacketReader& reader, NpcSpawn& spawn);

// An NPC appears on the map (257).
class SpawnNpcHandler : public PacketHandler {
public:
    void handle(PacketReader& reader) override;
};

}  // namespace pq
