/*
 * Shows a character's skill through combat by one of two routes: custom skills of the "far" or
 * "chain" kind show an aim, and the rest take the general skill display.
 */
#include "net/handlers/players/skill_effect_handler.h"

#include "gameplay/custom_skills/skill_kinds.h"
#include "gameplay/stage/stage.h"

namespace pq {

void SkillEffectHandler::handle(PacketReader& reader) {
    if (!reader.available())
        return;
    const int32_t oid = reader.read_int();
    const int32_t skill = reader.read_int();
    // The step through uint8_t keeps levels above 127 positive: byte 0xC8 gives 200, not -56.
    const int32_t level = static_cast<uint8_t>(reader.read_byte());
    reader.skip_byte();
    const auto speed = static_cast<uint8_t>(reader.read_byte());
    const int8_t direction = reader.read_byte();

    Combat& combat = Stage::get().get_combat();
    if (is_custom_skill(skill)) {
        const std::string& aim = custom_aim_kind(skill);
        if (aim == "far" || aim == "chain") {
            // The aim takes 0 or 1, so any nonzero direction becomes 1; speed is not passed on
            // this route.
            combat.show_char_aim(oid, skill, level, direction != 0 ? 1 : 0);
            return;
        }
    }
    combat.show_char_skill(oid, skill, level, speed, direction);
}

}  // namespace pq
