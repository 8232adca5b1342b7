/*
 * Parses a complete look and passes it to the stage's other characters under the given oid.
 */
#include "net/handlers/players/update_char_look_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/login/look_entry.h"

namespace pq {

void UpdateCharLookHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    reader.skip_byte();
    const LookEntry look = parse_look(reader);
    Stage::get().get_chars().update_look(oid, look);
}

}  // namespace pq
