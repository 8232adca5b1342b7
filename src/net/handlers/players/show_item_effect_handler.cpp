/*
 * Sets a character's item effect from an oid and an item id, and ignores a body too short for
 * both.
 */
#include "net/handlers/players/show_item_effect_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {
// Two 4-byte ints: the oid and the item id.
constexpr size_t ITEM_EFFECT_MIN_LENGTH = 8;
}

void ShowItemEffectHandler::handle(PacketReader& reader) {
    if (reader.remaining() < ITEM_EFFECT_MIN_LENGTH)
        return;
    const int32_t oid = reader.read_int();
    const int32_t item_id = reader.read_int();
    if (Char* character = Stage::get().get_character(oid))
        character->set_item_effect(item_id);
}

}  // namespace pq
