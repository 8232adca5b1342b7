/*
 * Sets or removes the mini-room entry kept for a character, as the kind byte says.
 */
#include "net/handlers/players/update_char_box_handler.h"

#include "character/mini_rooms.h"

namespace pq {

void UpdateCharBoxHandler::handle(PacketReader& reader) {
    const int32_t oid = reader.read_int();
    const auto kind = static_cast<uint8_t>(reader.read_byte());
    // Kind 0 means no room, and no further field is read for it.
    if (kind == 0) {
        MiniRooms::get().remove(oid);
        return;
    }
    const int32_t room_id = reader.read_int();
    // The title is the last field taken, so the style goes in as 0 below.
    const std::string title = reader.read_string();
    // Bytes after the title are left unread.
    MiniRooms::get().set(oid, kind, room_id, title, 0);
}

}  // namespace pq
