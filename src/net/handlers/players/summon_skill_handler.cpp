/*
 * Reads past two ints and a byte and changes nothing.
 */
#include "net/handlers/players/summon_skill_handler.h"

namespace pq {

void SummonSkillHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_int();
    reader.skip_byte();
}

}  // namespace pq
