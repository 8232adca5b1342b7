/*
 * Takes an oid from the packet and removes it from the stage's NPCs.
 */
#include "net/handlers/world/remove_npc_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void RemoveNpcHandler::handle(PacketReader& reader) {
    Stage::get().get_npcs().remove_npc(reader.read_int());
}

}  // namespace pq
