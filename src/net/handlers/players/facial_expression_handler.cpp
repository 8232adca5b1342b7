/*
 * Changes a character's face, choosing between two numberings by the size of the value. Short
 * bodies and oids not found are ignored.
 */
#include "net/handlers/players/facial_expression_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

namespace {
constexpr size_t FACE_MIN_LENGTH = 8;
constexpr int32_t FIRST_EXPRESSION = 1;
constexpr int32_t LAST_EXPRESSION = 23;
}  // namespace

void FacialExpressionHandler::handle(PacketReader& reader) {
    if (reader.remaining() < FACE_MIN_LENGTH)
        return;
    const int32_t oid = reader.read_int();
    const int32_t value = reader.read_int();
    Char* character = Stage::get().get_character(oid);
    if (character == nullptr)
        return;
    // 1 to 23 are taken as expression numbers directly; 0, 24 and beyond go through the emote
    // lookup.
    if (value >= FIRST_EXPRESSION && value <= LAST_EXPRESSION)
        character->set_expression(value);
    else
        character->set_expression_by_emote(value);
}

}  // namespace pq
