/*
 * Takes statuses off a monster; mask A arrives first, but the stage's monsters are given mask B
 * first.
 */
#include "net/handlers/world/cancel_monster_status_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void CancelMonsterStatusHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    reader.skip_long();
    const int32_t mask_a = reader.read_int();
    const int32_t mask_b = reader.read_int();
    Stage::get().get_mobs().cancel_status(oid, mask_b, mask_a);
}

}  // namespace pq
