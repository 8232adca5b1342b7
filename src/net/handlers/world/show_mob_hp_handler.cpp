/*
 * Forwards a monster's HP percentage together with the player's own level, which comes from the
 * stage and not from the packet.
 */
#include "net/handlers/world/show_mob_hp_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void ShowMobHpHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int8_t percent = reader.read_byte();
    Stage& stage = Stage::get();
    stage.get_mobs().show_hp(oid, percent, static_cast<int16_t>(stage.get_player().get_level()));
}

}  // namespace pq
