#include "net/handlers/world/spawn_npc_controller_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void SpawnNpcControllerHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    NpcSpawn spawn;
    spawn.oid = reader.read_int();
    if (mode == 0) {
        Stage::get().get_npcs().remove_npc(spawn.oid);
        return;
    }
    spawn.id = reader.read_int();
    spawn.position = reader.read_point();
    spawn.flip = reader.read_bool();
    spawn.foothold = reader.read_short();
    reader.skip_short();
    reader.skip_short();
    reader.skip_bool();
    Stage::get().get_npcs().send_spawn(std::move(spawn));
}

}  // namespace pq
