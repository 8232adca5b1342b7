#include "net/handlers/world/kill_mob_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void KillMobHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const auto animation = static_cast<uint8_t>(reader.read_byte());
    // The container writes the kill to mobs.log.
    Stage::get().get_mobs().kill(oid, animation);
}

}  // namespace pq
