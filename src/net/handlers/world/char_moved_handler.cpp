/*
 * Passes another character's parsed movements to the stage's characters under its oid; the int
 * between the two is dropped.
 */
#include "net/handlers/world/char_moved_handler.h"

#include "character/player/movement.h"
#include "gameplay/stage/stage.h"

namespace pq {

void CharMovedHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    reader.skip_int();
    const std::vector<Movement> movements = parse_movements(reader);
    Stage::get().get_chars().send_movement(oid, movements);
}

}  // namespace pq
