#include "net/handlers/world/spawn_mob_controller_handler.h"

#include "gameplay/stage/stage.h"
#include "net/handlers/world/spawn_mob_handler.h"

namespace pq {

void SpawnMobControllerHandler::handle(PacketReader& reader) {
    const int8_t mode = reader.read_byte();
    const int32_t oid = reader.read_int();
    if (mode == 0) {
        Stage::get().get_mobs().set_control(oid, 0);
        return;
    }
    // A control grant without the monster's record names nothing to build.
    if (!reader.available())
        return;
    reader.skip_byte();
    const int32_t id = reader.read_int();
    Stage::get().get_mobs().send_spawn(read_mob_spawn(reader, oid, id, mode));
}

}  // namespace pq
