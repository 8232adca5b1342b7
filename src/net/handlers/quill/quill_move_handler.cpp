/*
 * Reads one movement in wire order, the start point before the end point, and passes it on to
 * Combat.
 */
#include "net/handlers/quill/quill_move_handler.h"

#include "gameplay/stage/stage.h"
#include "net/packet_reader.h"

namespace pq {

void QuillMoveHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const int32_t skill = reader.read_int();
    // Level and mode are unsigned: a byte of 0xFF arrives as 255, not -1.
    const auto level = static_cast<uint8_t>(reader.read_byte());
    const auto mode = static_cast<uint8_t>(reader.read_byte());
    const Point<int16_t> from = reader.read_point();
    const Point<int16_t> to = reader.read_point();
    // Combat acts only on another character on the map.
    Stage::get().get_combat().show_char_move(oid, skill, level, mode, from, to);
}

}  // namespace pq
