/*
 * Fills a reactor's spawn record in wire order and moves it to the map's reactors; the three bytes
 * after the position are skipped.
 */
#include "net/handlers/world/spawn_reactor_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void SpawnReactorHandler::handle(PacketReader& reader) {
    ReactorSpawn spawn;
    spawn.oid = reader.read_int();
    spawn.id = reader.read_int();
    spawn.state = reader.read_byte();
    spawn.position = reader.read_point();
    reader.skip_byte();
    reader.skip_short();
    Stage::get().get_reactors().send_spawn(std::move(spawn));
}

}  // namespace pq
