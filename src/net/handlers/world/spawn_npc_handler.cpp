/*
 * Fills an NPC's spawn record in two steps, the oid in the handler and the rest in a shared
 * reader, then hands it to the stage's NPCs.
 */
#include "net/handlers/world/spawn_npc_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

// Leaves spawn.oid untouched: the caller reads it first, so that the reader stands at the template
// id.
void read_npc_spawn_record(PacketReader& reader, NpcSpawn& spawn) {
    spawn.id = reader.read_int();
    spawn.position = reader.read_point();
    spawn.flip = reader.read_bool();
    spawn.foothold = reader.read_short();
    reader.skip_short();
    reader.skip_short();
    reader.skip_byte();
}

void SpawnNpcHandler::handle(PacketReader& reader) {
    NpcSpawn spawn;
    spawn.oid = reader.read_int();
    read_npc_spawn_record(reader, spawn);
    Stage::get().get_npcs().send_spawn(std::move(spawn));
}

}  // namespace pq
