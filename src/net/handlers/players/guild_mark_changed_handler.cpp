/*
 * Reads a character's oid and the four parts of its guild mark, then sets them together on that
 * character if the stage has it.
 */
#include "net/handlers/players/guild_mark_changed_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void GuildMarkChangedHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 4)
        return;
    const int32_t oid = reader.read_int();
    // Two shorts and two bytes make 6, so a cut body changes no part of the mark.
    if (reader.remaining() < 6)
        return;
    const int16_t background = reader.read_short();
    const auto background_color = static_cast<uint8_t>(reader.read_byte());
    const int16_t mark = reader.read_short();
    const auto mark_color = static_cast<uint8_t>(reader.read_byte());
    if (Char* character = Stage::get().get_character(oid))
        character->set_guild_mark(background, background_color, mark, mark_color);
}

}  // namespace pq
