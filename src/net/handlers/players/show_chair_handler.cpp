#include "net/handlers/players/show_chair_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void ShowChairHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t chair = reader.read_int();
    // The player's own oid is in no container of other characters.
    if (OtherChar* character = Stage::get().get_chars().get_char(oid))
        character->set_state(chair > 0 ? Char::SIT : Char::STAND);
}

}  // namespace pq
