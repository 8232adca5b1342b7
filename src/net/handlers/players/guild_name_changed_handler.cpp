#include "net/handlers/players/guild_name_changed_handler.h"

#include "gameplay/stage/stage.h"

namespace pq {

void GuildNameChangedHandler::handle(PacketReader& reader) {
    if (reader.remaining() < 4)
        return;
    const int32_t oid = reader.read_int();
    // No name at all hides the guild line.
    const std::string name = reader.available() ? reader.read_string() : std::string();
    if (Char* character = Stage::get().get_character(oid))
        character->set_guild_name(name);
}

}  // namespace pq
