/*
 * Takes the character with the given oid out of the stage's other characters.
 */
#include "net/handlers/players/remove_char_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void RemoveCharHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    Stage::get().get_chars().remove(oid);
}

}  // namespace pq
