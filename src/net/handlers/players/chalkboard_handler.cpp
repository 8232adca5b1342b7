/*
 * Skips an int, then a string if the flag announces one.
 */
#include "net/handlers/players/chalkboard_handler.h"

namespace pq {

void ChalkboardHandler::handle(PacketReader& reader) {
    reader.skip_int();
    if (reader.read_bool())
        reader.skip_string();
}

}  // namespace pq
