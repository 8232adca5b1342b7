/*
 * Builds a door record from the packet and hands it to the map's doors.
 */
#include "net/handlers/world/spawn_door_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void SpawnDoorHandler::handle(PacketReader& reader) {
    DoorSpawn spawn;
    spawn.town = reader.read_bool();
    spawn.oid = reader.read_int();
    // The packet brings one id, which serves as both oid and owner.
    spawn.owner = spawn.oid;
    spawn.position = reader.read_point();
    Stage::get().get_doors().send_spawn(std::move(spawn));
}

}  // namespace pq
