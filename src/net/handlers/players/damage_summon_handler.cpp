#include "net/handlers/players/damage_summon_handler.h"

namespace pq {

void DamageSummonHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_int();  // the summon
    reader.skip_byte();
    reader.skip_int();  // the damage
}

}  // namespace pq
