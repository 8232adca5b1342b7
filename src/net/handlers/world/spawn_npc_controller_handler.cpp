/*
 * Removes or spawns an NPC, as the leading mode byte decides; a spawn uses the same record reader
 * as the plain NPC spawn packet.
 */
#include "net/handlers/world/spawn_npc_controller_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/world/spawn_npc_handler.h"

namespace pq {

void SpawnNpcControllerHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    NpcSpawn spawn;
    spawn.oid = reader.read_int();
    // For mode 0 nothing after the oid is read; every other value spawns.
    if (mode == 0) {
        Stage::get().get_npcs().remove_npc(spawn.oid);
        return;
    }
    read_npc_spawn_record(reader, spawn);
    Stage::get().get_npcs().send_spawn(std::move(spawn));
}

}  // namespace pq
