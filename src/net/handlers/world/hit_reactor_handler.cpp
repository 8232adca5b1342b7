/*
 * Triggers a reactor with the state from the packet; the point, short and two bytes behind it are
 * dropped.
 */
#include "net/handlers/world/hit_reactor_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void HitReactorHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int8_t state = reader.read_byte();
    reader.skip_point();
    reader.skip_short();
    reader.skip_byte();
    reader.skip_byte();
    Stage::get().get_reactors().trigger(oid, state);
}

}  // namespace pq
