/*
 * Reads a summon's start point and its list of movements, then passes both to the stage's summons
 * under the summon's oid.
 */
#include "net/handlers/players/move_summon_handler.h"

#include "character/player/movement.h"
#include "gameplay/stage/stage.h"

namespace pq {

void MoveSummonHandler::handle(PacketReader& reader) {
    reader.skip_int();  // the owner
    const int32_t oid = reader.read_int();
    const Point<int16_t> start = reader.read_point();
    const std::vector<Movement> movements = parse_movements(reader);
    Stage::get().get_summons().move(oid, start, movements);
}

}  // namespace pq
