/*
 * Prints one signed byte as a number in a chat notice and keeps nothing of it.
 */
#include "net/handlers/events/tournament_uew_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void TournamentUEWHandler::handle(PacketReader& reader) {
    const int8_t state = reader.read_byte();
    show_chat_line("[Tournament] UEW state: " + std::to_string(state), ChatLineType::NOTICE);
}

}  // namespace pq
