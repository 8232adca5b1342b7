/*
 * Returns another character to the standing state; a body too short for the oid, or an oid not
 * found, changes nothing.
 */
#include "net/handlers/players/cancel_chair_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void CancelChairHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 4)
        return;
    const int32_t oid = reader.read_int();
    if (OtherChar* character = Stage::get().get_chars().get_char(oid))
        character->set_state(Char::STAND);
}

}  // namespace pq
