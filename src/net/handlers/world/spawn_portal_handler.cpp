/*
 * Removes or replaces the door kept under the fixed id MapDoors::TOWN_PORTAL, depending on the two
 * map ids that open the packet.
 */
#include "net/handlers/world/spawn_portal_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {

// Both map ids set to this: the door is gone.
constexpr int32_t NO_MAP = 999999999;

}  // namespace

void SpawnPortalHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 8)
        return;
    const int32_t town = reader.read_int();
    const int32_t target = reader.read_int();
    MapDoors& doors = Stage::get().get_doors();
    // Both ids must be NO_MAP; with only one of them set, the position is still read.
    if (town == NO_MAP && target == NO_MAP) {
        doors.remove_door(MapDoors::TOWN_PORTAL);
        return;
    }
    // Checked before the removal below, so a packet that ends without a position leaves the
    // present door in place.
    if (reader.remaining() < 4)
        return;
    DoorSpawn spawn;
    spawn.oid = MapDoors::TOWN_PORTAL;
    spawn.owner = MapDoors::TOWN_PORTAL;
    spawn.position = reader.read_point();
    spawn.town = true;
    doors.remove_door(MapDoors::TOWN_PORTAL);
    doors.send_spawn(std::move(spawn));
}

}  // namespace pq
