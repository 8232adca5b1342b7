#include "net/handlers/quill/quill_heal_handler.h"

#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

namespace pq {

void QuillHealHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t amount = reader.read_int();
    const int32_t skill = reader.read_int();
    // Combat shows nothing for the player or an id not on the map.
    Stage::get().get_combat().show_char_heal(oid, amount, skill);
}

}  // namespace pq
