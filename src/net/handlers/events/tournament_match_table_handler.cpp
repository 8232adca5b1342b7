/*
 * Prints a fixed chat notice when the packet arrives; the body is not read.
 */
#include "net/handlers/events/tournament_match_table_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void TournamentMatchTableHandler::handle(PacketReader& reader) {
    static_cast<void>(reader);
    show_chat_line("[Tournament] Match table received.", ChatLineType::NOTICE);
}

}  // namespace pq
