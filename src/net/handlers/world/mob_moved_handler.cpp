/*
 * Reads a monster's move into a MobMove and passes it to the stage's monsters; the reading itself
 * changes no game state.
 */
#include "net/handlers/world/mob_moved_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

MobMove read_mob_move(PacketReader& reader) {
    MobMove move;
    move.oid = reader.read_int();
    reader.skip_byte();
    reader.skip_byte();
    move.action = static_cast<uint8_t>(reader.read_byte());
    reader.skip_byte();
    reader.skip_byte();
    // Both bytes are made unsigned before they are joined, or a negative dx would overwrite the
    // high byte. With dx 0x34 and dy 0x12 aim is 0x1234.
    const auto dx = static_cast<uint8_t>(reader.read_byte());
    const auto dy = static_cast<uint8_t>(reader.read_byte());
    move.aim = static_cast<int16_t>(dy << 8 | dx);
    move.start = reader.read_point();
    move.movements = parse_movements(reader);
    return move;
}

void MobMovedHandler::handle(PacketReader& reader) {
    const MobMove move = read_mob_move(reader);
    Stage::get().get_mobs().move_mob(move.oid, move.start, move.movements, move.action, move.aim);
}

}  // namespace pq
