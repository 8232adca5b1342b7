/*
 * Reads two shorts, team 1 first, and prints both in one chat notice; neither score is kept.
 */
#include "net/handlers/events/coconut_score_handler.h"

#include "ui/windows/chat/ui_chat_bar.h"

namespace pq {

void CoconutScoreHandler::handle(PacketReader& reader) {
    const int16_t team1 = reader.read_short();
    const int16_t team2 = reader.read_short();
    show_chat_line("[Coconut] Score: Team 1 = " + std::to_string(team1) + " | Team 2 = " + std::to_string(team2),
                   ChatLineType::NOTICE);
}

}  // namespace pq
