/*
 * Fills one spawn record in packet order and hands it to the stage's summons.
 */
#include "net/handlers/players/spawn_summon_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void SpawnSummonHandler::handle(PacketReader& reader) {
    SummonSpawn spawn;
    spawn.owner = reader.read_int();
    spawn.oid = reader.read_int();
    spawn.skill = reader.read_int();
    reader.skip_byte();
    spawn.level = reader.read_byte();
    spawn.position = reader.read_point();
    spawn.stance = reader.read_byte();
    reader.skip(2);
    const int8_t movement = reader.read_byte();
    // Only ROW and CIRCLES pass through; a movement of 2, for example, becomes STAYS, so the
    // summons get no unknown value from here.
    spawn.movement = movement == SummonSpawn::ROW || movement == SummonSpawn::CIRCLES ? movement : SummonSpawn::STAYS;
    spawn.attacker = reader.read_bool();
    Stage::get().get_summons().send_spawn(spawn);
}

}  // namespace pq
