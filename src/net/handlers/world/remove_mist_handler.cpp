/*
 * Passes the packet's int32 to the map's mists as the id to remove.
 */
#include "net/handlers/world/remove_mist_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void RemoveMistHandler::handle(PacketReader& reader) {
    Stage::get().get_mists().remove_mist(reader.read_int());
}

}  // namespace pq
