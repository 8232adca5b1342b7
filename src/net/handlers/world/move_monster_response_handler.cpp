#include "net/handlers/world/move_monster_response_handler.h"

namespace pq {

void MoveMonsterResponseHandler::handle(PacketReader& reader) {
    // The server confirms the moves this client reported; nothing changes.
    reader.skip_int();
    reader.skip_short();
    reader.skip_bool();
    reader.skip_short();
    reader.skip_byte();
    reader.skip_byte();
}

}  // namespace pq
