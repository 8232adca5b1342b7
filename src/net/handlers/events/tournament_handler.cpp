/*
 * Prints two signed bytes as they come, so 1 and 2 appear as 1/2; no meaning is attached to them.
 */
#include "net/handlers/events/tournament_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void TournamentHandler::handle(PacketReader& reader) {
    const int8_t first = reader.read_byte();
    const int8_t second = reader.read_byte();
    show_chat_line("[Tournament] State update: " + std::to_string(first) + "/" + std::to_string(second),
                   ChatLineType::NOTICE);
}

}  // namespace pq
