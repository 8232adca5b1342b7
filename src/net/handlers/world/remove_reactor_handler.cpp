/*
 * Removes a reactor, passing along the state and position sent with it; the locals fix the read
 * order, which call arguments would not.
 */
#include "net/handlers/world/remove_reactor_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void RemoveReactorHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int8_t state = reader.read_byte();
    const Point<int16_t> position = reader.read_point();
    Stage::get().get_reactors().remove(oid, state, position);
}

}  // namespace pq
