/*
 * Skips the leading byte, then removes the door whose id follows it.
 */
#include "net/handlers/world/remove_door_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void RemoveDoorHandler::handle(PacketReader& reader) {
    reader.skip_byte();
    Stage::get().get_doors().remove_door(reader.read_int());
}

}  // namespace pq
