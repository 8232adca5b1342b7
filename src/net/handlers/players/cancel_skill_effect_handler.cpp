/*
 * Consumes two ints without keeping them, so no state changes.
 */
#include "net/handlers/players/cancel_skill_effect_handler.h"

namespace pq {

void CancelSkillEffectHandler::handle(PacketReader& reader) {
    reader.skip_int();
    reader.skip_int();
}

}  // namespace pq
