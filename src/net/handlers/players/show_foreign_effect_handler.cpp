/*
 * Reads a character's oid and an effect code, and branches on the code. Level-up shows an effect,
 * the skill codes go to combat, and codes 6 to 10 only have a byte read past. Any other code does
 * nothing.
 */
#include "net/handlers/players/show_foreign_effect_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {
enum ForeignEffect : uint8_t {
    FOREIGN_LEVEL_UP = 0,
    FOREIGN_SKILL_FIRST = 1,
    FOREIGN_SKILL_LAST = 2,
    FOREIGN_BYTE_FIRST = 6,
    FOREIGN_BYTE_LAST = 10,
};
}  // namespace

void ShowForeignEffectHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const auto effect = static_cast<uint8_t>(reader.read_byte());
    Stage& stage = Stage::get();
    if (effect == FOREIGN_LEVEL_UP) {
        stage.show_char_effect(oid, Char::LEVELUP);
        // The player's own oid is not among these characters, so level_up is called for others
        // only.
        if (OtherChar* other = stage.get_chars().get_char(oid))
            other->level_up();
    } else if (effect >= FOREIGN_SKILL_FIRST && effect <= FOREIGN_SKILL_LAST) {
        // An int for the skill and a byte for the direction make 5.
        if (reader.remaining() < 5)
            return;
        const int32_t skill = reader.read_int();
        const int8_t direction = reader.read_byte();
        reader.skip(reader.remaining());
        // No level or speed is read in this branch, so both go in as 0.
        stage.get_combat().show_char_skill(oid, skill, 0, 0, direction);
    } else if (effect >= FOREIGN_BYTE_FIRST && effect <= FOREIGN_BYTE_LAST) {
        if (reader.available())
            reader.skip_byte();
    }
}

}  // namespace pq
