#include "net/handlers/world/npc_action_handler.h"

#include "gameplay/mapobjects/npc.h"
#include "gameplay/stage/stage.h"

#include <string>

namespace pq {

namespace {

std::string stance_of(int8_t action) {
    switch (action) {
        case 1:
            return "move";
        case 2:
            return "say";
        default:
            return "stand";
    }
}

}  // namespace

void NpcActionHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 4)
        return;
    const int32_t oid = reader.read_int();
    // Only the first of the remaining bytes counts; the rest are not needed.
    if (!reader.available())
        return;
    const int8_t action = reader.read_byte();
    reader.skip(reader.remaining());
    if (Npc* npc = Stage::get().get_npcs().get_npc(oid))
        npc->set_stance(stance_of(action));
}

}  // namespace pq
