#include "net/handlers/players/remove_char_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void RemoveCharHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    // The character's summons leave with it, queued ones included.
    Stage::get().get_summons().remove_all_of(oid);
    Stage::get().get_chars().remove(oid);
}

}  // namespace pq
